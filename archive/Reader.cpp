// Reading an archive into the document.
#include "Format.h"

#include <array>

#include "archive/Layout.h"
#include "platform/ByteReader.h"
#include "platform/TextRoutines.h"

namespace qm {
namespace {

// What the reader is reading, for the message of a read error: a part of
// the archive, and where the stream it reads lies in the file.
struct ReadPlace {
    enum class Part { Directory, Entry, Name, Object, Rows, RowCount, Row };
    Part part = Part::Directory;
    std::size_t font = 0;
    std::size_t row = 0;  // counted from 1

    // The font's name is known once its directory entry has been read.
    std::string Describe(const Document& doc) const
    {
        const std::string f = " of " + (part > Part::Name && font < doc.FontCount()
                                            ? FontLabel(font, doc.FontNames[font].view())
                                            : FontLabel(font));
        switch (part) {
        case Part::Directory: return "the directory";
        case Part::Entry: return "the directory entry" + f;
        case Part::Name: return "the name" + f;
        case Part::Object: return "the object" + f;
        case Part::Rows: return "the rows" + f;
        case Part::RowCount: return "the row count" + f;
        case Part::Row: return "row " + std::to_string(row) + f;
        }
        return {};
    }
};

// The fewest bytes an entry can take, to refuse counts the data cannot hold.
constexpr std::size_t kMinFontObject = layout::kObjectHeader + kFontTrailerSize;
constexpr std::size_t kMinRowObject = layout::kObjectHeader + kRowTrailerSize;
constexpr std::size_t kMinRowProperty = layout::kRecordHead;

// Fails with the read error unless `count` entries of at least `minSize`
// bytes each (plus `extra` bytes) can still follow.
void RequireEntries(const ByteReader& s, std::uint64_t count, std::size_t minSize, std::size_t extra = 0)
{
    const std::uint64_t remaining = s.Left();
    if (remaining < extra || count > (remaining - extra) / minSize)
        throw ByteReader::PastEnd(s.Offset());
}

ArchiveText ReadText(ByteReader& s, std::size_t length)
{
    if (length == 0)
        return {};
    return ArchiveText(s.Text(length));
}

// An object's header; only the property count is used.
std::uint16_t ReadObjectHeader(ByteReader& s)
{
    s.Require(layout::kObjectHeader);
    s.Skip(layout::kMagic);
    s.Skip(4);  // class hash
    s.Skip(layout::kObjectHeaderSizes);
    return s.U16();
}

// The texts of one row stream that are at most 7 bytes long (language codes
// and the like) recur in nearly every row. Rows read through one cache share
// a single buffer per such text instead of each allocating its own; texts
// are immutable, so the sharing cannot be seen.
class ShortTexts {
public:
    static constexpr std::size_t kMaxLength = 7;

