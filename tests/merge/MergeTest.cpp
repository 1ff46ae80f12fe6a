// The three-way merge: a table of cases, each a base and two sides, with
// the merged archive and the conflicts expected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveSketch.h"
#include "archive/Format.h"
#include "merge/Diff.h"
#include "merge/Merge.h"

namespace qm::merge {
namespace {

using testing::Sketch;

// One row of the table: a name, the base and the two sides in the sketch notation, the archive the
// merge should give, the conflicts in the order Merge reports them, and the side whose change wins
// where both sides changed the same thing. In the sketches, semicolons part the fonts, spaces part
// a font's rows, slashes add a row's values, and "#x,y" gives the font's two directory words, as
// the cases show.
struct MergeCase {
    // Printed by operator<< below, so a failing case is reported by this text.
    const char* what;
    // An empty base stands for an archive that both sides added with nothing before it, as in the
    // no-base case.
    const char* base;
    const char* ours;
    const char* theirs;
    const char* merged;
    // Each conflict as "FONT, PLACE, PROPERTY" (PLACE left out when empty).
    std::vector<std::string> conflicts = {};
    // The side taken decides more than the value kept: conflict places are counted in the merged
    // archive. For example, when both sides add rows after row 3, taking ours (one row, n) reports
    // "row 4", but taking theirs (m and o) reports "rows 4 to 5". Likewise a font A that both
    // sides move is "font 3" in ours' order and "font 4" in theirs'.
    Side take = Side::Ours;
};

// Gives the parameterised test a printable form of the case, so failures name the case and not its
// raw fields.
std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.what; }

// Each value instantiated below is one MergeCase, reached through GetParam.
class Merging : public ::testing::TestWithParam<MergeCase> {};

// Checks both halves of a merge result against the case: the merged archive and the exact list of
// conflicts.
TEST_P(Merging, KeepsWhatDoesNotOverlapAndListsWhatDoes)
{
    const MergeCase& c = GetParam();
    // Every sketch goes through Sketch, so the empty base becomes an archive with no fonts. The
    // default code page is fixed, so text compares alike in every case.
    const MergeResult result = Merge(Sketch(c.base), Sketch(c.ours), Sketch(c.theirs), c.take,
                                     text::TextCodePage::Default());
    const ArchiveValues expected = Sketch(c.merged);
    // On a mismatch, the message is a diff from the expected to the merged archive, which points
    // at the differing values instead of dumping both archives whole.
    EXPECT_TRUE(result.merged == expected)
        << "merged differs from the expected:\n"
        << FormatDiff(Diff(expected, result.merged), expected, result.merged, text::TextCodePage::Default());
    // Each conflict becomes the string form the cases use, keeping Merge's order, so a reordered
    // list also fails. For example, font "font 1 \"Sans\"", place "row 2" and property "Language"
    // give "font 1 \"Sans\", row 2, Language". A conflict with an empty place, such as a rename,
    // gives "font 1 \"Serif\", name".
    std::vector<std::string> conflicts;
    for (const Conflict& k : result.conflicts)
        conflicts.push_back(k.font + (k.place.empty() ? "" : ", " + k.place) + ", " + k.property);
    // FormatConflicts shows the full conflicts when the short strings differ.
    EXPECT_EQ(conflicts, c.conflicts) << FormatConflicts(result.conflicts);
}

// The cases go from simple value edits through row inserts and deletes to fonts that are added,
// deleted, renamed and moved. A font deleted on the side taken is named from the base ("font 2
// \"Mono\" of BASE"), since it is gone from the merged archive. When theirs is taken, the same
// font is named by its place in the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merging,
    ::testing::Values(
        MergeCase{"nothing changed", "Sans: a b", "Sans: a b", "Sans: a b", "Sans: a b"},
        MergeCase{"a value changed on one side", "Sans: a b c", "Sans: a b/de c", "Sans: a b c", "Sans: a b/de c"},
        MergeCase{"other values of one row on each side", "Sans: a b c", "Sans: a b/de c", "Sans: a b/en/14 c",
                  "Sans: a b/de/14 c"},
        MergeCase{"the same change on both sides", "Sans: a b", "Sans: a/fr b", "Sans: a/fr b", "Sans: a/fr b"},
        MergeCase{"one value changed differently", "Sans: a b c", "Sans: a b/de c", "Sans: a b/fr/12 c",
                  "Sans: a b/de/12 c", {"font 1 \"Sans\", row 2, Language"}},
        MergeCase{"one value changed differently, theirs taken", "Sans: a b c", "Sans: a b/de c",
                  "Sans: a b/fr/12 c", "Sans: a b/fr/12 c", {"font 1 \"Sans\", row 2, Language"}, Side::Theirs},
        MergeCase{"rows added at different places", "Sans: a b c", "Sans: a n b c", "Sans: a b c m",
                  "Sans: a n b c m"},
        MergeCase{"rows added at one place", "Sans: a b c", "Sans: a b c n", "Sans: a b c m o",
                  "Sans: a b c n", {"font 1 \"Sans\", row 4, rows"}},
        MergeCase{"rows added at one place, theirs taken", "Sans: a b c", "Sans: a b c n", "Sans: a b c m o",
                  "Sans: a b c m o", {"font 1 \"Sans\", rows 4 to 5, rows"}, Side::Theirs},
        MergeCase{"a row deleted and a neighbour changed", "Sans: a b c", "Sans: a c", "Sans: a b c/de",
                  "Sans: a c/de"},
        MergeCase{"a row deleted on one side, changed on the other", "Sans: a b c", "Sans: a c",
                  "Sans: a b/de c", "Sans: a c", {"font 1 \"Sans\", after row 1, rows"}},
        MergeCase{"a row changed and rows added after it", "Sans: a b", "Sans: a/de b", "Sans: a n m b",
                  "Sans: a/de n m b"},
        MergeCase{"a font added on one side, a row edited on the other", "Sans: a b c", "Sans: a b c; New: z",
                  "Sans: a b/de c", "Sans: a b/de c; New: z"},
        MergeCase{"a font deleted on one side", "Sans: a; Mono: x", "Sans: a", "Sans: a/de; Mono: x",
                  "Sans: a/de"},
        MergeCase{"a font deleted on one side, changed on the other", "Sans: a; Mono: x", "Sans: a",
                  "Sans: a; Mono: x/de", "Sans: a", {"font 2 \"Mono\" of BASE, the font"}},
        MergeCase{"a font deleted on one side, changed on the other, theirs taken", "Sans: a; Mono: x", "Sans: a",
                  "Sans: a; Mono: x/de", "Sans: a; Mono: x/de", {"font 2 \"Mono\", the font"}, Side::Theirs},
        MergeCase{"a font renamed on one side, its rows edited on the other", "Sans: a b; Mono: x",
                  "Serif: a b; Mono: x", "Sans: a b n; Mono: x", "Serif: a b n; Mono: x"},
        MergeCase{"a font renamed and edited on one side, its rows edited on the other",
                  "Sans#1,2: a b c; Mono#2,2: x", "Serif#1,2: a b/de c; Mono#2,2: x", "Sans#1,2: a b c n; Mono#2,2: x",
                  "Serif#1,2: a b/de c n; Mono#2,2: x"},
        MergeCase{"a font renamed differently on both sides", "Sans: a", "Serif: a", "Grotesk: a", "Serif: a",
                  {"font 1 \"Serif\", name"}},
        MergeCase{"directory words changed on each side", "Sans#1,2: a", "Sans#5,2: a", "Sans#1,9: a",
                  "Sans#5,9: a"},
        MergeCase{"a directory word changed differently", "Sans#1,2: a", "Sans#5,2: a", "Sans#6,2: a",
                  "Sans#5,2: a", {"font 1 \"Sans\", Word1"}},
        MergeCase{"the same font added on both sides", "Sans: a", "Sans: a; New: z", "Sans: a; New: z",
                  "Sans: a; New: z"},
        MergeCase{"one font added on both sides, its rows differing", "Sans: a", "Sans: a; New: z",
                  "Sans: a; New: y", "Sans: a; New: z", {"font 2 \"New\", row 1, FileName"}},
        MergeCase{"the archive added on both sides (no base), one value differing", "",
                  "Sans: a b c; Mono: x", "Sans: a b/en/12 c; Mono: x", "Sans: a b c; Mono: x",
                  {"font 1 \"Sans\", row 2, RefPhysicalHeight"}},
        MergeCase{"rows added at one place, the same first: only the rest conflicts", "Sans: a", "Sans: a x y",
                  "Sans: a x z m", "Sans: a x y", {"font 1 \"Sans\", row 3, rows"}},
        MergeCase{"fonts added at one place: both kept, the order is a conflict", "Sans: a", "Sans: a; Ours: o",
                  "Sans: a; Theirs: t", "Sans: a; Ours: o; Theirs: t", {"the fonts, order"}},
        MergeCase{"fonts added at different places", "Sans: a; Mono: x", "Ours: o; Sans: a; Mono: x",
                  "Sans: a; Mono: x; Theirs: t", "Ours: o; Sans: a; Mono: x; Theirs: t"},
        MergeCase{"a font moved on one side, edited on the other", "Sans: a; Mono: x; Serif: s",
                  "Mono: x; Sans: a; Serif: s", "Sans: a; Mono: x; Serif: s/de", "Mono: x; Sans: a; Serif: s/de"},
        MergeCase{"one side deletes a font and adds one in its place", "F0: a; F1: b; F2: c", "F0: a; F1: b; F2: c",
                  "G: g; F1: b; F2: c", "G: g; F1: b; F2: c"},
        MergeCase{"one side deletes a font and moves another", "F0: a; F1: b; F2: c", "F0: a; F1: b; F2: c",
                  "F2: c; F0: a", "F2: c; F0: a"},
        MergeCase{"a font added before one that the other side deletes", "F0: a; F1: b; F2: c",
                  "F0: a; G: g; F1: b; F2: c", "F0: a; F2: c", "F0: a; G: g; F2: c"},
        MergeCase{"a font deleted on one side, replaced on the other", "F0: a; F1: b; F2: c", "F0: a; F2: c",
                  "F0: a; G: g; F2: c", "F0: a; G: g; F2: c"},
        MergeCase{"fonts added at one place in the middle: kept together, ours first", "A: a; B: b; C: c",
                  "A: a; X: x; B: b; C: c", "A: a; Y: y; B: b; C: c", "A: a; X: x; Y: y; B: b; C: c",
                  {"the fonts, order"}},
        MergeCase{"fonts added at one place in the middle, theirs taken: theirs first", "A: a; B: b; C: c",
                  "A: a; X: x; B: b; C: c", "A: a; Y: y; B: b; C: c", "A: a; Y: y; X: x; B: b; C: c",
                  {"the fonts, order"}, Side::Theirs},
        MergeCase{"a font moved to different places on the two sides", "A: a; B: b; C: c; D: d",
                  "B: b; C: c; A: a; D: d", "B: b; C: c; D: d; A: a", "B: b; C: c; A: a; D: d",
                  {"font 3 \"A\", place"}},
        MergeCase{"a font moved to different places, theirs taken", "A: a; B: b; C: c; D: d",
                  "B: b; C: c; A: a; D: d", "B: b; C: c; D: d; A: a", "B: b; C: c; D: d; A: a",
                  {"font 4 \"A\", place"}, Side::Theirs},
        MergeCase{"a font deleted on one side and changed on the other keeps its place", "A: a; B: b; C: c",
                  "A: a; C: c", "A: a; B: b/de; C: c", "A: a; B: b/de; C: c", {"font 2 \"B\", the font"},
                  Side::Theirs},
        MergeCase{"a row changed alike among equal rows, another changed on one side", "Sans: a a b c",
                  "Sans: a/en/13 a b c", "Sans: a/en/13 a b c/en/99", "Sans: a/en/13 a b c/en/99"},
        MergeCase{"one of two equal rows deleted, the row after them changed", "Sans: a a b", "Sans: a b",
                  "Sans: a a b/de", "Sans: a b/de"},
        MergeCase{"rows added alike, one side also deleting one of two equal rows after them", "Sans: a x x",
                  "Sans: a n x", "Sans: a n x x", "Sans: a n x"},
        MergeCase{"fonts added before a font and after it, which one side deletes", "M: m", "F5: f",
                  "F1: o; F3: t; M: m", "F1: o; F3: t; F5: f"},
        MergeCase{"fonts of one name matched by their place among them", "Sans: a; Sans: b", "Sans: a; Sans: b/de",
                  "Sans: a/fr; Sans: b", "Sans: a/fr; Sans: b/de"}));

