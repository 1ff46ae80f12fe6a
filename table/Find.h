#pragma once
// Finding a text in the open archive as the font list and the table show
// it: in the fonts' names and in every data cell of every font, letter case
// aside, in the archive's code page.
#include <cstddef>
#include <cstdint>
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

// Every place that holds `text`, in the order of the font list and, in a
// font, its name first and then its table row by row, left to right. The
// font the table shows is searched in the table, edits included. A cell
// shows a switch as "True" or "False" and a number in decimal digits. An
// empty text, or one with a character that the code page lacks, is found
// nowhere.
std::vector<Found> FindAll(const Document& doc, const RowTable& table, std::u16string_view text);

// The index of the place to go to from `from` in `found` (not empty): the
// first one after it, or before it going `backward`, round the end.
std::size_t NextFound(const std::vector<Found>& found, const Found& from, bool backward);

} // namespace qm
