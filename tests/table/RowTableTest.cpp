#include "table/RowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

struct Recorder : RowTableObserver {
    std::vector<std::string> events;
    void TableAboutToBeReset() override { events.push_back("reset?"); }
    void TableReset() override { events.push_back("reset"); }
    void RowsAboutToBeInserted(int first, int last) override { Add("insert?", first, last); }
    void RowsInserted(int first, int last) override { Add("inserted", first, last); }
    void RowsAboutToBeRemoved(int first, int last) override { Add("remove?", first, last); }
    void RowsRemoved(int first, int last) override { Add("removed", first, last); }
    void PropertyNameChanged(int p) override { events.push_back("name " + std::to_string(p)); }
    void CellsChanged(int top, int left, int bottom, int right) override
    {
        events.push_back("cells " + std::to_string(top) + "," + std::to_string(left) + "-" + std::to_string(bottom) +
                         "," + std::to_string(right));
    }
    void Add(const std::string& what, int first, int last)
    {
        events.push_back(what + " " + std::to_string(first) + "-" + std::to_string(last));
    }
};

// A table of `rows` rows of the table's own and `properties` properties.
RowTable Sized(int rows, int properties)
{
    RowTable t;
    t.SetPropertyCount(properties);
    t.SetRowCount(rows);
    return t;
}

TEST(RowTable, StartsWithoutRowsOrProperties)
{
    RowTable t;
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.PropertyCount(), 0);
    EXPECT_THROW(t.Cell(0, 0), TableError);
    EXPECT_THROW(t.PropertyName(0), TableError);
    EXPECT_EQ(t.Source(), nullptr);
}

TEST(RowTable, CountChangesAddAndRemoveAtTheEnd)
{
    RowTable t = Sized(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < 4; ++p)
            EXPECT_TRUE(t.Cell(r, p).empty());
    t.SetPropertyName(1, u"name");
    t.SetCell(3, 1, u"last");
    t.SetRowCount(2);  // removes rows 2 and 3
    t.SetRowCount(4);  // new rows are empty, not the removed ones
    EXPECT_TRUE(t.Cell(3, 1).empty());
    EXPECT_EQ(t.PropertyName(1), u"name");  // the name stays with its property
    t.SetPropertyName(3, u"gone");
    t.SetCell(0, 3, u"gone");
    t.SetPropertyCount(1);
    t.SetPropertyCount(4);
    EXPECT_EQ(t.PropertyName(3), u"");  // a new property has an empty name
    EXPECT_EQ(t.Cell(0, 3), u"");       // and empty cells
    EXPECT_THROW(t.Cell(0, 4), TableError);
    EXPECT_THROW(t.Cell(4, 0), TableError);
    EXPECT_THROW(t.SetRowCount(-1), TableError);
    EXPECT_THROW(t.SetPropertyCount(-1), TableError);

    // Properties without rows.
    t.SetPropertyName(1, u"kept");
    t.SetRowCount(0);
    EXPECT_EQ(t.PropertyName(1), u"kept");
    EXPECT_THROW(t.Cell(0, 0), TableError);
    EXPECT_THROW(t.TakeRow(0), TableError);
}

TEST(RowTable, ChangesReachTheObserver)
{
    RowTable t = Sized(4, 4);
    Recorder rec;
    t.SetObserver(&rec);
    t.SetCell(1, 0, u"a");
    t.SetCell(1, 0, u"a");  // unchanged: no notice
    t.SetPropertyName(2, u"head");
    t.SetPropertyName(2, u"head");  // unchanged
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cells 1,0-1,0", "name 2"}));

    rec.events.clear();
    t.BeginUpdate();
    t.SetRowCount(8);
    t.SetCell(7, 0, u"x");
    t.TakeRow(2);
    t.SetPropertyName(0, u"n");
    t.EndUpdate();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"reset?", "reset"}));

    rec.events.clear();
    t.SetPropertyCount(5);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"reset?", "reset"}));
}

