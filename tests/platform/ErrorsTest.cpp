#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ErrorBox, FullStopOnlyAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText("Stream read error"), "Stream read error.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText("Done!"), "Done!");           // '!' is below '.'
    EXPECT_EQ(ErrorBoxText("size -"), "size -");         // '-' is below '.'
    EXPECT_EQ(ErrorBoxText("path/"), "path/.");          // '/' is above '.'
    EXPECT_EQ(ErrorBoxText("value 7"), "value 7.");
    EXPECT_EQ(ErrorBoxText("caf\xC3\xA9"), "caf\xC3\xA9.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

} // namespace
} // namespace qm
