#pragma once
// The changes a user makes to the font table, each with what it replaced, so
// that it can be undone and done again: new texts for a block of cells (a
// finished cell edit, a paste, a block cleared), a row added and a row
// deleted. A change is made (Apply) and undone (Revert) on the grid that
// shows the font it was made in, in the order of the history: every later
// change undone before it, every earlier one still done. In between, the
// grid may have been committed and shown again (a font switch, a save):
// that keeps its rows and their order, so the change finds its cells where
// it left them.
//
// A change puts the current cell where it happened; which block a view
// selects after it is Block().
#include <string>

#include "table/TableGrid.h"

namespace qm {

// A rectangle of cells: columns `left` to `right`, rows `top` to `bottom`
// (grid coordinates); empty when either range is.
struct CellBlock {
    int left = 1;
    int top = 1;
    int right = 0;
    int bottom = 0;

    // The block with corners (col1, row1) and (col2, row2), in any order.
    static CellBlock Spanning(int col1, int row1, int col2, int row2);
    bool Empty() const { return right < left || bottom < top; }
    int Cols() const { return Empty() ? 0 : right - left + 1; }
    int Rows() const { return Empty() ? 0 : bottom - top + 1; }
    bool operator==(const CellBlock&) const = default;
};

// The part of a block that lies on the grid's data cells (not the header
// row, not the number column).
CellBlock DataCellsOf(const TableGrid& grid, CellBlock block);

// The texts of a block's data cells, row by row.
CellTexts ReadCells(const TableGrid& grid, CellBlock block);

// New texts for a block of data cells, and the texts they replace; rows
// below the last data row may be added for them.
class CellsEdit {
public:
    CellsEdit() = default;

    // One cell's new text (an edit typed into it).
    static CellsEdit SetCell(const TableGrid& grid, int col, int row, std::u16string text);
    // `texts` into the cells from (col, row) right and down, as spreadsheets
    // paste: every row of it as wide as its widest (the cells a shorter row
    // lacks become empty); cells beyond the last data column left out; rows
    // beyond the last data row added, empty, before the texts go in. Cells
    // before column 1 or above row 1 take nothing.
    static CellsEdit Paste(const TableGrid& grid, int col, int row, const CellTexts& texts);
    // Empties the block's data cells.
    static CellsEdit Clear(const TableGrid& grid, CellBlock block);

    // Whether Apply changes anything.
    bool Changes() const;
    // The cells written (rows added included); empty when nothing is.
    CellBlock Block() const { return block_; }
    // The rows Apply adds at the end.
    int AddedRows() const;

    // Adds the rows, sets the new texts; the current cell becomes the
    // block's top left cell.
    void Apply(TableGrid& grid) const;
    // Sets the texts replaced back, removes the rows added; the current cell
    // becomes the block's top left cell (or the last row, if that is gone).
    void Revert(TableGrid& grid) const;

    // A later edit of the same single cell taken into this one: Apply sets
    // its text. Only for SetCell edits of the same cell.
    void TakeOver(const CellsEdit& later);
    bool SameCell(const CellsEdit& other) const;

private:
    CellBlock block_;
    int rowCount_ = 1;  // the grid's RowCount before Apply
    CellTexts before_;  // of the rows there were
    CellTexts after_;
};

// Add Row, undoable.
class RowAddition {
public:
    // The grid's next Add Row: a row appended.
    explicit RowAddition(const TableGrid& grid) : row_(grid.RowCount()) {}
    int Row() const { return row_; }
    // As AddRow: appends an empty row, its column 1 current.
    void Apply(TableGrid& grid) const;
    // Removes it; the new last row becomes current.
    void Revert(TableGrid& grid) const;

private:
    int row_;
};

// Delete Row, undoable. The row's texts are kept, not the font's: undoing
// it puts the row's reference back when the grid still reads the rows it
// was taken from, and a row of the texts it showed otherwise.
class RowDeletion {
public:
    // Data row `row` (at least 2, as Delete Row allows).
    explicit RowDeletion(int row) : row_(row) {}
    int Row() const { return row_; }
    // As DeleteRow: removes the row, the current cell stays on its row
    // number or goes to the new last row.
    void Apply(TableGrid& grid);
    // Puts the row back; it becomes the current row.
    void Revert(TableGrid& grid);

private:
    int row_;
    TableGrid::TakenRow taken_;
    std::vector<std::u16string> texts_;  // data columns 1 on, as the row showed them
};

} // namespace qm
