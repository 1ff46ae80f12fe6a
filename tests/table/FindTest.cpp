#include "table/Find.h"

#include "archive/Format.h"
#include "table/FontTable.h"
#include "table/TableEdits.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"
#include "tests/support/SavedBytes.h"
#include "tests/table/FindByDecoding.h"

#include <gtest/gtest.h>

#include <random>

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

// Random archives: fonts whose rows the file holds as a save writes them,
// and a font of rows held as they are (texts where numbers and switches
// belong among them); texts of the code page's letters in both cases (é,
// É), digits, minus signs, dots and spaces; numbers at the ends of their
// range, switches of 0, 1 and others.
constexpr char16_t kLetters[] = u"aAeE\u00e9\u00c9tT.1-0 _x";

std::u16string RandomText(std::mt19937& random, std::size_t longest)
{
    std::u16string text(random() % (longest + 1), u' ');
    for (char16_t& c : text)
        c = kLetters[random() % (std::size(kLetters) - 1)];
    return text;
}

std::string Ansi(const std::u16string& text) { return UnicodeToAnsi(text); }

Document RandomDocument(std::mt19937& random)
{
    static const char* const kNumbers[] = {"0", "1", "-1", "12", "-120", "2147483647", "-2147483648", "101", "2"};
    static const char* const kSwitches[] = {"0", "1", "2", "-1", "1", "0"};
    const auto number = [&] { return std::string(kNumbers[random() % std::size(kNumbers)]); };
    const auto switched = [&] { return std::string(kSwitches[random() % std::size(kSwitches)]); };
    std::vector<FontSpec> fonts;
    for (int f = 0; f < 3; ++f) {
        FontSpec& font = fonts.emplace_back();
        font.name = Ansi(RandomText(random, 8));
        for (std::size_t r = random() % 30; r > 0; --r)
            font.rows.push_back(
                StandardRow(Ansi(RandomText(random, 10)), Ansi(RandomText(random, 3)), number(), switched()));
    }
    Document doc = ReadArchive(EncodeDocument(MakeDocument(fonts)));
    FontSpec held{Ansi(RandomText(random, 8)), {}, {}};
    for (std::size_t r = random() % 20; r > 0; --r)
        held.rows.push_back(random() % 3 == 0 ? TextRow(Ansi(RandomText(random, 10)), "de", number(), "TRUE")
                                              : StandardRow(Ansi(RandomText(random, 10)), "", number(), switched()));
    doc.Fonts.push_back(std::move(MakeDocument({held}).Fonts[0]));
    return doc;
}

// Edits of the table as the window makes them: texts typed, rows added and
// deleted.
void EditRandomly(RowTable& table, std::mt19937& random)
{
    for (int edit = static_cast<int>(random() % 4); edit > 0; --edit) {
        const unsigned what = random() % 4;
        if (what == 0) {
            RowAddition(table).Apply(table);
        } else if (what == 1 && table.RowCount() > 0) {
            RowDeletion(static_cast<int>(random() % static_cast<unsigned>(table.RowCount()))).Apply(table);
        } else if (table.RowCount() > 0 && table.PropertyCount() > 0) {
            table.SetCell(static_cast<int>(random() % static_cast<unsigned>(table.RowCount())),
                          static_cast<int>(random() % static_cast<unsigned>(table.PropertyCount())),
                          RandomText(random, 6));
        }
    }
}

TEST(Find, TheByteScanFindsWhatDecodingEveryRowFinds)
{
    std::mt19937 random(33);
    const std::u16string fixed[] = {u"true", u"FALS", u"-1", u"12", u"e", u"\u00c9", u"2147483647", u"x_", u". "};
    for (int round = 0; round < 60; ++round) {
        Document doc = RandomDocument(random);
        RowTable table;
        for (int shown = -1; shown < static_cast<int>(doc.FontCount()); ++shown) {
            SelectFont(doc, table, shown);  // commits the edits of the font before
            if (round % 2 == 1)
                EditRandomly(table, random);
            const std::string where = "round " + std::to_string(round) + ", font " + std::to_string(shown);
            for (const std::u16string& text : fixed)
                ExpectFindsAsDecoding(doc, table, text, where);
            for (int n = 0; n < 6; ++n)
                ExpectFindsAsDecoding(doc, table, RandomText(random, 4), where);
        }
    }
}

TEST(Find, AScopeIsTheSameUntilSomethingItHoldsChanges)
{
    Document doc = TwoFonts();
    RowTable table;
    SelectFont(doc, table, 0);
    const FindScope before(doc, table);
    EXPECT_TRUE(before.SameAs(FindScope(doc, table)));
    EXPECT_EQ(before.RowCount(), 4u);
    // Another font shown, nothing edited: every place is where it was, so
    // a longer text narrows what the shorter found.
    SelectFont(doc, table, 1);
    EXPECT_TRUE(before.SameAs(FindScope(doc, table)));
    Type(table, 1, 0, "odd.ttf ");  // a cell of the table's own, showing the same
    const FindScope typed(doc, table);
    EXPECT_FALSE(before.SameAs(typed));
    EXPECT_EQ(FindAll(typed, u"odd.ttf "), (std::vector<Found>{C(1, 1, 0)}));
    RowDeletion(1).Apply(table);  // the row typed in
    EXPECT_FALSE(typed.SameAs(FindScope(doc, table)));
    EXPECT_EQ(FindAll(FindScope(doc, table), u"odd"), (std::vector<Found>{}));
    EXPECT_EQ(FindAll(FindScope(doc, table), u"mossy"), (std::vector<Found>{N(1), C(1, 0, 0)}));
}

// A search told to stop gives up: what it found is not all there is.
TEST(Find, AStoppedSearchGivesUp)
{
    Document doc = ReadArchive(EncodeDocument(MakeDocument(
        {{"Numerous", {}, FontRowList(20000, StandardRow("many.ttf", "en", "12", "1"))}})));
    const RowTable none;
    const FindScope scope(doc, none);
    const std::atomic<bool> stop{true};
    EXPECT_EQ(FindAll(scope, u"many", &stop).size(), 0u);
    EXPECT_EQ(FindAll(scope, u"many").size(), 20000u);
    EXPECT_EQ(FindAll(scope, u"12").size(), 20000u);  // every number, the row stream aside
    const std::vector<Found> all = FindAll(scope, u"m");
    EXPECT_LT(NarrowFound(scope, u"ma", all, &stop).size(), all.size());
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
