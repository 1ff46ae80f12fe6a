#pragma once
// The in-memory form of the one archive that is open.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArchiveText.h"
#include "platform/ByteStream.h"

namespace qm {

// The two opaque words of a font's directory entry, written back unchanged.
struct FontHeader {
    std::uint32_t Word1 = 0;
    std::uint32_t Word2 = 0;
    friend bool operator==(const FontHeader&, const FontHeader&) = default;
};

// One embedded property record of a font object: [0] its name hash and
// [1] its type hash, each as 8 upper-case hexadecimal digits.
using StreamTag = std::array<ArchiveText, 2>;

// One property of a row, as names and text.
struct PropertyText {
    ArchiveText Type;   // the type's name, e.g. "int"
    ArchiveText Name;   // the property's name, e.g. "RefPhysicalHeight"
    ArchiveText Value;  // the value as text; integers and booleans in decimal
    friend bool operator==(const PropertyText&, const PropertyText&) = default;
};

using FontRow = std::vector<PropertyText>;
using FontRowList = std::vector<FontRow>;

// Invariants:
//  1. FontNames, FontHeaders, FontStreamTags and FontRows have one entry per font.
//  2. The streams of font f are the next FontStreamTags[f].size() entries of
//     FontStreams after those of the fonts before it; saving may append empty
//     streams so that every font has one at its own index.
//  3. ShownFont is -1 or the index of an existing font.
struct Document {
    std::vector<ArchiveText> FontNames;
    std::vector<FontHeader> FontHeaders;
    std::vector<std::vector<StreamTag>> FontStreamTags;
    std::vector<std::unique_ptr<ByteStream>> FontStreams;
    std::vector<FontRowList> FontRows;
    std::int32_t ShownFont = -1;

    std::size_t FontCount() const { return FontNames.size(); }
    bool HasFont(std::int64_t index) const { return index >= 0 && static_cast<std::size_t>(index) < FontCount(); }

    // Empties the document as closing the window does: FontNames,
    // FontStreamTags, FontStreams (releasing its streams), FontRows and
    // FontHeaders, in this order. ShownFont is left as it is.
    void Clear();
};

// How messages name a font: counted from 1, as the user counts the font
// list, with its name as the list shows it (through the ANSI code page,
// quoted as Quoted does): `font 3 "Mossy Mono"`. Just `font 3` where the
// name is not known.
std::string FontLabel(std::size_t font, std::string_view name);
std::string FontLabel(std::size_t font);

} // namespace qm
