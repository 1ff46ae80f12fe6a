/*
 * Checks the format routines on bytes in memory. It covers names shown for hashes, the exact bytes
 * EncodeDocument writes, what ReadDocument makes of archives built by hand (other orders, unknown
 * types, zero counts, extra bytes), and the values a save takes from a row. Most tests build the
 * expected archive with the builders and compare whole encodings. A document read from already
 * written bytes must encode back to the same bytes.
 */
#include "archive/Format.h"
#include "platform/TextRoutines.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

// Little-endian read of 4 bytes. The top byte is cast to uint32 before the shift of 24, so a byte
// of 0x80 or more lands in the high bit of an unsigned value.
std::uint32_t At32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t At16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Known hashes give their names. Any other gives 8 uppercase hex digits, zero-padded, so 0 gives
// "00000000".
TEST(HashName, KnownNamesAndHexForTheRest)
{
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0xA83E6117, "class bCString"}, {0x0B888030, "int"},      {0x7C94B391, "bool"},
        {0xAB93AA26, "FileName"},       {0xD230A5A9, "Language"}, {0x9118D2F8, "RefPhysicalHeight"},
        {0x5EF8295B, "DrawScale"},      {0x0383AD7D, "0383AD7D"}, {0x2DE4DD1D, "2DE4DD1D"},
        {0, "00000000"},                {0xABCDEF01, "ABCDEF01"},
    };
    for (const auto& [hash, name] : cases)
        EXPECT_EQ(HashNameAnsi(hash).view(), name);
}

TEST(WriteArchive, TheSmallestCompleteArchiveByteForByte)
{
    // One font with a 4-byte name, one row with a 5-byte FileName and a 2-byte Language.
    Document doc = MakeDocument({{"Sans", {0x11223344, 0xAABBCCDD}, {StandardRow("a.ttf", "en", "20", "1")}}});
    const auto bytes = EncodeDocument(doc);

    // The same layout as the 261-byte archive that ReadFields checks field by field.
    ASSERT_EQ(bytes.size(), 261u);
    EXPECT_EQ(At32(bytes, 12), 20u);  // directory size
    EXPECT_EQ(At32(bytes, 16), 1u);   // font count
    EXPECT_EQ(At16(bytes, 20), 1u);
    EXPECT_EQ(At32(bytes, 22), 0x11223344u);
    EXPECT_EQ(At32(bytes, 26), 0xAABBCCDDu);
    EXPECT_EQ(At16(bytes, 30), 4u);
    EXPECT_EQ(At32(bytes, 36), 1u);  // object count after the 16-byte entry
    // The first object starts after the 20-byte header, the 16-byte entry and the 4-byte object
    // count.
    const std::size_t font = 40;
    EXPECT_EQ(At32(bytes, font + 10), 133u);  // data size
    EXPECT_EQ(At32(bytes, font + 14), 70u);
    EXPECT_EQ(At32(bytes, font + 18), 129u);  // property block size
    EXPECT_EQ(At16(bytes, font + 22), 1u);
    EXPECT_EQ(At32(bytes, font + 24), 0x2DE4DD1Du);
    EXPECT_EQ(At32(bytes, font + 28), 0x18455B3Cu);
    EXPECT_EQ(At32(bytes, font + 32), 115u);  // row stream size
    // The row object starts after the record head (36 bytes into the object) and the stream's
    // 4-byte row count, at 80.
    const std::size_t row = font + 36 + 4;
    EXPECT_EQ(At32(bytes, row + 10), 73u);
    EXPECT_EQ(At32(bytes, row + 18), 69u);
    EXPECT_EQ(row + 111 + 70, bytes.size());  // row object, then the font trailer
    // RefPhysicalHeight 20 and DrawScale 1 as their data bytes.
    EXPECT_EQ(At32(bytes, row + 24 + 19 + 16 + 12), 20u);
    EXPECT_EQ(At32(bytes, row + 24 + 19 + 16 + 16 + 12), 1u);

    const Bytes expected = Archive({{"Sans", 0x11223344, 0xAABBCCDD}}, {FontObject({RowStream({Row("a.ttf", "en", 20, 1)})})});
    EXPECT_EQ(bytes, expected.b);
}

