/*
 * Checks each font row's file and language, with caches so that repeated rows cost one check.
 * CheckRowFonts walks every row of every font and reads its two texts. It converts each pair it
 * has not met to UTF-8 and asks the RowFontChecker. The checker caches the resolved path per
 * FileName and the whole result per FileName and Language, and leaves reading files to its
 * FontFileCache.
 */
#include "fonts/RowFonts.h"

#include <functional>
#include <string>
#include <unordered_map>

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

// key_ is reused between calls to keep its buffer; the NUL between the texts keeps ("ab", "c")
// apart from ("a", "bc"). std::map nodes do not move, so the returned reference stays valid as
// later results are added.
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

// The steps stop at the first failure: resolve the name (once per FileName, in resolved_), read
// the file, then look up the language. So UnknownLanguage is given only for a readable font, and
// an empty Language finds no language.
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
    // The language's letters are compared with the font's characters; no lacking letter means Ok.
    check.lacks = LackedLetters(known->letters, info.characters);
    check.status = check.lacks.empty() ? RowStatus::Ok : RowStatus::Lacks;
    return check;
}

namespace {

// A row's two texts as the archive holds them, and as a key of the results.
struct RowTexts {
    std::string_view fileName, language;
    bool operator==(const RowTexts&) const = default;
};
struct HeldTexts {
    std::string fileName, language;
};
// Both functors are transparent, so byTexts, keyed by owned strings, can be searched with a row's
// string_views. A HeldTexts is hashed through RowTexts, so equal texts hash alike in either form.
struct TextsHash {
    using is_transparent = void;
    std::size_t operator()(RowTexts t) const
    {
        const std::hash<std::string_view> hash;
        return hash(t.fileName) * 31 + hash(t.language);
    }
    std::size_t operator()(const HeldTexts& t) const { return (*this)(RowTexts{t.fileName, t.language}); }
};
struct TextsEqual {
    using is_transparent = void;
    static RowTexts View(const HeldTexts& t) { return {t.fileName, t.language}; }
    static RowTexts View(RowTexts t) { return t; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return View(a) == View(b);
    }
};

} // namespace

void CheckRowFonts(const Document& doc, RowFontChecker& checker, const RowFontReport& each)
{
    // The results by the row's texts as the archive holds them, which rows
    // repeat: each pair of texts is converted and checked once. A row whose
    // bytes are what a save writes has its texts read in place, undecoded.
    std::unordered_map<HeldTexts, const RowFontCheck*, TextsHash, TextsEqual> byTexts;
    // One FontRow is reused for every row that is decoded through the schema.
    FontRow scratch;
    for (std::size_t f = 0; f < doc.Fonts.size(); ++f) {
        const FontRows& rows = doc.Fonts[f].Rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            RowTexts texts;
            // Canonical rows skip decoding; CanonicalRowTexts gives FileName then Language.
            if (rows.IsCanonical(r)) {
                const auto inPlace = CanonicalRowTexts(rows.OriginalBytes(r));
                texts = {inPlace[0], inPlace[1]};
            } else {
                const SchemaProperties properties = SchemaPropertiesOf(rows.Row(r, scratch));
                // An absent property gives an empty text, so a row without a Language is checked
                // with an empty one.
                const auto text = [&](std::size_t i) {
                    return properties[i] ? ValueText(*properties[i]).Trimmed().view() : std::string_view();
                };
                texts = {text(0), text(1)};
            }
            auto it = byTexts.find(texts);
            if (it == byTexts.end()) {
                const std::string fileName = Utf16ToUtf8(AnsiToUnicode(ValueText(texts.fileName)));
                const std::string language = Utf16ToUtf8(AnsiToUnicode(ValueText(texts.language)));
                // The key holds copies so it stays valid after this row's views; the stored
                // pointer is the checker's result, which lives as long as the checker.
                it = byTexts.emplace(HeldTexts{std::string(texts.fileName), std::string(texts.language)},
                                     &checker.Check(fileName, language))
                         .first;
            }
            each(f, r, *it->second);
        }
    }
}

} // namespace qm::fonts
