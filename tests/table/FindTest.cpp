#include "table/Find.h"

#include "archive/Format.h"
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"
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

Found N(std::uint32_t font) { return Found::Name(font); }
Found C(std::uint32_t font, std::uint32_t row, std::uint32_t property) { return Found::Cell(font, row, property); }

TEST(Find, TextsNumbersAndSwitchesAsTheTableShowsThem)
{
    const Document doc = TwoFonts();
    const RowTable none;
    const struct {
        std::u16string text;
        std::vector<Found> found;
    } cases[] = {
        {u"sans", {N(0)}},                                  // a font's name
        {u"EN", {C(0, 0, 1), C(1, 0, 1)}},                         // letter case aside
        {u"caf\u00e9", {C(0, 1, 0)}},                             // É and é in the code page
        {u"12", {C(0, 0, 2), C(0, 1, 2), C(1, 1, 2)}},              // 12, -120, and the text x12
        {u"-1", {C(0, 1, 2)}},
        {u"true", {C(0, 0, 3), C(1, 1, 3)}},                       // 1 shows True; so does the text TRUE
        {u"false", {C(0, 1, 3), C(1, 0, 3)}},                      // 0 and 7 show False
        {u".TTF", {C(0, 0, 0), C(0, 1, 0), C(1, 0, 0), C(1, 1, 0)}},
        {u"", {}},
        {u"\u0142", {}},                                          // ł: not in the code page
        {u"mossy.ttf!", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        EXPECT_EQ(FindAll(doc, none, c.text), c.found);
    }
}

TEST(Find, TheShownFontIsSearchedAsTheTableHoldsIt)
{
    Document doc = TwoFonts();
    RowTable table;
    SelectFont(doc, table, 1);
    Type(table, 0, 0, "renamed.ttf");  // mossy.ttf is gone, renamed.ttf not yet committed
    table.SetRowCount(3);
    Type(table, 2, 1, "xx-mossy");
    EXPECT_EQ(FindAll(doc, table, u"mossy"), (std::vector<Found>{N(1), C(1, 2, 1)}));
    EXPECT_EQ(FindAll(doc, table, u"renamed"), (std::vector<Found>{C(1, 0, 0)}));
    // The other font is searched in the document.
    EXPECT_EQ(FindAll(doc, table, u"kestrel"), (std::vector<Found>{N(0), C(0, 0, 0)}));
}

TEST(Find, NextAndPreviousGoRoundTheEnds)
{
    const std::vector<Found> found = {N(0), C(0, 1, 0), C(1, 0, 2)};
    const struct {
        Found from;
        bool backward;
        std::size_t next;
    } cases[] = {
        {N(0), false, 1},    {C(0, 0, 3), false, 1}, {C(0, 1, 0), false, 2}, {C(1, 0, 2), false, 0},
        {N(5), false, 0},    {N(0), true, 2},        {C(0, 1, 0), true, 0},  {C(0, 1, 1), true, 1},
        {C(9, 8, 8), true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextFound(found, c.from, c.backward), c.next)
            << c.from.font << "," << c.from.row << "," << c.from.property << (c.backward ? " back" : "");
}

} // namespace
} // namespace qm
