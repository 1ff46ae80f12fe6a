/*
 * Tests SelectFont, which shows a font's rows in a RowTable and commits the table back into the
 * font shown before. Columns start with the four schema properties, followed by other names in
 * order of first appearance; switches show as True or False. The commit trims texts, parses
 * numbers, makes switch texts 1 or 0, encodes to the code page with question marks for unmappable
 * characters, and empties properties outside the schema. The last test follows the shown font
 * through selections of other fonts, of none, and of an empty archive.
 */
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;
using Row = std::vector<std::string>;

// The schema's four columns, which every shown font starts with.
const Row kSchema{"FileName", "Language", "RefPhysicalHeight", "DrawScale"};

TEST(SelectFont, LayoutOfAStandardFont)
{
    ShownRows shown({StandardRow("a.ttf", "en", "20", "1"), StandardRow("b \xE9.ttf", "", "-3", "2")});
    const RowTable& t = shown.table;
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(PropertyNames(t), kSchema);
    EXPECT_EQ(TableRow(t, 0), (Row{"a.ttf", "en", "20", "True"}));
    EXPECT_EQ(TableRow(t, 1), (Row{"b \xC3\xA9.ttf", "", "-3", "False"}));  // 2 is not true
    EXPECT_TRUE(ShowsFont(t));
    EXPECT_FALSE(ShowsFont(RowTable()));
}

TEST(SelectFont, TheSchemasPropertiesComeFirstOthersFollowInOrderOfAppearance)
{
    // Properties in another order, one missing, two extra names.
    ShownRows shown({
        {Prop("bool", "DrawScale", "1"), Prop("C0DEC0DE", "0000BEEF", ""), Prop("class bCString", "FileName", "a")},
        {Prop("int", "RefPhysicalHeight", "7"), Prop("int", "0000CAFE", "5"), Prop("class bCString", "FileName", "b"),
         Prop("class bCString", "FileName", "c")},
    });
    const RowTable& t = shown.table;
    // Language has its column though no row holds it. 0000BEEF comes before 0000CAFE because row 0
    // names it first.
    EXPECT_EQ(PropertyNames(t), (Row{"FileName", "Language", "RefPhysicalHeight", "DrawScale", "0000BEEF", "0000CAFE"}));
    EXPECT_EQ(TableRow(t, 0), (Row{"a", "", "", "True", "", ""}));
    EXPECT_EQ(TableRow(t, 1), (Row{"c", "", "7", "", "", "5"}));  // the later FileName wins
}

TEST(SelectFont, PropertiesOfOneNameShareAColumn)
{
    // A name is its hash, however a test spells it; the table names it by
    // the hash's own name.
    ShownRows shown({
        {Prop("int", "refphysicalheight", "7"), Prop("int", "0000beef", "1")},
        {Prop("int", "0000BEEF", "2"), Prop("class bCString", "FILENAME", "b")},
    });
    const RowTable& t = shown.table;
    // Spellings differing only in letter case share one column, headed by the hash's own name.
    EXPECT_EQ(PropertyNames(t), (Row{"FileName", "Language", "RefPhysicalHeight", "DrawScale", "0000BEEF"}));
    EXPECT_EQ(TableRow(t, 0), (Row{"", "", "7", "", "1"}));
    EXPECT_EQ(TableRow(t, 1), (Row{"b", "", "", "", "2"}));
}

TEST(SelectFont, AFontWithoutRowsShowsTheSchemasPropertiesAlone)
{
    Document doc = MakeDocument({{"A", {}, {StandardRow("a", "b", "1", "1")}}, {"Empty", {}, {}}});
    RowTable t;
    SelectFont(doc, t, 0);
    SelectFont(doc, t, 1);
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(PropertyNames(t), kSchema);
    EXPECT_TRUE(ShowsFont(t));
    SelectFont(doc, t, 0);  // commits the font without rows
    EXPECT_TRUE(doc.Fonts[1].Rows.empty());
}

struct CommitCase {
    std::string height;
    std::string heightShown;
    std::string scale;
    std::string scaleShown;
};

TEST(SelectFont, TheCommitNormalisesValuesByProperty)
{
    // Heights: spaces and a plus sign are dropped, as are leading zeros; $1F and 0x10 read as hex
    // (31 and 16); a fraction, a word, an empty text or 2147483648 shows 0. Switches: only "true"
    // in any case, once trimmed, shows True, so even 1 shows False.
    const CommitCase cases[] = {
        {" 12 ", "12", "TRUE", "True"},    {"+7", "7", " tRuE\t", "True"},    {"007", "7", "true", "True"},
        {"$1F", "31", "1", "False"},       {"abc", "0", "yes", "False"},      {"12.5", "0", "false", "False"},
        {"", "0", "", "False"},            {"2147483648", "0", "True.", "False"},
        {"-2147483648", "-2147483648", "True", "True"}, {"0x10", "16", "T R U E", "False"},
    };
    // Each row starts at height 0 and switch 0, so each shown value comes from the commit.
    ShownRows shown(FontRowList(std::size(cases), StandardRow("", "", "0", "0")));
    RowTable& t = shown.table;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int r = static_cast<int>(i);
        // Tabs, spaces and line ends are trimmed from both ends; the inner double space stays.
        Type(t, r, 0, "\t padded  name \r\n");
        Type(t, r, 1, " en ");
        Type(t, r, 2, cases[i].height);
        Type(t, r, 3, cases[i].scale);
    }
    SelectFont(shown.doc, t, 0);  // committed and shown again, as Save does first
    const FontRows& rows = shown.doc.Fonts[0].Rows;
    ASSERT_EQ(rows.size(), std::size(cases));
    EXPECT_EQ(Texts(rows)[0], StandardTexts("padded  name", "en", "12", "1"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int r = static_cast<int>(i);
        EXPECT_EQ(Utf16ToUtf8(t.Cell(r, 2)), cases[i].heightShown) << '"' << cases[i].height << '"';
        EXPECT_EQ(Utf16ToUtf8(t.Cell(r, 3)), cases[i].scaleShown) << '"' << cases[i].scale << '"';
    }
}

