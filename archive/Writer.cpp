// Writing the document back into an archive.
#include "Format.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>

#include "archive/Layout.h"
#include "archive/RowBytes.h"
#include "platform/ByteWriter.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {
namespace {

// The hashes WriteTrailer writes after each font object's row stream; the static_assert ties their
// count to kFontTrailerSize, which the size sums below rely on.
constexpr std::array<std::uint32_t, 7> kFontTrailer = {
    hash::kFontClass, 0xDFE7EA71, 0xAFCCCC2C, 0xC342BA22, 0x3C184050, 0x1183CDCF, hash::kTrailerEnd,
};
static_assert(kFontTrailer.size() * layout::kTrailerEntry == kFontTrailerSize);

// A row stream holds one record in its font object.
constexpr std::size_t kFontRecords = 1;

Message LabelOf(const Font& font, std::size_t index) { return FontLabelMessage(index, font.Name.view()); }

} // namespace

// Replaces `out` with the font's row stream: a 4-byte row count, then every row either copied from
// the file or encoded anew.
void WriteRowStream(const Font& font, std::size_t index, ByteBuffer& out)
{
    out.Resize(0);
    out.Seek(0);

    const FontRows& rows = font.Rows;
    // The count is written as a U32, so more rows than that cannot be stored.
    if (rows.size() > 0xFFFFFFFFu)
        throw Exception(Message(QM_TEXT("archive", "The %1 has too many rows."), {LabelOf(font, index)}));
    // The count goes through a ByteWriter into a small array so it takes the same byte order as
    // every other field.
    std::uint8_t count[4];
    ByteWriter countWriter(count, sizeof count);
    countWriter.U32(static_cast<std::uint32_t>(rows.size()));
    out.Write(count, sizeof count);

    const Message label = LabelOf(font, index);  // for a message
    std::vector<std::uint8_t> scratch;
    // Reused by Row for each row so that decoding does not build a new row every time.
    FontRow decoded;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows.IsCanonical(r)) {
            // The bytes of the file are what the encoding below would give.
            const auto bytes = rows.OriginalBytes(r);
            out.Write(bytes.data(), bytes.size());
            continue;
        }
        // Row numbers in messages start at 1; a non-integer text in an integer slot throws here,
        // naming this font.
        const SavedRow saved = SavedValues(rows.Row(r, decoded), r + 1, &label);
        EncodedRow values;
        for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
            const RowProperty& property = kRowSchema[k];
            if (property.kind == PropertyKind::Text) {
                values[k].text = saved[k].text;
                // The length is written as a U16, hence the limit of 65535 bytes.
                if (values[k].text.size() > kMaxTextBytes)
                    throw Exception(Message(QM_TEXT("archive", "The %1 text in row %2 of %3 is longer than 65535 bytes."),
                                            {std::string(property.name), std::to_string(r + 1), label}));
            } else {
                // The cast keeps the bit pattern, so -1 is written as 0xFFFFFFFF.
                values[k].value = static_cast<std::uint32_t>(saved[k].number);
            }
        }

        const std::size_t size = EncodedRowSize(values);
        // The scratch buffer only grows, so later rows reuse its room; the writer is bounded by
        // this row's exact size.
        if (scratch.size() < size)
            scratch.resize(size);
        ByteWriter w(scratch.data(), size);
        EncodeRow(values, w);
        w.Finish();
        out.Write(scratch.data(), size);
    }
}

