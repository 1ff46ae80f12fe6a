#include "Check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "platform/ByteReader.h"
#include "archive/Format.h"
#include "archive/Layout.h"
#include "platform/TextRoutines.h"
#include "table/FontTable.h"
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

std::string Word(const std::uint8_t* p)
{
    std::string text(reinterpret_cast<const char*>(p), 4);
    for (char c : text)
        if (c < 0x20 || c > 0x7E) {
            std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            return "0x" + UpperHex(v, 8);
        }
    return "\"" + text + "\"";
}

std::string Number(std::uint64_t n) { return std::to_string(n); }

class Audit {
public:
    Audit(const std::uint8_t* data, std::size_t size, const Document& doc) : bytes_(data, size), doc_(doc) {}

    void Run()
    {
        Header();
        const std::uint32_t fonts = bytes_.U32();
        std::uint64_t directory = 4;
        for (std::uint32_t f = 0; f < fonts; ++f)
            directory += DirectoryEntry(f);
        if (directorySize_ != directory)
            changes_.Add("the directory size word is " + Number(directorySize_) + ", a save writes " + Number(directory));
        const std::uint32_t objects = bytes_.U32();
        for (std::uint32_t f = objects; f < fonts; ++f)
            changes_.Add("fonts without a font object; a save writes one with no rows", Place(f));
        for (std::uint32_t f = 0; f < objects; ++f)
            FontObject(f);
        if (bytes_.Left() > 0)
            changes_.Add(Number(bytes_.Left()) + " bytes follow the last font object; a save drops them");
    }

    Findings changes_;
    Findings notes_;

private:
    std::string Place(std::size_t font) const { return FontLabel(font, doc_.Fonts[font].Name.view()); }
    std::string Place(std::size_t font, std::size_t row) const
    {
        return Place(font) + " row " + Number(row + 1);
    }

    void Header()
    {
        const std::uint8_t* magic = bytes_.Take(layout::kMagic);
        if (std::memcmp(magic, "GAR3", layout::kMagic) != 0)
            changes_.Add("the archive starts with " + Word(magic) + ", a save writes \"GAR3\"");
        if (const std::uint32_t reserved = bytes_.U32(); reserved != 0)
            changes_.Add("the header's second word is " + Number(reserved) + ", a save writes 0");
        magic = bytes_.Take(layout::kMagic);
        if (std::memcmp(magic, "DOC5", layout::kMagic) != 0)
            changes_.Add("the header's third word is " + Word(magic) + ", a save writes \"DOC5\"");
        directorySize_ = bytes_.U32();
    }

    // The bytes the entry takes as a save writes it.
    std::size_t DirectoryEntry(std::size_t f)
    {
        if (bytes_.U16() != 1)
            changes_.Add("directory entries whose first word is not 1, which a save writes", Place(f));
        bytes_.Take(8);  // the two words, kept
        const std::uint32_t length = bytes_.U16();
        const std::string_view name(reinterpret_cast<const char*>(bytes_.Take(length)), length);
        const std::string_view trimmed = Trim(name);
        if (trimmed.size() != name.size())
            changes_.Add("font names with blanks or control characters at their ends, which a save trims", Place(f));
        return layout::kDirectoryEntry + trimmed.size();
    }

    // An object's header; its record count, and whether its other words are
    // what a save writes for `blockSize` bytes of records and `trailer`.
    struct ObjectHeader {
        std::uint32_t count = 0;
        bool usual = true;
        std::uint32_t dataSize = 0, trailerSize = 0, blockSize = 0;
    };
    ObjectHeader ReadObjectHeader(std::uint32_t classHash)
    {
        ObjectHeader h;
        const std::uint8_t* magic = bytes_.Take(layout::kMagic);
        h.usual = std::memcmp(magic, "GEC0", layout::kMagic) == 0 && bytes_.U32() == classHash;
        h.usual = bytes_.U16() == 1 && h.usual;
        h.dataSize = bytes_.U32();
        h.trailerSize = bytes_.U32();
        h.blockSize = bytes_.U32();
        h.count = bytes_.U16();
        return h;
    }
    static bool SizesMatch(const ObjectHeader& h, std::uint64_t records, std::size_t trailer)
    {
        const std::uint64_t block = layout::kPropertyCount + records;
        return h.blockSize == block && h.dataSize == block + layout::kBlockSize && h.trailerSize == trailer;
    }
    bool TrailerIs(const std::vector<std::uint8_t>& expected)
    {
        return std::memcmp(bytes_.Take(expected.size()), expected.data(), expected.size()) == 0;
    }

    void FontObject(std::size_t f)
    {
        const ObjectHeader h = ReadObjectHeader(hash::kFontClass);
        if (!h.usual)
            changes_.Add("font objects whose magic, class or version word differs from what a save writes", Place(f));
        std::uint64_t records = 0;
        const std::uint8_t* stream = nullptr;
        std::size_t streamSize = 0;
        bool usualTag = true;
        for (std::uint32_t j = 0; j < h.count; ++j) {
            const std::uint32_t type = bytes_.U32();
            const std::uint32_t name = bytes_.U32();
            streamSize = bytes_.U32();
            stream = bytes_.Take(streamSize);
            records += layout::kRecordHead + streamSize;
            usualTag = usualTag && type == hash::kRowStreamType && name == hash::kRowStreamName;
        }
        if (!SizesMatch(h, records, kFontTrailerSize))
            changes_.Add("font objects whose size words do not match their content", Place(f));
        if (!usualTag)
            changes_.Add("row stream records with another name or type hash than a save writes", Place(f));
        if (!TrailerIs(SavedTrailers().font))
            changes_.Add("font objects whose trailer differs from the one a save writes", Place(f));
        if (h.count == 0)
            changes_.Add("font objects without a row stream; a save writes an empty one", Place(f));
        if (h.count > 1)
            changes_.Add("font objects with several row streams; a save keeps the rows of the last one only", Place(f));
        if (h.count > 0) {
            ByteReader all = bytes_;
            bytes_ = ByteReader(stream, streamSize);
            RowStream(f);
            bytes_ = all;
        }
    }

