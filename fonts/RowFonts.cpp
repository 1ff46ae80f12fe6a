#include "fonts/RowFonts.h"

#include "archive/RowSchema.h"
#include "fonts/Coverage.h"
#include "fonts/FontFiles.h"
#include "fonts/Languages.h"
#include "platform/CodePage.h"

namespace qm::fonts {

std::string_view StatusName(RowStatus status)
{
    switch (status) {
    case RowStatus::Ok:
        return "ok";
    case RowStatus::Missing:
        return "missing";
    case RowStatus::Unreadable:
        return "unreadable";
    case RowStatus::Lacks:
        return "lacks";
    case RowStatus::UnknownLanguage:
        return "unknown-language";
    }
    return "missing";
}

bool IsFault(RowStatus status)
{
    return status == RowStatus::Missing || status == RowStatus::Unreadable || status == RowStatus::Lacks;
}

RowFontChecker::RowFontChecker(std::vector<Path> roots) : roots_(std::move(roots)) {}

RowFontCheck RowFontChecker::Check(std::string_view fileName, std::string_view language)
{
    RowFontCheck check;
    check.fileName = fileName;
    check.language = language;
    auto it = resolved_.find(fileName);
    if (it == resolved_.end())
        it = resolved_.emplace(std::string(fileName), ResolveFontFile(roots_, fileName)).first;
    check.path = it->second;
    if (!check.path) {
        check.status = RowStatus::Missing;
        return check;
    }
    const FontFileInfo& info = files_.Info(*check.path);
    if (!info.readable) {
        check.status = RowStatus::Unreadable;
        return check;
    }
    const Language* known = FindLanguage(language);
    if (!known) {
        check.status = RowStatus::UnknownLanguage;
        return check;
    }
    check.lacks = LackedLetters(known->letters, info.characters);
    check.status = check.lacks.empty() ? RowStatus::Ok : RowStatus::Lacks;
    return check;
}

void CheckRowFonts(const Document& doc, RowFontChecker& checker, const std::function<void(const RowFontCheck&)>& each)
{
    // The converted texts of the last row, which the next row likely repeats.
    std::string lastFileBytes, lastLanguageBytes, fileName, language;
    bool first = true;
    FontRow scratch;
    for (std::size_t f = 0; f < doc.Fonts.size(); ++f) {
        const FontRows& rows = doc.Fonts[f].Rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SchemaProperties properties = SchemaPropertiesOf(rows.Row(r, scratch));
            const auto text = [&](std::size_t i) {
                return properties[i] ? std::string(ValueText(*properties[i]).Trimmed().view()) : std::string();
            };
            const std::string fileBytes = text(0);
            const std::string languageBytes = text(1);
            if (first || fileBytes != lastFileBytes)
                fileName = Utf16ToUtf8(AnsiToUnicode(fileBytes));
            if (first || languageBytes != lastLanguageBytes)
                language = Utf16ToUtf8(AnsiToUnicode(languageBytes));
            first = false;
            lastFileBytes = fileBytes;
            lastLanguageBytes = languageBytes;
            RowFontCheck check = checker.Check(fileName, language);
            check.font = f;
            check.row = r;
            each(check);
        }
    }
}

} // namespace qm::fonts
