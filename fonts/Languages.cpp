// TEMPORARY: a handful of languages with hand-written letters, for the tests
// of the font checks until the generated table is merged.
#include "fonts/Languages.h"

#include <algorithm>
#include <array>
#include <string>

namespace qm::fonts {
namespace {

constexpr char32_t kEnglish[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char32_t kPolish[] = U"ABCDEFGHIJKLMNOPRSTUWYZabcdefghijklmnoprstuwyzÓóĄąĆćĘęŁłŃńŚśŹźŻż";
constexpr char32_t kRussian[] = U"ЁАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяё";
constexpr char32_t kFrench[] =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÀÂÆÇÈÉÊËÎÏÔÙÛÜàâæçèéêëîïôùûüÿŒœŸ";
constexpr char32_t kGerman[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜßäöü";
constexpr char32_t kJapanese[] = U"ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろわをん";

const std::array<Language, 6> kLanguages = {{
    {"en", "English", kEnglish},
    {"pl", "Polish", kPolish},
    {"ru", "Russian", kRussian},
    {"fr", "French", kFrench},
    {"de", "German", kGerman},
    {"ja", "Japanese", kJapanese},
}};

std::string Folded(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c == '_')
            c = '-';
    }
    return out;
}

} // namespace

const Language* FindLanguage(std::string_view value)
{
    const std::string folded = Folded(value);
    for (const Language& language : kLanguages)
        if (folded == Folded(language.tag) || folded == Folded(language.englishName))
            return &language;
    return nullptr;
}

} // namespace qm::fonts
