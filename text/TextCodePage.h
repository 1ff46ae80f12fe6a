#pragma once
// The code page between the archive's 8-bit texts and the UTF-8 of the text
// forms. Unlike the editor's conversions (platform/CodePage.h), nothing is
// ever replaced by "?": a text that would not come back byte for byte is an
// error.
//
// Windows-1252 is the platform's own table (platform/CodePage.h), the same
// on every system: all 256 bytes map to distinct characters (the five bytes
// it leaves undefined to the C1 controls of the same value, as Windows maps
// them), so every byte comes back. On Windows any other installed 8-bit code page can be named; it is
// used through the system and checked text by text.
#include <cstddef>
#include <string>
#include <string_view>

namespace qm::text {

// Decodes one UTF-8 sequence at text[at]: the code point and its length, or
// length 0 for anything that is not well-formed UTF-8 (overlong forms,
// surrogates, values past U+10FFFF, cut sequences).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

class TextCodePage {
public:
    static constexpr unsigned kWindows1252 = 1252;

    // Windows-1252.
    TextCodePage() = default;

    // The system's ANSI code page on Windows, Windows-1252 elsewhere.
    static TextCodePage Default();

    // "1252", "cp1252" or "windows-1252" (any letter case) on every system;
    // on Windows also any other installed 8-bit code page by its number, as
    // "N", "cpN" or "windows-N". Fails with qm::Exception otherwise.
    static TextCodePage Named(std::string_view name);

    unsigned Number() const { return number_; }
    // "windows-1252", or "code page N".
    std::string Name() const;

    // Appends the UTF-8 form of 8-bit text. False when the code page cannot
    // carry the bytes there and back unchanged (never for Windows-1252);
    // `utf8` may then hold part of the text.
    bool Decode(std::string_view bytes, std::string& utf8) const;

    // Whether Decode would append the bytes as they are: ASCII in
    // Windows-1252.
    bool DecodesToItself(std::string_view bytes) const;

    enum class Status { Ok, InvalidUtf8, NotInCodePage };
    struct EncodeResult {
        Status status = Status::Ok;
        std::size_t offset = 0;  // of the offending character in the UTF-8 text
        char32_t code = 0;       // the character (NotInCodePage)
    };
    // Appends the 8-bit form of UTF-8 text, or tells where the first
    // character is that is not UTF-8 or not in the code page (`bytes` may
    // then hold part of the text).
    EncodeResult Encode(std::string_view utf8, std::string& bytes) const;

private:
    explicit TextCodePage(unsigned number) : number_(number) {}
    unsigned number_ = kWindows1252;
};

} // namespace qm::text
