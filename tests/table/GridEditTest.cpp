// The undoable changes of the font table (table/GridEdit.h): each undone
// gives back exactly what it replaced, done again exactly what it made, in
// any order a history allows and across font switches.
#include "table/FontTable.h"
#include "table/GridEdit.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"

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

TEST(CellBlock, SpansItsCornersAndKeepsToTheDataCells)
{
    EXPECT_EQ(CellBlock::Spanning(3, 5, 1, 2), (CellBlock{1, 2, 3, 5}));
    EXPECT_EQ(CellBlock::Spanning(3, 5, 1, 2).Cols(), 3);
    EXPECT_EQ(CellBlock::Spanning(3, 5, 1, 2).Rows(), 4);
    EXPECT_TRUE(CellBlock().Empty());
    TableGrid g;
    ShowRows(g, Rows(3));
    EXPECT_EQ(DataCellsOf(g, {0, 0, 9, 9}), (CellBlock{1, 1, 4, 3}));
    EXPECT_TRUE(DataCellsOf(g, {5, 1, 6, 2}).Empty());
    EXPECT_EQ(ReadCells(g, {2, 2, 3, 3}), (CellTexts{{u"l2", u"2"}, {u"l3", u"3"}}));
}

TEST(CellsEdit, APasteAddsRowsLeavesOutColumnsAndUndoesInOneStep)
{
    TableGrid g;
    ShowRows(g, Rows(3));
    // Three rows of texts from row 2, column 3: the second row short, the
    // third row past the last; the third text of a row past the last column.
    const CellsEdit paste = CellsEdit::Paste(g, 3, 2, {{u"7", u"false", u"dropped"}, {u"x"}, {u"9", u"TRUE"}});
    EXPECT_EQ(paste.Block(), (CellBlock{3, 2, 4, 4}));
    EXPECT_EQ(paste.AddedRows(), 1);
    EXPECT_TRUE(paste.Changes());
    g.SetRow(1);
    g.SetCol(1);
    paste.Apply(g);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "f2", "l2", "7", "false"}));
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f3", "l3", "x", ""}));
    EXPECT_EQ(GridRow(g, 4), (Row{"4", "", "", "9", "TRUE"}));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    // Pasted values are marked as typed ones are.
    EXPECT_TRUE(GridCellMark(g, 3, 3));
    EXPECT_FALSE(GridCellMark(g, 4, 2));

    paste.Revert(g);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "f2", "l2", "2", "True"}));
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f3", "l3", "3", "True"}));
    EXPECT_EQ(g.SourceRowOfCell(3, 2), 1u);  // read from the font again, not a text of its own
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);

    paste.Apply(g);
    EXPECT_EQ(GridRow(g, 4), (Row{"4", "", "", "9", "TRUE"}));

    // Nothing to paste, or nowhere to paste it: no change.
    EXPECT_FALSE(CellsEdit::Paste(g, 1, 1, {}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(g, 1, 1, {{}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(g, 5, 1, {{u"x"}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(g, 0, 1, {{u"x"}}).Changes());
    EXPECT_FALSE(CellsEdit::Paste(g, 1, 1, {{u"f1", u"l1"}}).Changes());  // the texts it has
}

TEST(CellsEdit, AClearEmptiesTheDataCellsOfTheBlock)
{
    TableGrid g;
    ShowRows(g, Rows(3));
    const CellsEdit clear = CellsEdit::Clear(g, {0, 0, 2, 2});  // header and numbers are never part of it
    EXPECT_EQ(clear.Block(), (CellBlock{1, 1, 2, 2}));
    clear.Apply(g);
    EXPECT_EQ(GridRow(g, 0), (Row{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "", "", "1", "True"}));
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "", "", "2", "True"}));
    EXPECT_FALSE(CellsEdit::Clear(g, {1, 1, 2, 2}).Changes());
    clear.Revert(g);
    EXPECT_EQ(GridRow(g, 1), (Row{"1", "f1", "l1", "1", "True"}));
    EXPECT_FALSE(g.HasOwnTexts(1));
    EXPECT_FALSE(CellsEdit::Clear(g, {5, 1, 6, 1}).Changes());
}

TEST(CellsEdit, LaterEditsOfTheSameCellAreTakenOver)
{
    TableGrid g;
    ShowRows(g, Rows(2));
    CellsEdit first = CellsEdit::SetCell(g, 1, 2, u"a");
    first.Apply(g);
    const CellsEdit second = CellsEdit::SetCell(g, 1, 2, u"ab");
    ASSERT_TRUE(first.SameCell(second));
    EXPECT_FALSE(first.SameCell(CellsEdit::SetCell(g, 2, 2, u"x")));
    EXPECT_FALSE(first.SameCell(CellsEdit::Paste(g, 1, 2, {{u"x"}, {u"y"}})));
    second.Apply(g);
    first.TakeOver(second);
    first.Revert(g);
    EXPECT_EQ(g.Cell(1, 2), u"f2");
    first.Apply(g);
    EXPECT_EQ(g.Cell(1, 2), u"ab");
    // Typed back to what it was: no change.
    first.TakeOver(CellsEdit::SetCell(g, 1, 2, u"f2"));
    EXPECT_FALSE(first.Changes());
}

TEST(RowChanges, AddAndDeleteUndoToTheSameRowsAndCurrentCell)
{
    TableGrid g;
    ShowRows(g, Rows(4));
    g.SetCol(3);
    const RowAddition add(g);
    EXPECT_EQ(add.Row(), 5);
    add.Apply(g);
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 1);
    add.Revert(g);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Row(), 4);

    g.SetCell(2, 3, u"typed");
    RowDeletion del(3);
    g.SetRow(3);
    g.SetCol(2);
    del.Apply(g);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f4", "l4", "4", "True"}));
    EXPECT_EQ(g.Row(), 3);
    del.Revert(g);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f3", "typed", "3", "True"}));
    EXPECT_EQ(g.SourceRowOfCell(1, 3), 2u);  // the row itself came back
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    del.Apply(g);
    EXPECT_EQ(g.RowCount(), 4);

    // The last row: the new last row is current; undone, the row is.
    RowDeletion last(3);
    g.SetRow(3);
    last.Apply(g);
    EXPECT_EQ(g.Row(), 2);
    last.Revert(g);
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f4", "l4", "4", "True"}));
    EXPECT_EQ(g.Row(), 3);
}

