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
#include "table/TableGrid.h"

namespace qm {

// Where a text was found: the name of font `font` (row 0, col 0), or the
// data cell (col, row) of its table, counted as the table counts them.
struct Found {
    std::uint32_t font = 0;
    std::uint32_t row = 0;
    std::uint32_t col = 0;
    friend auto operator<=>(const Found&, const Found&) = default;
};

// Every place that holds `text`, in the order of the font list and, in a
// font, its name first and then its table row by row, left to right. The
// font the grid shows is searched in the grid, edits included. A cell
// shows a switch as "True" or "False" and a number in decimal digits. An
// empty text, or one with a character that the code page lacks, is found
// nowhere.
std::vector<Found> FindAll(const Document& doc, const TableGrid& grid, std::u16string_view text);

// The index of the place to go to from `from` in `found` (not empty): the
// first one after it, or before it going `backward`, round the end.
std::size_t NextFound(const std::vector<Found>& found, const Found& from, bool backward);

} // namespace qm
