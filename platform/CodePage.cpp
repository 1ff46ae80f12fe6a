#include "CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qm {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

int Windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

#ifdef _WIN32
std::u16string AnsiToUnicode(std::string_view ansi)
{
    if (ansi.empty())
        return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::u16string out(static_cast<std::size_t>(n), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()),
                        reinterpret_cast<wchar_t*>(out.data()), n);
    return out;
}

std::string UnicodeToAnsi(std::u16string_view text)
{
    if (text.empty())
        return {};
    // Without WC_NO_BEST_FIT_CHARS a character outside the code page may
    // become a look-alike (A with macron an "A", infinity an "8") instead of
    // "?". The UTF-8 code page, a Windows option, represents every character
    // and does not accept the flag.
    DWORD flags = 0;
    std::u16string_view source = text;
    std::u16string single;
    if (GetACP() != CP_UTF8) {
        flags = WC_NO_BEST_FIT_CHARS;
        // No ANSI code page holds a character outside the basic plane. Keep
        // only the first half of each surrogate pair, so that such a
        // character becomes one "?" whether or not the system counts the
        // pair as one character (wine makes two).
        if (std::any_of(text.begin(), text.end(), IsLowSurrogate)) {
            single.reserve(text.size());
            for (std::size_t i = 0; i < text.size(); ++i) {
                single.push_back(text[i]);
                if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                    ++i;
            }
            source = single;
        }
    }
    auto* wide = reinterpret_cast<const wchar_t*>(source.data());
    const int size = static_cast<int>(source.size());
    const int n = WideCharToMultiByte(CP_ACP, flags, wide, size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide, size, out.data(), n, nullptr, nullptr);
    return out;
}
#else
std::u16string AnsiToUnicode(std::string_view ansi)
{
    std::u16string out(ansi.size(), u'\0');
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        out[i] = Windows1252Char(static_cast<unsigned char>(ansi[i]));
    }
    return out;
}

std::string UnicodeToAnsi(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;  // one character outside the code page
            out.push_back('?');
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out.push_back('?');
        } else {
            const int byte = Windows1252Byte(c);
            out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        }
    }
    return out;
}
#endif

#ifdef _WIN32
namespace {

// The longest character of the system's code page, in bytes: 1 for the
// Western, Cyrillic, Greek and other single-byte code pages, 2 for the East
// Asian ones, 4 for UTF-8.
unsigned MaxCharBytes()
{
    static const unsigned bytes = [] {
        CPINFO info{};
        return GetCPInfo(CP_ACP, &info) ? std::max<unsigned>(info.MaxCharSize, 1) : 4u;
    }();
    return bytes;
}

// In a single-byte code page, whether each byte comes back from the way
// through UTF-16 unchanged.
const std::array<bool, 256>& SingleBytesThatRoundTrip()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            t[static_cast<std::size_t>(b)] = UnicodeToAnsi(AnsiToUnicode(one)) == one;
        }
        return t;
    }();
    return table;
}

} // namespace

std::u16string AnsiPrefixToUnicode(std::string_view ansi, std::size_t length)
{
    const unsigned max = MaxCharBytes();
    if (max == 1)
        return AnsiToUnicode(ansi.substr(0, length));  // one byte, one character
    // Enough bytes for length + 1 whole characters before any character cut
    // at the end; of what they give, the first length + 1 code units (one
    // more, so that a surrogate pair is never split) agree with the whole
    // conversion.
    if (length >= ansi.size() / max)
        return AnsiToUnicode(ansi);
    std::u16string prefix = AnsiToUnicode(ansi.substr(0, (length + 2) * max));
    prefix.resize(std::min(prefix.size(), length + 1));
    return prefix;
}

bool AnsiRoundTrips(std::string_view ansi)
{
    if (MaxCharBytes() == 1) {
        const auto& table = SingleBytesThatRoundTrip();
        return std::all_of(ansi.begin(), ansi.end(),
                           [&](char c) { return table[static_cast<unsigned char>(c)]; });
    }
    return UnicodeToAnsi(AnsiToUnicode(ansi)) == ansi;
}
#else
std::u16string AnsiPrefixToUnicode(std::string_view ansi, std::size_t length)
{
    return AnsiToUnicode(ansi.substr(0, length));  // one byte, one character
}

bool AnsiRoundTrips(std::string_view) { return true; }
#endif

std::u16string CodePageName()
{
#ifdef _WIN32
    const unsigned cp = GetACP();
    const std::string name = cp == 1252 ? "Windows-1252" : "code page " + std::to_string(cp);
    return std::u16string(name.begin(), name.end());
#else
    return u"Windows-1252";
#endif
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

} // namespace qm
