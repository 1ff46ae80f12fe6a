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

    TDocument doc = LoadArchive(path);
    ASSERT_EQ(doc.FontCount(), 2u);
    doc.FontRows[0][0][2].Value = "99";
    SaveArchive(doc, path);

    const Bytes expected = Archive({{"A", 7, 8}, {"B"}},
                                   {FontObject({RowStream({Row("a.ttf", "en", 99, 1)})}), FontObject({RowStream({})})});
    EXPECT_EQ(ReadBytes(path), expected.b);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});

    // Saving again without changes writes the same bytes.
    TDocument again = LoadArchive(path);
    SaveArchive(again, path);
    EXPECT_EQ(ReadBytes(path), expected.b);
}

TEST(ArchiveFiles, FailedWritingLeavesTheTargetWhole)
{
    TempDir dir;
    const auto path = dir / "compiled_fonts.bin";
    const std::vector<std::uint8_t> before = {1, 2, 3, 4};
    WriteBytes(path, before);

    TDocument notInteger = MakeDocument({{"A", {}, {StandardRow("f", "l", "12.5", "0")}}});
    EXPECT_THROW(SaveArchive(notInteger, path), EConvertError);
    TDocument tooLong = MakeDocument({{"A", {}, {StandardRow(std::string(70000, 'x'), "l", "1", "0")}}});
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
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + (dir / "none.bin").string() + "\". No such file or directory");
    }
    Bytes cut = Archive({{"A"}}, {FontObject({RowStream({Row("f", "l", 1, 1)})})});
    cut.b.resize(cut.size() - 1);
    WriteBytes(dir / "cut.bin", cut.b);
    EXPECT_THROW(LoadArchive(dir / "cut.bin"), EReadError);
}

} // namespace
} // namespace qm
