/*
 * Reads and writes an archive where each row property is three texts: the type name, the property
 * name and the value. ReadArchiveStructure walks the header, the font directory and the font
 * objects, and keeps each property record's data as a row stream of its own. ReadAllRowStreams
 * then decodes those streams into rows. A save first rebuilds each font's stream from its rows
 * with WriteRowStream. WriteArchive then lays out the directory and one object per font in a
 * buffer sized in advance. All numbers are little-endian.
 */
#include "Format.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace qm {
namespace {

// "GEC0", the class hash, a 16-bit 1, the data size, the trailer size, the block size and a 16-bit
// property count, as ObjectHeader writes them.
constexpr std::size_t kObjectHeaderSize = 24;
// A 16-bit 1, two words and the 16-bit name length, with the name right after.
constexpr std::size_t kDirectoryEntrySize = 12;
constexpr std::size_t kRecordHeadSize = 12;
// The fewest bytes an entry can take, to refuse counts the data cannot hold.
constexpr std::size_t kMinFontObject = kObjectHeaderSize + kFontTrailerSize;
constexpr std::size_t kMinRowObject = kObjectHeaderSize + kRowTrailerSize;
constexpr std::size_t kMinRowProperty = kRecordHeadSize;

// Trailer writes each hash as 10 bytes (the hash, a 16-bit 1, a zero word), so these take 70 bytes
// and the row trailer 20.
constexpr std::array<std::uint32_t, 7> kFontTrailer = {
    hash::kFontClass, 0xDFE7EA71, 0xAFCCCC2C, 0xC342BA22, 0x3C184050, 0x1183CDCF, hash::kTrailerEnd,
};
constexpr std::array<std::uint32_t, 2> kRowTrailer = {hash::kRowClass, hash::kTrailerEnd};

struct KnownHash {
    std::uint32_t hash;
    std::string_view name;
};
// Only these hashes print as names; HashName and HashNameAnsi show any other as 8 hex digits.
constexpr std::array<KnownHash, 7> kKnownHashes = {{
    {hash::kStringType, "class bCString"},
    {hash::kIntType, "int"},
    {hash::kBoolType, "bool"},
    {hash::kFileName, "FileName"},
    {hash::kLanguage, "Language"},
    {hash::kRefPhysicalHeight, "RefPhysicalHeight"},
    {hash::kDrawScale, "DrawScale"},
}};

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Fails with the read error unless `count` entries of at least `minSize`
// bytes each (plus `extra` bytes) can still follow.
void RequireEntries(const TMemoryStream& s, std::uint64_t count, std::size_t minSize, std::size_t extra = 0)
{
    // remaining < extra is tested first so that remaining - extra cannot wrap, and dividing keeps
    // count times minSize from overflowing. With 100 bytes left, extra 4 and minSize 12, up to 8
    // entries pass.
    const std::uint64_t remaining = s.Remaining();
    if (remaining < extra || count > (remaining - extra) / minSize)
        throw EReadError();
}

AnsiString ReadText(TMemoryStream& s, std::size_t length)
{
    if (length == 0)
        return {};
    const std::uint8_t* p = s.ReadSpan(length);
    return AnsiString(std::string_view(reinterpret_cast<const char*>(p), length));
}

// The texts of one row stream that are at most 7 bytes long (language codes
// and the like) recur in nearly every row. Rows read through one cache share
// a single buffer per such text instead of each allocating its own; texts
// are immutable, so the sharing cannot be seen.
class ShortTexts {
public:
    static constexpr std::size_t kMaxLength = 7;

