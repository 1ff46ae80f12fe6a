#include "table/TableGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace qm {
namespace {

struct Recorder : GridObserver {
    std::vector<std::string> events;
    void GridAboutToBeReset() override { events.push_back("reset?"); }
    void GridReset() override { events.push_back("reset"); }
    void GridRowsAboutToBeInserted(int first, int last) override { Add("insert?", first, last); }
    void GridRowsInserted(int first, int last) override { Add("inserted", first, last); }
    void GridRowsAboutToBeRemoved(int first, int last) override { Add("remove?", first, last); }
    void GridRowsRemoved(int first, int last) override { Add("removed", first, last); }
    void GridHeaderChanged(int c) override { events.push_back("header " + std::to_string(c)); }
    void GridCellChanged(int c, int r) override { events.push_back("cell " + std::to_string(c) + "," + std::to_string(r)); }
    void GridCellsChanged(int left, int top, int right, int bottom) override
    {
        events.push_back("cells " + std::to_string(left) + "," + std::to_string(top) + "-" + std::to_string(right) +
                         "," + std::to_string(bottom));
    }
    void GridColWidthChanged(int c) override { events.push_back("width " + std::to_string(c)); }
    void GridCurrentChanged() override { events.push_back("current"); }
    void Add(const std::string& what, int first, int last)
    {
        events.push_back(what + " " + std::to_string(first) + "-" + std::to_string(last));
    }
};

// A grid of `cols` columns and `rows` rows, the number column and the
// header row counted.
TableGrid Sized(int cols, int rows)
{
    TableGrid g;
    g.SetColCount(cols);
    g.SetRowCount(rows);
    return g;
}

TEST(TableGrid, StartsAsTheHeaderRowAloneOverTheNumberColumnAlone)
{
    TableGrid g;
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.Cell(0, 0), u"");
    EXPECT_EQ(g.ColWidth(0), 64);
    EXPECT_EQ(g.DefaultRowHeight(), 24);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_FALSE(g.Numbered());
    EXPECT_EQ(g.NumberedCol(), -1);
    EXPECT_FALSE(g.Modified());
    EXPECT_THROW(g.Cell(0, 1), GridError);
    EXPECT_THROW(g.Cell(1, 0), GridError);
}

TEST(TableGrid, CountChangesAddAndRemoveAtTheEnd)
{
    TableGrid g = Sized(5, 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g.ColWidth(c), 64);
        for (int r = 0; r < 5; ++r)
            EXPECT_TRUE(g.Cell(c, r).empty());
    }
    g.SetCell(2, 0, u"name");
    g.SetCell(2, 4, u"last");
    g.SetRow(4);
    g.SetCol(4);
    g.SetRowCount(3);  // removes rows 3 and 4, current row kept inside
    EXPECT_EQ(g.Row(), 2);
    g.SetRowCount(5);  // new rows are empty, not the removed ones
    EXPECT_TRUE(g.Cell(2, 4).empty());
    EXPECT_EQ(g.Cell(2, 0), u"name");  // the header stays with its column
    g.SetCell(4, 0, u"gone");
    g.SetColCount(2);
    EXPECT_EQ(g.Col(), 1);
    g.SetColCount(4);
    EXPECT_EQ(g.ColWidth(3), 64);
    EXPECT_EQ(g.Cell(3, 0), u"");  // a new column has an empty header
    EXPECT_THROW(g.Cell(4, 0), GridError);
    EXPECT_THROW(g.SetRowCount(0), GridError);
    EXPECT_THROW(g.SetColCount(0), GridError);

    // The header row alone: a header without data rows.
    g.SetRowCount(1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Cell(1, 0), u"");
    EXPECT_THROW(g.Cell(1, 1), GridError);
}

TEST(TableGrid, HeadersAndDataAreApartAndTheNumbersAreNoTexts)
{
    TableGrid g = Sized(3, 4);
    g.SetCell(0, 0, u"#");
    g.SetCell(1, 0, u"Name");
    g.SetCell(1, 1, u"first");
    EXPECT_EQ(g.Cell(0, 0), u"#");
    EXPECT_EQ(g.Cell(1, 0), u"Name");
    EXPECT_EQ(g.Cell(1, 1), u"first");
    EXPECT_EQ(g.Cell(0, 2), u"");  // not numbered
    EXPECT_THROW(g.SetCell(0, 2, u"2"), GridError);
    g.SetModified(false);
    g.SetCell(0, 2, u"");  // what it reads: no change
    EXPECT_FALSE(g.Modified());

    g.SetNumbered(true);
    EXPECT_EQ(g.NumberedCol(), 0);
    EXPECT_EQ(g.Cell(0, 0), u"#");  // the corner is no number
    EXPECT_EQ(g.Cell(0, 3), u"3");
    EXPECT_EQ(g.CellPrefix(0, 3, 0), u"3");
    EXPECT_THROW(g.SetCell(0, 3, u"x"), GridError);
    EXPECT_THROW(g.SetCell(0, 3, u""), GridError);
    EXPECT_EQ(g.Cell(0, 3), u"3");

    // Deleting the first data row moves the data up, never the header.
    g.DeleteRow(1);
    EXPECT_EQ(g.Cell(1, 0), u"Name");
    EXPECT_EQ(g.Cell(1, 1), u"");
    EXPECT_THROW(g.DeleteRow(0), GridError);  // the header row
    EXPECT_EQ(g.SourceRowOf(0), std::nullopt);
    EXPECT_TRUE(g.HasOwnTexts(0));
}