TEST(RowTable, RowsAddedAndRemovedAreToldAsSuch)
{
    struct Case {
        const char* what;
        std::function<void(RowTable&)> change;
        std::vector<std::string> events;
        int rowCount;
    };
    const Case cases[] = {
        {"rows added", [](RowTable& t) { t.SetRowCount(6); }, {"insert? 4-5", "inserted 4-5"}, 6},
        {"rows removed", [](RowTable& t) { t.SetRowCount(2); }, {"remove? 2-3", "removed 2-3"}, 2},
        {"every row removed", [](RowTable& t) { t.SetRowCount(0); }, {"remove? 0-3", "removed 0-3"}, 0},
        {"a row taken", [](RowTable& t) { t.TakeRow(1); }, {"remove? 1-1", "removed 1-1"}, 3},
        {"the first row taken", [](RowTable& t) { t.TakeRow(0); }, {"remove? 0-0", "removed 0-0"}, 3},
        {"within an update",
         [](RowTable& t) {
             t.BeginUpdate();
             t.SetRowCount(7);
             t.TakeRow(2);
             t.EndUpdate();
         },
         {"reset?", "reset"}, 6},
        {"rows from a source", [](RowTable& t) { t.SetSourceRows(0, nullptr, 3); }, {"reset?", "reset"}, 3},
    };
    for (const Case& c : cases) {
        RowTable t = Sized(4, 2);
        Recorder rec;
        t.SetObserver(&rec);
        c.change(t);
        EXPECT_EQ(rec.events, c.events) << c.what;
        EXPECT_EQ(t.RowCount(), c.rowCount) << c.what;
    }
}

// Source row r's cell of property p reads "r<r>p<p>"; every read is counted.
struct CountingSource : RowSource {
    mutable int reads = 0;
    std::u16string Cell(std::size_t row, int property) const override
    {
        ++reads;
        const std::string text = "r" + std::to_string(row) + "p" + std::to_string(property);
        return std::u16string(text.begin(), text.end());
    }
};

std::vector<std::string> Column(const RowTable& t, int property)
{
    std::vector<std::string> texts;
    for (int r = 0; r < t.RowCount(); ++r) {
        const std::u16string cell = t.Cell(r, property);
        texts.emplace_back(cell.begin(), cell.end());
    }
    return texts;
}

