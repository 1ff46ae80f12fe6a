// The font table's fast paths against its plain ones. SelectFont shows a
// font by reading its rows where they are, rows of the file decoded only
// when a cell is read, and commits by building only the rows that change;
// ShowRows and CommitGrid hold a copy of every row decoded and build every
// property from the cell that shows it. SaveArchive writes the archive in
// pieces; EncodeArchive assembles it. On every archive of the fixtures and
// of the fuzz corpus, for every font and every kind of edit, both must give
// the same cells, the same rows and the same saved bytes; and FindAll must
// find a text where the cells shown hold it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/Format.h"
#include "platform/TextRoutines.h"
#include "platform/CodePage.h"
#include "table/Find.h"
#include "table/FontTable.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/GridHelpers.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/SavedBytes.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace qm {
namespace {

using namespace qm::test;

struct NamedArchive {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Archives of every kind of row the reader accepts.
std::vector<NamedArchive> Fixtures()
{
    const Bytes tidy = Archive({{"Serif", 1, 2}, {"Sans", 3, 4}, {"Blank", 5, 6}},
                               {FontObject({RowStream({Row("serif.ttf", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0),
                                                       Row("serif_cyr.ttf", "ru", 24, 1)})}),
                                FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})}), FontObject({RowStream({})})});
    const Bytes untidy = Archive(
        {{"Untidy"}},
        {FontObject({RowStream({Row("  padded.ttf  ", "en", 20, 1), Row("\ttab\r\n", " de", 0, 0),
                                Row("caf\xE9 \x80\x81\x9F.ttf", "", 0xFFFFFFFF, 2), Row("", "", 0x7FFFFFFF, 0xFFFFFFFF),
                                Row(std::string(65535, 'x'), std::string(300, 'y'), 0x80000000, 1)})})});
    const Bytes odd = Archive(
        {{"Odd"}, {"Extra"}, {"NoRecord"}, {"TwoStreams"}},
        {FontObject({RowStream({
             // Another order, a property missing.
             Object(kRowClass, {IntProp(kBool, kScale, 1), StringProp(kFileName, "b.ttf"), IntProp(kInt, kHeight, 7)},
                    RowTrailer()),
             // Texts where numbers belong, a number where a switch belongs.
             Object(kRowClass,
                    {StringProp(kFileName, "c.ttf"), StringProp(kLanguage, "fr"), StringProp(kHeight, " 12 "),
                     IntProp(kInt, kScale, 1)},
                    RowTrailer()),
             Object(kRowClass,
                    {StringProp(kFileName, "d.ttf"), StringProp(kLanguage, "fr"), StringProp(kHeight, "abc"),
                     StringProp(kScale, "TRUE")},
                    RowTrailer()),
             // The same property twice: the later one counts.
             Object(kRowClass,
                    {StringProp(kFileName, "first.ttf"), StringProp(kLanguage, "it"), IntProp(kInt, kHeight, 9),
                     IntProp(kBool, kScale, 0), StringProp(kFileName, "second.ttf")},
                    RowTrailer()),
             Object(kRowClass, {}, RowTrailer()),
         })}),
         FontObject({RowStream({
             // Names and types this editor does not know.
             Object(kRowClass,
                    {StringProp(kFileName, "e.ttf"), StringProp(kLanguage, "en"), IntProp(kInt, kHeight, 5),
                     IntProp(kBool, kScale, 1), IntProp(kInt, 0x12345678, 99), Record(0xABCDEF01, 0x0000CAFE, Bytes().u32(1))},
                    RowTrailer()),
             Row("f.ttf", "en", 6, 0),
         })}),
         FontObject({}),
         FontObject({RowStream({Row("g.ttf", "en", 1, 1)}), RowStream({Row("h.ttf", "de", 2, 0), Row("i.ttf", "", 3, 1)})})});
    return {{"tidy", tidy.b}, {"untidy", untidy.b}, {"odd", odd.b}, {"sample", SampleBytes().b}};
}

