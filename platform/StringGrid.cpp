/*
 * Holds the grid's cells row by row with one width per column, the fixed counts and the current
 * cell, and tells an optional observer of each change. Every setter checks its input, returns
 * early when nothing changes and notifies only while no BeginUpdate is open; updates nest by
 * count, and the outermost EndUpdate sends one layout change. Count changes keep the fixed counts
 * and the current cell inside the grid.
 */
#include "StringGrid.h"

#include <algorithm>

namespace qm {
// Row 1, column 1 is the first cell after the fixed row and column.
TStringGrid::TStringGrid()
    : cells_(5, std::vector<std::u16string>(5)), colWidths_(5, kDefaultColWidth), colCount_(5), fixedRows_(1),
      fixedCols_(1), row_(1), col_(1)
{
}

void TStringGrid::LayoutAboutToChange()
{
    if (updateDepth_ == 0 && observer_)
        observer_->GridLayoutAboutToChange();
}

void TStringGrid::LayoutChanged()
{
    if (updateDepth_ == 0 && observer_) {
        observer_->GridLayoutChanged();
        // The current cell may have been clamped by the layout change, so the view hears of it as
        // well.
        observer_->GridCurrentChanged();
    }
}

void TStringGrid::BeginUpdate()
{
    if (updateDepth_++ == 0 && observer_)
        observer_->GridLayoutAboutToChange();
}

void TStringGrid::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored rather than driving the depth below
    // zero.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && observer_) {
        observer_->GridLayoutChanged();
        observer_->GridCurrentChanged();
    }
}

// Counts below 1 are refused, so the range is never empty; shrinking to 3 rows moves a current row
// 4 to row 2.
void TStringGrid::ClampCurrent()
{
    row_ = std::clamp(row_, 0, RowCount() - 1);
    col_ = std::clamp(col_, 0, ColCount() - 1);
}

void TStringGrid::SetRowCount(int count)
{
    if (count < 1)
        throw EGridError("Invalid row count");
    if (count == RowCount())
        return;
    LayoutAboutToChange();
    modified_ = true;
    // New rows get colCount_ empty cells so that every row keeps the same width.
    cells_.resize(static_cast<std::size_t>(count), std::vector<std::u16string>(static_cast<std::size_t>(colCount_)));
    fixedRows_ = std::min(fixedRows_, count);
    ClampCurrent();
    LayoutChanged();
}

void TStringGrid::SetColCount(int count)
{
    if (count < 1)
        throw EGridError("Invalid column count");
    if (count == colCount_)
        return;
    LayoutAboutToChange();
    modified_ = true;
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(count));
    colWidths_.resize(static_cast<std::size_t>(count), kDefaultColWidth);
    colCount_ = count;
    fixedCols_ = std::min(fixedCols_, count);
    ClampCurrent();
    LayoutChanged();
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0 || count > RowCount())
        throw EGridError("Fixed row count must not exceed row count");
    if (count == fixedRows_)
        return;
    // Changing only a fixed count does not mark the grid modified.
    LayoutAboutToChange();
    fixedRows_ = count;
    LayoutChanged();
}

void TStringGrid::SetFixedCols(int count)
{
    if (count < 0 || count > ColCount())
        throw EGridError("Fixed column count must not exceed column count");
    if (count == fixedCols_)
        return;
    LayoutAboutToChange();
    fixedCols_ = count;
    LayoutChanged();
}

void TStringGrid::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw EGridError("Grid index out of range");
}

const std::u16string& TStringGrid::Cell(int col, int row) const
{
    CheckCell(col, row);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCell(int col, int row, std::u16string_view text)
{
    CheckCell(col, row);
    auto& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (cell == text)
        return;
    cell.assign(text);
    modified_ = true;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCellChanged(col, row);
}

int TStringGrid::ColWidth(int col) const
{
    // Row 0 always exists since row counts below 1 are refused, so this checks the column alone.
    CheckCell(col, 0);
    return colWidths_[static_cast<std::size_t>(col)];
}

void TStringGrid::SetColWidth(int col, int width)
{
    CheckCell(col, 0);
    auto& w = colWidths_[static_cast<std::size_t>(col)];
    if (w == width)
        return;
    // A negative width is stored as 0.
    w = std::max(width, 0);
    if (updateDepth_ == 0 && observer_)
        observer_->GridColWidthChanged(col);
}

void TStringGrid::SetRow(int row)
{
    CheckCell(0, row);
    if (row == row_)
        return;
    row_ = row;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCurrentChanged();
}

void TStringGrid::SetCol(int col)
{
    CheckCell(col, 0);
    if (col == col_)
        return;
    col_ = col;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCurrentChanged();
}

void TStringGrid::CopyRow(int dst, int src)
{
    CheckCell(0, dst);
    CheckCell(0, src);
    if (dst == src)
        return;
    // Each cell goes through SetCell, so only cells whose text differs set the modified flag and
    // notify the observer.
    for (int c = 0; c < ColCount(); ++c)
        SetCell(c, dst, cells_[static_cast<std::size_t>(src)][static_cast<std::size_t>(c)]);
}

void TStringGrid::SetFocus()
{
    if (observer_)
        observer_->GridFocusRequested();
}

} // namespace qm