// Every change gives the table a stamp that no state of any table had; a
// copy shares its table's until either changes; reading changes nothing.
TEST(RowTable, EveryChangeStampsTheTableAnew)
{
    struct Change {
        const char* what;
        std::function<void(RowTable&)> change;
    };
    const Change changes[] = {
        {"SetRowCount", [](RowTable& t) { t.SetRowCount(5); }},
        {"SetPropertyCount", [](RowTable& t) { t.SetPropertyCount(3); }},
        {"SetPropertyName", [](RowTable& t) { t.SetPropertyName(0, u"name"); }},
        {"SetCell", [](RowTable& t) { t.SetCell(1, 1, u"typed"); }},
        {"SetCells", [](RowTable& t) { t.SetCells(0, 0, {{u"a", u"b"}}); }},
        {"TakeRow", [](RowTable& t) { t.TakeRow(1); }},
        {"PutRow", [](RowTable& t) { t.PutRow(2, t.TakeRow(0)); }},
        {"InsertRows", [](RowTable& t) { t.InsertRows(1, 2); }},
        {"SetSourceRows", [](RowTable& t) { t.SetSourceRows(0, std::make_shared<CountingSource>(), 10); }},
    };
    std::vector<std::uint64_t> seen;
    for (const Change& c : changes) {
        RowTable t = Sized(4, 4);
        const RowTable copy = t;
        EXPECT_EQ(copy.Stamp(), t.Stamp()) << c.what;
        const std::uint64_t before = t.Stamp();
        (void)t.Cell(0, 0);
        (void)t.RowCount();
        EXPECT_EQ(t.Stamp(), before) << c.what;
        c.change(t);
        EXPECT_NE(t.Stamp(), before) << c.what;
        EXPECT_EQ(copy.Stamp(), before) << c.what;
        seen.push_back(before);
        seen.push_back(t.Stamp());
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(RowTable, SourceRowsAreReadOnlyWhenReadAndTextsSetStandInFront)
{
    RowTable t = Sized(4, 4);
    t.SetPropertyName(0, u"head");
    auto source = std::make_shared<CountingSource>();
    t.SetSourceRows(0, source, 1000000);
    EXPECT_EQ(t.RowCount(), 1000000);
    EXPECT_EQ(source->reads, 0);  // nothing is read by showing the rows
    EXPECT_EQ(t.PropertyName(0), u"head");
    EXPECT_EQ(t.Cell(500000, 1), u"r500000p1");
    EXPECT_EQ(source->reads, 1);
    EXPECT_EQ(t.SourceRowOf(500000), 500000u);
    EXPECT_FALSE(t.HasOwnTexts(500000));
    EXPECT_EQ(source->reads, 1);

    t.SetCell(2, 1, u"typed");
    EXPECT_EQ(t.Cell(2, 1), u"typed");
    EXPECT_TRUE(t.HasOwnTexts(2));
    EXPECT_FALSE(t.SourceRowOfCell(2, 1));
    EXPECT_EQ(t.SourceRowOfCell(2, 0), 2u);
    // Typed back to what the source says, the cell reads from the source again.
    t.SetCell(2, 1, u"r2p1");
    EXPECT_FALSE(t.HasOwnTexts(2));
    EXPECT_EQ(t.SourceRowOfCell(2, 1), 2u);

    // A property added later is empty in the source rows, also where one was removed.
    t.SetPropertyCount(2);
    t.SetPropertyCount(5);
    EXPECT_EQ(t.SourceProperties(), 2);
    EXPECT_EQ(t.Cell(0, 1), u"r0p1");
    EXPECT_EQ(t.Cell(0, 3), u"");
    EXPECT_FALSE(t.SourceRowOfCell(0, 3));
    EXPECT_EQ(t.CellPrefix(10, 1, 2), u"r10p1");  // the whole text is at least the prefix
    t.SetCell(10, 1, u"abcdef");
    EXPECT_EQ(t.CellPrefix(10, 1, 2), u"ab");
}

TEST(RowTable, TakeRowMovesTheRowsBelowUp)
{
    RowTable t = Sized(0, 4);
    t.SetSourceRows(0, std::make_shared<CountingSource>(), 5);
    t.SetCell(3, 0, u"edited");  // source row 3
    t.TakeRow(1);                // source row 1
    EXPECT_EQ(Column(t, 0), (std::vector<std::string>{"r0p0", "r2p0", "edited", "r4p0"}));
    EXPECT_EQ(t.SourceRowOf(2), 3u);
    EXPECT_THROW(t.TakeRow(4), TableError);
    EXPECT_THROW(t.TakeRow(-1), TableError);

    // Rows added at the end are the table's own: empty.
    t.SetRowCount(5);
    EXPECT_EQ(t.Cell(4, 0), u"");
    EXPECT_FALSE(t.SourceRowOf(4));
    t.SetCell(4, 0, u"new");
    t.TakeRow(0);
    EXPECT_EQ(Column(t, 0), (std::vector<std::string>{"r2p0", "edited", "r4p0", "new"}));
    // Taking the last row and adding one gives an empty row, not its texts.
    t.TakeRow(3);
    t.SetRowCount(4);
    EXPECT_EQ(t.Cell(3, 0), u"");
}

TEST(RowTable, ATakenRowGoesBackAsItWasWithoutCopyingTheRows)
{
    RowTable t = Sized(0, 3);
    auto source = std::make_shared<CountingSource>();
    t.SetSourceRows(0, source, 6);
    t.SetCell(2, 1, u"typed");  // source row 2
    Recorder rec;
    t.SetObserver(&rec);

    source->reads = 0;
    RowTable::TakenRow taken = t.TakeRow(2);
    EXPECT_EQ(source->reads, 0);  // nothing of the row is read
    EXPECT_EQ(rec.events, (std::vector<std::string>{"remove? 2-2", "removed 2-2"}));
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"r0p1", "r1p1", "r3p1", "r4p1", "r5p1"}));
    ASSERT_TRUE(t.CanPutBack(taken));

    rec.events.clear();
    source->reads = 0;
    t.PutRow(2, std::move(taken));
    EXPECT_EQ(source->reads, 0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"insert? 2-2", "inserted 2-2"}));
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"r0p1", "r1p1", "typed", "r3p1", "r4p1", "r5p1"}));
    EXPECT_EQ(t.SourceRowOf(2), 2u);
    EXPECT_EQ(t.SourceRowOfCell(2, 0), 2u);  // still read from the source
    EXPECT_FALSE(t.SourceRowOfCell(2, 1));

    // Near the top the rows above move up into the room a deletion left,
    // near the bottom the rows below move down: both ends, and the middle.
    for (const int row : {1, 5, 3, 0}) {
        RowTable::TakenRow again = t.TakeRow(row);
        t.PutRow(row, std::move(again));
        EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"r0p1", "r1p1", "typed", "r3p1", "r4p1", "r5p1"})) << row;
    }
    // A row of the table's own, with its texts.
    t.SetRowCount(7);
    t.SetCell(6, 0, u"own");
    RowTable::TakenRow own = t.TakeRow(6);
    t.PutRow(0, std::move(own));
    EXPECT_EQ(Column(t, 0), (std::vector<std::string>{"own", "r0p0", "r1p0", "r2p0", "r3p0", "r4p0", "r5p0"}));
    EXPECT_FALSE(t.SourceRowOf(0));

    // Once the table has been given other rows, the taken row cannot go back.
    RowTable::TakenRow stale = t.TakeRow(1);
    t.SetSourceRows(0, source, 2);
    EXPECT_FALSE(t.CanPutBack(stale));
    EXPECT_THROW(t.PutRow(0, std::move(stale)), TableError);
    RowTable other = Sized(2, 3);
    RowTable::TakenRow foreign = other.TakeRow(0);
    EXPECT_FALSE(t.CanPutBack(foreign));

    // A text of a property removed since is left out.
    t.SetCell(1, 2, u"gone");
    RowTable::TakenRow narrowed = t.TakeRow(1);
    t.SetPropertyCount(2);
    t.PutRow(1, std::move(narrowed));
    t.SetPropertyCount(3);
    EXPECT_EQ(t.Cell(1, 2), u"");
}