// Every file of fuzz/corpus that reads as an archive.
std::vector<NamedArchive> ReadableCorpus()
{
    namespace fs = std::filesystem;
    std::vector<NamedArchive> files;
    const fs::path dir = SourceDir() / "fuzz" / "corpus";
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        NamedArchive file{entry.path().filename().string(),
                          std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
        try {
            ReadDocument(Bytes{file.bytes});
        } catch (const Exception&) {
            continue;
        }
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

// What the grid must show for `rows`, worked out here on its own: the
// schema's names, then every other name in the order it first occurs
// (letter case ignored); in each cell the display value of the row's last
// property of that column.
std::vector<std::vector<std::u16string>> ExpectedCells(const FontRowList& rows)
{
    std::vector<std::string> headers;
    for (const RowProperty& p : kRowSchema)
        headers.emplace_back(p.name);
    const auto column = [&](const ArchiveText& name) {
        for (std::size_t c = 0; c < headers.size(); ++c)
            if (LowerCase(headers[c]) == LowerCase(name.view()))
                return static_cast<int>(c) + 1;
        return -1;
    };
    for (const FontRow& row : rows)
        for (const Property& t : row)
            if (column(PropertyName(t)) < 0)
                headers.push_back(PropertyName(t).str());
    std::vector<std::vector<std::u16string>> cells(rows.size() + 1,
                                                   std::vector<std::u16string>(headers.size() + 1));
    cells[0][0].push_back(u'#');
    for (std::size_t c = 0; c < headers.size(); ++c)
        cells[0][c + 1] = AnsiToUnicode(headers[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string number = std::to_string(r + 1);
        cells[r + 1][0] = std::u16string(number.begin(), number.end());
        for (const Property& t : rows[r])
            cells[r + 1][static_cast<std::size_t>(column(PropertyName(t)))] = DisplayValue(t);
    }
    return cells;
}

// Edits as the window makes them, through the table's commands.
struct Edit {
    const char* name;
    void (*apply)(TableGrid& g);
};

int MiddleRow(const TableGrid& g) { return std::max(1, g.RowCount() / 2); }

const Edit kEdits[] = {
    {"nothing", [](TableGrid&) {}},
    {"one text typed",
     [](TableGrid& g) {
         if (g.RowCount() > 1)
             Type(g, 1, MiddleRow(g), " typed \xC4\x80.ttf ");  // untidy, and outside the code page
     }},
    {"one number typed",
     [](TableGrid& g) {
         if (g.RowCount() > 1)
             Type(g, 3, MiddleRow(g), "$1F");
     }},
    {"switch typed and a language cleared",
     [](TableGrid& g) {
         if (g.RowCount() > 1) {
             Type(g, 4, 1, " TRUE ");
             Type(g, 2, g.RowCount() - 1, "");
         }
     }},
    {"typed and typed back",
     [](TableGrid& g) {
         if (g.RowCount() > 1) {
             const std::u16string before = g.Cell(1, 1);
             Type(g, 1, 1, "changed");
             g.SetCell(1, 1, before);
         }
     }},
    {"a column past the schema typed",
     [](TableGrid& g) {
         if (g.RowCount() > 1 && g.ColCount() > 5)
             Type(g, 5, 1, "extra");
     }},
    {"a row added and typed",
     [](TableGrid& g) {
         AddRow(g);
         Type(g, 1, g.RowCount() - 1, "new.ttf");
         Type(g, 4, g.RowCount() - 1, "true");
     }},
    {"an empty row added", [](TableGrid& g) { AddRow(g); }},
    {"the second row deleted", [](TableGrid& g) { DeleteRow(g, 2); }},
    {"rows deleted, added and typed",
     [](TableGrid& g) {
         DeleteRow(g, g.RowCount() - 1);
         AddRow(g);
         DeleteRow(g, 2);
         if (g.RowCount() > 2)
             Type(g, 2, 2, "xx");
         AddRow(g);
     }},
};

void ExpectGridShows(const TableGrid& g, const std::vector<std::vector<std::u16string>>& cells,
                     const std::string& where)
{
    ASSERT_EQ(g.RowCount(), static_cast<int>(cells.size())) << where;
    ASSERT_EQ(g.ColCount(), static_cast<int>(cells[0].size())) << where;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            ASSERT_EQ(g.Cell(c, r), cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                << where << ", cell " << c << "," << r;
}

// Finding a text: FindAll, which reads rows of the file where they are,
// against every cell as a grid shows it, compared in UTF-16.
const std::u16string kNeedles[] = {u"a", u"1", u"TRUE"};

std::u16string Folded(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& c : folded)
        c = FoldCase(c);
    return folded;
}

// The places of `needle` in one font's cells as `grid` shows them.
void FindInGrid(const TableGrid& grid, std::uint32_t font, const std::u16string& needle, std::vector<Found>& found)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c)
            if (Folded(grid.Cell(c, r)).find(Folded(needle)) != std::u16string::npos)
                found.push_back({font, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c)});
}