TEST(WriteArchive, ReadWriteReadGivesTheSameDocumentAndBytes)
{
    // Names and texts have spaces around them, "0x10" is a hex text, and the rows include the
    // int32 maximum and -1. The second font has no rows.
    Document doc = MakeDocument({
        {"  Padded Name ", {1, 2}, {StandardRow(" a.ttf\t", "", "-5", "0"),  TextRow("", "de", "0x10", "1")}},
        {"", {0xFFFFFFFF, 0}, {}},
        {"Third", {3, 4}, {StandardRow("x", "ja", "2147483647", "-1")}},
    });
    const auto first = EncodeDocument(doc);
    Document back = ReadDocument(Bytes{first});

    ASSERT_EQ(back.FontCount(), 3u);
    EXPECT_EQ(back.Fonts[0].Name, "Padded Name");
    EXPECT_EQ(back.Fonts[1].Name, "");
    EXPECT_EQ(back.Fonts[1].Words, (DirectoryWords{0xFFFFFFFF, 0}));
    EXPECT_EQ(Texts(back.Fonts[0].Rows),
              (RowTexts{StandardTexts("a.ttf", "", "-5", "0"), StandardTexts("", "de", "16", "1")}));
    EXPECT_TRUE(back.Fonts[1].Rows.empty());
    EXPECT_EQ(Texts(back.Fonts[2].Rows), (RowTexts{StandardTexts("x", "ja", "2147483647", "-1")}));
    ASSERT_EQ(back.Fonts[0].Records.size(), 1u);
    EXPECT_EQ(back.Fonts[0].Records[0], (RecordTag{0x18455B3C, 0x2DE4DD1D}));  // name hash first

    // A second encoding equals the first, because trimming and number parsing already took place
    // when first writing.
    EXPECT_EQ(EncodeDocument(back), first);
}

TEST(WriteArchive, FixedFieldsAreWrittenWhateverWasRead)
{
    // Unusual options, a third directory value, other record tags, row trailer words and header
    // fields. The canonical encoding below drops all of them.
    ObjectOptions odd{7, false};
    const Bytes original = Archive(
        {{"F", 5, 6, 9}},
        {FontObject({RowStream({Object(kRowClass,
                                       {StringProp(kFileName, "f"), StringProp(kLanguage, "l"),
                                        IntProp(kInt, kHeight, 3), IntProp(kBool, kScale, 0)},
                                       Trailer({0x12345678, 0x9ABCDEF0}), odd)})},
                    odd, 0x11111111, 0x22222222)},
        {"XXXX", 0xFFFFFFFF, "YYYY", false});
    Document doc = ReadDocument(original);
    ASSERT_EQ(doc.Fonts[0].Records.size(), 1u);
    // RecordTag holds the name hash first, so the two values given to FontObject appear here in
    // the other order.
    EXPECT_EQ(doc.Fonts[0].Records[0], (RecordTag{0x22222222, 0x11111111}));

    const Bytes canonical = Archive({{"F", 5, 6}}, {FontObject({RowStream({Row("f", "l", 3, 0)})})});
    EXPECT_EQ(EncodeDocument(doc), canonical.b);
}

