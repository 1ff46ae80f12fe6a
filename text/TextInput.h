#pragma once
// Bytes on their way in as JSON or CSV text, refused as soon as they cannot
// be such text.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ByteBuffer.h"
#include "text/TextForms.h"

namespace qm::text {

// The most that standard input may bring: 1 GiB. A file named on the
// command line has no such bound, as its size is known before it is read.
inline constexpr std::size_t kStandardInputLimit = std::size_t(1) << 30;

// The form of a text that neither the user nor its name gives: JSON when
// its first character other than white space (after a UTF-8 byte order
// mark) is "{", else CSV, whose header starts with a column name.
TextFormat FormatOfText(std::string_view text);

// What a file's first bytes say it is, for the message when a command is
// given the other kind: an archive ("GAR3" at byte 0); JSON or CSV text,
// whose first line (after a UTF-8 byte order mark) holds no control
// character but tabs, and which FormatOfText tells apart, CSV's first line
// naming columns between commas; or none of these.
enum class FileKind { Archive, JsonText, CsvText, Other };
FileKind KindOfFile(std::string_view head);

// Fails with TextError where the bytes cannot be text of the form: a
// UTF-16 byte order mark at the start (the text must be saved as UTF-8), a
// NUL byte anywhere in JSON, or one in CSV's header line, which only names
// the columns. (Inside CSV's fields a NUL byte is an archive text's own:
// dump writes it as it is.)
void RequireTextBytes(std::string_view text, TextFormat format);

// Reads `stream` to its end as text of the form into `out`, the form
// FormatOfText gives unless `format` says it. Stops reading as soon as the
// bytes cannot be such text (failing as RequireTextBytes does) or more than
// `limit` bytes have come (failing with qm::Exception "NAME holds more than
// LIMIT; ..."). Fails with qm::Exception when the stream cannot be read.
void ReadTextStream(std::FILE* stream, std::string_view name, std::size_t limit, std::optional<TextFormat> format,
                    ByteBuffer& out);

} // namespace qm::text
