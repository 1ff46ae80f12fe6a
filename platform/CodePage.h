#pragma once
// Conversions between the document's 8-bit text (the system's ANSI code page)
// and the window's UTF-16 text. On Windows the system code page is used; on
// every other system the code page is Windows-1252, in which all 256 bytes
// round-trip. A character that the code page cannot represent becomes "?".
#include <array>
#include <string>
#include <string_view>

namespace qm {

// Windows-1252, the same on every system: the code page of the document's
// text outside Windows, and the one in which the text forms carry every
// byte. Bytes 0x80 to 0x9F are the table below; the five bytes the code page
// leaves undefined map to the C1 control of the same value, as Windows maps
// them, so all 256 bytes stand for distinct characters.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of a byte in Windows-1252.
constexpr char16_t Windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : static_cast<char16_t>(byte);
}

// The byte of a character in Windows-1252, or -1 for a character it does
// not hold.
int Windows1252Byte(char32_t c);

std::u16string AnsiToUnicode(std::string_view ansi);
std::string UnicodeToAnsi(std::u16string_view text);

// At least the first `length` characters of AnsiToUnicode(ansi), or all of
// it when it is shorter, converting little more than those.
std::u16string AnsiPrefixToUnicode(std::string_view ansi, std::size_t length);

// Whether UnicodeToAnsi(AnsiToUnicode(ansi)) gives `ansi` back: always
// outside Windows, where the code page is Windows-1252.
bool AnsiRoundTrips(std::string_view ansi);

// The code page's name for people: "Windows-1252", or on Windows with
// another system code page "code page N".
std::u16string CodePageName();

// UTF-16 to UTF-8, for messages. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Appends code point `code` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

} // namespace qm
