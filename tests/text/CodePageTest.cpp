/*
 * Checks TextCodePage, which converts between UTF-8 and a code page. A default-constructed one is
 * used here as windows-1252: each of the 256 bytes must decode to its own UTF-8 character and
 * encode back to the same byte. Encode reports its first failure as a status, a byte offset into
 * the UTF-8 input and, for characters the code page lacks, the code point. Named accepts several
 * spellings of 1252 and throws Exception for anything else; off Windows it also refuses other code
 * page numbers with a message naming the page in use.
 */
#include "text/TextCodePage.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <set>

namespace qm::text {
namespace {

TEST(TextCodePage, Windows1252CarriesEveryByteThereAndBack)
{
    const TextCodePage cp;
    // The decoded strings go into a set so the final size check proves the mapping is one-to-one:
    // 256 entries means no two bytes share a character.
    std::set<std::string> characters;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        std::string utf8;
        // Fatal, since a byte that fails to decode leaves nothing meaningful to encode back.
        ASSERT_TRUE(cp.Decode(byte, utf8));
        characters.insert(utf8);
        std::string back;
        const auto result = cp.Encode(utf8, back);
        EXPECT_EQ(result.status, TextCodePage::Status::Ok);
        EXPECT_EQ(back, byte);
#ifndef _WIN32
        // The same characters the editor shows.
        EXPECT_EQ(utf8, Utf16ToUtf8(AnsiToUnicode(byte)));
#endif
    }
    EXPECT_EQ(characters.size(), 256u);
}

TEST(TextCodePage, CharactersOutsideTheCodePageAndBrokenUtf8AreFound)
{
    struct Case {
        std::string utf8;
        TextCodePage::Status status;
        std::size_t offset;
        char32_t code;
    };
    // Offsets count UTF-8 bytes, not characters, and code is 0 for invalid UTF-8. For example, in
    // "ab" followed by U+0142 the two ASCII bytes put the failure at offset 2. In the
    // euro/infinity case the three-byte euro sign encodes, so the failure is at offset 3.
    const Case cases[] = {
        {"ab\xC5\x82" "c", TextCodePage::Status::NotInCodePage, 2, 0x0142},      // l with stroke
        {"\xE2\x82\xAC\xE2\x88\x9E", TextCodePage::Status::NotInCodePage, 3, 0x221E},  // euro fits, infinity not
        {"x\xF0\x9F\x98\x80", TextCodePage::Status::NotInCodePage, 1, 0x1F600},
        {"\xC2\x80", TextCodePage::Status::NotInCodePage, 0, 0x80},  // 0x80 is the euro sign, not U+0080
        {"ok\xFF", TextCodePage::Status::InvalidUtf8, 2, 0},
        {"\xC0\xAF", TextCodePage::Status::InvalidUtf8, 0, 0},  // overlong
        {"a\xED\xA0\x80", TextCodePage::Status::InvalidUtf8, 1, 0},  // a surrogate
        {"a\xE2\x82", TextCodePage::Status::InvalidUtf8, 1, 0},  // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string bytes;
        const auto result = TextCodePage().Encode(c.utf8, bytes);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.offset, c.offset);
        EXPECT_EQ(result.code, c.code);
    }
}

TEST(TextCodePage, Names)
{
    // Every accepted spelling yields number 1252, and Name() always gives the lower-case
    // "windows-1252".
    for (const char* name : {"1252", "cp1252", "CP1252", "windows-1252", "Windows-1252"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextCodePage::Named(name).Number(), 1252u);
        EXPECT_EQ(TextCodePage::Named(name).Name(), "windows-1252");
    }
    // Empty, other encodings, a prefix without digits, digits with trailing letters and a number
    // too large all throw.
    for (const char* name : {"", "latin1", "utf-8", "cp", "12a", "999999"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TextCodePage::Named(name), Exception);
    }
#ifndef _WIN32
    EXPECT_EQ(TextCodePage::Default().Number(), 1252u);
    try {
        // Off Windows a well-formed number other than 1252 is refused too, and the message names
        // the code page actually in use.
        TextCodePage::Named("1251");
        FAIL() << "took code page 1251";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Code page 1251 is available on Windows only; here the code page is 1252 (windows-1252).");
    }
#endif
}

} // namespace
} // namespace qm::text
