/*
 * Holds each font's rows as the exact bytes a save writes, and converts between documents, these
 * values and archive bytes. A RowList starts by sharing a file's StoredRows whole, and lists its
 * rows one by one (List) before any change. Rows it encodes itself go into fixed 64 KiB blocks
 * that never move, so earlier pointers into them stay valid. ValuesOf reuses a file's bytes for
 * rows a save keeps as they are and encodes the rest. FontsAsBytes then hands the writer each
 * font's row count, followed by its rows in as few contiguous pieces as they lie in.
 */
#include "ArchiveValues.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "archive/Format.h"
#include "archive/RowBytes.h"
#include "platform/ByteWriter.h"
#include "platform/Errors.h"
#include "text/FormCommon.h"

namespace qm::merge {
namespace {

// Rows encoded here go into blocks of this size (a larger row into one of
// its own), which never move.
constexpr std::size_t kBlock = std::size_t(64) << 10;

} // namespace

// Shares the file's rows as a whole; refs_ stays empty until a change needs the rows listed one by
// one.
RowList::RowList(std::shared_ptr<const StoredRows> rows) : stored_(std::move(rows)) {}

RowList::RowList(const std::vector<RowValues>& rows)
{
    // Each row is encoded by push_back, so a text over the limit makes construction fail with
    // qm::Exception.
    refs_.reserve(rows.size());
    for (const RowValues& row : rows)
        push_back(row);
}

std::vector<RowValues> RowList::Values() const
{
    std::vector<RowValues> rows;
    rows.reserve(size());
    for (std::size_t r = 0; r < size(); ++r)
        rows.push_back((*this)[r]);
    return rows;
}

// own_ and ownLeft_ are left out: two lists filling the same last block would each write at their
// own offset and overwrite each other's rows. The copy still keeps the other's blocks alive, since
// own_ sits in keep_.
RowList::RowList(const RowList& other) : stored_(other.stored_), refs_(other.refs_), keep_(other.keep_) {}

RowList& RowList::operator=(const RowList& other)
{
    if (this != &other) {
        stored_ = other.stored_;
        refs_ = other.refs_;
        keep_ = other.keep_;
        // Dropping own_ makes the next row this list encodes open a fresh block instead of writing
        // into a block whose bytes other's refs may point into.
        own_.reset();
        ownLeft_ = 0;
    }
    return *this;
}

const RowValues RowList::operator[](std::size_t r) const
{
    // Decodes the row's bytes into saved values and copies each property's text or number by the
    // schema's kind; the other member of each Value stays at its default.
    const SavedRow saved = SavedValuesOfCanonicalRow(Bytes(r));
    RowValues row;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        if (kRowSchema[k].kind == PropertyKind::Text)
            row[k].text = saved[k].text.view();
        else
            row[k].number = saved[k].number;
    }
    return row;
}

const RowValues RowList::at(std::size_t r) const
{
    if (r >= size())
        throw std::out_of_range("RowList::at");
    return (*this)[r];
}

void RowList::List()
{
    // A list already listed, or one with nothing stored, is left as it is. A stored list with no
    // rows still drops stored_ below, after which size() reads the empty refs_.
    if (!refs_.empty() || !stored_)
        return;
    const std::size_t n = stored_->RowCount();
    refs_.reserve(n);
    for (std::size_t r = 0; r < n; ++r) {
        const auto bytes = stored_->RowBytes(r);
        refs_.push_back({bytes.data(), bytes.size()});
    }
    // The file's bytes must outlive the refs pointing into them, so stored_ moves into keep_
    // before it is dropped; from here on size() counts refs_.
    Keep(stored_);
    stored_.reset();
}

void RowList::Keep(const std::shared_ptr<const void>& keep)
{
    // Owners are compared by pointer, so one owner is held once however many rows point into it;
    // null owners are ignored.
    if (keep && std::find(keep_.begin(), keep_.end(), keep) == keep_.end())
        keep_.push_back(keep);
}

