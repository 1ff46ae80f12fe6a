#!/usr/bin/env bash
# Builds the Windows packages build-test-windows/package/quillmark-VERSION-win64.zip
# and quillmark-VERSION-win64-setup.exe (VERSION is the CMake project's) and
# prints their paths. The zip holds one folder that runs on 64-bit Windows as
# it is, without an installer:
# quillmark.exe and quillmark-cli.exe, the Qt and MinGW runtime DLLs and Qt
# plugins they need, the sample archive, a readme, Quillmark's licence
# (LICENSE.txt) and the repository's licenses/ (the licence texts of the parts
# shipped) with the patch, build notes and toolchain file of the Qt build in
# licenses/qt-source. The installer (app/win/installer.nsi, made with NSIS)
# installs the files of that same folder. Installs what is missing and
# cross-builds the program in the build folder of scripts/test.sh's windows
# kind when needed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/windows.sh"
"$root/scripts/deps.sh" zip nsis
win_build quillmark quillmark-cli

version="$(sed -n 's/^project(Quillmark VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
name="quillmark-$version-win64"
out="$win_dir/package"
stage="$out/$name"
rm -rf "$stage" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/samples" "$stage/licenses/qt-source"

# The program and Debian's MinGW runtime DLLs carry debug information; the
# Qt DLLs come stripped.
x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/quillmark.exe" "$win_dir/app/quillmark.exe"
x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/quillmark-cli.exe" "$win_dir/cli/quillmark-cli.exe"
for dll in $(win_runtime_dlls); do
  x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/$(basename "$dll")" "$dll"
done
cp "$win_qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$win_qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$win_qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# The window's translations and Qt's own (quillmark_LANG.qm, qtbase_LANG.qm),
# which the build put together.
cp "$win_dir"/app/translations/*.qm "$stage/translations/"
cp "$root/samples/compiled_fonts.bin" "$stage/samples/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp -r "$root/licenses/." "$stage/licenses/"
cp "$root/packaging/qt6-mingw"/{qtbase-6.4.2-mingw-dfsg.patch,README.md,mingw-w64-x86_64.cmake} "$stage/licenses/qt-source/"
sed 's/$/\r/' >"$stage/readme.txt" <<EOF
Quillmark $version for 64-bit Windows

Quillmark edits compiled_fonts.bin, the compiled fonts archive of the game
Corvane: its fonts and, for each font, the rows of file name, language,
reference height and scale switch.

Start quillmark.exe; nothing needs to be installed. Keep the files and the
folders platforms, styles and translations beside it. The window speaks the
language of Windows where it has a translation (translations\\), English
otherwise. Type an archive's path into the box at the top and press Open, or
press Open on a path where no file is to pick one. samples\\compiled_fonts.bin
is a small archive to try the editor on.
Save Changes writes the archive where you choose, replacing the file only
once the new one is complete. You can also drop an archive onto the window,
or open one with quillmark.exe ("Open with...").

quillmark-cli.exe turns an archive into text (JSON or CSV) and back, for
version control and batch edits; run "quillmark-cli --help" in a command
prompt.

Quillmark is under the MIT licence: see LICENSE.txt. It comes with Qt 6.4.2
(the Qt DLLs and the plugins in platforms and styles), under the GNU LGPL
version 3, and with the MinGW-w64 runtime: libstdc++-6.dll and
libgcc_s_seh-1.dll under the GNU GPL version 3 with the GCC Runtime Library
Exception, and libwinpthread-1.dll. quillmark-cli.exe holds CLI11,
nlohmann-json, and FreeType and libpng from the Qt build, and uses
Qt6Core.dll. The folder licenses holds their licence texts;
licenses\\README.txt says which file covers which part. You may replace the
Qt DLLs with your own build of Qt 6.4.2 for MinGW-w64: licenses\\Qt-source.txt
says where the source of the Qt here is, and licenses\\qt-source holds the
patch and the notes it was built with.
EOF

(cd "$out" && zip -q -r -X "$name.zip" "$name")

# The installer's list of files, written from the staged folder: File for
# each file, in the folder it goes to, for the installer, and for the
# uninstaller Delete for each file and then RMDir for each folder, deepest
# first (RMDir removes only an empty folder). NSIS would read "$" and quotes
# in a name, so the names are held to plain characters.
files="$out/installer-files.nsh"
bad="$(find "$stage" | grep -v '^[./A-Za-z0-9_+-]*$' || true)"
[ -z "$bad" ] || { echo "the installer cannot name these files of the package:" >&2; echo "$bad" >&2; exit 1; }
win_name() { local p="${1#.}"; echo "\$INSTDIR${p//\//\\}"; }  # ./a/b -> $INSTDIR\a\b
mapfile -t stage_dirs < <(cd "$stage" && find . -type d | LC_ALL=C sort)
mapfile -t stage_files < <(cd "$stage" && find . -type f | LC_ALL=C sort)
{
  echo "; Written by scripts/package-windows.sh from $stage"
  echo '!macro InstallFiles'
  for dir in "${stage_dirs[@]}"; do
    echo "  SetOutPath \"$(win_name "$dir")\""
    (cd "$stage" && find "$dir" -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
      echo "  File \"$stage/${file#./}\""
    done
  done
  echo '!macroend'
  echo '!macro UninstallFiles'
  for file in "${stage_files[@]}"; do echo "  Delete \"$(win_name "$file")\""; done
  for ((i = ${#stage_dirs[@]} - 1; i > 0; i--)); do echo "  RMDir \"$(win_name "${stage_dirs[i]}")\""; done
  echo '!macroend'
} >"$files"
size_kb="$(find "$stage" -type f -printf '%s\n' | awk '{ n += $1 } END { print int((n + 1023) / 1024) }')"
# -WX: a warning stops the build; -V2: only warnings and errors are shown.
makensis -WX -V2 -DVERSION="$version" -DFILES="$files" -DSIZE_KB="$size_kb" \
         -DICON="$root/app/resources/quillmark.ico" -DOUTFILE="$out/$name-setup.exe" "$root/app/win/installer.nsi"
echo "$out/$name.zip"
echo "$out/$name-setup.exe"
