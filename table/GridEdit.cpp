/*
 * Implements undoable changes to the grid. Each factory records a block together with the texts it
 * replaces and the texts it writes, and notes the grid's row count at that moment. Apply and
 * Revert write one set of texts or the other and then put the current cell on the block. Both clip
 * to the rows and columns the grid has at that point. RowAddition and RowDeletion first check the
 * grid's row count, and do nothing when the grid is not laid out as the change expects.
 */
#include "GridEdit.h"

#include <algorithm>
#include <climits>

#include "table/FontTable.h"

namespace qm {

// Example: Spanning(4, 7, 2, 3) gives left 2, top 3, right 4, bottom 7.
CellBlock CellBlock::Spanning(int col1, int row1, int col2, int row2)
{
    return {std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)};
}

CellBlock DataCellsOf(const TableGrid& grid, CellBlock block)
{
    // Clamps to columns 1 to ColCount-1 and rows 1 to RowCount-1. A block wholly outside collapses
    // to the default empty block, so callers need only test Empty().
    block.left = std::max(block.left, 1);
    block.top = std::max(block.top, 1);
    block.right = std::min(block.right, grid.ColCount() - 1);
    block.bottom = std::min(block.bottom, grid.RowCount() - 1);
    return block.Empty() ? CellBlock() : block;
}

CellTexts ReadCells(const TableGrid& grid, CellBlock block)
{
    block = DataCellsOf(grid, block);
    CellTexts texts;
    texts.reserve(static_cast<std::size_t>(block.Rows()));
    for (int r = block.top; r <= block.bottom; ++r) {
        auto& line = texts.emplace_back();
        line.reserve(static_cast<std::size_t>(block.Cols()));
        for (int c = block.left; c <= block.right; ++c)
            line.push_back(grid.Cell(c, r));
    }
    return texts;
}

namespace {

// The rows of `texts` that lie on rows the grid has, and the cells of them
// that lie on its columns, from (col, row).
CellTexts Fitting(const TableGrid& grid, int col, int row, const CellTexts& texts)
{
    CellTexts fitting;
    // Can be zero or negative when `row` lies at or beyond the grid's last row, so nothing is
    // returned. Clipping here keeps SetCells from getting cells past a grid that has shrunk since
    // the edit was made.
    const int rows = std::min(static_cast<int>(texts.size()), grid.RowCount() - row);
    const auto cols = static_cast<std::size_t>(std::max(grid.ColCount() - col, 0));
    for (int i = 0; i < rows; ++i) {
        const auto& line = texts[static_cast<std::size_t>(i)];
        fitting.emplace_back(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(std::min(line.size(), cols)));
    }
    return fitting;
}

void MakeCurrent(TableGrid& grid, int col, int row)
{
    // A grid without a data row or column has no cell to make current. Otherwise the cell goes to
    // the nearest data cell: for example, row 9 in a grid of 6 rows becomes row 5.
    if (grid.RowCount() <= 1 || grid.ColCount() <= 1)
        return;
    grid.SetRow(std::clamp(row, 1, grid.RowCount() - 1));
    grid.SetCol(std::clamp(col, 1, grid.ColCount() - 1));
}

} // namespace

CellsEdit CellsEdit::SetCell(const TableGrid& grid, int col, int row, std::u16string text)
{
    return Paste(grid, col, row, CellTexts{{std::move(text)}});
}

CellsEdit CellsEdit::Paste(const TableGrid& grid, int col, int row, const CellTexts& texts)
{
    CellsEdit edit;
    // Recorded even for an empty edit; AddedRows and Revert measure against it.
    edit.rowCount_ = grid.RowCount();
    std::size_t width = 0;
    for (const auto& line : texts)
        width = std::max(width, line.size());
    // Nothing to write leaves block_ empty, so Apply and Revert do nothing and Changes returns
    // false.
    if (col < 1 || row < 1 || col >= grid.ColCount() || texts.empty() || width == 0)
        return edit;
    const int cols = std::min(static_cast<int>(std::min<std::size_t>(width, INT_MAX)), grid.ColCount() - col);
    // Keeps row + texts.size() - 1, the block's bottom, within int.
    if (texts.size() > static_cast<std::size_t>(INT_MAX - row))
        throw GridError("Too many rows");
    edit.block_ = {col, row, col + cols - 1, row + static_cast<int>(texts.size()) - 1};
    edit.after_.reserve(texts.size());
    for (const auto& line : texts) {
        // Each line is cut to `cols` and padded with empty texts. For example, {{"a","b"},{"c"}}
        // pasted at column 2 of a 5-column grid gives cols 2 and after_ {{"a","b"},{"c",""}}.
        auto& cells = edit.after_.emplace_back(line.begin(), line.begin() + std::min<std::ptrdiff_t>(
                                                                                 static_cast<std::ptrdiff_t>(line.size()), cols));
        cells.resize(static_cast<std::size_t>(cols));
    }
    // ReadCells clips to existing rows, so before_ lacks the rows Apply will add and can be
    // shorter than after_.
    edit.before_ = ReadCells(grid, edit.block_);
    return edit;
}

