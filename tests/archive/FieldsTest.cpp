// The archive reader telling each field it reads (FieldListener): every byte
// in one field at its offset, the place of each field, and the same
// document and read errors as the plain read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/SourceDir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace qm::test;

// Keeps every field the reader tells, in the order told. Each field's bytes still point into the
// archive being read, so the archive must outlive this list.
struct Told : FieldListener {
    std::vector<ArchiveField> fields;
    void Field(const ArchiveField& field) override { fields.push_back(field); }
};

// Told each field, and each row a save keeps whole (as a field of its
// bytes, marked as a row).
struct Whole : FieldListener {
    // Each field that was told, paired with true when it came whole through CanonicalRow and false
    // when it came through Field.
    std::vector<std::pair<ArchiveField, bool>> told;
    void Field(const ArchiveField& field) override { told.emplace_back(field, false); }
    // Answering false means a row that a save keeps whole is not told field by field.
    // RowsASaveKeepsToldWhole checks that such a row comes only through CanonicalRow.
    bool TellsCanonicalRowFields() const override { return false; }
    // Only the row's place and bytes are set; kind, offset and value keep ArchiveField's defaults.
    // The test finds the offset from where the bytes lie in the buffer.
    void CanonicalRow(std::size_t font, std::size_t record, std::size_t row, std::span<const std::uint8_t> bytes) override
    {
        ArchiveField field;
        field.font = font;
        field.record = record;
        field.row = row;
        field.bytes = bytes;
        told.emplace_back(field, true);
    }
};

// Reads the bytes as an unsigned little-endian number, going from the last byte to the first and
// shifting the result left by 8 each step. For example, {0x14, 0, 0, 0} gives 20 and {0x01, 0x00}
// gives 1.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t v = 0;
    // The `i-- > 0` test runs i from size - 1 down to 0, so the unsigned index never goes below
    // zero.
    for (std::size_t i = bytes.size(); i-- > 0;)
        v = (v << 8) | bytes[i];
    return v;
}

// These kinds carry text, a whole stream or block, or leftover bytes, and the reader gives them no
// value. Every other kind counts as a 2- or 4-byte number, including any kind not listed here.
bool IsNumber(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Name:
    case FieldKind::RowStream:
    case FieldKind::Text:
    case FieldKind::Undecoded:
    case FieldKind::Trailer:
    case FieldKind::AfterRows:
    case FieldKind::AfterObjects:
        return false;
    default:
        return true;
    }
}

// The archives the tests read: the corpus files that read, and some made here.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Archives()
{
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> archives;
    const fs::path dir = SourceDir() / "fuzz" / "corpus";
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        archives.emplace_back(entry.path().filename().string(),
                              std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
    }
    // Sorts by name (then bytes), so the corpus is read in the same order on every run whatever
    // order the directory gives.
    std::sort(archives.begin(), archives.end());
    // Two fonts. The first has two records: a row stream with three bytes ("xyz") after its only
    // row, and an empty stream. The archive then has two bytes after the last object.
    const Bytes tail = [] {
        Bytes s = RowStream({Row("a", "b", 1, 1)});
        s.text("xyz");
        Bytes a = Archive({{"A"}, {"B"}}, {FontObject({s, RowStream({})}), FontObject({})});
        a.text("12");
        return a;
    }();
    archives.emplace_back("bytes after the rows and the objects", tail.b);
    // A header and an object count of zero, with no directory entry and no object.
    archives.emplace_back("no fonts", Archive({}, {}).b);
    return archives;
}

