#pragma once
// The letters a language is written with, by its tag or English name.
#include <string_view>

namespace qm::fonts {

struct Language {
    std::string_view tag;          // "pt-BR", "en"
    std::string_view englishName;  // "Portuguese"
    std::u32string_view letters;   // sorted, unique code points: the main exemplar set and their upper-case forms
};

// Null: an unknown language. BCP 47 tag any case ('-' or '_'), or English name any case; blanks around ignored.
const Language* FindLanguage(std::string_view value);

} // namespace qm::fonts
