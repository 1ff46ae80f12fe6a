#pragma once
// Conversions between the document's 8-bit text (the system's ANSI code page)
// and the window's UTF-16 text. On Windows the system code page is used; on
// every other system the code page is Windows-1252, in which all 256 bytes
// round-trip. A character that the code page cannot represent becomes "?".
#include <string>
#include <string_view>

namespace qm {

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

// UTF-8 <-> UTF-16, for messages and paths. Invalid input becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

} // namespace qm