TEST(TableGrid, ChangesReachTheObserver)
{
    TableGrid g = Sized(5, 5);
    Recorder rec;
    g.SetObserver(&rec);
    g.SetCell(1, 2, u"a");
    g.SetCell(1, 2, u"a");  // unchanged: no notice
    g.CopyRow(1, 2);
    EXPECT_EQ(g.Cell(1, 1), u"a");
    g.SetCell(3, 0, u"head");
    g.SetCell(0, 0, u"#");
    g.SetCell(3, 0, u"head");  // unchanged
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cell 1,2", "cell 1,1", "header 3", "header 0"}));

    rec.events.clear();
    g.BeginUpdate();
    g.SetRowCount(9);
    g.SetCell(1, 8, u"x");
    g.DeleteRow(3);
    g.SetCol(2);
    g.SetNumbered(true);
    g.EndUpdate();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"reset?", "reset", "current"}));

    rec.events.clear();
    g.SetColWidth(1, 150);
    g.SetRow(2);
    g.SetNumbered(false);
    g.SetColCount(6);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"width 1", "current", "reset?", "reset", "current", "reset?",
                                                    "reset", "current"}));
}

TEST(TableGrid, RowsAddedAndRemovedAreToldAsSuch)
{
    struct Case {
        const char* what;
        std::function<void(TableGrid&)> change;
        std::vector<std::string> events;
        int rowCount;
    };
    const Case cases[] = {
        {"rows added", [](TableGrid& g) { g.SetRowCount(7); }, {"insert? 5-6", "inserted 5-6", "current"}, 7},
        {"rows removed", [](TableGrid& g) { g.SetRowCount(3); }, {"remove? 3-4", "removed 3-4", "current"}, 3},
        {"every data row removed", [](TableGrid& g) { g.SetRowCount(1); }, {"remove? 1-4", "removed 1-4", "current"},
         1},
        {"a row deleted", [](TableGrid& g) { g.DeleteRow(2); }, {"remove? 2-2", "removed 2-2", "current"}, 4},
        {"the first data row deleted", [](TableGrid& g) { g.DeleteRow(1); }, {"remove? 1-1", "removed 1-1", "current"},
         4},
        {"within an update",
         [](TableGrid& g) {
             g.BeginUpdate();
             g.SetRowCount(8);
             g.DeleteRow(3);
             g.EndUpdate();
         },
         {"reset?", "reset", "current"}, 7},
        {"rows from a source", [](TableGrid& g) { g.SetSourceRows(1, nullptr, 3); }, {"reset?", "reset", "current"}, 4},
    };
    for (const Case& c : cases) {
        TableGrid g = Sized(3, 5);
        g.SetNumbered(true);
        Recorder rec;
        g.SetObserver(&rec);
        c.change(g);
        EXPECT_EQ(rec.events, c.events) << c.what;
        EXPECT_EQ(g.RowCount(), c.rowCount) << c.what;
        const std::string last = g.RowCount() > 1 ? std::to_string(g.RowCount() - 1) : "";
        EXPECT_EQ(g.Cell(0, g.RowCount() - 1), std::u16string(last.begin(), last.end())) << c.what;
    }
}

// Source row r's cell in column c reads "r<r>c<c>"; every read is counted.
struct CountingSource : GridRowSource {
    mutable int reads = 0;
    std::u16string Cell(int col, std::size_t row) const override
    {
        ++reads;
        const std::string text = "r" + std::to_string(row) + "c" + std::to_string(col);
        return std::u16string(text.begin(), text.end());
    }
};

std::vector<std::string> Column(const TableGrid& g, int col)
{
    std::vector<std::string> texts;
    for (int r = 0; r < g.RowCount(); ++r) {
        const std::u16string cell = g.Cell(col, r);
        texts.emplace_back(cell.begin(), cell.end());
    }
    return texts;
}

