/*
 * Tests integer parsing of 8-bit and UTF-16 text, the error raised for text that is not an
 * integer, how messages shorten a quoted value, trimming, ASCII lower-casing and fixed-width hex
 * formatting. Every parsing case runs through both string kinds and must give the same result.
 */
#include "platform/Errors.h"
#include "platform/TextRoutines.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// One parsing case: the text, and the expected value or nullopt where the text must be rejected.
struct IntCase {
    std::string text;
    std::optional<std::int32_t> value;
};

TEST(IntegerTextValue, AcceptsIntegerTextOnly)
{
    // Decimal takes an optional sign and leading spaces only (not tabs) and accepts exactly the
    // int32 range; hex takes "$", "0x" or "0X" with no sign and stops at 7FFFFFFF, so "$80000000"
    // is rejected even though it fits in 32 unsigned bits.
    const IntCase cases[] = {
        {"12", 12},
        {"  12", 12},
        {"12 ", std::nullopt},  // only leading spaces are skipped
        {"\t12", std::nullopt},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-$1F", std::nullopt},
        {"1F", std::nullopt},
        {"abc", std::nullopt},
        {"12.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIntegerText(std::string_view(c.text)), c.value) << '"' << c.text << '"';
        // Widening each byte to a char16_t gives the same text only because every case is plain
        // ASCII.
        const std::u16string wide(c.text.begin(), c.text.end());
        EXPECT_EQ(ParseIntegerText(std::u16string_view(wide)), c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerTextValue, FailureNamesTheText)
{
    // The value is returned directly; on failure NotAnIntegerError quotes the text in single
    // quotes.
    EXPECT_EQ(IntegerTextValue(std::string_view("-42")), -42);
    try {
        IntegerTextValue(std::string_view("abc"));
        FAIL() << "no error";
    } catch (const NotAnIntegerError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    // 8-bit text is shown as the code page reads it: 0xE9 is e-acute.
    try {
        // The message is UTF-8, so the single 8-bit byte appears as two bytes in what().
        IntegerTextValue(std::string_view("caf\xE9"));
        FAIL() << "no error";
    } catch (const NotAnIntegerError& e) {
        EXPECT_STREQ(e.what(), "'caf\xC3\xA9' is not a valid integer value");
    }
}

// A message quotes at most 60 characters of a value, cut where a character
// begins; "…" stands for the rest.
TEST(TextRoutines, MessagesQuoteAtMostSixtyCharacters)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string e = "\xC3\xA9";  // e-acute, two bytes
    std::string sixtyE;
    // sixtyE is 60 characters but 120 bytes, so a byte-counting limit would fail this case.
    for (int i = 0; i < 60; ++i)
        sixtyE += e;
    // Exactly 60 characters are kept with no ellipsis, and 61 are cut to 60 plus the ellipsis. 59
    // x plus e-acute is 60 characters in 61 bytes and stays whole. In the last case the 60th
    // character is three bytes long and is kept whole before the cut.
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + ellipsis},
        {std::string(65536, 'x'), std::string(60, 'x') + ellipsis},
        {std::string(59, 'x') + e, std::string(59, 'x') + e},
        {sixtyE + "x", sixtyE + ellipsis},
        {std::string(59, 'x') + "\xE5\xAD\x97" + "y", std::string(59, 'x') + "\xE5\xAD\x97" + ellipsis},
    };
    for (const auto& c : cases) {
        // Quoted wraps the shortened text in double quotes by default, or in the given character.
        EXPECT_EQ(Shortened(c.value), c.shown) << c.value.substr(0, 80);
        EXPECT_EQ(Quoted(c.value), "\"" + c.shown + "\"");
        EXPECT_EQ(Quoted(c.value, '\''), "'" + c.shown + "'");
    }

    try {
        // A 65536-character text is shortened in the error message the same way.
        IntegerTextValue(std::string_view(std::string(65536, 'x')));
        FAIL() << "no error";
    } catch (const NotAnIntegerError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(60, 'x') + ellipsis + "' is not a valid integer value");
    }
}

TEST(TextRoutines, TrimLowerAndNumberTexts)
{
    // Trim removes every code of 32 or below from both ends and leaves inner spaces alone.
    EXPECT_EQ(Trim(std::string_view("\x01\t a b \r\n\x20")), "a b");
    EXPECT_EQ(Trim(std::string_view("\x7F" "x\xA0")), "\x7F" "x\xA0");  // above 32 stays
    // The length 4 is given explicitly because the literal starts with a NUL, which a pointer-only
    // view would stop at.
    EXPECT_EQ(Trim(std::u16string_view(u"\u0000 x\u0020", 4)), u"x");
    EXPECT_EQ(Trim(std::string_view(" \t ")), "");

    // Only A to Z change; byte 0xC4, U+00C4, and '@' and '[' (the codes beside A and Z) stay as
    // they are.
    EXPECT_EQ(LowerCase(std::string_view("TrUe \xC4 Z@[")), "true \xC4 z@[");
    EXPECT_EQ(LowerCase(std::u16string_view(u"TRUE\u00C4")), u"true\u00C4");

    // Always 8 uppercase digits padded with zeros, so 0 gives "00000000".
    EXPECT_EQ(UpperHex(0x0383AD7D), "0383AD7D");
    EXPECT_EQ(UpperHex(0), "00000000");
    EXPECT_EQ(UpperHex(0xFFFFFFFF), "FFFFFFFF");
}

} // namespace
} // namespace qm
