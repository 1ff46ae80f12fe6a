#include "fonts/RowFonts.h"

#include "archive/RowBytes.h"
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
    // repeat: each pair of texts is converted and checked once. A row whose
    // bytes are what a save writes has its texts read in place, undecoded.
    std::map<std::string, const RowFontCheck*, std::less<>> byBytes;
    std::string key, fileName, language;
    const RowFontCheck* last = nullptr;  // of the row before, whose texts `key` holds
    FontRow scratch;
    for (std::size_t f = 0; f < doc.Fonts.size(); ++f) {
        const FontRows& rows = doc.Fonts[f].Rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string_view fileBytes, languageBytes;
            if (rows.IsCanonical(r)) {
                const auto texts = CanonicalRowTexts(rows.OriginalBytes(r));
                fileBytes = texts[0];
                languageBytes = texts[1];
            } else {
                const SchemaProperties properties = SchemaPropertiesOf(rows.Row(r, scratch));
                const auto text = [&](std::size_t i) {
                    return properties[i] ? ValueText(*properties[i]).Trimmed().view() : std::string_view();
                };
                fileBytes = text(0);
                languageBytes = text(1);
            }
            const bool same = last && key.size() == fileBytes.size() + 1 + languageBytes.size() &&
                              key.compare(0, fileBytes.size(), fileBytes) == 0 && key[fileBytes.size()] == '\0' &&
                              key.compare(fileBytes.size() + 1, std::string::npos, languageBytes) == 0;
            if (!same) {
                key.assign(fileBytes);
                key += '\0';
                key += languageBytes;
                auto it = byBytes.find(key);
                if (it == byBytes.end()) {
                    fileName = Utf16ToUtf8(AnsiToUnicode(ValueText(fileBytes)));
                    language = Utf16ToUtf8(AnsiToUnicode(ValueText(languageBytes)));
                    it = byBytes.emplace(key, &checker.Check(fileName, language)).first;
                }
                last = it->second;
            }
            each(f, r, *last);
        }
    }
}

} // namespace qm::fonts