    AnsiString Read(TMemoryStream& s, std::size_t length)
    {
        if (length == 0 || length > kMaxLength)
            return ReadText(s, length);
        const std::uint8_t* p = s.ReadSpan(length);
        // The length in the top byte and up to 7 text bytes below it make the key unique for each
        // text and never 0, so an untouched slot, whose key is 0, matches nothing.
        std::uint64_t key = static_cast<std::uint64_t>(length) << 56;  // never 0
        for (std::size_t i = 0; i < length; ++i)
            key |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        // The product's top 6 bits pick one of 64 slots. A text that lands on a taken slot
        // replaces the one there, since the full key is compared, so a collision only loses
        // sharing.
        Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
        if (slot.key != key) {
            slot.text = AnsiString(std::string_view(reinterpret_cast<const char*>(p), length));
            slot.key = key;
        }
        return slot.text;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        AnsiString text;
    };
    static constexpr int kSlotBits = 6;
    std::array<Slot, std::size_t(1) << kSlotBits> slots_;
};

// Little-endian output into a plain byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::uint8_t* out) : p_(out) {}
    void U16(std::uint32_t v)
    {
        p_[0] = static_cast<std::uint8_t>(v);
        p_[1] = static_cast<std::uint8_t>(v >> 8);
        p_ += 2;
    }
    void U32(std::uint32_t v)
    {
        p_[0] = static_cast<std::uint8_t>(v);
        p_[1] = static_cast<std::uint8_t>(v >> 8);
        p_[2] = static_cast<std::uint8_t>(v >> 16);
        p_[3] = static_cast<std::uint8_t>(v >> 24);
        p_ += 4;
    }
    void Bytes(const void* data, std::size_t n)
    {
        if (n != 0)
            std::memcpy(p_, data, n);
        p_ += n;
    }
    // Writes the four characters without the literal's closing zero.
    void Magic(const char (&m)[5]) { Bytes(m, 4); }
    void ObjectHeader(std::uint32_t classHash, std::uint32_t blockSize, std::uint32_t trailerSize,
                      std::uint16_t propertyCount)
    {
        Magic("GEC0");
        U32(classHash);
        U16(1);
        U32(blockSize + 4);  // data size
        U32(trailerSize);
        U32(blockSize);  // property block size
        U16(propertyCount);
    }
    template <std::size_t N>
    void Trailer(const std::array<std::uint32_t, N>& hashes)
    {
        for (std::uint32_t h : hashes) {
            U32(h);
            U16(1);
            U32(0);
        }
    }
    std::uint8_t* Position() const { return p_; }

private:
    std::uint8_t* p_;
};

std::string FontLabel(const TDocument& doc, std::size_t font)
{
    return "font \"" + Utf16ToUtf8(AnsiToUnicode(doc.FontNames[font].view())) + "\"";
}

} // namespace

AnsiString DecimalText(std::int32_t value)
{
    // Values -1 to 1023 come from a table of 1025 texts built once, value v at index v + 1 (0 at
    // index 1); other values are formatted on each call.
    constexpr std::int32_t kFirst = -1;
    constexpr std::int32_t kLast = 1023;
    // Never destroyed, so that the texts stay reachable until the very end.
    static const auto& table = *[] {
        auto* t = new std::array<AnsiString, kLast - kFirst + 1>;
        for (std::int32_t v = kFirst; v <= kLast; ++v)
            (*t)[static_cast<std::size_t>(v - kFirst)] = AnsiString::Permanent(IntToStr(v));
        return t;
    }();
    if (value >= kFirst && value <= kLast)
        return table[static_cast<std::size_t>(value - kFirst)];
    return AnsiString(IntToStr(value));
}

std::u16string HashName(std::uint32_t h)
{
    for (const auto& known : kKnownHashes)
        if (known.hash == h)
            return std::u16string(known.name.begin(), known.name.end());
    const std::string hex = IntToHex(h, 8);
    return std::u16string(hex.begin(), hex.end());
}

AnsiString HashNameAnsi(std::uint32_t h)
{
    // As in DecimalText, the known names are built once and never freed, and each lookup returns
    // one of them.
    static const auto& names = *[] {
        auto* n = new std::array<AnsiString, kKnownHashes.size()>;
        for (std::size_t i = 0; i < n->size(); ++i)
            (*n)[i] = AnsiString::Permanent(kKnownHashes[i].name);
        return n;
    }();
    for (std::size_t i = 0; i < kKnownHashes.size(); ++i)
        if (kKnownHashes[i].hash == h)
            return names[i];
    return AnsiString(IntToHex(h, 8));
}

