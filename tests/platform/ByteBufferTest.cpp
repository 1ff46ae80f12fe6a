/*
 * Checks ByteBuffer as an in-memory stream and as a file image. Seeking past the end and writing
 * fills the gap with zeros, writing inside keeps the size, and Clear resets both size and
 * position. Loading puts the position at zero, saving writes the bytes back out, and a failed load
 * throws FileError, naming the file and the reason, without touching the contents.
 */
#include "platform/ByteBuffer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ByteBuffer, WriteBeyondEndFillsWithZerosAndClearEmpties)
{
    ByteBuffer s;
    // Seeking to 3 on an empty buffer and writing two bytes gives size 5: three zeros, then 2 and
    // 1.
    s.Seek(3);
    const std::uint8_t twoOne[] = {2, 1};
    s.Write(twoOne, 2);
    ASSERT_EQ(s.Size(), 5u);
    EXPECT_EQ(std::vector<std::uint8_t>(s.Data(), s.Data() + 5),
              (std::vector<std::uint8_t>{0, 0, 0, 2, 1}));
    s.Seek(1);
    const std::uint8_t ones[] = {0xFF, 0xFF};
    s.Write(ones, 2);  // overwrite inside
    EXPECT_EQ(s.Size(), 5u);
    EXPECT_EQ(s.Data()[2], 0xFF);
    s.Clear();
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(s.Position(), 0u);
}

TEST(ByteBuffer, LoadAndSaveFiles)
{
    test::TempDir dir;
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
    test::WriteBytes(dir / "a.bin", bytes);

    ByteBuffer s;
    s.ReadFile(dir / "a.bin");
    EXPECT_EQ(s.Position(), 0u);
    ASSERT_EQ(s.Size(), bytes.size());
    EXPECT_EQ(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), bytes);

    s.WriteFile(dir / "b.bin");
    EXPECT_EQ(test::ReadBytes(dir / "b.bin"), bytes);

    // A failed load keeps what the stream held.
    try {
        s.ReadFile(dir / "missing.bin");
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + (dir / "missing.bin").string() + "\". No such file or directory");
    }
    EXPECT_EQ(s.Size(), bytes.size());

    // An empty file loads as size zero, replacing the five bytes held before.
    test::WriteBytes(dir / "empty.bin", {});
    s.ReadFile(dir / "empty.bin");
    EXPECT_EQ(s.Size(), 0u);
}

} // namespace
} // namespace qm
