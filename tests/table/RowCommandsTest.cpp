// Add Row and Delete Row as the window makes them (RowAddition, RowDeletion),
// and what the commit keeps of them.
#include "table/FontTable.h"
#include "table/TableEdits.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;
using Row = std::vector<std::string>;

FontRowList FiveRows()
{
    FontRowList rows;
    for (int i = 1; i <= 5; ++i)
        rows.push_back(StandardRow("f" + std::to_string(i), "l" + std::to_string(i), std::to_string(i), "1"));
    return rows;
}

TEST(AddRow, AppendsAnEmptyRowAndSendsTheCursorToItsFirstCell)
{
    ShownRows shown(FiveRows());
    RowTable& t = shown.table;
    const CursorPlace place = RowAddition(t).Apply(t);
    EXPECT_EQ(t.RowCount(), 6);
    EXPECT_EQ(TableRow(t, 5), (Row{"", "", "", ""}));
    EXPECT_EQ(place.block, (CellBlock{5, 0, 5, 0}));
    EXPECT_FALSE(place.keepsProperty);

    // Committed and shown again, the empty row has empty texts, 0 and False.
    SelectFont(shown.doc, t, 0);
    EXPECT_EQ(Texts(shown.doc.Fonts[0].Rows)[5], StandardTexts("", "", "0", "0"));
    EXPECT_EQ(TableRow(t, 5), (Row{"", "", "0", "False"}));

    // A font without rows gets its first row.
    ShownRows empty({});
    RowAddition(empty.table).Apply(empty.table);
    EXPECT_EQ(empty.table.RowCount(), 1);
}

TEST(DeleteRow, RemovesTheRowAndTheRowsBelowMoveUp)
{
    ShownRows shown(FiveRows());
    RowTable& t = shown.table;
    EXPECT_EQ(DeleteRowQuestion(2).Text(), "Do you really want to delete row #3?");
    ASSERT_TRUE(CanDeleteRow(t, 2));
    CursorPlace place = RowDeletion(2).Apply(t);
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(TableRow(t, 2), (Row{"f4", "l4", "4", "True"}));
    EXPECT_EQ(TableRow(t, 3), (Row{"f5", "l5", "5", "True"}));
    EXPECT_EQ(place.block.top, 2);  // the row number stays current, in the current property
    EXPECT_TRUE(place.keepsProperty);

    // The last row: nothing moves, the new last row becomes current.
    place = RowDeletion(3).Apply(t);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(place.block.top, 2);
    EXPECT_EQ(TableRow(t, 2), (Row{"f4", "l4", "4", "True"}));

    // Deleting the last row and adding one gives an empty row, not the deleted texts.
    RowDeletion(2).Apply(t);
    RowAddition(t).Apply(t);
    EXPECT_EQ(TableRow(t, 2), (Row{"", "", "", ""}));

    // The commit keeps the rows as they are now.
    SelectFont(shown.doc, t, 0);
    EXPECT_EQ(shown.doc.Fonts[0].Rows.size(), 3u);
    EXPECT_EQ(Texts(shown.doc.Fonts[0].Rows)[1], StandardTexts("f2", "l2", "2", "1"));
}

TEST(DeleteRow, TheFirstRowIsNeverDeleted)
{
    ShownRows shown(FiveRows());
    EXPECT_FALSE(CanDeleteRow(shown.table, 0));
    EXPECT_TRUE(RowDeletion(0).Apply(shown.table).block.Empty());  // nothing removed, the cursor stays
    EXPECT_EQ(shown.table.RowCount(), 5);

    ShownRows single({StandardRow("only", "", "1", "1")});
    EXPECT_FALSE(CanDeleteRow(single.table, 0));
    ShownRows none({});
    EXPECT_FALSE(CanDeleteRow(none.table, 0));
}

} // namespace
} // namespace qm
