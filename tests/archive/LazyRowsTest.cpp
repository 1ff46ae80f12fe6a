// The rows of an opened file are read only when asked for, and a save writes
// the rows it would write unchanged as the file holds them. Held against
// the same document with every row decoded.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/SavedBytes.h"
#include "tests/support/TempDir.h"

namespace qm {
namespace {

using namespace qm::test;

Bytes ARecord(std::uint32_t type, std::uint32_t name, std::uint32_t size, const Bytes& data)
{
    return Bytes().u32(type).u32(name).u32(size).add(data);
}

// Whether a row is written back as the file holds it (canonical) and shown
// and committed as it is (plain), for rows of every kind.
TEST(LazyRows, WhichRowsASaveWritesAsTheyAre)
{
    const Bytes file = StringProp(kFileName, "a.ttf"), lang = StringProp(kLanguage, "en");
    const Bytes height = IntProp(kInt, kHeight, 20), scale = IntProp(kBool, kScale, 1);
    struct Case {
        const char* what;
        Bytes row;
        bool canonical, plain;
    };
    const Case cases[] = {
        {"the four properties as a save writes them", Row("a.ttf", "en", 20, 1), true, true},
        {"empty texts, the lowest height", Row("", "", 0x80000000, 0), true, true},
        {"a switch of 2", Row("a.ttf", "en", 20, 2), true, false},
        {"a switch of -1", Row("a.ttf", "en", 20, 0xFFFFFFFF), true, false},
        {"a text with a leading blank", Row(" a.ttf", "en", 20, 1), false, false},
        {"a text ending in a tab", Row("a.ttf", "en\t", 20, 1), false, false},
        {"another order", Object(kRowClass, {lang, file, height, scale}, RowTrailer()), false, false},
        {"a property missing", Object(kRowClass, {file, lang, height}, RowTrailer()), false, false},
        {"a property twice", Object(kRowClass, {file, lang, height, scale, scale}, RowTrailer()), false, false},
        {"an unknown property besides",
         Object(kRowClass, {file, lang, height, scale, IntProp(kInt, 0x12345678, 1)}, RowTrailer()), false, false},
        {"a height held as a text",
         Object(kRowClass, {file, lang, StringProp(kHeight, "20"), scale}, RowTrailer()), false, false},
        {"a switch held as an int", Object(kRowClass, {file, lang, height, IntProp(kInt, kScale, 1)}, RowTrailer()),
         false, false},
        {"a text record with another size",
         Object(kRowClass, {ARecord(kString, kFileName, 99, Bytes().u16(5).text("a.ttf")), lang, height, scale},
                RowTrailer()),
         false, false},
        {"a number record with another size",
         Object(kRowClass, {file, lang, ARecord(kInt, kHeight, 8, Bytes().u32(20)), scale}, RowTrailer()), false,
         false},
        {"object sizes a save does not write", Object(kRowClass, {file, lang, height, scale}, RowTrailer(), {1, false}),
         false, false},
        {"another version word", Object(kRowClass, {file, lang, height, scale}, RowTrailer(), {2, true}), false, false},
        {"another trailer", Object(kRowClass, {file, lang, height, scale}, Trailer({kRowClass, 0x12345678})), false,
         false},
    };
    for (const Case& c : cases) {
        // The row between two tidy ones, and alone in its stream.
        for (const bool alone : {false, true}) {
            const std::vector<Bytes> rows =
                alone ? std::vector<Bytes>{c.row} : std::vector<Bytes>{Row("b.ttf", "de", 1, 0), c.row, Row("c", "", 2, 1)};
            const std::size_t r = alone ? 0 : 1;
            const Bytes bytes = Archive({{"Font"}}, {FontObject({RowStream(rows)})});
            const Document lazy = ReadDocument(bytes);
            const FontRows& got = lazy.Fonts[0].Rows;
            ASSERT_EQ(got.size(), rows.size()) << c.what;
            EXPECT_TRUE(got.IsOriginal(r)) << c.what;
            EXPECT_EQ(got.IsCanonical(r), c.canonical) << c.what;
            EXPECT_EQ(got.IsPlain(r), c.plain) << c.what;
            EXPECT_EQ(std::vector<std::uint8_t>(got.OriginalBytes(r).begin(), got.OriginalBytes(r).end()), c.row.b)
                << c.what;
            // The whole stream goes out as it is only when every row would.
            EXPECT_EQ(!got.WholeStream().empty(), c.canonical) << c.what;
            const Document decoded = Decoded(ReadDocument(bytes));
            EXPECT_TRUE(lazy.Fonts[0].Rows == decoded.Fonts[0].Rows) << c.what;
            EXPECT_EQ(Texts(got), Texts(decoded.Fonts[0].Rows)) << c.what;
            EXPECT_EQ(SavedToFile(lazy), Encoded(decoded)) << c.what;
            EXPECT_EQ(Encoded(lazy), Encoded(decoded)) << c.what;
            if (c.canonical) {  // a save gives the file back
                EXPECT_EQ(SavedToFile(lazy), std::string(bytes.b.begin(), bytes.b.end())) << c.what;
            }
        }
    }
}

// Bytes after the last row of a stream, or a record before the one whose
// rows stay: the rows are written as they are, the stream is not.
TEST(LazyRows, AStreamWithMoreThanItsRowsIsWrittenRowByRow)
{
    const Bytes stream = RowStream({Row("a.ttf", "en", 20, 1), Row("b.ttf", "de", 21, 0)});
    const Bytes trailing = Bytes(stream).text("xyz");
    const Bytes files[] = {
        Archive({{"Font"}}, {FontObject({trailing})}),
        Archive({{"Font"}}, {FontObject({RowStream({Row("old.ttf", "en", 1, 1)}), stream})}),
    };
    for (const Bytes& bytes : files) {
        const Document lazy = ReadDocument(bytes);
        const FontRows& rows = lazy.Fonts[0].Rows;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_TRUE(rows.IsCanonical(0) && rows.IsCanonical(1));
        EXPECT_EQ(rows.WholeStream().empty(), &bytes == &files[0]);
        EXPECT_EQ(SavedToFile(lazy), Encoded(Decoded(ReadDocument(bytes))));
        EXPECT_EQ(SavedToFile(lazy),
                  SavedToFile(Decoded(ReadDocument(Archive({{"Font"}}, {FontObject({stream})})))));
    }
}

// Row r of `rows` with its FileName replaced, as an edit leaves it.
FontRow Edited(const FontRows& rows, std::size_t r, const char* text)
{
    FontRow row = rows.Row(r);
    for (Property& p : row)
        if (p.Name == kFileName)
            p = Property::OfText(p.Type, p.Name, ArchiveText(text));
    return row;
}

// The changes FontRows takes, each made to the rows as read and to the same
// rows decoded: the rows and the saved bytes must come out alike.
struct Change {
    const char* name;
    void (*apply)(FontRows& rows);
};
const Change kChanges[] = {
    {"nothing", [](FontRows&) {}},
    {"one row replaced", [](FontRows& rows) { rows.Replace(rows.size() / 2, Edited(rows, rows.size() / 2, "e.ttf")); }},
    {"a row replaced twice",
     [](FontRows& rows) {
         rows.Replace(0, Edited(rows, 0, " padded "));
         rows.Replace(0, Edited(rows, 0, "again.ttf"));
     }},
    {"a row inserted first", [](FontRows& rows) { rows.Insert(0, StandardRow("new.ttf", "en", "3", "1")); }},
    {"the first row erased", [](FontRows& rows) { rows.Erase(0); }},
    {"a row appended, the last erased",
     [](FontRows& rows) {
         rows.Append(StandardRow("app.ttf", "", "1", "0"));
         rows.Erase(rows.size() - 1);
     }},
    {"a row appended", [](FontRows& rows) { rows.Append(TextRow("x", "y", "abc", "1")); }},
    {"rows moved into a new sequence, backwards",
     [](FontRows& rows) {
         FontRows next;
         for (std::size_t r = rows.size(); r-- > 0;)
             next.AppendFrom(rows, r);
         rows = std::move(next);
     }},
};

TEST(LazyRows, ChangedAsDecodedRowsAre)
{
    const Bytes archive =
        Archive({{"Tidy"}, {"Untidy"}, {"None"}},
                {FontObject({RowStream({Row("a.ttf", "en", 20, 1), Row("b.ttf", "de", 1, 0), Row("c", "", 2, 1)})}),
                 FontObject({RowStream({Row(" pad ", "en", 20, 2),
                                        Object(kRowClass, {IntProp(kBool, kScale, 1), StringProp(kFileName, "o")},
                                               RowTrailer()),
                                        Row("d.ttf", "fr", 5, 0)})}),
                 FontObject({RowStream({})})});
    for (const Change& change : kChanges) {
        for (std::size_t f = 0; f < 2; ++f) {
            const std::string where = std::string(change.name) + ", font " + std::to_string(f);
            Document lazy = ReadDocument(archive);
            Document decoded = Decoded(ReadDocument(archive));
            change.apply(lazy.Fonts[f].Rows);
            change.apply(decoded.Fonts[f].Rows);
            ASSERT_EQ(Texts(lazy.Fonts[f].Rows), Texts(decoded.Fonts[f].Rows)) << where;
            EXPECT_TRUE(lazy.Fonts[f].Rows == decoded.Fonts[f].Rows) << where;
            EXPECT_EQ(SavedToFile(lazy), Encoded(decoded)) << where;
        }
    }
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using namespace qm::test;

// A row whose property count claims more properties than its stream holds.
Bytes BrokenRow()
{
    Bytes row = Row("broken.ttf", "en", 1, 1);
    row.b[22] = 0xFF;  // the property count, last of the object header
    row.b[23] = 0xFF;
    return row;
}

// Fonts of 40,000 rows each (about 5 MB), so that their rows are indexed in
// two runs at once; row `broken` of each font in `brokenFonts` is broken.
Bytes LargeArchive(const std::vector<std::size_t>& brokenFonts, std::size_t broken)
{
    std::vector<DirEntry> dir;
    std::vector<Bytes> objects;
    for (std::size_t f = 0; f < 4; ++f) {
        std::vector<Bytes> rows;
        for (std::size_t r = 1; r <= 40000; ++r)
            rows.push_back(std::find(brokenFonts.begin(), brokenFonts.end(), f) != brokenFonts.end() && r == broken
                               ? BrokenRow()
                               : Row("fonts/font_" + std::to_string(f) + "_" + std::to_string(r) + ".ttf", "en", r, r % 2));
        dir.push_back({"Font " + std::to_string(f + 1)});
        objects.push_back(FontObject({RowStream(rows)}));
    }
    return Archive(dir, objects);
}

std::string ReadFailure(const Bytes& archive)
{
    try {
        ReadDocument(archive);
        return "read";
    } catch (const Exception& e) {
        return e.what();
    }
}

// A large archive is read on two threads where there are two cores; what
// it reads and the first failure in the file's order are as on one.
TEST(LazyRows, LargeArchivesReadAsSmallOnes)
{
    const Document doc = ReadDocument(LargeArchive({}, 0));
    ASSERT_EQ(doc.FontCount(), 4u);
    for (std::size_t f = 0; f < 4; ++f) {
        ASSERT_EQ(doc.Fonts[f].Rows.size(), 40000u);
        EXPECT_EQ(Texts(FontRowList{doc.Fonts[f].Rows.Row(39999)}).at(0),
                  StandardTexts("fonts/font_" + std::to_string(f) + "_40000.ttf", "en", "40000", "0"));
    }
    const struct {
        std::vector<std::size_t> brokenFonts;
        std::string where;
    } cases[] = {
        {{3}, "in row 30000 of font 4 \"Font 4\""},
        {{0, 3}, "in row 30000 of font 1 \"Font 1\""},
        {{1, 2}, "in row 30000 of font 2 \"Font 2\""},
    };
    for (const auto& c : cases) {
        const std::string failure = ReadFailure(LargeArchive(c.brokenFonts, 30000));
        EXPECT_TRUE(failure.starts_with("Stream read error: the archive ends at byte ")) << failure;
        EXPECT_TRUE(failure.ends_with(c.where)) << failure;
    }
}

} // namespace
} // namespace qm
