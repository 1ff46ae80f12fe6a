#pragma once
// The rules of the font table's cells: what the commit makes of a cell's
// text, and what it tells the user about it before it happens.
#include <optional>
#include <string>
#include <string_view>

#include "archive/Document.h"
#include "archive/RowSchema.h"

namespace qm {

// What a cell shows for a property: "True" or "False" for a "bool" (true
// only for the value 1), the value as text for any other type.
std::u16string DisplayValue(const Property& property);

// The property a committed cell becomes: the row property's type and name,
// and the value the cell's text stands for: for texts the text trimmed and
// in the code page; for integers the number, or 0 when the cell is not an
// integer text; for booleans 1 for "true" in any letter case and 0 for
// anything else.
Property CommittedProperty(const RowProperty& property, std::u16string_view cell);

// The property the commit makes of a cell of the column of `property` that
// shows `shown`, the row's property of that name (null: the cell is empty):
// CommittedProperty of the cell's text as the table shows it
// (DisplayValue). What a save writes for the rows of the font the table
// shows, without a table.
Property CommittedShownProperty(const RowProperty& property, const Property* shown);

// What the commit would do to a cell's text beyond trimming it, told for the
// user before it happens: e.g. "Not True or False: saved as False". Nothing
// when the committed value means what the trimmed text says. The same rules
// as CommittedProperty, so that the mark and the commit never disagree.
std::optional<Message> CellMark(PropertyKind kind, std::u16string_view cell);

// CellMark of a cell that shows the 8-bit text `value` (AnsiToUnicode of
// it), worked out on the 8-bit text without converting it where the code
// page allows.
std::optional<Message> ValueMark(PropertyKind kind, std::string_view value);

} // namespace qm