TEST(TableGrid, SourceRowsAreReadOnlyWhenReadAndTextsSetStandInFront)
{
    TableGrid g = Sized(5, 5);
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
    EXPECT_TRUE(g.HasOwnTexts(0));  // the header row is the grid's own
    EXPECT_FALSE(g.SourceRowOfCell(2, 0));
    EXPECT_FALSE(g.SourceRowOfCell(0, 1));  // the number column is never read from the source
    EXPECT_EQ(g.Cell(0, 1), u"");
    EXPECT_EQ(source->reads, 1);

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

TEST(TableGrid, DeleteRowMovesTheRowsBelowUpAndTheNumbersFollow)
{
    TableGrid g = Sized(5, 1);
    g.SetSourceRows(1, std::make_shared<CountingSource>(), 5);
    g.SetNumbered(true);
    g.SetCell(1, 4, u"edited");  // source row 3
    g.DeleteRow(2);              // source row 1
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3", "4"}));
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "r0c1", "r2c1", "edited", "r4c1"}));
    EXPECT_EQ(g.SourceRowOf(3), 3u);
    EXPECT_THROW(g.DeleteRow(0), GridError);  // the header row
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

    // Not numbered, the number column reads empty; numbered again, it counts the rows as they are.
    g.DeleteRow(1);
    g.SetNumbered(false);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "", "", ""}));
    g.SetNumbered(true);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3"}));
}

TEST(TableGrid, ATakenRowGoesBackAsItWasWithoutCopyingTheRows)
{
    TableGrid g = Sized(4, 1);
    auto source = std::make_shared<CountingSource>();
    g.SetSourceRows(1, source, 6);
    g.SetNumbered(true);
    g.SetCell(2, 3, u"typed");  // source row 2
    Recorder rec;
    g.SetObserver(&rec);

    source->reads = 0;
    TableGrid::TakenRow taken = g.TakeRow(3);
    EXPECT_EQ(source->reads, 0);  // nothing of the row is read
    EXPECT_EQ(rec.events, (std::vector<std::string>{"remove? 3-3", "removed 3-3", "current"}));
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "r0c2", "r1c2", "r3c2", "r4c2", "r5c2"}));
    ASSERT_TRUE(g.CanPutBack(taken));

    rec.events.clear();
    source->reads = 0;
    g.PutRow(3, std::move(taken));
    EXPECT_EQ(source->reads, 0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"insert? 3-3", "inserted 3-3", "current"}));
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "r0c2", "r1c2", "typed", "r3c2", "r4c2", "r5c2"}));
    EXPECT_EQ(g.SourceRowOf(3), 2u);
    EXPECT_EQ(g.SourceRowOfCell(1, 3), 2u);  // still read from the source
    EXPECT_FALSE(g.SourceRowOfCell(2, 3));

    // Near the top the rows above move up into the room a deletion left,
    // near the bottom the rows below move down: both ends, and the middle.
    for (const int row : {2, 6, 4, 1}) {
        TableGrid::TakenRow again = g.TakeRow(row);
        g.PutRow(row, std::move(again));
        EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "r0c2", "r1c2", "typed", "r3c2", "r4c2", "r5c2"}))
            << row;
    }
    // A row of the grid's own, with its texts.
    g.SetRowCount(8);
    g.SetCell(1, 7, u"own");
    TableGrid::TakenRow own = g.TakeRow(7);
    g.PutRow(1, std::move(own));
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "own", "r0c1", "r1c1", "r2c1", "r3c1", "r4c1", "r5c1"}));
    EXPECT_FALSE(g.SourceRowOf(1));

    // Once the grid has been given other rows, the taken row cannot go back.
    TableGrid::TakenRow stale = g.TakeRow(2);
    g.SetSourceRows(1, source, 2);
    EXPECT_FALSE(g.CanPutBack(stale));
    EXPECT_THROW(g.PutRow(1, std::move(stale)), GridError);
    TableGrid other = Sized(4, 3);
    TableGrid::TakenRow foreign = other.TakeRow(1);
    EXPECT_FALSE(g.CanPutBack(foreign));

    // A text of a column removed since is left out.
    g.SetCell(3, 2, u"gone");
    TableGrid::TakenRow narrowed = g.TakeRow(2);
    g.SetColCount(3);
    g.PutRow(2, std::move(narrowed));
    g.SetColCount(4);
    EXPECT_EQ(g.Cell(3, 2), u"");
}

