#pragma once
// Conversions between the document's 8-bit text (the system's ANSI code page)
// and the window's UTF-16 text. On Windows the system code page is used; on
// every other system the code page is Windows-1252, in which all 256 bytes
// round-trip. A character that the code page cannot represent becomes "?".
#include <array>
#include <string>
#include <string_view>

namespace qm {

// Windows-1252, bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows maps them.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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
