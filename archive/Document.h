#pragma once
// The in-memory form of the one archive that is open: a list of fonts, each
// with its name, its directory words, the record tags of its object and its
// rows. Numbers and hashes are held as numbers, texts as the archive's 8-bit
// bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArchiveText.h"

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

struct Font {
    ArchiveText Name;  // as the directory holds it; a save trims it
    DirectoryWords Words;
    // The property records of the font's object as read: the rows are read
    // from the data of each record in turn, and the last one's stay. A save
    // writes one record of the rows; none for a font that was not read.
    std::vector<RecordTag> Records;
    FontRowList Rows;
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

} // namespace qm
