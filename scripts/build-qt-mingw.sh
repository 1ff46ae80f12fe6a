#!/usr/bin/env bash
# Builds the Qt 6.4.2 for 64-bit Windows that the Windows build uses (see
# scripts/windows.sh), from Debian's own source package qt6-base, and puts
# its tarball where scripts/windows.sh unpacks it from:
# ../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz beside this repository.
#
# The patch, the toolchain file and the build notes with the configure line
# are in packaging/qt6-mingw/. The source is the version of Debian's
# qt6-base-dev installed here, whose moc, rcc and uic the cross build uses.
# When APT has no source index yet, a deb-src entry is added for the Debian
# archive that APT already uses
# (/etc/apt/sources.list.d/quillmark-deb-src.sources or .list).
#
# The work is done in build-qt-mingw/, which can go afterwards.
# The build takes about 50 minutes on 2 cores. Run it as root.
#
#   bash scripts/build-qt-mingw.sh                 source, patch, configure, build, tarball
#   bash scripts/build-qt-mingw.sh --source-only   only the source, unpacked and patched
#   bash scripts/build-qt-mingw.sh --print-configure   prints the configure line and stops
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/windows.sh"

notes="$root/packaging/qt6-mingw"  # patch, toolchain file, build notes
patch_file="$notes/qtbase-6.4.2-mingw-dfsg.patch"
toolchain="$notes/mingw-w64-x86_64.cmake"
work="$root/build-qt-mingw"
prefix=/opt/qt6-mingw

# The configure line of packaging/qt6-mingw/README.md ("How it was built").
configure_args=(-prefix "$prefix" -release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -no-vulkan
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -no-libjpeg -qt-doubleconversion
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
  -no-feature-concurrent -no-feature-direct2d
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

mode="${1:-all}"
case "$mode" in
  all | --source-only) ;;
  --print-configure) echo "configure ${configure_args[*]}"; exit 0 ;;
  *) echo "usage: $0 [--source-only | --print-configure]" >&2; exit 64 ;;
esac

if [ "$mode" = all ] && [ -e "$win_tarball" ]; then
  echo "$win_tarball is there already; remove it to build Qt again" >&2
  exit 1
fi

# The build machine's packages (packaging/qt6-mingw/README.md), and what
# fetches, unpacks and patches the source.
"$root/scripts/deps.sh" qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix \
  mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine64 cmake ninja-build \
  dpkg-dev patch perl xz-utils
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
case "$version" in
  6.4.2+*) ;;
  *) echo "Debian's qt6-base-dev is $version here; the host tools must be 6.4.2" >&2; exit 1 ;;
esac

# Whether APT's sources hold a source index (a deb-src entry).
apt_has_sources() {
  # shellcheck disable=SC2016  # APT's own $(FIELD), not the shell's
  apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources
}

# Adds deb-src entries for the Debian archive's entries of APT's sources,
# unless APT has a source index already.
add_deb_src() {
  apt_has_sources && return
  local d=/etc/apt/sources.list.d
  if [ -f "$d/debian.sources" ]; then
    # deb822: each stanza of type deb from a Debian archive, as deb-src.
    awk 'BEGIN { RS = ""; FS = "\n" }
         /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
           out = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^#/) continue
             if ($i ~ /^Types:/) $i = "Types: deb-src"
             out = out $i "\n"
           }
           printf "%s%s", (n++ ? "\n" : ""), out
         }' "$d/debian.sources" >"$d/quillmark-deb-src.sources"
    [ -s "$d/quillmark-deb-src.sources" ] || rm "$d/quillmark-deb-src.sources"
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb\([[:space:]].*debian.*\)$/deb-src\1/p' /etc/apt/sources.list \
      >"$d/quillmark-deb-src.list"
    [ -s "$d/quillmark-deb-src.list" ] || rm "$d/quillmark-deb-src.list"
  fi
  apt-get update -q
  if ! apt_has_sources; then
    echo "found no Debian archive in APT's sources to add a deb-src entry for;" \
         "add one and run this again" >&2
    exit 1
  fi
}

src="$work/qt6-base-${version%-*}"  # as apt-get source unpacks it: qt6-base-6.4.2+dfsg
if [ ! -f "$work/source.done" ] || [ "$(cat "$work/source.done")" != "$version" ]; then
  add_deb_src
  rm -rf "$work"
  mkdir -p "$work"
  echo "Fetching the source of qt6-base $version"
  (cd "$work" && apt-get source -q --only-source "qt6-base=$version")
  [ -d "$src" ] || { echo "apt-get source did not unpack $src" >&2; exit 1; }
  echo "Applying $(basename "$patch_file")"
  patch -d "$src" -p1 --dry-run --quiet <"$patch_file"
  patch -d "$src" -p1 --quiet <"$patch_file"
  echo "$version" >"$work/source.done"
fi
if [ "$mode" = --source-only ]; then
  echo "$src"
  exit 0
fi

echo "Building Qt $version for MinGW-w64 in $work/build: about 50 minutes on 2 cores"
rm -rf "$work/build" "$work/stage"
mkdir -p "$work/build"
# The configure line names the toolchain file without a folder: CMake looks
# for it in the build folder and then the source folder, Qt's configure in
# the source folder only.
cp "$toolchain" "$src/"
(
  cd "$work/build"
  "$src/configure" "${configure_args[@]}"
  ninja
  DESTDIR="$work/stage" cmake --install .
)
find "$work/stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# The documentation's configuration files serve no build.
rm -rf "$work/stage$prefix/doc"
# The tarball holds the folder qt6-mingw/ with the toolchain file in it.
mv "$work/stage$prefix" "$work/qt6-mingw"
cp "$toolchain" "$work/qt6-mingw/"
mkdir -p "$(dirname "$win_tarball")"
tar -cJf "$win_tarball.part" -C "$work" qt6-mingw
mv "$win_tarball.part" "$win_tarball"
rm -rf "$work/qt6-mingw" "$work/stage"
echo "$win_tarball"
