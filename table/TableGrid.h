#pragma once
// The font table's texts, Qt-free: a header row of column names over data
// rows, with a number column at the left.
//
// Cells are addressed (column, row) as the table shows them. Row 0 is the
// header row and rows 1 to RowCount() - 1 are the data rows; column 0 is
// the number column and columns 1 to ColCount() - 1 are the data columns.
// So cell (0, 0) is the corner, (c, 0) the name of data column c, and
// (0, r) the number of data row r: "r" while the rows are numbered, empty
// otherwise. The header texts are kept apart from the rows, and a number
// is never stored: it is the row's place. A view learns of every change
// through an observer, rows inserted and removed as such.
//
// Rows need not be held by the grid: rows taken from a source
// (SetSourceRows) are read from it cell by cell when a cell is read, and
// the grid keeps only the texts set since. So the grid holds one reference
// per row and the texts set, showing, adding and deleting rows move
// references only, and only what is read is converted.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Errors.h"

namespace qm {

class GridError : public Exception {
public:
    using Exception::Exception;
};

class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Anything may change in between: counts, headers, texts, widths, the
    // numbering (BeginUpdate to EndUpdate, a change of the column count).
    virtual void GridAboutToBeReset() = 0;
    virtual void GridReset() = 0;
    // Data rows first to last are about to be inserted or removed, and
    // have been; the rows below move with them, and so do their numbers.
    virtual void GridRowsAboutToBeInserted(int first, int last) = 0;
    virtual void GridRowsInserted(int first, int last) = 0;
    virtual void GridRowsAboutToBeRemoved(int first, int last) = 0;
    virtual void GridRowsRemoved(int first, int last) = 0;
    // The text of column `col`'s header changed (column 0: the corner).
    virtual void GridHeaderChanged(int col) = 0;
    // The text of one data cell changed.
    virtual void GridCellChanged(int col, int row) = 0;
    // The texts of data cells changed, all within columns `left` to `right`
    // of rows `top` to `bottom` (SetCells). By default: each cell of that
    // rectangle, one by one.
    virtual void GridCellsChanged(int left, int top, int right, int bottom);
    virtual void GridColWidthChanged(int col) = 0;
    // Told after every change that may have moved the current cell.
    virtual void GridCurrentChanged() = 0;
};

// Rows a grid reads instead of holding them. A source must not change while
// a grid reads from it.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    // The text of data column `col` of the source's row `row`.
    virtual std::u16string Cell(int col, std::size_t row) const = 0;
    // At least the first `length` characters of that text, or all of it
    // when it is shorter; by default the whole text.
    virtual std::u16string CellPrefix(int col, std::size_t row, std::size_t length) const;
};

// Texts of a rectangle of cells, row by row.
using CellTexts = std::vector<std::vector<std::u16string>>;

class TableGrid {
public:
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    // The header row alone over the number column alone: no data rows, no
    // data columns, the corner empty and current, the rows not numbered.
    TableGrid();

    // The header row and the data rows.
    int RowCount() const { return static_cast<int>(rows_.size() - front_) + 1; }
    // The number column and the data columns.
    int ColCount() const { return static_cast<int>(headers_.size()); }
    // Raising a count adds empty data rows (the grid's own) or columns at
    // the end, lowering it removes them from the end; the current cell
    // stays inside the grid. Counts below 1 are refused.
    void SetRowCount(int count);
    void SetColCount(int count);

    // Any cell, header or data.
    std::u16string Cell(int col, int row) const;
    // At least the first `length` characters of the cell's text, or all of
    // it when it is shorter: for showing a cell that can show no more.
    std::u16string CellPrefix(int col, int row, std::size_t length) const;
    // A text equal to the cell's raises no change. The number column's
    // cells of the data rows take no other text: that is refused.
    void SetCell(int col, int row, std::u16string_view text);
    // Sets row i of `texts` into data row `row` + i, its cell j into data
    // column `col` + j, each as SetCell does; the rows may differ in length.
    // The observer is told once, of the rectangle of the cells changed (if
    // any). A cell outside the data cells is refused before anything is set.
    void SetCells(int col, int row, const CellTexts& texts);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultRowHeight() const { return kDefaultRowHeight; }

    // The current cell. Setting it keeps it inside the grid.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);

    // Whether a text, a count or the numbering changed since
    // SetModified(false).
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Every data cell text of data row `src` copied into the same column of
    // data row `dst`.
    void CopyRow(int dst, int src);

    // Removes data row `row`; the rows under it move up, the current row
    // stays where it is (inside the grid).
    void DeleteRow(int row);

    // A data row taken out of the grid (TakeRow): its reference, and the
    // texts set in it since it came from the source, if it did.
    class TakenRow {
    public:
        TakenRow() = default;

