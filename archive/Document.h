#pragma once
// The in-memory form of the one archive that is open: a list of fonts, each
// with its name, its directory words, the record tags of its object and its
// rows. Numbers and hashes are held as numbers, texts as the archive's 8-bit
// bytes.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArchiveText.h"
#include "platform/ByteBuffer.h"
#include "platform/Message.h"

namespace qm {

// The two opaque words of a font's directory entry, written back unchanged.
struct DirectoryWords {
    std::uint32_t Word1 = 0;
    std::uint32_t Word2 = 0;
    friend bool operator==(const DirectoryWords&, const DirectoryWords&) = default;
};

// One property record of a font's object: its name and type hashes.
struct RecordTag {
    std::uint32_t Name = 0;
    std::uint32_t Type = 0;
    friend bool operator==(const RecordTag&, const RecordTag&) = default;
};

// One property of a row: its type and name hashes and its value, as the
// archive holds it. A default property is blank: no type, no name, no
// value; the commit leaves one in every column past the row's properties.
struct Property {
    enum class Kind : std::uint8_t {
        Blank,
        Text,       // a text (type "class bCString")
        Number,     // a 32-bit value ("int" or "bool")
        Undecoded,  // a type this editor does not decode: its value is not kept
    };

    std::uint32_t Type = 0;
    std::uint32_t Name = 0;
    std::int32_t Number = 0;  // Kind::Number
    Kind Holds = Kind::Blank;
    ArchiveText Text;  // Kind::Text

    static Property OfText(std::uint32_t type, std::uint32_t name, ArchiveText text)
    {
        return {type, name, 0, Kind::Text, std::move(text)};
    }
    static Property OfNumber(std::uint32_t type, std::uint32_t name, std::int32_t number)
    {
        return {type, name, number, Kind::Number, {}};
    }
    static Property OfUndecoded(std::uint32_t type, std::uint32_t name) { return {type, name, 0, Kind::Undecoded, {}}; }

    bool IsBlank() const { return Holds == Kind::Blank; }
    friend bool operator==(const Property&, const Property&) = default;
};

// A property's value as text: a text's bytes, a number's decimal digits,
// nothing for a blank or undecoded property. Views the property's own text,
// which must outlive it.
class ValueText {
public:
    ValueText() = default;
    explicit ValueText(const Property& property);
    // A text's own bytes, which must outlive it.
    explicit ValueText(std::string_view text) : text_(text) {}
    // Without the leading and trailing characters of codes 0 to 32.
    ValueText Trimmed() const;
    std::string_view view() const { return digits_ ? std::string_view(buffer_, length_) : text_; }
    operator std::string_view() const { return view(); }
    friend bool operator==(const ValueText& a, std::string_view b) { return a.view() == b; }

private:
    std::string_view text_;
    char buffer_[12] = {};
    std::uint8_t length_ = 0;
    bool digits_ = false;
};

// A property's type and name as messages and the table's header show them:
// the name of a known hash, any other as 8 upper-case hexadecimal digits;
// nothing for a blank property.
ArchiveText TypeName(const Property& property);
ArchiveText PropertyName(const Property& property);

using FontRow = std::vector<Property>;
using FontRowList = std::vector<FontRow>;

// The rows of one row stream where the opened file holds them: the stream's
// bytes, where each row begins, and what each row's bytes are.
struct StoredRows {
    enum Form : std::uint8_t {
        // Exactly the bytes a save writes for the row.
        Canonical = 1,
        // Canonical, its switches 0 or 1 and its texts unchanged by the way
        // through the ANSI code page and back: the table shows the row and
        // takes it back as it is.
        Plain = 2,
    };

    std::shared_ptr<const ByteBuffer> file;  // the bytes below lie in it
    std::span<const std::uint8_t> stream;     // the row count, the rows, anything after them
    std::vector<std::uint32_t> starts;        // row i is [starts[i], starts[i + 1]) of the stream
    std::vector<std::uint8_t> forms;          // per row, Form bits
    bool allCanonical = false;

    std::size_t RowCount() const { return forms.size(); }
    std::span<const std::uint8_t> RowBytes(std::size_t i) const
    {
        return stream.subspan(starts[i], starts[i + 1] - starts[i]);
    }
};

// The rows of a font in order: each one either a row of the opened file,
// decoded when it is asked for, or a row held here (added, edited, or the
// rows of a document not read from a file). A row of the file costs four
// bytes until it is changed.
class FontRows {
public:
    FontRows() = default;
    // Holds `rows`.
    FontRows(FontRowList rows);
    FontRows(std::initializer_list<FontRow> rows) : FontRows(FontRowList(rows)) {}
    // The rows of the file, in order.
    explicit FontRows(std::shared_ptr<const StoredRows> stored);

    std::size_t size() const { return inOrder_ ? (stored_ ? stored_->RowCount() : 0) : refs_.size(); }
    bool empty() const { return size() == 0; }

