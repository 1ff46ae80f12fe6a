// The rows of a font as the bytes a save writes for them: what is put in
// comes out, copies keep their own rows, and the bytes are a save's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/Format.h"
#include "platform/Errors.h"
#include "merge/ArchiveValues.h"
#include "tests/support/DocumentHelpers.h"

namespace qm::merge {
namespace {

RowValues Row(std::string file, std::string language, std::int32_t height, std::int32_t scale)
{
    RowValues row;
    row[0].text = std::move(file);
    row[1].text = std::move(language);
    row[2].number = height;
    row[3].number = scale;
    return row;
}

std::vector<std::uint8_t> BytesOf(const ByteBuffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Size()}; }

TEST(RowList, CopiesThatGrowApartKeepTheirOwnRows)
{
    RowList a;
    a.push_back(Row("a.ttf", "en", 1, 1));
    RowList b = a;
    RowList c;
    c = a;
    a.push_back(Row("from a", "", -1, 0));
    b.push_back(Row("from b", "de", 2, 7));
    c.Set(0, Row("set in c", "fr", 3, 0));
    EXPECT_EQ(a.Values(), (std::vector<RowValues>{Row("a.ttf", "en", 1, 1), Row("from a", "", -1, 0)}));
    EXPECT_EQ(b.Values(), (std::vector<RowValues>{Row("a.ttf", "en", 1, 1), Row("from b", "de", 2, 7)}));
    EXPECT_EQ(c.Values(), (std::vector<RowValues>{Row("set in c", "fr", 3, 0)}));
    EXPECT_FALSE(a == b);
    b.Erase(1, 2);
    a.Erase(1, 2);
    EXPECT_TRUE(a == b);
}

TEST(RowList, RowsOfEverySizeComeBackAsTheyWentIn)
{
    // Rows larger than a block of the list's own, between small ones, and
    // enough small ones to fill several blocks.
    std::vector<RowValues> rows;
    for (int r = 0; r < 3000; ++r)
        rows.push_back(Row("file" + std::to_string(r) + ".ttf", r % 2 ? "en" : "", r, r % 3));
    rows.insert(rows.begin() + 10, Row(std::string(65535, 'x'), std::string(65535, 'y'), 5, 1));
    rows.insert(rows.begin() + 1000, Row(std::string(40000, 'z'), std::string(30000, 'w'), 6, 0));
    RowList list;
    for (const RowValues& row : rows)
        list.push_back(row);
    EXPECT_EQ(list.Values(), rows);
    EXPECT_TRUE(list == RowList(rows));
    EXPECT_THROW(list.push_back(Row(std::string(65536, 'x'), "", 0, 0)), Exception);
}

TEST(RowList, TheRowsOfAFileStayItsBytesAndSaveAsTheyAre)
{
    FontRowList rows;
    for (int r = 0; r < 50; ++r)
        rows.push_back(FontRow{Property::OfText(hash::kStringType, hash::kFileName, "f" + std::to_string(r) + ".ttf"),
                               Property::OfText(hash::kStringType, hash::kLanguage, "en"),
                               Property::OfNumber(hash::kIntType, hash::kRefPhysicalHeight, r),
                               Property::OfNumber(hash::kBoolType, hash::kDrawScale, r % 2)});
    Document doc;
    doc.Fonts.push_back({ArchiveText("Sans"), {1, 2}, {}, FontRows(rows)});
    doc.Fonts.push_back({ArchiveText("Empty"), {3, 4}, {}, FontRows()});
    const std::vector<std::uint8_t> bytes = test::EncodeDocument(doc);
    const Document read = test::ReadDocument(test::Bytes{bytes});
    const ArchiveValues values = ValuesOf(read);
    const RowList& sans = values.fonts[0].rows;
    ASSERT_EQ(sans.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(sans.Bytes(r).data(), read.Fonts[0].Rows.OriginalBytes(r).data()) << "row " << r;
    // The rows in one piece, where the file holds them.
    ASSERT_EQ(sans.Pieces().size(), 1u);
    EXPECT_EQ(BytesOf(*EncodeValues(values)), bytes);

    // Rows of three lists, some encoded here: pieces where rows follow one
    // another in memory, and the same bytes as a document of the values.
    ArchiveValues mixed = values;
    RowList& out = mixed.fonts[1].rows;
    out.Append(sans, 0, 20);
    out.push_back(Row("new.ttf", "pl", 9, 1));
    out.Append(sans, 30, 50);
    out.Append(sans, 20);
    EXPECT_EQ(out.Pieces().size(), 4u);
    EXPECT_EQ(BytesOf(*EncodeValues(mixed)), test::EncodeDocument(DocumentOf(mixed)));
}

} // namespace
} // namespace qm::merge
