#pragma once
// The table of languages that fonts/make_language_table.py writes at build time from CLDR's data, and that
// FindLanguage searches. Every array is sorted by its key, compared byte by byte.
#include "fonts/Languages.h"

#include <cstddef>
#include <string_view>

namespace qm::fonts::table {

// What the lookup knows of kLanguages[i], in kKeys[i].
struct Key {
    std::string_view key;     // the locale id in lower case, with '_' ("pt_br", "zh_hant")
    std::string_view script;  // the script of its letters ("Latn", "Hant"; "" where CLDR gives none)
};
struct Name {
    std::string_view folded;  // an entry's English name in lower case, UTF-8
    std::size_t entry;        // its index in kLanguages
};
// A language and region whose letters are those of a script with an entry of its own: "zh_tw" -> "Hant".
struct LikelyScript {
    std::string_view languageAndRegion;  // lower case, with '_'
    std::string_view script;
};
// An upper-case letter beyond ASCII that the names hold in lower case, and that lower-case form.
struct Fold {
    char32_t upper;
    char32_t lower;
};

extern const Language kLanguages[];  // sorted by key
extern const Key kKeys[];
extern const std::size_t kLanguageCount;
extern const Name kNames[];
extern const std::size_t kNameCount;
extern const LikelyScript kLikelyScripts[];
extern const std::size_t kLikelyScriptCount;
extern const Fold kNameFolds[];
extern const std::size_t kNameFoldCount;

// The names of kLanguages in one language of the window's ("de", "pt_BR"), in their order.
struct LocalNames {
    std::string_view language;
    const std::string_view* names;
};
extern const LocalNames kLocalNames[];  // sorted by language
extern const std::size_t kLocalNamesCount;

} // namespace qm::fonts::table
