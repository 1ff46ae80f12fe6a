#pragma once
// An archive as the values a save writes, and nothing else: each font's
// trimmed name and directory words, and each row's values in the row
// schema's order. Two archives whose values are equal save to the same
// bytes. What diff and merge compare, and what a merge is made of.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Document.h"
#include "archive/RowSchema.h"

namespace qm::merge {

// One value of a row: its bytes for a text, its number otherwise.
struct Value {
    std::string text;
    std::int32_t number = 0;
    friend bool operator==(const Value&, const Value&) = default;
};

using RowValues = std::array<Value, kRowSchema.size()>;

struct FontValues {
    std::string name;  // trimmed, 8-bit
    DirectoryWords words;
    std::vector<RowValues> rows;
    friend bool operator==(const FontValues&, const FontValues&) = default;
};

struct ArchiveValues {
    std::vector<FontValues> fonts;
    friend bool operator==(const ArchiveValues&, const ArchiveValues&) = default;
};

// What a save of `doc` would write. Fails with qm::Exception, naming the
// row and font, where the save would fail.
ArchiveValues ValuesOf(const Document& doc);

// A document whose save writes exactly `values`.
Document DocumentOf(const ArchiveValues& values);

} // namespace qm::merge
