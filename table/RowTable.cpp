/*
 * Keeps a table of rows and properties whose cells read either a text of the table's own or a cell
 * of a shared RowSource. A row is known by a reference: either a source row's index or a number
 * carrying the kOwn bit for rows the table made itself. Own texts sit in one ordered map keyed
 * with the reference in the high 32 bits and the property in the low 32, so each row's texts form
 * one contiguous range. The first inOrder_ rows are source rows 0 to inOrder_-1 and are not stored
 * at all. rows_ lists the rest from front_ on; the slots before front_ are free room left by
 * removals. Edits that would break that prefix first call Spell. Observers hear of each change
 * before and after it, and SetSourceRows raises rowsGiven_ so that earlier taken rows can no
 * longer return.
 */
#include "RowTable.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <numeric>

namespace qm {

// The default ignores the length and reads the whole cell.
std::u16string RowSource::CellPrefix(std::size_t row, int property, std::size_t) const { return Cell(row, property); }

RowTable::RowRef RowTable::NewOwnRef()
{
    // References are 32 bits wide, so the count stops with an error before it would wrap.
    if (nextOwn_ == UINT32_MAX)
        throw TableError(QM_TEXT("table", "Too many rows"));
    return nextOwn_++;
}

std::uint64_t RowTable::NewStamp()
{
    // One counter shared by every table and thread: each call returns a number larger than any
    // earlier one, starting at 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void RowTable::AboutToBeReset()
{
    if (Telling())
        observer_->TableAboutToBeReset();
}

void RowTable::Reset()
{
    if (Telling())
        observer_->TableReset();
}

void RowTable::BeginUpdate()
{
    // Calls nest: only the outermost BeginUpdate tells the observer of a reset.
    if (updateDepth_++ == 0 && observer_)
        observer_->TableAboutToBeReset();
}

void RowTable::EndUpdate()
{
    // Only the matching outermost EndUpdate tells the observer. An EndUpdate with no BeginUpdate
    // before it does nothing.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && observer_)
        observer_->TableReset();
}

void RowTable::DropTextsOfRow(RowRef ref)
{
    if (texts_.empty())
        return;
    // The property sits in the low 32 bits, so every key of `ref` lies in [Key(ref, 0), Key(ref,
    // 0) + 2^32).
    texts_.erase(texts_.lower_bound(Key(ref, 0)), texts_.lower_bound(Key(ref, 0) + (std::uint64_t(1) << 32)));
}

void RowTable::Spell()
{
    if (inOrder_ == 0)
        return;
    const std::size_t count = static_cast<std::size_t>(RowCount());
    std::vector<RowRef> rows;
    // Room for rows added after the first move: Add Row does not copy the
    // index then.
    rows.reserve(count + count / 2 + 16);
    // Writes the prefix out and drops the free room. For example, inOrder_ 3 with rows_ {_, _, a,
    // b} and front_ 2 becomes {0, 1, 2, a, b}, with front_ 0.
    rows.resize(inOrder_);
    std::iota(rows.begin(), rows.end(), RowRef(0));
    rows.insert(rows.end(), rows_.begin() + static_cast<std::ptrdiff_t>(front_), rows_.end());
    rows_ = std::move(rows);
    front_ = 0;
    inOrder_ = 0;
}

void RowTable::DropTextsOfSourceRows(std::size_t first, std::size_t last)
{
    if (texts_.empty() || first >= last)
        return;
    // Source references equal source row indices, so this erases the texts of source rows first to
    // last-1.
    texts_.erase(texts_.lower_bound(Key(static_cast<RowRef>(first), 0)),
                 texts_.lower_bound(Key(static_cast<RowRef>(last), 0)));
}

std::vector<int> RowTable::RowsInSourceOrderWithOwnTexts() const
{
    std::vector<int> rows;
    if (!source_)
        return rows;
    // The texts are ordered by row reference, the source's rows first.
    for (auto it = texts_.begin(); it != texts_.end() && (it->first >> 32) < inOrder_;) {
        const auto ref = static_cast<RowRef>(it->first >> 32);
        rows.push_back(static_cast<int>(ref));
        // Jumps past the row's remaining properties to the next reference.
        it = texts_.lower_bound(Key(ref + 1, 0));
    }
    return rows;
}

void RowTable::SetRowCount(int count)
{
    Changed();
    if (count < 0)
        throw TableError(QM_TEXT("table", "Invalid row count"));
    const int old = RowCount();
    if (count == old)
        return;
    // Checked before the observer is told, so a failed growth announces nothing.
    if (count > old && UINT32_MAX - nextOwn_ < static_cast<std::uint32_t>(count - old))
        throw TableError(QM_TEXT("table", "Too many rows"));
    const bool telling = Telling();
    if (telling) {
        if (count > old)
            observer_->RowsAboutToBeInserted(old, count - 1);
        else
            observer_->RowsAboutToBeRemoved(count, old - 1);
    }
    if (count > old) {
        // Grown by half at least: a row added at a time (Add Row) copies
        // the row index only now and then, not every time.
        const std::size_t needed = front_ + static_cast<std::size_t>(count) - inOrder_;
        if (needed > rows_.capacity())
            rows_.reserve(std::max(needed, rows_.capacity() + rows_.capacity() / 2));
        while (RowCount() < count)
            rows_.push_back(NewOwnRef());
    } else if (static_cast<std::size_t>(count) < inOrder_) {
        // Cut within the rows in order: they stay in order.
        for (std::size_t i = front_; i < rows_.size(); ++i)
            DropTextsOfRow(rows_[i]);
        DropTextsOfSourceRows(static_cast<std::size_t>(count), inOrder_);
        rows_.clear();
        front_ = 0;
        inOrder_ = static_cast<std::size_t>(count);
    } else {
        // Texts are dropped while RefOf can still find the rows, before rows_ shrinks.
        for (int r = count; r < old; ++r)
            DropTextsOfRow(RefOf(r));
        rows_.resize(front_ + static_cast<std::size_t>(count) - inOrder_);
        // With no rows left stored, the free room at the front is given back.
        if (rows_.size() == front_) {
            rows_.clear();
            front_ = 0;
        }
    }
    if (telling) {
        if (count > old)
            observer_->RowsInserted(old, count - 1);
        else
            observer_->RowsRemoved(count, old - 1);
    }
}

void RowTable::SetPropertyCount(int count)
{
    Changed();
    if (count < 0)
        throw TableError(QM_TEXT("table", "Invalid property count"));
    if (count == PropertyCount())
        return;
    AboutToBeReset();
    if (count < PropertyCount()) {
        for (auto it = texts_.begin(); it != texts_.end();)
            it = static_cast<int>(it->first & 0xFFFFFFFFu) >= count ? texts_.erase(it) : std::next(it);
        // Lowering this means a property removed and added again reads blank, not the source's
        // cells.
        sourceProperties_ = std::min(sourceProperties_, count);
    }
    names_.resize(static_cast<std::size_t>(count));
    Reset();
}

const std::u16string& RowTable::PropertyName(int property) const
{
    if (property < 0 || property >= PropertyCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
    return names_[static_cast<std::size_t>(property)];
}

void RowTable::SetPropertyName(int property, std::u16string_view name)
{
    Changed();
    if (property < 0 || property >= PropertyCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
    std::u16string& stored = names_[static_cast<std::size_t>(property)];
    // An unchanged name sends no notification.
    if (stored == name)
        return;
    stored.assign(name);
    if (Telling())
        observer_->PropertyNameChanged(property);
}

void RowTable::CheckRow(int row) const
{
    if (row < 0 || row >= RowCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
}

void RowTable::CheckCell(int row, int property) const
{
    if (row < 0 || row >= RowCount() || property < 0 || property >= PropertyCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
}

const std::u16string* RowTable::OwnText(int row, int property) const
{
    if (texts_.empty())
        return nullptr;
    const auto it = texts_.find(Key(RefOf(row), property));
    // The pointer stays valid only until texts_ changes.
    return it == texts_.end() ? nullptr : &it->second;
}

std::u16string RowTable::BaseText(int row, int property, std::size_t length) const
{
    const RowRef ref = RefOf(row);
    // Source text is read only for a source row, and only for properties the table had when the
    // source was given. Own rows, a table without a source, and properties added later all read
    // empty.
    if ((ref & kOwn) == 0 && source_ && property < sourceProperties_)
        return length == std::u16string::npos ? source_->Cell(ref, property)
                                              : source_->CellPrefix(ref, property, length);
    return {};
}

std::u16string RowTable::Cell(int row, int property) const
{
    CheckCell(row, property);
    if (const std::u16string* own = OwnText(row, property))
        return *own;
    return BaseText(row, property, std::u16string::npos);
}

std::u16string RowTable::CellPrefix(int row, int property, std::size_t length) const
{
    CheckCell(row, property);
    if (const std::u16string* own = OwnText(row, property))
        return own->substr(0, length);
    return BaseText(row, property, length);
}

void RowTable::SetCell(int row, int property, std::u16string_view text)
{
    Changed();
    CheckCell(row, property);
    // The observer hears only when the stored text actually changed.
    if (StoreCell(row, property, text) && Telling())
        observer_->CellsChanged(row, property, row, property);
}

bool RowTable::StoreCell(int row, int property, std::u16string_view text)
{
    const std::u16string* own = OwnText(row, property);
    // No change when the cell already reads `text`, from its own text or from the source.
    if (own ? *own == text : BaseText(row, property, std::u16string::npos) == text)
        return false;
    const std::uint64_t key = Key(RefOf(row), property);
    // Example: source "Arial", own text "Arial Bold", new text "Arial": the own text is erased.
    // texts_ thus holds only texts that differ from what the source would give.
    if (own && BaseText(row, property, std::u16string::npos) == text)
        texts_.erase(key);  // the cell reads as it would without a text of its own
    else
        texts_[key].assign(text);
    return true;
}

void RowTable::SetCells(int row, int property, const CellTexts& texts)
{
    Changed();
    if (texts.empty())
        return;
    std::size_t widest = 0;
    for (const auto& line : texts)
        widest = std::max(widest, line.size());
    // The lines must fit below `row` and to the right of `property`. Lines may be shorter than the
    // widest one; their missing cells are left as they are.
    if (property < 0 || row < 0 || row > RowCount() || property > PropertyCount() ||
        texts.size() > static_cast<std::size_t>(RowCount() - row) ||
        widest > static_cast<std::size_t>(PropertyCount() - property))
        throw TableError(QM_TEXT("table", "Table index out of range"));
    // The bounding rectangle of the cells that changed, told in one notification. For example,
    // changes at (row 2, property 1) and (row 3, property 4) report rows 2 to 3 and properties 1
    // to 4.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < texts[i].size(); ++j) {
            const int p = property + static_cast<int>(j);
            const int r = row + static_cast<int>(i);
            if (StoreCell(r, p, texts[i][j])) {
                left = std::min(left, p);
                right = std::max(right, p);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
        }
    if (right >= 0 && Telling())
        observer_->CellsChanged(top, left, bottom, right);
}

RowTable::TakenRow RowTable::TakeRow(int row)
{
    Changed();
    CheckRow(row);
    const auto r = static_cast<std::size_t>(row);
    // The last of the rows in order leaves the others in order.
    const bool lastInOrder = r + 1 == inOrder_;
    // A prefix row other than the last cannot leave the prefix in place, so the rows are written
    // out first.
    if (r < inOrder_ && !lastInOrder)
        Spell();
    TakenRow taken;
    taken.table_ = this;
    taken.ref_ = RefOf(row);
    // A generation stamp: SetSourceRows raises rowsGiven_, after which CanPutBack refuses this
    // row.
    taken.given_ = rowsGiven_;
    if (!texts_.empty()) {
        const auto first = texts_.lower_bound(Key(taken.ref_, 0));
        const auto last = texts_.lower_bound(Key(taken.ref_, 0) + (std::uint64_t(1) << 32));
        for (auto it = first; it != last; ++it)
            taken.texts_.emplace_back(static_cast<int>(it->first & 0xFFFFFFFFu), it->second);
    }
    const bool telling = Telling();
    if (telling)
        observer_->RowsAboutToBeRemoved(row, row);
    DropTextsOfRow(taken.ref_);
    if (lastInOrder) {
        // Removing the last prefix row just shortens the prefix; rows_ is untouched.
        --inOrder_;
    } else {
        // Within rows_, at t of its `held` rows.
        const std::size_t t = r - inOrder_;
        const std::size_t held = rows_.size() - front_;
        const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(front_ + t);
        // The shorter side moves. For example, with held 10 and t 2, the 2 rows above shift down
        // one slot and front_ grows; with t 7, erase moves the 2 rows below up.
        if (t < held - 1 - t) {
            std::move_backward(rows_.begin() + static_cast<std::ptrdiff_t>(front_), at, at + 1);
            ++front_;
        } else {
            rows_.erase(at);
        }
    }
    if (telling)
        observer_->RowsRemoved(row, row);
    return taken;
}

// Only the same table, and only while no SetSourceRows has happened since the row was taken.
bool RowTable::CanPutBack(const TakenRow& taken) const { return taken.table_ == this && taken.given_ == rowsGiven_; }

void RowTable::PutRow(int row, TakenRow taken)
{
    Changed();
    if (!CanPutBack(taken))
        throw TableError(QM_TEXT("table", "The row cannot go back into the table"));
    if (row < 0 || row > RowCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
    if (!ExtendsOrder(row, {taken.ref_}) && static_cast<std::size_t>(row) < inOrder_)
        Spell();  // before anything changes
    // Texts of properties removed since the row was taken are left out.
    for (auto& [property, text] : taken.texts_)
        if (property < PropertyCount())
            texts_[Key(taken.ref_, property)] = std::move(text);
    InsertRefs(row, {taken.ref_});
}

void RowTable::InsertRows(int row, int count)
{
    Changed();
    if (row < 0 || row > RowCount() || count < 0 || count > INT_MAX - RowCount())
        throw TableError(QM_TEXT("table", "Table index out of range"));
    if (UINT32_MAX - nextOwn_ < static_cast<std::uint32_t>(count))
        throw TableError(QM_TEXT("table", "Too many rows"));
    if (count == 0)
        return;
    std::vector<RowRef> refs(static_cast<std::size_t>(count));
    for (RowRef& ref : refs)
        ref = NewOwnRef();
    InsertRefs(row, refs);
}

bool RowTable::ExtendsOrder(int row, const std::vector<RowRef>& refs) const
{
    // Example: TakeRow(9) with inOrder_ 10 shortens the prefix to 9; PutRow(9) of that reference
    // restores it to 10 without storing anything.
    return source_ && refs.size() == 1 && static_cast<std::size_t>(row) == inOrder_ && refs.front() == inOrder_;
}

void RowTable::InsertRefs(int row, const std::vector<RowRef>& refs)
{
    const int count = static_cast<int>(refs.size());
    // The source's next row put back after the rows in order is one of them
    // again; anything inserted among them spells them out first.
    const bool extendsOrder = ExtendsOrder(row, refs);
    if (!extendsOrder && static_cast<std::size_t>(row) < inOrder_)
        Spell();
    const bool telling = Telling();
    if (telling)
        observer_->RowsAboutToBeInserted(row, row + count - 1);
    // How many stored rows lie above the insertion point.
    const std::size_t t = static_cast<std::size_t>(row) - inOrder_;  // the place within rows_
    const std::size_t held = rows_.size() - front_;
    // The rows on the shorter side of the place move: those above it up
    // into the room TakeRow left at the front, or those below it down.
    if (extendsOrder) {
        ++inOrder_;
    } else if (static_cast<std::size_t>(count) <= front_ && t < held - t) {
        const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(front_);
        std::move(first, first + static_cast<std::ptrdiff_t>(t), first - count);
        front_ -= static_cast<std::size_t>(count);
        std::copy(refs.begin(), refs.end(), rows_.begin() + static_cast<std::ptrdiff_t>(front_ + t));
    } else {
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(front_ + t), refs.begin(), refs.end());
    }
    if (telling)
        observer_->RowsInserted(row, row + count - 1);
}

void RowTable::SetSourceRows(int first, std::shared_ptr<const RowSource> source, int count)
{
    Changed();
    if (first < 0 || first > RowCount() || count < 0 || count > INT_MAX - first)
        throw TableError(QM_TEXT("table", "Invalid row count"));
    const auto total = static_cast<std::size_t>(first) + static_cast<std::size_t>(count);

    if (first == 0 && source) {
        // The source's rows in order, not spelled out.
        AboutToBeReset();
        // Swapping with an empty vector releases the index's memory as well as its contents.
        std::vector<RowRef>().swap(rows_);
        front_ = 0;
        inOrder_ = total;
        texts_.clear();
        source_ = std::move(source);
        sourceProperties_ = PropertyCount();
        // Own references are numbered after every row the table now has, so later own rows never
        // collide with existing ones. In the other branch, kept rows take kOwn+0 to first-1.
        nextOwn_ = kOwn + static_cast<RowRef>(total);
        // Any row taken before this can no longer be put back.
        ++rowsGiven_;
        Reset();
        return;
    }

    // The rows kept become rows of the table's own, numbered afresh; a kept
    // row of the earlier source keeps the texts it read from it.
    std::map<std::uint64_t, std::u16string> texts;
    std::vector<RowRef> rows;
    // Room for rows added after the show: the first Add Row on a long font
    // does not copy the row index.
    rows.reserve(total + total / 2 + 16);
    for (int r = 0; r < first; ++r) {
        const RowRef own = kOwn + static_cast<RowRef>(r);
        for (int p = 0; p < PropertyCount(); ++p) {
            // This is read through the old source_ before it is replaced, so the kept rows keep
            // what they showed. Empty texts need not be stored, because an own row reads empty
            // anyway.
            std::u16string text = Cell(r, p);
            if (!text.empty())
                texts.emplace(Key(own, p), std::move(text));
        }
        rows.push_back(own);
    }
    if (source) {
        for (int i = 0; i < count; ++i)
            rows.push_back(static_cast<RowRef>(i));
    } else {
        for (int i = 0; i < count; ++i)
            rows.push_back(kOwn + static_cast<RowRef>(first + i));
    }

    AboutToBeReset();
    rows_ = std::move(rows);
    front_ = 0;
    inOrder_ = 0;
    texts_ = std::move(texts);
    source_ = std::move(source);
    // Without a source, no property reads from one.
    sourceProperties_ = source_ ? PropertyCount() : 0;
    nextOwn_ = kOwn + static_cast<RowRef>(total);
    ++rowsGiven_;
    Reset();
}

std::optional<std::size_t> RowTable::SourceRowOf(int row) const
{
    CheckRow(row);
    const RowRef ref = RefOf(row);
    // An own row, or a table without a source, has no source row. Otherwise the reference is the
    // source row's index.
    if ((ref & kOwn) != 0 || !source_)
        return std::nullopt;
    return ref;
}

std::optional<std::size_t> RowTable::SourceRowOfCell(int row, int property) const
{
    CheckCell(row, property);
    // None when the cell's own text hides the source, or when the property lies past those the
    // source covers.
    if (property >= sourceProperties_ || OwnText(row, property))
        return std::nullopt;
    return SourceRowOf(row);
}

bool RowTable::HasOwnTexts(int row) const
{
    CheckRow(row);
    const RowRef ref = RefOf(row);
    // Every text of an own row is the table's own, so such a row counts as having own texts.
    if ((ref & kOwn) != 0 || !source_)
        return true;
    if (texts_.empty())
        return false;
    const auto it = texts_.lower_bound(Key(ref, 0));
    // Finds the row's first key if it has one; otherwise the next row's key, or the end of the
    // map.
    return it != texts_.end() && (it->first >> 32) == ref;
}

} // namespace qm
