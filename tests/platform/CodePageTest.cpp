#include "platform/CodePage.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

// The 8-bit texts are in the ANSI code page: on Windows the system's (under
// wine it follows the Linux locale; the Windows build runs these tests also
// as a Russian and a Japanese system), everywhere else Windows-1252. Tests of
// Windows-1252's table skip where another code page is in use, naming it.
// The others know every ANSI code page of Windows, and skip only under
// another one, such as UTF-8 (a Windows option), naming it.

namespace qm {
namespace {

constexpr unsigned kUtf8 = 65001;

unsigned CodePageInUse()
{
#ifdef _WIN32
    return GetACP();
#else
    return 1252;
#endif
}

std::string NotCp1252()
{
    return "the ANSI code page in use is " + std::to_string(CodePageInUse()) +
           ", and this test checks the table of Windows-1252";
}

// One text in each ANSI code page of Windows, with letters that the others
// put at other bytes or lack.
struct CodePageSample {
    unsigned codePage;
    std::string bytes;
    std::u16string text;
};
const CodePageSample kSamples[] = {
    {874, "A\xA1", u"A\u0E01"},                          // Thai ko kai
    {932, "A\x82\xA0\xB1", u"A\u3042\uFF71"},            // hiragana a, half-width katakana a
    {936, "A\xC4\xE3", u"A\u4F60"},                      // ni
    {949, "A\xB0\xA1", u"A\uAC00"},                      // ga
    {950, "A\xA4\x40", u"A\u4E00"},                      // yi
    {1250, "A\xA5\xB9", u"A\u0104\u0105"},               // A and a with ogonek
    {1251, "A\xC0\xFF", u"A\u0410\u044F"},               // Cyrillic A, ya
    {1252, "A\x80\xC0\xE9", u"A\u20AC\u00C0\u00E9"},     // euro sign, A grave, e acute
    {1253, "A\xC1", u"A\u0391"},                         // Greek Alpha
    {1254, "A\xD0\xFD", u"A\u011E\u0131"},               // G breve, dotless i
    {1255, "A\xE0", u"A\u05D0"},                         // alef
    {1256, "A\xC7", u"A\u0627"},                         // alef
    {1257, "A\xC2", u"A\u0100"},                         // A with macron
    {1258, "A\xC3", u"A\u0102"},                         // A with breve
};

const CodePageSample* FindSample(unsigned codePage)
{
    for (const auto& s : kSamples)
        if (s.codePage == codePage)
            return &s;
    return nullptr;
}

TEST(CodePage, IsTheSystemAnsiCodePage)
{
    const unsigned codePage = CodePageInUse();
#ifdef _WIN32
    // A run under a chosen wine locale names the code page it must bring.
    if (const char* expected = std::getenv("QM_EXPECT_ACP")) {
        ASSERT_EQ(codePage, static_cast<unsigned>(std::atoi(expected))) << "the locale did not set the code page";
    }
#endif
    const CodePageSample* sample = FindSample(codePage);
    if (sample == nullptr) {
        GTEST_SKIP() << "no sample text for code page " << codePage << " (not an ANSI code page of Windows)";
    }
    EXPECT_EQ(AnsiToUnicode(sample->bytes), sample->text);
    EXPECT_EQ(UnicodeToAnsi(sample->text), sample->bytes);
}

TEST(CodePage, AllBytesRoundTripInCp1252)
{
    if (CodePageInUse() != 1252) {
        GTEST_SKIP() << NotCp1252();
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::u16string wide = AnsiToUnicode(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(UnicodeToAnsi(wide), all);

    EXPECT_EQ(wide[0x41], u'A');
    EXPECT_EQ(wide[0x80], u'\u20AC');  // euro sign
    EXPECT_EQ(wide[0x9F], u'\u0178');
    EXPECT_EQ(wide[0xE9], u'\u00E9');
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(wide[static_cast<std::size_t>(undefined)], static_cast<char16_t>(undefined));
    EXPECT_EQ(UnicodeToAnsi(u"\u0080\u0098"), "??");  // C1 controls the code page lacks
}

// The table itself, which the text forms use on every system whatever the
// code page in use.
TEST(CodePage, Windows1252IsOneTableThereAndBack)
{
    std::set<char16_t> characters;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char16_t c = Windows1252Char(static_cast<unsigned char>(b));
        characters.insert(c);
        EXPECT_EQ(Windows1252Byte(c), b);
    }
    EXPECT_EQ(characters.size(), 256u);
    EXPECT_EQ(Windows1252Char(0x80), u'\u20AC');
    EXPECT_EQ(Windows1252Char(0x9F), u'\u0178');
    EXPECT_EQ(Windows1252Char(0xE9), u'\u00E9');
    for (char32_t outside : {U'\u0080', U'\u0098', U'\u0100', U'\u20AD', U'\uFFFD', U'\U0001F600'})
        EXPECT_EQ(Windows1252Byte(outside), -1) << static_cast<unsigned>(outside);
}

// Characters that the best-fit tables of Windows turn into a look-alike in
// code pages without them, and the ANSI code pages that hold them.
struct LookAlike {
    char16_t character;
    const char* name;
    std::vector<unsigned> heldBy;
};
const LookAlike kLookAlikes[] = {
    {u'\u0100', "A with macron (best fit: A)", {1257}},
    {u'\u221E', "infinity (best fit: 8)", {932, 936, 949, 950}},
    {u'\u03B1', "Greek alpha (best fit: a)", {932, 936, 949, 950, 1253}},
    {u'\uFF21', "full-width A (best fit: A)", {932, 936, 949, 950}},
    {u'\u2033', "double prime (best fit: a quotation mark)", {932, 936, 949}},
    {u'\u0141', "L with stroke (best fit: L)", {949, 1250, 1257}},
};

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarksNotLookAlikes)
{
    const unsigned codePage = CodePageInUse();
    if (FindSample(codePage) == nullptr) {
        GTEST_SKIP() << "the ANSI code page in use is " << codePage << ", for which this test does not know the characters";
    }
    for (const auto& c : kLookAlikes) {
        const std::u16string text = u"<" + std::u16string(1, c.character) + u">";
        if (std::find(c.heldBy.begin(), c.heldBy.end(), codePage) == c.heldBy.end()) {
            EXPECT_EQ(UnicodeToAnsi(text), "<?>") << c.name;
        } else {
            EXPECT_EQ(AnsiToUnicode(UnicodeToAnsi(text)), text) << c.name << " is in the code page";
        }
    }
}

struct Unmappable {
    std::u16string text;
    std::string ansi;
    const char* what;
};

TEST(CodePage, CharactersOutsideTheBasicPlaneBecomeOneQuestionMark)
{
    if (CodePageInUse() == kUtf8) {
        GTEST_SKIP() << "the ANSI code page in use is UTF-8, which represents every character";
    }
    const Unmappable cases[] = {
        {u"x\U0001F600y", "x?y", "one character, two code units"},
        {u"\U0001F600\U00020000", "??", "two such characters in a row"},
        {std::u16string(1, u'\xD800'), "?", "a lone first half"},
        {u"a" + std::u16string(1, u'\xDC00') + u"b", "a?b", "a lone second half"},
        {std::u16string(1, u'\xDC00') + std::u16string(1, u'\xD800'), "??", "halves in the wrong order"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeToAnsi(c.text), c.ansi) << c.what;
}

TEST(CodePage, PrefixesAndRoundTripsAgreeWithTheWholeConversion)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string texts[] = {"", "a", "fonts/serif.ttf", all, std::string(70000, '\xE9'), "\x80\x81 x \x9F"};
    for (const std::string& text : texts) {
        const std::u16string whole = AnsiToUnicode(text);
        for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(5), std::size_t(300), whole.size()}) {
            const std::u16string prefix = AnsiPrefixToUnicode(text, length);
            EXPECT_GE(prefix.size(), std::min(length, whole.size())) << text.size() << " " << length;
            EXPECT_EQ(whole.substr(0, prefix.size()), prefix) << text.size() << " " << length;
        }
        EXPECT_EQ(AnsiRoundTrips(text), UnicodeToAnsi(whole) == text) << text.size();
    }
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(AnsiRoundTrips(one), UnicodeToAnsi(AnsiToUnicode(one)) == one) << b;
    }
}

TEST(CodePage, Utf16ToUtf8)
{
    const std::u16string text = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf16ToUtf8(text), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(u"a" + std::u16string(1, u'\xDC00') + u"b"), "a\xEF\xBF\xBD" "b");  // lone surrogate
}

} // namespace
} // namespace qm