// Every byte of the archive in exactly one field at its offset, the fields
// of each row stream within its record's data; numbers as their bytes say.
TEST(ReadFields, EveryByteIsToldOnceWhereItLies)
{
    // Counts the archives the plain read accepts. The seeds it rejects are skipped, since they
    // have no complete field list to check.
    std::size_t read = 0;
    for (const auto& [name, bytes] : Archives()) {
        SCOPED_TRACE(name);
        const std::span<const std::uint8_t> archive(bytes);
        Document plain;
        try {
            plain = ReadArchive(archive);
        } catch (const Exception&) {
            continue;
        }
        ++read;
        Told told;
        // The same archive read with a listener must give the same fonts as the plain read.
        const Document doc = ReadArchive(archive, "the archive", told);
        EXPECT_EQ(doc.Fonts, plain.Fonts);

        // The structure first, up to the first field of a row stream.
        std::size_t at = 0;
        // i walks the told fields across both loops. The first loop stops at the first RowCount,
        // which is the first field told inside a row stream, so every structure field comes before
        // any stream's inner fields.
        std::size_t i = 0;
        std::vector<ArchiveField> streams;
        for (; i < told.fields.size() && told.fields[i].kind != FieldKind::RowCount; ++i) {
            const ArchiveField& f = told.fields[i];
            ASSERT_EQ(f.offset, at) << "field " << i;
            ASSERT_EQ(f.row, ArchiveField::kNoRow);
            // A RowStream field covers a record's whole data. Its inner fields are told later, so
            // its place is kept here to check them against.
            if (f.kind == FieldKind::RowStream)
                streams.push_back(f);
            // Fields here must follow one another with no gap or overlap. Reaching the archive's
            // size therefore means the trailing bytes are told as well.
            at += f.bytes.size();
        }
        EXPECT_EQ(at, bytes.size());

        // Then each stream, in the order of the records.
        for (const ArchiveField& stream : streams) {
            SCOPED_TRACE("the stream of font " + std::to_string(stream.font) + " record " +
                         std::to_string(stream.record));
            // The inner fields lie over the same bytes as the RowStream field, so the offset
            // starts again at the stream's first byte.
            at = stream.offset;
            // The loop stops once the stream's bytes are used up. The next stream's fields then
            // start the next pass, matching the order of the records.
            for (; i < told.fields.size() && at < stream.offset + stream.bytes.size(); ++i) {
                const ArchiveField& f = told.fields[i];
                ASSERT_EQ(f.offset, at) << "field " << i;
                ASSERT_EQ(f.font, stream.font);
                ASSERT_EQ(f.record, stream.record);
                ASSERT_NE(f.kind, FieldKind::RowStream);
                at += f.bytes.size();
            }
            EXPECT_EQ(at, stream.offset + stream.bytes.size());
        }
        // No field may be left that belongs neither to the structure nor to one of the streams.
        EXPECT_EQ(i, told.fields.size()) << "fields told after the last stream";

        for (const ArchiveField& f : told.fields) {
            // Each field's bytes point into the input buffer itself, at the field's offset.
            ASSERT_EQ(f.bytes.data(), bytes.data() + f.offset) << "the bytes lie in the archive";
            if (IsNumber(f.kind)) {
                // Every number field is 2 or 4 bytes, and the value the reader gives equals those
                // bytes read little-endian.
                ASSERT_TRUE(f.bytes.size() == 2 || f.bytes.size() == 4);
                EXPECT_EQ(f.value, LittleEndian(f.bytes));
            }
        }
    }
    // Archives() adds two archives of its own. More than two read therefore means at least one
    // corpus file was read.
    EXPECT_GT(read, 2u) << "too few archives read";
}