TEST(ReadArchive, ZeroCountsAtEveryLevel)
{
    // No fonts at all.
    Document none = ReadDocument(Archive({}, {}));
    EXPECT_EQ(none.FontCount(), 0u);
    EXPECT_TRUE(none.Fonts.empty());
    EXPECT_EQ(EncodeDocument(none), Archive({}, {}).b);  // 24 bytes: header and object count

    // A font object without records, a row stream without rows, a row without properties.
    const Bytes bytes = Archive({{"NoRecord"}, {"NoRows"}, {"EmptyRow"}},
                                {FontObject({}), FontObject({RowStream({})}),
                                 FontObject({RowStream({Object(kRowClass, {}, RowTrailer())})})});
    Document doc = ReadDocument(bytes);
    ASSERT_EQ(doc.FontCount(), 3u);
    EXPECT_TRUE(doc.Fonts[0].Records.empty());
    // Fonts 1 and 2 each have one record, their single row stream.
    EXPECT_EQ(doc.Fonts[1].Records.size() + doc.Fonts[2].Records.size(), 2u);
    EXPECT_TRUE(doc.Fonts[0].Rows.empty());
    EXPECT_TRUE(doc.Fonts[1].Rows.empty());
    ASSERT_EQ(doc.Fonts[2].Rows.size(), 1u);
    EXPECT_TRUE(doc.Fonts[2].Rows.Row(0).empty());

    // Written back, every font has one record; the row without properties
    // becomes a row of empty and zero values.
    const Bytes expected = Archive({{"NoRecord"}, {"NoRows"}, {"EmptyRow"}},
                                   {FontObject({RowStream({})}), FontObject({RowStream({})}),
                                    FontObject({RowStream({Row("", "", 0, 0)})})});
    // The font with no record gets one with an empty stream. The row without properties is written
    // as empty texts and zeros.
    EXPECT_EQ(EncodeDocument(doc), expected.b);
}

TEST(ReadArchive, OtherMagicAndTrailingBytesAreIgnored)
{
    // Other magic values in the header and text after the last object. Reading is not changed by
    // either.
    Bytes bytes = Archive({{"A"}}, {FontObject({RowStream({Row("f", "l", 1, 1)})})}, {"ABCD", 99, "EFGH", false});
    bytes.text("trailing garbage");
    Document doc = ReadDocument(bytes);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows), (RowTexts{StandardTexts("f", "l", "1", "1")}));

    // Bytes after the last row object of a row stream are ignored too.
    Bytes stream = RowStream({Row("f", "l", 1, 1)});
    stream.text("xyz");
    EXPECT_EQ(Texts(ReadDocument(Archive({{"A"}}, {FontObject({stream})})).Fonts[0].Rows),
              (RowTexts{StandardTexts("f", "l", "1", "1")}));
}

TEST(ReadArchive, ValuesWithTheTopBitSetRoundTripAsNegativeNumbers)
{
    // 0xFFFFFFFF reads as -1 and 0x80000000 as -2147483648. Writing them back gives the same
    // bytes.
    const Bytes bytes = Archive({{"A"}}, {FontObject({RowStream({Row("f", "l", 0xFFFFFFFF, 0x80000000)})})});
    Document doc = ReadDocument(bytes);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows), (RowTexts{StandardTexts("f", "l", "-1", "-2147483648")}));
    EXPECT_EQ(EncodeDocument(doc), bytes.b);
}

TEST(ReadArchive, RecordsInAnotherOrderAndUnknownTypes)
{
    // An unknown record with 10 data bytes. Reading skips it by its record size and shows its type
    // and name as hex with an empty value.
    const Bytes unknown = Record(0xCAFEBABE, 0x01020304, Bytes().u32(0xFFFFFFFF).u16(0xFFFF).text("junk"));
    const Bytes row = Object(kRowClass,
                             {IntProp(kBool, kScale, 1), unknown, StringProp(kLanguage, "fr"),
                              IntProp(kInt, kHeight, 12), StringProp(kFileName, "b.ttf")},
                             RowTrailer());
    Document doc = ReadDocument(Archive({{"A"}}, {FontObject({RowStream({row, Row("c", "d", 2, 0)})})}));
    ASSERT_EQ(doc.Fonts[0].Rows.size(), 2u);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows)[0], (std::vector<Triple>{{"bool", "DrawScale", "1"},
                                                               {"CAFEBABE", "01020304", ""},
                                                               {"class bCString", "Language", "fr"},
                                                               {"int", "RefPhysicalHeight", "12"},
                                                               {"class bCString", "FileName", "b.ttf"}}));
    // Reading went on correctly after the unknown record.
    EXPECT_EQ(Texts(doc.Fonts[0].Rows)[1], StandardTexts("c", "d", "2", "0"));

    // The writer takes each value by its name.
    const Bytes expected = Archive({{"A"}}, {FontObject({RowStream({Row("b.ttf", "fr", 12, 1), Row("c", "d", 2, 0)})})});
    // The writer puts the four values in its fixed order, so the unknown record and the other
    // order are not kept.
    EXPECT_EQ(EncodeDocument(doc), expected.b);
}

