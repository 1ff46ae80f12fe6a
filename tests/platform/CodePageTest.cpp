#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qm {
namespace {

TEST(CodePage, AllBytesRoundTrip)
{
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
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(UnicodeToAnsi(u"a\u0100b"), "a?b");           // Latin A with macron
    EXPECT_EQ(UnicodeToAnsi(u"\u0080\u0098"), "??");       // C1 controls the code page lacks
    EXPECT_EQ(UnicodeToAnsi(u"x\U0001F600y"), "x?y");      // one character, two code units
    EXPECT_EQ(UnicodeToAnsi(std::u16string(1, u'\xD800')), "?");  // lone surrogate
    EXPECT_EQ(UnicodeToAnsi(u"\u20AC"), "\x80");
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

TEST(CodePage, Utf8RoundTrip)
{
    const std::u16string text = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf16ToUtf8(text), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf8ToUtf16("a\xFF" "b\xC3"), u"a\uFFFDb\uFFFD");
}

} // namespace
} // namespace qm
