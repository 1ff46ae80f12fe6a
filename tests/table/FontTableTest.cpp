#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;
using Row = std::vector<std::string>;

TEST(ShowRows, LayoutOfAStandardFont)
{
    TableGrid g;
    g.SetColCount(5);
    g.SetColWidth(2, 300);  // a width the user dragged does not survive the next show
    ShowRows(g, {StandardRow("a.ttf", "en", "20", "1"), StandardRow("b \xE9.ttf", "", "-3", "2")});

    ASSERT_EQ(g.RowCount(), 3);
    ASSERT_EQ(g.ColCount(), 5);
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "a.ttf", "en", "20", "True"}));
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "b \xC3\xA9.ttf", "", "-3", "False"}));  // 2 is not true
    EXPECT_TRUE(g.Numbered());
    const int widths[] = {20, 150, 64, 150, 64};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
}

TEST(ShowRows, ColumnsOneToFourAreFixedOthersFollowInOrderOfAppearance)
{
    TableGrid g;
    // Properties in another order, one missing, two extra names.
    ShowRows(g, {
                    {Prop("bool", "DrawScale", "1"), Prop("C0DEC0DE", "0000BEEF", ""),
                     Prop("class bCString", "FileName", "a")},
                    {Prop("int", "RefPhysicalHeight", "7"), Prop("int", "0000CAFE", "5"),
                     Prop("class bCString", "FileName", "b"), Prop("class bCString", "FileName", "c")},
                });
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale", "0000BEEF", "0000CAFE"}));
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "a", "", "", "True", "", ""}));
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "c", "", "7", "", "", "5"}));  // the later FileName wins
}

TEST(ShowRows, PropertiesOfOneNameShareAColumn)
{
    TableGrid g;
    // A name is its hash, however a test spells it; the header shows the
    // hash's own name.
    ShowRows(g, {
                    {Prop("int", "refphysicalheight", "7"), Prop("int", "0000beef", "1")},
                    {Prop("int", "0000BEEF", "2"), Prop("class bCString", "FILENAME", "b")},
                });
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale", "0000BEEF"}));
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "", "", "7", "", "1"}));
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "b", "", "", "", "2"}));
}

TEST(ShowRows, AFontWithoutRowsShowsTheHeaderAlone)
{
    TableGrid g;
    ShowRows(g, {StandardRow("a", "b", "1", "1")});
    ShowRows(g, {});
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_TRUE(g.Numbered());
    EXPECT_EQ(g.ColWidth(3), 150);

    FontRowList committed;
    CommitGrid(g, committed);
    EXPECT_TRUE(committed.empty());
}

struct CommitCase {
    std::string height;
    std::string heightShown;
    std::string scale;
    std::string scaleShown;
};

TEST(CommitGrid, ValuesAreNormalisedByColumn)
{
    const CommitCase cases[] = {
        {" 12 ", "12", "TRUE", "True"},    {"+7", "7", " tRuE\t", "True"},    {"007", "7", "true", "True"},
        {"$1F", "31", "1", "False"},       {"abc", "0", "yes", "False"},      {"12.5", "0", "false", "False"},
        {"", "0", "", "False"},            {"2147483648", "0", "True.", "False"},
        {"-2147483648", "-2147483648", "True", "True"}, {"0x10", "16", "T R U E", "False"},
    };
    TableGrid g;
    ShowRows(g, FontRowList(std::size(cases), StandardRow("", "", "0", "0")));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int r = static_cast<int>(i) + 1;
        Type(g, 1, r, "\t padded  name \r\n");
        Type(g, 2, r, " en ");
        Type(g, 3, r, cases[i].height);
        Type(g, 4, r, cases[i].scale);
    }
    FontRowList rows;
    CommitGrid(g, rows);
    ASSERT_EQ(rows.size(), std::size(cases));
    EXPECT_EQ(Texts(rows)[0], StandardTexts("padded  name", "en", "12", "1"));

    ShowRows(g, rows);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ(Utf16ToUtf8(g.Cell(3, r)), cases[i].heightShown) << '"' << cases[i].height << '"';
        EXPECT_EQ(Utf16ToUtf8(g.Cell(4, r)), cases[i].scaleShown) << '"' << cases[i].scale << '"';
    }
}

TEST(CommitGrid, FifthColumnBecomesEmptyAndUnmappableCharactersBecomeQuestionMarks)
{
    TableGrid g;
    FontRow row = StandardRow("a", "en", "1", "1");
    row.push_back(Prop("int", "0000E8A1", "9"));
    ShowRows(g, {row, StandardRow("b", "de", "2", "0")});
    EXPECT_EQ(GridRow(g, 0).back(), "0000E8A1");
    Type(g, 1, 2, "\xC4\x80 and \xE2\x82\xAC");  // A with macron is outside the code page, the euro sign is not

    FontRowList rows;
    CommitGrid(g, rows);
    ASSERT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(Texts(rows)[0][4], (Triple{"", "", ""}));
    EXPECT_EQ(ValueText(rows[1][0]).view(), "? and \x80");

    ShowRows(g, rows);
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale", ""}));
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "a", "en", "1", "True", ""}));
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "? and \xE2\x82\xAC", "de", "2", "False", ""}));
}

TEST(SelectFont, CommitsTheShownFontAndShowsTheSelectedOne)
{
    Document doc = MakeDocument({{"A", {}, {StandardRow("a1", "en", "1", "1"), StandardRow("a2", "", "2", "0")}},
                                  {"B", {}, {StandardRow("b1", "fr", "3", "0")}},
                                  {"Empty", {}, {}}});
    TableGrid g;
    // After an open: nothing to commit, font 0 shown, rows exactly as read.
    SelectFont(doc, g, 0);
    EXPECT_EQ(doc.ShownFont, 0);
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "a2", "", "2", "False"}));

    Type(g, 2, 2, "de");
    SelectFont(doc, g, 1);
    EXPECT_EQ(doc.ShownFont, 1);
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(1)[1]).view(), "de");
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "b1", "fr", "3", "False"}));

    SelectFont(doc, g, 0);
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "a2", "de", "2", "False"}));

    // A font without rows, then back: its rows stay empty.
    SelectFont(doc, g, 2);
    EXPECT_EQ(g.RowCount(), 1);
    SelectFont(doc, g, 1);
    EXPECT_TRUE(doc.Fonts[2].Rows.empty());

    // No selection: the shown font is committed, nothing is shown.
    Type(g, 1, 1, "changed");
    SelectFont(doc, g, -1);
    EXPECT_EQ(doc.ShownFont, -1);
    EXPECT_EQ(ValueText(doc.Fonts[1].Rows.Row(0)[0]).view(), "changed");
    EXPECT_EQ(g.RowCount(), 1);
    // And with nothing shown, nothing is committed.
    Type(g, 1, 0, "header edit");
    SelectFont(doc, g, 1);
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "changed", "fr", "3", "False"}));

    // An archive without fonts.
    Document empty;
    SelectFont(empty, g, -1);
    EXPECT_EQ(empty.ShownFont, -1);
    EXPECT_EQ(g.RowCount(), 1);
}

} // namespace
} // namespace qm