TEST(WriteRowStream, ValuesByNameLastOneWinsMissingOnesEmpty)
{
    Document doc = MakeDocument({{"A", {}, {
        // Only a Language and a DrawScale, and a second Language later.
        {Prop("class bCString", "Language", "en"), Prop("bool", "DrawScale", "1"),
         Prop("class bCString", "Language", "de")},
        // Fewer than four properties and none with a known name.
        {Property{}},
    }}});
    const Bytes expected = Archive({{"A"}}, {FontObject({RowStream({Row("", "de", 0, 1), Row("", "", 0, 0)})})});
    EXPECT_EQ(EncodeDocument(doc), expected.b);
}

// Which of a row's properties stands for each name: the last of that name,
// blank properties passed over.
TEST(SchemaProperties, TheLastPropertyOfANameStandsForIt)
{
    // row[4] has the int type but the FileName name, so it stands for FileName. Language takes
    // row[2], the later of the two. No property has the height's name, so its entry is null.
    // DrawScale takes row[1].
    const FontRow row = {Prop("class bCString", "Language", "en"), Prop("bool", "DrawScale", "1"),
                         Prop("class bCString", "Language", "de"), Property{}, Prop("int", "FileName", "7"),
                         Prop("CAFEBABE", "01020304", "")};
    const SchemaProperties found = SchemaPropertiesOf(row);
    const Property* expected[] = {&row[4], &row[2], nullptr, &row[1]};
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        SCOPED_TRACE(std::string(kRowSchema[k].name));
        EXPECT_EQ(found[k], expected[k]);
        EXPECT_EQ(LastPropertyNamed(row, kRowSchema[k].nameHash), expected[k]);
    }
    EXPECT_EQ(LastPropertyNamed(row, 0x01020304), &row[5]);
    EXPECT_EQ(LastPropertyNamed(row, 0), nullptr) << "a blank property has no name";
    // An empty row finds no property for any name.
    EXPECT_EQ(SchemaPropertiesOf({}), SchemaProperties{});
}

TEST(SavedValues, WhatASaveWritesForARow)
{
    struct Case {
        const char* what;
        FontRow row;
        std::string file, language;
        std::int32_t height, scale;
    };
    const Case cases[] = {
        {"the four properties in order", StandardRow("a.ttf", "en", "20", "1"), "a.ttf", "en", 20, 1},
        {"texts trimmed, integer texts of any form", TextRow(" \tb.ttf \n", "  de", " 0x10", "$2"), "b.ttf", "de", 16, 2},
        {"values outside 0 and 1 for the switch", StandardRow("", "", "-1", "-7"), "", "", -1, -7},
        {"the last property of a name wins, in any order",
         {Prop("bool", "DrawScale", "1"), Prop("class bCString", "Language", "en"),
          Prop("int", "RefPhysicalHeight", "3"), Prop("class bCString", "Language", "fr"),
          Prop("bool", "DrawScale", "0")},
         "", "fr", 3, 0},
        {"the name decides, not the type",
         {Prop("int", "FileName", "12"), Prop("class bCString", "RefPhysicalHeight", "77")},
         "12", "", 77, 0},
        {"unknown names are passed over", {Prop("CAFEBABE", "01020304", "")}, "", "", 0, 0},
        {"an empty row", {}, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedRow saved = SavedValues(c.row);
        EXPECT_EQ(saved[0].text, c.file);
        EXPECT_EQ(saved[1].text, c.language);
        EXPECT_EQ(saved[2].number, c.height);
        EXPECT_EQ(saved[3].number, c.scale);
    }
    // A DrawScale property with an empty text throws, while a missing property gives 0.
    EXPECT_THROW(SavedValues(TextRow("f", "l", "12.5", "0")), NotAnIntegerError);
    EXPECT_THROW(SavedValues({Prop("CAFEBABE", "DrawScale", "")}), NotAnIntegerError);
}

TEST(WriteRowStream, FailuresNameTheTextAndTheFont)
{
    Document bad = MakeDocument({{"Sans", {}, {TextRow("f", "l", "abc", "0")}}});
    try {
        EncodeDocument(bad);
        FAIL() << "wrote a non-integer";
    } catch (const NotAnIntegerError& e) {
        EXPECT_STREQ(e.what(), "The RefPhysicalHeight value 'abc' in row 1 of font 1 \"Sans\" is not a valid integer value.");
    }

    // One byte over the 65535-byte limit.
    const std::string longText(65536, 'x');
    Document tooLong = MakeDocument({{"Sans", {}, {StandardRow("f", "l", "1", "0"), StandardRow("f", longText, "1", "0")}}});
    try {
        EncodeDocument(tooLong);
        FAIL() << "wrote a wrapped length";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The Language text in row 2 of font 1 \"Sans\" is longer than 65535 bytes.");
    }

    // Exactly 65535 bytes after trimming is fine.
    Document fits = MakeDocument({{" N ", {}, {StandardRow(" " + std::string(65535, 'y') + " ", "", "0", "0")}}});
    Document back = ReadDocument(Bytes{EncodeDocument(fits)});
    EXPECT_EQ(ValueText(back.Fonts[0].Rows.Row(0)[0]).view().size(), 65535u);

    // The second font's name is too long. The message quotes only its first 60 bytes followed by
    // an ellipsis.
    Document longName = MakeDocument({{"A", {}, {}}, {longText, {}, {}}});
    try {
        EncodeDocument(longName);
        FAIL() << "wrote a wrapped name length";
    } catch (const Exception& e) {
        // The name is quoted as far as a message quotes a value.
        EXPECT_EQ(std::string(e.what()),
                  "The name of font 2 \"" + std::string(60, 'x') + "\xE2\x80\xA6\" is longer than 65535 bytes.");
    }
}