    private:
        friend class TableGrid;
        const TableGrid* grid_ = nullptr;
        std::uint32_t ref_ = 0;
        std::uint64_t given_ = 0;  // the grid's RowsGiven() when it was taken
        std::vector<std::pair<int, std::u16string>> texts_;  // by column
    };
    // DeleteRow, giving the row back: nothing of it is copied but the texts
    // set in it.
    TakenRow TakeRow(int row);
    // Whether a taken row can go back into the grid (PutRow): the grid took
    // it and has not been given other rows since (SetSourceRows).
    bool CanPutBack(const TakenRow& taken) const;
    // Inserts a taken row as data row `row` (1 to RowCount()), as it was
    // when taken (a text of a column removed since is left out); the rows
    // from `row` on move down. Refused unless CanPutBack.
    void PutRow(int row, TakenRow taken);
    // Inserts `count` empty rows of the grid's own as data rows `row` on
    // (`row` from 1 to RowCount()); the rows from `row` on move down.
    void InsertRows(int row, int count);

    // Replaces every data row from `first` (at least 1) on with rows 0 to
    // count-1 of `source` (RowCount becomes first + count), whose cells are
    // read from the source in the data columns there are now; a column
    // added later is empty in them. The data rows kept above keep their
    // texts, as texts of their own. A null source gives empty rows.
    void SetSourceRows(int first, std::shared_ptr<const GridRowSource> source, int count);
    // Counts the calls of SetSourceRows: a row reference means the same row
    // while this stays the same.
    std::uint64_t RowsGiven() const { return rowsGiven_; }
    const GridRowSource* Source() const { return source_.get(); }
    // The columns whose cells the source fills (the number column counted):
    // those there were when its rows were taken, less any removed since.
    int SourceColumns() const { return source_ ? sourceCols_ : 0; }
    // The source row a cell reads: none for a header, a number, a cell of a
    // row the grid holds itself, a cell whose text was set since, and a
    // column the source does not fill.
    std::optional<std::size_t> SourceRowOfCell(int col, int row) const;
    // The source row of a data row, whatever was set in its cells: none for
    // the header row and for a row the grid holds itself.
    std::optional<std::size_t> SourceRowOf(int row) const;
    // Whether any cell of the row has a text set since the row came from
    // the source (always true of the header row and of a row the grid holds
    // itself).
    bool HasOwnTexts(int row) const;

    // Whether the number column reads as the data rows' numbers, also as
    // rows are added and deleted.
    bool Numbered() const { return numbered_; }
    void SetNumbered(bool numbered);
    // The column that numbers the rows: 0, or -1 while they are not numbered.
    int NumberedCol() const { return numbered_ ? 0 : -1; }

    // Changes between BeginUpdate and EndUpdate reach the observer as one
    // reset.
    void BeginUpdate();
    void EndUpdate();

    void SetObserver(GridObserver* observer) { observer_ = observer; }

private:
    // A data row's reference: a source row's index, or kOwn | the number of
    // a row the grid holds itself. References of held rows are never reused
    // while their row is in the grid.
    using RowRef = std::uint32_t;
    static constexpr RowRef kOwn = 0x80000000u;
    static std::uint64_t Key(RowRef ref, int col)
    {
        return (static_cast<std::uint64_t>(ref) << 32) | static_cast<std::uint32_t>(col);
    }

    void CheckCell(int col, int row) const;
    // Whether the observer is told of single changes (not within an update).
    bool Telling() const { return updateDepth_ == 0 && observer_; }
    void AboutToBeReset();
    void Reset();
    void ClampCurrent();
    RowRef NewOwnRef();
    RowRef RefOf(int row) const { return rows_[front_ + static_cast<std::size_t>(row) - 1]; }
    // The text of a data cell of a data column without a text of its own.
    std::u16string BaseText(int col, int row, std::size_t length) const;
    const std::u16string* OwnText(int col, int row) const;
    void DropTextsOfRow(RowRef ref);
    // SetCell without telling the observer; whether the text changed.
    bool StoreCell(int col, int row, std::u16string_view text);
    // Inserts references as data rows `row` on, telling the observer.
    void InsertRefs(int row, const std::vector<RowRef>& refs);

    std::vector<std::u16string> headers_;  // by column; the corner first
    std::vector<int> colWidths_;
    // The data rows: row r is rows_[front_ + r - 1]. Deleting a row moves
    // the rows on its shorter side: those above it down (front_ grows) or
    // those below it up. So deleting near either end costs the same at any
    // row count.
    std::vector<RowRef> rows_;
    std::size_t front_ = 0;
    std::map<std::uint64_t, std::u16string> texts_;  // data texts set, by Key(row, col)
    std::shared_ptr<const GridRowSource> source_;
    int sourceCols_ = 0;  // the columns the source fills
    RowRef nextOwn_ = kOwn;
    std::uint64_t rowsGiven_ = 0;
    bool numbered_ = false;
    int row_ = 0;
    int col_ = 0;
    int updateDepth_ = 0;
    bool modified_ = false;
    GridObserver* observer_ = nullptr;
};

} // namespace qm
