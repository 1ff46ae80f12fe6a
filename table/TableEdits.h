#pragma once
// The changes a user makes to the font table, each with what it replaced, so
// that it can be undone and done again: new texts for a block of cells (a
// finished cell edit, a paste, a block cleared), a row added and a row
// deleted. A change is made (Apply) and undone (Revert) on the table that
// shows the font it was made in, in the order of the history: every later
// change undone before it, every earlier one still done. In between, the
// table may have been committed and shown again (a font switch, a save):
// that keeps its rows and their order, so the change finds its cells where
// it left them.
//
// Apply and Revert tell where the cursor goes afterwards (CursorPlace); the
// view makes that its current cell.
#include <string>

#include "table/RowTable.h"

namespace qm {

// A rectangle of cells: rows `top` to `bottom`, properties `left` to
// `right`; empty when either range is.
struct CellBlock {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;

    // The block with corners (row1, property1) and (row2, property2), in
    // any order.
    static CellBlock Spanning(int row1, int property1, int row2, int property2);
    bool Empty() const { return right < left || bottom < top; }
    int Rows() const { return Empty() ? 0 : bottom - top + 1; }
    int Properties() const { return Empty() ? 0 : right - left + 1; }
    bool operator==(const CellBlock&) const = default;
};

// The part of a block that lies on the table's cells.
CellBlock CellsOf(const RowTable& table, CellBlock block);

// The texts of a block's cells (those on the table), row by row.
CellTexts ReadCells(const RowTable& table, CellBlock block);

// Where the cursor goes after a change: `block` selected, its top left cell
// current. A change of rows alone (`keepsProperty`) names rows only: the
// property current before stays current. An empty block leaves the cursor
// where it is.
struct CursorPlace {
    CellBlock block;
    bool keepsProperty = false;
    bool operator==(const CursorPlace&) const = default;
};

// New texts for a block of cells, and the texts they replace; rows below the
// last row may be added for them.
class CellsEdit {
public:
    CellsEdit() = default;

    // One cell's new text (an edit typed into it).
    static CellsEdit SetCell(const RowTable& table, int row, int property, std::u16string text);
    // `texts` into the cells from (row, property) down and right, as
    // spreadsheets paste: every row of it as wide as its widest (the cells a
    // shorter row lacks become empty); cells beyond the last property left
    // out; rows beyond the last row added, empty, before the texts go in.
    static CellsEdit Paste(const RowTable& table, int row, int property, const CellTexts& texts);
    // Empties the block's cells.
    static CellsEdit Clear(const RowTable& table, CellBlock block);

    // Whether Apply changes anything.
    bool Changes() const;
    // The cells written (rows added included); empty when nothing is.
    CellBlock Block() const { return block_; }
    // The rows Apply adds at the end.
    int AddedRows() const;

    // Adds the rows, sets the new texts; the cursor goes to the block.
    CursorPlace Apply(RowTable& table) const;
    // Sets the texts replaced back, removes the rows added; the cursor goes
    // to the block (or the last row, if the block's rows are gone).
    CursorPlace Revert(RowTable& table) const;

    // A later edit of the same single cell taken into this one: Apply sets
    // its text. Only for SetCell edits of the same cell.
    void TakeOver(const CellsEdit& later);
    bool SameCell(const CellsEdit& other) const;

private:
    CellBlock block_;
    int rowCount_ = 0;  // the table's RowCount before Apply
    CellTexts before_;  // of the rows there were
    CellTexts after_;
};

// Add Row, undoable.
class RowAddition {
public:
    // The table's next Add Row: a row appended.
    explicit RowAddition(const RowTable& table) : row_(table.RowCount()) {}
    int Row() const { return row_; }
    // Appends an empty row; the cursor goes to its first cell.
    CursorPlace Apply(RowTable& table) const;
    // Removes it; the cursor goes to the new last row.
    CursorPlace Revert(RowTable& table) const;

private:
    int row_;
};

// Whether Delete Row may remove row `row`: any row of the table but the
// first, which is never deleted, so that a font's table keeps a row.
bool CanDeleteRow(const RowTable& table, int row);

// Delete Row, undoable. The row's texts are kept, not the font's: undoing
// it puts the row's reference back when the table still reads the rows it
// was taken from, and a row of the texts it showed otherwise.
class RowDeletion {
public:
    // Row `row`, one that CanDeleteRow allows.
    explicit RowDeletion(int row) : row_(row) {}
    int Row() const { return row_; }
    // Removes the row; the cursor stays on its row number, or goes to the
    // new last row.
    CursorPlace Apply(RowTable& table);
    // Puts the row back (if Apply removed it); the cursor goes to it.
    CursorPlace Revert(RowTable& table);

private:
    int row_;
    bool removed_ = false;  // Apply removed the row, and Revert has not put it back
    RowTable::TakenRow taken_;
    std::vector<std::u16string> texts_;  // as the row showed them
};

} // namespace qm
