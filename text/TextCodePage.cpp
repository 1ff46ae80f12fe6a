/*
 * Converts text between UTF-8 and an 8-bit code page. Windows-1252 is handled in-process: runs of
 * ASCII bytes are copied as they are and every other byte or character goes through
 * Windows1252Char or Windows1252Byte. Any other code page goes through the Windows conversion
 * functions by way of UTF-16, and a result counts only if converting it back gives the input
 * again. Off Windows, Named accepts only 1252, and Decode and Encode fail for any other number.
 */
#include "TextCodePage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Errors.h"
#include "platform/TextRoutines.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/CodePage.h"

namespace qm::text {
namespace {

// The end of the run of ASCII bytes (below 0x80) that starts at `from`,
// eight bytes at a time (in the order of memory, where the lowest byte of a
// word is its first).
std::size_t AsciiEnd(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // A nonzero result means some byte in the word has its top bit set.
        if (const std::uint64_t high = word & 0x8080808080808080ULL) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
            break;
        }
    }
    // Handles the tail of fewer than eight bytes, and on big-endian machines the word that held a
    // high byte.
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

bool IsDigits(std::string_view s)
{
    // Allowing at most five digits keeps the value at or below 99999, so std::stoul and the cast
    // to unsigned in Named cannot overflow.
    if (s.empty() || s.size() > 5)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

#ifdef _WIN32
// UTF-16 <-> the code page through the system. A conversion counts only if
// it comes back unchanged, so no best-fit look-alike and no default
// character ever passes.
bool SystemToUtf16(unsigned cp, std::string_view bytes, std::wstring& wide)
{
    wide.clear();
    if (bytes.empty())
        return true;
    // The first call only measures the length. MB_ERR_INVALID_CHARS makes bytes with no mapping
    // fail the call, and the result is 0.
    const int n = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(n));
    return MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n) == n;
}

bool SystemFromUtf16(unsigned cp, std::wstring_view wide, std::string& bytes)
{
    bytes.clear();
    if (wide.empty())
        return true;
    // For UTF-8, Windows requires the used-default pointer to be null and rejects
    // WC_NO_BEST_FIT_CHARS. Unpaired surrogates are caught instead by WC_ERR_INVALID_CHARS.
    const bool utf8 = cp == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* used = utf8 ? nullptr : &usedDefault;
    const int n = WideCharToMultiByte(cp, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, used);
    if (n <= 0 || usedDefault)
        return false;
    bytes.resize(static_cast<std::size_t>(n));
    return WideCharToMultiByte(cp, flags, wide.data(), static_cast<int>(wide.size()), bytes.data(), n, nullptr, used) == n &&
           !usedDefault;
}

void AppendUtf16(std::wstring& out, char32_t c)
{
    // Splits the character into a surrogate pair. For example, U+1F600 minus 0x10000 is 0xF600,
    // which gives 0xD83D and 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(c));
    }
}

// The character's bytes in the code page, if they come back as the character.
bool SystemChar(unsigned cp, char32_t c, std::string& bytes)
{
    std::wstring wide;
    AppendUtf16(wide, c);
    std::wstring back;
    // The round trip rejects a character that the code page stores as some other character.
    return SystemFromUtf16(cp, wide, bytes) && SystemToUtf16(cp, bytes, back) && back == wide;
}
#endif

} // namespace

// Requires at < text.size(). It returns an empty result, which callers test by its zero length,
// for a stray continuation byte, a lead byte of 0xF8 or higher, a truncated sequence, an overlong
// form, a surrogate, or a value above U+10FFFF. For example, C0 80 decodes to 0, which is below
// the minimum of 0x80 and so is rejected.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t length;
    char32_t code;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, code = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return {};
    }
    // The subtraction cannot wrap because at < text.size().
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

TextCodePage TextCodePage::Default()
{
#ifdef _WIN32
    return TextCodePage(GetACP());
#else
    return TextCodePage();
#endif
}