std::span<const std::uint8_t> RowList::Encoded(const RowValues& row)
{
    EncodedRow values;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        if (kRowSchema[k].kind == PropertyKind::Text) {
            if (row[k].text.size() > kMaxTextBytes)
                throw Exception("A " + std::string(kRowSchema[k].name) + " text is longer than 65535 bytes.");
            values[k].text = row[k].text;
        } else {
            // The number is kept as its 32-bit pattern: -1 becomes 0xFFFFFFFF.
            values[k].value = static_cast<std::uint32_t>(row[k].number);
        }
    }
    const std::size_t size = EncodedRowSize(values);
    // The block list is created on the first encoded row and put in keep_ at once, so copies of
    // this list keep the blocks alive too.
    if (!own_) {
        own_ = std::make_shared<std::vector<std::unique_ptr<std::uint8_t[]>>>();
        Keep(own_);
        ownLeft_ = 0;
    }
    std::uint8_t* out;
    // An oversized row goes before the last block, so that back() stays the block being filled and
    // ownLeft_ still describes it; with no blocks yet, ownLeft_ of 0 makes the next small row open
    // a fresh block.
    if (size > kBlock) {
        // A block of its own, before the block being filled.
        auto block = std::make_unique<std::uint8_t[]>(size);
        out = block.get();
        if (own_->empty()) {
            own_->push_back(std::move(block));
            ownLeft_ = 0;
        } else {
            own_->insert(own_->end() - 1, std::move(block));
        }
    } else {
        // A row that does not fit in what is left opens a new block and leaves the rest of the old
        // one unused: with 100 bytes left, a 300-byte row starts a new block at offset 0, leaving
        // 65236 bytes.
        if (size > ownLeft_) {
            own_->push_back(std::make_unique<std::uint8_t[]>(kBlock));
            ownLeft_ = kBlock;
        }
        // Blocks fill front to back; the used part is kBlock minus ownLeft_.
        out = own_->back().get() + (kBlock - ownLeft_);
        ownLeft_ -= size;
    }
    ByteWriter w(out, size);
    EncodeRow(values, w);
    w.Finish();
    return {out, size};
}

void RowList::push_back(const RowValues& row)
{
    // Listing first matters: while refs_ is empty the stored rows are the list, so a ref appended
    // without listing would hide them.
    List();
    const auto bytes = Encoded(row);
    refs_.push_back({bytes.data(), bytes.size()});
}

void RowList::Set(std::size_t r, const RowValues& row)
{
    // r must be below size(); it is not checked.
    List();
    const auto bytes = Encoded(row);
    refs_[r] = {bytes.data(), bytes.size()};
}

void RowList::Append(const RowList& from, std::size_t r) { Append(from, r, r + 1); }

void RowList::Append(const RowList& from, std::size_t first, std::size_t last)
{
    // An empty range appends nothing, whatever `from` holds.
    if (first >= last)
        return;
    // A whole stored list appended to a list that has never listed, encoded or kept anything is
    // shared as it stands; operator== then finds the two equal by pointer.
    if (empty() && !own_ && keep_.empty() && from.refs_.empty() && from.stored_ && first == 0 &&
        last == from.size()) {
        stored_ = from.stored_;
        return;
    }
    List();
    // While `from` holds its stored rows whole, only that StoredRows needs keeping. Otherwise
    // every owner of `from` is kept, even ones the copied range does not point into.
    if (from.refs_.empty()) {
        Keep(from.stored_);
        for (std::size_t r = first; r < last; ++r) {
            const auto bytes = from.stored_->RowBytes(r);
            refs_.push_back({bytes.data(), bytes.size()});
        }
    } else {
        for (const auto& keep : from.keep_)
            Keep(keep);
        refs_.insert(refs_.end(), from.refs_.begin() + static_cast<std::ptrdiff_t>(first),
                     from.refs_.begin() + static_cast<std::ptrdiff_t>(last));
    }
}

void RowList::AppendBytes(std::span<const std::uint8_t> bytes, const std::shared_ptr<const void>& keep)
{
    List();
    Keep(keep);
    refs_.push_back({bytes.data(), bytes.size()});
}

void RowList::Erase(std::size_t first, std::size_t last)
{
    List();
    // first <= last <= size() is required.
    refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(first), refs_.begin() + static_cast<std::ptrdiff_t>(last));
}

void RowList::reserve(std::size_t rows)
{
    List();
    refs_.reserve(rows);
}

std::vector<std::span<const std::uint8_t>> RowList::Pieces() const
{
    std::vector<std::span<const std::uint8_t>> pieces;
    // Unlisted stored rows lie back to back in the file's stream, from the first start entry to
    // the last one, so they make one piece.
    if (refs_.empty()) {
        if (stored_ && stored_->RowCount() > 0)
            pieces.push_back(stored_->stream.subspan(stored_->starts.front(),
                                                     stored_->starts.back() - stored_->starts.front()));
        return pieces;
    }
    for (const Ref& ref : refs_) {
        // A ref that continues where the previous piece ends is merged into it: refs of 40 and 60
        // bytes at offsets 0 and 40 of one block become one 100-byte piece.
        if (!pieces.empty() && pieces.back().data() + pieces.back().size() == ref.data)
            pieces.back() = {pieces.back().data(), pieces.back().size() + ref.size};
        else
            pieces.emplace_back(ref.data, ref.size);
    }
    return pieces;
}

