/*
 * Tests ErrorBoxText and Message. ErrorBoxText ends a text with a full stop only when the text's
 * last byte sorts above '.', and ends it with a language's own stop instead when one is given,
 * unless the text already ends in it. Message fills %1, %2 and so on from its arguments, which may
 * themselves be Messages. Render passes each pattern, the nested ones included, through a
 * translation callback before filling it. ReadError wraps its Message in a pattern of its own.
 */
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
    // The text ends in byte 0xA9, which as an unsigned byte is above '.', so a stop follows it, as
    // after '7' and '/'.
    EXPECT_EQ(ErrorBoxText("caf\xC3\xA9"), "caf\xC3\xA9.");
    // An empty text gets no stop.
    EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(ErrorBox, ALanguagesOwnFullStopIsNotGivenTwice)
{
    const std::string stop = "\xE3\x80\x82";  // 。
    // With a stop given, it takes the place of '.'. The text ends in byte 0xBC, so the stop is
    // appended.
    EXPECT_EQ(ErrorBoxText("\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC", stop), "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC" + stop);
    EXPECT_EQ(ErrorBoxText("\xE3\x82\xA8" + stop, stop), "\xE3\x82\xA8" + stop);
    EXPECT_EQ(ErrorBoxText("Done!", stop), "Done!");
}

TEST(Messages, PatternsAreFilledOnceInEnglishAndWhenTranslated)
{
    // The second argument holds "%1" itself. It must come out as written, not be filled a second
    // time.
    const Message font(QM_TEXT("archive", "font %1 \"%2\""), {"2", "%1 Sans"});
    const Message message(QM_TEXT("archive", "row %1 of %2"), {"7", font});
    EXPECT_EQ(message.Text(), "row 7 of font 2 \"%1 Sans\"");  // an argument's own %1 stays

    // Every pattern, the nested one too, goes through the translation; the
    // plain texts do not.
    std::vector<std::string> asked;
    // The callback returns the translated pattern for each Pattern it is given. The inner pattern
    // is asked for first, then the outer one. The German outer pattern swaps the places, so the
    // filled inner text lands where %2 stands.
    const std::string shown = message.Render([&](const Pattern& p) {
        asked.push_back(std::string(p.context) + ":" + p.text);
        return std::string(p.text) == "row %1 of %2" ? std::string("%2, Zeile %1") : std::string("Schrift %1 \"%2\"");
    });
    EXPECT_EQ(shown, "Schrift 2 \"%1 Sans\", Zeile 7");
    EXPECT_EQ(asked, (std::vector<std::string>{"archive:font %1 \"%2\"", "archive:row %1 of %2"}));

    // A place without an argument stays; a plain text is itself.
    EXPECT_EQ(Message(QM_TEXT("x", "%1 and %2 and %"), {"a"}).Text(), "a and %2 and %");
    // A Message built from plain text has no pattern: its % signs and %1 are text, not places.
    EXPECT_EQ(Message("50% of %1").Text(), "50% of %1");
    EXPECT_EQ(Message("plain").PatternOf(), nullptr);
}

TEST(Messages, AnExceptionSaysItsMessageAndItsEnglishText)
{
    // ReadError puts the given Message into its own pattern. what() is the English rendering, and
    // Said() keeps both patterns for translation.
    const ReadError error(Message(QM_TEXT("archive", "the rows of %1"), {"font 1"}));
    EXPECT_STREQ(error.what(), "Stream read error: the rows of font 1");
    EXPECT_EQ(error.Said().Text(), error.what());
    ASSERT_NE(error.Said().PatternOf(), nullptr);
    EXPECT_STREQ(error.Said().PatternOf()->text, "Stream read error: %1");
}

} // namespace
} // namespace qm
