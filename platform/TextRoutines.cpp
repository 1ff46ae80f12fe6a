/*
 * Provides text helpers for both 8-bit and UTF-16 strings, each pair sharing one template so that
 * trimming, ASCII lowering and integer parsing behave alike. Parsing accepts decimal with an
 * optional sign, or hexadecimal after a $ or 0x prefix, and only 32-bit signed values; the
 * throwing variants quote the rejected text cut to a fixed number of characters. FoldCase maps
 * single capitals to small letters in a few scripts, and UpperHex formats padded hexadecimal.
 */
#include "TextRoutines.h"

#include "CodePage.h"
#include "Errors.h"

namespace qm {
namespace {

template <class Char>
std::basic_string_view<Char> TrimImpl(std::basic_string_view<Char> text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // Every code unit up to 0x20, controls as well as space, counts as blank at either end.
    while (first < last && static_cast<std::uint32_t>(text[first]) <= 0x20)
        ++first;
    while (last > first && static_cast<std::uint32_t>(text[last - 1]) <= 0x20)
        --last;
    return text.substr(first, last - first);
}

template <class Char>
std::basic_string<Char> LowerImpl(std::basic_string_view<Char> text)
{
    std::basic_string<Char> out(text);
    // Only ASCII letters are lowered; other code units are copied unchanged.
    for (auto& c : out)
        if (c >= Char('A') && c <= Char('Z'))
            c = static_cast<Char>(c + ('a' - 'A'));
    return out;
}

int DigitValue(std::uint32_t c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = static_cast<int>(c - '0');
    else if (c >= 'a' && c <= 'f')
        v = static_cast<int>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        v = static_cast<int>(c - 'A' + 10);
    // A digit valid in base 16 but not in the base asked for is refused, e.g. 'a' in base 10.
    return v < base ? v : -1;
}

template <class Char>
std::optional<std::int32_t> ParseImpl(std::basic_string_view<Char> text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Only leading spaces are skipped; a trailing space makes the text fail.
    while (i < n && text[i] == Char(' '))
        ++i;
    if (i == n)
        return std::nullopt;

    bool negative = false;
    int base = 10;
    // A hexadecimal prefix and a sign exclude each other: "-$10" fails on '$' as a digit, and
    // hexadecimal values end at 7FFFFFFF.
    if (text[i] == Char('$')) {
        base = 16;
        ++i;
    } else if (text[i] == Char('0') && i + 1 < n && (text[i + 1] == Char('x') || text[i + 1] == Char('X'))) {
        base = 16;
        i += 2;
    } else if (text[i] == Char('+') || text[i] == Char('-')) {
        negative = text[i] == Char('-');
        ++i;
    }
    if (i == n)
        return std::nullopt;

    // The negative limit is one larger so that "-2147483648" parses; checking after each digit
    // keeps the 64-bit value far from overflow.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int d = DigitValue(static_cast<std::uint32_t>(text[i]), base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

[[noreturn]] void ThrowNotInteger(const std::string& utf8)
{
    throw NotAnIntegerError(Message(QM_TEXT("numbers", "'%1' is not a valid integer value"), {Shortened(utf8)}));
}

} // namespace

std::string_view Trim(std::string_view text) { return TrimImpl(text); }
std::u16string_view Trim(std::u16string_view text) { return TrimImpl(text); }

std::string LowerCase(std::string_view text) { return LowerImpl(text); }
std::u16string LowerCase(std::u16string_view text) { return LowerImpl(text); }

char16_t FoldCase(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    // The gaps left out are × and the unassigned Greek place 0x3A2.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) ||  // Latin-1: À to Þ but ×
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||  // Greek: Α to Ϋ
        (c >= 0x410 && c <= 0x42F))                  // Cyrillic: А to Я
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)  // Cyrillic: Ѐ to Џ
        return static_cast<char16_t>(c + 0x50);
    if (c == 0x178)  // Ÿ
        return 0xFF;
    if (c == 0x386)  // Ά
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)  // Έ to Ί
        return static_cast<char16_t>(c + 0x25);
    if (c == 0x38C)  // Ό
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)  // Ύ, Ώ
        return static_cast<char16_t>(c + 0x3F);
    // Latin Extended-A: capitals and small letters in pairs, the capital
    // first; from Ĺ to Ň and from Ź to Ž the capital at the odd place.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0 ? static_cast<char16_t>(c + 1) : c;
    // Ĺ at 0x139 becomes 0x13A, while 0x13A itself is returned as it is.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1 ? static_cast<char16_t>(c + 1) : c;
    if (c == 0x490)  // Ґ
        return 0x491;
    return c;
}

std::optional<std::int32_t> ParseIntegerText(std::string_view text) { return ParseImpl(text); }
std::optional<std::int32_t> ParseIntegerText(std::u16string_view text) { return ParseImpl(text); }

std::int32_t IntegerTextValue(std::string_view text)
{
    if (auto v = ParseImpl(text))
        return *v;
    // One character more than a message quotes, so that the cut shows.
    ThrowNotInteger(Utf16ToUtf8(AnsiPrefixToUnicode(text, kQuotedCharacters + 1)));
}

std::int32_t IntegerTextValue(std::u16string_view text)
{
    if (auto v = ParseImpl(text))
        return *v;
    ThrowNotInteger(Utf16ToUtf8(text));
}

std::string Shortened(std::string_view utf8)
{
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < utf8.size(); ++end) {
        // Counts characters by their first byte, so a character of several bytes is never cut in
        // half; with a limit of 3, "abcdef" would become "abc…".
        const bool starts = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;  // not a continuation byte
        if (starts && ++characters > kQuotedCharacters)
            return std::string(utf8.substr(0, end)) + "\xE2\x80\xA6";  // …
    }
    return std::string(utf8);
}

std::string Quoted(std::string_view utf8, char quote) { return quote + Shortened(utf8) + quote; }

std::string UpperHex(std::uint32_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The do-while gives "0" for zero; padding only lengthens, so UpperHex(0x1234, 2) is "1234"
    // and UpperHex(0xA, 4) is "000A".
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < digits)
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    return out;
}

} // namespace qm
