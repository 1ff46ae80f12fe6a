// Reading an archive into the document.
#include "Format.h"

#include <array>
#include <exception>
#include <memory>
#include <span>
#include <system_error>
#include <thread>

#include "archive/Layout.h"
#include "archive/RowBytes.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/CodePage.h"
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
    Message Describe(const Document& doc) const
    {
        Message f = part > Part::Name && font < doc.FontCount() ? FontLabelMessage(font, doc.Fonts[font].Name.view())
                                                                : FontLabelMessage(font);
        switch (part) {
        case Part::Directory: return Message(QM_TEXT("archive", "the directory"));
        case Part::Entry: return Message(QM_TEXT("archive", "the directory entry of %1"), {std::move(f)});
        case Part::Name: return Message(QM_TEXT("archive", "the name of %1"), {std::move(f)});
        case Part::Object: return Message(QM_TEXT("archive", "the object of %1"), {std::move(f)});
        case Part::Rows: return Message(QM_TEXT("archive", "the rows of %1"), {std::move(f)});
        case Part::RowCount: return Message(QM_TEXT("archive", "the row count of %1"), {std::move(f)});
        case Part::Row: return Message(QM_TEXT("archive", "row %1 of %2"), {std::to_string(row), std::move(f)});
        }
        return Message(std::string());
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

// How the reader tells the fields it reads: not at all, as an open reads.
struct Silent {
    static constexpr bool kTells = false;
    void Tell(FieldKind, const ByteReader&, std::size_t, std::uint32_t = 0) {}
    void At(std::size_t, std::size_t = 0, std::size_t = ArchiveField::kNoRow) {}
    void Row(std::size_t) {}
    bool TellsCanonicalRowFields() const { return true; }
    void CanonicalRow(std::span<const std::uint8_t>) {}
};

// Or to a listener, each field with its place.
class Telling {
public:
    static constexpr bool kTells = true;
    Telling(FieldListener& listener, const std::uint8_t* archive) : listener_(listener), archive_(archive) {}

    // Tells the field of `length` bytes that ends where `s` stands.
    void Tell(FieldKind kind, const ByteReader& s, std::size_t length, std::uint32_t value = 0)
    {
        field_.kind = kind;
        field_.offset = s.Offset() - length;
        field_.bytes = {archive_ + field_.offset, length};
        field_.value = value;
        listener_.Field(field_);
    }
    // The place of the fields told from now on.
    void At(std::size_t font, std::size_t record = 0, std::size_t row = ArchiveField::kNoRow)
    {
        field_.font = font;
        field_.record = record;
        field_.row = row;
    }
    void Row(std::size_t row) { field_.row = row; }
    bool TellsCanonicalRowFields() const { return listener_.TellsCanonicalRowFields(); }
    void CanonicalRow(std::span<const std::uint8_t> bytes)
    {
        listener_.CanonicalRow(field_.font, field_.record, field_.row, bytes);
    }

private:
    FieldListener& listener_;
    const std::uint8_t* archive_;
    ArchiveField field_;
};

// Reads of the fields, each told as what it is.
template <class Tap>
std::uint16_t U16(ByteReader& s, Tap& tap, FieldKind kind)
{
    const std::uint16_t v = s.U16();
    tap.Tell(kind, s, 2, v);
    return v;
}

template <class Tap>
std::uint32_t U32(ByteReader& s, Tap& tap, FieldKind kind)
{
    const std::uint32_t v = s.U32();
    tap.Tell(kind, s, 4, v);
    return v;
}

template <class Tap>
std::string_view Text(ByteReader& s, Tap& tap, FieldKind kind, std::size_t length)
{
    const std::string_view text = length == 0 ? std::string_view() : s.Text(length);
    tap.Tell(kind, s, length);
    return text;
}

template <class Tap>
const std::uint8_t* Take(ByteReader& s, Tap& tap, FieldKind kind, std::size_t count)
{
    const std::uint8_t* p = s.Take(count);
    tap.Tell(kind, s, count);
    return p;
}

// A field the reader does not use: skipped, or read to be told.
template <class Tap>
void Ignored(ByteReader& s, Tap& tap, FieldKind kind, std::size_t size)
{
    if constexpr (!Tap::kTells)
        s.Skip(size);
    else if (size == 2)
        U16(s, tap, kind);
    else if (size == 4)
        U32(s, tap, kind);
    else
        Take(s, tap, kind, size);
}

// An object's header; only the property count is used.
template <class Tap>
std::uint16_t ReadObjectHeader(ByteReader& s, Tap& tap)
{
    s.Require(layout::kObjectHeader);
    if constexpr (!Tap::kTells) {
        s.Skip(layout::kMagic);
        s.Skip(4);  // class hash
        s.Skip(layout::kObjectHeaderSizes);
        return s.U16();
    } else {
        Ignored(s, tap, FieldKind::ObjectMagic, layout::kMagic);
        Ignored(s, tap, FieldKind::ClassHash, 4);
        Ignored(s, tap, FieldKind::ObjectVersion, 2);
        Ignored(s, tap, FieldKind::DataSize, 4);
        Ignored(s, tap, FieldKind::TrailerSize, 4);
        Ignored(s, tap, FieldKind::BlockSize, 4);
        return U16(s, tap, FieldKind::PropertyCount);
    }
}

std::uint16_t ReadObjectHeader(ByteReader& s)
{
    Silent silent;
    return ReadObjectHeader(s, silent);
}

// Tells the bytes after the last field read, if any, as `kind`.
template <class Tap>
void TellRest(ByteReader& s, Tap& tap, FieldKind kind)
{
    if constexpr (Tap::kTells)
        if (s.Left() > 0)
            Take(s, tap, kind, s.Left());
}

template <class Tap>
void IndexRows(ByteReader s, StoredRows& rows, ReadPlace& place, Tap& tap);

// Where each row stream lies in the archive, in the order of the fonts and
// their records.
using StreamSpans = std::vector<std::span<const std::uint8_t>>;

// Indexes row streams first to last (see IndexRows), until one fails.
struct StreamWork {
    std::span<const std::span<const std::uint8_t>> streams;
    std::span<const std::size_t> fonts;    // the font of each stream
    std::span<const std::size_t> records;  // the record of its font object that holds each stream
    std::span<std::shared_ptr<StoredRows>> rows;  // each stream's
    ReadPlace place;                       // where a failure was
    std::exception_ptr failure;

    template <class Tap>
    void Run(const std::shared_ptr<const ByteBuffer>& file, Tap& tap)
    {
        try {
            for (std::size_t i = 0; i < streams.size(); ++i) {
                place.font = fonts[i];
                tap.At(fonts[i], records[i]);
                const auto bytes = streams[i];
                rows[i] = std::make_shared<StoredRows>();
                rows[i]->file = file;
                rows[i]->stream = bytes;
                // The reader's base is where the stream lies in the archive,
                // so that a read error tells the archive's offset.
                IndexRows(ByteReader(bytes.data(), bytes.size(), static_cast<std::size_t>(bytes.data() - file->Data())),
                          *rows[i], place, tap);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

// Streams of fewer bytes in all are indexed on one thread.
constexpr std::size_t kBytesForTwoThreads = std::size_t(8) << 20;

template <class Tap>
void ReadAllRowStreams(Document& doc, const StreamSpans& streams, const std::shared_ptr<const ByteBuffer>& file,
                       ReadPlace& place, Tap& tap)
{
    std::vector<std::size_t> fonts;
    std::vector<std::size_t> records;
    fonts.reserve(streams.size());
    records.reserve(streams.size());
    for (std::size_t font = 0; font < doc.FontCount(); ++font) {
        for (std::size_t j = 0; j < doc.Fonts[font].Records.size(); ++j) {
            fonts.push_back(font);
            records.push_back(j);
        }
    }
    std::vector<std::shared_ptr<StoredRows>> rows(streams.size());

    // The streams in two runs of about equal bytes, the second on a thread
    // of its own where there are cores for it. Each run stops at its first
    // failure; the first run's failure comes first, as it would one after
    // the other. Fields are told from one run, in order.
    std::size_t total = 0;
    for (const auto& stream : streams)
        total += stream.size();
    std::size_t split = streams.size();
    if (!Tap::kTells && total >= kBytesForTwoThreads && std::thread::hardware_concurrency() > 1) {
        std::size_t bytes = 0;
        split = 0;
        while (split < streams.size() && bytes < total / 2)
            bytes += streams[split++].size();
    }
    const auto work = [&](std::size_t first, std::size_t last) {
        StreamWork w;
        w.streams = std::span(streams).subspan(first, last - first);
        w.fonts = std::span(fonts).subspan(first, last - first);
        w.records = std::span(records).subspan(first, last - first);
        w.rows = std::span(rows).subspan(first, last - first);
        w.place.part = ReadPlace::Part::Rows;
        return w;
    };
    StreamWork front = work(0, split);
    StreamWork back = work(split, streams.size());
    std::thread second;
    if (!back.streams.empty()) {
        try {
            second = std::thread([&] {
                Silent silent;
                back.Run(file, silent);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the second run follows the first.
        }
    }
    front.Run(file, tap);
    if (second.joinable())
        second.join();
    else if (!front.failure)
        back.Run(file, tap);
    for (StreamWork* w : {&front, &back}) {
        if (w->failure) {
            place = w->place;
            std::rethrow_exception(w->failure);
        }
    }

    // A font's rows are those of its last record.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i + 1 == rows.size() || fonts[i + 1] != fonts[i])
            doc.Fonts[fonts[i]].Rows = FontRows(std::move(rows[i]));
}

ArchiveText ReadText(ByteReader& s, std::size_t length)
{
    if (length == 0)
        return {};
    return ArchiveText(s.Text(length));
}

template <class Tap>
void ReadStructure(ByteReader& s, Document& doc, StreamSpans& streams, ReadPlace& place, Tap& tap)
{
    using Part = ReadPlace::Part;
    place = ReadPlace{};
    tap.At(0);
    Ignored(s, tap, FieldKind::ArchiveMagic, layout::kMagic);  // "GAR3"
    Ignored(s, tap, FieldKind::Reserved, 4);
    Ignored(s, tap, FieldKind::DocumentMagic, layout::kMagic);  // "DOC5"
    Ignored(s, tap, FieldKind::DirectorySize, 4);
    const std::uint32_t fontCount = U32(s, tap, FieldKind::FontCount);
    RequireEntries(s, fontCount, layout::kDirectoryEntry, 4);
    doc.Fonts.resize(fontCount);

    for (std::uint32_t i = 0; i < fontCount; ++i) {
        Font& font = doc.Fonts[i];
        place.font = i;
        place.part = Part::Entry;
        tap.At(i);
        s.Require(layout::kDirectoryEntry);
        Ignored(s, tap, FieldKind::EntryWord, 2);  // a word 1
        font.Words.Word1 = U32(s, tap, FieldKind::Word1);
        font.Words.Word2 = U32(s, tap, FieldKind::Word2);
        const std::uint16_t length = U16(s, tap, FieldKind::NameLength);
        place.part = Part::Name;
        const std::string_view name = Text(s, tap, FieldKind::Name, length);
        if (length != 0)
            font.Name = ArchiveText(name);
    }

    place.part = Part::Directory;
    tap.At(0);
    const std::uint32_t objectCount = U32(s, tap, FieldKind::ObjectCount);
    if (objectCount > fontCount)
        throw Exception(Message(QM_TEXT("archive", "The archive has more font objects than fonts.")));
    RequireEntries(s, objectCount, kMinFontObject);

    for (std::uint32_t i = 0; i < objectCount; ++i) {
        place.font = i;
        place.part = Part::Object;
        tap.At(i);
        const std::uint16_t recordCount = ReadObjectHeader(s, tap);
        RequireEntries(s, recordCount, layout::kRecordHead, kFontTrailerSize);
        auto& records = doc.Fonts[i].Records;
        records.resize(recordCount);
        for (std::size_t j = 0; j < records.size(); ++j) {
            RecordTag& record = records[j];
            tap.At(i, j);
            record.Type = U32(s, tap, FieldKind::RecordType);
            record.Name = U32(s, tap, FieldKind::RecordName);
            const std::uint32_t size = U32(s, tap, FieldKind::RecordSize);
            place.part = Part::Rows;
            streams.emplace_back(Take(s, tap, FieldKind::RowStream, size), size);
            place.part = Part::Object;
        }
        tap.At(i);
        Ignored(s, tap, FieldKind::Trailer, kFontTrailerSize);
    }
    tap.At(0);
    TellRest(s, tap, FieldKind::AfterObjects);
}

// Reads the row object at the reader's position, checking it as a reading
// of its properties does, and gives its form (StoredRows::Form): whether a
// save would write its bytes as they are, because it holds the schema's
// properties, in order, and its bytes are the writer's encoding of their
// values.
template <class Tap>
std::uint8_t ReadRow(ByteReader& s, const StoredRows& rows, Tap& tap)
{
    const std::size_t start = s.Position();
    const std::uint16_t propertyCount = ReadObjectHeader(s, tap);
    RequireEntries(s, propertyCount, kMinRowProperty, kRowTrailerSize);
    EncodedRow values;
    bool canonical = propertyCount == kRowSchema.size();
    bool plain = true;
    for (std::uint16_t k = 0; k < propertyCount; ++k) {
        const std::uint32_t type = U32(s, tap, FieldKind::RecordType);
        const std::uint32_t name = U32(s, tap, FieldKind::RecordName);
        const std::uint32_t size = U32(s, tap, FieldKind::RecordSize);
        canonical = canonical && type == kRowSchema[k].typeHash && name == kRowSchema[k].nameHash;
        if (type == hash::kStringType) {
            const std::uint16_t length = U16(s, tap, FieldKind::TextLength);
            const std::string_view text = Text(s, tap, FieldKind::Text, length);
            if (canonical) {
                values[k].text = text;
                canonical = Trim(text).size() == text.size();
                plain = plain && AnsiRoundTrips(text);
            }
        } else if (type == hash::kIntType || type == hash::kBoolType) {
            const std::uint32_t value = U32(s, tap, FieldKind::Value);
            if (canonical) {
                values[k].value = value;
                plain = plain && (kRowSchema[k].kind != PropertyKind::Bool || value <= 1);
            }
        } else {
            Ignored(s, tap, FieldKind::Undecoded, size);
        }
    }
    Ignored(s, tap, FieldKind::Trailer, kRowTrailerSize);
    const std::size_t size = s.Position() - start;
    if (canonical) {
        ByteMatcher written(rows.stream.data() + start, size);
        EncodeRow(values, written);
        canonical = written.Same();
    }
    if (!canonical)
        return 0;
    return plain ? StoredRows::Canonical | StoredRows::Plain : StoredRows::Canonical;
}

// Walks the rows of a stream (see ReadRow), and notes where each begins
// and its form.
template <class Tap>
void IndexRows(ByteReader s, StoredRows& rows, ReadPlace& place, Tap& tap)
{
    place.part = ReadPlace::Part::RowCount;
    const std::uint32_t rowCount = U32(s, tap, FieldKind::RowCount);
    RequireEntries(s, rowCount, kMinRowObject);
    rows.starts.clear();
    rows.starts.reserve(std::size_t(rowCount) + 1);
    rows.forms.clear();
    rows.forms.reserve(rowCount);
    rows.allCanonical = true;

    place.part = ReadPlace::Part::Row;
    place.row = 0;
    for (std::uint32_t r = 0; r < rowCount; ++r) {
        ++place.row;
        tap.Row(r);
        const std::size_t start = s.Position();
        rows.starts.push_back(static_cast<std::uint32_t>(start));
        std::uint8_t form = 0;
        if constexpr (Tap::kTells) {
            if (!tap.TellsCanonicalRowFields()) {
                // Read first without telling: a row a save keeps is told whole.
                ByteReader ahead = s;
                Silent silent;
                form = ReadRow(ahead, rows, silent);
                if (form & StoredRows::Canonical) {
                    s = ahead;
                    tap.CanonicalRow(rows.stream.subspan(start, s.Position() - start));
                } else {
                    form = ReadRow(s, rows, tap);
                }
            } else {
                form = ReadRow(s, rows, tap);
            }
        } else {
            form = ReadRow(s, rows, tap);
        }
        rows.forms.push_back(form);
        rows.allCanonical = rows.allCanonical && (form & StoredRows::Canonical);
    }
    rows.starts.push_back(static_cast<std::uint32_t>(s.Position()));
    tap.Row(ArchiveField::kNoRow);
    TellRest(s, tap, FieldKind::AfterRows);
}

} // namespace

std::array<std::string_view, kRowSchema.size()> CanonicalRowTexts(std::span<const std::uint8_t> bytes)
{
    ByteReader s(bytes.data(), bytes.size());
    s.Skip(layout::kObjectHeader);
    std::array<std::string_view, kRowSchema.size()> texts;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        s.Skip(layout::kRecordHead);
        if (kRowSchema[k].kind == PropertyKind::Text)
            texts[k] = s.Text(s.U16());
        else
            s.Skip(layout::kValue);
    }
    return texts;
}

FontRow DecodeRow(std::span<const std::uint8_t> bytes)
{
    ByteReader s(bytes.data(), bytes.size());
    FontRow row(ReadObjectHeader(s));
    for (Property& property : row) {
        const std::uint32_t type = s.U32();
        const std::uint32_t name = s.U32();
        const std::uint32_t size = s.U32();
        if (type == hash::kStringType) {
            property = Property::OfText(type, name, ReadText(s, s.U16()));
        } else if (type == hash::kIntType || type == hash::kBoolType) {
            property = Property::OfNumber(type, name, static_cast<std::int32_t>(s.U32()));
        } else {
            s.Skip(size);  // a type this editor does not decode: its name is kept
            property = Property::OfUndecoded(type, name);
        }
    }
    return row;
}

SavedRow SavedValuesOfCanonicalRow(std::span<const std::uint8_t> bytes)
{
    ByteReader s(bytes.data(), bytes.size());
    s.Skip(layout::kObjectHeader);
    SavedRow saved;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        s.Skip(layout::kRecordHead);
        if (kRowSchema[k].kind == PropertyKind::Text) {
            const std::uint16_t length = s.U16();
            saved[k].text = ValueText(length == 0 ? std::string_view() : s.Text(length));
        } else {
            saved[k].number = static_cast<std::int32_t>(s.U32());
        }
    }
    return saved;
}

namespace {

// Both reading phases over the whole archive. A read error tells where:
// `Stream read error: SUBJECT ends at byte N of M, in row R of font F
// "NAME"`.
// The document's rows refer to the archive's bytes in `file`, which they
// keep.
template <class Tap>
Document ReadPlaced(const std::shared_ptr<const ByteBuffer>& file, const Message& subject, Tap& tap)
{
    Document doc;
    StreamSpans streams;
    ReadPlace place;
    try {
        ByteReader in(file->Data(), file->Size());
        ReadStructure(in, doc, streams, place, tap);
        ReadAllRowStreams(doc, streams, file, place, tap);
    } catch (const ByteReader::PastEnd& e) {
        throw ReadError(Message(QM_TEXT("archive", "%1 ends at byte %2 of %3, in %4"),
                                {subject, std::to_string(e.Offset()), std::to_string(file->Size()), place.Describe(doc)}));
    }
    return doc;
}

Document ReadPlaced(const std::shared_ptr<const ByteBuffer>& file, const Message& subject)
{
    Silent silent;
    return ReadPlaced(file, subject, silent);
}

} // namespace

Document ReadArchive(std::span<const std::uint8_t> archive)
{
    return ReadArchive(archive, Message(QM_TEXT("archive", "the archive")));
}

Document ReadArchive(std::span<const std::uint8_t> archive, const Message& subject)
{
    return ReadPlaced(std::make_shared<const ByteBuffer>(archive.data(), archive.size()), subject);
}

Document ReadArchive(std::span<const std::uint8_t> archive, const Message& subject, FieldListener& listener)
{
    auto file = std::make_shared<const ByteBuffer>(archive.data(), archive.size());
    Telling telling(listener, archive.data());
    return ReadPlaced(file, subject, telling);
}

Document ReadArchive(std::shared_ptr<const ByteBuffer> file, const Message& subject, FieldListener& listener)
{
    Telling telling(listener, file->Data());
    return ReadPlaced(file, subject, telling);
}

Document LoadArchive(const Path& path)
{
    std::string subject = "\"";
    subject += PathToUtf8(path);
    subject += '"';
    return LoadArchive(path, Message(std::move(subject)));
}

Document LoadArchive(const Path& path, const Message& subject)
{
    auto file = std::make_shared<ByteBuffer>();
    file->ReadFile(path);
    return ReadPlaced(file, subject);
}

} // namespace qm
