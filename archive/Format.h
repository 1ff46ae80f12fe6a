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
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "archive/Hashes.h"
#include "archive/RowSchema.h"
#include "platform/ByteBuffer.h"
#include "platform/Files.h"

namespace qm {

inline constexpr std::size_t kFontTrailerSize = 70;
inline constexpr std::size_t kRowTrailerSize = 20;
inline constexpr std::size_t kMaxTextBytes = 0xFFFF;

// Replaces `out` with the row stream encoded from the rows of `font` (the
// font at `index`, for messages): every row gets the properties of
// kRowSchema, in order, as SavedValues gives them.
// A row of the file whose bytes are what this writes for it is copied as
// it is.
void WriteRowStream(const Font& font, std::size_t index, ByteBuffer& out);

// The complete archive, as a save writes it: the directory from the fonts'
// names and words, and for every font an object with one record, the row
// stream of its rows. Fails before anything is assembled if a font cannot
// be encoded.
std::unique_ptr<ByteBuffer> EncodeArchive(const Document& doc);

// A font given as the bytes a save writes for it: its name (trimmed), its
// directory words, and its row stream (the row count, then the row
// objects) in pieces that follow one another, which must outlive the save.
struct SavedFontBytes {
    std::string_view name;
    DirectoryWords words;
    std::vector<std::span<const std::uint8_t>> stream;
};
// The archive of these fonts, with the directory and the font objects as a
// save writes them around the row streams; fails as EncodeArchive does
// where a name or a stream does not fit.
std::unique_ptr<ByteBuffer> EncodeArchive(std::span<const SavedFontBytes> fonts);

// How the archive a save of `doc` writes compares with `bytes`, found
// without assembling it (the rows a save writes as the file holds them are
// compared where they lie): its size, the first byte that differs (or the
// smaller size when one is the start of the other) and whether it is the
// same. Fails as EncodeArchive does.
struct SaveComparison {
    std::size_t size = 0;
    std::size_t firstDifference = 0;
    bool same = false;
};
SaveComparison CompareSave(const Document& doc, std::span<const std::uint8_t> bytes);

// A new document holding the whole archive in `archive`, whose fonts keep a
// copy of the bytes: their rows are read from it when asked for (see
// FontRows).
// A read error says where: `Stream read error: the archive ends at byte
// 981 of 1000, in the object of font 2 "Mossy Mono"`.
Document ReadArchive(std::span<const std::uint8_t> archive);
// The same, with `subject` in place of "the archive" in a read error: the
// file's name in double quotes, as LoadArchive gives it.
Document ReadArchive(std::span<const std::uint8_t> archive, const Message& subject);
inline Document ReadArchive(const ByteBuffer& archive)
{
    return ReadArchive(std::span<const std::uint8_t>(archive.Data(), archive.Size()));
}

// One field of the archive as the reader reads it, told to a FieldListener.
enum class FieldKind : std::uint8_t {
    // The archive header.
    ArchiveMagic,   // "GAR3"
    Reserved,       // the word after it
    DocumentMagic,  // "DOC5"
    DirectorySize,
    FontCount,
    // A font's directory entry.
    EntryWord,  // the 16-bit word before the header words
    Word1,
    Word2,
    NameLength,
    Name,
    ObjectCount,
    // The header of an object: a font object, or a row object of a row stream.
    ObjectMagic,  // "GEC0"
    ClassHash,
    ObjectVersion,  // the 16-bit word after the class hash
    DataSize,
    TrailerSize,
    BlockSize,
    PropertyCount,
    // A property record: its head, then its data.
    RecordType,
    RecordName,
    RecordSize,
    RowStream,   // a font object's record data, whose own fields are told later
    TextLength,  // a text's data: its length, then its bytes
    Text,
    Value,      // an integer's or a boolean's data
    Undecoded,  // the data of a property of another type, skipped
    // An object's trailer, skipped unread.
    Trailer,
    // A row stream: its row count, then its row objects.
    RowCount,
    // Bytes that nothing reads, told only where there are any: after the
    // last row of a row stream, and after the last font object.
    AfterRows,
    AfterObjects,
};

struct ArchiveField {
    FieldKind kind = FieldKind::ArchiveMagic;
    std::size_t offset = 0;               // in the archive
    std::span<const std::uint8_t> bytes;  // the field's bytes, in the archive read
    std::uint32_t value = 0;              // the number a 16- or 32-bit field holds
    // Where the field is: the font of a directory entry, a font object or a
    // row stream; the record of the font object that holds the row stream;
    // the row (from 0) of a row object's field, else kNoRow.
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    std::size_t font = 0;
    std::size_t record = 0;
    std::size_t row = kNoRow;
};

// Told each field the reader reads.
class FieldListener {
public:
    virtual void Field(const ArchiveField& field) = 0;
    // Whether the fields of a row object that a save writes as the file
    // holds it (StoredRows::Canonical) are told one by one. When not, such
    // a row is told whole instead, in its place among the fields, by
    // CanonicalRow: its font, record, row and bytes.
    virtual bool TellsCanonicalRowFields() const { return true; }
    virtual void CanonicalRow(std::size_t /*font*/, std::size_t /*record*/, std::size_t /*row*/,
                              std::span<const std::uint8_t> /*bytes*/)
    {
    }

protected:
    ~FieldListener() = default;
};

// ReadArchive, telling `listener` every field it reads, with its place:
// first the header, the directory and the font objects, in file order;
// then, stream by stream in the order of the fonts and their records, the
// fields of each row stream in order. Each byte of the archive is told in
// exactly one field, but for the bytes of a row stream, which are told as
// the record's RowStream field and again in the stream's own fields (or,
// for a row told whole, in its CanonicalRow). The document and the read
// errors are ReadArchive's; only the read of the rows is not shared among
// threads.
Document ReadArchive(std::span<const std::uint8_t> archive, const Message& subject, FieldListener& listener);
// The same for the archive in `file`, which the document's rows keep:
// nothing is copied.
Document ReadArchive(std::shared_ptr<const ByteBuffer> file, const Message& subject, FieldListener& listener);

// A new document holding the archive in the file, whose fonts keep the
// file's bytes, read once. The file is closed again before this returns.
// A read error names the file: `Stream read error: "PATH" ends at byte ...`.
Document LoadArchive(const Path& path);
// The same, with read errors naming the file as `subject` says (`BASE of
// "compiled_fonts.bin"` for a file that stands for another).
Document LoadArchive(const Path& path, const Message& subject);

// Replaces the file with the archive EncodeArchive gives. Nothing reaches
// the disk unless every font was encoded. The archive goes to the file
// without being assembled in memory: the directory and the objects' heads
// and trailers, and between them the row streams where they are (for a font
// of rows a save writes as they are, in the file the document was read from).
void SaveArchive(const Document& doc, const Path& path);
// The same for fonts given as their bytes (see SavedFontBytes).
void SaveArchive(std::span<const SavedFontBytes> fonts, const Path& path);

} // namespace qm