namespace {

// The complete archive in pieces: the directory and the head and trailer of
// every font object, written here, and between them the fonts' row streams
// where they are. Written one after another, the pieces are the archive
// byte for byte.
class ArchivePieces {
public:
    // Encodes the rows of every font before anything else: a font that
    // cannot be encoded fails here.
    explicit ArchivePieces(const Document& doc) : encoded_(doc.FontCount())
    {
        const std::size_t n = doc.FontCount();
        if (n > 0xFFFFFFFFu)
            throw Exception(Message(QM_TEXT("archive", "The archive has too many fonts.")));
        // A font whose rows are the file's row stream as a save would write
        // it is written from the file; the others are encoded.
        std::vector<SavedFontBytes> fonts(n);
        // A font whose rows still have the file's whole stream uses those bytes; any other font is
        // encoded into encoded_, which is never resized after the initializer, so the span taken
        // into its buffer stays in place.
        for (std::size_t i = 0; i < n; ++i) {
            // Names are trimmed before they are measured and written.
            fonts[i].name = Trim(doc.Fonts[i].Name.view());
            fonts[i].words = doc.Fonts[i].Words;
            auto stream = doc.Fonts[i].Rows.WholeStream();
            if (stream.empty()) {
                WriteRowStream(doc.Fonts[i], i, encoded_[i]);
                stream = {encoded_[i].Data(), encoded_[i].Size()};
            }
            fonts[i].stream.push_back(stream);
        }
        Assemble(fonts, [&](std::size_t i) { return LabelOf(doc.Fonts[i], i); });
    }
    // Assembles from bytes a caller already has; nothing is encoded here, and labels use the given
    // names.
    explicit ArchivePieces(std::span<const SavedFontBytes> fonts)
    {
        if (fonts.size() > 0xFFFFFFFFu)
            throw Exception(Message(QM_TEXT("archive", "The archive has too many fonts.")));
        Assemble(fonts, [&](std::size_t i) { return FontLabelMessage(i, fonts[i].name); });
    }

    const std::vector<std::span<const std::uint8_t>>& Pieces() const { return pieces_; }
    std::size_t Size() const { return size_; }

private:
    // Checks every size first, then writes the archive's own bytes into own_, cutting them into
    // pieces around each font's stream pieces, so the pieces in order are the whole file.
    template <class Label>
    void Assemble(std::span<const SavedFontBytes> fonts, Label label)
    {
        const std::size_t n = fonts.size();
        constexpr std::size_t kFontObjectHead = layout::kObjectHeader + kFontRecords * layout::kRecordHead;
        // A font's data size is its stream plus the record head, the property count and the block
        // size field, and it must fit the U32 that WriteObjectHeader writes.
        constexpr std::uint64_t kMaxStream = 0xFFFFFFFFu - layout::kPropertyCount - layout::kBlockSize -
                                             layout::kRecordHead;
        // Sums are 64-bit so that oversized inputs are caught by the checks rather than wrapping.
        std::vector<std::uint64_t> streamSizes(n, 0);
        std::uint64_t directorySize = 4;  // the font count
        std::uint64_t streams = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (fonts[i].name.size() > kMaxTextBytes)
                throw Exception(Message(QM_TEXT("archive", "The name of %1 is longer than 65535 bytes."), {label(i)}));
            directorySize += layout::kDirectoryEntry + fonts[i].name.size();
            for (const auto& piece : fonts[i].stream)
                streamSizes[i] += piece.size();
            if (streamSizes[i] > kMaxStream)
                throw Exception(Message(QM_TEXT("archive", "The rows of %1 do not fit in the archive."), {label(i)}));
            streams += streamSizes[i];
        }
        if (directorySize > 0xFFFFFFFFu)
            throw Exception(Message(QM_TEXT("archive", "The font directory does not fit in the archive.")));
        // The header's last word, the font count, is counted in the directory;
        // then the object count and the objects without their streams.
        const std::uint64_t own =
            layout::kArchiveHeader - 4 + directorySize + 4 + n * (kFontObjectHead + kFontTrailerSize);
        size_ = static_cast<std::size_t>(own + streams);

