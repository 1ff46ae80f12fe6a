/*
 * Holds a grid of text cells whose rows either read from a shared IGridRowSource or belong to the
 * grid, and reports changes to an optional observer. rows_ maps each shown row to a RowRef: a ref
 * without the kOwn bit is a row index in the source, one with it an own row. A cell shows its own
 * text in texts_ if it has one. Otherwise it shows the row number in the numbered column below the
 * fixed rows, or the source's text for source rows within sourceCols_, or nothing. Between
 * BeginUpdate and the outermost EndUpdate, per-change notices are held back and one layout change
 * is reported at the end.
 */
#include "CellGrid.h"

#include <algorithm>
#include <climits>

namespace qm {
namespace {

// A row index in decimal.
std::u16string Decimal(int value)
{
    // Twelve places fit the ten digits of any 32-bit unsigned value. Digits fill from the end, so
    // 305 writes '5', '0', '3' and the string starts at the last one written.
    char16_t digits[12];
    char16_t* p = digits + 12;
    auto v = static_cast<unsigned>(value);
    do {
        *--p = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    return std::u16string(p, digits + 12);
}

} // namespace

// Observers that ignore row ranges get row changes as whole layout changes.
void IGridObserver::GridRowsAboutToBeInserted(int, int) { GridLayoutAboutToChange(); }
void IGridObserver::GridRowsInserted(int, int) { GridLayoutChanged(); }
void IGridObserver::GridRowsAboutToBeRemoved(int, int) { GridLayoutAboutToChange(); }
void IGridObserver::GridRowsRemoved(int, int) { GridLayoutChanged(); }

// The default ignores the length and returns the whole cell, so a prefix may come back longer than
// asked.
std::u16string IGridRowSource::CellPrefix(int col, std::size_t row, std::size_t) const { return Cell(col, row); }

// Five columns and five own rows, one of each fixed, with the current cell at (1, 1) just past the
// fixed ones.
CellGrid::CellGrid() : colWidths_(5, kDefaultColWidth), colCount_(5), fixedRows_(1), fixedCols_(1), row_(1), col_(1)
{
    for (int r = 0; r < 5; ++r)
        rows_.push_back(NewOwnRef());
}

CellGrid::RowRef CellGrid::NewOwnRef()
{
    // Refs are handed out by counting up; at UINT32_MAX this throws instead of wrapping.
    if (nextOwn_ == UINT32_MAX)
        throw GridError("Too many rows");
    return nextOwn_++;
}

void CellGrid::LayoutAboutToChange()
{
    if (updateDepth_ == 0 && observer_)
        observer_->GridLayoutAboutToChange();
}

void CellGrid::LayoutChanged()
{
    if (updateDepth_ == 0 && observer_) {
        observer_->GridLayoutChanged();
        // The current cell is reported too, since a new layout may have clamped it.
        observer_->GridCurrentChanged();
    }
}

void CellGrid::BeginUpdate()
{
    // Only the outermost BeginUpdate tells the observer; nested ones only count.
    if (updateDepth_++ == 0 && observer_)
        observer_->GridLayoutAboutToChange();
}

void CellGrid::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && observer_) {
        observer_->GridLayoutChanged();
        observer_->GridCurrentChanged();
    }
}

void CellGrid::ClampCurrent()
{
    // The checks in this file keep at least one row and one column, so both clamp ranges are
    // valid.
    row_ = std::clamp(row_, 0, RowCount() - 1);
    col_ = std::clamp(col_, 0, ColCount() - 1);
}

void CellGrid::DropTextsOfRow(RowRef ref)
{
    if (texts_.empty())
        return;
    // Keys carry the row ref in the upper 32 bits and the column in the lower, so this one range
    // covers every column of the row.
    texts_.erase(texts_.lower_bound(Key(ref, 0)), texts_.lower_bound(Key(ref, 0) + (std::uint64_t(1) << 32)));
}