CellsEdit CellsEdit::Clear(const TableGrid& grid, CellBlock block)
{
    block = DataCellsOf(grid, block);
    // Pasting nothing at (0, 0) yields the empty edit, with the row count still recorded.
    if (block.Empty())
        return Paste(grid, 0, 0, {});
    return Paste(grid, block.left, block.top,
                 CellTexts(static_cast<std::size_t>(block.Rows()),
                           std::vector<std::u16string>(static_cast<std::size_t>(block.Cols()))));
}

bool CellsEdit::Changes() const
{
    // Added rows count as a change even when every text is empty. The loop then compares only the
    // rows that existed, which are the ones before_ holds.
    if (AddedRows() > 0)
        return true;
    for (std::size_t i = 0; i < before_.size(); ++i)
        if (before_[i] != after_[i])
            return true;
    return false;
}

// Example: rowCount_ 5 and a block on rows 3 to 6 give 7 - 5 = 2 rows added.
int CellsEdit::AddedRows() const { return block_.Empty() ? 0 : std::max(block_.bottom + 1 - rowCount_, 0); }

void CellsEdit::Apply(TableGrid& grid) const
{
    if (block_.Empty())
        return;
    // The rows come first so that Fitting and SetCells can reach the block's bottom row.
    if (grid.RowCount() < block_.bottom + 1)
        grid.SetRowCount(block_.bottom + 1);
    grid.SetCells(block_.left, block_.top, Fitting(grid, block_.left, block_.top, after_));
    MakeCurrent(grid, block_.left, block_.top);
}

void CellsEdit::Revert(TableGrid& grid) const
{
    if (block_.Empty())
        return;
    grid.SetCells(block_.left, block_.top, Fitting(grid, block_.left, block_.top, before_));
    // before_ covers only the rows that existed, so the added rows are removed by cutting the row
    // count back. This happens only when the grid still has more rows than before.
    if (AddedRows() > 0 && grid.RowCount() > rowCount_)
        grid.SetRowCount(rowCount_);
    MakeCurrent(grid, block_.left, block_.top);
}

bool CellsEdit::SameCell(const CellsEdit& other) const
{
    // Only single-cell edits that added no rows and saw the same row count qualify for merging
    // through TakeOver.
    return block_ == other.block_ && block_.Cols() == 1 && block_.Rows() == 1 && rowCount_ == other.rowCount_ &&
           AddedRows() == 0;
}

// before_ stays as it was, so reverting the merged edit restores the text from before the first of
// the merged edits.
void CellsEdit::TakeOver(const CellsEdit& later) { after_ = later.after_; }

void RowAddition::Apply(TableGrid& grid) const
{
    // The addition is redone only on a grid whose row count is what it was when the addition was
    // made.
    if (grid.RowCount() != row_)
        return;  // not where it was made
    AddRow(grid);
}

void RowAddition::Revert(TableGrid& grid) const
{
    // Undone only while the added row is still the last one.
    if (row_ < 1 || grid.RowCount() != row_ + 1)
        return;
    const int col = grid.Col();
    grid.DeleteRow(row_);
    MakeCurrent(grid, col, row_ - 1);
}

void RowDeletion::Apply(TableGrid& grid)
{
    // Rows below 2, and rows beyond the grid, are left alone.
    if (row_ < 2 || row_ >= grid.RowCount())
        return;
    // Saved before TakeRow, as the fallback Revert uses when the taken row cannot go back.
    texts_.clear();
    for (int c = 1; c < grid.ColCount(); ++c)
        texts_.push_back(grid.Cell(c, row_));
    taken_ = grid.TakeRow(row_);
    // The current row stays on the same number, unless the deleted row was the last one.
    grid.SetRow(std::min(row_, grid.RowCount() - 1));
}

void RowDeletion::Revert(TableGrid& grid)
{
    // row_ equal to RowCount is allowed: the row goes back at the end.
    if (row_ < 2 || row_ > grid.RowCount())
        return;
    const int col = grid.Col();
    if (grid.CanPutBack(taken_)) {
        grid.PutRow(row_, std::move(taken_));
    } else {
        // The grid reads other rows now (the font was committed and shown
        // again): a row of the texts it showed.
        grid.InsertRows(row_, 1);
        grid.SetCells(1, row_, Fitting(grid, 1, row_, CellTexts{texts_}));
    }
    // The taken row has been handed to PutRow or is no longer usable; it stays empty until the
    // next Apply.
    taken_ = {};
    MakeCurrent(grid, col, row_);
}

} // namespace qm