TEST(RowChanges, ADeletedRowComesBackWithItsTextsAfterTheFontWasCommitted)
{
    Document doc = MakeDocument({{"A", {}, Rows(4)}, {"B", {}, Rows(1)}});
    TableGrid g;
    SelectFont(doc, g, 0);
    g.SetCell(1, 2, u"  typed  ");
    g.SetCell(3, 2, u"abc");
    RowDeletion del(2);
    del.Apply(g);
    SelectFont(doc, g, 1);  // commits font A without the row
    SelectFont(doc, g, 0);
    del.Revert(g);
    EXPECT_EQ(GridRow(g, 2), (Row{"2", "  typed  ", "l2", "abc", "True"}));  // as it showed them
    EXPECT_EQ(GridRow(g, 3), (Row{"3", "f3", "l3", "3", "True"}));
    SelectFont(doc, g, 1);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows)[1], StandardTexts("typed", "l2", "0", "1"));
}

// Random histories on two fonts: edits of every kind, font switches in
// between (each a commit), then everything undone step by step, back to the
// start, and done again, back to the end. After every undo and redo the
// document, as a commit would leave it, is what it was at that point.
TEST(GridEdits, AnyHistoryUndoesAndRedoesExactly)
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
        TableGrid g;
        SelectFont(doc, g, 0);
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
                FontRowList rows;
                if (f == doc.ShownFont) {
                    CommitGrid(g, rows);
                } else {
                    TableGrid scratch;
                    ShowRows(scratch, doc.Fonts[static_cast<std::size_t>(f)].Rows);
                    CommitGrid(scratch, rows);
                }
                fonts.push_back(Texts(rows));
            }
            return fonts;
        };
        const auto show = [&](int font) {
            if (doc.ShownFont != font)
                SelectFont(doc, g, font);
        };

        std::vector<Step> steps;
        std::vector<std::vector<RowTexts>> states{snapshot()};
        for (int i = 0; i < 60; ++i) {
            const int kind = below(7);
            const int rows = g.RowCount() - 1;
            const int cols = g.ColCount() - 1;
            Step step{doc.ShownFont, RowAddition(g)};
            if (kind == 0) {
                show(below(3));  // a switch is no step
                continue;
            } else if (kind == 1 && rows > 0) {
                step.change = CellsEdit::SetCell(g, 1 + below(cols), 1 + below(rows), value());
            } else if (kind == 2) {
                CellTexts texts(static_cast<std::size_t>(1 + below(3)));
                for (auto& line : texts)
                    for (int n = below(4); n > 0; --n)
                        line.push_back(value());
                step.change = CellsEdit::Paste(g, 1 + below(cols + 1), 1 + below(rows + 2), texts);
            } else if (kind == 3 && rows > 0) {
                const int c = 1 + below(cols), r = 1 + below(rows);
                step.change = CellsEdit::Clear(g, CellBlock::Spanning(c, r, c + below(3), r + below(3)));
            } else if (kind == 4 && rows >= 2) {
                step.change = RowDeletion(2 + below(rows - 1));
            } else if (kind != 5) {
                continue;
            }
            if (const auto* edit = std::get_if<CellsEdit>(&step.change); edit && !edit->Changes())
                continue;  // no step
            std::visit([&](auto& change) { change.Apply(g); }, step.change);
            steps.push_back(std::move(step));
            states.push_back(snapshot());
        }
        ASSERT_GT(steps.size(), 25u) << "seed " << seed;
        for (std::size_t i = steps.size(); i-- > 0;) {
            if (below(3) == 0)
                show(below(3));
            show(steps[i].font);
            std::visit([&](auto& change) { change.Revert(g); }, steps[i].change);
            ASSERT_EQ(snapshot(), states[i]) << "seed " << seed << ", undo of step " << i;
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (below(3) == 0)
                show(below(3));
            show(steps[i].font);
            std::visit([&](auto& change) { change.Apply(g); }, steps[i].change);
            ASSERT_EQ(snapshot(), states[i + 1]) << "seed " << seed << ", redo of step " << i;
        }
    }
}

} // namespace
} // namespace qm
