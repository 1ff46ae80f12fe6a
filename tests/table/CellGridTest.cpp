#include "table/CellGrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

struct Recorder : IGridObserver {
    std::vector<std::string> events;
    void GridLayoutAboutToChange() override { events.push_back("about"); }
    void GridLayoutChanged() override { events.push_back("layout"); }
    void GridCellChanged(int c, int r) override { events.push_back("cell " + std::to_string(c) + "," + std::to_string(r)); }
    void GridColWidthChanged(int c) override { events.push_back("width " + std::to_string(c)); }
    void GridCurrentChanged() override { events.push_back("current"); }
    void GridFocusRequested() override { events.push_back("focus"); }
};

TEST(CellGrid, InitialLayout)
{
    CellGrid g;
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

TEST(CellGrid, CountChangesAddAndRemoveAtTheEnd)
{
    CellGrid g;
    g.SetCell(2, 4, u"last");
    g.SetRow(4);
    g.SetCol(4);
    g.SetRowCount(3);  // removes rows 3 and 4, current row kept inside
    EXPECT_EQ(g.Row(), 2);
    g.SetRowCount(5);  // new rows are empty, not the removed ones
    EXPECT_TRUE(g.Cell(2, 4).empty());
    g.SetColCount(2);
    EXPECT_EQ(g.Col(), 1);
    g.SetColCount(4);
    EXPECT_EQ(g.ColWidth(3), 64);
    EXPECT_THROW(g.Cell(4, 0), GridError);
    EXPECT_THROW(g.SetRowCount(0), GridError);

    // Only fixed rows: a header without data rows.
    g.SetRowCount(1);
    EXPECT_NO_THROW(g.SetFixedRows(1));
    EXPECT_EQ(g.Row(), 0);
    EXPECT_THROW(g.SetFixedRows(2), GridError);
    g.SetFixedCols(0);
    g.SetColCount(1);
    EXPECT_THROW(g.SetFixedCols(2), GridError);
}

TEST(CellGrid, CopyRowAndNotifications)
{
    CellGrid g;
    Recorder rec;
    g.SetObserver(&rec);
    g.SetCell(1, 2, u"a");
    g.SetCell(1, 2, u"a");  // unchanged: no notice
    g.CopyRow(1, 2);
    EXPECT_EQ(g.Cell(1, 1), u"a");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cell 1,2", "cell 1,1"}));

    rec.events.clear();
    g.BeginUpdate();
    g.SetRowCount(9);
    g.SetCell(1, 8, u"x");
    g.SetCol(2);
    g.EndUpdate();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"about", "layout", "current"}));

    rec.events.clear();
    g.SetColWidth(1, 150);
    g.SetFocus();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"width 1", "focus"}));
}


// Source row r's cell in column c reads "r<r>c<c>"; every read is counted.
struct CountingSource : IGridRowSource {
    mutable int reads = 0;
    std::u16string Cell(int col, std::size_t row) const override
    {
        ++reads;
        const std::string text = "r" + std::to_string(row) + "c" + std::to_string(col);
        return std::u16string(text.begin(), text.end());
    }
};

std::vector<std::string> Column(const CellGrid& g, int col)
{
    std::vector<std::string> texts;
    for (int r = 0; r < g.RowCount(); ++r) {
        const std::u16string cell = g.Cell(col, r);
        texts.emplace_back(cell.begin(), cell.end());
    }
    return texts;
}

TEST(CellGrid, SourceRowsAreReadOnlyWhenReadAndTextsSetStandInFront)
{
    CellGrid g;
    g.SetCell(1, 0, u"head");
    auto source = std::make_shared<CountingSource>();
    g.SetSourceRows(1, source, 1000000);
    EXPECT_EQ(g.RowCount(), 1000001);
    EXPECT_EQ(source->reads, 0);  // nothing is read by showing the rows
    EXPECT_EQ(g.Cell(1, 0), u"head");
    EXPECT_EQ(g.Cell(2, 500001), u"r500000c2");
    EXPECT_EQ(source->reads, 1);
    EXPECT_EQ(g.SourceRowOf(500001), 500000u);
    EXPECT_FALSE(g.SourceRowOf(0));
    EXPECT_FALSE(g.HasOwnTexts(500001));
    EXPECT_TRUE(g.HasOwnTexts(0));  // a row the grid holds itself

    g.SetModified(false);
    g.SetCell(2, 3, u"typed");
    EXPECT_TRUE(g.Modified());
    EXPECT_EQ(g.Cell(2, 3), u"typed");
    EXPECT_TRUE(g.HasOwnTexts(3));
    EXPECT_FALSE(g.SourceRowOfCell(2, 3));
    EXPECT_EQ(g.SourceRowOfCell(1, 3), 2u);
    // Typed back to what the source says, the cell reads from the source again.
    g.SetCell(2, 3, u"r2c2");
    EXPECT_FALSE(g.HasOwnTexts(3));
    EXPECT_EQ(g.SourceRowOfCell(2, 3), 2u);

    // A column added later is empty in the source rows, also where one was removed.
    g.SetColCount(3);
    g.SetColCount(6);
    EXPECT_EQ(g.SourceColumns(), 3);
    EXPECT_EQ(g.Cell(2, 1), u"r0c2");
    EXPECT_EQ(g.Cell(4, 1), u"");
    EXPECT_FALSE(g.SourceRowOfCell(4, 1));
    EXPECT_EQ(g.CellPrefix(2, 11, 2), u"r10c2");  // the whole text is at least the prefix
    g.SetCell(2, 11, u"abcdef");
    EXPECT_EQ(g.CellPrefix(2, 11, 2), u"ab");
}