// The archive of one font with a 4-byte name and one row whose FileName has
// 5 bytes and whose Language has 2: 261 bytes, every field at its place.
TEST(ReadFields, ThePlaceOfEachField)
{
    // Worked layout: 40 bytes come before the object (header 20, entry 2+4+4+2+4 = 16, object
    // count 4). The object has an 18-byte header and 4-byte trailer size, then 133 data bytes
    // (block size 4, property count 2, record head 12, stream 115), then a 70-byte trailer. 40 +
    // 22 + 133 + 70 = 261.
    const Bytes archive = Archive({{"Sans", 7, 9}}, {FontObject({RowStream({Row("a.fnt", "EN", 18, 1)})})});
    ASSERT_EQ(archive.size(), 261u);
    Told told;
    ReadArchive(std::span<const std::uint8_t>(archive.b), "the archive", told);

    constexpr std::size_t kNoRow = ArchiveField::kNoRow;
    const struct {
        FieldKind kind;
        std::size_t offset, length;
        std::uint32_t value;
        std::size_t row;
    } expected[] = {
        {FieldKind::ArchiveMagic, 0, 4, 0x33524147, kNoRow},
        {FieldKind::Reserved, 4, 4, 0, kNoRow},
        {FieldKind::DocumentMagic, 8, 4, 0x35434F44, kNoRow},
        {FieldKind::DirectorySize, 12, 4, 20, kNoRow},
        {FieldKind::FontCount, 16, 4, 1, kNoRow},
        {FieldKind::EntryWord, 20, 2, 1, kNoRow},
        {FieldKind::Word1, 22, 4, 7, kNoRow},
        {FieldKind::Word2, 26, 4, 9, kNoRow},
        {FieldKind::NameLength, 30, 2, 4, kNoRow},
        {FieldKind::Name, 32, 4, 0, kNoRow},
        {FieldKind::ObjectCount, 36, 4, 1, kNoRow},
        {FieldKind::ObjectMagic, 40, 4, 0x30434547, kNoRow},
        {FieldKind::ClassHash, 44, 4, 0xBE1FA659, kNoRow},
        {FieldKind::ObjectVersion, 48, 2, 1, kNoRow},
        {FieldKind::DataSize, 50, 4, 133, kNoRow},
        {FieldKind::TrailerSize, 54, 4, 70, kNoRow},
        {FieldKind::BlockSize, 58, 4, 129, kNoRow},
        {FieldKind::PropertyCount, 62, 2, 1, kNoRow},
        {FieldKind::RecordType, 64, 4, 0x2DE4DD1D, kNoRow},
        {FieldKind::RecordName, 68, 4, 0x18455B3C, kNoRow},
        {FieldKind::RecordSize, 72, 4, 115, kNoRow},
        {FieldKind::RowStream, 76, 115, 0, kNoRow},
        {FieldKind::Trailer, 191, 70, 0, kNoRow},
        // The row stream: the row count, then the row object.
        {FieldKind::RowCount, 76, 4, 1, kNoRow},
        {FieldKind::ObjectMagic, 80, 4, 0x30434547, 0},
        {FieldKind::ClassHash, 84, 4, 0x0383AD7D, 0},
        {FieldKind::ObjectVersion, 88, 2, 1, 0},
        {FieldKind::DataSize, 90, 4, 73, 0},
        {FieldKind::TrailerSize, 94, 4, 20, 0},
        {FieldKind::BlockSize, 98, 4, 69, 0},
        {FieldKind::PropertyCount, 102, 2, 4, 0},
        {FieldKind::RecordType, 104, 4, kString, 0},
        {FieldKind::RecordName, 108, 4, kFileName, 0},
        {FieldKind::RecordSize, 112, 4, 7, 0},
        {FieldKind::TextLength, 116, 2, 5, 0},
        {FieldKind::Text, 118, 5, 0, 0},
        {FieldKind::RecordType, 123, 4, kString, 0},
        {FieldKind::RecordName, 127, 4, kLanguage, 0},
        {FieldKind::RecordSize, 131, 4, 4, 0},
        {FieldKind::TextLength, 135, 2, 2, 0},
        {FieldKind::Text, 137, 2, 0, 0},
        {FieldKind::RecordType, 139, 4, kInt, 0},
        {FieldKind::RecordName, 143, 4, kHeight, 0},
        {FieldKind::RecordSize, 147, 4, 4, 0},
        {FieldKind::Value, 151, 4, 18, 0},
        {FieldKind::RecordType, 155, 4, kBool, 0},
        {FieldKind::RecordName, 159, 4, kScale, 0},
        {FieldKind::RecordSize, 163, 4, 4, 0},
        {FieldKind::Value, 167, 4, 1, 0},
        {FieldKind::Trailer, 171, 20, 0, 0},
    };
    // The count is checked first, so indexing expected inside the loop stays in range.
    ASSERT_EQ(told.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < told.fields.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i));
        const ArchiveField& f = told.fields[i];
        EXPECT_EQ(f.kind, expected[i].kind);
        EXPECT_EQ(f.offset, expected[i].offset);
        EXPECT_EQ(f.bytes.size(), expected[i].length);
        EXPECT_EQ(f.value, expected[i].value);
        EXPECT_EQ(f.row, expected[i].row);
        // There is one font and one record, so every field, the structure's included, is told with
        // font 0 and record 0.
        EXPECT_EQ(f.font, 0u);
        EXPECT_EQ(f.record, 0u);
    }
    // Field 9 is the font's Name and field 35 the FileName text. Their bytes are the plain text as
    // stored.
    EXPECT_EQ(std::string(told.fields[9].bytes.begin(), told.fields[9].bytes.end()), "Sans");
    EXPECT_EQ(std::string(told.fields[35].bytes.begin(), told.fields[35].bytes.end()), "a.fnt");
}

