#pragma once
// The font table: the table that shows one font's rows, the commit that
// carries the table back into the document, and the marks of its cells.
//
// After every show the table's properties 0 to 3 are always FileName,
// Language, RefPhysicalHeight and DrawScale, whatever order the font's rows
// hold them in; other property names follow in the order they first occur.
// Its rows are the font's rows.
#include <memory>
#include <optional>
#include <string>

#include "archive/Document.h"
#include "table/CellRules.h"
#include "table/RowTable.h"

namespace qm {

// The property each cell would show, without a table: SelectFont's
// properties for `rows`, read a row at a time. For a font that the table does
// not show (finding a text, say).
class ShownProperties {
public:
    // Reads `rows`, which must stay alive and unchanged meanwhile.
    explicit ShownProperties(const FontRows& rows);
    // What `table` reads for its rows from the font it shows (see
    // RowTable::SourceRowOf), while it shows it; none for a table that
    // shows no font.
    static std::optional<ShownProperties> OfTable(const RowTable& table);

    const FontRows& Rows() const;
    int Properties() const;
    // The property that table property `property` shows in row `row`, or
    // none; valid until the next call.
    const Property* Shown(std::size_t row, int property) const;

private:
    ShownProperties() = default;
    std::shared_ptr<const RowSource> source_;
};

// Whether the table is laid out for a font, by SelectFont or CloseShownFont:
// a view numbers its rows and marks its cells. Not so a table set up
// otherwise (the window's empty cells before any open).
bool ShowsFont(const RowTable& table);

// The mark of a cell of the schema's properties 0 to 3: what its commit
// would change beyond trimming (see CellMark); nothing for other cells, and
// nothing in a table that shows no font (ShowsFont).
std::optional<Message> TableCellMark(const RowTable& table, int row, int property);

// The font list's selection became `itemIndex`: commits the table into the
// font shown so far (if any), makes the selected font the shown one and
// shows it; with no font selected (-1), ShownFont becomes -1 and the table
// shows the schema's properties without rows.
//
// The commit: the shown font's rows become the table's rows, one property
// per table property, properties 0 to 3 converted by their fixed meaning
// (trimmed texts, an integer or 0, 1 for "true" in any letter case or 0),
// further properties blank.
//
// The table reads the shown font's rows where they are, in the document,
// until the next SelectFont or CloseShownFont: meanwhile the document must
// not drop them or change them otherwise. The commit then builds only the
// rows it changes (rows added or edited, rows it tidies) and leaves the
// others where they are.
void SelectFont(Document& doc, RowTable& table, int itemIndex);

// Before the document is emptied or replaced: the table stops reading the
// shown font's rows and shows the schema's properties without rows, and no
// font is shown (ShownFont -1). What the table held is dropped, uncommitted.
void CloseShownFont(Document& doc, RowTable& table);
// The same, and the document is emptied, all its memory freed.
void CloseDocument(Document& doc, RowTable& table);

// "Do you really want to delete row #R?", of the table's row `row`, named
// as the user counts the rows, from 1.
Message DeleteRowQuestion(int row);
inline constexpr char16_t kDeleteRowCaption[] = u"Quillmark";

} // namespace qm
