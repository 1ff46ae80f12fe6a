#pragma once
// The font table: the grid that shows one font's rows, the commit that
// carries the grid back into the document, and the row commands.
//
// Layout after every show: cell (0, 0) "#", property names as the headers of
// row 0, column 0 numbering the data rows 1 to n. The data columns 1 to 4 are
// always FileName, Language, RefPhysicalHeight and DrawScale, whatever order
// the font's rows hold them in; other property names follow in the order
// they first occur.
#include <memory>
#include <optional>
#include <string>

#include "archive/Document.h"
#include "table/TableGrid.h"

namespace qm {

inline constexpr int kHeaderRow = 0;
inline constexpr int kNumberColumn = 0;
inline constexpr int kFirstDataColumnWidth = 150;
inline constexpr int kNumberColumnWidth = 20;

// What a cell shows for a property: "True" or "False" for a "bool" (true
// only for the value 1), the value as text for any other type.
std::u16string DisplayValue(const Property& property);

// Replaces `rows` with the grid's data rows: one property per data column,
// columns 1 to 4 converted by their fixed meaning (trimmed texts, an integer
// or 0, 1 for "true" in any letter case or 0), further columns blank.
// Every property is built from the cell that shows it. A grid that shows
// `rows` themselves (see SelectFont) goes on showing what it showed.
void CommitGrid(const TableGrid& grid, FontRowList& rows);
void CommitGrid(const TableGrid& grid, FontRows& rows);

// Rebuilds the grid from `rows`: header, row numbers, display values, column
// widths 20/150/64/150/64..., current cell (1, 1).
// A font without rows shows the header alone. The grid keeps the rows (a
// copy of them, or the rows moved in) and converts a cell to its display
// value only when the cell is read.
void ShowRows(TableGrid& grid, FontRows rows);

// The property each data cell would show, without a grid: ShowRows's
// columns for `rows`, read a row at a time. For a font that the table does
// not show (finding a text, say).
class ShownProperties {
public:
    // Reads `rows`, which must stay alive and unchanged meanwhile.
    explicit ShownProperties(const FontRows& rows);
    // What `grid` reads for its rows from the font it shows (see
    // TableGrid::SourceRowOf), while it shows it; none for a grid that
    // shows no font.
    static std::optional<ShownProperties> OfGrid(const TableGrid& grid);

    const FontRows& Rows() const;
    int DataColumns() const;
    // The property that data column `col` shows in row `row`, or none;
    // valid until the next call.
    const Property* Shown(int col, std::size_t row) const;

private:
    ShownProperties() = default;
    std::shared_ptr<const GridRowSource> source_;
};

// The mark of a data cell of the schema's columns 1 to 4: what its commit
// would change beyond trimming (see CellMark); nothing for other cells, and
// nothing in a grid that shows no font's rows (its rows not numbered, as the
// window's empty grid before any open).
std::optional<std::u16string> GridCellMark(const TableGrid& grid, int col, int row);

// Whether the open archive holds edits that no save has written: edits in
// the grid since it was shown, or edits that a commit carried into the
// document. Opening and switching fonts are no change, and neither is the
// commit's tidying of values the user did not touch.
//
// Where every change is a step of an edit history (the window's undo
// stack), the history tells instead (Follow): the archive holds unsaved
// edits exactly while the history stands anywhere but where the last open
// or save left it. Undoing back to there leaves nothing unsaved, whatever
// the grid went through; redoing past it, or a new step, makes the edits
// unsaved again.
class UnsavedChanges {
public:
    // Where the edit history stands against the last open or save.
    class History {
    public:
        virtual ~History() = default;
        virtual bool AtSaved() const = 0;
        // The document is the file now.
        virtual void MarkSaved() = 0;
    };

    bool Any(const TableGrid& grid) const { return history_ ? !history_->AtSaved() : committed_ || grid.Modified(); }
    // The grid is about to be committed into the shown font.
    void Committing(const Document& doc, const TableGrid& grid)
    {
        if (doc.HasFont(doc.ShownFont) && grid.Modified())
            committed_ = true;
    }
    // An open or a save: the document is the file.
    void Clear(TableGrid& grid)
    {
        committed_ = false;
        grid.SetModified(false);
        if (history_)
            history_->MarkSaved();
    }
    // From now on `history` (which outlives this) tells; null: the grid and
    // the commits tell again.
    void Follow(History* history) { history_ = history; }

private:
    bool committed_ = false;
    History* history_ = nullptr;
};

// The font list's selection became `itemIndex`: commits the grid into the
// font shown so far (if any), makes the selected font the shown one and shows
// it; with no font selected (-1), ShownFont becomes -1 and the grid shows an
// empty header.
//
// The grid reads the shown font's rows where they are, in the document,
// until the next SelectFont or CloseShownFont: meanwhile the document must
// not drop them or change them otherwise. The commit then builds only the
// rows it changes (rows added or edited, rows it tidies) and leaves the
// others where they are; the document ends up exactly as CommitGrid would
// leave it.
void SelectFont(Document& doc, TableGrid& grid, int itemIndex);
// The same, keeping count of the edits the commit carries into the document.
void SelectFont(Document& doc, TableGrid& grid, int itemIndex, UnsavedChanges& changes);

// Before the document is emptied or replaced: the grid stops reading the
// shown font's rows and shows the empty header, and no font is shown
// (ShownFont -1). What the grid held is dropped, uncommitted.
void CloseShownFont(Document& doc, TableGrid& grid);
// The same, and the document is emptied, all its memory freed.
void CloseDocument(Document& doc, TableGrid& grid);

// Appends an empty, numbered row and makes its column 1 current.
void AddRow(TableGrid& grid);

// The row Delete Row would remove: the current row, or 0 when it is the first
// data row (or the header), which is never deleted.
int RowToDelete(const TableGrid& grid);
// "Do you really want to delete row #R?"
std::u16string DeleteRowQuestion(int row);
inline constexpr char16_t kDeleteRowCaption[] = u"Quillmark";
// Removes data row `row` (at least 2), renumbers the rest and keeps the
// current cell on the same row number, or on the new last row.
void DeleteRow(TableGrid& grid, int row);

} // namespace qm