// Fonts, records and rows as the fields name them; an undecoded property's
// data, and the bytes after the rows and after the objects.
TEST(ReadFields, FontsRecordsAndRows)
{
    // A row with one property of an unknown type under the FileName name, holding 3 bytes. It is
    // told as an Undecoded field of 3 bytes.
    const Bytes odd = Object(kRowClass, {Record(0xCAFEBABE, kFileName, Bytes().text("abc"))}, RowTrailer());
    // The second stream holds a standard row, then the odd row, then two extra bytes that are told
    // as AfterRows.
    Bytes second = RowStream({Row("b", "c", 2, 0), odd});
    second.text("zz");
    // Font 0's object has no record. Font 1 has two records: a stream with no rows, then the
    // second stream. The final "!" is told as AfterObjects.
    Bytes archive = Archive({{"A"}, {"B"}}, {FontObject({}), FontObject({RowStream({}), second})});
    archive.text("!");
    Told told;
    ReadArchive(std::span<const std::uint8_t>(archive.b), "the archive", told);

    // Keyed by font and record. Font 0 has no record and so never appears.
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> rowCounts;  // by font and record
    std::vector<std::tuple<FieldKind, std::size_t, std::size_t, std::size_t, std::size_t>> notable;
    for (const ArchiveField& f : told.fields) {
        if (f.kind == FieldKind::RowCount)
            rowCounts[{f.font, f.record}] = f.value;
        // Trailers are kept only when they belong to a row (row != kNoRow), which leaves out the
        // font object's trailer.
        if (f.kind == FieldKind::Undecoded || f.kind == FieldKind::AfterRows || f.kind == FieldKind::AfterObjects ||
            (f.kind == FieldKind::Trailer && f.row != ArchiveField::kNoRow))
            notable.emplace_back(f.kind, f.font, f.record, f.row, f.bytes.size());
    }
    const std::map<std::pair<std::size_t, std::size_t>, std::size_t> counts = {{{1, 0}, 0}, {{1, 1}, 2}};
    EXPECT_EQ(rowCounts, counts);
    constexpr std::size_t kNoRow = ArchiveField::kNoRow;
    // Order follows the telling: the structure's AfterObjects comes before the fields inside the
    // streams. Row 0's trailer is 20 bytes; row 1 has its 3 undecoded bytes and trailer; the
    // stream's two extra bytes carry no row.
    const decltype(notable) expected = {
        {FieldKind::AfterObjects, 0, 0, kNoRow, 1},
        {FieldKind::Trailer, 1, 1, 0, 20},
        {FieldKind::Undecoded, 1, 1, 1, 3},
        {FieldKind::Trailer, 1, 1, 1, 20},
        {FieldKind::AfterRows, 1, 1, kNoRow, 2},
    };
    EXPECT_EQ(notable, expected);
}

// The read that tells its fields fails as the plain read does, at every
// length of an archive cut short.
TEST(ReadFields, ReadErrorsAreThePlainRead)
{
    const Bytes archive = Archive({{"A"}, {"B"}}, {FontObject({RowStream({Row("a", "b", 1, 1), Row("c", "d", 2, 0)})}),
                                                   FontObject({RowStream({Row("e", "f", 3, 1)})})});
    // Each length from 0 up to one byte short of the whole archive.
    for (std::size_t length = 0; length < archive.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        const std::span<const std::uint8_t> cut(archive.b.data(), length);
        std::string plain;
        try {
            // The name given here is the one the error message uses for the input.
            ReadArchive(cut, "\"x.bin\"");
        } catch (const Exception& e) {
            plain = e.what();
        }
        // Every cut copy must be refused; an empty message would mean the plain read accepted it.
        ASSERT_FALSE(plain.empty());
        Told told;
        std::string listened;
        try {
            ReadArchive(cut, "\"x.bin\"", told);
        } catch (const Exception& e) {
            listened = e.what();
        }
        EXPECT_EQ(listened, plain);
        Whole whole;
        std::string wholeError;
        try {
            // This overload takes a shared buffer and a listener that takes rows whole. It must
            // fail with the same message.
            ReadArchive(std::make_shared<const ByteBuffer>(cut.data(), cut.size()), "\"x.bin\"", whole);
        } catch (const Exception& e) {
            wholeError = e.what();
        }
        EXPECT_EQ(wholeError, plain);
    }
}

