// Writing the document back into an archive.
#include "Format.h"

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

constexpr std::array<std::uint32_t, 7> kFontTrailer = {
    hash::kFontClass, 0xDFE7EA71, 0xAFCCCC2C, 0xC342BA22, 0x3C184050, 0x1183CDCF, hash::kTrailerEnd,
};
static_assert(kFontTrailer.size() * layout::kTrailerEntry == kFontTrailerSize);

// A row stream holds one record in its font object.
constexpr std::size_t kFontRecords = 1;

Message LabelOf(const Font& font, std::size_t index) { return FontLabelMessage(index, font.Name.view()); }

} // namespace

void WriteRowStream(const Font& font, std::size_t index, ByteBuffer& out)
{
    out.Resize(0);
    out.Seek(0);

    const FontRows& rows = font.Rows;
    if (rows.size() > 0xFFFFFFFFu)
        throw Exception(Message(QM_TEXT("archive", "The %1 has too many rows."), {LabelOf(font, index)}));
    std::uint8_t count[4];
    ByteWriter countWriter(count, sizeof count);
    countWriter.U32(static_cast<std::uint32_t>(rows.size()));
    out.Write(count, sizeof count);

    const Message label = LabelOf(font, index);  // for a message
    std::vector<std::uint8_t> scratch;
    FontRow decoded;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows.IsCanonical(r)) {
            // The bytes of the file are what the encoding below would give.
            const auto bytes = rows.OriginalBytes(r);
            out.Write(bytes.data(), bytes.size());
            continue;
        }
        const SavedRow saved = SavedValues(rows.Row(r, decoded), r + 1, &label);
        EncodedRow values;
        for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
            const RowProperty& property = kRowSchema[k];
            if (property.kind == PropertyKind::Text) {
                values[k].text = saved[k].text;
                if (values[k].text.size() > kMaxTextBytes)
                    throw Exception(Message(QM_TEXT("archive", "The %1 text in row %2 of %3 is longer than 65535 bytes."),
                                            {std::string(property.name), std::to_string(r + 1), label}));
            } else {
                values[k].value = static_cast<std::uint32_t>(saved[k].number);
            }
        }

        const std::size_t size = EncodedRowSize(values);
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
    explicit ArchivePieces(const Document& doc) : encoded_(doc.FontCount()), streams_(doc.FontCount())
    {
        const std::size_t n = doc.FontCount();
        if (n > 0xFFFFFFFFu)
            throw Exception(Message(QM_TEXT("archive", "The archive has too many fonts.")));
        // A font whose rows are the file's row stream as a save would write
        // it is written from the file; the others are encoded.
        for (std::size_t i = 0; i < n; ++i) {
            streams_[i] = doc.Fonts[i].Rows.WholeStream();
            if (streams_[i].empty()) {
                WriteRowStream(doc.Fonts[i], i, encoded_[i]);
                streams_[i] = {encoded_[i].Data(), encoded_[i].Size()};
            }
        }

        constexpr std::size_t kFontObjectHead = layout::kObjectHeader + kFontRecords * layout::kRecordHead;
        constexpr std::uint64_t kMaxStream = 0xFFFFFFFFu - layout::kPropertyCount - layout::kBlockSize -
                                             layout::kRecordHead;
        std::vector<std::string_view> names(n);
        std::uint64_t directorySize = 4;  // the font count
        std::uint64_t streams = 0;
        for (std::size_t i = 0; i < n; ++i) {
            names[i] = Trim(doc.Fonts[i].Name.view());
            if (names[i].size() > kMaxTextBytes)
                throw Exception(Message(QM_TEXT("archive", "The name of %1 is longer than 65535 bytes."), {LabelOf(doc.Fonts[i], i)}));
            directorySize += layout::kDirectoryEntry + names[i].size();
            const std::uint64_t streamSize = streams_[i].size();
            if (streamSize > kMaxStream)
                throw Exception(Message(QM_TEXT("archive", "The rows of %1 do not fit in the archive."), {LabelOf(doc.Fonts[i], i)}));
            streams += streamSize;
        }
        if (directorySize > 0xFFFFFFFFu)
            throw Exception(Message(QM_TEXT("archive", "The font directory does not fit in the archive.")));
        // The header's last word, the font count, is counted in the directory;
        // then the object count and the objects without their streams.
        const std::uint64_t own =
            layout::kArchiveHeader - 4 + directorySize + 4 + n * (kFontObjectHead + kFontTrailerSize);
        size_ = static_cast<std::size_t>(own + streams);

        own_.resize(static_cast<std::size_t>(own));
        ByteWriter w(own_.data(), own_.size());
        std::size_t pending = 0;  // where the own bytes not yet in a piece begin
        const auto flush = [&] {
            if (w.Written() > pending)
                pieces_.emplace_back(own_.data() + pending, w.Written() - pending);
            pending = w.Written();
        };
        WriteMagic(w, "GAR3");
        w.U32(0);
        WriteMagic(w, "DOC5");
        w.U32(static_cast<std::uint32_t>(directorySize));
        w.U32(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            w.U16(1);
            w.U32(doc.Fonts[i].Words.Word1);
            w.U32(doc.Fonts[i].Words.Word2);
            w.U16(static_cast<std::uint32_t>(names[i].size()));
            w.Bytes(names[i].data(), names[i].size());
        }
        w.U32(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const auto rows = streams_[i];
            const auto size = static_cast<std::uint32_t>(rows.size());
            WriteObjectHeader(w, hash::kFontClass, kFontRecords * layout::kRecordHead + size, kFontTrailerSize, kFontRecords);
            w.U32(hash::kRowStreamType);
            w.U32(hash::kRowStreamName);
            w.U32(size);
            if (size != 0) {
                flush();
                pieces_.emplace_back(rows.data(), size);
            }
            WriteTrailer(w, kFontTrailer);
        }
        w.Finish();
        flush();
    }

    const std::vector<std::span<const std::uint8_t>>& Pieces() const { return pieces_; }
    std::size_t Size() const { return size_; }

private:
    std::vector<ByteBuffer> encoded_;
    std::vector<std::span<const std::uint8_t>> streams_;  // per font
    std::vector<std::uint8_t> own_;
    std::vector<std::span<const std::uint8_t>> pieces_;
    std::size_t size_ = 0;
};

} // namespace

std::unique_ptr<ByteBuffer> EncodeArchive(const Document& doc)
{
    const ArchivePieces pieces(doc);
    auto archive = std::make_unique<ByteBuffer>();
    archive->Reserve(pieces.Size());
    for (const auto& piece : pieces.Pieces())
        archive->Write(piece.data(), piece.size());
    if (archive->Size() != pieces.Size())
        throw std::logic_error("the archive writer left bytes of its buffer unwritten");
    archive->Seek(0);
    return archive;
}

void SaveArchive(const Document& doc, const Path& path)
{
    // The pieces go to the file as they are: the archive is never assembled
    // in memory (another copy of the file's size).
    const ArchivePieces pieces(doc);
    SaveFileReplacing(path, pieces.Pieces());
}

} // namespace qm
