/*
 * Tests the string grid's default shape, how changing row and column counts trims or extends cells
 * and keeps the current cell inside the grid, and which observer notices each edit sends. The
 * Recorder observer logs every notice as a string, so a test can compare the exact order of
 * notices with one vector.
 */
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Each callback appends one string, and cell and width notices carry their indices, so "cell 1,2"
// means column 1, row 2.
struct Recorder : IGridObserver {
    std::vector<std::string> events;
    void GridLayoutAboutToChange() override { events.push_back("about"); }
    void GridLayoutChanged() override { events.push_back("layout"); }
    void GridCellChanged(int c, int r) override { events.push_back("cell " + std::to_string(c) + "," + std::to_string(r)); }
    void GridColWidthChanged(int c) override { events.push_back("width " + std::to_string(c)); }
    void GridCurrentChanged() override { events.push_back("current"); }
    void GridFocusRequested() override { events.push_back("focus"); }
};

// A new grid is 5 by 5 with one fixed row and one fixed column, and its current cell starts at
// (1,1), the first cell that is not fixed.
TEST(StringGrid, InitialLayout)
{
    TStringGrid g;
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g.ColWidth(c), 64);
        for (int r = 0; r < 5; ++r)
            EXPECT_TRUE(g.Cell(c, r).empty());
    }
    EXPECT_EQ(g.DefaultRowHeight(), 24);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
}

TEST(StringGrid, CountChangesAddAndRemoveAtTheEnd)
{
    TStringGrid g;
    g.SetCell(2, 4, u"last");
    // The current cell is moved to the last row and column first, so the test can see it pulled
    // back when they are removed.
    g.SetRow(4);
    g.SetCol(4);
    g.SetRowCount(3);  // removes rows 3 and 4, current row kept inside
    // With 3 rows the last index is 2, so the current row moves from 4 to 2.
    EXPECT_EQ(g.Row(), 2);
    g.SetRowCount(5);  // new rows are empty, not the removed ones
    EXPECT_TRUE(g.Cell(2, 4).empty());
    g.SetColCount(2);
    EXPECT_EQ(g.Col(), 1);
    g.SetColCount(4);
    // A column added back gets the default width of 64.
    EXPECT_EQ(g.ColWidth(3), 64);
    // After SetColCount(4) column index 4 is out of range, and a row count of 0 is also rejected.
    EXPECT_THROW(g.Cell(4, 0), EGridError);
    EXPECT_THROW(g.SetRowCount(0), EGridError);

    // Only fixed rows: a header without data rows.
    g.SetRowCount(1);
    EXPECT_NO_THROW(g.SetFixedRows(1));
    // No data row remains, so the current row falls back to the fixed row 0.
    EXPECT_EQ(g.Row(), 0);
    // The fixed count may not exceed the count itself: 2 fixed rows in a one-row grid throws, and
    // the same holds for columns below.
    EXPECT_THROW(g.SetFixedRows(2), EGridError);
    g.SetFixedCols(0);
    g.SetColCount(1);
    EXPECT_THROW(g.SetFixedCols(2), EGridError);
}

TEST(StringGrid, CopyRowAndNotifications)
{
    TStringGrid g;
    Recorder rec;
    g.SetObserver(&rec);
    g.SetCell(1, 2, u"a");
    // Writing the same text again sends nothing, which is why only two cell notices are recorded.
    g.SetCell(1, 2, u"a");  // unchanged: no notice
    // CopyRow(1, 2) copies row 2 into row 1 and sends a notice only for the cells it changes, so
    // only (1,1) is reported.
    g.CopyRow(1, 2);
    EXPECT_EQ(g.Cell(1, 1), u"a");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cell 1,2", "cell 1,1"}));

    rec.events.clear();
    // Between BeginUpdate and EndUpdate the notices are held back, and EndUpdate sends only
    // "about", "layout" and "current", with no notice for cell (1,8).
    g.BeginUpdate();
    g.SetRowCount(9);
    g.SetCell(1, 8, u"x");
    g.SetCol(2);
    g.EndUpdate();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"about", "layout", "current"}));

    rec.events.clear();
    // Outside an update, width and focus notices are sent at once, in call order.
    g.SetColWidth(1, 150);
    g.SetFocus();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"width 1", "focus"}));
}

} // namespace
} // namespace qm
