#include "platform/CodePage.h"

#include <gtest/gtest.h>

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

TEST(CodePage, Utf16ToUtf8)
{
    const std::u16string text = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf16ToUtf8(text), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(u"a" + std::u16string(1, u'\xDC00') + u"b"), "a\xEF\xBF\xBD" "b");  // lone surrogate
}

} // namespace
} // namespace qm
