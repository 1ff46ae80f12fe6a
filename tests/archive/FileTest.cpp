/*
 * Loads, edits and saves archives through files in a temporary folder, built with the archive
 * builders and compared byte for byte through ReadBytes. It covers saving over the file that was
 * loaded, saves that fail before anything is written, missing and shortened files, and the exact
 * text of read errors. Each test has its own TempDir, and Entries() shows that a save leaves no
 * other file behind.
 */
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

TEST(ArchiveFiles, LoadEditAndSaveOverTheSameFile)
{
    TempDir dir;
    const auto path = dir / "compiled_fonts.bin";
    const Bytes original = Archive({{"A", 7, 8}, {"B"}},
                                   {FontObject({RowStream({Row("a.ttf", "en", 10, 1)})}), FontObject({})});
    WriteBytes(path, original.b);

    Document doc = LoadArchive(path);
    ASSERT_EQ(doc.FontCount(), 2u);
    FontRow row = doc.Fonts[0].Rows.Row(0);
    // Index 2 of the row is the height, which goes from 10 to 99. The copy is edited and then put
    // back with Replace.
    row[2].Number = 99;
    doc.Fonts[0].Rows.Replace(0, std::move(row));
    SaveArchive(doc, path);

    // Font B had an object with no record. Saved, it gets one record holding an empty row stream.
    const Bytes expected = Archive({{"A", 7, 8}, {"B"}},
                                   {FontObject({RowStream({Row("a.ttf", "en", 99, 1)})}), FontObject({RowStream({})})});
    EXPECT_EQ(ReadBytes(path), expected.b);
    // Only the target is left in the folder, with no extra file beside it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});

    // Saving again without changes writes the same bytes.
    Document again = LoadArchive(path);
    SaveArchive(again, path);
    EXPECT_EQ(ReadBytes(path), expected.b);
}

TEST(ArchiveFiles, FailedWritingLeavesTheTargetWhole)
{
    TempDir dir;
    const auto path = dir / "compiled_fonts.bin";
    // Four bytes that are not an archive. They must still be there after both failed saves.
    const std::vector<std::uint8_t> before = {1, 2, 3, 4};
    WriteBytes(path, before);

    // "12.5" is not an integer, and a 70000-byte file name is over the 65535-byte limit. Both
    // saves throw.
    Document notInteger = MakeDocument({{"A", {}, {TextRow("f", "l", "12.5", "0")}}});
    EXPECT_THROW(SaveArchive(notInteger, path), NotAnIntegerError);
    Document tooLong = MakeDocument({{"A", {}, {StandardRow(std::string(70000, 'x'), "l", "1", "0")}}});
    EXPECT_THROW(SaveArchive(tooLong, path), Exception);

    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
}

TEST(ArchiveFiles, MissingAndTruncatedFiles)
{
    TempDir dir;
    try {
        LoadArchive(dir / "none.bin");
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + (dir / "none.bin").string() + "\". No such file or directory");
    }
    Bytes cut = Archive({{"A"}}, {FontObject({RowStream({Row("f", "l", 1, 1)})})});
    // Dropping the last byte cuts into the last object's trailer, so reading must fail.
    cut.b.resize(cut.size() - 1);
    WriteBytes(dir / "cut.bin", cut.b);
    EXPECT_THROW(LoadArchive(dir / "cut.bin"), ReadError);
}

// A read error names the file, the byte where the read that failed began,
// the file's size, and what was being read.
TEST(ArchiveFiles, ReadErrorsSayWhere)
{
    TempDir dir;
    const Bytes row1 = Row("serif.ttf", "en", 20, 1);
    const Bytes row2 = Row("serif_ce.ttf", "pl", 22, 0);
    // Two fonts; the directory takes 20 + (12 + 5) + (12 + 4) bytes, then the object count.
    const std::vector<DirEntry> names = {{"Serif"}, {"Sans"}};
    // 57 bytes: the 20-byte header, the Serif entry (12 + 5) and the Sans entry (12 + 4). The
    // object count lies at 53.
    const std::size_t objects = 20 + 17 + 16 + 4;
    const Bytes font1 = FontObject({RowStream({row1})});
    const Bytes whole = Archive(names, {FontObject({RowStream({row1, row2})}), font1});
    // Font 0's rows begin after its object header (24) and record head (12).
    const std::size_t rows0 = objects + 24 + 12;
    // A row stream that claims three rows and holds two.
    const Bytes short3 = Bytes().u32(3).add(row1).add(row2);
    const Bytes shortRows = Archive(names, {FontObject({short3}), font1});
    // A row stream of two bytes: not even its row count.
    const Bytes tiny = Archive(names, {FontObject({Bytes().u16(0)}), font1});

    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t cut;  // the file's length (0: all of it)
        std::size_t at;
        std::string where;
    };
    // In each case, at is where the read that failed began. For example, in "cut in a font's name"
    // the Sans entry starts at 37, and its name begins 12 bytes later at 49, beyond the 51 bytes
    // kept. Fonts and rows are numbered from 1.
    const Case cases[] = {
        {"cut in the header", whole, 10, 8, "the directory"},
        {"more fonts than the data holds", whole, 40, 20, "the directory"},
        {"cut in a font's name", whole, 51, 49, "the name of font 2"},
        {"more objects than the data holds", whole, 100, objects, "the directory"},
        {"cut in the last object's trailer", whole, whole.size() - 1, whole.size() - 70, "the object of font 2 \"Sans\""},
        {"a row stream without its count", tiny, 0, rows0, "the row count of font 1 \"Serif\""},
        {"fewer rows than counted", shortRows, 0, rows0 + 4 + row1.size() + row2.size(), "row 3 of font 1 \"Serif\""},
    };
    for (const Case& c : cases) {
        Bytes file = c.bytes;
        // A cut of 0 writes the whole archive.
        if (c.cut)
            file.b.resize(c.cut);
        WriteBytes(dir / "bad.bin", file.b);
        try {
            LoadArchive(dir / "bad.bin");
            ADD_FAILURE() << c.what << ": read";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), "Stream read error: \"" + PathToUtf8(dir / "bad.bin") + "\" ends at byte " +
                                                 std::to_string(c.at) + " of " + std::to_string(file.size()) + ", in " +
                                                 c.where)
                << c.what;
        }
    }
}

} // namespace
} // namespace qm
