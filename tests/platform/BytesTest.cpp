#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qm {
namespace {

// A read that finds too few bytes fails without moving, with the read
// error and the offset where the read began: the reader's base (here
// 1000) plus its position.
TEST(ByteReader, ExactReadFailsWithoutMovingAndTellsItsOffset)
{
    const std::uint8_t bytes[] = {0x44, 0x33, 0x22, 0x11, 0xCD, 0xAB};
    ByteReader r(bytes, sizeof bytes, 1000);
    EXPECT_EQ(r.U32(), 0x11223344u);
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_EQ(r.Offset(), 1004u);
    try {
        r.U32();
        FAIL() << "read past the end";
    } catch (const ByteReader::PastEnd& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
        EXPECT_EQ(e.Offset(), 1004u);
    }
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_THROW(r.Take(3), ReadError);
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_EQ(r.U16(), 0xABCD);
    EXPECT_NO_THROW(r.Take(0));
    EXPECT_EQ(r.Left(), 0u);
    try {
        r.Skip(1);
        FAIL() << "read past the end";
    } catch (const ByteReader::PastEnd& e) {
        EXPECT_EQ(e.Offset(), 1006u);
    }
    EXPECT_EQ(r.Position(), 6u);
}

// What the writer writes, little-endian, the reader reads back; the writer
// refuses to run past its buffer or to leave part of it unwritten.
TEST(ByteWriter, WritesLittleEndianWithinItsBuffer)
{
    std::uint8_t bytes[6] = {};
    ByteWriter w(bytes, sizeof bytes);
    w.U32(0x11223344);
    EXPECT_THROW(w.Finish(), std::logic_error);
    const std::uint8_t abcd[] = {0xCD, 0xAB};
    w.Bytes(abcd, 2);
    EXPECT_EQ(w.Written(), 6u);
    EXPECT_NO_THROW(w.Finish());
    EXPECT_THROW(w.U16(0), std::logic_error);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 6),
              (std::vector<std::uint8_t>{0x44, 0x33, 0x22, 0x11, 0xCD, 0xAB}));
    ByteReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.U32(), 0x11223344u);
    EXPECT_EQ(r.U16(), 0xABCD);
}

} // namespace
} // namespace qm
