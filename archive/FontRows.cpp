/*
 * Keeps a font's rows as 32-bit references. While the rows are the file's rows in order, no
 * reference is stored, and Spell writes them out before the first change. A reference is either
 * the index of a row of the file, decoded from its bytes only when read, or kHeld plus the index
 * of a row in held_. EncodedRows writes rows into a fresh row stream that becomes the file of a
 * FontRows, and puts back the rows it cannot encode as held rows at their places.
 */
#include "Document.h"

#include <algorithm>
#include <stdexcept>

#include "archive/RowBytes.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {

// Every row becomes held: reference r is slot r of held_ with kHeld set, so row 2 gets 0x80000002.
FontRows::FontRows(FontRowList rows) : refs_(rows.size()), held_(std::move(rows))
{
    for (std::size_t r = 0; r < refs_.size(); ++r)
        refs_[r] = static_cast<std::uint32_t>(r) | kHeld;
}

FontRows::FontRows(std::shared_ptr<const StoredRows> stored) : inOrder_(true), stored_(std::move(stored)) {}

// Each method that changes the rows calls this first, since refs_ is empty while in order; a file
// of 3 rows gives 0, 1, 2.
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
    // The result refers to held_ or to scratch, so it stays valid only until the rows change or
    // scratch is reused.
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
    // starts has one entry more than there are rows, the last being where the last row ends; when
    // that equals the stream's size, nothing follows the rows.
    if (!stored_ || !stored_->allCanonical || size() != stored_->RowCount() ||
        stored_->starts.back() != stored_->stream.size())
        return {};
    // A held row carries kHeld and so never equals its index; an erased or moved row of the file
    // breaks refs_[r] == r.
    for (std::size_t r = 0; !inOrder_ && r < refs_.size(); ++r)
        if (refs_[r] != r)
            return {};
    return stored_->stream;
}

// Growing to at least 16 or to double before Hold means the insert or push_back after it cannot
// reallocate, so a held row never lacks its reference.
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
    // A row held already is overwritten in its slot; a row of the file keeps its bytes in the file
    // and gets a new held slot.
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
    // The reference points into held_, so the next change that grows held_ can leave it dangling.
    return held_.back();
}

void FontRows::AppendFrom(FontRows& from, std::size_t r)
{
    const std::uint32_t ref = from.Ref(r);
    if (ref & kHeld) {
        Append(std::move(from.held_[ref & ~kHeld]));
        return;
    }
    // A reference to a row of a file means something only against one StoredRows, so both fonts
    // must share it.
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
        // Two references to the same unchanged row of the same file name the same bytes, so they
        // are equal without decoding.
        if (a.stored_ && a.stored_ == b.stored_ && a.Ref(r) == b.Ref(r) && a.IsOriginal(r))
            continue;
        if (a.Row(r, scratchA) != b.Row(r, scratchB))
            return false;
    }
    return true;
}

} // namespace qm

namespace qm {
namespace {

// A row that a row stream holds as it is: the schema's properties in order,
// each of its kind, texts of at most 65535 bytes. Its values, as EncodeRow
// takes them.
bool Encodable(const FontRow& row, EncodedRow& values)
{
    if (row.size() != kRowSchema.size())
        return false;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        const RowProperty& schema = kRowSchema[k];
        const Property& p = row[k];
        const bool text = schema.kind == PropertyKind::Text;
        if (p.Type != schema.typeHash || p.Name != schema.nameHash ||
            p.Holds != (text ? Property::Kind::Text : Property::Kind::Number))
            return false;
        if (text) {
            values[k].text = p.Text.view();
            if (values[k].text.size() > kMaxTextBytes)
                return false;
        } else {
            values[k].value = static_cast<std::uint32_t>(p.Number);
        }
    }
    return true;
}

} // namespace

EncodedRows::EncodedRows() : stream_(std::make_shared<ByteBuffer>())
{
    const std::uint8_t count[4] = {};  // the row count, filled in by Take
    stream_->Write(count, sizeof count);
}

void EncodedRows::Reserve(std::size_t bytes) { stream_->Reserve(bytes); }

void EncodedRows::Append(const FontRow& row)
{
    EncodedRow values;
    const std::size_t start = stream_->Size();
    // A row whose bytes would end past 32 bits is held too; a held row takes its index from count_
    // but gets no start or form.
    if (!Encodable(row, values) || EncodedRowSize(values) > 0xFFFFFFFFu - start) {
        held_.emplace_back(count_++, row);
        return;
    }
    std::uint8_t bytes[1024];
    std::vector<std::uint8_t> large;
    const std::size_t size = EncodedRowSize(values);
    std::uint8_t* out = bytes;
    if (size > sizeof bytes) {
        large.resize(size);
        out = large.data();
    }
    ByteWriter w(out, size);
    EncodeRow(values, w);
    w.Finish();
    stream_->Write(out, size);

    // As the reader tells the forms of a row of a file (see StoredRows).
    bool canonical = true;
    bool plain = true;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        if (kRowSchema[k].kind == PropertyKind::Text) {
            // A save trims texts, so a text with leading or trailing codes 0 to 32 would be
            // written differently, and that makes the row not canonical.
            canonical = canonical && Trim(values[k].text).size() == values[k].text.size();
            plain = plain && AnsiRoundTrips(values[k].text);
        } else if (kRowSchema[k].kind == PropertyKind::Bool) {
            plain = plain && values[k].value <= 1;
        }
    }
    starts_.push_back(static_cast<std::uint32_t>(start));
    forms_.push_back(canonical ? (plain ? StoredRows::Canonical | StoredRows::Plain : StoredRows::Canonical) : 0);
    allCanonical_ = allCanonical_ && canonical;
    ++count_;
}

FontRows EncodedRows::Take()
{
    auto stored = std::make_shared<StoredRows>();
    ByteWriter count(stream_->Data(), 4);
    count.U32(static_cast<std::uint32_t>(starts_.size()));
    // The closing start is the stream's end, which gives the last row its end and lets WholeStream
    // see that nothing follows it.
    starts_.push_back(static_cast<std::uint32_t>(stream_->Size()));
    stored->stream = {stream_->Data(), stream_->Size()};
    stored->file = std::move(stream_);
    stored->starts = std::move(starts_);
    stored->forms = std::move(forms_);
    stored->allCanonical = allCanonical_;
    FontRows rows(std::move(stored));
    // The indices rise, and each was count_ when its row came, so inserting in order puts every
    // held row in place: A encoded, B held, C encoded gives the stream A, C, then Insert(1, B).
    for (auto& [r, row] : held_)
        rows.Insert(r, std::move(row));
    *this = EncodedRows();
    return rows;
}

} // namespace qm
