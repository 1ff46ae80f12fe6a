// Blocks of cells as spreadsheets copy and paste them.
#include "table/TabSeparated.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TabSeparated, FormatsRowsEndedByLineBreaksAndQuotesOnlyWhereNeeded)
{
    EXPECT_EQ(FormatTabSeparated({{u"a", u"b"}, {u"c", u""}}), u"a\tb\nc\t\n");
    EXPECT_EQ(FormatTabSeparated({{u"x"}}), u"x\n");
    EXPECT_EQ(FormatTabSeparated({}), u"");
    EXPECT_EQ(FormatTabSeparated({{u"two\nlines", u"a\ttab", u"say \"hi\"", u"\"quoted\""}}),
              u"\"two\nlines\"\t\"a\ttab\"\tsay \"hi\"\t\"\"\"quoted\"\"\"\n");
}

TEST(TabSeparated, ParsesWhatSpreadsheetsCopy)
{
    // LibreOffice and Google Sheets: LF; Excel: CR LF; both end the last row.
    EXPECT_EQ(ParseTabSeparated(u"a\tb\nc\td\n"), (CellTexts{{u"a", u"b"}, {u"c", u"d"}}));
    EXPECT_EQ(ParseTabSeparated(u"a\tb\r\nc\td\r\n"), (CellTexts{{u"a", u"b"}, {u"c", u"d"}}));
    EXPECT_EQ(ParseTabSeparated(u"a\tb\rc\td"), (CellTexts{{u"a", u"b"}, {u"c", u"d"}}));
    EXPECT_EQ(ParseTabSeparated(u"a\tb\nc\td"), (CellTexts{{u"a", u"b"}, {u"c", u"d"}}));
    // Empty cells and empty rows; one empty cell copied.
    EXPECT_EQ(ParseTabSeparated(u"\t\n\nx\t\n"), (CellTexts{{u"", u""}, {u""}, {u"x", u""}}));
    EXPECT_EQ(ParseTabSeparated(u"\n"), (CellTexts{{u""}}));
    EXPECT_EQ(ParseTabSeparated(u"\r\n"), (CellTexts{{u""}}));
    EXPECT_EQ(ParseTabSeparated(u""), CellTexts{});
    EXPECT_EQ(ParseTabSeparated(u"just text"), (CellTexts{{u"just text"}}));
    // Quoted cells, as Excel writes a cell with a line break in it.
    EXPECT_EQ(ParseTabSeparated(u"\"two\r\nlines\"\tb\r\n"), (CellTexts{{u"two\r\nlines", u"b"}}));
    EXPECT_EQ(ParseTabSeparated(u"\"a\ttab\"\t\"say \"\"hi\"\"\"\n"), (CellTexts{{u"a\ttab", u"say \"hi\""}}));
    EXPECT_EQ(ParseTabSeparated(u"\"\"\n"), (CellTexts{{u""}}));
    // Quotes that do not quote a cell are part of it.
    EXPECT_EQ(ParseTabSeparated(u"say \"hi\"\t\"hi\" there\n"), (CellTexts{{u"say \"hi\"", u"\"hi\" there"}}));
    EXPECT_EQ(ParseTabSeparated(u"\"open\tx\n"), (CellTexts{{u"\"open", u"x"}}));
    EXPECT_EQ(ParseTabSeparated(u"\"a\"\"\n"), (CellTexts{{u"\"a\"\""}}));
}

TEST(TabSeparated, WhatIsFormattedParsesBack)
{
    const std::vector<CellTexts> blocks = {
        {{u"a"}},
        {{u""}},
        {{u"", u""}, {u"", u""}},
        {{u"\"", u"\"\"", u"\"x"}, {u"x\"", u"a\"b", u" \" "}},
        {{u"\r", u"\n", u"\r\n", u"\t"}},
        {{u"end\n"}, {u"\"quoted\"\tand more"}},
        {{u"Ā", u"日本"}},
    };
    for (const CellTexts& block : blocks)
        EXPECT_EQ(ParseTabSeparated(FormatTabSeparated(block)), block);
}

TEST(TabSeparated, OnlyTabsAndLineBreaksMakeCellsOfAText)
{
    EXPECT_FALSE(HoldsCells(u"plain \"text\""));
    EXPECT_TRUE(HoldsCells(u"a\tb"));
    EXPECT_TRUE(HoldsCells(u"a\n"));
    EXPECT_TRUE(HoldsCells(u"a\r"));
}

} // namespace
} // namespace qm