TEST(RowTable, InsertRowsAndSetCellsTellTheObserverPrecisely)
{
    RowTable t = Sized(3, 3);
    t.SetCell(0, 0, u"a");
    t.SetCell(2, 0, u"c");
    Recorder rec;
    t.SetObserver(&rec);
    t.InsertRows(1, 2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"insert? 1-2", "inserted 1-2"}));
    EXPECT_EQ(Column(t, 0), (std::vector<std::string>{"a", "", "", "", "c"}));
    t.InsertRows(5, 1);  // at the end
    EXPECT_EQ(t.RowCount(), 6);
    EXPECT_THROW(t.InsertRows(7, 1), TableError);
    EXPECT_THROW(t.InsertRows(-1, 1), TableError);

    rec.events.clear();
    t.SetCells(1, 0, {{u"x", u"y"}, {u"z"}, {u"", u"", u"w"}});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cells 1,0-3,2"}));
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"", "y", "", "", "", ""}));
    EXPECT_EQ(t.Cell(3, 2), u"w");
    // Texts equal to the cells' change nothing and tell nothing; one cell changed is one cell.
    rec.events.clear();
    t.SetCells(1, 0, {{u"x", u"y"}});
    EXPECT_TRUE(rec.events.empty());
    t.SetCells(1, 0, {{u"x", u"Y"}});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cells 1,1-1,1"}));
    // Outside the table: refused, nothing set.
    EXPECT_THROW(t.SetCells(5, 2, {{u"1"}, {u"2"}}), TableError);
    EXPECT_THROW(t.SetCells(5, 2, {{u"1", u"2"}}), TableError);
    EXPECT_THROW(t.SetCells(0, -1, {{u"1"}}), TableError);
    EXPECT_EQ(t.Cell(5, 2), u"");
}

