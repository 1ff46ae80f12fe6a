// What diff says changed between two archives, as text and as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArchiveSketch.h"
#include "merge/Diff.h"

namespace qm::merge {
namespace {

using testing::Sketch;

// what describes the case and is what operator<< prints. from and to are Sketch lines, and text is
// FormatDiff's expected output, empty when nothing changed.
struct DiffCase {
    const char* what;
    const char* from;
    const char* to;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const DiffCase& c) { return out << c.what; }

class Diffing : public ::testing::TestWithParam<DiffCase> {};

TEST_P(Diffing, SaysWhatChangedAsAPersonReadsIt)
{
    const DiffCase& c = GetParam();
    const ArchiveValues from = Sketch(c.from);
    const ArchiveValues to = Sketch(c.to);
    const ArchiveDiff diff = Diff(from, to);
    // Rows are numbered from 1. An added row takes its number in to and a removed row its number
    // in from. Sketch's defaults print as en, 10 and DrawScale true.
    EXPECT_EQ(FormatDiff(diff, from, to, text::TextCodePage::Default()), c.text);
    // Same() must agree with the text being empty, so the two cannot disagree on whether anything
    // changed.
    EXPECT_EQ(diff.Same(), std::string(c.text).empty());
}

// Fonts are matched by the same name or, under another name, by the same Word1 and Word2 and most
// rows. Other words under another name make one font removed and another added, with the added
// font's words and rows listed in full. "a a b" to "a b" removes the first a.
INSTANTIATE_TEST_SUITE_P(
    Cases, Diffing,
    ::testing::Values(
        DiffCase{"the same", "Sans: a b", "Sans: a b", ""},
        DiffCase{"a value changed", "Sans: a b; Mono: x", "Sans: a b/de/10/0; Mono: x",
                 "~ font 1 \"Sans\"\n    ~ row 2: Language \"en\" -> \"de\", DrawScale true -> false\n"},
        DiffCase{"rows added and removed, numbered on their own side", "Sans: a b c d", "Sans: n a c d m",
                 "~ font 1 \"Sans\"\n"
                 "    + row 1: FileName \"n.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"
                 "    - row 2: FileName \"b.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"
                 "    + row 5: FileName \"m.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"},
        DiffCase{"one of two equal rows removed: the first",
                 "Sans: a a b", "Sans: a b",
                 "~ font 1 \"Sans\"\n"
                 "    - row 1: FileName \"a.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"},
        DiffCase{"a changed row among equal ones stays a changed row, whatever else changed",
                 "Sans: a a b c", "Sans: a/en/13 a b c/en/99",
                 "~ font 1 \"Sans\"\n"
                 "    ~ row 1: RefPhysicalHeight 10 -> 13\n"
                 "    ~ row 4: RefPhysicalHeight 10 -> 99\n"},
        DiffCase{"a changed row that moved down", "Sans: a b", "Sans: n a b/fr",
                 "~ font 1 \"Sans\"\n"
                 "    + row 1: FileName \"n.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"
                 "    ~ row 3 (was row 2): Language \"en\" -> \"fr\"\n"},
        DiffCase{"a font renamed and edited: the same words and most rows",
                 "Sans#1,2: a b c; Mono#2,2: x", "Serif#1,2: a b/de c; Mono#2,2: x",
                 "~ font 1 \"Serif\"\n    renamed from \"Sans\"\n    ~ row 2: Language \"en\" -> \"de\"\n"},
        DiffCase{"other words under another name: another font", "Sans#1,2: a", "Serif#1,3: a",
                 "- font 1 \"Sans\" (1 row)\n+ font 1 \"Serif\" (1 row)\n    Word1: 1\n    Word2: 3\n"
                 "    + row 1: FileName \"a.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"},
        DiffCase{"fonts added, removed, renamed and moved", "Sans: a; Mono: x; Gone: g; Serif#1,2: s",
                 "Serif#1,3: s; Sans: a; Monospace: x; New: z",
                 "- font 3 \"Gone\" (1 row)\n"
                 "~ font 1 \"Serif\"\n    moved from font 4\n    Word2: 2 -> 3\n"
                 "~ font 3 \"Monospace\"\n    renamed from \"Mono\"\n"
                 "+ font 4 \"New\" (1 row)\n    Word1: 0\n    Word2: 0\n"
                 "    + row 1: FileName \"z.ttf\", Language \"en\", RefPhysicalHeight 10, DrawScale true\n"}));

// 1500 changed rows need more edits than Align searches, so the whole font is one stretch. Diff
// must still compare its rows one by one and list only those that differ.
TEST(Diff, PastTheAlignmentsLimitListsOnlyRowsThatChanged)
{
    // Every other height of 3,000 rows changed: more edits than the
    // alignment searches, so the rows are one stretch; the rows in it that
    // are the same did not change.
    ArchiveValues from;
    // Indices follow Sketch: 0 is FileName, 1 Language, 2 RefPhysicalHeight and 3 DrawScale.
    FontValues& font = from.fonts.emplace_back();
    font.name = "Sans";
    for (int r = 0; r < 3000; ++r) {
        RowValues row;
        row[0].text = "f" + std::to_string(r) + ".ttf";
        row[2].number = 10;
        font.rows.push_back(row);
    }
    ArchiveValues to = from;
    for (std::size_t r = 1; r < 3000; r += 2) {
        RowValues row = to.fonts[0].rows[r];
        row[2].number = 11;
        // Rows are replaced through Set instead of being edited in place.
        to.fonts[0].rows.Set(r, row);
    }
    const ArchiveDiff diff = Diff(from, to);
    ASSERT_EQ(diff.fonts.size(), 1u);
    EXPECT_EQ(diff.fonts[0].rows.size(), 1500u);
    for (const RowChange& change : diff.fonts[0].rows) {
        EXPECT_EQ(change.kind, RowChange::Kind::Changed);
        // oldRow counts from 0 here, so the changed rows, which sit at odd indices, give a
        // remainder of 1.
        EXPECT_EQ(change.oldRow % 2, 1u);
    }
    const std::string text = FormatDiff(diff, from, to, text::TextCodePage::Default());
    // A "~ row N:" line with no values after it would show up as ":\n".
    EXPECT_EQ(text.find(":\n"), std::string::npos) << "a changed row without a change";
    const nlohmann::json json = nlohmann::json::parse(FormatDiffJson(diff, from, to, text::TextCodePage::Default()));
    // Each row's Values holds only the changed field, as the pair [old, new].
    for (const nlohmann::json& row : json["Fonts"][0]["Rows"])
        EXPECT_EQ(row["Values"], nlohmann::json::parse(R"({"RefPhysicalHeight": [10, 11]})"));
}

// In JSON the removed font comes first, with OldFontNo counted from 1. The changed row is numbered
// from 1, and unchanged fields such as FileName are left out of Values.
TEST(Diff, AsJsonHoldsTheSameChanges)
{
    const ArchiveValues from = Sketch("Sans: a b; Old: o");
    const ArchiveValues to = Sketch("Sans: a b/de/12");
    const nlohmann::json json =
        nlohmann::json::parse(FormatDiffJson(Diff(from, to), from, to, text::TextCodePage::Default()));
    EXPECT_EQ(json["Same"], false);
    ASSERT_EQ(json["Fonts"].size(), 2u);
    EXPECT_EQ(json["Fonts"][0]["Change"], "removed");
    EXPECT_EQ(json["Fonts"][0]["Font"], "Old");
    EXPECT_EQ(json["Fonts"][0]["OldFontNo"], 2);
    const nlohmann::json& row = json["Fonts"][1]["Rows"][0];
    EXPECT_EQ(row["Change"], "changed");
    EXPECT_EQ(row["Row"], 2);
    EXPECT_EQ(row["Values"]["Language"], nlohmann::json::array({"en", "de"}));
    EXPECT_EQ(row["Values"]["RefPhysicalHeight"], nlohmann::json::array({10, 12}));
    EXPECT_FALSE(row["Values"].contains("FileName"));

    // Comparing an archive with itself gives Same true and an empty Fonts list.
    const nlohmann::json same = nlohmann::json::parse(FormatDiffJson(Diff(from, from), from, from,
                                                                     text::TextCodePage::Default()));
    EXPECT_EQ(same, nlohmann::json::parse(R"({"Same": true, "Fonts": []})"));
}

} // namespace
} // namespace qm::merge
