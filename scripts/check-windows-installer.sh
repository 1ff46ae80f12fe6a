#!/usr/bin/env bash
# Installs the Windows installer SETUP silently (/S) into a fresh wine prefix
# of this check's own under WORKDIR (WINEPATH cleared), and checks what it
# did: the setup's version record names the project's version; every file of
# the package's staged folder STAGED is installed as it is there, with the
# uninstaller; the uninstall entry of "Apps & features" holds its values; the
# Start-menu entry is there; Quillmark is offered under "Open with" for .bin
# files while the program that opens .bin files by default stays the one set
# before. Then it starts the installed quillmark.exe with the installed sample
# on an X server of its own (Xvfb), waits for its window and for the sample
# among the editor's recent archives, and runs the installed quillmark-cli.exe
# check on the sample. It uninstalls silently and checks that all of that is
# gone, and nothing else: twice, once from a folder that holds only what was
# installed (the folder goes too), and once after files of the user's were put
# into the folder (they and their folders stay). wine and the X server are
# stopped afterwards, on failure too.
#   check-windows-installer.sh SETUP STAGED WORKDIR
set -euo pipefail
setup="$(realpath "$1")"
staged="$(realpath "$2")"
mkdir -p "$3"
work="$(realpath "$3")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
title="Corvane - Quillmark (compiled_fonts.bin)"
title_regex="^Corvane - Quillmark \(compiled_fonts\.bin\)\$"
wait_seconds=60
version="$(sed -n 's/^project(Quillmark VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmark'
app_key='HKCU\Software\Classes\Applications\quillmark.exe'
progid_key='HKCU\Software\Classes\Quillmark.Archive'
bin_key='HKCU\Software\Classes\.bin'
# What .bin holds before the install, as another program would have set it:
# the default program for .bin files, and another entry under "Open with".
bin_default="SomeOther.File"
other_progid="SomeOther.Viewer"

[ -f "$setup" ] || { echo "no installer at $setup: run scripts/package-windows.sh" >&2; exit 1; }
[ -f "$staged/quillmark.exe" ] || { echo "no staged package folder at $staged" >&2; exit 1; }

# The setup's version record carries the project's version (its strings are
# UTF-16; each name is followed by its value).
for name in ProductVersion FileVersion; do
  value="$(strings -el "$setup" | grep -x -A1 "$name" | sed -n 2p || true)"
  [ "$value" = "$version" ] || { echo "$(basename "$setup") has $name \"$value\", not \"$version\"" >&2; exit 1; }
done

source "$root/scripts/wine-desktop.sh"
wine_desktop_start "$work"
# A step that fails unexpectedly says which, with what wine said.
trap 'echo "failed (line $LINENO): $BASH_COMMAND" >&2; tail -n 20 "$work/wine.log" >&2' ERR
wineserver -k 2>/dev/null || true  # one left by an earlier run
rm -rf "$WINEPREFIX"

