#include "Document.h"

#include <algorithm>
#include <stdexcept>

#include "archive/RowBytes.h"

namespace qm {

FontRows::FontRows(FontRowList rows) : refs_(rows.size()), held_(std::move(rows))
{
    for (std::size_t r = 0; r < refs_.size(); ++r)
        refs_[r] = static_cast<std::uint32_t>(r) | kHeld;
}

FontRows::FontRows(std::shared_ptr<const StoredRows> stored) : inOrder_(true), stored_(std::move(stored)) {}

void FontRows::Spell()
{
    if (!inOrder_)
        return;
    const auto count = static_cast<std::uint32_t>(stored_->RowCount());
    refs_.reserve(count);
    for (std::uint32_t r = 0; r < count; ++r)
        refs_.push_back(r);
    inOrder_ = false;
}

FontRow FontRows::Row(std::size_t r) const
{
    FontRow scratch;
    const FontRow& row = Row(r, scratch);
    return &row == &scratch ? std::move(scratch) : row;
}

const FontRow& FontRows::Row(std::size_t r, FontRow& scratch) const
{
    const std::uint32_t ref = Ref(r);
    if (ref & kHeld)
        return held_[ref & ~kHeld];
    scratch = DecodeRow(stored_->RowBytes(ref));
    return scratch;
}

FontRowList FontRows::Rows() const
{
    FontRowList rows(size());
    for (std::size_t r = 0; r < size(); ++r)
        rows[r] = Row(r);
    return rows;
}

std::span<const std::uint8_t> FontRows::WholeStream() const
{
    if (!stored_ || !stored_->allCanonical || size() != stored_->RowCount() ||
        stored_->starts.back() != stored_->stream.size())
        return {};
    for (std::size_t r = 0; !inOrder_ && r < refs_.size(); ++r)
        if (refs_[r] != r)
            return {};
    return stored_->stream;
}

void FontRows::RoomForOneMore()
{
    // Made before a row is held, so that a failure leaves nothing half done.
    if (refs_.size() == refs_.capacity())
        refs_.reserve(std::max<std::size_t>(16, 2 * refs_.size()));
}

std::uint32_t FontRows::Hold(FontRow row)
{
    // A row held before and no longer referred to leaves an empty slot; the
    // slots are reused only by a new sequence (see AppendFrom).
    held_.push_back(std::move(row));
    return static_cast<std::uint32_t>(held_.size() - 1) | kHeld;
}

void FontRows::Replace(std::size_t r, FontRow row)
{
    Spell();
    if (refs_[r] & kHeld)
        held_[refs_[r] & ~kHeld] = std::move(row);
    else
        refs_[r] = Hold(std::move(row));
}

void FontRows::Insert(std::size_t r, FontRow row)
{
    Spell();
    RoomForOneMore();
    const std::uint32_t ref = Hold(std::move(row));
    refs_.insert(refs_.begin() + static_cast<std::ptrdiff_t>(r), ref);
}

void FontRows::Erase(std::size_t r)
{
    Spell();
    if (refs_[r] & kHeld)
        held_[refs_[r] & ~kHeld] = FontRow();  // its memory, not its slot
    refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(r));
}

FontRow& FontRows::Append(FontRow row)
{
    Spell();
    RoomForOneMore();
    refs_.push_back(Hold(std::move(row)));
    return held_.back();
}

void FontRows::AppendFrom(FontRows& from, std::size_t r)
{
    const std::uint32_t ref = from.Ref(r);
    if (ref & kHeld) {
        Append(std::move(from.held_[ref & ~kHeld]));
        return;
    }
    if (stored_ && stored_ != from.stored_)
        throw std::logic_error("rows of two files in one font");
    Spell();
    stored_ = from.stored_;
    refs_.push_back(ref);
}

bool operator==(const FontRows& a, const FontRows& b)
{
    if (a.size() != b.size())
        return false;
    FontRow scratchA, scratchB;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a.stored_ && a.stored_ == b.stored_ && a.Ref(r) == b.Ref(r) && a.IsOriginal(r))
            continue;
        if (a.Row(r, scratchA) != b.Row(r, scratchB))
            return false;
    }
    return true;
}

} // namespace qm