    void RowStream(std::size_t f)
    {
        const std::uint32_t rows = bytes_.U32();
        for (std::uint32_t r = 0; r < rows; ++r) {
            const ObjectHeader h = ReadObjectHeader(hash::kRowClass);
            if (!h.usual)
                changes_.Add("row objects whose magic, class or version word differs from what a save writes", Place(f, r));
            std::uint64_t records = 0;
            bool sizesMatch = true;
            for (std::uint32_t k = 0; k < h.count; ++k) {
                const std::uint32_t type = bytes_.U32();
                bytes_.U32();  // name
                const std::uint32_t size = bytes_.U32();
                std::size_t data = size;
                if (type == hash::kStringType) {
                    data = layout::kTextLength + bytes_.U16();
                    bytes_.Take(data - layout::kTextLength);
                } else if (type == hash::kIntType || type == hash::kBoolType) {
                    data = layout::kValue;
                    bytes_.Take(data);
                } else {
                    bytes_.Take(size);
                }
                sizesMatch = sizesMatch && data == size;
                records += layout::kRecordHead + data;
            }
            if (!sizesMatch)
                changes_.Add("property records whose size word does not match their data", Place(f, r));
            if (!SizesMatch(h, records, kRowTrailerSize))
                changes_.Add("row objects whose size words do not match their content", Place(f, r));
            if (!TrailerIs(SavedTrailers().row))
                changes_.Add("row objects whose trailer differs from the one a save writes", Place(f, r));
            Properties(f, r);
        }
        if (bytes_.Left() > 0)
            changes_.Add("row streams with bytes after their last row; a save drops them", Place(f));
    }

    // The row as the reader took it: its properties' names, types and values.
    void Properties(std::size_t f, std::size_t r)
    {
        const FontRow& row = doc_.Fonts[f].Rows.Row(r);
        std::array<std::size_t, kRowSchema.size()> count{};
        std::array<const Property*, kRowSchema.size()> last{};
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
            last[k] = &t;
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
            } else if (p.kind == PropertyKind::Bool && *number != 0 && *number != 1) {
                if (f == 0)
                    changes_.Add(std::string(p.name) + " values other than 0 and 1 in the first font; the editor shows it on "
                                 "opening, and its table writes 0 for them (dump and build keep them)",
                                 Place(f, r) + " (" + std::to_string(*number) + ")");
                else
                    notes_.Add(std::string(p.name) + " values other than 0 and 1, which a save keeps (JSON and CSV give the "
                               "number); showing the font in the editor before saving turns them into 0",
                               Place(f, r) + " (" + std::to_string(*number) + ")");
            }
        }
    }

    ByteReader bytes_;  // the archive's bytes, read field by field as the archive reader reads them
    const Document& doc_;
    std::uint32_t directorySize_ = 0;
};

Document Read(const std::uint8_t* data, std::size_t size, const std::string& subject)
{
    return ReadArchive(std::span<const std::uint8_t>(data, size), subject);
}

// The encoded document, or the save's error message.
std::unique_ptr<ByteBuffer> Encode(Document& doc, std::string& error)
{
    try {
        return EncodeArchive(doc);
    } catch (const Exception& e) {
        error = e.what();
        return nullptr;
    }
}

bool SameBytes(const ByteBuffer& saved, const std::uint8_t* data, std::size_t size)
{
    return saved.Size() == size && (size == 0 || std::memcmp(saved.Data(), data, size) == 0);
}

} // namespace

CheckReport CheckArchive(const std::uint8_t* data, std::size_t size, const std::string& subject)
{
    CheckReport report;
    report.size = size;
    Document doc = Read(data, size, subject);
    report.fonts = doc.FontCount();
    for (const Font& font : doc.Fonts)
        report.rows += font.Rows.size();

    // What dump and build give: the document as read, saved.
    {
        Document plain = Read(data, size, subject);
        std::string error;
        const auto saved = Encode(plain, error);
        report.textKeeps = saved && SameBytes(*saved, data, size);
    }

    // What the editor gives: opening shows the first font, and saving
    // takes the shown font back from the table first.
    TableGrid grid;
    const int first = doc.FontCount() > 0 ? 0 : -1;
    SelectFont(doc, grid, first);
    SelectFont(doc, grid, first);
    if (const auto saved = Encode(doc, report.saveError)) {
        report.unchanged = SameBytes(*saved, data, size);
        report.savedSize = saved->Size();
        const std::size_t common = std::min(saved->Size(), size);
        report.firstDifference = static_cast<std::size_t>(
            std::mismatch(data, data + common, saved->Data()).first - data);
    }

    Document asRead = Read(data, size, subject);
    Audit audit(data, size, asRead);
    try {
        audit.Run();
    } catch (const ByteReader::PastEnd&) {
        audit.changes_.Add("(the archive's structure could not be followed to its end here)");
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
