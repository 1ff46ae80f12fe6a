// Counts and sizes that claim more than the data holds. (Every prefix of a
// well-formed archive is cut off in CorpusReplayTest.cpp.)
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

TEST(ReaderHardening, CountsTheDataCannotHoldFailAtOnce)
{
    // Each case claims far more entries than the bytes that follow could hold.
    Bytes hugeFontCount;
    hugeFontCount.text("GAR3").u32(0).text("DOC5").u32(0).u32(0xFFFFFFFF);

    const Bytes missingObject = Archive({{"A"}}, {}, {.objectCount = 1});

    Bytes hugeRecordCount = Archive({{"A"}}, {});
    hugeRecordCount.b.resize(hugeRecordCount.size() - 4);
    hugeRecordCount.u32(1).text("GEC0").u32(kFontClass).u16(1).u32(0).u32(70).u32(0).u16(0xFFFF);

    const Bytes hugeRowCount = Archive({{"A"}}, {FontObject({Bytes().u32(0xFFFFFFFF)})});
    const Bytes hugeRecordSize =
        Archive({{"A"}}, {Object(kFontClass, {Bytes().u32(0x2DE4DD1D).u32(0x18455B3C).u32(0xFFFFFFF0)}, FontTrailer())});
    Bytes row = Object(kRowClass, {}, RowTrailer());
    row.b[22] = 0xFF;  // property count 65535 with no records behind it
    row.b[23] = 0xFF;
    const Bytes hugePropertyCount = Archive({{"A"}}, {FontObject({RowStream({row})})});
    const Bytes hugeUnknownSize = Archive(
        {{"A"}}, {FontObject({RowStream({Object(kRowClass, {Bytes().u32(0x1).u32(0x2).u32(0xFFFFFFFF)}, RowTrailer())})})});

    const std::vector<const Bytes*> cases = {&hugeFontCount,  &missingObject,     &hugeRecordCount, &hugeRowCount,
                                             &hugeRecordSize, &hugePropertyCount, &hugeUnknownSize};
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_THROW(ReadDocument(*cases[i]), EReadError) << "case " << i;
}

} // namespace
} // namespace qm
