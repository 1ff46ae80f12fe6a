#!/usr/bin/env bash
# Unpacks the Windows package ZIP into an empty folder under WORKDIR, checks
# that quillmark.exe is a GUI program with one manifest, a version record and
# an icon, starts it from there under wine with Qt's windows platform on an
# X server of its own (Xvfb), and checks that its window appears with its
# title. Only what the zip holds is used: WINEPATH is cleared and the wine
# prefix is this check's own. The program, wine and the X server are stopped
# afterwards, on failure too.
#   check-windows-package.sh ZIP WORKDIR
set -euo pipefail
zip="$1"
work="$2"
title="Corvane - Quillmark (compiled_fonts.bin)"
title_regex="^Corvane - Quillmark \(compiled_fonts\.bin\)\$"
wait_seconds=60

[ -f "$zip" ] || { echo "no package at $zip: run scripts/package-windows.sh" >&2; exit 1; }
rm -rf "$work/unpacked"
mkdir -p "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
exe="$(find "$work/unpacked" -name quillmark.exe)"
[ -n "$exe" ] || { echo "no quillmark.exe in $zip" >&2; exit 1; }

# The PE header, and the resource types with their number of entries: type
# 0x3 icon images, 0xe the icon group, 0x10 the version record, 0x18 the
# manifest.
headers="$(x86_64-w64-mingw32-objdump -p "$exe")"
grep -q $'^Subsystem\t\t00000002' <<<"$headers" || { echo "quillmark.exe is not a GUI program" >&2; exit 1; }
resources="$(awk '/^[0-9a-f]+   Entry: ID: / { type = substr($4, 1, 8) }
                  /^[0-9a-f]+    Name Table: / { match($0, /Num Names: [0-9]+, IDs: [0-9]+/)
                                                 split(substr($0, RSTART, RLENGTH), f, /[^0-9]+/)
                                                 printf "%s:%d ", type, f[2] + f[3] }' <<<"$headers")"
for want in 0x00000e:1 0x000010:1 0x000018:1; do
  [[ " $resources" == *" $want "* ]] || { echo "quillmark.exe resources (type:entries) are $resources; expected $want" >&2; exit 1; }
done
[[ " $resources" =~ \ 0x000003:[1-9] ]] || { echo "quillmark.exe has no icon image: $resources" >&2; exit 1; }

unset WINEPATH
export PATH="/usr/lib/wine:$PATH" WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
stop() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap stop EXIT

# Xvfb writes its display number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" </dev/null >/dev/null 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # one left by an earlier run
wineserver -p </dev/null >/dev/null 2>&1
(cd "$(dirname "$exe")" && exec timeout $((wait_seconds + 30)) wine64 quillmark.exe </dev/null >"$work/quillmark.log" 2>&1) &
program=$!

for _ in $(seq $((wait_seconds * 2))); do
  if window="$(xdotool search --onlyvisible --name "$title_regex" 2>/dev/null | head -n1)" && [ -n "$window" ]; then
    echo "quillmark.exe from $(basename "$zip") shows its window \"$(xdotool getwindowname "$window")\""
    exit 0
  fi
  if ! kill -0 "$program" 2>/dev/null; then
    wait "$program" && status=0 || status=$?
    echo "quillmark.exe ended (exit status $status) before its window appeared" >&2
    cat "$work/quillmark.log" >&2
    exit 1
  fi
  sleep 0.5
done
echo "no window titled \"$title\" within ${wait_seconds}s; windows seen:" >&2
xdotool search --name . getwindowname %@ >&2 2>/dev/null || true
exit 1
