/*
 * Tests the language tables and their lookup. FindLanguage accepts a tag in any case, with "-" or
 * "_", with outer blanks, or an English name. Script, region or variant subtags lead to an entry
 * of their own where the table has one, or else fall back to the base language. Malformed or
 * unknown values give null. Each entry's letters must be sorted, unique, free of control and blank
 * code points, and hold both cases. NameIn names a language in each window language, falling back
 * to English, and every tag and English name in AllLanguages leads back to its own entry.
 */
#include "fonts/Languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qm::fonts {
namespace {

// One lookup: name becomes the test's name through the generator in INSTANTIATE_TEST_SUITE_P,
// value goes to FindLanguage, and tag is the expected entry's tag.
struct ValueCase {
    const char* name;
    std::string_view value;
    std::string_view tag;  // "": an unknown language
};

class FindLanguageTest : public testing::TestWithParam<ValueCase> {};

TEST_P(FindLanguageTest, FindsTheLanguageTheValueNames) {
    const ValueCase& c = GetParam();
    const Language* language = FindLanguage(c.value);
    if (c.tag.empty()) {
        // gtest builds the streamed message only when the check fails, that is when language is
        // not null, so the dereference never reaches a null pointer.
        EXPECT_EQ(language, nullptr) << "found " << language->tag;
    } else {
        // ASSERT stops the test here, so the next line never dereferences null.
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->tag, c.tag);
    }
}

