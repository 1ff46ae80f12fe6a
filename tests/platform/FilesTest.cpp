#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Files, ExistsOnlyForFiles)
{
    test::TempDir dir;
    test::WriteBytes(dir / "f.bin", {1});
    std::filesystem::create_directory(dir / "sub.bin");
    EXPECT_TRUE(FileExists(dir / "f.bin"));
    EXPECT_FALSE(FileExists(dir / "sub.bin"));
    EXPECT_FALSE(FileExists(dir / "none.bin"));
    EXPECT_FALSE(FileExists(""));
}

TEST(Files, ExtensionOfTheLastComponent)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/a/compiled_fonts.bin", ".bin"},
        {"/a/fonts", ""},
        {"/a.dir/fonts", ""},
        {"/a/fonts.", "."},
        {"/a/archive.tar.gz", ".gz"},
        {"/a/.hidden", ".hidden"},
        {"fonts", ""},
    };
    for (const auto& [path, ext] : cases)
        EXPECT_EQ(ExtractFileExt(path), ext) << path;

    EXPECT_EQ(ChangeFileExt("/a/fonts", ".bin"), Path("/a/fonts.bin"));
    EXPECT_EQ(ChangeFileExt("/a.dir/fonts.dat", ".bin"), Path("/a.dir/fonts.bin"));
    EXPECT_EQ(ChangeFileExt("/a/fonts.", ".bin"), Path("/a/fonts.bin"));
}

TEST(Files, SaveReplacesWholeAndLeavesNothingBehind)
{
    test::TempDir dir;
    const auto target = dir / "compiled_fonts.bin";
    test::WriteBytes(target, {9, 9, 9, 9, 9, 9, 9, 9});
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::uint8_t data[] = {1, 2, 3};
    SaveFileReplacing(target, data, sizeof data);
    EXPECT_EQ(test::ReadBytes(target), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    SaveFileReplacing(target, nullptr, 0);
    EXPECT_TRUE(test::ReadBytes(target).empty());
}

TEST(Files, SaveThroughALinkReplacesTheLinkedFile)
{
    test::TempDir dir;
    test::WriteBytes(dir / "real.bin", {7});
    std::filesystem::create_symlink(dir / "real.bin", dir / "link.bin");
    const std::uint8_t data[] = {8};
    SaveFileReplacing(dir / "link.bin", data, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bin"));
    EXPECT_EQ(test::ReadBytes(dir / "real.bin"), std::vector<std::uint8_t>{8});
}

TEST(Files, FailedSaveLeavesTheTargetAndNoTemporaryFile)
{
    test::TempDir dir;
    const std::uint8_t data[] = {1};

    // A folder in the way of the target cannot be replaced by a file.
    std::filesystem::create_directory(dir / "taken.bin");
    test::WriteBytes(dir / "taken.bin" / "inside", {5});
    try {
        SaveFileReplacing(dir / "taken.bin", data, 1);
        FAIL() << "replaced a folder";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + (dir / "taken.bin").string() + "\". ", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(test::ReadBytes(dir / "taken.bin" / "inside"), std::vector<std::uint8_t>{5});
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken.bin"});

    // A folder that does not exist.
    try {
        SaveFileReplacing(dir / "nowhere" / "x.bin", data, 1);
        FAIL() << "created a file in a missing folder";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + (dir / "nowhere" / "x.bin").string() + "\". No such file or directory");
    }
}

} // namespace
} // namespace qm
