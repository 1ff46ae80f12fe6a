#pragma once
// Blocks of cells as text, the way spreadsheets (Excel, LibreOffice Calc,
// Google Sheets) put them on the clipboard and take them from it: one line
// per row, each line ended by a line break, the cells of a row separated by
// tabs. A cell that holds a tab or a line break, or that begins with a
// double quote, is written in double quotes with its own double quotes
// doubled.
#include <string>
#include <string_view>

#include "table/RowTable.h"

namespace qm {

// The block as text: every row ended by "\n" (the clipboard of Windows
// turns that into CR LF), cells quoted only where they must be.
std::u16string FormatTabSeparated(const CellTexts& cells);

// The block a text holds. Rows end at CR LF, LF or CR; a line break at the
// end of the text ends the last row and starts none ("" holds no rows, "\n"
// one empty cell). A cell that begins with a double quote is read as quoted
// when its closing quote is followed by a tab, a line break or the end of
// the text: up to that quote, tabs and line breaks included, "" standing for
// one quote. Any other cell is read as it stands, quotes included, up to the
// next tab or line break. Rows may come out of different lengths.
CellTexts ParseTabSeparated(std::u16string_view text);

// Whether a text is more than a piece of one cell's text: it holds a tab or
// a line break, which only cells copied as a block (or several lines) do.
bool HoldsCells(std::u16string_view text);

} // namespace qm