// A listener that takes the rows a save keeps whole: each such row told in
// its place as its bytes, which are the bytes of its fields; every other
// field told as it is to a listener of every field; the same document.
// Over the archives above.
TEST(ReadFields, RowsASaveKeepsToldWhole)
{
    // Both counts must end above zero, so the archives include rows told whole and rows told field
    // by field.
    std::size_t wholeRows = 0, otherRows = 0;
    for (const auto& [name, bytes] : Archives()) {
        SCOPED_TRACE(name);
        Told all;
        Document doc;
        try {
            doc = ReadArchive(std::span<const std::uint8_t>(bytes), "the archive", all);
        } catch (const Exception&) {
            continue;
        }
        Whole whole;
        const auto file = std::make_shared<const ByteBuffer>(bytes.data(), bytes.size());
        // Read from a shared buffer, so each whole row's bytes can be placed by their distance
        // from file->Data().
        const Document wholeDoc = ReadArchive(file, "the archive", whole);
        // Of a font's last record the document says which rows a save keeps.
        const auto kept = [&](const ArchiveField& field) -> std::optional<bool> {
            if (field.record + 1 != doc.Fonts[field.font].Records.size())
                return std::nullopt;
            return doc.Fonts[field.font].Rows.IsCanonical(field.row);
        };
        // f walks the full field list in step with what Whole was told.
        std::size_t f = 0;
        for (const auto& [told, isRow] : whole.told) {
            ASSERT_LT(f, all.fields.size());
            const ArchiveField& next = all.fields[f];
            if (!isRow) {
                ASSERT_EQ(told.kind, next.kind) << "field " << f;
                ASSERT_EQ(told.offset, next.offset) << "field " << f;
                ASSERT_EQ(told.bytes.size(), next.bytes.size()) << "field " << f;
                // A row object's first field is its ObjectMagic. A row told field by field must
                // not be one the document marks as kept.
                if (next.row != ArchiveField::kNoRow && next.kind == FieldKind::ObjectMagic) {
                    EXPECT_NE(kept(next), std::optional<bool>(true)) << "field " << f;
                    ++otherRows;
                }
                ++f;
                continue;
            }
            // The fields of one row object, its bytes one after another.
            ASSERT_EQ(next.kind, FieldKind::ObjectMagic) << "field " << f;
            ASSERT_EQ(std::tie(told.font, told.record, told.row), std::tie(next.font, next.record, next.row));
            EXPECT_NE(kept(next), std::optional<bool>(false)) << "field " << f;
            std::size_t at = static_cast<std::size_t>(told.bytes.data() - file->Data());
            ASSERT_EQ(at, next.offset);
            const std::size_t end = at + told.bytes.size();
            // Takes every following field of that row for as long as they follow on without a gap.
            // They must end exactly where the whole row's bytes end.
            while (f < all.fields.size() && all.fields[f].row == told.row && all.fields[f].font == told.font &&
                   all.fields[f].record == told.record && at == all.fields[f].offset) {
                at += all.fields[f].bytes.size();
                ++f;
            }
            ASSERT_EQ(at, end);
            ++wholeRows;
        }
        // Every field of the full list must have been matched, either one by one or inside a whole
        // row.
        ASSERT_EQ(f, all.fields.size());
        ASSERT_EQ(wholeDoc.FontCount(), doc.FontCount());
        for (std::size_t font = 0; font < doc.FontCount(); ++font)
            ASSERT_EQ(wholeDoc.Fonts[font].Rows.Rows(), doc.Fonts[font].Rows.Rows());
    }
    EXPECT_GT(wholeRows, 0u);
    EXPECT_GT(otherRows, 0u);
}

} // namespace
} // namespace qm
