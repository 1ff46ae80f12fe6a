#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"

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

TEST(AddRow, AppendsAnEmptyNumberedCurrentRow)
{
    TableGrid g;
    ShowRows(g, FiveRows());
    g.SetCol(3);
    AddRow(g);
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(GridRow(g, 6), (Row{"6", "", "", "", ""}));
    EXPECT_EQ(g.Row(), 6);
    EXPECT_EQ(g.Col(), 1);

    // Committed and shown again, the empty row has empty texts, 0 and False.
    FontRowList rows;
    CommitGrid(g, rows);
    EXPECT_EQ(Texts(rows)[5], StandardTexts("", "", "0", "0"));

    // A font without rows gets its first row.
    ShowRows(g, {});
    AddRow(g);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Row(), 1);
}

TEST(DeleteRow, RemovesTheRowAndRenumbers)
{
    TableGrid g;
    ShowRows(g, FiveRows());
    g.SetRow(3);
    g.SetCol(2);
    ASSERT_EQ(RowToDelete(g), 3);
    EXPECT_EQ(DeleteRowQuestion(3), u"Do you really want to delete row #3?");
    DeleteRow(g, 3);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f4", "l4", "4", "True"}));
    EXPECT_EQ(GridRow(g, 4), (Row{"4", "f5", "l5", "5", "True"}));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);

    // The last row: nothing moves, the new last row becomes current.
    g.SetRow(4);
    DeleteRow(g, 4);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f4", "l4", "4", "True"}));

    // Deleting the last row and adding one gives an empty row, not the deleted texts.
    DeleteRow(g, 3);
    AddRow(g);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "", "", "", ""}));
}

TEST(DeleteRow, TheFirstDataRowIsNeverDeleted)
{
    TableGrid g;
    ShowRows(g, FiveRows());
    g.SetRow(1);
    EXPECT_EQ(RowToDelete(g), 0);
    DeleteRow(g, 1);
    EXPECT_EQ(g.RowCount(), 6);

    ShowRows(g, {StandardRow("only", "", "1", "1")});
    EXPECT_EQ(RowToDelete(g), 0);
    ShowRows(g, {});
    EXPECT_EQ(RowToDelete(g), 0);
}

} // namespace
} // namespace qm
