// The font table's fast paths against its plain ones. SelectFont shows a
// font by reading its rows where they are, rows of the file decoded only
// when a cell is read, and commits by building only the rows that change;
// the plain path holds every cell's text in a table of its own, and commits
// by building every property from the cell that shows it (the cell rules). SaveArchive writes the archive in
// pieces; EncodeArchive assembles it. On every archive of the fixtures and
// of the fuzz corpus, for every font and every kind of edit, both must give
// the same cells, the same rows and the same saved bytes; and FindAll must
// find a text where the cells shown hold it, and find what the plain way of
// finding, every row decoded, finds (narrowing included).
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
#include "table/CellRules.h"
#include "table/TableEdits.h"
#include "tests/support/TableHelpers.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/SavedBytes.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"
#include "tests/table/FindByDecoding.h"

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

// What the table must show for `rows`, worked out here on its own: the
// schema's names, then every other name in the order it first occurs
// (letter case ignored); in each cell the display value of the row's last
// property of that name. The names first, then the rows.
struct Cells {
    std::vector<std::u16string> names;
    std::vector<std::vector<std::u16string>> rows;
};

Cells ExpectedCells(const FontRowList& rows)
{
    std::vector<std::string> names;
    for (const RowProperty& p : kRowSchema)
        names.emplace_back(p.name);
    const auto property = [&](const ArchiveText& name) {
        for (std::size_t p = 0; p < names.size(); ++p)
            if (LowerCase(names[p]) == LowerCase(name.view()))
                return static_cast<int>(p);
        return -1;
    };
    for (const FontRow& row : rows)
        for (const Property& t : row)
            if (property(PropertyName(t)) < 0)
                names.push_back(PropertyName(t).str());
    Cells cells;
    for (const std::string& name : names)
        cells.names.push_back(AnsiToUnicode(name));
    cells.rows.assign(rows.size(), std::vector<std::u16string>(names.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const Property& t : rows[r])
            cells.rows[r][static_cast<std::size_t>(property(PropertyName(t)))] = DisplayValue(t);
    return cells;
}

// The plain table: every cell's text a text of its own.
void ShowPlainly(RowTable& t, const Cells& cells)
{
    t.SetPropertyCount(0);
    t.SetRowCount(0);
    t.SetPropertyCount(static_cast<int>(cells.names.size()));
    for (std::size_t p = 0; p < cells.names.size(); ++p)
        t.SetPropertyName(static_cast<int>(p), cells.names[p]);
    t.SetRowCount(static_cast<int>(cells.rows.size()));
    if (!cells.rows.empty())
        t.SetCells(0, 0, cells.rows);
}

// The plain commit: every property built from the cell that shows it.
FontRows CommitPlainly(const RowTable& t)
{
    FontRowList rows;
    for (int r = 0; r < t.RowCount(); ++r) {
        FontRow& row = rows.emplace_back(static_cast<std::size_t>(t.PropertyCount()));
        for (int p = 0; p < t.PropertyCount() && p < static_cast<int>(kRowSchema.size()); ++p)
            row[static_cast<std::size_t>(p)] = CommittedProperty(kRowSchema[static_cast<std::size_t>(p)], t.Cell(r, p));
    }
    return FontRows(std::move(rows));
}

// Edits as the window makes them, through the table's undoable changes.
struct Edit {
    const char* name;
    void (*apply)(RowTable& t);
};

int MiddleRow(const RowTable& t) { return std::max(0, (t.RowCount() + 1) / 2 - 1); }
void AddRow(RowTable& t) { RowAddition(t).Apply(t); }
void DeleteRow(RowTable& t, int row) { RowDeletion(row).Apply(t); }

const Edit kEdits[] = {
    {"nothing", [](RowTable&) {}},
    {"one text typed",
     [](RowTable& t) {
         if (t.RowCount() > 0)
             Type(t, MiddleRow(t), 0, " typed \xC4\x80.ttf ");  // untidy, and outside the code page
     }},
    {"one number typed",
     [](RowTable& t) {
         if (t.RowCount() > 0)
             Type(t, MiddleRow(t), 2, "$1F");
     }},
    {"switch typed and a language cleared",
     [](RowTable& t) {
         if (t.RowCount() > 0) {
             Type(t, 0, 3, " TRUE ");
             Type(t, t.RowCount() - 1, 1, "");
         }
     }},
    {"typed and typed back",
     [](RowTable& t) {
         if (t.RowCount() > 0) {
             const std::u16string before = t.Cell(0, 0);
             Type(t, 0, 0, "changed");
             t.SetCell(0, 0, before);
         }
     }},
    {"an extra property typed",
     [](RowTable& t) {
         if (t.RowCount() > 0 && t.PropertyCount() > 4)
             Type(t, 0, 4, "extra");
     }},
    {"a row added and typed",
     [](RowTable& t) {
         AddRow(t);
         Type(t, t.RowCount() - 1, 0, "new.ttf");
         Type(t, t.RowCount() - 1, 3, "true");
     }},
    {"an empty row added", [](RowTable& t) { AddRow(t); }},
    {"the second row deleted", [](RowTable& t) { DeleteRow(t, 1); }},
    {"the last row deleted", [](RowTable& t) { DeleteRow(t, t.RowCount() - 1); }},
    {"the last row typed into, deleted and undone",
     [](RowTable& t) {
         if (t.RowCount() < 2)
             return;
         Type(t, t.RowCount() - 1, 2, "7");
         RowDeletion deletion(t.RowCount() - 1);
         deletion.Apply(t);
         deletion.Revert(t);
     }},
    {"the second row deleted and undone, a row added and undone",
     [](RowTable& t) {
         RowDeletion deletion(1);
         deletion.Apply(t);
         deletion.Revert(t);
         const RowAddition addition(t);
         addition.Apply(t);
         addition.Revert(t);
     }},
    {"rows deleted, added and typed",
     [](RowTable& t) {
         DeleteRow(t, t.RowCount() - 1);
         AddRow(t);
         DeleteRow(t, 1);
         if (t.RowCount() > 1)
             Type(t, 1, 1, "xx");
         AddRow(t);
     }},
};

void ExpectTableShows(const RowTable& t, const Cells& cells, const std::string& where)
{
    ASSERT_EQ(t.RowCount(), static_cast<int>(cells.rows.size())) << where;
    ASSERT_EQ(t.PropertyCount(), static_cast<int>(cells.names.size())) << where;
    for (int p = 0; p < t.PropertyCount(); ++p)
        ASSERT_EQ(t.PropertyName(p), cells.names[static_cast<std::size_t>(p)]) << where << ", property " << p;
    for (int r = 0; r < t.RowCount(); ++r)
        for (int p = 0; p < t.PropertyCount(); ++p)
            ASSERT_EQ(t.Cell(r, p), cells.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)])
                << where << ", cell " << r << "," << p;
}