TEST(TableGrid, InsertRowsAndSetCellsTellTheObserverPrecisely)
{
    TableGrid g = Sized(4, 4);
    g.SetNumbered(true);
    g.SetCell(1, 1, u"a");
    g.SetCell(1, 3, u"c");
    Recorder rec;
    g.SetObserver(&rec);
    g.InsertRows(2, 2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"insert? 2-3", "inserted 2-3", "current"}));
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "a", "", "", "", "c"}));
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"", "1", "2", "3", "4", "5"}));
    g.InsertRows(6, 1);  // at the end
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_THROW(g.InsertRows(8, 1), GridError);
    EXPECT_THROW(g.InsertRows(0, 1), GridError);

    rec.events.clear();
    g.SetCells(1, 2, {{u"x", u"y"}, {u"z"}, {u"", u"", u"w"}});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cells 1,2-3,4"}));
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"", "", "y", "", "", "", ""}));
    EXPECT_EQ(g.Cell(3, 4), u"w");
    // Texts equal to the cells' change nothing and tell nothing; one cell changed is one cell.
    rec.events.clear();
    g.SetCells(1, 2, {{u"x", u"y"}});
    EXPECT_TRUE(rec.events.empty());
    g.SetCells(1, 2, {{u"x", u"Y"}});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cell 2,2"}));
    // Outside the data cells: refused, nothing set.
    EXPECT_THROW(g.SetCells(3, 6, {{u"1"}, {u"2"}}), GridError);
    EXPECT_THROW(g.SetCells(3, 6, {{u"1", u"2"}}), GridError);
    EXPECT_THROW(g.SetCells(0, 1, {{u"1"}}), GridError);
    EXPECT_EQ(g.Cell(3, 6), u"");
}

// Rows deleted anywhere, added, shortened and typed into, in a long random
// sequence: the grid reads as a plain list of rows treated alike.
TEST(TableGrid, RowsReadAsAPlainListThroughAnySequenceOfChanges)
{
    struct Row {
        std::optional<std::size_t> source;
        std::vector<std::u16string> texts;  // data columns 1 to 3
    };
    const auto sourceText = [](std::size_t row, int col) {
        const std::string text = "r" + std::to_string(row) + "c" + std::to_string(col);
        return std::u16string(text.begin(), text.end());
    };
    for (const int count : {1, 2, 3, 10, 200}) {
        TableGrid g = Sized(4, 1);
        g.SetNumbered(true);
        g.SetSourceRows(1, std::make_shared<CountingSource>(), count);
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            const auto s = static_cast<std::size_t>(i);
            rows.push_back({s, {sourceText(s, 1), sourceText(s, 2), sourceText(s, 3)}});
        }
        std::uint32_t state = 12345u + static_cast<std::uint32_t>(count);
        const auto below = [&](std::size_t n) {
            state = state * 1664525u + 1013904223u;
            return static_cast<std::size_t>((state >> 8) % n);
        };
        for (int step = 0; step < 400; ++step) {
            const std::size_t what = below(8);
            if (what < 3 && !rows.empty()) {
                // Near the top, near the bottom or anywhere.
                const std::size_t at = what == 0   ? below(std::min<std::size_t>(rows.size(), 3))
                                       : what == 1 ? rows.size() - 1 - below(std::min<std::size_t>(rows.size(), 3))
                                                   : below(rows.size());
                g.DeleteRow(static_cast<int>(at) + 1);
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (what < 5) {
                const std::size_t added = 1 + below(3);
                g.SetRowCount(g.RowCount() + static_cast<int>(added));
                rows.resize(rows.size() + added, Row{std::nullopt, {u"", u"", u""}});
            } else if (what == 5 && !rows.empty()) {
                const std::size_t kept = below(rows.size());
                g.SetRowCount(static_cast<int>(kept) + 1);
                rows.resize(kept);
            } else if (!rows.empty()) {
                const std::size_t at = below(rows.size());
                const int col = 1 + static_cast<int>(below(3));
                const std::string text = "set" + std::to_string(step);
                g.SetCell(col, static_cast<int>(at) + 1, std::u16string(text.begin(), text.end()));
                rows[at].texts[static_cast<std::size_t>(col) - 1] = std::u16string(text.begin(), text.end());
            }
            ASSERT_EQ(g.RowCount(), static_cast<int>(rows.size()) + 1) << count << " rows, step " << step;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                const std::string number = std::to_string(r);
                ASSERT_EQ(g.Cell(0, r), std::u16string(number.begin(), number.end()));
                ASSERT_EQ(g.SourceRowOf(r), rows[i].source) << count << " rows, step " << step << ", row " << r;
                for (int c = 1; c <= 3; ++c)
                    ASSERT_EQ(g.Cell(c, r), rows[i].texts[static_cast<std::size_t>(c) - 1])
                        << count << " rows, step " << step << ", cell " << c << "," << r;
            }
        }
    }
}

TEST(TableGrid, SetSourceRowsKeepsTheRowsAboveWithTheTextsTheyRead)
{
    TableGrid g = Sized(5, 1);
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
    EXPECT_EQ(g.Cell(0, 0), u"#");
    EXPECT_THROW(g.SetSourceRows(4, nullptr, 0), GridError);  // past the rows
    EXPECT_THROW(g.SetSourceRows(0, nullptr, 0), GridError);  // the header row is no data row
}

} // namespace
} // namespace qm