void CellGrid::SetRowCount(int count)
{
    if (count < 1)
        throw GridError("Invalid row count");
    const int old = RowCount();
    if (count == old)
        return;
    // Checked before any notice or change, so a refused count leaves everything as it was. With
    // nextOwn_ at UINT32_MAX - 2, two more rows pass and three throw.
    if (count > old && UINT32_MAX - nextOwn_ < static_cast<std::uint32_t>(count - old))
        throw GridError("Too many rows");
    // Rows added or removed below the fixed rows are told as such; anything
    // that changes the fixed rows as a new layout.
    const bool rowsOnly = updateDepth_ == 0 && observer_ && count >= fixedRows_;
    if (rowsOnly) {
        if (count > old)
            observer_->GridRowsAboutToBeInserted(old, count - 1);
        else
            observer_->GridRowsAboutToBeRemoved(count, old - 1);
    } else {
        LayoutAboutToChange();
    }
    modified_ = true;
    if (count > old) {
        rows_.reserve(static_cast<std::size_t>(count));
        while (RowCount() < count)
            rows_.push_back(NewOwnRef());
    } else {
        // Texts of removed rows go, so texts_ keeps only rows still in the grid. Rows added later
        // get fresh refs and start empty.
        for (int r = count; r < old; ++r)
            DropTextsOfRow(rows_[static_cast<std::size_t>(r)]);
        rows_.resize(static_cast<std::size_t>(count));
    }
    fixedRows_ = std::min(fixedRows_, count);
    // Shrinking from 10 rows to 4 with row 7 current makes row 3 current.
    ClampCurrent();
    if (rowsOnly) {
        if (count > old)
            observer_->GridRowsInserted(old, count - 1);
        else
            observer_->GridRowsRemoved(count, old - 1);
        observer_->GridCurrentChanged();
    } else {
        LayoutChanged();
    }
}

void CellGrid::SetColCount(int count)
{
    if (count < 1)
        throw GridError("Invalid column count");
    if (count == colCount_)
        return;
    LayoutAboutToChange();
    modified_ = true;
    if (count < colCount_) {
        // Texts whose column, the key's lower 32 bits, is past the new count are erased.
        for (auto it = texts_.begin(); it != texts_.end();)
            it = static_cast<int>(it->first & 0xFFFFFFFFu) >= count ? texts_.erase(it) : std::next(it);
        // Growing leaves sourceCols_ alone, so added columns read no source text.
        sourceCols_ = std::min(sourceCols_, count);
        if (numberedCol_ >= count)
            numberedCol_ = -1;
    }
    colWidths_.resize(static_cast<std::size_t>(count), kDefaultColWidth);
    colCount_ = count;
    fixedCols_ = std::min(fixedCols_, count);
    ClampCurrent();
    LayoutChanged();
}

void CellGrid::SetFixedRows(int count)
{
    if (count < 0 || count > RowCount())
        throw GridError("Fixed row count must not exceed row count");
    if (count == fixedRows_)
        return;
    LayoutAboutToChange();
    fixedRows_ = count;
    LayoutChanged();
}

void CellGrid::SetFixedCols(int count)
{
    if (count < 0 || count > ColCount())
        throw GridError("Fixed column count must not exceed column count");
    if (count == fixedCols_)
        return;
    LayoutAboutToChange();
    fixedCols_ = count;
    LayoutChanged();
}

void CellGrid::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw GridError("Grid index out of range");
}

const std::u16string* CellGrid::OwnText(int col, int row) const
{
    // The pointer into texts_ lasts until that entry is erased or texts_ is replaced.
    if (texts_.empty())
        return nullptr;
    const auto it = texts_.find(Key(rows_[static_cast<std::size_t>(row)], col));
    return it == texts_.end() ? nullptr : &it->second;
}

std::u16string CellGrid::BaseText(int col, int row, std::size_t length) const
{
    // The number is the row's position in the grid, not its ref: row 3 reads "3" whatever row sits
    // there.
    if (col == numberedCol_ && row >= fixedRows_)
        return Decimal(row);
    const RowRef ref = rows_[static_cast<std::size_t>(row)];
    if ((ref & kOwn) == 0 && source_ && col < sourceCols_)
        return length == std::u16string::npos ? source_->Cell(col, ref) : source_->CellPrefix(col, ref, length);
    return {};
}

