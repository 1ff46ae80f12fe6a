#!/usr/bin/env bash
# Unpacks the Windows package ZIP into an empty folder under WORKDIR, checks
# that it holds the licence texts (Quillmark's LICENSE.txt, every file of the
# repository's licenses/, and the source notes of the Qt build), that
# quillmark.exe is a GUI program with one manifest, a version record and
# an icon, starts it from there under wine with Qt's windows platform on an
# X server of its own (Xvfb), and checks that its window appears with its
# title. Only what the zip holds is used: WINEPATH is cleared and the wine
# prefix is this check's own. The program, wine and the X server are stopped
# afterwards, on failure too.
#   check-windows-package.sh ZIP WORKDIR
set -euo pipefail
zip="$1"
# Absolute: wine refuses a relative WINEPREFIX.
mkdir -p "$2"
work="$(realpath "$2")"
title="Corvane - Quillmark (compiled_fonts.bin)"
title_regex="^Corvane - Quillmark \(compiled_fonts\.bin\)\$"
wait_seconds=60

[ -f "$zip" ] || { echo "no package at $zip: run scripts/package-windows.sh" >&2; exit 1; }
rm -rf "$work/unpacked"
mkdir -p "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
exe="$(find "$work/unpacked" -name quillmark.exe)"
[ -n "$exe" ] || { echo "no quillmark.exe in $zip" >&2; exit 1; }

# The licences. Each file must be there, not empty, and hold the texts given
# after its name: what shows that it is the right text, and for the GPL and
# the LGPL a line of their end, that it is whole.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(dirname "$exe")"
licence_faults=()
expect_text() {  # expect_text FILE [TEXT...], FILE relative to the zip's folder
  local file="$1" text
  shift
  if [ ! -s "$folder/$file" ]; then
    licence_faults+=("$file is missing or empty")
    return
  fi
  for text in "$@"; do
    grep -qF -- "$text" "$folder/$file" || licence_faults+=("$file does not hold \"$text\"")
  done
}
expect_text LICENSE.txt "MIT License" "Copyright (c) 2026 The Quillmark developers"
expect_text licenses/README.txt "Licences of the parts that come with Quillmark"
expect_text licenses/LGPL-3.0.txt "GNU LESSER GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007" \
            "permanent authorization for you to choose that version for the"
expect_text licenses/GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007" "END OF TERMS AND CONDITIONS"
expect_text licenses/Qt.txt "Upstream-Name: qtbase-everywhere-src" "License: FTL"
expect_text licenses/Qt-source.txt "qt6-base=6.4.2+dfsg" "qtbase-6.4.2-mingw-dfsg.patch"
expect_text licenses/GCC-runtime.txt "GCC RUNTIME LIBRARY EXCEPTION" "Version 3.1, 31 March 2009"
expect_text licenses/mingw-w64.txt "License: ZPL-2.1" "Files: mingw-w64-libraries/winpthreads/*"
expect_text licenses/CLI11.txt "Upstream-Name: CLI11"
expect_text licenses/nlohmann-json.txt "Upstream-Name: nlohmann-json"
expect_text licenses/Unicode-CLDR.txt "Upstream-Name: cldr-common" "License:   Unicode-DFS-2016"
expect_text licenses/FreeType.txt "The FreeType Project LICENSE"
expect_text licenses/HarfBuzz.txt "Upstream-Name: HarfBuzz"
expect_text licenses/zlib.txt "Upstream-Name: zlib"
expect_text licenses/PCRE2.txt "EXEMPTION FOR BINARY LIBRARY-LIKE PACKAGES"
expect_text licenses/libpng.txt "Upstream-Name: libpng"
expect_text licenses/double-conversion.txt "Upstream-Name: double-conversion"
expect_text licenses/qt-source/qtbase-6.4.2-mingw-dfsg.patch "+++ b/src/plugins/platforms/windows/"
expect_text licenses/qt-source/README.md "## How it was built"
expect_text licenses/qt-source/mingw-w64-x86_64.cmake "set(CMAKE_SYSTEM_NAME Windows)"
# The translations: the window's and Qt's, for each language.
for ts in "$root"/app/translations/quillmark_*.ts; do
  language="$(basename "$ts" .ts)"
  language="${language#quillmark_}"
  for qm in "quillmark_$language.qm" "qtbase_$language.qm"; do
    [ -s "$folder/translations/$qm" ] || { echo "$zip lacks translations/$qm" >&2; exit 1; }
  done
done
for file in "$root"/licenses/*; do
  expect_text "licenses/$(basename "$file")"
done
if [ ${#licence_faults[@]} -gt 0 ]; then
  echo "the licences in $zip are incomplete:" >&2
  printf '  %s\n' "${licence_faults[@]}" | sort -u >&2
  exit 1
fi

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

source "$root/scripts/wine-desktop.sh"
wine_desktop_start "$work"

mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # one left by an earlier run
wineserver -p </dev/null >/dev/null 2>&1
(cd "$(dirname "$exe")" && exec timeout $((wait_seconds + 30)) wine64 quillmark.exe </dev/null >"$work/quillmark.log" 2>&1) &
program=$!
xvfb_wait_window "$title_regex" "$wait_seconds" "$program" "$work/quillmark.log" ||
  { echo "quillmark.exe from $(basename "$zip") did not show its window \"$title\"" >&2; exit 1; }
echo "quillmark.exe from $(basename "$zip") shows its window \"$(xdotool getwindowname "$xvfb_window")\""