// Per needle, per font: the places in its name and in its rows shown.
std::vector<std::vector<std::vector<Found>>> PlacesOfNeedles(const Document& plain)
{
    std::vector<std::vector<std::vector<Found>>> places;
    for (const std::u16string& needle : kNeedles) {
        auto& perFont = places.emplace_back();
        for (std::size_t f = 0; f < plain.FontCount(); ++f) {
            auto& found = perFont.emplace_back();
            const auto font = static_cast<std::uint32_t>(f);
            if (Folded(AnsiToUnicode(plain.Fonts[f].Name.view())).find(Folded(needle)) != std::u16string::npos)
                found.push_back({font, 0, 0});
            TableGrid grid;
            ShowRows(grid, plain.Fonts[f].Rows);
            FindInGrid(grid, font, needle, found);
        }
    }
    return places;
}

void ExpectFound(const Document& doc, const TableGrid& grid, const TableGrid& plainGrid,
                 const std::vector<std::vector<std::vector<Found>>>& places, const std::string& where)
{
    for (std::size_t n = 0; n < std::size(kNeedles); ++n) {
        std::vector<Found> expected;
        for (std::size_t f = 0; f < doc.FontCount(); ++f) {
            const auto& inFont = places[n][f];
            if (static_cast<std::int64_t>(f) != doc.ShownFont) {
                expected.insert(expected.end(), inFont.begin(), inFont.end());
                continue;
            }
            if (!inFont.empty() && inFont.front().row == 0)
                expected.push_back(inFont.front());
            FindInGrid(plainGrid, static_cast<std::uint32_t>(f), kNeedles[n], expected);
        }
        const std::vector<Found> found = FindAll(doc, grid, kNeedles[n]);
        ASSERT_EQ(found.size(), expected.size()) << where << ", finding " << Utf16ToUtf8(kNeedles[n]);
        ASSERT_TRUE(found == expected) << where << ", finding " << Utf16ToUtf8(kNeedles[n]);
    }
}

// One archive: every font, every edit, both paths.
void CompareOn(const NamedArchive& archive)
{
    const TempDir dir;
    const Document read = ReadDocument(Bytes{archive.bytes});
    const auto places = PlacesOfNeedles(Decoded(ReadDocument(Bytes{archive.bytes})));
    // Never shown: its rows are saved as the file holds them, where a save
    // would write them unchanged.
    {
        Document untouched = ReadDocument(Bytes{archive.bytes});
        Document decoded = Decoded(ReadDocument(Bytes{archive.bytes}));
        ASSERT_EQ(SavedToFile(untouched, dir), Encoded(decoded)) << archive.name << ", untouched";
    }
    for (std::size_t f = 0; f < read.FontCount(); ++f) {
        const auto expected = ExpectedCells(read.Fonts[f].Rows.Rows());
        for (const Edit& edit : kEdits) {
            const std::string where = archive.name + ", font " + std::to_string(f) + ", " + edit.name;
            Document fast = ReadDocument(Bytes{archive.bytes});
            TableGrid fastGrid;
            SelectFont(fast, fastGrid, static_cast<int>(f));
            ExpectGridShows(fastGrid, expected, where);
            edit.apply(fastGrid);

            Document plain = Decoded(ReadDocument(Bytes{archive.bytes}));
            TableGrid plainGrid;
            ShowRows(plainGrid, plain.Fonts[f].Rows);
            ExpectGridShows(plainGrid, expected, where);
            edit.apply(plainGrid);
            ExpectFound(fast, fastGrid, plainGrid, places, where);
            SelectFont(fast, fastGrid, -1);
            CommitGrid(plainGrid, plain.Fonts[f].Rows);

            ASSERT_EQ(Texts(fast.Fonts[f].Rows), Texts(plain.Fonts[f].Rows)) << where;
            ASSERT_EQ(fast.FontCount(), plain.FontCount()) << where;
            for (std::size_t other = 0; other < read.FontCount(); ++other)
                ASSERT_EQ(Texts(fast.Fonts[other].Rows), Texts(plain.Fonts[other].Rows)) << where << ", font " << other;
            ASSERT_EQ(SavedToFile(fast, dir), Encoded(plain)) << where;
        }
    }
}

TEST(FastPaths, TheSameAsThePlainPathsOnTheFixtures)
{
    for (const NamedArchive& archive : Fixtures())
        CompareOn(archive);
}

TEST(FastPaths, TheSameAsThePlainPathsOnTheFuzzCorpus)
{
    const std::vector<NamedArchive> corpus = ReadableCorpus();
    ASSERT_GT(corpus.size(), 5u) << "too few readable archives in fuzz/corpus";
    for (const NamedArchive& archive : corpus)
        CompareOn(archive);
}