TEST(CellGrid, DeleteRowMovesTheRowsBelowUpAndTheNumbersFollow)
{
    CellGrid g;
    g.SetSourceRows(1, std::make_shared<CountingSource>(), 5);
    g.NumberRows(0);
    g.SetCell(1, 4, u"edited");  // source row 3
    g.DeleteRow(2);              // source row 1
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3", "4"}));
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "r0c1", "r2c1", "edited", "r4c1"}));
    EXPECT_EQ(g.SourceRowOf(3), 3u);
    EXPECT_THROW(g.DeleteRow(0), GridError);  // a fixed row
    EXPECT_THROW(g.DeleteRow(5), GridError);

    // Rows added at the end are the grid's own: empty, numbered.
    g.SetRowCount(6);
    EXPECT_EQ(g.Cell(0, 5), u"5");
    EXPECT_EQ(g.Cell(1, 5), u"");
    EXPECT_FALSE(g.SourceRowOf(5));
    g.SetCell(1, 5, u"new");
    g.DeleteRow(1);
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "r2c1", "edited", "r4c1", "new"}));
    // Deleting the last row and adding one gives an empty row, not its texts.
    g.DeleteRow(4);
    g.SetRowCount(5);
    EXPECT_EQ(g.Cell(1, 4), u"");

    // A number set by hand moves with its row and stands until the rows are numbered again.
    g.SetCell(0, 2, u"x");
    g.DeleteRow(1);
    EXPECT_EQ(g.Cell(0, 1), u"x");
    g.NumberRows(0);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3"}));
    g.NumberRows(-1);  // column 0 reads as any other again
    EXPECT_EQ(g.Cell(0, 1), u"r3c0");
    EXPECT_EQ(g.Cell(0, 3), u"");
}

TEST(CellGrid, SetSourceRowsKeepsTheRowsAboveWithTheTextsTheyRead)
{
    CellGrid g;
    g.SetCell(0, 0, u"#");
    g.SetSourceRows(1, std::make_shared<CountingSource>(), 3);
    g.SetCell(2, 2, u"set");
    // Row 2 (source row 1) stays, as texts of its own; the rows below come from the new source.
    g.SetSourceRows(3, std::make_shared<CountingSource>(), 2);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "r0c2", "set", "r0c2", "r1c2"}));
    EXPECT_EQ(g.Cell(1, 2), u"r1c1");
    EXPECT_FALSE(g.SourceRowOf(2));
    EXPECT_EQ(g.SourceRowOf(4), 1u);
    EXPECT_EQ(g.Cell(0, 0), u"#");

    // Without a source: empty rows of the grid's own.
    g.SetSourceRows(1, nullptr, 2);
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(g.SourceRowOf(1));
    EXPECT_EQ(g.Source(), nullptr);
    EXPECT_THROW(g.SetSourceRows(4, nullptr, 0), GridError);  // past the rows
    EXPECT_THROW(g.SetSourceRows(0, nullptr, 0), GridError);  // no row at all
}

// Records the row notices as such.
struct RowRecorder : Recorder {
    void GridRowsAboutToBeInserted(int first, int last) override { Add("insert?", first, last); }
    void GridRowsInserted(int first, int last) override { Add("inserted", first, last); }
    void GridRowsAboutToBeRemoved(int first, int last) override { Add("remove?", first, last); }
    void GridRowsRemoved(int first, int last) override { Add("removed", first, last); }
    void Add(const std::string& what, int first, int last)
    {
        events.push_back(what + " " + std::to_string(first) + "-" + std::to_string(last));
    }
};

TEST(CellGrid, RowsAddedAndRemovedBelowTheFixedRowsAreToldAsSuch)
{
    struct Case {
        const char* what;
        void (*change)(CellGrid&);
        std::vector<std::string> rowEvents;     // to an observer of row notices
        std::vector<std::string> layoutEvents;  // to one without
    };
    const Case cases[] = {
        {"rows added", [](CellGrid& g) { g.SetRowCount(7); }, {"insert? 5-6", "inserted 5-6", "current"},
         {"about", "layout", "current"}},
        {"rows removed", [](CellGrid& g) { g.SetRowCount(3); }, {"remove? 3-4", "removed 3-4", "current"},
         {"about", "layout", "current"}},
        {"a row deleted", [](CellGrid& g) { g.DeleteRow(2); }, {"remove? 2-2", "removed 2-2", "current"},
         {"about", "layout", "current"}},
        {"rows removed with fixed rows", [](CellGrid& g) { g.SetRowCount(1); }, {"about", "layout", "current"},
         {"about", "layout", "current"}},
        {"within an update", [](CellGrid& g) {
             g.BeginUpdate();
             g.SetRowCount(8);
             g.DeleteRow(3);
             g.EndUpdate();
         },
         {"about", "layout", "current"}, {"about", "layout", "current"}},
    };
    for (const Case& c : cases) {
        CellGrid g;
        g.SetFixedRows(2);
        RowRecorder rows;
        g.SetObserver(&rows);
        c.change(g);
        EXPECT_EQ(rows.events, c.rowEvents) << c.what;

        CellGrid h;
        h.SetFixedRows(2);
        Recorder layout;
        h.SetObserver(&layout);
        c.change(h);
        EXPECT_EQ(layout.events, c.layoutEvents) << c.what;
        EXPECT_EQ(h.RowCount(), g.RowCount()) << c.what;
    }
}

} // namespace
} // namespace qm