    ArchiveText Read(ByteReader& s, std::size_t length)
    {
        if (length == 0 || length > kMaxLength)
            return ReadText(s, length);
        const std::uint8_t* p = s.Take(length);
        std::uint64_t key = static_cast<std::uint64_t>(length) << 56;  // never 0
        for (std::size_t i = 0; i < length; ++i)
            key |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
        if (slot.key != key) {
            slot.text = ArchiveText(std::string_view(reinterpret_cast<const char*>(p), length));
            slot.key = key;
        }
        return slot.text;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        ArchiveText text;
    };
    static constexpr int kSlotBits = 6;
    std::array<Slot, std::size_t(1) << kSlotBits> slots_;
};

void ReadRows(ByteReader s, Document& doc, std::size_t font, ReadPlace& place);

// The file offset at which each of FontStreams begins.
using StreamStarts = std::vector<std::size_t>;

void ReadAllRowStreams(Document& doc, const StreamStarts& starts, ReadPlace& place)
{
    doc.FontRows.resize(doc.FontCount());
    std::size_t stream = 0;
    for (std::size_t font = 0; font < doc.FontCount(); ++font)
        for (std::size_t k = 0; k < doc.FontStreamTags[font].size(); ++k, ++stream) {
            // Read where the stream lay in the file, so that a read error
            // tells the file's offset.
            const ByteStream& rows = *doc.FontStreams[stream];
            ReadRows(ByteReader(rows.Memory(), rows.Size(), stream < starts.size() ? starts[stream] : 0), doc, font,
                     place);
        }
}

void ReadStructure(ByteReader& s, Document& doc, StreamStarts& starts, ReadPlace& place)
{
    using Part = ReadPlace::Part;
    place = ReadPlace{};
    s.Skip(layout::kMagic);  // "GAR3"
    s.Skip(4);               // reserved
    s.Skip(layout::kMagic);  // "DOC5"
    s.Skip(4);               // directory size
    const std::uint32_t fontCount = s.U32();
    RequireEntries(s, fontCount, layout::kDirectoryEntry, 4);
    doc.FontNames.resize(fontCount);
    doc.FontHeaders.resize(fontCount);
    doc.FontStreamTags.resize(fontCount);

    for (std::uint32_t i = 0; i < fontCount; ++i) {
        place.font = i;
        place.part = Part::Entry;
        s.Require(layout::kDirectoryEntry);
        s.Skip(2);  // a word 1
        doc.FontHeaders[i].Word1 = s.U32();
        doc.FontHeaders[i].Word2 = s.U32();
        const std::uint16_t length = s.U16();
        place.part = Part::Name;
        doc.FontNames[i] = ReadText(s, length);
    }

    place.part = Part::Directory;
    const std::uint32_t objectCount = s.U32();
    if (objectCount > fontCount)
        throw Exception("The archive has more font objects than fonts.");
    RequireEntries(s, objectCount, kMinFontObject);

    for (std::uint32_t i = 0; i < objectCount; ++i) {
        place.font = i;
        place.part = Part::Object;
        const std::uint16_t recordCount = ReadObjectHeader(s);
        RequireEntries(s, recordCount, layout::kRecordHead, kFontTrailerSize);
        auto& tags = doc.FontStreamTags[i];
        tags.resize(recordCount);
        for (std::uint16_t j = 0; j < recordCount; ++j) {
            const std::uint32_t type = s.U32();
            const std::uint32_t name = s.U32();
            const std::uint32_t size = s.U32();
            place.part = Part::Rows;
            starts.push_back(s.Offset());
            const std::uint8_t* data = s.Take(size);
            doc.FontStreams.push_back(std::make_unique<ByteStream>(data, size));
            tags[j] = StreamTag{ArchiveText(UpperHex(name, 8)), ArchiveText(UpperHex(type, 8))};
            place.part = Part::Object;
        }
        s.Skip(kFontTrailerSize);
    }
}

void ReadRows(ByteReader s, Document& doc, std::size_t font, ReadPlace& place)
{
    place.font = font;
    place.part = ReadPlace::Part::RowCount;
    const std::uint32_t rowCount = s.U32();
    RequireEntries(s, rowCount, kMinRowObject);
    FontRowList& rows = doc.FontRows[font];
    rows.clear();
    rows.resize(rowCount);
    ShortTexts shortTexts;

    place.part = ReadPlace::Part::Row;
    place.row = 0;
    for (auto& row : rows) {
        ++place.row;
        const std::uint16_t propertyCount = ReadObjectHeader(s);
        RequireEntries(s, propertyCount, kMinRowProperty, kRowTrailerSize);
        row.resize(propertyCount);
        for (PropertyText& triple : row) {
            const std::uint32_t type = s.U32();
            triple.Type = HashNameAnsi(type);
            triple.Name = HashNameAnsi(s.U32());
            const std::uint32_t size = s.U32();
            if (type == hash::kStringType) {
                triple.Value = shortTexts.Read(s, s.U16());
            } else if (type == hash::kIntType || type == hash::kBoolType) {
                triple.Value = DecimalText(static_cast<std::int32_t>(s.U32()));
            } else {
                s.Skip(size);  // a type this editor does not decode: its name is kept
            }
        }
        s.Skip(kRowTrailerSize);
    }
}

} // namespace

void ReadRowStream(const ByteStream& s, Document& doc, std::size_t font)
{
    ReadPlace place;
    ReadRows(ByteReader(s.Memory(), s.Size()), doc, font, place);
}

namespace {

// Both reading phases over the whole archive in `file`. A read error tells
// where: `Stream read error: SUBJECT ends at byte N of M, in row R of font F
// "NAME"`. With `release`, the file's bytes are let go once the row streams
// have been copied out, before the rows are decoded.
Document ReadPlaced(ByteStream& file, const std::string& subject, bool release)
{
    Document doc;
    StreamStarts starts;
    ReadPlace place;
    const std::size_t fileSize = file.Size();
    try {
        ByteReader in(file.Memory(), file.Size());
        ReadStructure(in, doc, starts, place);
        if (release)
            file.Clear();
        ReadAllRowStreams(doc, starts, place);
    } catch (const ByteReader::PastEnd& e) {
        std::string where = subject;
        where += " ends at byte " + std::to_string(e.Offset());
        where += " of " + std::to_string(fileSize);
        where += ", in " + place.Describe(doc);
        throw ReadError(where);
    }
    return doc;
}

} // namespace

Document ReadArchive(ByteStream& archive)
{
    return ReadPlaced(archive, "the archive", false);
}

Document LoadArchive(const Path& path)
{
    ByteStream file;
    file.LoadFromFile(path);
    std::string subject = "\"";
    subject += PathToUtf8(path);
    subject += '"';
    return ReadPlaced(file, subject, true);
}

} // namespace qm