// Names must be unique and hold only letters, digits and underscores, since gtest uses them as
// test names. Some cases pin choices: "zh-TW" gives the zh-Hant entry although it names no script,
// "sr-Cyrl-RS" gives plain sr, "Ewe" is found by name although it looks like a tag, and "az-Arab"
// gives null instead of falling back to az.
INSTANTIATE_TEST_SUITE_P(
    Values, FindLanguageTest,
    testing::Values(ValueCase{"Tag", "en", "en"}, ValueCase{"TagUpperCase", "EN", "en"},
                    ValueCase{"RegionWithoutEntryFallsBack", "pt-BR", "pt"},
                    ValueCase{"UnderscoreAndLowerCaseRegion", "pt_br", "pt"},
                    ValueCase{"ScriptWithoutEntryFallsBack", "zh-Hans", "zh"},
                    ValueCase{"ChineseOfChina", "zh_CN", "zh"}, ValueCase{"Chinese", "zh", "zh"},
                    ValueCase{"ScriptAndRegion", "zh-Hans-CN", "zh"},
                    ValueCase{"TraditionalScript", "ZH-HANT", "zh-Hant"},
                    ValueCase{"TraditionalScriptAndRegion", "zh-Hant-HK", "zh-Hant"},
                    ValueCase{"RegionWritingAnotherScript", "zh-TW", "zh-Hant"},
                    ValueCase{"SerbianLatinByRegion", "sr_ME", "sr-Latn"},
                    ValueCase{"SerbianCyrillicByScript", "sr-Cyrl-RS", "sr"},
                    ValueCase{"RegionWithEntry", "de-ch", "de-CH"},
                    ValueCase{"Variant", "be-tarask", "be-TARASK"},
                    ValueCase{"Japanese", "ja", "ja"}, ValueCase{"Russian", "ru", "ru"},
                    ValueCase{"EnglishName", "Russian", "ru"}, ValueCase{"EnglishNameLowerCase", "russian", "ru"},
                    ValueCase{"EnglishNameUpperCase", "FRENCH", "fr"}, ValueCase{"French", "French", "fr"},
                    ValueCase{"NameOfSeveralWords", "swiss high german", "de-CH"},
                    ValueCase{"NameWithLetterBeyondAscii", "M\xC4\x80ORI", "mi"},
                    ValueCase{"NameThatLooksLikeATag", "Ewe", "ee"},
                    ValueCase{"Blanks", "  pl ", "pl"}, ValueCase{"TabsAndLineBreak", "\tde\r\n", "de"},
                    ValueCase{"Empty", "", ""}, ValueCase{"OnlyBlanks", "   ", ""},
                    ValueCase{"UnknownTag", "xx", ""}, ValueCase{"UnknownRegionOfUnknownLanguage", "xx-US", ""},
                    ValueCase{"NameOfLanguageWithoutLetters", "Klingon", ""}, ValueCase{"Digits", "12", ""},
                    ValueCase{"ScriptTheLanguageDoesNotWrite", "az-Arab", ""},
                    ValueCase{"EmptySubtag", "en--US", ""}, ValueCase{"TrailingSeparator", "en-", ""},
                    ValueCase{"InnerBlank", "p l", ""}, ValueCase{"NotUtf8", "\xC4", ""},
                    ValueCase{"TruncatedUtf8InName", "M\xC4", ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// binary_search needs the letters in ascending order, which
// EveryLanguagesLettersAreSortedUniqueAndDrawable checks for every entry.
bool Has(const Language& language, char32_t letter) {
    return std::binary_search(language.letters.begin(), language.letters.end(), letter);
}

// has lists code points the entry's set must hold, and hasNot lists code points it must not hold.
struct LettersCase {
    const char* name;
    std::string_view tag;
    std::u32string_view has;
    std::u32string_view hasNot;
};

class LettersTest : public testing::TestWithParam<LettersCase> {};

TEST_P(LettersTest, HoldsTheLanguagesLettersInBothCases) {
    const LettersCase& c = GetParam();
    const Language* language = FindLanguage(c.tag);
    ASSERT_NE(language, nullptr);
    // The hex code point is printed so that a failing letter beyond ASCII can still be read in the
    // log.
    for (char32_t letter : c.has) EXPECT_TRUE(Has(*language, letter)) << "U+" << std::hex << static_cast<unsigned>(letter);
    for (char32_t letter : c.hasNot) EXPECT_FALSE(Has(*language, letter)) << "U+" << std::hex << static_cast<unsigned>(letter);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LettersTest,
    testing::Values(LettersCase{"Polish", "pl", U"aąłĄŁzŻ", U"qQvVxX"}, LettersCase{"Russian", "ru", U"жЖяЯёЁ", U"aA"},
                    LettersCase{"French", "fr", U"œŒçÇÿŸ", U"ßñ"},
                    // ß has no upper-case letter of its own in the simple mapping: it stays alone.
                    LettersCase{"German", "de", U"ßäÄöÖüÜ", U"ẞ"},
                    // Yoruba's sequences give their base letters and combining marks.
                    LettersCase{"YorubaSequences", "yo", U"ẹẸ\u0301\u0300", U""},
                    LettersCase{"SimplifiedChinese", "zh", U"们这", U"們這"},
                    // "万-与" in the set: both ends and every code point between.
                    LettersCase{"ChineseRange", "zh", U"万丈三上下不与", U""},
                    LettersCase{"TraditionalChinese", "zh-Hant", U"們這", U"们这"},
                    LettersCase{"Japanese", "ja", U"あアー日", U""},
                    // Malayalam's set holds ZWNJ and ZWJ, which no font draws: left out.
                    LettersCase{"MalayalamWithoutJoiners", "ml", U"അകൿ", U"\u200C\u200D"},
                    LettersCase{"Persian", "fa", U"پچژگ\u064B", U""}),
    [](const testing::TestParamInfo<LettersCase>& info) { return std::string(info.param.name); });

// NameIn takes a window language tag in the underscore form, such as pt_BR. When that window has
// no translation, as with nl, it gives the English name.
TEST(Languages, NamedInTheWindowsLanguages)
{
    struct Case {
        const char* tag;
        const char* window;
        const char* name;
    };
    const Case cases[] = {
        {"ru", "de", "Russisch"},
        {"ru", "ja", "\u30ED\u30B7\u30A2\u8A9E"},  // ロシア語
        {"ru", "pt_BR", "russo"},
        {"ru", "zh_CN", "\u4FC4\u8BED"},  // 俄语
        {"ru", "en", "Russian"},
        {"ru", "nl", "Russian"},  // no translation of the window's: English
        {"de", "fr", "allemand"},
        {"sr-Latn", "de", "Serbisch (Lateinisch)"},
        {"sr-Latn", "ja", "\u30BB\u30EB\u30D3\u30A2\u8A9E (\u30E9\u30C6\u30F3\u6587\u5B57)"},
        {"sr-Latn", "en", "Serbian (Latin)"},
    };
    for (const Case& c : cases) {
        const Language* language = FindLanguage(c.tag);
        ASSERT_NE(language, nullptr) << c.tag;
        EXPECT_EQ(NameIn(*language, c.window), c.name) << c.tag << " in " << c.window;
    }
    // Every language has a name in each of them.
    for (const char* window : {"de", "es", "fr", "it", "ja", "ko", "pl", "pt_BR", "ru", "uk", "zh_CN"}) {
        // Entries with an empty English name are skipped, because they have no name to translate.
        for (const Language& language : AllLanguages()) {
            if (!language.englishName.empty()) {
                EXPECT_FALSE(NameIn(language, window).empty()) << language.tag << " in " << window;
            }
        }
    }
    // This entry is not in AllLanguages, so no window has a name for it, and "de" gets its English
    // name.
    const Language outside{"xx", "Nowhere", U"a"};
    EXPECT_EQ(NameIn(outside, "de"), "Nowhere");
}

TEST(AllLanguages, EveryLanguagesLettersAreSortedUniqueAndDrawable) {
    ASSERT_FALSE(AllLanguages().empty());
    for (const Language& language : AllLanguages()) {
        SCOPED_TRACE(std::string(language.tag));
        EXPECT_FALSE(language.letters.empty());
        // adjacent_find with a >= b finds the first pair that does not strictly rise. Reaching end
        // means the set is both sorted and free of duplicates, which Has and the font checks rely
        // on.
        EXPECT_TRUE(std::adjacent_find(language.letters.begin(), language.letters.end(),
                                       [](char32_t a, char32_t b) { return a >= b; }) == language.letters.end());
        for (char32_t letter : language.letters) {
            // C0 controls are below 0x20. DEL and the C1 controls are 0x7F to 0x9F.
            const bool control = letter < 0x20 || (letter >= 0x7F && letter <= 0x9F);
            // The range 0x2000 to 0x200F takes in 0x200C and 0x200D, the joiners the Malayalam
            // case expects to be left out.
            const bool blank = letter == 0x20 || letter == 0xA0 || letter == 0x1680 || (letter >= 0x2000 && letter <= 0x200F) ||
                               (letter >= 0x2028 && letter <= 0x202F) || letter == 0x205F || letter == 0x3000 || letter == 0xFEFF;
            EXPECT_FALSE(control || blank) << "U+" << std::hex << static_cast<unsigned>(letter);
            EXPECT_LE(letter, 0x10FFFFu);
            // Surrogate halves are not characters, so no letter may fall in this range.
            EXPECT_FALSE(letter >= 0xD800 && letter <= 0xDFFF);
        }
    }
}

// FindLanguage returns a pointer into AllLanguages, so comparing addresses checks that the lookup
// gives this very entry. If two entries shared a tag or a name, the lookup could point at only one
// of them, and the other would fail here.
TEST(AllLanguages, EveryTagAndNameFindsItsOwnLanguage) {
    for (const Language& language : AllLanguages()) {
        EXPECT_EQ(FindLanguage(language.tag), &language) << language.tag;
        if (!language.englishName.empty()) {
            EXPECT_EQ(FindLanguage(language.englishName), &language) << language.englishName;
        }
    }
}

} // namespace
} // namespace qm::fonts
