// The undoable changes of the font table (table/TableEdits.h): each undone
// gives back exactly what it replaced, done again exactly what it made, in
// any order a history allows and across font switches; each tells where the
// cursor goes.
#include "table/FontTable.h"
#include "table/TableEdits.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"

#include <gtest/gtest.h>

#include <variant>

namespace qm {
namespace {

using namespace qm::test;
using Row = std::vector<std::string>;

FontRowList Rows(int count)
{
    FontRowList rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(StandardRow("f" + std::to_string(i), "l" + std::to_string(i), std::to_string(i), "1"));
    return rows;
}

CursorPlace Cell(int row, int property) { return {{row, property, row, property}}; }
CursorPlace RowOnly(int row) { return {{row, 0, row, 0}, true}; }

TEST(CellBlock, SpansItsCornersAndKeepsToTheTable)
{
    EXPECT_EQ(CellBlock::Spanning(4, 2, 1, 0), (CellBlock{1, 0, 4, 2}));
    EXPECT_EQ(CellBlock::Spanning(4, 2, 1, 0).Properties(), 3);
    EXPECT_EQ(CellBlock::Spanning(4, 2, 1, 0).Rows(), 4);
    EXPECT_TRUE(CellBlock().Empty());
    ShownRows shown(Rows(3));
    const RowTable& t = shown.table;
    EXPECT_EQ(CellsOf(t, {-1, -1, 8, 8}), (CellBlock{0, 0, 2, 3}));
    EXPECT_TRUE(CellsOf(t, {3, 0, 4, 1}).Empty());
    EXPECT_EQ(ReadCells(t, {1, 1, 2, 2}), (CellTexts{{u"l2", u"2"}, {u"l3", u"3"}}));
}

TEST(CellsEdit, APasteAddsRowsLeavesOutPropertiesAndUndoesInOneStep)
{
    ShownRows shown(Rows(3));
    RowTable& t = shown.table;
    // Three rows of texts from row 1, property 2: the second row short, the
    // third row past the last; the third text of a row past the last property.
    const CellsEdit paste = CellsEdit::Paste(t, 1, 2, {{u"7", u"false", u"dropped"}, {u"x"}, {u"9", u"TRUE"}});
    EXPECT_EQ(paste.Block(), (CellBlock{1, 2, 3, 3}));
    EXPECT_EQ(paste.AddedRows(), 1);
    EXPECT_TRUE(paste.Changes());
    EXPECT_EQ(paste.Apply(t), (CursorPlace{{1, 2, 3, 3}}));
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(TableRow(t, 1), (Row{"f2", "l2", "7", "false"}));
    EXPECT_EQ(TableRow(t, 2), (Row{"f3", "l3", "x", ""}));
    EXPECT_EQ(TableRow(t, 3), (Row{"", "", "9", "TRUE"}));
    // Pasted values are marked as typed ones are.
    EXPECT_TRUE(TableCellMark(t, 2, 2));
    EXPECT_FALSE(TableCellMark(t, 1, 3));

    EXPECT_EQ(paste.Revert(t), (CursorPlace{{1, 2, 2, 3}}));  // the part of the block still there
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(TableRow(t, 1), (Row{"f2", "l2", "2", "True"}));
    EXPECT_EQ(TableRow(t, 2), (Row{"f3", "l3", "3", "True"}));
    EXPECT_EQ(t.SourceRowOfCell(1, 2), 1u);  // read from the font again, not a text of its own

    paste.Apply(t);
    EXPECT_EQ(TableRow(t, 3), (Row{"", "", "9", "TRUE"}));

    // A paste wholly below the rows there were, undone: the cursor goes to the last row.
    const CellsEdit below = CellsEdit::Paste(t, 5, 1, {{u"y"}});
    below.Apply(t);
    EXPECT_EQ(t.RowCount(), 6);
    EXPECT_EQ(below.Revert(t), Cell(3, 1));

    // Nothing to paste, or nowhere to paste it: no change.
    EXPECT_FALSE(CellsEdit::Paste(t, 0, 0, {}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(t, 0, 0, {{}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(t, 0, 4, {{u"x"}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(t, 0, -1, {{u"x"}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(t, 0, 0, {{u"f1", u"l1"}}).Changes());  // the texts it has
    EXPECT_EQ(CellsEdit().Apply(t), CursorPlace{});
}

TEST(CellsEdit, AClearEmptiesTheCellsOfTheBlock)
{
    ShownRows shown(Rows(3));
    RowTable& t = shown.table;
    const CellsEdit clear = CellsEdit::Clear(t, {-1, -1, 1, 1});  // only cells of the table are part of it
    EXPECT_EQ(clear.Block(), (CellBlock{0, 0, 1, 1}));
    EXPECT_EQ(clear.Apply(t), (CursorPlace{{0, 0, 1, 1}}));
    EXPECT_EQ(PropertyNames(t), (Row{"FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_EQ(TableRow(t, 0), (Row{"", "", "1", "True"}));
    EXPECT_EQ(TableRow(t, 1), (Row{"", "", "2", "True"}));
    EXPECT_FALSE(CellsEdit::Clear(t, {0, 0, 1, 1}).Changes());
    clear.Revert(t);
    EXPECT_EQ(TableRow(t, 0), (Row{"f1", "l1", "1", "True"}));
    EXPECT_FALSE(t.HasOwnTexts(0));
    EXPECT_FALSE(CellsEdit::Clear(t, {0, 4, 0, 5}).Changes());
}

TEST(CellsEdit, LaterEditsOfTheSameCellAreTakenOver)
{
    ShownRows shown(Rows(2));
    RowTable& t = shown.table;
    CellsEdit first = CellsEdit::SetCell(t, 1, 0, u"a");
    EXPECT_EQ(first.Apply(t), Cell(1, 0));
    const CellsEdit second = CellsEdit::SetCell(t, 1, 0, u"ab");
    ASSERT_TRUE(first.SameCell(second));
    EXPECT_FALSE(first.SameCell(CellsEdit::SetCell(t, 1, 1, u"x")));
    EXPECT_FALSE(first.SameCell(CellsEdit::Paste(t, 1, 0, {{u"x"}, {u"y"}})));
    second.Apply(t);
    first.TakeOver(second);
    EXPECT_EQ(first.Revert(t), Cell(1, 0));
    EXPECT_EQ(t.Cell(1, 0), u"f2");
    first.Apply(t);
    EXPECT_EQ(t.Cell(1, 0), u"ab");
    // Typed back to what it was: no change.
    first.TakeOver(CellsEdit::SetCell(t, 1, 0, u"f2"));
    EXPECT_FALSE(first.Changes());
}

TEST(RowChanges, AddAndDeleteUndoToTheSameRowsAndSendTheCursorThere)
{
    ShownRows shown(Rows(4));
    RowTable& t = shown.table;
    const RowAddition add(t);
    EXPECT_EQ(add.Row(), 4);
    EXPECT_EQ(add.Apply(t), Cell(4, 0));  // the new row's first cell
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(TableRow(t, 4), (Row{"", "", "", ""}));
    EXPECT_EQ(add.Revert(t), RowOnly(3));  // the new last row, in the current property
    EXPECT_EQ(t.RowCount(), 4);
    EXPECT_EQ(add.Revert(t), CursorPlace{});  // not where it was made: nothing
    EXPECT_EQ(t.RowCount(), 4);

    t.SetCell(2, 1, u"typed");
    RowDeletion del(2);
    EXPECT_EQ(del.Apply(t), RowOnly(2));  // the same row number, now the next row
    EXPECT_EQ(TableRow(t, 2), (Row{"f4", "l4", "4", "True"}));
    EXPECT_EQ(del.Revert(t), RowOnly(2));
    EXPECT_EQ(TableRow(t, 2), (Row{"f3", "typed", "3", "True"}));
    EXPECT_EQ(t.SourceRowOfCell(2, 0), 2u);  // the row itself came back
    del.Apply(t);
    EXPECT_EQ(t.RowCount(), 3);

    // The last row: the new last row gets the cursor; undone, the row does.
    RowDeletion last(2);
    EXPECT_EQ(last.Apply(t), RowOnly(1));
    EXPECT_EQ(last.Revert(t), RowOnly(2));
    EXPECT_EQ(TableRow(t, 2), (Row{"f4", "l4", "4", "True"}));
}

TEST(RowChanges, TheFirstRowIsNeverDeleted)
{
    ShownRows shown(Rows(3));
    RowTable& t = shown.table;
    EXPECT_FALSE(CanDeleteRow(t, 0));
    EXPECT_TRUE(CanDeleteRow(t, 1));
    EXPECT_TRUE(CanDeleteRow(t, 2));
    EXPECT_FALSE(CanDeleteRow(t, 3));
    EXPECT_FALSE(CanDeleteRow(t, -1));
    RowDeletion first(0);
    EXPECT_EQ(first.Apply(t), CursorPlace{});
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(TableRow(t, 0), (Row{"f1", "l1", "1", "True"}));

    // A font of a single row keeps it.
    ShownRows single(Rows(1));
    EXPECT_FALSE(CanDeleteRow(single.table, 0));
    RowDeletion(0).Apply(single.table);
    EXPECT_EQ(single.table.RowCount(), 1);
}

TEST(RowChanges, ADeletedRowComesBackWithItsTextsAfterTheFontWasCommitted)
{
    Document doc = MakeDocument({{"A", {}, Rows(4)}, {"B", {}, Rows(1)}});
    RowTable t;
    SelectFont(doc, t, 0);
    t.SetCell(1, 0, u"  typed  ");
    t.SetCell(1, 2, u"abc");
    RowDeletion del(1);
    del.Apply(t);
    SelectFont(doc, t, 1);  // commits font A without the row
    SelectFont(doc, t, 0);
    EXPECT_EQ(del.Revert(t), RowOnly(1));
    EXPECT_EQ(TableRow(t, 1), (Row{"  typed  ", "l2", "abc", "True"}));  // as it showed them
    EXPECT_EQ(TableRow(t, 2), (Row{"f3", "l3", "3", "True"}));
    SelectFont(doc, t, 1);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows)[1], StandardTexts("typed", "l2", "0", "1"));
}

// Random histories on two fonts: edits of every kind, font switches in
// between (each a commit), then everything undone step by step, back to the
// start, and done again, back to the end. After every undo and redo the
// document, as a commit would leave it, is what it was at that point.
TEST(TableEdits, AnyHistoryUndoesAndRedoesExactly)
{
    using Change = std::variant<CellsEdit, RowAddition, RowDeletion>;
    struct Step {
        int font;
        Change change;
    };
    const std::vector<std::u16string> values = {u"", u"x", u"  padded  ", u"12", u"abc", u"true", u"$1F", u"Ā"};
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Document doc = MakeDocument(
            {{"A", {}, {StandardRow("  a1  ", "en", "20", "1"), StandardRow("a2", "de", "21", "0"),
                        TextRow("a3", "fr", "x22", "yes")}},
             {"B", {}, Rows(6)},
             {"C", {}, {}}});
        RowTable t;
        SelectFont(doc, t, 0);
        std::uint32_t state = seed * 2654435761u;
        const auto below = [&](int n) {
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
        };
        const auto value = [&] { return values[static_cast<std::size_t>(below(static_cast<int>(values.size())))]; };
        // The document as a commit of every font would leave it.
        const auto snapshot = [&] {
            std::vector<RowTexts> fonts;
            for (int f = 0; f < static_cast<int>(doc.FontCount()); ++f) {
                if (f == doc.ShownFont) {
                    fonts.push_back(CommittedTexts(t));
                } else {
                    ShownRows other(doc.Fonts[static_cast<std::size_t>(f)].Rows.Rows());
                    fonts.push_back(CommittedTexts(other.table));
                }
            }
            return fonts;
        };
        const auto show = [&](int font) {
            if (doc.ShownFont != font)
                SelectFont(doc, t, font);
        };

        std::vector<Step> steps;
        std::vector<std::vector<RowTexts>> states{snapshot()};
        for (int i = 0; i < 60; ++i) {
            const int kind = below(7);
            const int rows = t.RowCount();
            const int properties = t.PropertyCount();
            Step step{doc.ShownFont, RowAddition(t)};
            if (kind == 0) {
                show(below(3));  // a switch is no step
                continue;
            } else if (kind == 1 && rows > 0) {
                step.change = CellsEdit::SetCell(t, below(rows), below(properties), value());
            } else if (kind == 2) {
                CellTexts texts(static_cast<std::size_t>(1 + below(3)));
                for (auto& line : texts)
                    for (int n = below(4); n > 0; --n)
                        line.push_back(value());
                step.change = CellsEdit::Paste(t, below(rows + 2), below(properties + 1), texts);
            } else if (kind == 3 && rows > 0) {
                const int p = below(properties), r = below(rows);
                step.change = CellsEdit::Clear(t, CellBlock::Spanning(r, p, r + below(3), p + below(3)));
            } else if (kind == 4 && rows >= 2) {
                step.change = RowDeletion(1 + below(rows - 1));
            } else if (kind != 5) {
                continue;
            }
            if (const auto* edit = std::get_if<CellsEdit>(&step.change); edit && !edit->Changes())
                continue;  // no step
            std::visit([&](auto& change) { change.Apply(t); }, step.change);
            steps.push_back(std::move(step));
            states.push_back(snapshot());
        }
        ASSERT_GT(steps.size(), 25u) << "seed " << seed;
        for (std::size_t i = steps.size(); i-- > 0;) {
            if (below(3) == 0)
                show(below(3));
            show(steps[i].font);
            std::visit([&](auto& change) { change.Revert(t); }, steps[i].change);
            ASSERT_EQ(snapshot(), states[i]) << "seed " << seed << ", undo of step " << i;
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (below(3) == 0)
                show(below(3));
            show(steps[i].font);
            std::visit([&](auto& change) { change.Apply(t); }, steps[i].change);
            ASSERT_EQ(snapshot(), states[i + 1]) << "seed " << seed << ", redo of step " << i;
        }
    }
}

} // namespace
} // namespace qm
