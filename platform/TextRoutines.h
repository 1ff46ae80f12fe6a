#pragma once
// Text and number routines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Without the leading and trailing characters of codes 0 to 32.
std::string_view Trim(std::string_view text);
std::u16string_view Trim(std::u16string_view text);

// The letters A to Z lowered; every other character unchanged.
std::string LowerCase(std::string_view text);
std::u16string LowerCase(std::u16string_view text);

// A character as letter case aside compares it: the small letter of a
// capital of the Latin, Greek and Cyrillic letters the ANSI code pages
// hold, every other character unchanged.
char16_t FoldCase(char16_t c);

// Integer text: after optional leading spaces, a decimal number with an
// optional "+" or "-", or hexadecimal digits after "$", "0x" or "0X"; the
// value must lie in the signed 32-bit range. Nothing may follow the number.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);
std::optional<std::int32_t> ParseIntegerText(std::u16string_view text);

// As ParseIntegerText, failing with NotAnIntegerError
// "'TEXT' is not a valid integer value" (TEXT quoted as Quoted does). 8-bit
// text is taken in the ANSI code page for the message.
std::int32_t IntegerTextValue(std::string_view text);
std::int32_t IntegerTextValue(std::u16string_view text);

// A value as a message shows it: the UTF-8 text whole when it has at most
// kQuotedCharacters characters, else its first kQuotedCharacters characters
// and "…". A message stays readable whatever the value it names. Quoted
// puts it between two `quote` characters.
inline constexpr std::size_t kQuotedCharacters = 60;
std::string Shortened(std::string_view utf8);
std::string Quoted(std::string_view utf8, char quote = '"');

// Exactly `digits` upper-case hexadecimal digits with leading zeros
// (more when the value needs them).
std::string UpperHex(std::uint32_t value, int digits = 8);

} // namespace qm
