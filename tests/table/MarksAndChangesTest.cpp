// The marks on cells the commit would change, and the count of edits that
// no save has written.
#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "table/CellRules.h"
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"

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
        EXPECT_EQ(mark.value_or(u""), c.mark) << c.col << " " << Utf16ToUtf8(c.text);
        EXPECT_EQ(!mark.has_value(), CommitKeepsMeaning(c.col, c.text)) << c.col << " " << Utf16ToUtf8(c.text);
    }

    // A text the save will refuse keeps its meaning, but is marked all the same.
    const std::u16string tooLong(65536, u'x');
    EXPECT_TRUE(CommitKeepsMeaning(1, tooLong));
    EXPECT_EQ(CellMark(PropertyKind::Text, tooLong).value_or(u""), u"Longer than 65535 bytes: the save will refuse it");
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

TEST(CellMarks, OnlyTheSchemaColumnsOfDataRows)
{
    TableGrid g;
    ShowRows(g, {{Prop("int", "RefPhysicalHeight", "1"), Prop("int", "ABCDEF01", "1")}});
    ASSERT_EQ(g.ColCount(), 6);
    for (int col = 1; col < g.ColCount(); ++col)  // column 0 holds the row numbers
        Type(g, col, 1, "not a value");
    for (int col = 0; col < g.ColCount(); ++col) {
        EXPECT_FALSE(GridCellMark(g, col, 0)) << col;  // the header
        EXPECT_EQ(GridCellMark(g, col, 1).has_value(), col == 3 || col == 4) << col;
    }
    EXPECT_FALSE(GridCellMark(g, 3, 2));  // past the last row
}

// The window's grid before any open: empty cells under an empty header,
// which would be marked in a font ("not a whole number") but show no font.
TEST(CellMarks, NoneInAGridThatShowsNoFont)
{
    TableGrid g;
    g.SetColCount(5);
    g.SetRowCount(5);
    for (int row = 0; row < g.RowCount(); ++row)
        for (int col = 0; col < g.ColCount(); ++col)
            EXPECT_FALSE(GridCellMark(g, col, row)) << col << "," << row;
    ShowRows(g, FontRowList(4));  // the same empty cells, in a font
    EXPECT_TRUE(GridCellMark(g, 3, 1));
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
    TableGrid shown;
    ShowRows(shown, rows);
    TableGrid typed;
    ShowRows(typed, FontRowList(rows.size()));
    for (int r = 1; r < shown.RowCount(); ++r)
        for (int c = 0; c < shown.ColCount(); ++c)
            typed.SetCell(c, r, shown.Cell(c, r));
    for (int r = 0; r < shown.RowCount(); ++r)
        for (int c = 0; c < shown.ColCount(); ++c) {
            EXPECT_EQ(GridCellMark(shown, c, r), GridCellMark(typed, c, r)) << c << "," << r;
            if (r > 0 && c > 0) {
                const PropertyKind kind = kRowSchema[static_cast<std::size_t>(c - 1)].kind;
                EXPECT_EQ(GridCellMark(shown, c, r), CellMark(kind, shown.Cell(c, r))) << c << "," << r;
            }
        }
    EXPECT_TRUE(GridCellMark(shown, 1, 2));   // the save would refuse it
    EXPECT_FALSE(GridCellMark(shown, 4, 2));  // a "bool" of 2 shows False
    EXPECT_TRUE(GridCellMark(shown, 3, 3));   // a text where a number belongs
    EXPECT_TRUE(GridCellMark(shown, 4, 3));   // an "int" switch shows its number
}

TEST(UnsavedChanges, WhenAChangeIsAChange)
{
    Document doc = MakeDocument({{"A", {}, {StandardRow("  padded.ttf  ", "en", "20", "1")}},
                                  {"B", {}, {StandardRow("b.ttf", "de", "7", "0")}}});
    TableGrid g;
    UnsavedChanges changes;
    SelectFont(doc, g, 0, changes);
    EXPECT_FALSE(changes.Any(g)) << "showing a font";

    // Switching fonts commits the tidied values (the trimmed text); no change.
    SelectFont(doc, g, 1, changes);
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(0)[0]).view(), "padded.ttf");
    SelectFont(doc, g, 0, changes);
    EXPECT_FALSE(changes.Any(g)) << "switching fonts";

    // A typed value is a change, in the grid and, once committed, in the document.
    Type(g, 2, 1, "fr");
    EXPECT_TRUE(changes.Any(g)) << "typing";
    SelectFont(doc, g, 1, changes);
    EXPECT_TRUE(changes.Any(g)) << "typed and committed";
    changes.Clear(g);
    EXPECT_FALSE(changes.Any(g)) << "saved";

    // Typing the same text again is no change; rows added or deleted are.
    Type(g, 1, 1, "b.ttf");
    EXPECT_FALSE(changes.Any(g));
    AddRow(g);
    EXPECT_TRUE(changes.Any(g)) << "a row added";
    changes.Clear(g);
    DeleteRow(g, 2);
    EXPECT_TRUE(changes.Any(g)) << "a row deleted";

    // Edits in a grid that shows no font reach no document.
    Document none;
    TableGrid empty;
    UnsavedChanges nothing;
    SelectFont(none, empty, -1, nothing);
    AddRow(empty);
    SelectFont(none, empty, -1, nothing);
    EXPECT_FALSE(nothing.Any(empty));
}

// Where the changes are steps of a history (the window's undo stack), the
// history alone tells, whatever the grid and the commits went through; an
// open or a save marks it saved.
TEST(UnsavedChanges, AFollowedHistoryTells)
{
    struct History final : UnsavedChanges::History {
        bool atSaved = true;
        int marked = 0;
        bool AtSaved() const override { return atSaved; }
        void MarkSaved() override
        {
            atSaved = true;
            ++marked;
        }
    } history;
    Document doc = MakeDocument({{"A", {}, {StandardRow("a.ttf", "en", "20", "1")}}, {"B", {}, {}}});
    TableGrid g;
    UnsavedChanges changes;
    changes.Follow(&history);
    SelectFont(doc, g, 0, changes);
    Type(g, 1, 1, "typed");
    SelectFont(doc, g, 1, changes);
    EXPECT_FALSE(changes.Any(g)) << "the history is at its saved state: an edit undone, say";
    history.atSaved = false;
    EXPECT_TRUE(changes.Any(g));
    changes.Clear(g);
    EXPECT_EQ(history.marked, 1);
    EXPECT_FALSE(changes.Any(g));
    EXPECT_FALSE(g.Modified());

    changes.Follow(nullptr);  // the grid and the commits tell again
    Type(g, 0, 0, "#!");
    EXPECT_TRUE(changes.Any(g));
}

} // namespace
} // namespace qm
