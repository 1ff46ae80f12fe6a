// The marks on cells the commit would change.
#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "table/CellRules.h"
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

const RowProperty& Column(int col) { return kRowSchema[static_cast<std::size_t>(col - 1)]; }

// Whether what the cell shows after its commit means what the trimmed text
// says: the same text, the same number, or the same switch.
bool CommitKeepsMeaning(int col, std::u16string_view cell)
{
    const std::u16string trimmed(Trim(cell));
    const RowProperty& p = Column(col);
    const std::u16string shown = DisplayValue(CommittedProperty(p, cell));
    switch (Column(col).kind) {
    case PropertyKind::Text: return shown == trimmed;
    case PropertyKind::Integer: return ParseIntegerText(trimmed) == ParseIntegerText(shown);
    case PropertyKind::Bool: return LowerCase(trimmed) == LowerCase(shown);
    }
    return false;
}

TEST(CellMarks, ShownExactlyWhenTheCommitChangesTheMeaning)
{
    struct Case {
        int col;
        std::u16string text;
        std::u16string mark;  // empty: none
    };
    const std::u16string notNumber = u"Not a whole number of the 32-bit range: saved as 0";
    const std::u16string notSwitch = u"Not True or False: saved as False";
    const std::u16string outside = u"Characters outside Windows-1252 are saved as ?";
    const Case cases[] = {
        {1, u"fonts/a.ttf", u""},
        {1, u"  padded.ttf\t", u""},       // trimming alone is no change
        {1, u"caf\u00E9 \u20AC.ttf", u""},  // in the code page
        {1, u"\u0100.ttf", outside},
        {2, u"\u65E5\u672C", outside},
        {2, u"\U0001F600", outside},
        {2, u"", u""},
        {3, u"12", u""},
        {3, u" -3 ", u""},
        {3, u"$1F", u""},
        {3, u"0x7FFFFFFF", u""},
        {3, u"-2147483648", u""},
        {3, u"2147483648", notNumber},
        {3, u"12.5", notNumber},
        {3, u"abc", notNumber},
        {3, u"", notNumber},
        {4, u"True", u""},
        {4, u" tRUE ", u""},
        {4, u"false", u""},
        {4, u"yes", notSwitch},
        {4, u"1", notSwitch},
        {4, u"", notSwitch},
    };
    for (const Case& c : cases) {
        const auto mark = CellMark(Column(c.col).kind, c.text);
        EXPECT_EQ(mark ? mark->Text() : "", Utf16ToUtf8(c.mark)) << c.col << " " << Utf16ToUtf8(c.text);
        EXPECT_EQ(!mark.has_value(), CommitKeepsMeaning(c.col, c.text)) << c.col << " " << Utf16ToUtf8(c.text);
    }

    // A text the save will refuse keeps its meaning, but is marked all the same.
    const std::u16string tooLong(65536, u'x');
    EXPECT_TRUE(CommitKeepsMeaning(1, tooLong));
    EXPECT_EQ(CellMark(PropertyKind::Text, tooLong).value_or(Message("")).Text(), "Longer than 65535 bytes: the save will refuse it");
    EXPECT_FALSE(CellMark(PropertyKind::Text, std::u16string(65535, u'x')));
}

// A cell that shows a value of the document gets its mark from the 8-bit
// value without converting it; the mark is the one of the shown text.
TEST(CellMarks, OfADocumentValueAsOfTheTextShown)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string values[] = {"", " ", "fonts/a.ttf", "  padded.ttf\t", "caf\xE9 \x80", all, "\x81\x8D\x90",
                                  "12", " -3 ", "$1F", "0x7FFFFFFF", "2147483648", "12.5", "1\xB2", "True", " tRuE ",
                                  "false", "yes", "1", "0", std::string(65535, 'x'), std::string(65536, 'x'),
                                  " " + std::string(65535, 'x') + " ", std::string(65536, '\xE9')};
    for (const PropertyKind kind : {PropertyKind::Text, PropertyKind::Integer, PropertyKind::Bool})
        for (const std::string& value : values)
            EXPECT_EQ(ValueMark(kind, value), CellMark(kind, AnsiToUnicode(value)))
                << static_cast<int>(kind) << " " << value.substr(0, 40) << " (" << value.size() << " bytes)";
}

TEST(CellMarks, OnlyTheSchemasProperties)
{
    ShownRows font({{Prop("int", "RefPhysicalHeight", "1"), Prop("int", "ABCDEF01", "1")}});
    RowTable& t = font.table;
    ASSERT_EQ(t.PropertyCount(), 5);
    for (int p = 0; p < t.PropertyCount(); ++p)
        Type(t, 0, p, "not a value");
    for (int p = 0; p < t.PropertyCount(); ++p)
        EXPECT_EQ(TableCellMark(t, 0, p).has_value(), p == 2 || p == 3) << p;
    EXPECT_FALSE(TableCellMark(t, 1, 2));   // past the last row
    EXPECT_FALSE(TableCellMark(t, -1, 2));
}

// The window's table before any open: empty cells of unnamed properties,
// which would be marked in a font ("not a whole number") but show no font.
TEST(CellMarks, NoneInATableThatShowsNoFont)
{
    RowTable t;
    t.SetPropertyCount(4);
    t.SetRowCount(4);
    for (int row = 0; row < t.RowCount(); ++row)
        for (int p = 0; p < t.PropertyCount(); ++p)
            EXPECT_FALSE(TableCellMark(t, row, p)) << row << "," << p;
    ShownRows font(FontRowList(4));  // the same empty cells, in a font
    EXPECT_TRUE(TableCellMark(font.table, 0, 2));
}

// Cells read from the rows and cells typed are marked alike.
TEST(CellMarks, TheSameForCellsReadFromTheRowsAndForTypedCells)
{
    const FontRowList rows = {
        StandardRow("  a.ttf ", "\xE9", "12", "1"),
        StandardRow(std::string(70000, 'x'), "", "-3", "2"),
        {Prop("class bCString", "RefPhysicalHeight", " abc "), Prop("int", "DrawScale", "1"),
         Prop("int", "FileName", "7"), Prop("C0DEC0DE", "Language", "")},
        {},
    };
    ShownRows read(rows);
    ShownRows typed(FontRowList(rows.size()));
    const RowTable& shown = read.table;
    for (int r = 0; r < shown.RowCount(); ++r)
        for (int p = 0; p < shown.PropertyCount(); ++p)
            typed.table.SetCell(r, p, shown.Cell(r, p));
    for (int r = 0; r < shown.RowCount(); ++r)
        for (int p = 0; p < shown.PropertyCount(); ++p) {
            EXPECT_EQ(TableCellMark(shown, r, p), TableCellMark(typed.table, r, p)) << r << "," << p;
            ASSERT_LT(p, static_cast<int>(kRowSchema.size()));
            const PropertyKind kind = kRowSchema[static_cast<std::size_t>(p)].kind;
            EXPECT_EQ(TableCellMark(shown, r, p), CellMark(kind, shown.Cell(r, p))) << r << "," << p;
        }
    EXPECT_TRUE(TableCellMark(shown, 1, 0));   // the save would refuse it
    EXPECT_FALSE(TableCellMark(shown, 1, 3));  // a "bool" of 2 shows False
    EXPECT_TRUE(TableCellMark(shown, 2, 2));   // a text where a number belongs
    EXPECT_TRUE(TableCellMark(shown, 2, 3));   // an "int" switch shows its number
}

} // namespace
} // namespace qm