void ReadArchiveStructure(TMemoryStream& s, TDocument& doc)
{
    s.Skip(12);  // "GAR3", reserved word, "DOC5"
    s.Skip(4);   // directory size
    const std::uint32_t fontCount = s.ReadUInt32();
    // The 4 extra bytes are the object count that follows the directory.
    RequireEntries(s, fontCount, kDirectoryEntrySize, 4);
    doc.FontNames.resize(fontCount);
    doc.FontHeaders.resize(fontCount);
    doc.FontStreamTags.resize(fontCount);

    for (std::uint32_t i = 0; i < fontCount; ++i) {
        const std::uint8_t* entry = s.ReadSpan(kDirectoryEntrySize);
        // The entry's first 2 bytes are skipped, and the name's 16-bit length ends the entry.
        doc.FontHeaders[i] = TFontHeader{Le32(entry + 2), Le32(entry + 6)};
        doc.FontNames[i] = ReadText(s, Le16(entry + 10));
    }

    const std::uint32_t objectCount = s.ReadUInt32();
    // Fonts past objectCount have no object, so their tag lists stay empty and no rows are read
    // for them.
    if (objectCount > fontCount)
        throw Exception("The archive has more font objects than fonts.");
    RequireEntries(s, objectCount, kMinFontObject);

    for (std::uint32_t i = 0; i < objectCount; ++i) {
        const std::uint8_t* header = s.ReadSpan(kObjectHeaderSize);
        const std::uint16_t recordCount = Le16(header + 22);
        RequireEntries(s, recordCount, kRecordHeadSize, kFontTrailerSize);
        auto& tags = doc.FontStreamTags[i];
        tags.resize(recordCount);
        for (std::uint16_t j = 0; j < recordCount; ++j) {
            const std::uint8_t* head = s.ReadSpan(kRecordHeadSize);
            const std::uint32_t type = Le32(head);
            const std::uint32_t name = Le32(head + 4);
            const std::uint32_t size = Le32(head + 8);
            // Every record's data becomes a stream of its own in one flat list across fonts;
            // ReadAllRowStreams finds them again by counting each font's tags in order.
            const std::uint8_t* data = s.ReadSpan(size);
            doc.FontStreams.push_back(std::make_unique<TMemoryStream>(data, size));
            tags[j] = TStreamTag{AnsiString(IntToHex(name, 8)), AnsiString(IntToHex(type, 8))};
        }
        s.Skip(kFontTrailerSize);
    }
}

void ReadRowStream(TMemoryStream& s, TDocument& doc, std::size_t font)
{
    s.SetPosition(0);
    const std::uint32_t rowCount = s.ReadUInt32();
    RequireEntries(s, rowCount, kMinRowObject);
    TFontRows& rows = doc.FontRows[font];
    // Clearing matters when a font has several records: each stream replaces the rows of the one
    // before it, and the last one's rows stay.
    rows.clear();
    rows.resize(rowCount);
    // The cache lives for one stream, so short texts are shared only among that stream's rows.
    ShortTexts shortTexts;

    for (auto& row : rows) {
        const std::uint8_t* header = s.ReadSpan(kObjectHeaderSize);
        const std::uint16_t propertyCount = Le16(header + 22);
        RequireEntries(s, propertyCount, kMinRowProperty, kRowTrailerSize);
        row.resize(propertyCount);
        for (auto& triple : row) {
            const std::uint32_t type = s.ReadUInt32();
            triple[0] = HashNameAnsi(type);
            if (type == hash::kStringType) {
                const std::uint8_t* p = s.ReadSpan(10);  // name hash, record data size, length
                triple[1] = HashNameAnsi(Le32(p));
                triple[2] = shortTexts.Read(s, Le16(p + 8));
            } else if (type == hash::kIntType || type == hash::kBoolType) {
                const std::uint8_t* p = s.ReadSpan(12);  // name hash, record data size, value
                triple[1] = HashNameAnsi(Le32(p));
                triple[2] = DecimalText(static_cast<std::int32_t>(Le32(p + 8)));
            } else {
                // A type this editor does not decode: keep its name, skip its data.
                const std::uint8_t* p = s.ReadSpan(8);  // name hash, record data size
                triple[1] = HashNameAnsi(Le32(p));
                s.Skip(Le32(p + 4));
            }
        }
        s.Skip(kRowTrailerSize);
    }
}

