#!/usr/bin/env bash
# Archives in a real git repository, set up as the README says: git diff
# shows an archive's changed value as text (through dump) and through the
# diff driver; git merge merges two branches that changed different rows,
# and stops, listing the conflict, on two that changed the same value.
#   git-end-to-end.sh CLI SAMPLE WORKDIR
set -euo pipefail
cli="$(realpath "$1")"
sample="$(realpath "$2")"
work="$3"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# Only this repository's settings count.
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_DATE="2026-12-15T12:00:00Z"
export GIT_COMMITTER_DATE="$GIT_AUTHOR_DATE" LC_ALL=C

fail() { echo "FAILED: $*" >&2; exit 1; }
git_() { git -c user.name=Tester -c user.email=tester@localhost "$@"; }
# An edit of the sample: dump, replace TEXT by NEW in the JSON, build.
edit() {  # edit ARCHIVE TEXT NEW
  "$cli" dump "$1" -o edit.json
  grep -qF -- "$2" edit.json || fail "the sample's dump holds no $2"
  sed -i "s|$2|$3|" edit.json
  "$cli" build edit.json -o "$1"
  rm edit.json
}

git init -q -b main .
cat >.gitattributes <<'ATTRIBUTES'
compiled_fonts*.bin diff=quillmark merge=quillmark
ATTRIBUTES
git config diff.quillmark.textconv "'$cli' dump"
git config merge.quillmark.name "Quillmark archive merge"
git config merge.quillmark.driver "'$cli' merge %O %A %B -o %A --path %P"
cp "$sample" compiled_fonts.bin
git_ add .gitattributes compiled_fonts.bin
git_ commit -q -m base

# git diff: the changed value as the dump's lines, and through the driver.
edit compiled_fonts.bin '"fonts/mossy_mono.ttf", "Language": "en", "RefPhysicalHeight": 14' \
                        '"fonts/mossy_mono.ttf", "Language": "en", "RefPhysicalHeight": 15'
shown="$(git diff)"
grep -qF -- '-        {"FileName": "fonts/mossy_mono.ttf", "Language": "en", "RefPhysicalHeight": 14' <<<"$shown" &&
  grep -qF -- '+        {"FileName": "fonts/mossy_mono.ttf", "Language": "en", "RefPhysicalHeight": 15' <<<"$shown" ||
  fail "git diff does not show the changed value as text:
$shown"
shown="$(git -c diff.quillmark.command="'$cli' diff" diff)"
grep -qxF -- '    ~ row 1: RefPhysicalHeight 14 -> 15' <<<"$shown" ||
  fail "git diff with the diff driver does not show the changed value:
$shown"
git checkout -q compiled_fonts.bin

# Two branches that change different rows: git merge completes, with both.
git_ checkout -q -b serif
edit compiled_fonts.bin '"fonts/quill_serif_ce.ttf", "Language": "pl"' '"fonts/quill_serif_ce.ttf", "Language": "cs"'
git_ commit -q -am "Quill Serif's second row in Czech"
git_ checkout -q main
git_ checkout -q -b lantern
edit compiled_fonts.bin '"Language": "fr", "RefPhysicalHeight": 48' '"Language": "fr", "RefPhysicalHeight": 50'
git_ commit -q -am "Lantern Display larger in French"
git_ merge -q --no-edit serif >merge.log 2>&1 || fail "git merge of different rows failed: $(cat merge.log)"
cp "$sample" expected.bin
edit expected.bin '"fonts/quill_serif_ce.ttf", "Language": "pl"' '"fonts/quill_serif_ce.ttf", "Language": "cs"'
edit expected.bin '"Language": "fr", "RefPhysicalHeight": 48' '"Language": "fr", "RefPhysicalHeight": 50'
cmp -s expected.bin compiled_fonts.bin || fail "the merged archive is not both branches' edits: $("$cli" diff expected.bin compiled_fonts.bin)"
echo "ok: git merge of two branches that changed different rows"

# Two branches that change the same value differently: git merge stops
# and the conflict is listed.
git_ checkout -q -b heron-a main
edit compiled_fonts.bin '"Language": "ja", "RefPhysicalHeight": 18' '"Language": "ja", "RefPhysicalHeight": 19'
git_ commit -q -am "Heron Sans 19 in Japanese"
git_ checkout -q -b heron-b main
edit compiled_fonts.bin '"Language": "ja", "RefPhysicalHeight": 18' '"Language": "ja", "RefPhysicalHeight": 20'
git_ commit -q -am "Heron Sans 20 in Japanese"
if git_ merge --no-edit heron-a >merge.log 2>&1; then
  fail "git merge of the same value changed on both branches completed: $(cat merge.log)"
fi
grep -qF 'conflict: font 2 "Heron Sans", row 2, RefPhysicalHeight: base 18, ours 20, theirs 19' merge.log ||
  fail "git merge does not list the conflict: $(cat merge.log)"
grep -qF "quillmark-cli: 1 conflict; compiled_fonts.bin holds ours for it" merge.log ||
  fail "git merge does not name the archive: $(cat merge.log)"
grep -q "CONFLICT.*compiled_fonts.bin" merge.log || fail "git does not see a conflict: $(cat merge.log)"
[ "$(git ls-files -u compiled_fonts.bin | wc -l)" = 3 ] || fail "compiled_fonts.bin is not left unmerged"
"$cli" dump compiled_fonts.bin | grep -qF '"Language": "ja", "RefPhysicalHeight": 20' ||
  fail "the conflicted archive does not hold ours"
echo "ok: git merge of the same value changed on both branches stops with the conflict listed"
git merge --abort

# Two branches that each add the archive (git's add/add; the merge driver
# gets an empty BASE): values alike merge, the one that differs is listed,
# named by the archive's path.
git_ checkout -q --orphan added-a
git_ rm -q --cached compiled_fonts.bin
cp "$sample" compiled_fonts.bin
edit compiled_fonts.bin '"Language": "ja", "RefPhysicalHeight": 18' '"Language": "ja", "RefPhysicalHeight": 19'
git_ add compiled_fonts.bin .gitattributes
git_ commit -q -m "The archive added, Heron Sans 19 in Japanese"
git_ checkout -q --orphan added-b
git_ rm -q --cached compiled_fonts.bin
cp "$sample" compiled_fonts.bin
git_ add compiled_fonts.bin .gitattributes
git_ commit -q -m "The archive added"
if git_ merge --no-edit --allow-unrelated-histories added-a >merge.log 2>&1; then
  fail "git merge of the archive added on both branches with a value changed completed: $(cat merge.log)"
fi
grep -qF 'conflict: font 2 "Heron Sans", row 2, RefPhysicalHeight: base no row, ours 18, theirs 19' merge.log ||
  fail "git merge of the archive added on both branches does not list the conflict: $(cat merge.log)"
grep -qF "quillmark-cli: 1 conflict; compiled_fonts.bin holds ours for it" merge.log ||
  fail "git merge of the archive added on both branches does not name the archive: $(cat merge.log)"
grep -q "CONFLICT (add/add).*compiled_fonts.bin" merge.log || fail "git does not see an add/add conflict: $(cat merge.log)"
echo "ok: git merge of the archive added on both branches lists the value that differs"
git merge --abort
