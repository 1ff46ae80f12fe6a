#!/usr/bin/env bash
# Builds the Debian package build-package/package/quillmark_VERSION_ARCH.deb
# (VERSION is the CMake project's) and prints its path on standard output
# (what the build says goes to standard error): the editor and
# quillmark-cli in /usr/bin, stripped, with the desktop entry, the icon, the
# archive's file type, the AppStream metadata, the manual pages and the
# licence texts; its dependencies are worked out from the binaries. The
# programs are built with Debian's hardening flags (dpkg-buildflags).
# Installs what is missing first. QM_WERROR=ON makes compiler warnings
# errors (the test command sets it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exec 3>&1 1>&2
"$root/scripts/deps.sh" cmake make g++ qt6-base-dev libcli11-dev nlohmann-json3-dev libsimdjson-dev libfreetype-dev \
  dpkg-dev file python3 unicode-cldr-core qt6-tools-dev qt6-l10n-tools
dir="$root/build-package"

# Debian's flags, less -g: the package holds no debug information.
export DEB_CXXFLAGS_MAINT_STRIP="-g" DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# The optimisation comes from CXXFLAGS (-O2): the build type adds only NDEBUG.
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DQM_BUILD_TESTS=OFF -DQM_WERROR="${QM_WERROR:-OFF}"
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/package/*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/package/*.deb >&3
