#pragma once
// A grid of UTF-16 cell texts: the model behind the font table.
//
// Cells are addressed (column, row), both counted from 0. Fixed rows and
// columns are the top rows and left columns that do not scroll and are not
// edited; a grid whose only rows are fixed rows is valid (a header with no
// data rows). A view learns of changes through an observer.
//
// Rows need not be held by the grid: rows taken from a source
// (SetSourceRows) are read from it cell by cell when a cell is read, and
// the grid keeps only the texts set since. A column can number the rows
// (NumberRows). So the grid holds one reference per row and the texts set,
// showing, adding and deleting rows move references only, and only what is
// read is converted.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"

namespace qm {

class GridError : public Exception {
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
    // Rows first to last (grid rows, below the fixed rows) are about to be
    // inserted or removed, and have been; nothing else changes with them
    // but the texts of a numbered column. By default told as a layout change.
    virtual void GridRowsAboutToBeInserted(int first, int last);
    virtual void GridRowsInserted(int first, int last);
    virtual void GridRowsAboutToBeRemoved(int first, int last);
    virtual void GridRowsRemoved(int first, int last);
    // One cell's text changed.
    virtual void GridCellChanged(int col, int row) = 0;
    virtual void GridColWidthChanged(int col) = 0;
    virtual void GridCurrentChanged() = 0;
    virtual void GridFocusRequested() = 0;
};

// Rows a grid reads instead of holding them. A source must not change while
// a grid reads from it.
class IGridRowSource {
public:
    virtual ~IGridRowSource() = default;
    // The text of column `col` of the source's row `row`.
    virtual std::u16string Cell(int col, std::size_t row) const = 0;
    // At least the first `length` characters of that text, or all of it
    // when it is shorter; by default the whole text.
    virtual std::u16string CellPrefix(int col, std::size_t row, std::size_t length) const;
};

class CellGrid {
public:
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    // The initial layout: 5 columns and 5 rows, one fixed of each, all empty.
    CellGrid();

    int RowCount() const { return static_cast<int>(rows_.size()); }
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

    std::u16string Cell(int col, int row) const;
    // At least the first `length` characters of the cell's text, or all of
    // it when it is shorter: for showing a cell that can show no more.
    std::u16string CellPrefix(int col, int row, std::size_t length) const;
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

    // Removes one row below the fixed rows; the rows under it move up.
    void DeleteRow(int row);

    // Replaces every row from `first` on with rows 0 to count-1 of `source`
    // (RowCount becomes first + count), whose cells are read from the source
    // in the columns there are now; a column added later is empty in them.
    // The rows kept above keep their texts. A null source gives empty rows.
    void SetSourceRows(int first, std::shared_ptr<const IGridRowSource> source, int count);
    const IGridRowSource* Source() const { return source_.get(); }
    // The columns whose cells the source fills: those there were when its
    // rows were taken, less any removed since.
    int SourceColumns() const { return source_ ? sourceCols_ : 0; }
    // The source row a cell reads: none for a cell of a row the grid holds
    // itself, for a cell whose text was set since, for a numbered cell and
    // for a column the source does not fill.
    std::optional<std::size_t> SourceRowOfCell(int col, int row) const;
    // The source row of a row, whatever was set in its cells: none for a
    // row the grid holds itself.
    std::optional<std::size_t> SourceRowOf(int row) const;
    // Whether any cell of the row has a text set since the row came from
    // the source (always true of a row the grid holds itself).
    bool HasOwnTexts(int row) const;

    // Column `col` of every row below the fixed rows reads as the row's
    // index in decimal, also as rows are added and deleted; texts set there
    // before are dropped, texts set there later stand. -1: no numbered
    // column (its cells read as any other cell).
    void NumberRows(int col);
    int NumberedCol() const { return numberedCol_; }

    // Asks the view for the keyboard focus.
    void SetFocus();

    // Changes between BeginUpdate and EndUpdate reach the observer as one
    // layout change.
    void BeginUpdate();
    void EndUpdate();

    void SetObserver(IGridObserver* observer) { observer_ = observer; }

private:
    // A row's reference: a source row's index, or kOwn | the number of a
    // row the grid holds itself. References of held rows are never reused
    // while their row is in the grid.
    using RowRef = std::uint32_t;
    static constexpr RowRef kOwn = 0x80000000u;
    static std::uint64_t Key(RowRef ref, int col)
    {
        return (static_cast<std::uint64_t>(ref) << 32) | static_cast<std::uint32_t>(col);
    }

    void CheckCell(int col, int row) const;
    void LayoutAboutToChange();
    void LayoutChanged();
    void ClampCurrent();
    RowRef NewOwnRef();
    // The text of a cell without a text of its own.
    std::u16string BaseText(int col, int row, std::size_t length) const;
    const std::u16string* OwnText(int col, int row) const;
    void DropTextsOfRow(RowRef ref);

    std::vector<RowRef> rows_;
    std::map<std::uint64_t, std::u16string> texts_;  // texts set, by Key(row, col)
    std::shared_ptr<const IGridRowSource> source_;
    int sourceCols_ = 0;  // the columns the source fills
    RowRef nextOwn_ = kOwn;
    int numberedCol_ = -1;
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
