#pragma once
// The archive as text: JSON for version control and scripts, CSV for
// spreadsheets. Both hold exactly what the editor's save writes (see
// SavedValues): each font's name and its two directory words, and each
// row's FileName, Language, RefPhysicalHeight and DrawScale. Building a
// document from either and saving it gives the bytes that saving the
// document it was dumped from gives.
//
// JSON:
//   {
//     "Fonts": [
//       {
//         "Font": "Quill Serif",
//         "Word1": 1,
//         "Word2": 1065353216,
//         "Rows": [
//           {"FileName": "fonts/quill_serif.ttf", "Language": "en", "RefPhysicalHeight": 20, "DrawScale": true}
//         ]
//       }
//     ]
//   }
// Keys in this order, one row per line, a final line feed. DrawScale is
// true or false for 1 and 0, and the number itself for any other value.
//
// CSV (RFC 4180, lines ending in CR LF): a header line, then one line per
// row with the columns FontNo, Font, Word1, Word2, FileName, Language,
// RefPhysicalHeight, DrawScale. FontNo numbers the fonts from 1; a font
// without rows has one line whose four row columns are empty. DrawScale is
// TRUE or FALSE for 1 and 0, and the number itself otherwise.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "archive/Document.h"
#include "platform/ByteBuffer.h"
#include "platform/Files.h"
#include "text/TextCodePage.h"

namespace qm::text {

enum class TextFormat { Json, Csv };

// The text form of everything a save of the document would write, passed
// to `out` in order as it is made, a row at a time, or appended to a
// ByteBuffer or a string. Fails with qm::Exception when the save would fail
// (a value that is not an integer) or when a text cannot be carried through
// the code page; what was passed on until then is not the whole text.
void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, const ByteSink& out);
void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, ByteBuffer& out);
void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, std::string& out);

// A document that saves as the text describes: one row stream per font,
// every row with the four properties. Fails with TextError (line and
// column) on anything it cannot take exactly: malformed JSON or CSV, a
// missing, unknown or repeated field, a number of the wrong kind or range,
// a character the code page lacks, a text longer than 65535 bytes, anything
// but white space after the JSON document, a NUL byte where the form holds
// none or a UTF-16 byte order mark (RequireTextBytes). A UTF-8 byte order mark at the start is
// skipped.
Document BuildDocument(std::string_view text, TextFormat format, const TextCodePage& codePage);

// A UTF-8 text as a JSON string, quotes included, as the JSON form writes
// it: controls, DEL and the C1 controls escaped, so none hides in a diff.
std::string JsonString(std::string_view utf8);

// How DumpText makes the text: on two threads where the machine has two
// cores and the document has rows enough that it pays (threads 0), else as
// `threads` says (1 or 2); cut into pieces of `pieceRows` rows (0: 16,384)
// for the second thread. The text is the same either way, and so is any
// failure.
struct DumpPlan {
    unsigned threads = 0;
    std::size_t pieceRows = 0;
};

// The JSON and CSV halves, also used alone by the tests.
void DumpJson(const Document& doc, const TextCodePage& codePage, const ByteSink& out, const DumpPlan& plan = {});
void DumpCsv(const Document& doc, const TextCodePage& codePage, const ByteSink& out, const DumpPlan& plan = {});
Document BuildFromJson(std::string_view text, const TextCodePage& codePage);
Document BuildFromCsv(std::string_view text, const TextCodePage& codePage);

// The two readers behind BuildFromJson. The fast one (simdjson) takes the
// text only in the layout that dump writes, and only when it builds without
// an error; it gives nothing for anything else, which the full one
// (nlohmann::json) then reads, with the messages. What the fast one builds
// is what the full one builds. A build without simdjson (the Windows
// build; FastJsonReaderBuilt() false) has the full one alone.
bool FastJsonReaderBuilt();
std::optional<Document> BuildFromJsonFast(std::string_view text, const TextCodePage& codePage);
Document BuildFromJsonFully(std::string_view text, const TextCodePage& codePage);

} // namespace qm::text