    // Row r's properties.
    FontRow Row(std::size_t r) const;
    // Row r's properties: the held row itself, or the row of the file
    // decoded into `scratch`.
    const FontRow& Row(std::size_t r, FontRow& scratch) const;
    FontRowList Rows() const;

    // Whether row r is a row of the file, unchanged.
    bool IsOriginal(std::size_t r) const { return !(Ref(r) & kHeld); }
    // Whether row r is a row of the file whose bytes are what a save writes
    // for it (see StoredRows::Form).
    bool IsCanonical(std::size_t r) const { return HasForm(r, StoredRows::Canonical); }
    bool IsPlain(std::size_t r) const { return HasForm(r, StoredRows::Plain); }
    // The bytes of row r, a row of the file.
    std::span<const std::uint8_t> OriginalBytes(std::size_t r) const { return stored_->RowBytes(Ref(r)); }
    // The row stream of the file when a save would write it as it is: every
    // row of it, in order, canonical, with nothing after the last; else empty.
    std::span<const std::uint8_t> WholeStream() const;
    // The rows of the file when these are all of them, in order, none
    // changed; else null.
    const std::shared_ptr<const StoredRows>& FileRowsInOrder() const
    {
        static const std::shared_ptr<const StoredRows> kNone;
        return inOrder_ ? stored_ : kNone;
    }

    void Replace(std::size_t r, FontRow row);
    void Insert(std::size_t r, FontRow row);
    void Erase(std::size_t r);
    // The new last row, to be filled until the rows change again.
    FontRow& Append(FontRow row = {});
    // Appends row r of `from`, which gives up a row it holds.
    void AppendFrom(FontRows& from, std::size_t r);
    // Room for `rows` rows, `held` of them held: appending no more cannot fail.
    void reserve(std::size_t rows, std::size_t held = 0)
    {
        Spell();
        refs_.reserve(rows);
        held_.reserve(held);
    }

    friend bool operator==(const FontRows& a, const FontRows& b);

private:
    static constexpr std::uint32_t kHeld = 0x80000000u;  // else the index of a row of the file
    bool HasForm(std::size_t r, std::uint8_t form) const
    {
        const std::uint32_t ref = Ref(r);
        return !(ref & kHeld) && (stored_->forms[ref] & form);
    }
    std::uint32_t Ref(std::size_t r) const { return inOrder_ ? static_cast<std::uint32_t>(r) : refs_[r]; }
    // Gives the rows of the file in order their references, before a change.
    void Spell();
    std::uint32_t Hold(FontRow row);
    void RoomForOneMore();

    // While the rows are those of the file in order, their references are
    // not spelled out.
    bool inOrder_ = false;
    std::vector<std::uint32_t> refs_;
    std::vector<FontRow> held_;
    std::shared_ptr<const StoredRows> stored_;
};

// Rows encoded one after another into a row stream of their own, which the
// rows of a font then read as they read the rows of an opened file: a
// document made row by row (from text, say) holds its rows once, as the
// bytes a save writes, and a save writes them as they are.
class EncodedRows {
public:
    EncodedRows();
    // Room for about `bytes` bytes of rows.
    void Reserve(std::size_t bytes);
    // Appends a row. A row that a row stream cannot hold as it is (other
    // properties than the row schema's, in another order, or a text longer
    // than 65535 bytes) is held as it is instead.
    void Append(const FontRow& row);
    std::size_t size() const { return count_; }
    std::size_t StreamSize() const { return stream_->Size(); }
    // The rows appended, in order; nothing is left here.
    FontRows Take();

private:
    std::shared_ptr<ByteBuffer> stream_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint8_t> forms_;
    std::vector<std::pair<std::size_t, FontRow>> held_;  // by row index, in order
    std::size_t count_ = 0;
    bool allCanonical_ = true;
};

struct Font {
    ArchiveText Name;  // as the directory holds it; a save trims it
    DirectoryWords Words;
    // The property records of the font's object as read: the rows are read
    // from the data of each record in turn, and the last one's stay. A save
    // writes one record of the rows; none for a font that was not read.
    std::vector<RecordTag> Records;
    FontRows Rows;
    friend bool operator==(const Font&, const Font&) = default;
};

// ShownFont is -1 or the index of an existing font.
struct Document {
    std::vector<Font> Fonts;
    std::int32_t ShownFont = -1;

    std::size_t FontCount() const { return Fonts.size(); }
    bool HasFont(std::int64_t index) const { return index >= 0 && static_cast<std::size_t>(index) < FontCount(); }
};

// How messages name a font: counted from 1, as the user counts the font
// list, with its name as the list shows it (through the ANSI code page,
// quoted as Quoted does): `font 3 "Mossy Mono"`. Just `font 3` where the
// name is not known.
std::string FontLabel(std::size_t font, std::string_view name);
std::string FontLabel(std::size_t font);
// The same, as messages the window can show in the user's language.
Message FontLabelMessage(std::size_t font, std::string_view name);
Message FontLabelMessage(std::size_t font);

} // namespace qm
