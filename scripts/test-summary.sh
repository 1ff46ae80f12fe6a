#!/usr/bin/env bash
# Prints scripts/test.sh's closing table from what each kind left in the
# folder RESULTS, in the order of the kinds named:
#   KIND.status    "EXIT-CODE SECONDS" of the kind; missing: the kind was not
#                  reached
#   KIND.skip      why the kind did not run (it then counts as one skipped)
#   KIND.ctest     CTest's output; the counts come from its line "N% tests
#                  passed, F tests failed out of M" and its list of tests
#                  that did not run (a skipped test counts among the M)
#   KIND.testlog   CTest's LastTest.log: the output of each test, where a
#                  skipped test's reason is found (GoogleTest's and Qt
#                  Test's skip messages)
#   KIND.check     the output of a check script: a line per check, "ok: ...",
#                  "FAILED: ..." or "SKIPPED: REASON"
#   KIND.error     why the kind failed, when it failed before its tests
# A kind that ended with an exit code other than 0 but shows no failed test
# counts one failure (its build or a step after its tests failed). The last
# line sums every kind: "N passed, N failed, N skipped".
#   test-summary.sh RESULTS KIND...
set -euo pipefail
results="$1"
shift

# The reason a skipped test gives in LastTest.log: the line after
# GoogleTest's "FILE:LINE: Skipped", or Qt Test's "SKIP   : TEST() REASON".
skip_reason() {  # skip_reason LOG TEST
  [ -f "$1" ] || return 0
  awk -v name="$2" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == name); next }
    !inside { next }
    after_gtest { print; exit }
    /: Skipped$/ { after_gtest = 1; next }
    /^SKIP   : / { sub(/^SKIP   : [^ ]+ /, ""); print; exit }
  ' "$1"
}

duration() {  # seconds as 1h02m03s, 2m03s or 3s
  local s="$1"
  if [ "$s" -ge 3600 ]; then printf '%dh%02dm%02ds' $((s / 3600)) $((s % 3600 / 60)) $((s % 60))
  elif [ "$s" -ge 60 ]; then printf '%dm%02ds' $((s / 60)) $((s % 60))
  else printf '%ds' "$s"
  fi
}

total_passed=0 total_failed=0 total_skipped=0
rows=()
notes=()
for kind in "$@"; do
  passed=0 failed=0 skipped=0 time=- note=()
  if [ -f "$results/$kind.status" ]; then
    read -r rc seconds <"$results/$kind.status"
    time="$(duration "$seconds")"
  else
    rc=""
  fi
  if [ -f "$results/$kind.skip" ]; then
    skipped=1
    note+=("did not run: $(cat "$results/$kind.skip")")
  elif [ -z "$rc" ]; then
    skipped=1
    note+=("did not run: the test command stopped before it")
  else
    if [ -f "$results/$kind.ctest" ]; then
      counts="$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' \
                "$results/$kind.ctest" | tail -1)"
      if [ -n "$counts" ]; then
        read -r failed all <<<"$counts"
        # "did not run": skipped tests (among the M) and disabled ones (not).
        mapfile -t not_run < <(sed -n '/^The following tests did not run:/,/^$/s/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' \
                               "$results/$kind.ctest")
        in_all=0
        for test in "${not_run[@]}"; do
          name="${test% (*)}"
          why="$(skip_reason "$results/$kind.testlog" "$name")"
          case "$test" in *"(Skipped)") in_all=$((in_all + 1)) ;; esac
          note+=("skipped: $test${why:+: $why}")
        done
        skipped=${#not_run[@]}
        passed=$((all - failed - in_all))
        while IFS= read -r test; do note+=("failed: $test"); done < <(
          sed -n '/^The following tests FAILED:/,/^$/s/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' "$results/$kind.ctest")
      else
        note+=("CTest gave no count of its tests")
      fi
    fi
    if [ -f "$results/$kind.check" ]; then
      passed=$((passed + $(grep -c '^ok: ' "$results/$kind.check" || true)))
      failed=$((failed + $(grep -c '^FAILED: ' "$results/$kind.check" || true)))
      while IFS= read -r line; do
        skipped=$((skipped + 1))
        note+=("skipped: ${line#SKIPPED: }")
      done < <(grep '^SKIPPED: ' "$results/$kind.check" || true)
      while IFS= read -r line; do note+=("failed: ${line#FAILED: }"); done < <(grep '^FAILED: ' "$results/$kind.check" || true)
    fi
    if [ "$rc" != 0 ] && [ "$failed" = 0 ]; then
      failed=1
      if [ -f "$results/$kind.error" ]; then
        note+=("failed: $(cat "$results/$kind.error")")
      else
        note+=("failed with exit code $rc outside its tests (its build, packaging or a check; see above)")
      fi
    fi
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  total_skipped=$((total_skipped + skipped))
  rows+=("$(printf '%-10s %10s %7s %7s %8s' "$kind" "$time" "$passed" "$failed" "$skipped")")
  notes+=("$(printf '%s\n' "${note[@]}")")
done

echo "=== summary ==="
printf '%-10s %10s %7s %7s %8s\n' kind time passed failed skipped
for i in "${!rows[@]}"; do
  echo "${rows[i]}"
  [ -n "${notes[i]}" ] && printf '%s\n' "${notes[i]}" | sed 's/^/    /'
done
echo "$total_passed passed, $total_failed failed, $total_skipped skipped"
