/*
 * Checks one input to the archive reader. A second, field-by-field reading of the bytes must
 * accept or refuse it exactly as ReadArchive does and, on acceptance, find the same fonts, record
 * tags and rows. The accepted document is then encoded, read back and compared with what each row
 * should save as, then encoded again and compared byte for byte. Every comparison goes through
 * Require, so the first disagreement throws CheckFailure. ReadCheck runs these stages in order and
 * returns the last one the input reached.
 */
#include "check/ReadCheck.h"

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ByteReader.h"
#include "archive/Format.h"
#include "archive/Layout.h"
#include "platform/TextRoutines.h"

namespace qm::check {
namespace {

// What a saved row turns into once read back: the properties of the row
// schema, in its order, with the values the writer derives from the row.
std::array<Property, kRowSchema.size()> SavedRow(const FontRow& row)
{
    std::array<Property, kRowSchema.size()> saved;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        const RowProperty& property = kRowSchema[k];
        const Property* value = nullptr;
        // The loop does not stop at the first match, so with duplicate names the last non-blank
        // property of that name supplies the value.
        for (const Property& p : row)
            if (!p.IsBlank() && p.Name == property.nameHash)
                value = &p;
        // A property the row lacks still appears, as empty text or 0, so every expected row has
        // exactly kRowSchema.size() properties in schema order.
        if (property.kind == PropertyKind::Text)
            saved[k] = Property::OfText(property.typeHash, property.nameHash,
                                        value ? ArchiveText(Trim(ValueText(*value).view())) : ArchiveText());
        else
            saved[k] = Property::OfNumber(property.typeHash, property.nameHash,
                                          value ? IntegerTextValue(ValueText(*value).view()) : 0);
    }
    return saved;
}

// "font 1, row 2": both counted from 1, as messages count them.
std::string Where(std::size_t font, std::size_t row = SIZE_MAX)
{
    std::string s = FontLabel(font);
    // SIZE_MAX means no row. Row index 1 reads as ", row 2".
    if (row != SIZE_MAX)
        s += ", row " + std::to_string(row + 1);
    return s;
}

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw CheckFailure(what);
}

// A second, deliberately plain reading of the same bytes: every field in
// order, no look-ahead, no sharing of texts. Whatever the real reader makes
// of an input, this one must make the same of it.
struct PlainFont {
    std::string name;
    DirectoryWords words;
    std::vector<std::array<std::uint32_t, 2>> records;  // type, name
};
struct PlainArchive {
    std::vector<PlainFont> fonts;
    std::vector<std::vector<std::uint8_t>> streams;
    std::vector<std::vector<std::vector<std::array<std::string, 3>>>> rows;  // per font
};

using Cursor = ByteReader;

// An object's header up to its property count.
constexpr std::size_t kObjectHeadBeforeCount = layout::kObjectHeader - layout::kPropertyCount;

std::vector<std::vector<std::array<std::string, 3>>> PlainRows(const std::vector<std::uint8_t>& stream)
{
    Cursor c(stream.data(), stream.size());
    std::vector<std::vector<std::array<std::string, 3>>> rows;
    // The row count comes first. Each row then holds a header up to its property count, the
    // properties, and a trailer of kRowTrailerSize bytes.
    for (std::uint32_t r = 0, count = c.U32(); r < count; ++r) {
        c.Take(kObjectHeadBeforeCount);
        auto& row = rows.emplace_back();
        for (std::uint32_t k = 0, props = c.U16(); k < props; ++k) {
            const std::uint32_t type = c.U32();
            const std::uint32_t name = c.U32();
            const std::uint32_t size = c.U32();
            std::string value;
            // Only string, int and bool values are decoded. A string's length is its own U16, and
            // a number is read as a U32 and shown signed, so 0xFFFFFFFF gives "-1". Any other type
            // is skipped by its declared size and keeps an empty value text.
            if (type == hash::kStringType)
                value = std::string(c.Text(c.U16()));
            else if (type == hash::kIntType || type == hash::kBoolType)
                value = std::to_string(static_cast<std::int32_t>(c.U32()));
            else
                c.Take(size);
            row.push_back({HashNameAnsi(type).str(), HashNameAnsi(name).str(), value});
        }
        c.Take(kRowTrailerSize);
    }
    return rows;
}