std::u16string CellGrid::Cell(int col, int row) const
{
    CheckCell(col, row);
    if (const std::u16string* own = OwnText(col, row))
        return *own;
    return BaseText(col, row, std::u16string::npos);
}

std::u16string CellGrid::CellPrefix(int col, int row, std::size_t length) const
{
    CheckCell(col, row);
    if (const std::u16string* own = OwnText(col, row))
        return own->substr(0, length);
    return BaseText(col, row, length);
}

void CellGrid::SetCell(int col, int row, std::u16string_view text)
{
    CheckCell(col, row);
    const std::u16string* own = OwnText(col, row);
    // Writing what the cell already reads changes nothing and reports nothing.
    if (own ? *own == text : BaseText(col, row, std::u16string::npos) == text)
        return;
    const std::uint64_t key = Key(rows_[static_cast<std::size_t>(row)], col);
    // Over source text "A", setting "B" stores it; setting "A" again erases it, and the cell reads
    // the source anew.
    if (own && BaseText(col, row, std::u16string::npos) == text)
        texts_.erase(key);  // the cell reads as it would without a text of its own
    else
        texts_[key].assign(text);
    modified_ = true;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCellChanged(col, row);
}

int CellGrid::ColWidth(int col) const
{
    CheckCell(col, 0);
    return colWidths_[static_cast<std::size_t>(col)];
}

void CellGrid::SetColWidth(int col, int width)
{
    CheckCell(col, 0);
    auto& w = colWidths_[static_cast<std::size_t>(col)];
    if (w == width)
        return;
    w = std::max(width, 0);
    if (updateDepth_ == 0 && observer_)
        observer_->GridColWidthChanged(col);
}

void CellGrid::SetRow(int row)
{
    CheckCell(0, row);
    if (row == row_)
        return;
    row_ = row;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCurrentChanged();
}

void CellGrid::SetCol(int col)
{
    CheckCell(col, 0);
    if (col == col_)
        return;
    col_ = col;
    if (updateDepth_ == 0 && observer_)
        observer_->GridCurrentChanged();
}

void CellGrid::CopyRow(int dst, int src)
{
    CheckCell(0, dst);
    CheckCell(0, src);
    if (dst == src)
        return;
    // Each column goes through SetCell, so equal cells are skipped and, outside an update, each
    // changed cell is reported on its own.
    for (int c = 0; c < ColCount(); ++c)
        SetCell(c, dst, Cell(c, src));
}

