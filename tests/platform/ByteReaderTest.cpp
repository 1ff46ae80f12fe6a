#include "platform/ByteReader.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace qm