// Rows deleted anywhere, added, inserted, put back, shortened and typed
// into, in a long random sequence: the table reads as a plain list of rows
// treated alike, whether its rows are still in the source's order or not.
TEST(RowTable, RowsReadAsAPlainListThroughAnySequenceOfChanges)
{
    struct Row {
        std::optional<std::size_t> source;
        std::vector<std::u16string> texts;  // properties 0 to 2
    };
    const auto sourceText = [](std::size_t row, int property) {
        const std::string text = "r" + std::to_string(row) + "p" + std::to_string(property);
        return std::u16string(text.begin(), text.end());
    };
    for (const int count : {1, 2, 3, 10, 200}) {
        RowTable t = Sized(0, 3);
        t.SetSourceRows(0, std::make_shared<CountingSource>(), count);
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            const auto s = static_cast<std::size_t>(i);
            rows.push_back({s, {sourceText(s, 0), sourceText(s, 1), sourceText(s, 2)}});
        }
        std::uint32_t state = 12345u + static_cast<std::uint32_t>(count);
        const auto below = [&](std::size_t n) {
            state = state * 1664525u + 1013904223u;
            return static_cast<std::size_t>((state >> 8) % n);
        };
        // Rows taken, latest last, with where they were and what they held.
        std::vector<std::pair<std::size_t, std::pair<RowTable::TakenRow, Row>>> taken;
        for (int step = 0; step < 400; ++step) {
            const std::size_t what = below(11);
            if (what < 3 && !rows.empty()) {
                // Near the top, near the bottom or anywhere.
                const std::size_t at = what == 0   ? below(std::min<std::size_t>(rows.size(), 3))
                                       : what == 1 ? rows.size() - 1 - below(std::min<std::size_t>(rows.size(), 3))
                                                   : below(rows.size());
                taken.push_back({at, {t.TakeRow(static_cast<int>(at)), rows[at]}});
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (what == 8 && !taken.empty()) {
                // The latest row taken put back where it was, as undoing its
                // deletion does (or at the end, if the rows are fewer now).
                auto [at, row] = std::move(taken.back());
                taken.pop_back();
                at = std::min(at, rows.size());
                t.PutRow(static_cast<int>(at), std::move(row.first));
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row.second);
            } else if (what == 9) {
                const std::size_t at = below(rows.size() + 1);
                const std::size_t added = 1 + below(2);
                t.InsertRows(static_cast<int>(at), static_cast<int>(added));
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), added, Row{std::nullopt, {u"", u"", u""}});
            } else if (what < 5) {
                const std::size_t added = 1 + below(3);
                t.SetRowCount(t.RowCount() + static_cast<int>(added));
                rows.resize(rows.size() + added, Row{std::nullopt, {u"", u"", u""}});
            } else if (what == 5 && !rows.empty()) {
                const std::size_t kept = below(rows.size());
                t.SetRowCount(static_cast<int>(kept));
                rows.resize(kept);
            } else if (!rows.empty()) {
                const std::size_t at = below(rows.size());
                const int p = static_cast<int>(below(3));
                const std::string text = "set" + std::to_string(step);
                t.SetCell(static_cast<int>(at), p, std::u16string(text.begin(), text.end()));
                rows[at].texts[static_cast<std::size_t>(p)] = std::u16string(text.begin(), text.end());
            }
            ASSERT_EQ(t.RowCount(), static_cast<int>(rows.size())) << count << " rows, step " << step;
            // The rows said to be in order are, and those of them typed into
            // are found as HasOwnTexts finds them.
            const int inOrder = t.RowsInSourceOrder();
            ASSERT_LE(inOrder, t.RowCount());
            std::vector<int> typed;
            for (int r = 0; r < inOrder; ++r) {
                ASSERT_EQ(rows[static_cast<std::size_t>(r)].source, static_cast<std::size_t>(r)) << step;
                if (t.HasOwnTexts(r))
                    typed.push_back(r);
            }
            ASSERT_EQ(t.RowsInSourceOrderWithOwnTexts(), typed) << count << " rows, step " << step;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int r = static_cast<int>(i);
                ASSERT_EQ(t.SourceRowOf(r), rows[i].source) << count << " rows, step " << step << ", row " << r;
                for (int p = 0; p < 3; ++p)
                    ASSERT_EQ(t.Cell(r, p), rows[i].texts[static_cast<std::size_t>(p)])
                        << count << " rows, step " << step << ", cell " << r << "," << p;
            }
        }
    }
}

