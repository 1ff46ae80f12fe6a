// Counts and sizes that claim more than the data holds. (Every prefix of a
// well-formed archive is cut off in CorpusReplayTest.cpp.)
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

struct HardeningCase {
    const char* name;
    Bytes bytes;
};

// Each case claims far more entries than the bytes that follow could hold.
std::vector<HardeningCase> HugeCountCases()
{
    Bytes hugeFontCount;
    hugeFontCount.text("GAR3").u32(0).text("DOC5").u32(0).u32(0xFFFFFFFF);

    Bytes hugeRecordCount = Archive({{"A"}}, {});
    hugeRecordCount.b.resize(hugeRecordCount.size() - 4);
    hugeRecordCount.u32(1).text("GEC0").u32(kFontClass).u16(1).u32(0).u32(70).u32(0).u16(0xFFFF);

    Bytes row = Object(kRowClass, {}, RowTrailer());
    row.b[22] = 0xFF;  // property count 65535 with no records behind it
    row.b[23] = 0xFF;

    return {
        {"a font count of 4294967295 and no directory", hugeFontCount},
        {"an object count of 1 and no object", Archive({{"A"}}, {}, {.objectCount = 1})},
        {"a font object's record count of 65535 and no record", hugeRecordCount},
        {"a row count of 4294967295 and no row", Archive({{"A"}}, {FontObject({Bytes().u32(0xFFFFFFFF)})})},
        {"a row stream record of 4294967280 bytes and no data",
         Archive({{"A"}},
                 {Object(kFontClass, {Bytes().u32(0x2DE4DD1D).u32(0x18455B3C).u32(0xFFFFFFF0)}, FontTrailer())})},
        {"a row's property count of 65535 and no property", Archive({{"A"}}, {FontObject({RowStream({row})})})},
        {"an unknown property of 4294967295 bytes and no data",
         Archive({{"A"}}, {FontObject({RowStream(
                              {Object(kRowClass, {Bytes().u32(0x1).u32(0x2).u32(0xFFFFFFFF)}, RowTrailer())})})})},
    };
}

TEST(ReaderHardening, CountsTheDataCannotHoldFailAtOnce)
{
    for (const HardeningCase& c : HugeCountCases())
        EXPECT_THROW(ReadDocument(c.bytes), ReadError) << c.name;
}

} // namespace
} // namespace qm
