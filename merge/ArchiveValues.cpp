#include "ArchiveValues.h"

#include "text/FormCommon.h"

namespace qm::merge {

ArchiveValues ValuesOf(const Document& doc)
{
    ArchiveValues values;
    values.fonts.reserve(doc.FontCount());
    text::SavedFonts(doc).ForEach([&](std::size_t, std::string_view name, DirectoryWords words,
                                      text::SavedRows& rows) {
        FontValues& font = values.fonts.emplace_back();
        font.name = name;
        font.words = words;
        font.rows.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SavedRow& saved = rows[r];
            RowValues& row = font.rows.emplace_back();
            for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                if (kRowSchema[k].kind == PropertyKind::Text)
                    row[k].text = saved[k].text.view();
                else
                    row[k].number = saved[k].number;
            }
        }
    });
    return values;
}

Document DocumentOf(const ArchiveValues& values)
{
    Document doc;
    doc.Fonts.reserve(values.fonts.size());
    FontRow row(kRowSchema.size());
    for (const FontValues& font : values.fonts) {
        Font& out = doc.Fonts.emplace_back();
        out.Name = ArchiveText(font.name);
        out.Words = font.words;
        EncodedRows rows;
        for (const RowValues& values : font.rows) {
            for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                const RowProperty& p = kRowSchema[k];
                row[k] = p.kind == PropertyKind::Text ? Property::OfText(p.typeHash, p.nameHash, values[k].text)
                                                      : Property::OfNumber(p.typeHash, p.nameHash, values[k].number);
            }
            rows.Append(row);
        }
        out.Rows = rows.Take();
    }
    return doc;
}

} // namespace qm::merge
