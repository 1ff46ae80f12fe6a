#include "Check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "archive/Format.h"
#include "archive/Layout.h"
#include "archive/RowBytes.h"
#include "platform/ByteReader.h"
#include "platform/TextRoutines.h"
#include "table/CellRules.h"
#include "text/FormCommon.h"

namespace qm::text {
namespace {

// Findings of one kind: how many, and the first few places.
class Findings {
public:
    void Add(const std::string& kind, const std::string& place = {})
    {
        auto [it, added] = index_.try_emplace(kind, kinds_.size());
        if (added)
            kinds_.push_back({kind, 0, {}});
        Kind& k = kinds_[it->second];
        ++k.count;
        if (!place.empty() && k.places.size() < kShownPlaces)
            k.places.push_back(place);
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const Kind& k : kinds_) {
            std::string line = k.text;
            if (!k.places.empty()) {
                line += ": ";
                for (std::size_t i = 0; i < k.places.size(); ++i)
                    line += (i ? ", " : "") + k.places[i];
                if (k.count > k.places.size())
                    line += " and " + std::to_string(k.count - k.places.size()) + " more";
            }
            lines.push_back(line);
        }
        return lines;
    }

private:
    static constexpr std::size_t kShownPlaces = 3;
    struct Kind {
        std::string text;
        std::size_t count;
        std::vector<std::string> places;
    };
    std::vector<Kind> kinds_;
    std::map<std::string, std::size_t> index_;
};

// The row schema's names in order: "FileName, Language, ...".
std::string SchemaNames()
{
    std::string names;
    for (const RowProperty& p : kRowSchema)
        names += (names.empty() ? "" : ", ") + std::string(p.name);
    return names;
}

// The trailers a save writes, taken from the writer itself: the archive of
// one font with one row ends in the row's trailer and the font's.
struct Trailers {
    std::vector<std::uint8_t> font, row;
};
const Trailers& SavedTrailers()
{
    static const Trailers trailers = [] {
        Document doc;
        doc.Fonts.emplace_back().Rows.Append(FontRow{});
        const auto bytes = EncodeArchive(doc);
        const std::uint8_t* end = bytes->Data() + bytes->Size();
        Trailers t;
        t.font.assign(end - kFontTrailerSize, end);
        t.row.assign(end - kFontTrailerSize - kRowTrailerSize, end - kFontTrailerSize);
        return t;
    }();
    return trailers;
}

// A magic as text, or its value in hexadecimal when it is not printable.
std::string Word(const ArchiveField& field)
{
    std::string text(field.bytes.begin(), field.bytes.end());
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            return "0x" + UpperHex(field.value, 8);
    return "\"" + text + "\"";
}

// Whether the field holds exactly these bytes.
bool Is(const ArchiveField& field, std::string_view bytes)
{
    return field.bytes.size() == bytes.size() && std::memcmp(field.bytes.data(), bytes.data(), bytes.size()) == 0;
}

bool Is(const ArchiveField& field, const std::vector<std::uint8_t>& bytes)
{
    return Is(field, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Number(std::uint64_t n) { return std::to_string(n); }

// Follows the archive reader field by field and notes what a save writes
// differently. The findings come in the order of the archive: the header,
// the directory, then font by font its object and the rows of its row
// stream, then what follows the last object. The reader tells the rows
// after all font objects, so what it tells of a font object waits until
// the font's rows are told.
//
// A row that a save writes as the file holds it is told whole: of what is
// noted here, only its switches can differ from what a save writes (see
// CanonicalRow).
class Audit final : public FieldListener {
public:
    explicit Audit(bool everyField) : everyField_(everyField) {}

    void Field(const ArchiveField& field) override
    {
        if (field.row != ArchiveField::kNoRow || field.kind == FieldKind::RowCount ||
            field.kind == FieldKind::AfterRows) {
            if (LastRecord(field.font, field.record))  // the rows a save keeps
                RowField(field);
            return;
        }
        switch (field.kind) {
        case FieldKind::FontCount: fontCount_ = field.value; break;
        case FieldKind::ArchiveMagic:
            if (!Is(field, "GAR3"))
                changes_.Add("the archive starts with " + Word(field) + ", a save writes \"GAR3\"");
            break;
        case FieldKind::Reserved:
            if (field.value != 0)
                changes_.Add("the header's second word is " + Number(field.value) + ", a save writes 0");
            break;
        case FieldKind::DocumentMagic:
            if (!Is(field, "DOC5"))
                changes_.Add("the header's third word is " + Word(field) + ", a save writes \"DOC5\"");
            break;
        case FieldKind::DirectorySize: directorySize_ = field.value; break;
        case FieldKind::EntryWord:
            // Told with the entry's name, which follows.
            oddEntryWord_ = field.value != 1;
            break;
        case FieldKind::Name: {
            const std::string_view name(reinterpret_cast<const char*>(field.bytes.data()), field.bytes.size());
            names_.resize(field.font + 1);
            names_[field.font] = name;
            if (oddEntryWord_)
                changes_.Add("directory entries whose first word is not 1, which a save writes", Place(field.font));
            const std::string_view trimmed = Trim(name);
            if (trimmed.size() != name.size())
                changes_.Add("font names with blanks or control characters at their ends, which a save trims",
                             Place(field.font));
            directory_ += layout::kDirectoryEntry + trimmed.size();
            break;
        }
        case FieldKind::ObjectCount:
            // Every directory entry has been read.
            objects_.resize(fontCount_);
            if (directorySize_ != directory_)
                changes_.Add("the directory size word is " + Number(directorySize_) + ", a save writes " +
                             Number(directory_));
            for (std::size_t f = field.value; f < objects_.size(); ++f)
                changes_.Add("fonts without a font object; a save writes one with no rows", Place(f));
            objectCount_ = field.value;
            break;
        case FieldKind::RecordType:
            object_.usualTag = object_.usualTag && field.value == hash::kRowStreamType;
            break;
        case FieldKind::RecordName:
            object_.usualTag = object_.usualTag && field.value == hash::kRowStreamName;
            break;
        case FieldKind::RecordSize: object_.records += layout::kRecordHead + field.value; break;
        case FieldKind::Trailer:
            object_.trailer = Is(field, SavedTrailers().font);
            objects_[field.font] = object_;
            object_ = {};
            break;
        case FieldKind::AfterObjects: rest_ = field.bytes.size(); break;
        default:
            if (Header(object_.header, field, hash::kFontClass) && field.kind == FieldKind::PropertyCount)
                object_.count = field.value;
            break;
        }
    }

    bool TellsCanonicalRowFields() const override { return everyField_; }

    // A row whose bytes are what a save writes for them: its header, sizes,
    // trailer, properties and texts are, and its numbers are numbers.
    void CanonicalRow(std::size_t f, std::size_t record, std::size_t r, std::span<const std::uint8_t> bytes) override
    {
        if (!LastRecord(f, record))
            return;
        ObjectsUpTo(f + 1);
        // The row's records in the schema's order, each its head and data.
        ByteReader s(bytes.data(), bytes.size());
        s.Skip(layout::kObjectHeader);
        for (const RowProperty& p : kRowSchema) {
            s.Skip(layout::kRecordHead);
            if (p.kind == PropertyKind::Text)
                s.Skip(s.U16());
            else if (p.kind == PropertyKind::Bool)
                Switch(f, r, p, static_cast<std::int32_t>(s.U32()));
            else
                s.Skip(layout::kValue);
        }
    }

    // After the read: what waits to be told, in order.
    void Finish()
    {
        ObjectsUpTo(objectCount_);
        if (rest_ > 0)
            changes_.Add(Number(rest_) + " bytes follow the last font object; a save drops them");
    }

    Findings changes_;
    Findings notes_;

private:
    std::string Place(std::size_t font) const { return FontLabel(font, names_[font]); }
    // Whether the record is the last of its font object, whose rows a save keeps.
    bool LastRecord(std::size_t font, std::size_t record) const { return record + 1 == objects_[font].count; }
    std::string Place(std::size_t font, std::size_t row) const
    {
        return Place(font) + " row " + Number(row + 1);
    }

    // An object's header, as far as a save writes it otherwise.
    struct ObjectHeader {
        bool usual = true;  // its magic, class hash and version word
        std::uint32_t dataSize = 0, trailerSize = 0, blockSize = 0;
    };
    // Notes a field of an object's header; false for other fields.
    static bool Header(ObjectHeader& h, const ArchiveField& field, std::uint32_t classHash)
    {
        switch (field.kind) {
        case FieldKind::ObjectMagic: h.usual = h.usual && Is(field, "GEC0"); return true;
        case FieldKind::ClassHash: h.usual = h.usual && field.value == classHash; return true;
        case FieldKind::ObjectVersion: h.usual = h.usual && field.value == 1; return true;
        case FieldKind::DataSize: h.dataSize = field.value; return true;
        case FieldKind::TrailerSize: h.trailerSize = field.value; return true;
        case FieldKind::BlockSize: h.blockSize = field.value; return true;
        case FieldKind::PropertyCount: return true;
        default: return false;
        }
    }
    // Whether the header's sizes are what a save writes for `records` bytes
    // of property records and a trailer of `trailer` bytes.
    static bool SizesMatch(const ObjectHeader& h, std::uint64_t records, std::size_t trailer)
    {
        const std::uint64_t block = layout::kPropertyCount + records;
        return h.blockSize == block && h.dataSize == block + layout::kBlockSize && h.trailerSize == trailer;
    }

    // What the reader told of a font object.
    struct FontObject {
        ObjectHeader header;
        std::uint32_t count = 0;
        std::uint64_t records = 0;
        bool usualTag = true;
        bool trailer = true;
    };

    // The findings of the font objects before `font`, not told yet.
    void ObjectsUpTo(std::size_t font)
    {
        for (; told_ < font && told_ < objectCount_; ++told_) {
            const std::size_t f = told_;
            const FontObject& o = objects_[f];
            if (!o.header.usual)
                changes_.Add("font objects whose magic, class or version word differs from what a save writes",
                             Place(f));
            if (!SizesMatch(o.header, o.records, kFontTrailerSize))
                changes_.Add("font objects whose size words do not match their content", Place(f));
            if (!o.usualTag)
                changes_.Add("row stream records with another name or type hash than a save writes", Place(f));
            if (!o.trailer)
                changes_.Add("font objects whose trailer differs from the one a save writes", Place(f));
            if (o.count == 0)
                changes_.Add("font objects without a row stream; a save writes an empty one", Place(f));
            if (o.count > 1)
                changes_.Add("font objects with several row streams; a save keeps the rows of the last one only",
                             Place(f));
        }
    }

    // A field of a row stream's row (or of the stream) that a save keeps.
    void RowField(const ArchiveField& field)
    {
        ObjectsUpTo(field.font + 1);
        if (field.kind == FieldKind::ObjectMagic)
            row_.start = field.bytes.data();
        if (Header(row_.header, field, hash::kRowClass))
            return;
        switch (field.kind) {
        case FieldKind::RecordSize: row_.sizeWord = field.value; break;
        case FieldKind::TextLength: Record(layout::kTextLength + field.value); break;
        case FieldKind::Value: Record(layout::kValue); break;
        case FieldKind::Undecoded: Record(field.bytes.size()); break;
        case FieldKind::AfterRows:
            changes_.Add("row streams with bytes after their last row; a save drops them", Place(field.font));
            break;
        case FieldKind::Trailer: {
            const std::size_t f = field.font;
            const std::size_t r = field.row;
            if (!row_.header.usual)
                changes_.Add("row objects whose magic, class or version word differs from what a save writes",
                             Place(f, r));
            if (!row_.sizesMatch)
                changes_.Add("property records whose size word does not match their data", Place(f, r));
            if (!SizesMatch(row_.header, row_.records, kRowTrailerSize))
                changes_.Add("row objects whose size words do not match their content", Place(f, r));
            if (!Is(field, SavedTrailers().row))
                changes_.Add("row objects whose trailer differs from the one a save writes", Place(f, r));
            Properties(f, r, DecodeRow({row_.start, field.bytes.data() + field.bytes.size()}));
            row_ = {};
            break;
        }
        default: break;
        }
    }
    // A property record whose data takes `data` bytes.
    void Record(std::uint64_t data)
    {
        row_.sizesMatch = row_.sizesMatch && data == row_.sizeWord;
        row_.records += layout::kRecordHead + data;
    }

    // The fields of the row being told.
    struct RowObject {
        ObjectHeader header;
        std::uint32_t sizeWord = 0;  // of the record being told
        bool sizesMatch = true;
        std::uint64_t records = 0;
        const std::uint8_t* start = nullptr;  // of its bytes
    };

    // A switch that is neither 0 nor 1.
    void Switch(std::size_t f, std::size_t r, const RowProperty& p, std::int64_t number)
    {
        if (number == 0 || number == 1)
            return;
        if (f == 0)
            changes_.Add(std::string(p.name) + " values other than 0 and 1 in the first font; the editor shows it on "
                         "opening, and its table writes 0 for them (dump and build keep them)",
                         Place(f, r) + " (" + std::to_string(number) + ")");
        else
            notes_.Add(std::string(p.name) + " values other than 0 and 1, which a save keeps (JSON and CSV give the "
                       "number); showing the font in the editor before saving turns them into 0",
                       Place(f, r) + " (" + std::to_string(number) + ")");
    }

    // The row as the reader took it: its properties' names, types and values.
    void Properties(std::size_t f, std::size_t r, const FontRow& row)
    {
        std::array<std::size_t, kRowSchema.size()> count{};
        const SchemaProperties last = SchemaPropertiesOf(row);  // what a save takes
        std::vector<std::size_t> order;
        for (const Property& t : row) {
            std::size_t k = 0;
            while (k < kRowSchema.size() && t.Name != kRowSchema[k].nameHash)
                ++k;
            if (k == kRowSchema.size()) {
                changes_.Add("rows with the unknown property " + PropertyName(t).str() + " of type " + TypeName(t).str() +
                                 ", which a save drops",
                             Place(f, r));
                continue;
            }
            if (t.Type != kRowSchema[k].typeHash)
                changes_.Add("rows holding " + std::string(kRowSchema[k].name) + " as " + TypeName(t).str() +
                                 ", which a save writes as " + HashNameAnsi(kRowSchema[k].typeHash).str(),
                             Place(f, r));
            ++count[k];
            order.push_back(k);
        }
        for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
            const RowProperty& p = kRowSchema[k];
            if (count[k] == 0)
                changes_.Add("rows without " + std::string(p.name) + ", which a save writes as " +
                                 (p.kind == PropertyKind::Text ? "an empty text" : "0"),
                             Place(f, r));
            if (count[k] > 1)
                changes_.Add("rows with " + std::string(p.name) + " more than once; a save keeps the last", Place(f, r));
        }
        // The order in which the row's properties first appear.
        std::vector<std::size_t> first;
        for (std::size_t k : order)
            if (std::find(first.begin(), first.end(), k) == first.end())
                first.push_back(k);
        if (!std::is_sorted(first.begin(), first.end()))
            changes_.Add("rows whose properties stand in another order than a save writes them (" + SchemaNames() + ")",
                         Place(f, r));
        for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
            if (!last[k])
                continue;
            const RowProperty& p = kRowSchema[k];
            const ValueText text(*last[k]);
            const std::string_view value = text.view();
            if (p.kind == PropertyKind::Text) {
                if (Trim(value).size() != value.size())
                    changes_.Add(std::string(p.name) + " texts with blanks or control characters at their ends, which "
                                                       "a save trims",
                                 Place(f, r));
                continue;
            }
            const auto number = ParseIntegerText(value);
            if (!number) {
                if (f == 0)
                    changes_.Add(std::string(p.name) + " values that are not numbers; the editor shows the first "
                                                       "font on opening, and its table writes 0 for them",
                                 Place(f, r));
                else
                    changes_.Add(std::string(p.name) + " values that are not numbers, with which a save fails",
                                 Place(f, r));
            } else if (p.kind == PropertyKind::Bool) {
                Switch(f, r, p, *number);
            }
        }
    }

    bool everyField_;
    std::size_t fontCount_ = 0;
    bool oddEntryWord_ = false;  // of the directory entry being told
    std::vector<std::string> names_;  // of the fonts, as the directory holds them
    std::uint32_t directorySize_ = 0;
    std::uint64_t directory_ = 4;  // the directory's size as a save writes it
    std::size_t objectCount_ = 0;
    std::vector<FontObject> objects_;  // per font
    FontObject object_;                // the one being told
    std::size_t told_ = 0;             // the font objects whose findings are told
    RowObject row_;                    // the row being told
    std::size_t rest_ = 0;             // the bytes after the last font object
};

// How a save of `doc` compares with `bytes`, or the save's error message.
// With `assemble`, the save is assembled in memory and compared byte by byte.
bool Compare(const Document& doc, std::span<const std::uint8_t> bytes, bool assemble, SaveComparison& result,
             std::string& error)
{
    try {
        if (!assemble) {
            result = CompareSave(doc, bytes);
            return true;
        }
        const auto saved = EncodeArchive(doc);
        result.size = saved->Size();
        const std::size_t common = std::min(saved->Size(), bytes.size());
        result.firstDifference = static_cast<std::size_t>(
            std::mismatch(bytes.data(), bytes.data() + common, saved->Data()).first - bytes.data());
        result.same = saved->Size() == bytes.size() && result.firstDifference == common;
        return true;
    } catch (const Exception& e) {
        error = e.what();
        return false;
    }
}

// What the editor's save makes of the first font, which it shows on opening
// and takes back from its table before it saves: every row as the commit
// makes it of the cells that show it (a row the table takes back as it is
// stays). False when every row stays, and nothing changes; unless `always`,
// the rows are then left as they are.
bool CommitFirstFont(Document& doc, bool always)
{
    if (doc.FontCount() == 0)
        return false;
    FontRows& rows = doc.Fonts[0].Rows;
    bool allPlain = true;
    for (std::size_t r = 0; r < rows.size() && allPlain; ++r)
        allPlain = rows.IsPlain(r);
    if (allPlain && !always)
        return false;
    FontRows committed;
    FontRow scratch;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows.IsPlain(r)) {
            committed.AppendFrom(rows, r);
            continue;
        }
        const FontRow& row = rows.Row(r, scratch);
        const SchemaProperties shown = SchemaPropertiesOf(row);
        FontRow& out = committed.Append(FontRow(kRowSchema.size()));
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            out[k] = CommittedShownProperty(kRowSchema[k], shown[k]);
    }
    rows = std::move(committed);
    return !allPlain;
}

} // namespace