// A million rows from a source stay in its order, without an index of
// them, as long as rows only come and go at the end; a row moved among them
// gives up the order, and the rows read as before.
TEST(RowTable, TheSourcesRowsStayInItsOrderUntilOneMoves)
{
    constexpr int kRows = 1000000;
    RowTable t = Sized(0, 2);
    t.SetSourceRows(0, std::make_shared<CountingSource>(), kRows);
    EXPECT_EQ(t.RowsInSourceOrder(), kRows);
    t.SetCell(5, 1, u"five");
    t.SetCell(kRows - 1, 0, u"last");
    RowTable::TakenRow last;
    RowTable::TakenRow third;
    struct Step {
        const char* what;
        std::function<void()> change;
        int rows;
        int inOrder;
        std::vector<int> typed;
    };
    const Step steps[] = {
        {"as shown", [] {}, kRows, kRows, {5, kRows - 1}},
        {"two rows added at the end", [&] { t.InsertRows(kRows, 2); }, kRows + 2, kRows, {5, kRows - 1}},
        {"one added row deleted", [&] { t.TakeRow(kRows + 1); }, kRows + 1, kRows, {5, kRows - 1}},
        {"the other taken off", [&] { t.SetRowCount(kRows); }, kRows, kRows, {5, kRows - 1}},
        {"the last row deleted", [&] { last = t.TakeRow(kRows - 1); }, kRows - 1, kRows - 1, {5}},
        {"and put back", [&] { t.PutRow(kRows - 1, std::move(last)); }, kRows, kRows, {5, kRows - 1}},
        {"the rows cut in half", [&] { t.SetRowCount(kRows / 2); }, kRows / 2, kRows / 2, {5}},
        {"the third row deleted", [&] { third = t.TakeRow(2); }, kRows / 2 - 1, 0, {}},
        {"and put back", [&] { t.PutRow(2, std::move(third)); }, kRows / 2, 0, {}},
    };
    for (const Step& step : steps) {
        step.change();
        ASSERT_EQ(t.RowCount(), step.rows) << step.what;
        EXPECT_EQ(t.RowsInSourceOrder(), step.inOrder) << step.what;
        EXPECT_EQ(t.RowsInSourceOrderWithOwnTexts(), step.typed) << step.what;
        const bool thirdGone = step.inOrder == 0 && step.rows == kRows / 2 - 1;
        for (const int r : {0, 2, 3, 5, kRows / 2 - 1, kRows - 1, kRows, kRows + 1}) {
            if (r >= t.RowCount())
                continue;
            const bool added = r >= kRows;
            const auto source = static_cast<std::size_t>(thirdGone && r >= 2 ? r + 1 : r);
            EXPECT_EQ(t.SourceRowOf(r), added ? std::nullopt : std::optional<std::size_t>(source))
                << step.what << ", row " << r;
        }
        EXPECT_EQ(t.Cell(thirdGone ? 4 : 5, 1), u"five") << step.what;
        if (t.RowCount() == kRows) {
            EXPECT_EQ(t.Cell(kRows - 1, 0), u"last") << step.what;
        }
    }
    EXPECT_EQ(t.Cell(2, 0), u"r2p0");
    EXPECT_EQ(t.Cell(3, 0), u"r3p0");
}

TEST(RowTable, SetSourceRowsKeepsTheRowsAboveWithTheTextsTheyRead)
{
    RowTable t = Sized(0, 4);
    t.SetPropertyName(0, u"FileName");
    t.SetSourceRows(0, std::make_shared<CountingSource>(), 3);
    t.SetCell(1, 1, u"set");
    // Row 1 (source row 1) stays, as texts of its own; the rows below come from the new source.
    t.SetSourceRows(2, std::make_shared<CountingSource>(), 2);
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"r0p1", "set", "r0p1", "r1p1"}));
    EXPECT_EQ(t.Cell(1, 0), u"r1p0");
    EXPECT_FALSE(t.SourceRowOf(1));
    EXPECT_EQ(t.SourceRowOf(3), 1u);
    EXPECT_EQ(t.PropertyName(0), u"FileName");

    // Without a source: empty rows of the table's own.
    t.SetSourceRows(0, nullptr, 2);
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(t.SourceRowOf(0));
    EXPECT_EQ(t.Source(), nullptr);
    EXPECT_EQ(t.PropertyName(0), u"FileName");
    EXPECT_THROW(t.SetSourceRows(3, nullptr, 0), TableError);  // past the rows
    EXPECT_THROW(t.SetSourceRows(-1, nullptr, 0), TableError);
}

} // namespace
} // namespace qm
