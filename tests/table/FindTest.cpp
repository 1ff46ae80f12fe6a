#include "table/Find.h"

#include "archive/Format.h"
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"
#include "tests/support/SavedBytes.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace qm::test;

// A font as a file holds it, its rows read where they lie in the bytes,
// and a font of rows held as they are, one of them all texts.
Document TwoFonts()
{
    Document doc = ReadArchive(EncodeDocument(MakeDocument(
        {{"Kestrel Sans", {}, {StandardRow("kestrel.ttf", "en", "12", "1"), StandardRow("Caf\xC9.ttf", "fr", "-120", "0")}}})));
    Document held = MakeDocument(
        {{"Mossy Mono", {}, {StandardRow("mossy.ttf", "EN", "7", "7"), TextRow("odd.ttf", "de", "x12", "TRUE")}}});
    doc.Fonts.push_back(std::move(held.Fonts[0]));
    return doc;
}

TEST(Find, TextsNumbersAndSwitchesAsTheTableShowsThem)
{
    const Document doc = TwoFonts();
    const TableGrid none;
    const struct {
        std::u16string text;
        std::vector<Found> found;
    } cases[] = {
        {u"sans", {{0, 0, 0}}},                                  // a font's name
        {u"EN", {{0, 1, 2}, {1, 1, 2}}},                         // letter case aside
        {u"caf\u00e9", {{0, 2, 1}}},                             // É and é in the code page
        {u"12", {{0, 1, 3}, {0, 2, 3}, {1, 2, 3}}},              // 12, -120, and the text x12
        {u"-1", {{0, 2, 3}}},
        {u"true", {{0, 1, 4}, {1, 2, 4}}},                       // 1 shows True; so does the text TRUE
        {u"false", {{0, 2, 4}, {1, 1, 4}}},                      // 0 and 7 show False
        {u".TTF", {{0, 1, 1}, {0, 2, 1}, {1, 1, 1}, {1, 2, 1}}},
        {u"", {}},
        {u"\u0142", {}},                                          // ł: not in the code page
        {u"mossy.ttf!", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        EXPECT_EQ(FindAll(doc, none, c.text), c.found);
    }
}

TEST(Find, TheShownFontIsSearchedAsTheGridHoldsIt)
{
    Document doc = TwoFonts();
    TableGrid grid;
    SelectFont(doc, grid, 1);
    Type(grid, 1, 1, "renamed.ttf");  // mossy.ttf is gone, renamed.ttf not yet committed
    AddRow(grid);
    Type(grid, 2, 3, "xx-mossy");
    EXPECT_EQ(FindAll(doc, grid, u"mossy"), (std::vector<Found>{{1, 0, 0}, {1, 3, 2}}));
    EXPECT_EQ(FindAll(doc, grid, u"renamed"), (std::vector<Found>{{1, 1, 1}}));
    // The other font is searched in the document.
    EXPECT_EQ(FindAll(doc, grid, u"kestrel"), (std::vector<Found>{{0, 0, 0}, {0, 1, 1}}));
}

TEST(Find, NextAndPreviousGoRoundTheEnds)
{
    const std::vector<Found> found = {{0, 0, 0}, {0, 2, 1}, {1, 1, 3}};
    const struct {
        Found from;
        bool backward;
        std::size_t next;
    } cases[] = {
        {{0, 0, 0}, false, 1}, {{0, 1, 4}, false, 1}, {{0, 2, 1}, false, 2}, {{1, 1, 3}, false, 0},
        {{5, 0, 0}, false, 0}, {{0, 0, 0}, true, 2},  {{0, 2, 1}, true, 0},  {{0, 2, 2}, true, 1},
        {{9, 9, 9}, true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextFound(found, c.from, c.backward), c.next)
            << c.from.font << "," << c.from.row << "," << c.from.col << (c.backward ? " back" : "");
}

} // namespace
} // namespace qm