        // Pieces point into own_, which is sized only here, so the pointers stay valid.
        own_.resize(static_cast<std::size_t>(own));
        ByteWriter w(own_.data(), own_.size());
        std::size_t pending = 0;  // where the own bytes not yet in a piece begin
        // Makes the bytes written since the last flush a piece; nothing is added when none were
        // written.
        const auto flush = [&] {
            if (w.Written() > pending)
                pieces_.emplace_back(own_.data() + pending, w.Written() - pending);
            pending = w.Written();
        };
        WriteMagic(w, "GAR3");
        w.U32(0);
        WriteMagic(w, "DOC5");
        w.U32(static_cast<std::uint32_t>(directorySize));
        // The font count closes the archive header and opens the directory.
        w.U32(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            w.U16(1);
            w.U32(fonts[i].words.Word1);
            w.U32(fonts[i].words.Word2);
            w.U16(static_cast<std::uint32_t>(fonts[i].name.size()));
            w.Bytes(fonts[i].name.data(), fonts[i].name.size());
        }
        // The object count: one font object per directory entry.
        w.U32(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const auto size = static_cast<std::uint32_t>(streamSizes[i]);
            // The block covers the single record's head and the stream that follows it.
            WriteObjectHeader(w, hash::kFontClass, kFontRecords * layout::kRecordHead + size, kFontTrailerSize, kFontRecords);
            w.U32(hash::kRowStreamType);
            w.U32(hash::kRowStreamName);
            w.U32(size);
            // The header and record head must become a piece before the stream pieces, so that
            // they come first in the output.
            flush();
            for (const auto& piece : fonts[i].stream)
                if (!piece.empty())
                    pieces_.push_back(piece);
            // The trailer lands in own_ after the flush, and so starts the next piece.
            WriteTrailer(w, kFontTrailer);
        }
        w.Finish();
        // The last flush takes the final trailer.
        flush();
    }

    std::vector<ByteBuffer> encoded_;
    std::vector<std::uint8_t> own_;
    std::vector<std::span<const std::uint8_t>> pieces_;
    std::size_t size_ = 0;
};

// Concatenates the pieces; a total that differs from Size means the own bytes computed in advance
// were not all written.
std::unique_ptr<ByteBuffer> Assembled(const ArchivePieces& pieces)
{
    auto archive = std::make_unique<ByteBuffer>();
    archive->Reserve(pieces.Size());
    for (const auto& piece : pieces.Pieces())
        archive->Write(piece.data(), piece.size());
    if (archive->Size() != pieces.Size())
        throw std::logic_error("the archive writer left bytes of its buffer unwritten");
    archive->Seek(0);
    return archive;
}

// Walks the pieces against `bytes` and stops at the first byte that differs. If the archive is 100
// bytes and the file is 120 bytes with the same first 100, firstDifference is 100 and same is
// false.
SaveComparison Compared(const ArchivePieces& pieces, std::span<const std::uint8_t> bytes)
{
    SaveComparison c;
    c.size = pieces.Size();
    std::size_t at = 0;
    bool differs = false;
    for (const auto& piece : pieces.Pieces()) {
        // The file's bytes left after `at`, clamped to zero once the file is shorter.
        const std::size_t common = std::min(piece.size(), bytes.size() - std::min(at, bytes.size()));
        if (common == piece.size() && (common == 0 || std::memcmp(piece.data(), bytes.data() + at, common) == 0)) {
            at += piece.size();
            continue;
        }
        // When the file ends inside this piece, mismatch stops at the end of `common`, so the
        // difference is reported at the file's end.
        const std::uint8_t* mine = std::mismatch(piece.data(), piece.data() + common, bytes.data() + at).first;
        differs = true;
        c.firstDifference = at + static_cast<std::size_t>(mine - piece.data());
        break;
    }
    if (!differs)
        c.firstDifference = std::min(c.size, bytes.size());
    c.same = !differs && c.size == bytes.size();
    return c;
}

} // namespace

std::unique_ptr<ByteBuffer> EncodeArchive(const Document& doc)
{
    return Assembled(ArchivePieces(doc));
}

std::unique_ptr<ByteBuffer> EncodeArchive(std::span<const SavedFontBytes> fonts)
{
    return Assembled(ArchivePieces(fonts));
}

// Builds the pieces as a save would, re-encoding as needed, and compares them without writing
// anything.
SaveComparison CompareSave(const Document& doc, std::span<const std::uint8_t> bytes)
{
    return Compared(ArchivePieces(doc), bytes);
}

void SaveArchive(const Document& doc, const Path& path)
{
    // The pieces go to the file as they are: the archive is never assembled
    // in memory (another copy of the file's size).
    const ArchivePieces pieces(doc);
    SaveFileReplacing(path, pieces.Pieces());
}

// The same for fonts given as bytes, which are written as they are.
void SaveArchive(std::span<const SavedFontBytes> fonts, const Path& path)
{
    const ArchivePieces pieces(fonts);
    SaveFileReplacing(path, pieces.Pieces());
}

} // namespace qm
