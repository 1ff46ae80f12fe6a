#pragma once
// The byte format of the compiled fonts archive: reading it into the
// document and writing the document back, byte for byte as the game loads it.
//
// The reader (Reader.cpp) reads only through a ByteReader's checked reads: a
// count or length that the data cannot hold fails with "Stream read error",
// and the error knows the offset where the data ended.
// The writer (Writer.cpp) sizes every object from the row schema and checks
// that it wrote exactly that many bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "archive/Document.h"
#include "archive/Hashes.h"
#include "archive/RowSchema.h"
#include "platform/Files.h"

namespace qm {

inline constexpr std::size_t kFontTrailerSize = 70;
inline constexpr std::size_t kRowTrailerSize = 20;
inline constexpr std::size_t kMaxTextBytes = 0xFFFF;

// Rebuilds FontRows[font] from one row stream, read from its first byte.
void ReadRowStream(const ByteStream& rows, Document& doc, std::size_t font);

// Empties FontStreams[font] and writes into it the row stream encoded from
// FontRows[font]: every row gets the properties of kRowSchema, in order,
// each from the row's last triple of that name; a value the row lacks is
// written as an empty text or 0.
void WriteRowStream(Document& doc, std::size_t font);

// The complete archive: the directory from FontNames and FontHeaders, and
// for every font f the row stream FontStreams[f].
std::unique_ptr<ByteStream> WriteArchive(const Document& doc);

// Both writing phases, as a save runs them: appends empty streams for fonts
// without one, re-encodes every font's rows into its stream, and assembles
// the archive. Fails before anything is assembled if a font cannot be
// encoded.
std::unique_ptr<ByteStream> EncodeArchive(Document& doc);

// A new document holding the whole archive in `archive`: both reading phases.
// A read error says where: `Stream read error: the archive ends at byte
// 981 of 1000, in the object of font 2 "Mossy Mono"`.
Document ReadArchive(ByteStream& archive);

// A new document holding the archive in the file: both reading phases.
// The file is closed again before this returns. A read error names the
// file: `Stream read error: "PATH" ends at byte ...`.
Document LoadArchive(const Path& path);

// EncodeArchive, then replaces the file with the archive. Nothing reaches
// the disk unless every font was encoded. The archive goes to the file
// without being assembled in memory: the directory and the objects' heads
// and trailers, and between them the row streams where they are.
void SaveArchive(Document& doc, const Path& path);

} // namespace qm
