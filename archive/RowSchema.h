#pragma once
// The properties of a font row: what the writer emits for every row, in this
// order, and what the font table shows in its data columns 1 to 4. Every
// piece of the program that knows a row's properties reads them here, so a
// new property is one more entry (and, for a new kind of value, its
// encoding in RowSchema.cpp and Writer.cpp, and its cell rules in
// table/CellRules.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/Document.h"
#include "archive/Hashes.h"

namespace qm {

enum class PropertyKind {
    Text,     // 8-bit text of at most 65535 bytes, written trimmed
    Integer,  // a signed 32-bit integer
    Bool,     // 0 or 1 (any other number is kept); shown as False or True
};

struct RowProperty {
    std::string_view name;   // as HashNameAnsi gives it
    std::uint32_t nameHash;
    std::uint32_t typeHash;
    PropertyKind kind;
};

inline constexpr std::array<RowProperty, 4> kRowSchema = {{
    {"FileName", hash::kFileName, hash::kStringType, PropertyKind::Text},
    {"Language", hash::kLanguage, hash::kStringType, PropertyKind::Text},
    {"RefPhysicalHeight", hash::kRefPhysicalHeight, hash::kIntType, PropertyKind::Integer},
    {"DrawScale", hash::kDrawScale, hash::kBoolType, PropertyKind::Bool},
}};

// The value types' names, for the hashes that are not properties.
inline constexpr std::string_view kStringTypeName = "class bCString";
inline constexpr std::string_view kIntTypeName = "int";
inline constexpr std::string_view kBoolTypeName = "bool";

// The property that stands for a name in a row: the last of the row's
// properties with that name hash (a blank property has no name), or null.
// A row may hold a name more than once; whatever takes a row's values (the
// save, the table's columns, the text forms, merge, check) takes this one.
const Property* LastPropertyNamed(const FontRow& row, std::uint32_t nameHash);

// LastPropertyNamed for each entry of kRowSchema, in order, in one pass.
using SchemaProperties = std::array<const Property*, kRowSchema.size()>;
SchemaProperties SchemaPropertiesOf(const FontRow& row);

// One property's value as a save writes it.
struct SavedValue {
    ValueText text;           // Text: trimmed, viewing the row's own text
    std::int32_t number = 0;  // Integer, Bool
};
using SavedRow = std::array<SavedValue, kRowSchema.size()>;

// What a save writes for a row: for each entry of kRowSchema, in order, the
// value of its property (SchemaPropertiesOf); texts trimmed (a number as
// its decimal text), integers and booleans as they are or, when the row
// holds a text there, through IntegerTextValue (failing with
// NotAnIntegerError on a text that is not an integer); a property the row
// lacks is an empty text or 0. The texts view into the row, which must
// outlive the result. With a `fontLabel` (e.g. `font 2 "Sans"`) the failure
// says `The RefPhysicalHeight value 'abc' in row ROWNUMBER of FONTLABEL is
// not a valid integer value.`
SavedRow SavedValues(const FontRow& row, std::size_t rowNumber = 0, const Message* fontLabel = nullptr);

} // namespace qm