void CellGrid::DeleteRow(int row)
{
    // Fixed rows cannot be deleted, and the last remaining row stays.
    if (row < fixedRows_ || row >= RowCount() || RowCount() < 2)
        throw GridError("Grid index out of range");
    const bool rowsOnly = updateDepth_ == 0 && observer_;
    if (rowsOnly)
        observer_->GridRowsAboutToBeRemoved(row, row);
    DropTextsOfRow(rows_[static_cast<std::size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    modified_ = true;
    ClampCurrent();
    if (rowsOnly) {
        observer_->GridRowsRemoved(row, row);
        observer_->GridCurrentChanged();
    }
}

void CellGrid::SetSourceRows(int first, std::shared_ptr<const IGridRowSource> source, int count)
{
    // count > INT_MAX - first keeps first + count from overflowing, and the grid must end with at
    // least one row.
    if (first < 0 || first > RowCount() || count < 0 || count > INT_MAX - first || first + count < 1)
        throw GridError("Invalid row count");
    const auto total = static_cast<std::size_t>(first) + static_cast<std::size_t>(count);

    // The rows kept become rows of the grid's own, numbered afresh; a kept
    // row of the earlier source keeps the texts it read from it.
    std::map<std::uint64_t, std::u16string> texts;
    std::vector<RowRef> rows;
    rows.reserve(total);
    // Kept rows become own rows kOwn + r, holding the texts they showed, so they no longer read
    // the old source.
    for (int r = 0; r < first; ++r) {
        const RowRef own = kOwn + static_cast<RowRef>(r);
        for (int c = 0; c < colCount_; ++c) {
            std::u16string text = Cell(c, r);
            // Empty texts need no entry, and a generated row number is not frozen into own text. A
            // number set as own text is kept.
            if (!text.empty() && !(c == numberedCol_ && r >= fixedRows_ && !OwnText(c, r)))
                texts.emplace(Key(own, c), std::move(text));
        }
        rows.push_back(own);
    }
    // With a source, the new rows read source rows 0 to count - 1; without one, they are empty own
    // rows following the kept ones.
    if (source) {
        for (int i = 0; i < count; ++i)
            rows.push_back(static_cast<RowRef>(i));
    } else {
        for (int i = 0; i < count; ++i)
            rows.push_back(kOwn + static_cast<RowRef>(first + i));
    }

    // Rows and texts were built from the old state above; the observer is told before they are
    // swapped in together.
    LayoutAboutToChange();
    rows_ = std::move(rows);
    texts_ = std::move(texts);
    source_ = std::move(source);
    sourceCols_ = source_ ? colCount_ : 0;
    // The next own ref lies past every ref used here: first 2 and count 1000 give kOwn + 1002.
    nextOwn_ = kOwn + static_cast<RowRef>(total);
    modified_ = true;
    fixedRows_ = std::min(fixedRows_, RowCount());
    ClampCurrent();
    LayoutChanged();
}

std::optional<std::size_t> CellGrid::SourceRowOf(int row) const
{
    CheckCell(0, row);
    const RowRef ref = rows_[static_cast<std::size_t>(row)];
    if ((ref & kOwn) != 0 || !source_)
        return std::nullopt;
    return ref;
}

std::optional<std::size_t> CellGrid::SourceRowOfCell(int col, int row) const
{
    CheckCell(col, row);
    // No source text reaches a cell past sourceCols_, a numbered cell, or a cell with its own
    // text.
    if (col >= sourceCols_ || (col == numberedCol_ && row >= fixedRows_) || OwnText(col, row))
        return std::nullopt;
    return SourceRowOf(row);
}

bool CellGrid::HasOwnTexts(int row) const
{
    CheckCell(0, row);
    const RowRef ref = rows_[static_cast<std::size_t>(row)];
    // Own rows, and rows with no source left, count as having texts of their own.
    if ((ref & kOwn) != 0 || !source_)
        return true;
    if (texts_.empty())
        return false;
    // The first key at or after the row's column 0 belongs to this row exactly when the row has
    // some own text.
    const auto it = texts_.lower_bound(Key(ref, 0));
    return it != texts_.end() && (it->first >> 32) == ref;
}

void CellGrid::NumberRows(int col)
{
    if (col < -1 || col >= ColCount())
        throw GridError("Grid index out of range");
    // The texts set in the column, below the fixed rows.
    std::vector<std::map<std::uint64_t, std::u16string>::iterator> dropped;
    if (col >= 0) {
        // Fixed rows are recognised by ref, so their texts in the column survive numbering.
        const std::vector<RowRef> fixed(rows_.begin(), rows_.begin() + fixedRows_);
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (static_cast<int>(it->first & 0xFFFFFFFFu) == col &&
                std::find(fixed.begin(), fixed.end(), static_cast<RowRef>(it->first >> 32)) == fixed.end())
                dropped.push_back(it);
    }
    // Already numbered with no own texts to drop means nothing to do; col -1 with no column
    // numbered ends here too.
    if (col == numberedCol_ && dropped.empty())
        return;
    LayoutAboutToChange();
    for (const auto& it : dropped)
        texts_.erase(it);
    numberedCol_ = col;
    modified_ = true;
    LayoutChanged();
}

void CellGrid::SetFocus()
{
    if (observer_)
        observer_->GridFocusRequested();
}

} // namespace qm
