#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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

// The matcher takes the writer's writes and tells whether they would give
// exactly the bytes it holds them to.
TEST(ByteMatcher, SameOnlyForTheVeryBytesAWriterWouldWrite)
{
    const std::uint8_t held[] = {0x44, 0x33, 0x22, 0x11, 0xCD, 0xAB, 'x', 'y'};
    const auto write = [](auto& out, std::uint32_t word, std::uint32_t half, const char* text) {
        out.U32(word);
        out.U16(half);
        out.Bytes(text, std::char_traits<char>::length(text));
    };
    struct Case {
        const char* what;
        std::uint32_t word, half;
        const char* text;
        std::size_t size;  // of the bytes held to
        bool same;
    };
    const Case cases[] = {
        {"the same writes", 0x11223344, 0xABCD, "xy", sizeof held, true},
        {"a word differs in its last byte", 0x12223344, 0xABCD, "xy", sizeof held, false},
        {"a half word differs", 0x11223344, 0xABCE, "xy", sizeof held, false},
        {"a text differs", 0x11223344, 0xABCD, "xz", sizeof held, false},
        {"bytes are left over", 0x11223344, 0xABCD, "x", sizeof held, false},
        {"the writes run past the bytes", 0x11223344, 0xABCD, "xy", sizeof held - 1, false},
    };
    for (const Case& c : cases) {
        ByteMatcher matcher(held, c.size);
        write(matcher, c.word, c.half, c.text);
        EXPECT_EQ(matcher.Same(), c.same) << c.what;
        // The writer agrees.
        std::vector<std::uint8_t> written(4 + 2 + std::char_traits<char>::length(c.text));
        ByteWriter w(written.data(), written.size());
        write(w, c.word, c.half, c.text);
        EXPECT_EQ(c.same, written == std::vector<std::uint8_t>(held, held + c.size)) << c.what;
    }
    // Bytes that are the very bytes held to match without a look at them.
    ByteMatcher itself(held, sizeof held);
    itself.Bytes(held, sizeof held);
    EXPECT_TRUE(itself.Same());
}

} // namespace
} // namespace qm