faults=()
fault() { faults+=("$*"); }
# Ends the check when faults were found, naming them.
end_if_faults() {
  if [ ${#faults[@]} -gt 0 ]; then
    echo "the installer $(basename "$setup") $1:" >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
  fi
}

# Runs a Windows program and prints its output without the carriage returns.
# Its output goes through a file: wine's background processes, started with
# the first program, keep the output they inherit open.
run() {
  local status=0
  wine64 "$@" </dev/null >"$work/run.out" 2>>"$work/wine.log" || status=$?
  tr -d '\r' <"$work/run.out"
  return "$status"
}
# Waits until every program of the prefix has ended (an uninstaller copies
# itself to the temporary folder and returns at once, its copy removes the
# files) and the registry is written.
settle() { timeout 120 wineserver -w; }

# The data of a registry value as `reg query` prints it (a DWORD as 0x...);
# returns 1 when the value is not there. An empty NAME is the key's default.
reg_value() {
  local key="$1" name="$2" args=(/v "$2") out
  [ -n "$name" ] || args=(/ve)
  out="$(run reg query "$key" "${args[@]}")" || return 1
  # "    NAME    REG_SZ    DATA"; wine names the default value "(Default)".
  sed -n 's/^    .*    REG_[A-Z_]*    //p; s/^    .*    REG_[A-Z_]*$//p' <<<"$out" | head -n1
}
reg_key_exists() { run reg query "$1" >/dev/null; }
# Checks that a value holds what is expected; an expected "<absent>" means
# that the value must not be there.
expect_value() {  # expect_value KEY NAME EXPECTED
  local data
  if data="$(reg_value "$1" "$2")"; then
    [ "$3" != "<absent>" ] || { fault "$1 \"$2\" is \"$data\"; it should not be there"; return; }
    [ "$data" = "$3" ] || fault "$1 \"${2:-(default)}\" is \"$data\", not \"$3\""
  else
    [ "$3" = "<absent>" ] || fault "$1 has no value \"${2:-(default)}\" (expected \"$3\")"
  fi
}

# The new prefix, and .bin as another program left it.
run cmd /c exit >/dev/null
run reg add "$bin_key" /ve /d "$bin_default" /f >/dev/null
run reg add "$bin_key\\OpenWithProgids" /v "$other_progid" /t REG_NONE /f >/dev/null
other_progid_data="$(reg_value "$bin_key\\OpenWithProgids" "$other_progid")"
local_appdata="$(run cmd /c echo %LOCALAPPDATA%)"
appdata="$(run cmd /c echo %APPDATA%)"
install_win="$local_appdata\\Programs\\Quillmark"
install="$(run winepath -u "$install_win")"
install="${install%/}"
shortcut="$(run winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Quillmark.lnk")"
settings="$(run winepath -u "$appdata\\Quillmark\\Quillmark.ini")"
sample_win="$install_win\\samples\\compiled_fonts.bin"
exe_win="$install_win\\quillmark.exe"
expected_files="$(cd "$staged" && { find . -type f; echo ./uninstall.exe; } | LC_ALL=C sort)"
size_kb="$(find "$staged" -type f -printf '%s\n' | awk '{ n += $1 } END { print int((n + 1023) / 1024) }')"

# .bin keeps its default program and the other "Open with" entry, whatever
# the installer or the uninstaller did.
expect_bin_kept() {
  expect_value "$bin_key" "" "$bin_default"
  expect_value "$bin_key\\OpenWithProgids" "$other_progid" "$other_progid_data"
}

install_quietly() {
  run "$(run winepath -w "$setup")" /S >/dev/null || { echo "the installer failed (exit status $?)" >&2; exit 1; }
  settle
}

# --- Installed -------------------------------------------------------------
install_quietly
installed_files="$(cd "$install" 2>/dev/null && find . -type f | LC_ALL=C sort || true)"
[ "$installed_files" = "$expected_files" ] ||
  fault "the files installed into $install_win differ from the package's (< package, > installed):
$(diff <(echo "$expected_files") <(echo "$installed_files") | grep '^[<>]')"
while read -r file; do
  [ "$file" = ./uninstall.exe ] || [ ! -f "$install/$file" ] || cmp -s "$staged/$file" "$install/$file" ||
    fault "$file is not the package's"
done <<<"$expected_files"
[ -f "$shortcut" ] || fault "no Start-menu entry $shortcut"
# The entry names the installed program (a .lnk holds its path as text).
grep -aqF "Programs\\Quillmark\\quillmark.exe" "$shortcut" 2>/dev/null ||
  fault "the Start-menu entry does not start $exe_win"

# KEY|NAME|DATA: the values the installer writes.
while IFS='|' read -r key name data; do
  expect_value "$key" "$name" "$data"
done <<EOF
$uninstall_key|DisplayName|Quillmark
$uninstall_key|DisplayVersion|$version
$uninstall_key|Publisher|The Quillmark developers
$uninstall_key|DisplayIcon|$exe_win,0
$uninstall_key|InstallLocation|$install_win
$uninstall_key|UninstallString|"$install_win\\uninstall.exe"
$uninstall_key|QuietUninstallString|"$install_win\\uninstall.exe" /S
$uninstall_key|EstimatedSize|$(printf '0x%x' "$size_kb")
$uninstall_key|NoModify|0x1
$uninstall_key|NoRepair|0x1
$app_key|FriendlyAppName|Quillmark
$app_key\\SupportedTypes|.bin|
$app_key\\DefaultIcon||$exe_win,0
$app_key\\shell\\open\\command||"$exe_win" "%1"
$progid_key\\DefaultIcon||$exe_win,0
$progid_key\\shell\\open\\command||"$exe_win" "%1"
$bin_key\\OpenWithProgids|Quillmark.Archive|
EOF
expect_bin_kept
end_if_faults "did not install as it should"
echo "installed into $install_win: $(wc -l <<<"$expected_files") files, the Start-menu entry, \"Open with\" for .bin and the uninstall entry"

# --- The installed programs ------------------------------------------------
# The editor opens the sample given to it: its window appears, and the
# sample's path is written to its recent archives once it is open.
(cd "$install" && exec timeout $((wait_seconds + 30)) wine64 "$exe_win" "$sample_win" </dev/null >"$work/quillmark.log" 2>&1) &
program=$!
xvfb_wait_window "$title_regex" "$wait_seconds" "$program" "$work/quillmark.log" ||
  { echo "the installed quillmark.exe did not show its window \"$title\"" >&2; exit 1; }
opened=""
for _ in $(seq $((wait_seconds * 2))); do
  grep -qiF "Programs\\\\Quillmark\\\\samples\\\\compiled_fonts.bin" "$settings" 2>/dev/null && { opened=yes; break; }
  sleep 0.5
done
[ -n "$opened" ] || { echo "the installed quillmark.exe did not open $sample_win; its settings:" >&2; cat "$settings" >&2 || true; exit 1; }
echo "the installed quillmark.exe shows \"$(xdotool getwindowname "$xvfb_window")\" and opened $sample_win"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
settle

# The sample keeps every byte when the editor saves it, which `check` reports
# with exit status 0 (as quillmark-cli on Linux does for this sample); 1
# would mean a save changes it, 2 that it cannot be read.
status=0
out="$(run "$install_win\\quillmark-cli.exe" check "$sample_win")" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "keeps it byte for byte" <<<"$out"; then
  echo "the installed quillmark-cli.exe check on the sample ended with status $status (expected 0):" >&2
  echo "$out" >&2
  exit 1
fi
echo "the installed quillmark-cli.exe check: $(head -n1 <<<"$out")"

# --- Uninstalled -----------------------------------------------------------
# Runs the installed uninstaller silently and checks that everything the
# installer added is gone, and that the files USER_FILES... (relative to the
# install folder) are still there, with the folders they are in.
uninstall_and_check() {
  local user_files=("$@") file left expected_left
  for file in "${user_files[@]}"; do echo "the user's $file" >"$install/$file"; done
  run "$install_win\\uninstall.exe" /S >/dev/null || { echo "the uninstaller failed (exit status $?)" >&2; exit 1; }
  settle
  for file in "${user_files[@]}"; do
    [ "$(cat "$install/$file" 2>/dev/null)" = "the user's $file" ] || fault "the user's $file was removed or changed"
  done
  left="$(cd "$install" 2>/dev/null && find . -mindepth 1 | LC_ALL=C sort || true)"
  expected_left="$(for file in "${user_files[@]}"; do
                     while [ "$file" != . ]; do echo "./$file"; file="$(dirname "$file")"; done
                   done | LC_ALL=C sort -u)"
  [ "$left" = "$expected_left" ] || fault "left in $install_win: $(tr '\n' ' ' <<<"$left")(expected: $(tr '\n' ' ' <<<"$expected_left"))"
  [ ${#user_files[@]} -gt 0 ] || [ ! -e "$install" ] || fault "the folder $install_win is still there"
  [ ! -e "$shortcut" ] || fault "the Start-menu entry is still there"
  for key in "$uninstall_key" "$app_key" "$progid_key"; do
    ! reg_key_exists "$key" || fault "$key is still there"
  done
  expect_value "$bin_key\\OpenWithProgids" Quillmark.Archive "<absent>"
  expect_bin_kept
  local with=""
  [ ${#user_files[@]} -eq 0 ] || with="with the user's files in its folder "
  end_if_faults "${with}did not uninstall as it should"
}

uninstall_and_check
echo "uninstalled: nothing of it is left, and .bin keeps its default \"$bin_default\""
install_quietly
uninstall_and_check mine.bin samples/saved.bin
echo "uninstalled again: the user's mine.bin and samples\\saved.bin stay in $install_win"