CheckReport CheckArchive(const std::uint8_t* data, std::size_t size, const std::string& subject)
{
    return CheckArchive(std::make_shared<const ByteBuffer>(data, size), subject);
}

CheckReport CheckArchive(std::shared_ptr<const ByteBuffer> file, const std::string& subject, CheckReading reading)
{
    const bool everyField = reading == CheckReading::EveryField;
    CheckReport report;
    report.size = file->Size();
    const std::span<const std::uint8_t> bytes(file->Data(), file->Size());
    // One read, which the audit follows field by field.
    Audit audit(everyField);
    Document doc = ReadArchive(file, subject, audit);
    audit.Finish();
    report.fonts = doc.FontCount();
    for (const Font& font : doc.Fonts)
        report.rows += font.Rows.size();

    // What dump and build give: the document as read, saved.
    SaveComparison saved;
    bool savable = Compare(doc, bytes, everyField, saved, report.saveError);
    report.textKeeps = savable && saved.same;

    // What the editor gives: opening shows the first font, and saving
    // takes the shown font back from the table first.
    if (CommitFirstFont(doc, everyField) || everyField) {
        report.saveError.clear();
        savable = Compare(doc, bytes, everyField, saved, report.saveError);
    }
    if (savable) {
        report.unchanged = saved.same;
        report.savedSize = saved.size;
        report.firstDifference = saved.firstDifference;
    }

    report.changes = audit.changes_.Lines();
    report.notes = audit.notes_.Lines();
    return report;
}

std::string FormatCheckReport(const CheckReport& r, std::string_view fileName)
{
    std::string out = std::string(fileName) + ": " + Number(r.fonts) + (r.fonts == 1 ? " font, " : " fonts, ") +
                      Number(r.rows) + (r.rows == 1 ? " row, " : " rows, ") + Number(r.size) + " bytes\n";
    if (!r.saveError.empty()) {
        out += "The editor cannot save it: " + r.saveError + "\n";
    } else if (r.unchanged) {
        out += "Opening and saving it in the editor keeps it byte for byte.\n";
    } else {
        out += "Opening and saving it in the editor changes it: " + Number(r.savedSize) +
               " bytes, the first difference at byte " + Number(r.firstDifference) + ".\n";
    }
    if (!r.unchanged && r.textKeeps)
        out += "dump and build keep it byte for byte.\n";
    const bool explain = !r.unchanged || !r.saveError.empty();
    if (explain && !r.changes.empty()) {
        out += "What a save changes:\n";
        for (const std::string& line : r.changes)
            out += "- " + line + "\n";
    }
    if (!r.notes.empty()) {
        out += "Notes:\n";
        for (const std::string& line : r.notes)
            out += "- " + line + "\n";
    }
    return out;
}

} // namespace qm::text
