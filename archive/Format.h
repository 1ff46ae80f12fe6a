#pragma once
// The byte format of the compiled fonts archive: reading it into the
// document and writing the document back, byte for byte as the game loads it.
#include <cstdint>
#include <memory>
#include <string>

#include "archive/Document.h"
#include "platform/Files.h"

namespace qm {

namespace hash {
inline constexpr std::uint32_t kStringType = 0xA83E6117;  // class bCString
inline constexpr std::uint32_t kIntType = 0x0B888030;
inline constexpr std::uint32_t kBoolType = 0x7C94B391;
inline constexpr std::uint32_t kFileName = 0xAB93AA26;
inline constexpr std::uint32_t kLanguage = 0xD230A5A9;
inline constexpr std::uint32_t kRefPhysicalHeight = 0x9118D2F8;
inline constexpr std::uint32_t kDrawScale = 0x5EF8295B;
inline constexpr std::uint32_t kFontClass = 0xBE1FA659;
inline constexpr std::uint32_t kRowClass = 0x0383AD7D;
inline constexpr std::uint32_t kRowStreamType = 0x2DE4DD1D;
inline constexpr std::uint32_t kRowStreamName = 0x18455B3C;
inline constexpr std::uint32_t kTrailerEnd = 0x84ADA072;
} // namespace hash

inline constexpr std::size_t kFontTrailerSize = 70;
inline constexpr std::size_t kRowTrailerSize = 20;
inline constexpr std::size_t kMaxTextBytes = 0xFFFF;

// The name of a known type or property hash; any other hash as exactly 8
// upper-case hexadecimal digits.
std::u16string HashName(std::uint32_t hash);
// The same text as 8-bit text, as the document stores it.
AnsiString HashNameAnsi(std::uint32_t hash);

// The decimal text of a value, as the document stores integer and boolean
// values. Texts of common small values are shared, not allocated anew.
AnsiString DecimalText(std::int32_t value);

// Fills FontNames, FontHeaders, FontStreamTags and FontStreams of an empty
// document from a whole archive, read from the stream's current position.
// FontRows is left alone.
void ReadArchiveStructure(TMemoryStream& archive, TDocument& doc);

// Rebuilds FontRows[font] from one row stream, read from its first byte.
void ReadRowStream(TMemoryStream& rows, TDocument& doc, std::size_t font);

// Empties FontStreams[font] and writes into it the row stream encoded from
// FontRows[font]. Each row's FileName, Language, RefPhysicalHeight and
// DrawScale come from its last triple of that property name; a value the row
// lacks is written as an empty text or 0.
void WriteRowStream(TDocument& doc, std::size_t font);

// The complete archive: the directory from FontNames and FontHeaders, and
// for every font f the row stream FontStreams[f].
std::unique_ptr<TMemoryStream> WriteArchive(const TDocument& doc);

// A new document holding the whole archive in `archive`: both reading phases.
TDocument ReadArchive(TMemoryStream& archive);

// A new document holding the archive in the file: both reading phases.
// The file is closed again before this returns.
TDocument LoadArchive(const Path& path);

// Re-encodes every font's rows into its stream (appending empty streams for
// fonts without one), assembles the archive and replaces the file with it.
// Nothing reaches the disk unless every font was encoded.
void SaveArchive(TDocument& doc, const Path& path);

} // namespace qm
