#pragma once
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "table/TableGrid.h"

namespace qm::test {

// A grid row's texts as UTF-8, for readable comparisons.
inline std::vector<std::string> GridRow(const TableGrid& g, int row)
{
    std::vector<std::string> out;
    for (int c = 0; c < g.ColCount(); ++c)
        out.push_back(Utf16ToUtf8(g.Cell(c, row)));
    return out;
}

// A test's UTF-8 text as UTF-16. The texts are the tests' own and valid;
// a truncated sequence throws rather than reading past the end.
inline std::u16string Utf16(const std::string& utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3F);
        i += extra + 1;
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

inline void Type(TableGrid& g, int col, int row, const std::string& utf8) { g.SetCell(col, row, Utf16(utf8)); }

} // namespace qm::test
