#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in four kinds:
#   normal    the native build
#   sanitize  native, with AddressSanitizer and UndefinedBehaviorSanitizer
#   debian    the Debian package that scripts/package-debian.sh builds:
#             lintian, then installed on this machine, checked and removed
#             again (scripts/check-debian-package.sh)
#   windows   cross-built for 64-bit Windows with MinGW-w64 and the prebuilt
#             Qt of ../shared/qt6-mingw (see scripts/windows.sh); every test
#             runs under wine, and so do the Windows packages, which are built
#             by scripts/package-windows.sh: the program is started from the
#             zip, and the installer installs, starts and uninstalls it
# Compiler warnings are errors in every build.
# Environment: QM_TEST_KINDS="windows" runs only the kinds named (a list with
# spaces; all four by default); QM_WERROR=OFF lets warnings pass (for
# trying a change whose warning is still being fixed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
read -r -a kinds <<<"${QM_TEST_KINDS:-normal sanitize debian windows}"
export QT_QPA_PLATFORM=offscreen

for kind in "${kinds[@]}"; do
  echo "=== $kind build ==="
  case "$kind" in
    normal | sanitize)
      "$root/scripts/deps.sh" cmake make g++ qt6-base-dev libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev \
        fonts-dejavu-core git
      dir="$root/build-test-$kind"
      flags=(-DQM_WERROR="${QM_WERROR:-ON}")
      [ "$kind" = sanitize ] && flags+=(-DQM_SANITIZE=ON)
      cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
      cmake --build "$dir" -j "$jobs"
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs"
      ;;
    debian)
      deb="$(QM_WERROR="${QM_WERROR:-ON}" bash "$root/scripts/package-debian.sh")"
      bash "$root/scripts/check-debian-package.sh" "$deb"
      ;;
    windows)
      # The packages' tests start the program on an X server of their own (Xvfb).
      "$root/scripts/deps.sh" xvfb xdotool unzip
      source "$root/scripts/windows.sh"
      win_build
      bash "$root/scripts/package-windows.sh"
      win_wine_env
      trap win_wine_stop EXIT
      win_wine_start
      # Now and then wine fails to start a program while others start (the
      # test "fails" in a few milliseconds with no output at all), so a test
      # that fails runs once more; one that fails twice fails the run.
      ctest --test-dir "$win_dir" --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:2
      win_wine_stop
      trap - EXIT
      ;;
    *)
      echo "unknown kind of build: $kind (normal, sanitize, debian or windows)" >&2
      exit 2
      ;;
  esac
done
