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

// The code page's name for people: "Windows-1252", or on Windows with
// another system code page "code page N".
std::u16string CodePageName();

// UTF-16 to UTF-8, for messages. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace qm
