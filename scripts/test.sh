#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in four kinds:
#   normal    the native build
#   sanitize  native, with AddressSanitizer and UndefinedBehaviorSanitizer
#   debian    the Debian package that scripts/package-debian.sh builds:
#             lintian, then installed on this machine, checked and removed
#             again (scripts/check-debian-package.sh)
#   windows   cross-built for 64-bit Windows with MinGW-w64 and the Qt for
#             MinGW-w64 in ../shared/qt6-mingw (see scripts/windows.sh;
#             scripts/build-qt-mingw.sh builds it, in about 50 minutes on 2
#             cores); every test runs under wine, and so do the Windows
#             packages, which are built by scripts/package-windows.sh: the
#             program is started from the zip, and the installer installs,
#             starts and uninstalls it. Without that Qt the kind does not run
#             and the summary says so; with CI=true that is an error.
# Compiler warnings are errors in every build. A kind stops at its first
# failing step; the other kinds still run. The run ends with a table of each
# kind's time and its tests passed, failed and skipped (scripts/test-summary.sh),
# and exits with 1 when anything failed.
# Environment: QM_TEST_KINDS="windows" runs only the kinds named (a list with
# spaces; all four by default); QM_WERROR=OFF lets warnings pass (for
# trying a change whose warning is still being fixed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
read -r -a kinds <<<"${QM_TEST_KINDS:-normal sanitize debian windows}"
for kind in "${kinds[@]}"; do
  case "$kind" in
    normal | sanitize | debian | windows) ;;
    *) echo "unknown kind of build: $kind (normal, sanitize, debian or windows)" >&2; exit 2 ;;
  esac
done
export QT_QPA_PLATFORM=offscreen
# What each kind leaves for the summary (see scripts/test-summary.sh).
results="$root/build-test-results"
rm -rf "$results"
mkdir -p "$results"

# CTest on the build folder DIR with the arguments given, its output kept
# for the summary as KIND.ctest and each test's output as KIND.testlog.
run_ctest() {  # run_ctest KIND DIR ARGS...
  local kind="$1" dir="$2" rc=0
  shift 2
  ctest --test-dir "$dir" "$@" 2>&1 | tee "$results/$kind.ctest" || rc=$?
  cp "$dir/Testing/Temporary/LastTest.log" "$results/$kind.testlog" 2>/dev/null || true
  return "$rc"
}

run_native() {  # normal or sanitize
  local kind="$1"
  "$root/scripts/deps.sh" cmake make g++ qt6-base-dev libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev \
    libsimdjson-dev libfreetype-dev python3-fonttools fonts-dejavu-core git python3 unicode-cldr-core \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk xvfb dbus at-spi2-core python3-pyatspi
  local dir="$root/build-test-$kind"
  local flags=(-DQM_WERROR="${QM_WERROR:-ON}")
  [ "$kind" = sanitize ] && flags+=(-DQM_SANITIZE=ON)
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_ctest "$kind" "$dir" --output-on-failure -j "$jobs"
}

run_debian() {
  local deb
  deb="$(QM_WERROR="${QM_WERROR:-ON}" bash "$root/scripts/package-debian.sh")"
  bash "$root/scripts/check-debian-package.sh" "$deb" 2>&1 | tee "$results/debian.check"
}

run_windows() {
  source "$root/scripts/windows.sh"
  if [ ! -f "$win_tarball" ]; then
    local why="no Qt for MinGW-w64: $win_tarball is missing; bash scripts/build-qt-mingw.sh builds it (about 50 minutes on 2 cores)"
    if [ "${CI:-}" = true ]; then
      echo "$why" >&2
      echo "$why" >"$results/windows.error"
      return 1
    fi
    echo "The windows kind does not run: $why"
    echo "$why" >"$results/windows.skip"
    return 0
  fi
  # The packages' tests start the program on an X server of their own (Xvfb).
  "$root/scripts/deps.sh" xvfb xdotool unzip
  # shellcheck disable=SC2119  # all targets
  win_build
  bash "$root/scripts/package-windows.sh"
  win_wine_env
  trap win_wine_stop EXIT
  win_wine_start
  # Now and then wine fails to start a program while others start (the
  # test "fails" in a few milliseconds with no output at all), so a test
  # that fails runs once more; one that fails twice fails the run.
  run_ctest windows "$win_dir" --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:2
  win_wine_stop
  trap - EXIT
}

failed=0
for kind in "${kinds[@]}"; do
  echo "=== $kind build ==="
  start=$SECONDS
  # Each kind in a subshell of its own that stops at its first failing step.
  # (Not "( ... ) || rc=$?": bash ignores set -e inside such a subshell.)
  set +e
  (
    set -e
    case "$kind" in
      normal | sanitize) run_native "$kind" ;;
      debian) run_debian ;;
      windows) run_windows ;;
    esac
  )
  rc=$?
  set -e
  echo "$rc $((SECONDS - start))" >"$results/$kind.status"
  [ "$rc" = 0 ] || failed=1
  # Interrupted (Ctrl+C, a signal): no further kinds.
  [ "$rc" -lt 128 ] || break
done
bash "$root/scripts/test-summary.sh" "$results" "${kinds[@]}"
exit "$failed"
