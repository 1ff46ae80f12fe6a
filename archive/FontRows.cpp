#include "Document.h"

#include <numeric>
#include <stdexcept>

#include "archive/RowBytes.h"

namespace qm {

FontRows::FontRows(FontRowList rows) : refs_(rows.size()), held_(std::move(rows))
{
    for (std::size_t r = 0; r < refs_.size(); ++r)
        refs_[r] = static_cast<std::uint32_t>(r) | kHeld;
}

FontRows::FontRows(std::shared_ptr<const StoredRows> stored) : refs_(stored->RowCount()), stored_(std::move(stored))
{
    std::iota(refs_.begin(), refs_.end(), std::uint32_t(0));
}

FontRow FontRows::Row(std::size_t r) const
{
    FontRow scratch;
    const FontRow& row = Row(r, scratch);
    return &row == &scratch ? std::move(scratch) : row;
}

const FontRow& FontRows::Row(std::size_t r, FontRow& scratch) const
{
    if (refs_[r] & kHeld)
        return held_[refs_[r] & ~kHeld];
    scratch = DecodeRow(stored_->RowBytes(refs_[r]));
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
    if (!stored_ || !stored_->allCanonical || refs_.size() != stored_->RowCount() ||
        stored_->starts.back() != stored_->stream.size())
        return {};
    for (std::size_t r = 0; r < refs_.size(); ++r)
        if (refs_[r] != r)
            return {};
    return stored_->stream;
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
    if (refs_[r] & kHeld)
        held_[refs_[r] & ~kHeld] = std::move(row);
    else
        refs_[r] = Hold(std::move(row));
}

void FontRows::Insert(std::size_t r, FontRow row)
{
    refs_.reserve(refs_.size() + 1);
    const std::uint32_t ref = Hold(std::move(row));
    refs_.insert(refs_.begin() + static_cast<std::ptrdiff_t>(r), ref);
}

void FontRows::Erase(std::size_t r)
{
    if (refs_[r] & kHeld)
        held_[refs_[r] & ~kHeld] = FontRow();  // its memory, not its slot
    refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(r));
}

FontRow& FontRows::Append(FontRow row)
{
    refs_.reserve(refs_.size() + 1);
    refs_.push_back(Hold(std::move(row)));
    return held_.back();
}

void FontRows::AppendFrom(FontRows& from, std::size_t r)
{
    const std::uint32_t ref = from.refs_[r];
    if (ref & kHeld) {
        Append(std::move(from.held_[ref & ~kHeld]));
        return;
    }
    if (stored_ && stored_ != from.stored_)
        throw std::logic_error("rows of two files in one font");
    stored_ = from.stored_;
    refs_.push_back(ref);
}

bool operator==(const FontRows& a, const FontRows& b)
{
    if (a.size() != b.size())
        return false;
    FontRow scratchA, scratchB;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a.stored_ && a.stored_ == b.stored_ && a.refs_[r] == b.refs_[r] && a.IsOriginal(r))
            continue;
        if (a.Row(r, scratchA) != b.Row(r, scratchB))
            return false;
    }
    return true;
}

} // namespace qm