void WriteRowStream(TDocument& doc, std::size_t font)
{
    // Rows are matched to the four written properties by the property name text. A missing one
    // writes an empty text or 0, and when a name occurs twice the later value wins.
    static const AnsiString kNames[4] = {HashNameAnsi(hash::kFileName), HashNameAnsi(hash::kLanguage),
                                         HashNameAnsi(hash::kRefPhysicalHeight), HashNameAnsi(hash::kDrawScale)};
    static const char* const kLabels[2] = {"FileName", "Language"};

    TMemoryStream& out = *doc.FontStreams[font];
    const std::size_t previousSize = out.Size();
    out.SetSize(0);
    out.SetPosition(0);
    out.Reserve(previousSize);

    const TFontRows& rows = doc.FontRows[font];
    if (rows.size() > 0xFFFFFFFFu)
        throw Exception("The " + FontLabel(doc, font) + " has too many rows.");
    out.WriteUInt32(static_cast<std::uint32_t>(rows.size()));

    std::vector<std::uint8_t> scratch;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const AnsiString* values[4] = {nullptr, nullptr, nullptr, nullptr};
        for (const TPropertyText& triple : rows[r])
            for (int k = 0; k < 4; ++k)
                if (triple[1] == kNames[k])
                    values[k] = &triple[2];

        std::string_view texts[2];
        for (int k = 0; k < 2; ++k) {
            // Texts are trimmed on save, so the 65535-byte limit applies to the trimmed length.
            texts[k] = values[k] ? Trim(values[k]->view()) : std::string_view();
            if (texts[k].size() > kMaxTextBytes)
                throw Exception("The " + std::string(kLabels[k]) + " text in row " + IntToStr(r + 1) + " of " +
                                FontLabel(doc, font) + " is longer than 65535 bytes.");
        }
        const std::int32_t height = values[2] ? StrToInt(values[2]->view()) : 0;
        const std::int32_t scale = values[3] ? StrToInt(values[3]->view()) : 0;

        const auto l1 = static_cast<std::uint32_t>(texts[0].size());
        const auto l2 = static_cast<std::uint32_t>(texts[1].size());
        // A row takes 104 bytes plus its texts: a 24-byte header, 14 plus the length for each text
        // property, 16 for each number and a 20-byte trailer. The scratch only grows and is reused
        // across rows.
        if (scratch.size() < 104 + l1 + l2)
            scratch.resize(104 + l1 + l2);
        std::uint8_t* const buffer = scratch.data();
        ByteWriter w(buffer);
        // The block is the 60 bytes of properties plus the texts plus 2 for the property count;
        // texts of 5 and 2 bytes give 69.
        w.ObjectHeader(hash::kRowClass, l1 + l2 + 62, kRowTrailerSize, 4);
        w.U32(hash::kStringType), w.U32(hash::kFileName), w.U32(l1 + 2), w.U16(l1), w.Bytes(texts[0].data(), l1);
        w.U32(hash::kStringType), w.U32(hash::kLanguage), w.U32(l2 + 2), w.U16(l2), w.Bytes(texts[1].data(), l2);
        w.U32(hash::kIntType), w.U32(hash::kRefPhysicalHeight), w.U32(4), w.U32(static_cast<std::uint32_t>(height));
        w.U32(hash::kBoolType), w.U32(hash::kDrawScale), w.U32(4), w.U32(static_cast<std::uint32_t>(scale));
        w.Trailer(kRowTrailer);
        out.WriteBuffer(buffer, static_cast<std::size_t>(w.Position() - buffer));
    }
}

