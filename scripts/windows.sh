# shellcheck shell=bash disable=SC2154  # root is the sourcing script's
# The Windows cross build, shared by scripts/test.sh,
# scripts/package-windows.sh and scripts/build-qt-mingw.sh; source it with
# $root set. Debian has no Qt for Windows: the build uses the Qt for
# MinGW-w64 of the tarball ../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz,
# unpacked into the build folder; scripts/build-qt-mingw.sh builds that
# tarball from Debian's source with packaging/qt6-mingw/.

win_dir="$root/build-test-windows"  # the build folder
win_qt="$win_dir/qt6-mingw"         # the unpacked Qt
win_tarball="$(dirname "$root")/shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz"
win_cxx=x86_64-w64-mingw32-g++-posix
# The cross compiler and the MinGW runtime (libstdc++, libgcc, winpthread),
# Debian's Qt for moc, rcc and uic, GoogleTest's sources, wine, the
# header-only CLI11 and nlohmann-json (their headers serve any compiler),
# CLDR's data with the Python that makes the table of languages from it, and
# DejaVu and fontTools, from which the build makes the font tests' fonts on
# this machine. (FreeType comes with the Qt for MinGW-w64.) Linguist's
# tools make the translations, and Qt's own translations are copied into
# the package; wine finds the CJK fonts of the window's Asian languages
# among this machine's fonts.
win_deps=(cmake ninja-build xz-utils g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
          binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools googletest wine64
          libcli11-dev nlohmann-json3-dev python3 unicode-cldr-core fonts-dejavu-core python3-fonttools
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk)

# The MinGW runtime DLLs that every program of the build needs.
win_runtime_dlls() {
  local dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    realpath "$("$win_cxx" -print-file-name="$dll")"
  done
}

# A Linux path as wine's programs see it: the root is drive Z:.
win_path() { local p="${1//\//\\}"; echo "Z:$p"; }

# Installs what is missing, unpacks Qt (again only when the tarball changed),
# configures, and builds the targets named (all when none is named).
win_build() {
  "$root/scripts/deps.sh" "${win_deps[@]}"
  local sum
  sum="$(sha256sum "$win_tarball" | cut -d' ' -f1)"
  if [ "$(cat "$win_dir/qt6-mingw.sha256" 2>/dev/null)" != "$sum" ]; then
    echo "Unpacking $(basename "$win_tarball")"
    # build.ninja goes too, so that CMake finds the new Qt again.
    rm -rf "$win_qt" "$win_dir/qt6-mingw.sha256" "$win_dir/build.ninja"
    mkdir -p "$win_dir"
    tar -xJf "$win_tarball" -C "$win_dir"
    echo "$sum" >"$win_dir/qt6-mingw.sha256"
  fi
  # Configured once (Ninja runs CMake again when a CMakeLists.txt changes),
  # and again when QM_WERROR changes. Release at -O2: GCC 12 warns falsely
  # (-Wrestrict) about std::string at -O3.
  if [ ! -f "$win_dir/build.ninja" ] ||
     [ "$(sed -n 's/^QM_WERROR:BOOL=//p' "$win_dir/CMakeCache.txt")" != "${QM_WERROR:-ON}" ]; then
    cmake -S "$root" -B "$win_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
          -DCMAKE_TOOLCHAIN_FILE="$win_qt/mingw-w64-x86_64.cmake" \
          -DCMAKE_PREFIX_PATH="$win_qt" -DQT_HOST_PATH=/usr -DQM_WERROR="${QM_WERROR:-ON}"
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$win_dir" -j "$(nproc)" "${targets[@]}"
}

# Exports what the build's programs need to run under wine: the Qt and MinGW
# runtime DLLs on WINEPATH, a wine prefix in the build folder, and no
# installation of .NET or a browser engine when the prefix is made.
win_wine_env() {
  local dirs=("$win_qt/bin") dll
  for dll in $(win_runtime_dlls); do dirs+=("$(dirname "$dll")"); done
  WINEPATH="$(for d in "${dirs[@]}"; do win_path "$d"; done | sort -u | paste -sd';')"
  export WINEPATH PATH="/usr/lib/wine:$PATH" WINEPREFIX="$win_dir/wineprefix" WINEDEBUG=-all \
         WINEDLLOVERRIDES="mscoree,mshtml="
}

# Starts the wine server for the prefix (ending one left by an earlier run),
# and one program so that the prefix is made and wine's background processes
# run before any test: started by a test, they would inherit CTest's output
# pipes and CTest would wait for them.
win_wine_start() {
  mkdir -p "$WINEPREFIX"
  wineserver -k 2>/dev/null || true
  wineserver -p
  wine64 cmd /c exit </dev/null >/dev/null 2>&1
}

win_wine_stop() { wineserver -k 2>/dev/null || true; }