std::optional<PlainArchive> PlainRead(const std::uint8_t* data, std::size_t size)
{
    PlainArchive a;
    try {
        Cursor c(data, size);
        // Any Take or read beyond the buffer throws ByteReader::PastEnd, which turns the whole
        // input into a refusal below.
        c.Take(layout::kArchiveHeader - 4);  // up to the font count
        const std::uint32_t fonts = c.U32();
        for (std::uint32_t i = 0; i < fonts; ++i) {
            PlainFont& f = a.fonts.emplace_back();
            // Subtracting Word1, Word2 and the name's U16 length leaves the part of the entry that
            // comes before them.
            c.Take(layout::kDirectoryEntry - 4 - 4 - 2);  // up to Word1
            f.words.Word1 = c.U32();
            f.words.Word2 = c.U32();
            f.name = std::string(c.Text(c.U16()));
        }
        const std::uint32_t objects = c.U32();
        // An object past the directory's fonts has no font to belong to. With fewer objects than
        // fonts, the remaining fonts keep no records and no rows.
        if (objects > fonts)
            return std::nullopt;
        for (std::uint32_t i = 0; i < objects; ++i) {
            c.Take(kObjectHeadBeforeCount);
            for (std::uint32_t j = 0, records = c.U16(); j < records; ++j) {
                const std::uint32_t type = c.U32();
                const std::uint32_t name = c.U32();
                const std::uint32_t bytes = c.U32();
                // Every record's bytes are copied as one stream, in font order, then record order.
                // The record tag goes to the font that owns the object.
                const std::uint8_t* p = c.Take(bytes);
                a.fonts[i].records.push_back({type, name});
                a.streams.emplace_back(p, p + bytes);
            }
            c.Take(kFontTrailerSize);
        }
        // The stream index runs across all fonts in the order the streams were pushed. Every
        // stream is parsed, so a short one that is not kept still refuses the input through
        // PastEnd.
        std::size_t stream = 0;
        for (const PlainFont& f : a.fonts) {
            auto& rows = a.rows.emplace_back();
            for (std::size_t k = 0; k < f.records.size(); ++k)
                rows = PlainRows(a.streams[stream++]);  // the font's last stream is the one that stays
        }
    } catch (const ByteReader::PastEnd&) {
        // Reached for truncation anywhere: the header, the directory, the objects or any row
        // stream.
        return std::nullopt;
    }
    return a;
}

// The real reader's document against the plain reading.
void ComparePlain(const PlainArchive& plain, const Document& doc)
{
    // Fonts, records, rows and properties are compared by position. Require stops at the first
    // mismatch.
    const std::size_t n = plain.fonts.size();
    Require(doc.FontCount() == n, "font count differs from a plain reading");
    for (std::size_t f = 0; f < n; ++f) {
        const PlainFont& p = plain.fonts[f];
        const Font& font = doc.Fonts[f];
        Require(font.Name.view() == p.name, "name differs from a plain reading at " + Where(f));
        Require(font.Words == p.words, "directory words differ from a plain reading at " + Where(f));
        Require(font.Records.size() == p.records.size(), "record count differs from a plain reading at " + Where(f));
        for (std::size_t j = 0; j < font.Records.size(); ++j)
            Require(font.Records[j].Type == p.records[j][0] && font.Records[j].Name == p.records[j][1],
                    "record tag differs from a plain reading at " + Where(f));
        const auto& rows = font.Rows;
        Require(rows.size() == plain.rows[f].size(), "row count differs from a plain reading at " + Where(f));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& want = plain.rows[f][r];
            const FontRow row = rows.Row(r);
            Require(row.size() == want.size(), "property count differs from a plain reading at " + Where(f, r));
            for (std::size_t k = 0; k < want.size(); ++k) {
                const Property& got = row[k];
                // Types and names are compared as their HashNameAnsi text and values as text. A
                // property whose type is neither string, int nor bool must therefore have an empty
                // ValueText in the document.
                Require(TypeName(got).view() == want[k][0] && PropertyName(got).view() == want[k][1] &&
                            ValueText(got).view() == want[k][2],
                        "property " + std::to_string(k) + " differs from a plain reading at " + Where(f, r));
            }
        }
    }
}