// Where each row lies: the bytes of a row of the file, or the properties of
// a held row.
std::vector<const void*> Blocks(const FontRows& rows)
{
    std::vector<const void*> blocks;
    FontRow scratch;
    for (std::size_t r = 0; r < rows.size(); ++r)
        blocks.push_back(rows.IsOriginal(r) ? static_cast<const void*>(rows.OriginalBytes(r).data())
                                            : static_cast<const void*>(rows.Row(r, scratch).data()));
    return blocks;
}

// A font already in committed form is committed without being rebuilt: its
// rows stay the very same blocks, and the document is as the plain commit
// leaves it.
TEST(FastPaths, AnUneditedFontIsNotRebuilt)
{
    for (const NamedArchive& archive : Fixtures()) {
        Document doc = ReadDocument(Bytes{archive.bytes});
        TableGrid g;
        for (std::size_t f = 0; f < doc.FontCount(); ++f) {
            // The first commits tidy what needs it; a font with two extra
            // columns takes two (the second drops the second blank property).
            for (int round = 0; round < 2; ++round) {
                SelectFont(doc, g, static_cast<int>(f));
                SelectFont(doc, g, -1);
            }
            const RowTexts before = Texts(doc.Fonts[f].Rows);
            const std::vector<const void*> blocks = Blocks(doc.Fonts[f].Rows);
            SelectFont(doc, g, static_cast<int>(f));
            SelectFont(doc, g, -1);
            const std::vector<const void*> after = Blocks(doc.Fonts[f].Rows);
            EXPECT_EQ(after, blocks) << archive.name << ", font " << f;
            EXPECT_EQ(Texts(doc.Fonts[f].Rows), before) << archive.name << ", font " << f;

            TableGrid plainGrid;
            FontRowList plain;
            ShowRows(plainGrid, doc.Fonts[f].Rows);
            CommitGrid(plainGrid, plain);
            EXPECT_EQ(Texts(plain), before) << archive.name << ", font " << f;
        }
    }
}

// CommitGrid into the very rows SelectFont shows: the document gets the
// commit, and the grid goes on showing what it showed.
TEST(FastPaths, CommitGridIntoTheShownRowsKeepsTheGridAsItWas)
{
    Document doc = ReadDocument(Bytes{Fixtures()[1].bytes});  // untidy
    TableGrid g;
    SelectFont(doc, g, 0);
    Type(g, 2, 1, "typed");
    DeleteRow(g, 2);
    std::vector<std::vector<std::u16string>> before;
    for (int r = 0; r < g.RowCount(); ++r) {
        before.emplace_back();
        for (int c = 0; c < g.ColCount(); ++c)
            before.back().push_back(g.Cell(c, r));
    }
    TableGrid plainGrid;
    FontRowList plain;
    ShowRows(plainGrid, doc.Fonts[0].Rows);
    Type(plainGrid, 2, 1, "typed");
    DeleteRow(plainGrid, 2);
    CommitGrid(plainGrid, plain);

    CommitGrid(g, doc.Fonts[0].Rows);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows), Texts(plain));
    ExpectGridShows(g, before, "after the commit");
    // And the next switch commits the grid again, to the same rows.
    SelectFont(doc, g, -1);
    EXPECT_EQ(Texts(doc.Fonts[0].Rows), Texts(plain));
}

// Once the document is closed, the grid reads nothing of it.
TEST(FastPaths, CloseShownFontLeavesTheGridOnItsOwn)
{
    auto doc = std::make_unique<Document>(ReadDocument(Bytes{Fixtures()[0].bytes}));
    TableGrid g;
    SelectFont(*doc, g, 0);
    Type(g, 1, 1, "typed");
    CloseShownFont(*doc, g);
    EXPECT_EQ(doc->ShownFont, -1);
    EXPECT_FALSE(g.Modified());
    EXPECT_EQ(Texts(doc->Fonts[0].Rows)[0][0][2], "serif.ttf");  // nothing committed
    doc.reset();
    EXPECT_EQ(GridRow(g, 0), (std::vector<std::string>{"#", "FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Source(), nullptr);

    // CloseDocument also empties the document.
    Document open = ReadDocument(Bytes{Fixtures()[0].bytes});
    SelectFont(open, g, 1);
    CloseDocument(open, g);
    EXPECT_EQ(open.FontCount(), 0u);
    EXPECT_TRUE(open.Fonts.empty() && open.Fonts.capacity() == 0);
    EXPECT_EQ(open.ShownFont, -1);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Source(), nullptr);
}

} // namespace
} // namespace qm
