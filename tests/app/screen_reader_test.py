"""What a screen reader on Linux reads of the running editor, through AT-SPI.

Starts a display of its own (Xvfb) and the editor on it with the sample
archive open, once in English and once in each language named, and reads
the window as Orca does. Every push button, text box, list and table must
have a name made of words; the table's cells are read with their column;
and in another language no push button is left with its English name.

    dbus-run-session -- python3 screen_reader_test.py QUILLMARK ARCHIVE LANG...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

ROLES = {'push button', 'text', 'list', 'table'}
WORDS = re.compile(r'[^\W\d_]{2,}')


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b''
    while not number.endswith(b'\n'):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit('Xvfb did not start')
        number += chunk
    os.close(read)
    return server, ':' + number.decode().strip()


def find_application(name, pid, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name == name and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that has just gone
                continue
        time.sleep(0.2)
    sys.exit(f'{name} did not appear on the accessibility bus')


def controls(node, found, depth=0):
    if node is None or depth > 40:
        return
    role = node.getRoleName()
    if role in ROLES:
        found.append((role, node.name, node))
    if role in ('table', 'list'):  # their cells and items are theirs
        return
    for i in range(node.childCount):
        controls(node.getChildAtIndex(i), found, depth + 1)


def read_window(quillmark, archive, language, display, home):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
               HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'), LANG=language, LC_ALL=language,
               LANGUAGE='')
    editor = subprocess.Popen([quillmark, archive], env=env, stderr=subprocess.DEVNULL)
    try:
        app = find_application('Quillmark', editor.pid)
        found = []
        end = time.monotonic() + 20
        while time.monotonic() < end:  # until the archive is open and its first font shown
            found = []
            for i in range(app.childCount):
                controls(app.getChildAtIndex(i), found)
            tables = [node for role, _, node in found if role == 'table']
            if tables and tables[0].queryTable().nRows > 0:
                break
            time.sleep(0.2)
        cell = None
        for role, name, node in found:
            if role == 'table':
                table = node.queryTable()
                cell = table.getAccessibleAt(0, 0).name if table.nRows > 0 else None
        return found, cell
    finally:
        editor.terminate()
        editor.wait(10)


def main():
    quillmark, archive, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
    work = tempfile.mkdtemp(prefix='quillmark-a11y.')
    server, display = start_display()
    failures = []
    try:
        copy = os.path.join(work, 'compiled_fonts.bin')
        shutil.copyfile(archive, copy)
        english = None
        for language in ['C'] + languages:
            found, cell = read_window(quillmark, copy, language, display, os.path.join(work, 'home-' + language))
            print(f'{language}:')
            for role, name, _ in found:
                print(f'  {role}: {name!r}')
            print(f'  first cell: {cell!r}')
            kinds = {role for role, _, _ in found}
            if kinds != ROLES:
                failures.append(f'{language}: found only {sorted(kinds)}')
            for role, name, _ in found:
                if not WORDS.search(name or ''):
                    failures.append(f'{language}: a {role} named {name!r}')
            if not cell or ': ' not in cell:
                failures.append(f'{language}: the first cell is read as {cell!r}, without its column')
            buttons = {name for role, name, _ in found if role == 'push button'}
            if english is None:
                english = buttons
                for expected in ('Open', 'Save Changes', 'Delete Row', 'Add Row', 'Previous', 'Next', 'Close'):
                    if expected not in buttons:
                        failures.append(f'no push button {expected!r} in English')
            else:
                for name in sorted(buttons & english):
                    failures.append(f'{language}: the push button {name!r} is left in English')
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print('FAIL:', failure)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
