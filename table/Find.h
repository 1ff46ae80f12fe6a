#pragma once
// Finding a text in the open archive as the font list and the table show
// it: in the fonts' names and in every data cell of every font, letter case
// aside, in the archive's code page.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "table/RowTable.h"

namespace qm {

// Where a text was found: the name of font `font`, or the cell (row,
// property) of its table, counted as the table counts them (from 0). The
// order is the search's: a font's name before its cells.
struct Found {
    enum class Place : std::uint8_t { Name, Cell };
    std::uint32_t font = 0;
    Place place = Place::Name;
    std::uint32_t row = 0;
    std::uint32_t property = 0;

    static Found Name(std::uint32_t font) { return {font, Place::Name, 0, 0}; }
    static Found Cell(std::uint32_t font, std::uint32_t row, std::uint32_t property)
    {
        return {font, Place::Cell, row, property};
    }
    friend auto operator<=>(const Found&, const Found&) = default;
};

// What a find looks through, taken from a document and the table that shows
// one of its fonts as they stand: each font's name and rows, and for the
// shown font the table's rows where they differ from the font's (rows
// added, moved or edited, their cells' texts as the table shows them). The
// rows of the file are shared, not copied, so taking one costs little
// beyond a pass over the table's rows.
//
// A scope is made and destroyed on the thread that owns the document (the
// document's texts count their users without atomics); in between, any
// thread may search it, the document and the table changing meanwhile.
class FindScope {
public:
    // When the table's rows are looked through: Now, or Later, in Prepare:
    // the table is copied whole (its row order costs a few bytes a row),
    // and the thread that searches the scope looks through that copy.
    enum class TableRows { Now, Later };
    FindScope(const Document& doc, const RowTable& table, TableRows when = TableRows::Now);
    // For TableRows::Later, once, on any thread, before the scope is
    // searched or compared. Once `stop` is set, it gives up, leaving the
    // scope unfit to be searched.
    void Prepare(const std::atomic<bool>* stop = nullptr);

    // Whether every text is found at the same places in both: the same
    // names, the same rows of the file and held rows of the same values in
    // the same places. May say no where the places are the same after all.
    bool SameAs(const FindScope& other) const;
    // The rows looked through, the names aside.
    std::size_t RowCount() const { return rowCount_; }

    struct Font;
    const std::vector<Font>& Fonts() const { return fonts_; }

private:
    // The shown font's rows as `table` has them.
    void ReadTable(const RowTable& table, const std::atomic<bool>* stop = nullptr);

    std::vector<Font> fonts_;
    std::size_t rowCount_ = 0;
    std::optional<RowTable> table_;  // TableRows::Later: the copy, until Prepare
    std::size_t tableFont_ = 0;
    bool tableHasSource_ = false;  // the table reads the font's rows
    bool tableShowsRows_ = false;  // all their properties
};

struct FindScope::Font {
    std::string name;
    FontRows rows;  // a copy: it shares the file's bytes
    // The shown font where the table does not show its rows one for one:
    // per table row, a source row, or kOwnRow | an index into ownTexts.
    bool tabled = false;
    int sourceProperties = 0;
    std::vector<std::uint32_t> tableRows;
    std::vector<std::vector<std::string>> ownTexts;  // every cell, in the code page

    static constexpr std::uint32_t kOwnRow = 0x80000000u;
};

// Every place that holds `text`, in the order of the font list and, in a
// font, its name first and then its table row by row, left to right. The
// font the table shows is searched in the table, edits included. A cell
// shows a switch as "True" or "False" and a number in decimal digits. An
// empty text, or one with a character that the code page lacks, is found
// nowhere.
//
// The rows that the file holds as a save writes them are looked at where
// they lie, their texts compared in place and their numbers only for a
// text of digits and minus signs; other rows are decoded.
std::vector<Found> FindAll(const Document& doc, const RowTable& table, std::u16string_view text);
// The same in a scope. Once `stop` is set, it gives up early with the
// places found so far (for a search whose answer is no longer wanted).
std::vector<Found> FindAll(const FindScope& scope, std::u16string_view text,
                           const std::atomic<bool>* stop = nullptr);
// FindAll of `text` in `scope`, given `previous`, all that FindAll found
// in the same scope (SameAs) for a text that `text` begins with: only those
// places are looked at again. `stop` as for FindAll.
std::vector<Found> NarrowFound(const FindScope& scope, std::u16string_view text, const std::vector<Found>& previous,
                               const std::atomic<bool>* stop = nullptr);

// The index of the place to go to from `from` in `found` (not empty): the
// first one after it, or before it going `backward`, round the end.
std::size_t NextFound(const std::vector<Found>& found, const Found& from, bool backward);

} // namespace qm
