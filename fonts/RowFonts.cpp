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

const RowFontCheck& RowFontChecker::Check(std::string_view fileName, std::string_view language)
{
    key_.assign(fileName);
    key_ += '\0';
    key_ += language;
    auto it = checked_.find(key_);
    if (it == checked_.end())
        it = checked_.emplace(key_, CheckOnce(fileName, language)).first;
    return it->second;
}

RowFontCheck RowFontChecker::CheckOnce(std::string_view fileName, std::string_view language)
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

void CheckRowFonts(const Document& doc, RowFontChecker& checker, const RowFontReport& each)
{
    // The results by the row's texts as the archive holds them, which rows
    // repeat: each pair of texts is converted and checked once.
    std::map<std::string, const RowFontCheck*, std::less<>> byBytes;
    std::string key, fileName, language;
    FontRow scratch;
    for (std::size_t f = 0; f < doc.Fonts.size(); ++f) {
        const FontRows& rows = doc.Fonts[f].Rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SchemaProperties properties = SchemaPropertiesOf(rows.Row(r, scratch));
            const auto text = [&](std::size_t i) {
                return properties[i] ? ValueText(*properties[i]).Trimmed() : ValueText();
            };
            const ValueText fileBytes = text(0);
            const ValueText languageBytes = text(1);
            key.assign(fileBytes.view());
            key += '\0';
            key += languageBytes.view();
            auto it = byBytes.find(key);
            if (it == byBytes.end()) {
                fileName = Utf16ToUtf8(AnsiToUnicode(fileBytes));
                language = Utf16ToUtf8(AnsiToUnicode(languageBytes));
                it = byBytes.emplace(key, &checker.Check(fileName, language)).first;
            }
            each(f, r, *it->second);
        }
    }
}

} // namespace qm::fonts
