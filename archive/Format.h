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
#include <span>
#include <string>

#include "archive/Document.h"
#include "archive/Hashes.h"
#include "archive/RowSchema.h"
#include "platform/ByteBuffer.h"
#include "platform/Files.h"

namespace qm {

inline constexpr std::size_t kFontTrailerSize = 70;
inline constexpr std::size_t kRowTrailerSize = 20;
inline constexpr std::size_t kMaxTextBytes = 0xFFFF;

// The rows of one row stream, read from its first byte, every row decoded.
FontRowList ReadRowStream(std::span<const std::uint8_t> stream);

// Replaces `out` with the row stream encoded from the rows of `font` (the
// font at `index`, for messages): every row gets the properties of
// kRowSchema, in order, each from the row's last property of that name; a
// value the row lacks is written as an empty text or 0.
// A row of the file whose bytes are what this writes for it is copied as
// it is.
void WriteRowStream(const Font& font, std::size_t index, ByteBuffer& out);

// The complete archive, as a save writes it: the directory from the fonts'
// names and words, and for every font an object with one record, the row
// stream of its rows. Fails before anything is assembled if a font cannot
// be encoded.
std::unique_ptr<ByteBuffer> EncodeArchive(const Document& doc);

// A new document holding the whole archive in `archive`, whose fonts keep a
// copy of the bytes: their rows are read from it when asked for (see
// FontRows).
// A read error says where: `Stream read error: the archive ends at byte
// 981 of 1000, in the object of font 2 "Mossy Mono"`.
Document ReadArchive(std::span<const std::uint8_t> archive);
// The same, with `subject` in place of "the archive" in a read error: the
// file's name in double quotes, as LoadArchive gives it.
Document ReadArchive(std::span<const std::uint8_t> archive, const std::string& subject);
inline Document ReadArchive(const ByteBuffer& archive)
{
    return ReadArchive(std::span<const std::uint8_t>(archive.Data(), archive.Size()));
}

// A new document holding the archive in the file, whose fonts keep the
// file's bytes, read once. The file is closed again before this returns.
// A read error names the file: `Stream read error: "PATH" ends at byte ...`.
Document LoadArchive(const Path& path);
// The same, with read errors naming the file as `subject` says (`BASE of
// "compiled_fonts.bin"` for a file that stands for another).
Document LoadArchive(const Path& path, const std::string& subject);

// Replaces the file with the archive EncodeArchive gives. Nothing reaches
// the disk unless every font was encoded. The archive goes to the file
// without being assembled in memory: the directory and the objects' heads
// and trailers, and between them the row streams where they are (for a font
// of rows a save writes as they are, in the file the document was read from).
void SaveArchive(const Document& doc, const Path& path);

} // namespace qm