TEST(ReadArchive, ObjectCountsOtherThanTheFontCount)
{
    const Bytes one = FontObject({RowStream({Row("f", "l", 1, 1)})});
    try {
        // Two objects for one font is refused.
        ReadDocument(Archive({{"A"}}, {one, one}));
        FAIL() << "read more objects than fonts";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The archive has more font objects than fonts.");
    }

    // With fewer objects than fonts, the font without an object has no records and no rows. Saved,
    // it gets an object with an empty row stream.
    Document doc = ReadDocument(Archive({{"A"}, {"B"}}, {one}));
    ASSERT_EQ(doc.FontCount(), 2u);
    EXPECT_EQ(doc.Fonts[0].Rows.size(), 1u);
    EXPECT_TRUE(doc.Fonts[1].Records.empty());
    EXPECT_TRUE(doc.Fonts[1].Rows.empty());
    const Bytes expected = Archive({{"A"}, {"B"}}, {one, FontObject({RowStream({})})});
    EXPECT_EQ(EncodeDocument(doc), expected.b);
}

TEST(ReadArchive, AFontWithSeveralRecordsKeepsTheRowsOfTheLast)
{
    const Bytes twoRecords = FontObject({RowStream({Row("first", "l", 1, 1)}), RowStream({Row("second", "l", 2, 0)})});
    const Bytes next = FontObject({RowStream({Row("next", "l", 3, 1)})});
    Document doc = ReadDocument(Archive({{"A"}, {"B"}}, {twoRecords, next}));
    // Both records are kept, but the rows come only from the second one.
    EXPECT_EQ(doc.Fonts[0].Records.size(), 2u);
    EXPECT_EQ(doc.Fonts[1].Records.size(), 1u);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows), (RowTexts{StandardTexts("second", "l", "2", "0")}));
    EXPECT_EQ(Texts(doc.Fonts[1].Rows), (RowTexts{StandardTexts("next", "l", "3", "1")}));

    // Saved, each font gets one record with its own rows.
    const Bytes expected = Archive({{"A"}, {"B"}}, {FontObject({RowStream({Row("second", "l", 2, 0)})}), next});
    EXPECT_EQ(EncodeDocument(doc), expected.b);
}

} // namespace
} // namespace qm