// Finding a text: FindAll, which reads rows of the file where they are,
// against every cell as a table shows it, compared in UTF-16.
const std::u16string kNeedles[] = {u"a", u"1", u"TRUE"};

std::u16string Folded(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& c : folded)
        c = FoldCase(c);
    return folded;
}

// The places of `needle` in one font's cells as `table` shows them.
void FindInTable(const RowTable& table, std::uint32_t font, const std::u16string& needle, std::vector<Found>& found)
{
    for (int r = 0; r < table.RowCount(); ++r)
        for (int p = 0; p < table.PropertyCount(); ++p)
            if (Folded(table.Cell(r, p)).find(Folded(needle)) != std::u16string::npos)
                found.push_back(Found::Cell(font, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(p)));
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
                found.push_back(Found::Name(font));
            RowTable table;
            ShowPlainly(table, ExpectedCells(plain.Fonts[f].Rows.Rows()));
            FindInTable(table, font, needle, found);
        }
    }
    return places;
}

void ExpectFound(const Document& doc, const RowTable& table, const RowTable& plainTable,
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
            if (!inFont.empty() && inFont.front().place == Found::Place::Name)
                expected.push_back(inFont.front());
            FindInTable(plainTable, static_cast<std::uint32_t>(f), kNeedles[n], expected);
        }
        const std::vector<Found> found = FindAll(doc, table, kNeedles[n]);
        ASSERT_EQ(found.size(), expected.size()) << where << ", finding " << Utf16ToUtf8(kNeedles[n]);
        ASSERT_TRUE(found == expected) << where << ", finding " << Utf16ToUtf8(kNeedles[n]);
    }
    // Texts, numbers and switches, in both letter cases, with the code
    // page's own letters, outside it, and found nowhere.
    for (const std::u16string_view text :
         {u"serif_ce.ttf", u"-1", u"2147483647", u"-2147483648", u"0", u"TRUE", u"falsE", u"e", u".TTF",
          u"cafÉ €", u".ttf", u"  padded", u"new.ttf", u"xx", u"typed Ā", u"nowhere"})
        ExpectFindsAsDecoding(doc, table, text, where);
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
            RowTable fastTable;
            SelectFont(fast, fastTable, static_cast<int>(f));
            ExpectTableShows(fastTable, expected, where);
            edit.apply(fastTable);

            Document plain = Decoded(ReadDocument(Bytes{archive.bytes}));
            RowTable plainTable;
            ShowPlainly(plainTable, expected);
            edit.apply(plainTable);
            ExpectFound(fast, fastTable, plainTable, places, where);
            SelectFont(fast, fastTable, -1);
            plain.Fonts[f].Rows = CommitPlainly(plainTable);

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
        RowTable g;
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

            RowTable plainTable;
            ShowPlainly(plainTable, ExpectedCells(doc.Fonts[f].Rows.Rows()));
            EXPECT_EQ(Texts(CommitPlainly(plainTable)), before) << archive.name << ", font " << f;
        }
    }
}

// Once the document is closed, the table reads nothing of it.
TEST(FastPaths, CloseShownFontLeavesTheTableOnItsOwn)
{
    auto doc = std::make_unique<Document>(ReadDocument(Bytes{Fixtures()[0].bytes}));
    RowTable g;
    SelectFont(*doc, g, 0);
    Type(g, 0, 0, "typed");
    CloseShownFont(*doc, g);
    EXPECT_EQ(doc->ShownFont, -1);
    EXPECT_EQ(Texts(doc->Fonts[0].Rows)[0][0][2], "serif.ttf");  // nothing committed
    doc.reset();
    EXPECT_EQ(PropertyNames(g), (std::vector<std::string>{"FileName", "Language", "RefPhysicalHeight", "DrawScale"}));
    EXPECT_EQ(g.RowCount(), 0);
    EXPECT_TRUE(ShowsFont(g));  // a font's layout, without rows

    // CloseDocument also empties the document.
    Document open = ReadDocument(Bytes{Fixtures()[0].bytes});
    SelectFont(open, g, 1);
    CloseDocument(open, g);
    EXPECT_EQ(open.FontCount(), 0u);
    EXPECT_TRUE(open.Fonts.empty() && open.Fonts.capacity() == 0);
    EXPECT_EQ(open.ShownFont, -1);
    EXPECT_EQ(g.RowCount(), 0);
}

} // namespace
} // namespace qm
