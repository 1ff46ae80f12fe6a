#pragma once
#include <string>
#include <vector>

#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "table/CellRules.h"
#include "table/FontTable.h"
#include "table/RowTable.h"
#include "tests/support/DocumentHelpers.h"

namespace qm::test {

// A table row's texts as UTF-8, for readable comparisons.
inline std::vector<std::string> TableRow(const RowTable& t, int row)
{
    std::vector<std::string> out;
    for (int p = 0; p < t.PropertyCount(); ++p)
        out.push_back(Utf16ToUtf8(t.Cell(row, p)));
    return out;
}

// The table's property names as UTF-8.
inline std::vector<std::string> PropertyNames(const RowTable& t)
{
    std::vector<std::string> out;
    for (int p = 0; p < t.PropertyCount(); ++p)
        out.push_back(Utf16ToUtf8(t.PropertyName(p)));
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

inline void Type(RowTable& t, int row, int property, const std::string& utf8) { t.SetCell(row, property, Utf16(utf8)); }

// A document of one font holding `rows`, shown in `table` as the window
// shows a font (SelectFont).
struct ShownRows {
    Document doc;
    RowTable table;
    explicit ShownRows(FontRowList rows) : doc(MakeDocument({{"Font", {}, std::move(rows)}})) { SelectFont(doc, table, 0); }
    ShownRows(const ShownRows&) = delete;
    ShownRows& operator=(const ShownRows&) = delete;
};

// The rows a commit makes of the table's cells, as texts: one property per
// table property, the schema's converted by the cell rules, the others blank.
inline RowTexts CommittedTexts(const RowTable& t)
{
    FontRowList rows;
    for (int r = 0; r < t.RowCount(); ++r) {
        FontRow& row = rows.emplace_back(static_cast<std::size_t>(t.PropertyCount()));
        for (int p = 0; p < t.PropertyCount() && p < static_cast<int>(kRowSchema.size()); ++p)
            row[static_cast<std::size_t>(p)] = CommittedProperty(kRowSchema[static_cast<std::size_t>(p)], t.Cell(r, p));
    }
    return Texts(rows);
}

} // namespace qm::test
