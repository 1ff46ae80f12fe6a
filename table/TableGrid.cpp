/*
 * Keeps a grid whose row 0 holds the column headers and whose column 0 holds the row numbers
 * (decimal when numbered_ is set, else empty), with data from row 1 and column 1 on, plus column
 * widths and a current cell clamped into range. Data rows are references in rows_ from front_ on:
 * one without kOwn indexes the shared GridRowSource, and one with kOwn is a row the grid holds
 * itself. texts_ keeps only the texts set since, keyed by reference in the high 32 bits and column
 * in the low. A read looks in texts_ first and falls back to the source. Changes to rows, column
 * counts and texts set modified_ and reach the observer when Telling() allows, while BeginUpdate
 * and EndUpdate wrap a batch in one reset.
 */
#include "TableGrid.h"

#include <algorithm>
#include <climits>

namespace qm {
namespace {

// A row's number in decimal.
std::u16string Decimal(int value)
{
    // Twelve places hold the ten digits of any 32-bit unsigned value; digits are written from the
    // end, so 407 puts 7, then 0, then 4.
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

std::u16string GridRowSource::CellPrefix(int col, std::size_t row, std::size_t) const { return Cell(col, row); }

void GridObserver::GridCellsChanged(int left, int top, int right, int bottom)
{
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            GridCellChanged(c, r);
}

// A new grid has one column, with an empty header and the default width.
TableGrid::TableGrid() : headers_(1), colWidths_(1, kDefaultColWidth) {}

TableGrid::RowRef TableGrid::NewOwnRef()
{
    // Own references run from kOwn up to UINT32_MAX; past that, no row can be added.
    if (nextOwn_ == UINT32_MAX)
        throw GridError("Too many rows");
    return nextOwn_++;
}

void TableGrid::AboutToBeReset()
{
    if (Telling())
        observer_->GridAboutToBeReset();
}

void TableGrid::Reset()
{
    if (Telling()) {
        observer_->GridReset();
        observer_->GridCurrentChanged();
    }
}

void TableGrid::BeginUpdate()
{
    // Only the outermost BeginUpdate tells the observer; nested calls just deepen the count, and
    // EndUpdate sends the reset when the count returns to 0.
    if (updateDepth_++ == 0 && observer_)
        observer_->GridAboutToBeReset();
}

void TableGrid::EndUpdate()
{
    if (updateDepth_ > 0 && --updateDepth_ == 0 && observer_) {
        observer_->GridReset();
        observer_->GridCurrentChanged();
    }
}

void TableGrid::ClampCurrent()
{
    // The setters keep at least one row and one column, so neither range is empty; with only the
    // header row, row_ becomes 0.
    row_ = std::clamp(row_, 0, RowCount() - 1);
    col_ = std::clamp(col_, 0, ColCount() - 1);
}

void TableGrid::DropTextsOfRow(RowRef ref)
{
    if (texts_.empty())
        return;
    // Keys with the row's reference in the high 32 bits form one range, whatever the column.
    texts_.erase(texts_.lower_bound(Key(ref, 0)), texts_.lower_bound(Key(ref, 0) + (std::uint64_t(1) << 32)));
}

void TableGrid::SetRowCount(int count)
{
    // Row 0 is the header row, so at least one row is kept.
    if (count < 1)
        throw GridError("Invalid row count");
    const int old = RowCount();
    if (count == old)
        return;
    // Room for the new own references is checked before the observer is told anything.
    if (count > old && UINT32_MAX - nextOwn_ < static_cast<std::uint32_t>(count - old))
        throw GridError("Too many rows");
    const bool telling = Telling();
    if (telling) {
        if (count > old)
            observer_->GridRowsAboutToBeInserted(old, count - 1);
        else
            observer_->GridRowsAboutToBeRemoved(count, old - 1);
    }
    modified_ = true;
    if (count > old) {
        // Grown by half at least: a row added at a time (Add Row) copies
        // the row index only now and then, not every time.
        const std::size_t needed = front_ + static_cast<std::size_t>(count) - 1;
        if (needed > rows_.capacity())
            rows_.reserve(std::max(needed, rows_.capacity() + rows_.capacity() / 2));
        while (RowCount() < count)
            rows_.push_back(NewOwnRef());
    } else {
        // The dropped rows' texts are erased, or they would stay in texts_ under references no row
        // holds.
        for (int r = count; r < old; ++r)
            DropTextsOfRow(RefOf(r));
        rows_.resize(front_ + static_cast<std::size_t>(count) - 1);
        // With only the header row left, the room kept at the front is released too.
        if (count == 1) {
            rows_.clear();
            front_ = 0;
        }
    }
    ClampCurrent();
    if (telling) {
        if (count > old)
            observer_->GridRowsInserted(old, count - 1);
        else
            observer_->GridRowsRemoved(count, old - 1);
        observer_->GridCurrentChanged();
    }
}

void TableGrid::SetColCount(int count)
{
    if (count < 1)
        throw GridError("Invalid column count");
    if (count == ColCount())
        return;
    AboutToBeReset();
    modified_ = true;
    if (count < ColCount()) {
        for (auto it = texts_.begin(); it != texts_.end();)
            it = static_cast<int>(it->first & 0xFFFFFFFFu) >= count ? texts_.erase(it) : std::next(it);
        // Capping sourceCols_ keeps columns added again later empty instead of reading them from
        // the source.
        sourceCols_ = std::min(sourceCols_, count);
    }
    headers_.resize(static_cast<std::size_t>(count));
    colWidths_.resize(static_cast<std::size_t>(count), kDefaultColWidth);
    ClampCurrent();
    Reset();
}

void TableGrid::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw GridError("Grid index out of range");
}

const std::u16string* TableGrid::OwnText(int col, int row) const
{
    if (texts_.empty())
        return nullptr;
    const auto it = texts_.find(Key(RefOf(row), col));
    return it == texts_.end() ? nullptr : &it->second;
}

std::u16string TableGrid::BaseText(int col, int row, std::size_t length) const
{
    const RowRef ref = RefOf(row);
    // Only a source reference reads the source, and only in the columns it fills; npos asks for
    // the whole text.
    if ((ref & kOwn) == 0 && source_ && col < sourceCols_)
        return length == std::u16string::npos ? source_->Cell(col, ref) : source_->CellPrefix(col, ref, length);
    return {};
}

std::u16string TableGrid::Cell(int col, int row) const
{
    CheckCell(col, row);
    // Header and number cells never reach texts_ or the source; a number follows the row's
    // position, so it changes as rows move.
    if (row == 0)
        return headers_[static_cast<std::size_t>(col)];
    if (col == 0)
        return numbered_ ? Decimal(row) : std::u16string();
    if (const std::u16string* own = OwnText(col, row))
        return *own;
    return BaseText(col, row, std::u16string::npos);
}

std::u16string TableGrid::CellPrefix(int col, int row, std::size_t length) const
{
    CheckCell(col, row);
    if (row == 0 || col == 0)
        return Cell(col, row);
    // An own text is cut here, while the source is asked for its prefix instead.
    if (const std::u16string* own = OwnText(col, row))
        return own->substr(0, length);
    return BaseText(col, row, length);
}

void TableGrid::SetCell(int col, int row, std::u16string_view text)
{
    CheckCell(col, row);
    if (row == 0) {
        std::u16string& header = headers_[static_cast<std::size_t>(col)];
        if (header == text)
            return;
        header.assign(text);
        modified_ = true;
        if (Telling())
            observer_->GridHeaderChanged(col);
        return;
    }
    if (col == 0) {
        // Column 0 accepts only the text it already shows: setting "3" on row 3 of a numbered grid
        // does nothing, and any other text throws.
        if (text != Cell(col, row))
            throw GridError("The row numbers take no text");
        return;
    }
    if (StoreCell(col, row, text) && Telling())
        observer_->GridCellChanged(col, row);
}

bool TableGrid::StoreCell(int col, int row, std::u16string_view text)
{
    const std::u16string* own = OwnText(col, row);
    // A text equal to what the cell shows changes nothing and leaves modified_ alone.
    if (own ? *own == text : BaseText(col, row, std::u16string::npos) == text)
        return false;
    const std::uint64_t key = Key(RefOf(row), col);
    // A text equal to the source's drops the own text, so the cell reads the source again and
    // HasOwnTexts may turn false.
    if (own && BaseText(col, row, std::u16string::npos) == text)
        texts_.erase(key);  // the cell reads as it would without a text of its own
    else
        texts_[key].assign(text);
    modified_ = true;
    return true;
}

void TableGrid::SetCells(int col, int row, const CellTexts& texts)
{
    if (texts.empty())
        return;
    std::size_t widest = 0;
    for (const auto& line : texts)
        widest = std::max(widest, line.size());
    // The whole rectangle, as wide as its widest row, is checked before anything is stored, and
    // row 0 and column 0 are refused: 4 lines from row 8 of an 11-row grid fail.
    if (col < 1 || row < 1 || texts.size() > static_cast<std::size_t>(RowCount() - row) ||
        widest > static_cast<std::size_t>(ColCount() - col))
        throw GridError("Grid index out of range");
    // This is the bounding box of the cells that really changed; right stays -1 when none did.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < texts[i].size(); ++j) {
            const int c = col + static_cast<int>(j);
            const int r = row + static_cast<int>(i);
            if (StoreCell(c, r, texts[i][j])) {
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
        }
    if (right >= 0 && Telling()) {
        if (left == right && top == bottom)
            observer_->GridCellChanged(left, top);
        else
            observer_->GridCellsChanged(left, top, right, bottom);
    }
}

int TableGrid::ColWidth(int col) const
{
    CheckCell(col, 0);
    return colWidths_[static_cast<std::size_t>(col)];
}

void TableGrid::SetColWidth(int col, int width)
{
    CheckCell(col, 0);
    auto& w = colWidths_[static_cast<std::size_t>(col)];
    if (w == width)
        return;
    w = std::max(width, 0);
    if (Telling())
        observer_->GridColWidthChanged(col);
}

void TableGrid::SetRow(int row)
{
    CheckCell(0, row);
    if (row == row_)
        return;
    row_ = row;
    if (Telling())
        observer_->GridCurrentChanged();
}

void TableGrid::SetCol(int col)
{
    CheckCell(col, 0);
    if (col == col_)
        return;
    col_ = col;
    if (Telling())
        observer_->GridCurrentChanged();
}

void TableGrid::CopyRow(int dst, int src)
{
    // Header and number rows take no part; copying through SetCell reports each changed cell and
    // skips equal ones.
    if (dst < 1 || src < 1)
        throw GridError("Grid index out of range");
    CheckCell(0, dst);
    CheckCell(0, src);
    if (dst == src)
        return;
    for (int c = 1; c < ColCount(); ++c)
        SetCell(c, dst, Cell(c, src));
}

void TableGrid::DeleteRow(int row) { TakeRow(row); }

TableGrid::TakenRow TableGrid::TakeRow(int row)
{
    if (row < 1 || row >= RowCount())
        throw GridError("Grid index out of range");
    TakenRow taken;
    taken.grid_ = this;
    taken.ref_ = RefOf(row);
    // given_ ties the row to this generation of references, which SetSourceRows renumbers.
    taken.given_ = rowsGiven_;
    // The own texts are copied out by column before DropTextsOfRow erases them.
    if (!texts_.empty()) {
        const auto first = texts_.lower_bound(Key(taken.ref_, 0));
        const auto last = texts_.lower_bound(Key(taken.ref_, 0) + (std::uint64_t(1) << 32));
        for (auto it = first; it != last; ++it)
            taken.texts_.emplace_back(static_cast<int>(it->first & 0xFFFFFFFFu), it->second);
    }
    const bool telling = Telling();
    if (telling)
        observer_->GridRowsAboutToBeRemoved(row, row);
    DropTextsOfRow(taken.ref_);
    const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(front_) + (row - 1);
    // The shorter side moves. With RowCount 11, taking row 2 shifts the one row above down and
    // grows front_, while taking row 9 erases it and pulls the one row below up.
    if (row - 1 < RowCount() - 1 - row) {
        std::move_backward(rows_.begin() + static_cast<std::ptrdiff_t>(front_), at, at + 1);
        ++front_;
    } else {
        rows_.erase(at);
    }
    modified_ = true;
    ClampCurrent();
    if (telling) {
        observer_->GridRowsRemoved(row, row);
        observer_->GridCurrentChanged();
    }
    return taken;
}

// A row goes back only into the grid that gave it, and only before any later SetSourceRows.
bool TableGrid::CanPutBack(const TakenRow& taken) const { return taken.grid_ == this && taken.given_ == rowsGiven_; }

void TableGrid::PutRow(int row, TakenRow taken)
{
    if (!CanPutBack(taken))
        throw GridError("The row cannot go back into the grid");
    if (row < 1 || row > RowCount())
        throw GridError("Grid index out of range");
    for (auto& [col, text] : taken.texts_)
        if (col < ColCount())
            texts_[Key(taken.ref_, col)] = std::move(text);
    InsertRefs(row, {taken.ref_});
}

void TableGrid::InsertRows(int row, int count)
{
    if (row < 1 || row > RowCount() || count < 0 || count > INT_MAX - RowCount())
        throw GridError("Grid index out of range");
    if (UINT32_MAX - nextOwn_ < static_cast<std::uint32_t>(count))
        throw GridError("Too many rows");
    if (count == 0)
        return;
    std::vector<RowRef> refs(static_cast<std::size_t>(count));
    for (RowRef& ref : refs)
        ref = NewOwnRef();
    InsertRefs(row, refs);
}

void TableGrid::InsertRefs(int row, const std::vector<RowRef>& refs)
{
    const int count = static_cast<int>(refs.size());
    const bool telling = Telling();
    if (telling)
        observer_->GridRowsAboutToBeInserted(row, row + count - 1);
    // The rows on the shorter side of the place move: those above it up
    // into the room DeleteRow left at the front, or those below it down.
    if (static_cast<std::size_t>(count) <= front_ && row - 1 < RowCount() - row) {
        const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(front_);
        // For example, with front_ 3 and two rows at row 2, the one row above moves from index 3
        // to 1, front_ becomes 1, and the new references fill indexes 2 and 3.
        std::move(first, first + (row - 1), first - count);
        front_ -= static_cast<std::size_t>(count);
        std::copy(refs.begin(), refs.end(), rows_.begin() + static_cast<std::ptrdiff_t>(front_) + (row - 1));
    } else {
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(front_) + (row - 1), refs.begin(), refs.end());
    }
    modified_ = true;
    if (telling) {
        observer_->GridRowsInserted(row, row + count - 1);
        observer_->GridCurrentChanged();
    }
}

void TableGrid::SetSourceRows(int first, std::shared_ptr<const GridRowSource> source, int count)
{
    if (first < 1 || first > RowCount() || count < 0 || count > INT_MAX - first)
        throw GridError("Invalid row count");
    // This is the data-row count afterwards: first 4 keeps 3 rows, so taking 100 gives 103.
    const auto total = static_cast<std::size_t>(first) - 1 + static_cast<std::size_t>(count);

    // The data rows kept become rows of the grid's own, numbered afresh; a
    // kept row of the earlier source keeps the texts it read from it.
    std::map<std::uint64_t, std::u16string> texts;
    std::vector<RowRef> rows;
    // Room for rows added after the show: the first Add Row on a long font
    // does not copy the row index.
    rows.reserve(total + total / 2 + 16);
    for (int r = 1; r < first; ++r) {
        const RowRef own = kOwn + static_cast<RowRef>(r);
        for (int c = 1; c < ColCount(); ++c) {
            // Cell returns what the row shows, source text included, so a kept row shows the same
            // after the switch; empty texts need no entry, since an own row reads empty anyway.
            std::u16string text = Cell(c, r);
            if (!text.empty())
                texts.emplace(Key(own, c), std::move(text));
        }
        rows.push_back(own);
    }
    if (source) {
        // Source rows are referenced by index 0 to count - 1; without a source, own references
        // follow the kept ones.
        for (int i = 0; i < count; ++i)
            rows.push_back(static_cast<RowRef>(i));
    } else {
        for (int i = 0; i < count; ++i)
            rows.push_back(kOwn + static_cast<RowRef>(first + i));
    }

    AboutToBeReset();
    rows_ = std::move(rows);
    front_ = 0;
    texts_ = std::move(texts);
    source_ = std::move(source);
    // The source fills every column there is now; columns added later stay empty.
    sourceCols_ = source_ ? ColCount() : 0;
    // The last own reference used is kOwn + total, so 103 data rows leave kOwn + 104 as the next
    // one.
    nextOwn_ = kOwn + static_cast<RowRef>(total + 1);
    // No TakenRow taken before this can be put back any more.
    ++rowsGiven_;
    modified_ = true;
    ClampCurrent();
    Reset();
}

std::optional<std::size_t> TableGrid::SourceRowOf(int row) const
{
    CheckCell(0, row);
    if (row == 0)
        return std::nullopt;
    const RowRef ref = RefOf(row);
    // Own rows, and any row while no source is set, have no source row.
    if ((ref & kOwn) != 0 || !source_)
        return std::nullopt;
    return ref;
}

std::optional<std::size_t> TableGrid::SourceRowOfCell(int col, int row) const
{
    CheckCell(col, row);
    // A cell with its own text, or in a column the source does not fill, reads no source row.
    if (row == 0 || col == 0 || col >= sourceCols_ || OwnText(col, row))
        return std::nullopt;
    return SourceRowOf(row);
}

bool TableGrid::HasOwnTexts(int row) const
{
    CheckCell(0, row);
    if (row == 0)
        return true;
    const RowRef ref = RefOf(row);
    if ((ref & kOwn) != 0 || !source_)
        return true;
    if (texts_.empty())
        return false;
    // The first key at or after the row's reference carries that reference in its high bits only
    // if the row has an own text.
    const auto it = texts_.lower_bound(Key(ref, 0));
    return it != texts_.end() && (it->first >> 32) == ref;
}

void TableGrid::SetNumbered(bool numbered)
{
    if (numbered == numbered_)
        return;
    // Numbering touches column 0 of every row, so the whole grid is reset.
    AboutToBeReset();
    numbered_ = numbered;
    modified_ = true;
    Reset();
}

} // namespace qm
