#pragma once
// The texts of one font's rows, Qt-free: a table whose rows are the font's
// rows and whose columns are its properties.
//
// A cell is addressed (row, property), both counted from 0. The names of
// the properties are kept apart from the cells (PropertyName); nothing else
// is: no header row, no row numbers, no widths, no current cell. Those are
// how a view shows the table. A view learns of every change through an
// observer, rows inserted and removed as such.
//
// Rows need not be held by the table: rows taken from a source
// (SetSourceRows) are read from it cell by cell when a cell is read, and
// the table keeps only the texts set since. So the table holds the texts
// set and one reference per row, showing, adding and deleting rows move
// references only, and only what is read is converted. The source's rows
// in their own order are not even spelled out: until one of them moves (a
// row deleted or inserted above the last of them), a show of a million rows
// costs what a show of ten does, and rows added at the end follow them.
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

class TableError : public Exception {
public:
    using Exception::Exception;
    explicit TableError(Pattern pattern) : Exception(Message(pattern)) {}
};

class RowTableObserver {
public:
    virtual ~RowTableObserver() = default;
    // Anything may change in between: the counts, the property names, the
    // texts (BeginUpdate to EndUpdate, a change of the property count).
    virtual void TableAboutToBeReset() = 0;
    virtual void TableReset() = 0;
    // Rows first to last are about to be inserted or removed, and have
    // been; the rows below move with them.
    virtual void RowsAboutToBeInserted(int first, int last) = 0;
    virtual void RowsInserted(int first, int last) = 0;
    virtual void RowsAboutToBeRemoved(int first, int last) = 0;
    virtual void RowsRemoved(int first, int last) = 0;
    // The name of property `property` changed.
    virtual void PropertyNameChanged(int property) = 0;
    // The texts of cells changed, all within rows `top` to `bottom` of
    // properties `left` to `right` (one cell, or a block set at once).
    virtual void CellsChanged(int top, int left, int bottom, int right) = 0;
};

// Rows a table reads instead of holding them. A source must not change
// while a table reads from it.
class RowSource {
public:
    virtual ~RowSource() = default;
    // The text of property `property` of the source's row `row`.
    virtual std::u16string Cell(std::size_t row, int property) const = 0;
    // At least the first `length` characters of that text, or all of it
    // when it is shorter; by default the whole text.
    virtual std::u16string CellPrefix(std::size_t row, int property, std::size_t length) const;
};

// Texts of a rectangle of cells, row by row.
using CellTexts = std::vector<std::vector<std::u16string>>;

class RowTable {
public:
    // No rows, no properties.
    RowTable() = default;

    int RowCount() const { return static_cast<int>(inOrder_ + rows_.size() - front_); }
    int PropertyCount() const { return static_cast<int>(names_.size()); }
    // Raising a count adds empty rows (the table's own) or properties with
    // empty names at the end, lowering it removes them from the end.
    // Negative counts are refused.
    void SetRowCount(int count);
    void SetPropertyCount(int count);

    const std::u16string& PropertyName(int property) const;
    void SetPropertyName(int property, std::u16string_view name);

    std::u16string Cell(int row, int property) const;
    // At least the first `length` characters of the cell's text, or all of
    // it when it is shorter: for showing a cell that can show no more.
    std::u16string CellPrefix(int row, int property, std::size_t length) const;
    // A text equal to the cell's raises no change.
    void SetCell(int row, int property, std::u16string_view text);
    // Sets row i of `texts` into row `row` + i, its cell j into property
    // `property` + j, each as SetCell does; the rows may differ in length.
    // The observer is told once, of the rectangle of the cells changed (if
    // any). A cell outside the table is refused before anything is set.
    void SetCells(int row, int property, const CellTexts& texts);

    // A row taken out of the table (TakeRow): its reference, and the texts
    // set in it since it came from the source, if it did.
    class TakenRow {
    public:
        TakenRow() = default;

    private:
        friend class RowTable;
        const RowTable* table_ = nullptr;
        std::uint32_t ref_ = 0;
        std::uint64_t given_ = 0;  // the table's RowsGiven() when it was taken
        std::vector<std::pair<int, std::u16string>> texts_;  // by property
    };
    // Removes row `row`, the rows under it moving up, and gives it back:
    // nothing of it is copied but the texts set in it. Removing a row near
    // either end costs the same at any row count.
    TakenRow TakeRow(int row);
    // Whether a taken row can go back into the table (PutRow): the table
    // took it and has not been given other rows since (SetSourceRows).
    bool CanPutBack(const TakenRow& taken) const;
    // Inserts a taken row as row `row` (0 to RowCount()), as it was when
    // taken (a text of a property removed since is left out); the rows from
    // `row` on move down. Refused unless CanPutBack.
    void PutRow(int row, TakenRow taken);
    // Inserts `count` empty rows of the table's own as rows `row` on (`row`
    // from 0 to RowCount()); the rows from `row` on move down.
    void InsertRows(int row, int count);

