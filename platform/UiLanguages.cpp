/*
 * Picks a translation by walking the user's languages in order and comparing each with the parsed
 * tags of the offered translations. An exact language-and-region match wins at once. Failing that,
 * the only translation of that language wins if both agree on traditional or simplified Chinese.
 * An English language ends the walk with no translation.
 */
#include "UiLanguages.h"

#include <algorithm>
#include <cctype>

namespace qm {
namespace {

// A tag's language, script and region, in lower case, as far as it has them.
struct Tag {
    std::string language;
    std::string script;  // four letters
    std::string region;  // two letters or three digits
};

// Splits on '-' or '_' and lowers each part, so "zh-Hant-TW" gives "zh", "hant", "tw". A
// four-letter part is a script only before any region, and parts of other lengths are passed over.
Tag Parse(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '-' || c == '_')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    Tag tag{parts[0], {}, {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.size() == 4 && tag.script.empty() && tag.region.empty())
            tag.script = part;
        else if ((part.size() == 2 || part.size() == 3) && tag.region.empty())
            tag.region = part;
    }
    return tag;
}

bool TraditionalChinese(const Tag& tag)
{
    if (tag.language != "zh")
        return false;
    if (!tag.script.empty())
        return tag.script == "hant";
    return tag.region == "tw" || tag.region == "hk" || tag.region == "mo";
}

} // namespace

std::optional<std::string> ChooseTranslation(const std::vector<std::string>& uiLanguages,
                                             const std::vector<std::string>& available)
{
    for (const std::string& wanted : uiLanguages) {
        const Tag tag = Parse(wanted);
        if (tag.language.empty())
            continue;
        if (tag.language == "en")
            return std::nullopt;
        const std::string* sameLanguage = nullptr;
        int ofLanguage = 0;
        for (const std::string& name : available) {
            const Tag offered = Parse(name);
            if (offered.language != tag.language)
                continue;
            // A wanted tag without a region never matches here, so "pt" facing "pt_BR" and "pt_PT"
            // counts two of its language and moves on to the next wanted language.
            if (offered.region == tag.region && !tag.region.empty())
                return name;
            sameLanguage = &name;
            ++ofLanguage;
        }
        if (ofLanguage == 1 && TraditionalChinese(tag) == TraditionalChinese(Parse(*sameLanguage)))
            return *sameLanguage;
    }
    return std::nullopt;
}

} // namespace qm