// Checks that the bytes saved for a merged document are stable: values survive a save and read,
// and saving the read values again gives the same bytes.
TEST(MergedBytes, AreWhatTheEditorSavesForTheMergedDocument)
{
    // A document made of values saves to bytes that read back as those
    // values, and an archive's own values save to its own bytes.
    const ArchiveValues values = Sketch("Sans#1,1065353216: a b/de/12/0; Empty: ; Mono#3,7: x/ja/-4/5");
    // The sketch covers a font with no rows and a negative value, along with the directory words,
    // so these paths are saved too.
    const std::unique_ptr<ByteBuffer> saved = EncodeArchive(DocumentOf(values));
    // Reading the saved bytes back must give exactly the values the document was made from.
    EXPECT_TRUE(ValuesOf(ReadArchive(*saved)) == values);
    // A second save goes through a full read, so only a save that depends on nothing but the
    // values can give identical bytes.
    const std::unique_ptr<ByteBuffer> again = EncodeArchive(DocumentOf(ValuesOf(ReadArchive(*saved))));
    // The sizes are checked first, and the test stops if they differ, because std::equal reads as
    // many bytes from saved as again holds.
    ASSERT_EQ(again->Size(), saved->Size());
    EXPECT_TRUE(std::equal(again->Data(), again->Data() + again->Size(), saved->Data()));
}

} // namespace
} // namespace qm::merge