std::unique_ptr<TMemoryStream> WriteArchive(const TDocument& doc)
{
    const std::size_t n = doc.FontCount();
    if (doc.FontStreams.size() < n)
        throw std::logic_error("every font needs a row stream");
    if (n > 0xFFFFFFFFu)
        throw Exception("The archive has too many fonts.");

    std::vector<std::string_view> names(n);
    std::uint64_t directorySize = 4;
    // The 20 bytes are "GAR3", the zero word, "DOC5", the directory size and the font count, then
    // 4 for the object count. The font count is counted here already, hence directorySize - 4
    // below.
    std::uint64_t total = 20 + 4;
    for (std::size_t i = 0; i < n; ++i) {
        names[i] = Trim(doc.FontNames[i].view());
        if (names[i].size() > kMaxTextBytes)
            throw Exception("The name of the font at position " + IntToStr(i + 1) +
                            " in the list is longer than 65535 bytes.");
        directorySize += kDirectoryEntrySize + names[i].size();
        const std::uint64_t streamSize = doc.FontStreams[i]->Size();
        // An object's data size is the stream size plus 18 (the 14 of its block plus 4), and it
        // must fit in 32 bits.
        if (streamSize > 0xFFFFFFFFu - 18)
            throw Exception("The rows of " + FontLabel(doc, i) + " do not fit in the archive.");
        total += kObjectHeaderSize + kRecordHeadSize + streamSize + kFontTrailerSize;
    }
    if (directorySize > 0xFFFFFFFFu)
        throw Exception("The font directory does not fit in the archive.");
    total += directorySize - 4;

    auto archive = std::make_unique<TMemoryStream>();
    // The buffer's size is total, and ByteWriter does no bounds checks, so the writes below must
    // add up to total exactly.
    archive->SetSize(static_cast<std::size_t>(total));
    ByteWriter w(archive->Memory());
    w.Magic("GAR3");
    w.U32(0);
    w.Magic("DOC5");
    w.U32(static_cast<std::uint32_t>(directorySize));
    w.U32(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.U16(1);
        w.U32(doc.FontHeaders[i].Word1);
        w.U32(doc.FontHeaders[i].Word2);
        w.U16(static_cast<std::uint32_t>(names[i].size()));
        w.Bytes(names[i].data(), names[i].size());
    }
    w.U32(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const TMemoryStream& rows = *doc.FontStreams[i];
        const auto size = static_cast<std::uint32_t>(rows.Size());
        // The block is the 12-byte record head and the 2-byte property count around the stream.
        w.ObjectHeader(hash::kFontClass, size + 14, kFontTrailerSize, 1);
        w.U32(hash::kRowStreamType);
        w.U32(hash::kRowStreamName);
        w.U32(size);
        w.Bytes(rows.Memory(), size);
        w.Trailer(kFontTrailer);
    }
    archive->SetPosition(0);
    return archive;
}

namespace {

void ReadAllRowStreams(TDocument& doc)
{
    doc.FontRows.resize(doc.FontCount());
    // The streams lie flat in directory order, one per tag, so a running index walks them.
    std::size_t stream = 0;
    for (std::size_t font = 0; font < doc.FontCount(); ++font)
        for (std::size_t k = 0; k < doc.FontStreamTags[font].size(); ++k)
            ReadRowStream(*doc.FontStreams[stream++], doc, font);
}

} // namespace

TDocument ReadArchive(TMemoryStream& archive)
{
    TDocument doc;
    ReadArchiveStructure(archive, doc);
    ReadAllRowStreams(doc);
    return doc;
}

TDocument LoadArchive(const Path& path)
{
    TDocument doc;
    {
        TMemoryStream file;
        file.LoadFromFile(path);
        ReadArchiveStructure(file, doc);
    }  // the file's bytes are released before the rows are decoded
    ReadAllRowStreams(doc);
    return doc;
}

void SaveArchive(TDocument& doc, const Path& path)
{
    // A font that has no stream gets an empty one, which WriteRowStream fills.
    while (doc.FontStreams.size() < doc.FontCount())
        doc.FontStreams.push_back(std::make_unique<TMemoryStream>());
    // Every stream is rebuilt from its rows first, since WriteArchive copies the streams as they
    // stand.
    for (std::size_t font = 0; font < doc.FontCount(); ++font)
        WriteRowStream(doc, font);
    WriteArchive(doc)->SaveToFile(path);
}

} // namespace qm
