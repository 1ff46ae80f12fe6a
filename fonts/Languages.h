#pragma once
// What a language needs of a font: its letters, from CLDR's exemplar characters, carried in the program.
//
// The table is made at build time from Debian's unicode-cldr-core (fonts/make_language_table.py): one entry
// per CLDR locale that has a main exemplar set of its own. Its letters are that set's code points, those of
// its sequences ("{ch}", "{ɛ́}": base letter and combining mark) included, and the upper-case form of each one
// whose simple upper-case mapping is one code point (CLDR lists lower case; a font needs both cases; "ß" has
// no such form and stays alone). Format and control characters and blanks (ZWJ, ZWNJ, marks of direction)
// are left out, as no font draws them. Nothing about languages is read at run time.
#include <span>
#include <string_view>

namespace qm::fonts {

struct Language {
    std::string_view tag;          // CLDR's locale id with '-' ("pt-BR", "zh-Hant", "en")
    std::string_view englishName;  // "Portuguese", ... ("" where CLDR gives none)
    std::u32string_view letters;   // sorted, unique code points: the main exemplar set and their upper-case forms
};

// The language a row's Language value names: a BCP 47 tag in any letter case, with '-' or '_', falling back from
// region and script to the closest locale CLDR has; or a language's English name in any letter case. Null: an unknown language.
// Leading and trailing blanks are ignored.
//
// The fallback: a tag without a script whose language and region CLDR writes in a script with an entry of its
// own takes that script ("zh-TW" is "zh-Hant-TW", "sr-ME" is "sr-Latn-ME"); then subtags are taken off from the
// right until a locale of the table is left ("pt-BR" is "pt", "zh-Hans-CN" and "zh-CN" are "zh", Simplified
// Chinese; "zh-Hant-HK" is "zh-Hant"). A script that the locale left does not write is an unknown language
// ("az-Arab": CLDR has no Arabic letters for Azerbaijani). A value that is no well-formed tag, or a tag that
// finds nothing, is taken as an English name: the name CLDR gives the entry ("Russian", "Swiss High German",
// "Serbian (Latin)" where CLDR names only the language, script and region apart).
const Language* FindLanguage(std::string_view value);

// The language's name in the language `window` of the window's translations ("de", "pt_BR", "zh_CN"), as
// CLDR gives it there ("Russisch", "ロシア語"); its English name for any other, and where CLDR has none.
std::string_view NameIn(const Language& language, std::string_view window);

// Every language of the table, ordered by tag in lower case.
std::span<const Language> AllLanguages();

} // namespace qm::fonts
