#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" cmake make g++ qt6-base-dev libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

for kind in normal sanitize; do
  dir="$root/build-test-$kind"
  flags=()
  [ "$kind" = sanitize ] && flags=(-DQM_SANITIZE=ON)
  echo "=== $kind build ==="
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
