#!/usr/bin/env bash
# scripts/test-summary.sh on the results of a run (summary/): CTest's output
# with a failed, two skipped and a disabled test, and the skip reasons from
# each test's output; a check script's ok, FAILED and SKIPPED lines; a kind
# that failed outside its tests; one that did not run and one not reached.
# The table and the last line must be exactly summary-expected.txt.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
diff -u "$here/summary-expected.txt" \
  <(bash "$here/../../scripts/test-summary.sh" "$here/summary" normal sanitize debian windows extra)
echo "the summary is as expected"
