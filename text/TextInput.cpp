/*
 * Decides which of the two text forms incoming bytes are and refuses bytes that cannot be such
 * text. FormatOfText picks JSON or CSV from the first character that is not white space;
 * KindOfFile adds the archive's tag and a test of the first line; RequireTextBytes throws on a
 * UTF-16 byte order mark or a NUL byte. ReadTextStream reads a stream in 64 KiB pieces and applies
 * the size limit and RequireTextBytes as the bytes arrive, so bad input fails before the stream is
 * read to its end.
 */
#include "TextInput.h"

#include <algorithm>
#include <cstring>

#include "platform/TextRoutines.h"
#include "text/TextError.h"

namespace qm::text {
namespace {

// "1 GiB", or "100 bytes" for a limit that is no whole number of GiB.
std::string SizeText(std::size_t bytes)
{
    // For example, 1 << 31 gives "2 GiB", 100 gives "100 bytes" and 1 gives "1 byte"; 1.5 GiB is
    // no whole number of GiB and is written in bytes.
    constexpr std::size_t kGiB = std::size_t(1) << 30;
    if (bytes >= kGiB && bytes % kGiB == 0)
        return std::to_string(bytes / kGiB) + " GiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace

TextFormat FormatOfText(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // An empty or blank text gives npos and so counts as CSV.
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{' ? TextFormat::Json : TextFormat::Csv;
}

FileKind KindOfFile(std::string_view head)
{
    // This test comes before the UTF-8 byte order mark is dropped, so the tag counts only at byte
    // 0.
    if (head.starts_with("GAR3"))
        return FileKind::Archive;
    std::string_view text = head;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::string_view line = text.substr(0, text.find('\n'));
    const bool control = std::any_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r';
    });
    if (text.empty() || control)
        return FileKind::Other;
    if (FormatOfText(text) == TextFormat::Json)
        return FileKind::JsonText;
    // Text that does not start with "{" is CSV only when its first line holds a comma.
    return line.find(',') != std::string_view::npos ? FileKind::CsvText : FileKind::Other;
}

void RequireTextBytes(std::string_view text, TextFormat format)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw TextError(TextPosition{}, "the text is UTF-16 (it starts with a UTF-16 byte order mark); save it as "
                                         "UTF-8");
    if (format == TextFormat::Json) {
        if (const auto nul = text.find('\0'); nul != std::string_view::npos)
            throw TextError(text, nul, "a NUL byte, which JSON text never holds; save the text as UTF-8 JSON");
    } else {
        // Only CSV's header line is searched, as a field further down may hold a NUL byte of an
        // archive text.
        const std::string_view header = text.substr(0, text.find('\n'));
        if (const auto nul = header.find('\0'); nul != std::string_view::npos)
            throw TextError(text, nul, "a NUL byte in the header line, which names the columns; save the text as "
                                        "UTF-8 CSV");
    }
}

void ReadTextStream(std::FILE* stream, std::string_view name, std::size_t limit, std::optional<TextFormat> format,
                    ByteBuffer& out)
{
    out.Clear();
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        // Written as a subtraction so it cannot overflow: out.Size() never passes limit, since
        // each piece is checked before it is written.
        if (n > limit - out.Size())
            throw Exception(std::string(name) + " holds more than " + SizeText(limit) +
                            "; save the text to a file and name that file instead");
        const std::size_t start = out.Size();
        out.Write(buffer, n);
        // The byte order mark is in the first two bytes; a NUL in this piece.
        if (start < 2 || std::memchr(buffer, 0, n)) {
            const std::string_view text(reinterpret_cast<const char*>(out.Data()), out.Size());
            RequireTextBytes(text, format ? *format : FormatOfText(text));
        }
    }
    // fread gives 0 both at the end and on an error; ferror tells the two apart.
    if (std::ferror(stream))
        throw Exception("cannot read " + std::string(name));
}

} // namespace qm::text