TEST(SelectFont, TheCommitEmptiesAFifthPropertyAndMakesUnmappableCharactersQuestionMarks)
{
    FontRow row = StandardRow("a", "en", "1", "1");
    // A property outside the schema, which the commit keeps but empties.
    row.push_back(Prop("int", "0000E8A1", "9"));
    ShownRows shown({row, StandardRow("b", "de", "2", "0")});
    RowTable& t = shown.table;
    EXPECT_EQ(PropertyNames(t).back(), "0000E8A1");
    Type(t, 1, 0, "\xC4\x80 and \xE2\x82\xAC");  // A with macron is outside the code page, the euro sign is not

    SelectFont(shown.doc, t, 0);
    const FontRowList rows = shown.doc.Fonts[0].Rows.Rows();
    ASSERT_EQ(rows[0].size(), 5u);
    // The fifth property is still there, with empty texts.
    EXPECT_EQ(Texts(rows)[0][4], (Triple{"", "", ""}));
    EXPECT_EQ(ValueText(rows[1][0]).view(), "? and \x80");

    // The emptied property has no name, so its column header is empty.
    EXPECT_EQ(PropertyNames(t), (Row{"FileName", "Language", "RefPhysicalHeight", "DrawScale", ""}));
    EXPECT_EQ(TableRow(t, 0), (Row{"a", "en", "1", "True", ""}));
    // Shown again, the euro sign is back in UTF-8, while the question mark stays.
    EXPECT_EQ(TableRow(t, 1), (Row{"? and \xE2\x82\xAC", "de", "2", "False", ""}));
}

TEST(SelectFont, CommitsTheShownFontAndShowsTheSelectedOne)
{
    Document doc = MakeDocument({{"A", {}, {StandardRow("a1", "en", "1", "1"), StandardRow("a2", "", "2", "0")}},
                                  {"B", {}, {StandardRow("b1", "fr", "3", "0")}},
                                  {"Empty", {}, {}}});
    RowTable t;
    // After an open: nothing to commit, font 0 shown, rows exactly as read.
    SelectFont(doc, t, 0);
    EXPECT_EQ(doc.ShownFont, 0);
    EXPECT_EQ(TableRow(t, 1), (Row{"a2", "", "2", "False"}));

    // Editing font 0 and then selecting font 1 writes the edit into font 0's rows.
    Type(t, 1, 1, "de");
    SelectFont(doc, t, 1);
    EXPECT_EQ(doc.ShownFont, 1);
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(1)[1]).view(), "de");
    EXPECT_EQ(TableRow(t, 0), (Row{"b1", "fr", "3", "False"}));

    SelectFont(doc, t, 0);
    EXPECT_EQ(TableRow(t, 1), (Row{"a2", "de", "2", "False"}));

    // A font without rows, then back: its rows stay empty.
    SelectFont(doc, t, 2);
    EXPECT_EQ(t.RowCount(), 0);
    SelectFont(doc, t, 1);
    EXPECT_TRUE(doc.Fonts[2].Rows.empty());

    // No selection: the shown font is committed, nothing is shown.
    Type(t, 0, 0, "changed");
    SelectFont(doc, t, -1);
    EXPECT_EQ(doc.ShownFont, -1);
    EXPECT_EQ(ValueText(doc.Fonts[1].Rows.Row(0)[0]).view(), "changed");
    EXPECT_EQ(t.RowCount(), 0);
    // And with nothing shown, nothing is committed.
    t.SetRowCount(1);
    Type(t, 0, 0, "typed where no font is");
    // Font 1 shows its committed rows; the text typed while nothing was shown is dropped.
    SelectFont(doc, t, 1);
    EXPECT_EQ(TableRow(t, 0), (Row{"changed", "fr", "3", "False"}));

    // An archive without fonts.
    Document empty;
    // With no fonts, -1 shows an empty table and ShownFont stays -1.
    SelectFont(empty, t, -1);
    EXPECT_EQ(empty.ShownFont, -1);
    EXPECT_EQ(t.RowCount(), 0);
}

} // namespace
} // namespace qm