    // Replaces every row from `first` on with rows 0 to count-1 of
    // `source` (RowCount becomes first + count), whose cells are read from
    // the source in the properties there are now; a property added later
    // is empty in them. The rows kept above keep their texts, as texts of
    // their own. A null source gives empty rows.
    void SetSourceRows(int first, std::shared_ptr<const RowSource> source, int count);
    // Counts the calls of SetSourceRows: a row reference means the same row
    // while this stays the same.
    std::uint64_t RowsGiven() const { return rowsGiven_; }
    const RowSource* Source() const { return source_.get(); }
    // The properties whose cells the source fills: those there were when
    // its rows were taken, less any removed since.
    int SourceProperties() const { return source_ ? sourceProperties_ : 0; }
    // The source row a cell reads: none for a cell of a row the table holds
    // itself, a cell whose text was set since, and a property the source
    // does not fill.
    std::optional<std::size_t> SourceRowOfCell(int row, int property) const;
    // The source row of a row, whatever was set in its cells: none for a
    // row the table holds itself.
    std::optional<std::size_t> SourceRowOf(int row) const;
    // Whether any cell of the row has a text set since the row came from
    // the source (always true of a row the table holds itself).
    bool HasOwnTexts(int row) const;
    // How many of the first rows are known to be the source's rows in its
    // order, row r the source's row r: all the source's rows after
    // SetSourceRows, fewer as rows are removed from their end or more as the
    // next of them is put back there, none once a row is removed from among
    // them or inserted among them (though they may still be). 0 without a
    // source.
    int RowsInSourceOrder() const { return source_ ? static_cast<int>(inOrder_) : 0; }
    // Those of them (rows below RowsInSourceOrder) with texts set since,
    // in order: found without going over every row.
    std::vector<int> RowsInSourceOrderWithOwnTexts() const;

    // Changes between BeginUpdate and EndUpdate reach the observer as one
    // reset.
    void BeginUpdate();
    void EndUpdate();

    void SetObserver(RowTableObserver* observer) { observer_ = observer; }

    // A number that changes whenever the table's rows, properties or texts
    // may have, and that no other state of any table had (a copy shares
    // it): a table whose stamp is what it was holds what it held.
    std::uint64_t Stamp() const { return stamp_; }

private:
    // A row's reference: a source row's index, or kOwn | the number of a
    // row the table holds itself. References of held rows are never reused
    // while their row is in the table.
    using RowRef = std::uint32_t;
    static constexpr RowRef kOwn = 0x80000000u;
    static std::uint64_t Key(RowRef ref, int property)
    {
        return (static_cast<std::uint64_t>(ref) << 32) | static_cast<std::uint32_t>(property);
    }

    void CheckRow(int row) const;
    void CheckCell(int row, int property) const;
    // Whether the observer is told of single changes (not within an update).
    bool Telling() const { return updateDepth_ == 0 && observer_; }
    void AboutToBeReset();
    void Reset();
    RowRef NewOwnRef();
    RowRef RefOf(int row) const
    {
        const auto r = static_cast<std::size_t>(row);
        return r < inOrder_ ? static_cast<RowRef>(r) : rows_[front_ + r - inOrder_];
    }
    // The references of the rows in order all spelled out in rows_, before
    // a row moves among them.
    void Spell();
    // Drops the texts of the source's rows first to last - 1 in one go.
    void DropTextsOfSourceRows(std::size_t first, std::size_t last);
    // The text of a cell without a text of its own.
    std::u16string BaseText(int row, int property, std::size_t length) const;
    const std::u16string* OwnText(int row, int property) const;
    void DropTextsOfRow(RowRef ref);
    // SetCell without telling the observer; whether the text changed.
    bool StoreCell(int row, int property, std::u16string_view text);
    // Whether inserting `refs` as rows `row` on keeps the rows in order:
    // the source's next row, put back after them.
    bool ExtendsOrder(int row, const std::vector<RowRef>& refs) const;
    // Inserts references as rows `row` on, telling the observer.
    void InsertRefs(int row, const std::vector<RowRef>& refs);

    std::vector<std::u16string> names_;  // by property
    // The rows: row r is the source's row r below inOrder_, and
    // rows_[front_ + r - inOrder_] from there on. Deleting a row of rows_
    // moves the rows of rows_ on its shorter side: those above it down
    // (front_ grows) or those below it up.
    std::size_t inOrder_ = 0;
    std::vector<RowRef> rows_;
    std::size_t front_ = 0;
    std::map<std::uint64_t, std::u16string> texts_;  // texts set, by Key(row, property)
    std::shared_ptr<const RowSource> source_;
    int sourceProperties_ = 0;  // the properties the source fills
    RowRef nextOwn_ = kOwn;
    std::uint64_t rowsGiven_ = 0;
    int updateDepth_ = 0;
    RowTableObserver* observer_ = nullptr;
    std::uint64_t stamp_ = NewStamp();

    static std::uint64_t NewStamp();
    void Changed() { stamp_ = NewStamp(); }
};

} // namespace qm
