// Reading an archive into the document.
#include "Format.h"

#include <array>
#include <span>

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
                                            ? FontLabel(font, doc.Fonts[font].Name.view())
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

void ReadRows(ByteReader s, FontRowList& rows, ReadPlace& place);

// Where each row stream lies in the archive, in the order of the fonts and
// their records.
using StreamSpans = std::vector<std::span<const std::uint8_t>>;

void ReadAllRowStreams(Document& doc, const StreamSpans& streams, const std::uint8_t* archive, ReadPlace& place)
{
    std::size_t stream = 0;
    for (std::size_t font = 0; font < doc.FontCount(); ++font) {
        place.font = font;
        for (std::size_t k = 0; k < doc.Fonts[font].Records.size(); ++k, ++stream) {
            const auto bytes = streams[stream];
            // The reader's base is where the stream lies in the archive, so
            // that a read error tells the archive's offset.
            ReadRows(ByteReader(bytes.data(), bytes.size(), static_cast<std::size_t>(bytes.data() - archive)),
                     doc.Fonts[font].Rows, place);
        }
    }
}

void ReadStructure(ByteReader& s, Document& doc, StreamSpans& streams, ReadPlace& place)
{
    using Part = ReadPlace::Part;
    place = ReadPlace{};
    s.Skip(layout::kMagic);  // "GAR3"
    s.Skip(4);               // reserved
    s.Skip(layout::kMagic);  // "DOC5"
    s.Skip(4);               // directory size
    const std::uint32_t fontCount = s.U32();
    RequireEntries(s, fontCount, layout::kDirectoryEntry, 4);
    doc.Fonts.resize(fontCount);

    for (std::uint32_t i = 0; i < fontCount; ++i) {
        Font& font = doc.Fonts[i];
        place.font = i;
        place.part = Part::Entry;
        s.Require(layout::kDirectoryEntry);
        s.Skip(2);  // a word 1
        font.Words.Word1 = s.U32();
        font.Words.Word2 = s.U32();
        const std::uint16_t length = s.U16();
        place.part = Part::Name;
        font.Name = ReadText(s, length);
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
        auto& records = doc.Fonts[i].Records;
        records.resize(recordCount);
        for (RecordTag& record : records) {
            record.Type = s.U32();
            record.Name = s.U32();
            const std::uint32_t size = s.U32();
            place.part = Part::Rows;
            streams.emplace_back(s.Take(size), size);
            place.part = Part::Object;
        }
        s.Skip(kFontTrailerSize);
    }
}

void ReadRows(ByteReader s, FontRowList& rows, ReadPlace& place)
{
    place.part = ReadPlace::Part::RowCount;
    const std::uint32_t rowCount = s.U32();
    RequireEntries(s, rowCount, kMinRowObject);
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
        for (Property& property : row) {
            const std::uint32_t type = s.U32();
            const std::uint32_t name = s.U32();
            const std::uint32_t size = s.U32();
            if (type == hash::kStringType) {
                property = Property::OfText(type, name, shortTexts.Read(s, s.U16()));
            } else if (type == hash::kIntType || type == hash::kBoolType) {
                property = Property::OfNumber(type, name, static_cast<std::int32_t>(s.U32()));
            } else {
                s.Skip(size);  // a type this editor does not decode: its name is kept
                property = Property::OfUndecoded(type, name);
            }
        }
        s.Skip(kRowTrailerSize);
    }
}

} // namespace

FontRowList ReadRowStream(std::span<const std::uint8_t> stream)
{
    FontRowList rows;
    ReadPlace place;
    ReadRows(ByteReader(stream.data(), stream.size()), rows, place);
    return rows;
}

namespace {

// Both reading phases over the whole archive. A read error tells where:
// `Stream read error: SUBJECT ends at byte N of M, in row R of font F
// "NAME"`.
Document ReadPlaced(std::span<const std::uint8_t> archive, const std::string& subject)
{
    Document doc;
    StreamSpans streams;
    ReadPlace place;
    try {
        ByteReader in(archive.data(), archive.size());
        ReadStructure(in, doc, streams, place);
        ReadAllRowStreams(doc, streams, archive.data(), place);
    } catch (const ByteReader::PastEnd& e) {
        std::string where = subject;
        where += " ends at byte " + std::to_string(e.Offset());
        where += " of " + std::to_string(archive.size());
        where += ", in " + place.Describe(doc);
        throw ReadError(where);
    }
    return doc;
}

} // namespace

Document ReadArchive(std::span<const std::uint8_t> archive) { return ReadPlaced(archive, "the archive"); }

Document LoadArchive(const Path& path)
{
    ByteStream file;
    file.LoadFromFile(path);
    std::string subject = "\"";
    subject += PathToUtf8(path);
    subject += '"';
    return ReadPlaced({file.Memory(), file.Size()}, subject);
}

} // namespace qm