bool operator==(const RowList& a, const RowList& b)
{
    if (a.size() != b.size())
        return false;
    // Two unlisted lists sharing one StoredRows are equal without reading bytes; otherwise rows
    // are compared byte for byte, skipping memcmp where both point at the same bytes.
    if (a.refs_.empty() && b.refs_.empty() && a.stored_ == b.stored_)
        return true;
    for (std::size_t r = 0; r < a.size(); ++r) {
        const auto x = a.Bytes(r);
        const auto y = b.Bytes(r);
        if (x.size() != y.size() || (x.data() != y.data() && std::memcmp(x.data(), y.data(), x.size()) != 0))
            return false;
    }
    return true;
}

ArchiveValues ValuesOf(const Document& doc)
{
    ArchiveValues values;
    values.fonts.reserve(doc.FontCount());
    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        const Font& source = doc.Fonts[f];
        FontValues& font = values.fonts.emplace_back();
        font.name = Trim(source.Name.view());
        font.words = source.Words;
        const FontRows& rows = source.Rows;
        const std::shared_ptr<const StoredRows>& stored = rows.FileRowsInOrder();
        // A font whose file rows are all canonical and in order shares its StoredRows whole, with
        // no per-row work.
        if (stored && stored->allCanonical) {
            // What a save writes is what the file holds, row for row.
            font.rows = RowList(stored);
            continue;
        }
        // Rows a save writes from the file's bytes are taken from there, with their StoredRows
        // kept; the rest are re-encoded from their saved values.
        text::SavedRows saved(doc, f);
        font.rows.reserve(rows.size());
        // One buffer serves every row; each property is overwritten on every row, so nothing
        // carries over.
        RowValues row;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (stored && rows.IsCanonical(r)) {
                font.rows.AppendBytes(rows.OriginalBytes(r), stored);
                continue;
            }
            const SavedRow& s = saved[r];
            for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                if (kRowSchema[k].kind == PropertyKind::Text)
                    row[k].text = s[k].text.view();
                else
                    row[k].number = s[k].number;
            }
            font.rows.push_back(row);
        }
    }
    return values;
}

Document DocumentOf(const ArchiveValues& values)
{
    Document doc;
    doc.Fonts.reserve(values.fonts.size());
    // One FontRow of the schema's size is reused; every property is rebuilt from the value by the
    // schema's kind before EncodedRows appends it.
    FontRow row(kRowSchema.size());
    for (const FontValues& font : values.fonts) {
        Font& out = doc.Fonts.emplace_back();
        out.Name = ArchiveText(font.name);
        out.Words = font.words;
        EncodedRows rows;
        for (const RowValues& values : font.rows) {
            for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                const RowProperty& p = kRowSchema[k];
                row[k] = p.kind == PropertyKind::Text ? Property::OfText(p.typeHash, p.nameHash, values[k].text)
                                                      : Property::OfNumber(p.typeHash, p.nameHash, values[k].number);
            }
            rows.Append(row);
        }
        out.Rows = rows.Take();
    }
    return doc;
}

namespace {

// The fonts of `values` as their bytes, which `counts` holds the row counts of.
std::vector<SavedFontBytes> FontsAsBytes(const ArchiveValues& values, std::vector<std::array<std::uint8_t, 4>>& counts)
{
    std::vector<SavedFontBytes> fonts(values.fonts.size());
    // counts is sized once, before any span into it is taken, so the spans pushed below stay
    // valid; the caller must keep counts alive until the streams are written.
    counts.resize(values.fonts.size());
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        const FontValues& font = values.fonts[f];
        // The row count must fit the 4-byte field written ahead of the rows.
        if (font.rows.size() > 0xFFFFFFFFu)
            throw Exception("The " + FontLabel(f, font.name) + " has too many rows.");
        ByteWriter w(counts[f].data(), counts[f].size());
        w.U32(static_cast<std::uint32_t>(font.rows.size()));
        fonts[f].name = font.name;
        fonts[f].words = font.words;
        // Each font's stream is its 4-byte row count followed by the rows' bytes.
        fonts[f].stream.push_back(counts[f]);
        for (const auto& piece : font.rows.Pieces())
            fonts[f].stream.push_back(piece);
    }
    return fonts;
}

} // namespace

void SaveValues(const ArchiveValues& values, const Path& path)
{
    // counts outlives SaveArchive here, since the font streams point into it.
    std::vector<std::array<std::uint8_t, 4>> counts;
    SaveArchive(FontsAsBytes(values, counts), path);
}

std::unique_ptr<ByteBuffer> EncodeValues(const ArchiveValues& values)
{
    // As in SaveValues, counts lives until EncodeArchive has returned.
    std::vector<std::array<std::uint8_t, 4>> counts;
    return EncodeArchive(FontsAsBytes(values, counts));
}

} // namespace qm::merge
