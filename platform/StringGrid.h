#pragma once
// A plain grid of UTF-16 cell texts: the model behind the font table.
//
// Cells are addressed (column, row), both counted from 0. Fixed rows and
// columns are the top rows and left columns that do not scroll and are not
// edited; a grid whose only rows are fixed rows is valid (a header with no
// data rows). A view learns of changes through an observer.
#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"

namespace qm {

class EGridError : public Exception {
public:
    using Exception::Exception;
};

class IGridObserver {
public:
    virtual ~IGridObserver() = default;
    // Row or column counts, fixed counts or many cells are about to change,
    // and have changed.
    virtual void GridLayoutAboutToChange() = 0;
    virtual void GridLayoutChanged() = 0;
    // One cell's text changed.
    virtual void GridCellChanged(int col, int row) = 0;
    virtual void GridColWidthChanged(int col) = 0;
    virtual void GridCurrentChanged() = 0;
    virtual void GridFocusRequested() = 0;
};

class TStringGrid {
public:
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    // The initial layout: 5 columns and 5 rows, one fixed of each, all empty.
    TStringGrid();

    int RowCount() const { return static_cast<int>(cells_.size()); }
    int ColCount() const { return colCount_; }
    // Raising a count adds empty rows or columns at the end, lowering it
    // removes them from the end; the current cell stays inside the grid and
    // the fixed counts never exceed the counts. Counts below 1 are refused.
    void SetRowCount(int count);
    void SetColCount(int count);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // At most RowCount / ColCount.
    void SetFixedRows(int count);
    void SetFixedCols(int count);

    const std::u16string& Cell(int col, int row) const;
    // A text equal to the cell's raises no change.
    void SetCell(int col, int row, std::u16string_view text);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultRowHeight() const { return kDefaultRowHeight; }

    // The current cell. Setting it keeps it inside the grid.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);

    // Whether a cell's text or a count changed since SetModified(false).
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Every cell text of row `src` copied into the same column of row `dst`.
    void CopyRow(int dst, int src);

    // Asks the view for the keyboard focus.
    void SetFocus();

    // Changes between BeginUpdate and EndUpdate reach the observer as one
    // layout change.
    void BeginUpdate();
    void EndUpdate();

    void SetObserver(IGridObserver* observer) { observer_ = observer; }

private:
    void CheckCell(int col, int row) const;
    void LayoutAboutToChange();
    void LayoutChanged();
    void ClampCurrent();

    std::vector<std::vector<std::u16string>> cells_;  // [row][col]
    std::vector<int> colWidths_;
    int colCount_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int updateDepth_ = 0;
    bool modified_ = false;
    IGridObserver* observer_ = nullptr;
};

} // namespace qm
