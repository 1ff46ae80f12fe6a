#include "TabSeparated.h"

namespace qm {
namespace {

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

bool NeedsQuotes(const std::u16string& cell)
{
    if (!cell.empty() && cell.front() == u'"')
        return true;
    return cell.find_first_of(u"\t\r\n") != std::u16string::npos;
}

// Where a quoted cell starting at `start` (its opening quote) ends: the
// position of its closing quote, or npos when it has none that is followed
// by a tab, a line break or the end.
std::size_t ClosingQuote(std::u16string_view text, std::size_t start)
{
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] != u'"')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'"') {
            ++i;  // a doubled quote
            continue;
        }
        if (i + 1 == text.size() || text[i + 1] == u'\t' || IsLineBreak(text[i + 1]))
            return i;
        return std::u16string_view::npos;  // a quote inside: not a quoted cell
    }
    return std::u16string_view::npos;
}

} // namespace

std::u16string FormatTabSeparated(const CellTexts& cells)
{
    std::u16string text;
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j > 0)
                text += u'\t';
            const std::u16string& cell = row[j];
            if (!NeedsQuotes(cell)) {
                text += cell;
                continue;
            }
            text += u'"';
            for (const char16_t c : cell) {
                if (c == u'"')
                    text += u'"';
                text += c;
            }
            text += u'"';
        }
        text += u'\n';
    }
    return text;
}

CellTexts ParseTabSeparated(std::u16string_view text)
{
    CellTexts rows;
    if (text.empty())
        return rows;
    std::vector<std::u16string> row;
    std::size_t i = 0;
    while (true) {
        // One cell from i.
        std::u16string cell;
        std::size_t close = std::u16string_view::npos;
        if (i < text.size() && text[i] == u'"')
            close = ClosingQuote(text, i);
        if (close != std::u16string_view::npos) {
            for (std::size_t k = i + 1; k < close; ++k) {
                cell += text[k];
                if (text[k] == u'"')
                    ++k;  // the second of a doubled quote
            }
            i = close + 1;
        } else {
            const std::size_t end = std::min(text.find_first_of(u"\t\r\n", i), text.size());
            cell.assign(text.substr(i, end - i));
            i = end;
        }
        row.push_back(std::move(cell));
        if (i < text.size() && text[i] == u'\t') {
            ++i;
            continue;
        }
        // The row ends: at a line break or at the end of the text.
        rows.push_back(std::move(row));
        row.clear();
        if (i >= text.size())
            break;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++i;
        if (i >= text.size())
            break;  // the line break ended the text
    }
    return rows;
}

bool HoldsCells(std::u16string_view text) { return text.find_first_of(u"\t\r\n") != std::u16string_view::npos; }

} // namespace qm