// The document read back from a saved archive against the one saved.
void CompareSaved(const Document& saved, const Document& reread)
{
    const std::size_t n = saved.FontCount();
    Require(reread.FontCount() == n, "font count " + std::to_string(reread.FontCount()) +
                                         " read back, " + std::to_string(n) + " saved");
    for (std::size_t f = 0; f < n; ++f) {
        const Font& before = saved.Fonts[f];
        const Font& after = reread.Fonts[f];
        // The expected name is the saved name trimmed.
        Require(after.Name == Trim(before.Name.view()), "name differs at " + Where(f));
        Require(after.Words == before.Words, "directory words differ at " + Where(f));
        // Whatever records a font held before, the written archive carries one row stream record
        // per font.
        Require(after.Records.size() == 1 && after.Records[0] == RecordTag{hash::kRowStreamName, hash::kRowStreamType},
                "every saved font must come back with exactly one row stream record at " + Where(f));

        Require(after.Rows.size() == before.Rows.size(), "row count differs at " + Where(f));
        for (std::size_t r = 0; r < before.Rows.size(); ++r) {
            const FontRow row = before.Rows.Row(r);
            // SavedRow gives what saving makes of the row: schema order, last duplicate kept, text
            // trimmed, numbers parsed, absent properties filled in.
            const auto expected = SavedRow(row);
            const FontRow back = after.Rows.Row(r);
            Require(back.size() == expected.size(), "property count differs at " + Where(f, r));
            for (std::size_t k = 0; k < expected.size(); ++k)
                Require(back[k] == expected[k], "property " + std::to_string(k) +
                                                             " differs at " + Where(f, r));
        }
    }
}

void CompareBytes(const ByteBuffer& first, const ByteBuffer& second, const std::string& what)
{
    // Sizes are compared first so that the byte loop stays inside both buffers.
    Require(first.Size() == second.Size(), what + " has " + std::to_string(second.Size()) +
                                               " bytes, not " + std::to_string(first.Size()));
    for (std::size_t i = 0; i < first.Size(); ++i)
        Require(first.Data()[i] == second.Data()[i],
                what + " differs at byte " + std::to_string(i));
}

} // namespace

const char* OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Rejected: return "rejected";
    case Outcome::WriteRefused: return "write refused";
    case Outcome::RoundTripped: return "round-tripped";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

Outcome ReadCheck(const std::uint8_t* data, std::size_t size)
{
    // The plain reading runs first and is kept as an optional, so a disagreement in either
    // direction can be reported once the real reader has run.
    const std::optional<PlainArchive> plain = PlainRead(data, size);

    Document doc;
    try {
        doc = ReadArchive(std::span<const std::uint8_t>(data, size));
    } catch (const Exception& e) {
        // A rejection by the real reader counts as an outcome only when the plain reading also
        // refused the bytes.
        Require(!plain, std::string("the reader refuses what a plain reading accepts: ") + e.what());
        return Outcome::Rejected;
    }
    // Past this point both readings accepted the bytes, and ComparePlain requires that they found
    // the same content.
    Require(plain.has_value(), "the reader accepts what a plain reading refuses");
    ComparePlain(*plain, doc);

    std::unique_ptr<ByteBuffer> first;
    try {
        // An encoder refusal ends the check without further comparison. Only qm::Exception is
        // caught; anything else leaves ReadCheck.
        first = EncodeArchive(doc);
    } catch (const Exception&) {
        return Outcome::WriteRefused;
    }

    // From here on every step works on our own output and must succeed.
    Document reread;
    try {
        reread = ReadArchive(*first);
    } catch (const Exception& e) {
        // The bytes now come from our own encoder, so failing to read them is a broken promise,
        // not a rejected input.
        throw CheckFailure(std::string("the written archive cannot be read back: ") + e.what());
    }
    CompareSaved(doc, reread);

    std::unique_ptr<ByteBuffer> second;
    try {
        second = EncodeArchive(reread);
    } catch (const Exception& e) {
        throw CheckFailure(std::string("the archive read back cannot be written again: ") + e.what());
    }
    // Encoding must reach a fixed point after one save: a document read back from an encoding must
    // encode to exactly the same bytes.
    CompareBytes(*first, *second, "the archive written a second time");
    return Outcome::RoundTripped;
}

} // namespace qm::check