TextCodePage TextCodePage::Named(std::string_view name)
{
    // "Windows-1252", "CP1252" and "1252" all reach the same digits. Leading zeros are accepted,
    // so "01252" is read as 1252.
    const std::string lower = LowerCase(name);
    std::string_view digits = lower;
    if (digits.starts_with("windows-"))
        digits.remove_prefix(8);
    else if (digits.starts_with("cp"))
        digits.remove_prefix(2);
    if (!IsDigits(digits))
        throw Exception("Unknown code page \"" + std::string(name) + "\": give its number, e.g. 1252.");
    const auto number = static_cast<unsigned>(std::stoul(std::string(digits)));
    if (number == kWindows1252)
        return TextCodePage();
#ifdef _WIN32
    // The UTF-16 and UTF-32 code pages are not 8-bit text; UTF-7 is not
    // one-to-one.
    if (number == 1200 || number == 1201 || number == 12000 || number == 12001 || number == CP_UTF7 ||
        !IsValidCodePage(number))
        throw Exception("Code page " + std::string(digits) + " is not an 8-bit code page installed on this system.");
    return TextCodePage(number);
#else
    throw Exception("Code page " + std::string(digits) +
                    " is available on Windows only; here the code page is 1252 (windows-1252).");
#endif
}

std::string TextCodePage::Name() const
{
    if (number_ == kWindows1252)
        return "windows-1252";
    return "code page " + std::to_string(number_);
}

bool TextCodePage::DecodesToItself(std::string_view bytes) const
{
    // Only all-ASCII text in 1252 is already the same UTF-8.
    return number_ == kWindows1252 && AsciiEnd(bytes, 0) == bytes.size();
}

bool TextCodePage::Decode(std::string_view bytes, std::string& utf8) const
{
    if (number_ == kWindows1252) {
        // Appends to utf8 without clearing it, and empty input appends nothing. After the
        // non-ASCII byte at ascii is mapped, the loop's ++i steps past it.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::size_t ascii = AsciiEnd(bytes, i);
            utf8.append(bytes.data() + i, ascii - i);
            if (ascii == bytes.size())
                break;
            i = ascii;
            AppendUtf8(utf8, Windows1252Char(static_cast<unsigned char>(bytes[i])));
        }
        return true;
    }
#ifdef _WIN32
    std::wstring wide;
    std::string back;
    // The bytes must come back unchanged, so input that decodes but does not re-encode to the same
    // bytes is refused.
    if (!SystemToUtf16(number_, bytes, wide) || !SystemFromUtf16(number_, wide, back) || back != bytes)
        return false;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = static_cast<char16_t>(wide[i]);
        // Joins a surrogate pair. For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
        // 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(utf8, c);
    }
    return true;
#else
    return false;
#endif
}

TextCodePage::EncodeResult TextCodePage::Encode(std::string_view utf8, std::string& bytes) const
{
    std::size_t i = 0;
    if (number_ == kWindows1252) {
        while (i < utf8.size()) {
            const std::size_t ascii = AsciiEnd(utf8, i);
            bytes.append(utf8.data() + i, ascii - i);
            i = ascii;
            if (i == utf8.size())
                break;
            const Utf8Char c = DecodeUtf8(utf8, i);
            // Reports the byte offset into utf8 where decoding failed. The bytes of the earlier
            // characters stay appended.
            if (c.length == 0)
                return {Status::InvalidUtf8, i, 0};
            const int byte = Windows1252Byte(c.code);
            if (byte < 0)
                return {Status::NotInCodePage, i, c.code};
            bytes.push_back(static_cast<char>(byte));
            i += c.length;
        }
        // A default-constructed result means success.
        return {};
    }
#ifdef _WIN32
    // Whole texts through the system; character by character only to find
    // the one that does not fit.
    std::wstring wide;
    std::vector<std::size_t> starts;
    while (i < utf8.size()) {
        const Utf8Char c = DecodeUtf8(utf8, i);
        if (c.length == 0)
            return {Status::InvalidUtf8, i, 0};
        AppendUtf16(wide, c.code);
        i += c.length;
    }
    std::string out;
    std::wstring back;
    // Only the fully converted text is appended, so a failure on this path adds nothing to bytes.
    if (SystemFromUtf16(number_, wide, out) && SystemToUtf16(number_, out, back) && back == wide) {
        bytes += out;
        return {};
    }
    // Runs only after a failure, to find the first character that does not fit. Every character
    // decoded in the first pass, so the length is not checked again. The bytes of the characters
    // before the failing one are appended.
    for (i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8(utf8, i);
        if (!SystemChar(number_, c.code, out))
            return {Status::NotInCodePage, i, c.code};
        bytes += out;
        i += c.length;
    }
    return {};
#else
    // Off Windows only 1252 converts, so any other number reports offset 0 with the first
    // character.
    return {Status::NotInCodePage, 0, utf8.empty() ? 0 : DecodeUtf8(utf8, 0).code};
#endif
}

} // namespace qm::text
