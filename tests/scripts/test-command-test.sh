#!/usr/bin/env bash
# scripts/test.sh in a clone without ../shared (so without the Qt for
# MinGW-w64): the windows kind does not run, the message names
# scripts/build-qt-mingw.sh and its time, the summary says so and the run
# exits 0; with CI=true the missing Qt fails the run. An unknown kind stops
# it before anything runs. No kind here builds anything: the Qt is looked
# for before any package is installed.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/main/scripts"
cp "$here"/../../scripts/{test.sh,test-summary.sh,windows.sh,deps.sh} "$work/main/scripts/"

faults=0
expect() {  # expect WHAT WANTED GOT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: expected \"$2\", got \"$3\""; faults=$((faults + 1)); fi
}
has() {  # has WHAT TEXT PATTERN
  if grep -qF -- "$3" <<<"$2"; then echo "ok: $1"; else echo "FAILED: $1: no \"$3\" in:"; echo "$2"; faults=$((faults + 1)); fi
}

out="$(cd "$work/main" && env -u CI QM_TEST_KINDS=windows bash scripts/test.sh 2>&1)"
expect "without the Qt, the run exits 0" 0 $?
has "the message names the script and its time" "$out" \
  "bash scripts/build-qt-mingw.sh builds it (about 50 minutes on 2 cores)"
has "the summary says the windows kind did not run" "$out" "    did not run: no Qt for MinGW-w64"
expect "the last line counts the kind as skipped" "0 passed, 0 failed, 1 skipped" "$(tail -1 <<<"$out")"

out="$(cd "$work/main" && CI=true QM_TEST_KINDS=windows bash scripts/test.sh 2>&1)"
expect "with CI=true, the run exits 1" 1 $?
has "with CI=true, the summary says why it failed" "$out" "    failed: no Qt for MinGW-w64"
expect "with CI=true, the last line counts a failure" "0 passed, 1 failed, 0 skipped" "$(tail -1 <<<"$out")"

out="$(cd "$work/main" && QM_TEST_KINDS="windows nightly" bash scripts/test.sh 2>&1)"
expect "an unknown kind exits 2" 2 $?
has "an unknown kind is named" "$out" "unknown kind of build: nightly"
expect "an unknown kind stops the run before any kind" "" "$(grep '^=== ' <<<"$out")"

[ "$faults" = 0 ]
