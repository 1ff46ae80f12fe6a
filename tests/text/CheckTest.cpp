/*
 * Tests for CheckArchive, which reads an archive and reports whether opening and saving it in the
 * editor gives back the same bytes, what a save would change (changes), what it keeps (notes),
 * counts and any save error. The archives are assembled from the builder helpers, from the
 * directory and font objects down to single property records. One table test checks each kind of
 * change on its own. Further tests check the order of findings, the counts, notes and formatting,
 * and a failing save. Two cross-checks compare the report with the editor's own read, select and
 * encode path, and the Lean reading with the EveryField reading, over a corpus and single-byte
 * mutations of two seeds.
 */
#include "text/Check.h"
#include "tests/support/ArchiveBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "archive/Format.h"
#include "platform/Errors.h"
#include "table/FontTable.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/SourceDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace qm::text {
namespace {

using namespace qm::test;

// Builds an archive with one directory entry and one font object, whose single row stream holds
// the given rows in order.
Bytes OneFont(const std::vector<Bytes>& rows, DirEntry entry = {"A", 1, 2}) { return Archive({entry}, {FontObject({RowStream(rows)})}); }

// Every line, the last included, ends in "\n", so an empty list gives "" and a searched line plus
// "\n" only matches where a report line ends.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

// Each expected change line must appear somewhere in the report. The list need not be complete,
// but an archive the save keeps must report no change at all.
TEST(Check, WhatASaveKeepsAndWhatItChanges)
{
    // A row a save writes back as it is, used as filler wherever a case needs an ordinary row.
    const Bytes good = Row("a.ttf", "en", 12, 1);
    // A record whose type and id words are not ones the check knows; the expected line gives both
    // words in hex.
    const Bytes unknown = Record(0xCAFEBABE, 0x01020304, Bytes().u32(7));
    // A string property whose size word 99 does not match the data after it, a 2 and the two bytes
    // of "en".
    const Bytes sizeless = Bytes().u32(kString).u32(kLanguage).u32(99).u16(2).text("en");
    // Eight bytes after the last font object, which the expected line counts as "8 bytes".
    const Bytes trailing = [&] {
        Bytes b = OneFont({good});
        b.text("12345678");
        return b;
    }();
    // Three bytes inside the row stream after its last row, so they lie within the font object
    // rather than after it.
    const Bytes streamTail = [&] {
        Bytes s = RowStream({good});
        s.text("xyz");
        return Archive({{"A", 1, 2}}, {FontObject({s})});
    }();
    const struct {
        const char* what;
        Bytes archive;
        bool unchanged;
        bool textKeeps;
        // unchanged means the save gives back every byte; textKeeps is true here in the cases
        // without changes and in the first-font DrawScale case.
        std::vector<std::string> changes;  // each must stand in the report's changes
    } cases[] = {
        {"as a save writes it", OneFont({good, Row("b.ttf", "de", -5, 0)}), true, true, {}},
        {"no fonts", Archive({}, {}), true, true, {}},
        {"trailing bytes", trailing, false, false, {"8 bytes follow the last font object; a save drops them"}},
        {"bytes after the rows of a stream", streamTail, false, false,
         {"row streams with bytes after their last row; a save drops them: font 1 \"A\""}},
        {"unusual header words", Archive({{"A"}}, {FontObject({RowStream({good})})}, {"GAR4", 5, "DOC5", false}), false,
         false,
         {"the archive starts with \"GAR4\", a save writes \"GAR3\"", "the header's second word is 5, a save writes 0",
          "the directory size word is 1, a save writes 17"}},
        {"a directory entry's first word", Archive({{"A", 0, 0, 9}}, {FontObject({RowStream({good})})}), false, false,
         {"directory entries whose first word is not 1, which a save writes: font 1 \"A\""}},
        {"an unknown property",
         OneFont({Object(kRowClass,
                         {StringProp(kFileName, "f"), StringProp(kLanguage, "l"), unknown, IntProp(kInt, kHeight, 1),
                          IntProp(kBool, kScale, 0)},
                         RowTrailer())}),
         false, false,
         {"rows with the unknown property 01020304 of type CAFEBABE, which a save drops: font 1 \"A\" row 1"}},
        {"reordered, repeated and missing properties",
         OneFont({good, Object(kRowClass,
                               {IntProp(kInt, kHeight, 1), StringProp(kFileName, "f"), StringProp(kFileName, "g")},
                               RowTrailer())}),
         false, false,
         {"rows with FileName more than once; a save keeps the last: font 1 \"A\" row 2",
          "rows without Language, which a save writes as an empty text: font 1 \"A\" row 2",
          "rows without DrawScale, which a save writes as 0: font 1 \"A\" row 2",
          "rows whose properties stand in another order than a save writes them (FileName, Language, "
          "RefPhysicalHeight, DrawScale): font 1 \"A\" row 2"}},
        {"a value of another type",
         OneFont({Object(kRowClass,
                         {StringProp(kFileName, "f"), StringProp(kLanguage, "l"), StringProp(kHeight, "12"),
                          IntProp(kBool, kScale, 0)},
                         RowTrailer())}),
         false, false, {"rows holding RefPhysicalHeight as class bCString, which a save writes as int: font 1 \"A\" row 1"}},
        {"texts with blanks at their ends", OneFont({Row(" a.ttf", "en", 1, 1)}, {" A ", 1, 2}), false, false,
         {"FileName texts with blanks or control characters at their ends, which a save trims: font 1 \" A \" row 1",
          "font names with blanks or control characters at their ends, which a save trims: font 1 \" A \""}},
        {"a size word that does not match its text",
         OneFont({Object(kRowClass, {StringProp(kFileName, "f"), sizeless, IntProp(kInt, kHeight, 1), IntProp(kBool, kScale, 0)},
                         RowTrailer())}),
         false, false, {"property records whose size word does not match their data: font 1 \"A\" row 1"}},
        {"objects with other sizes, versions and trailers",
         Archive({{"A"}}, {FontObject({RowStream({Object(kRowClass, {StringProp(kFileName, "f"), StringProp(kLanguage, "l"),
                                                                      IntProp(kInt, kHeight, 3), IntProp(kBool, kScale, 0)},
                                                         Trailer({0x12345678, 0x9ABCDEF0}), {7, false})})},
                                      {1, false})}),
         false, false,
         {"font objects whose size words do not match their content: font 1 \"A\"",
          "row objects whose magic, class or version word differs from what a save writes: font 1 \"A\" row 1",
          "row objects whose trailer differs from the one a save writes: font 1 \"A\" row 1"}},
        {"fonts without an object or a stream, and with several streams",
         Archive({{"A"}, {"B"}, {"C"}}, {FontObject({RowStream({good}), RowStream({good})}), FontObject({})}), false,
         false,
         {"fonts without a font object; a save writes one with no rows: font 3 \"C\"",
          "font objects with several row streams; a save keeps the rows of the last one only: font 1 \"A\"",
          "font objects without a row stream; a save writes an empty one: font 2 \"B\""}},
        // The editor shows the first font on opening, and its table keeps
        // DrawScale to 0 and 1: dump and build keep other values, the
        // editor's save does not.
        {"DrawScale 2 in the first font", OneFont({Row("a", "b", 1, 2)}), false, true,
         {"DrawScale values other than 0 and 1 in the first font; the editor shows it on opening, and its table "
          "writes 0 for them (dump and build keep them): font 1 \"A\" row 1 (2)"}},
        {"DrawScale -1 in another font",
         Archive({{"A"}, {"B"}}, {FontObject({RowStream({good})}), FontObject({RowStream({Row("a", "b", 1, 0xFFFFFFFF)})})}),
         true, true, {}},
    };
    // SCOPED_TRACE names the case in any failure message, since all cases share these
    // expectations.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckReport report = CheckArchive(c.archive.b.data(), c.archive.size());
        EXPECT_EQ(report.unchanged, c.unchanged);
        EXPECT_EQ(report.textKeeps, c.textKeeps);
        // None of these archives makes the save fail, so saveError stays empty in each case.
        EXPECT_TRUE(report.saveError.empty()) << report.saveError;
        const std::string changes = Joined(report.changes);
        for (const std::string& line : c.changes)
            EXPECT_NE(changes.find(line + "\n"), std::string::npos) << line << "\nnot in:\n" << changes;
        // The two directions together: a kept archive has an empty change list, and a changed one
        // has at least one line.
        if (c.unchanged)
            EXPECT_EQ(changes, "");
        else
            EXPECT_FALSE(report.changes.empty());
    }
}

// The findings come in the order of the archive, font by font, its object
// before its rows; an object with another magic is read on as the reader
// reads it.
TEST(Check, FindingsInTheOrderOfTheArchive)
{
    // The trailer and DrawScale 2 in the first font give two findings on the same row, font 1 row
    // 1.
    const Bytes oddTrailer = Object(kRowClass,
                                    {StringProp(kFileName, "a"), StringProp(kLanguage, "b"), IntProp(kInt, kHeight, 1),
                                     IntProp(kBool, kScale, 2)},
                                    Trailer({0x0383AD7D, 0x12345678}));
    // A row without the Language property, placed in the second font.
    const Bytes noLanguage =
        Object(kRowClass, {StringProp(kFileName, "f"), IntProp(kInt, kHeight, 1), IntProp(kBool, kScale, 0)}, RowTrailer());
    // Font 2's object is built with other options. Its finding shares one line with font 1's
    // changed magic, so findings of one kind are gathered into a single line.
    Bytes archive = Archive({{"A"}, {"B"}}, {FontObject({RowStream({oddTrailer})}),
                                             FontObject({RowStream({noLanguage})}, {7, true})});
    // Three bytes after the last font object give the last finding.
    archive.text("xyz");
    // std::end minus one leaves out the literal's terminating NUL, so only the four magic
    // characters are searched; the first match is font 1's object.
    const auto first = std::search(archive.b.begin(), archive.b.end(), std::begin("GEC0"), std::end("GEC0") - 1);
    ASSERT_NE(first, archive.b.end());
    first[3] = '1';  // the first font object's magic: "GEC1"

    const CheckReport report = CheckArchive(archive.b.data(), archive.size());
    // Each kind of finding stands where its first place in the archive comes. Its places are
    // listed in order, and the trailing bytes come last.
    EXPECT_EQ(Joined(report.changes),
              "font objects whose magic, class or version word differs from what a save writes: font 1 \"A\", font 2 \"B\"\n"
              "row objects whose trailer differs from the one a save writes: font 1 \"A\" row 1\n"
              "DrawScale values other than 0 and 1 in the first font; the editor shows it on opening, and its table "
              "writes 0 for them (dump and build keep them): font 1 \"A\" row 1 (2)\n"
              "rows without Language, which a save writes as an empty text: font 2 \"B\" row 1\n"
              "3 bytes follow the last font object; a save drops them\n");
    EXPECT_FALSE(report.unchanged);
    EXPECT_FALSE(report.textKeeps);
}

TEST(Check, CountsNotesAndFailures)
{
    // DrawScale 1 in font 1; -1 and 2 only in font 2. Outside the first font such values go to the
    // notes, not the changes, so the archive stays unchanged.
    const Bytes odd = Archive({{"A"}, {"B"}}, {FontObject({RowStream({Row("a", "b", 1, 1)})}),
                                               FontObject({RowStream({Row("a", "b", 1, 0xFFFFFFFF), Row("c", "d", 2, 2)})})});
    const CheckReport kept = CheckArchive(odd.b.data(), odd.size());
    EXPECT_EQ(kept.fonts, 2u);
    EXPECT_EQ(kept.rows, 3u);
    // size is the length of the input; fonts and rows count every font and every row across all
    // streams, here 2 and 1 + 2.
    EXPECT_EQ(kept.size, odd.size());
    EXPECT_EQ(Joined(kept.notes),
              "DrawScale values other than 0 and 1, which a save keeps (JSON and CSV give the number); showing the font "
              "in the editor before saving turns them into 0: font 2 \"B\" row 1 (-1), font 2 \"B\" row 2 (2)\n");
    // A kept archive formats as a summary line, the verdict and a "Notes:" list with one "- " line
    // per note.
    EXPECT_EQ(FormatCheckReport(kept, "x.bin"), "x.bin: 2 fonts, 3 rows, " + std::to_string(odd.size()) +
                                                    " bytes\nOpening and saving it in the editor keeps it byte for "
                                                    "byte.\nNotes:\n- " + kept.notes.at(0) + "\n");

    // A height that is not a number outside the first font: the save fails.
    const Bytes text = Archive({{"A"}, {"B"}}, {FontObject({RowStream({Row("a", "b", 1, 1)})}),
                                                FontObject({RowStream({Object(kRowClass, {StringProp(kHeight, "high")},
                                                                              RowTrailer())})})});
    // Font 2 row 1 holds the height as the text "high". Rows and fonts are numbered from 1 both in
    // saveError and in the change line.
    const CheckReport failed = CheckArchive(text.b.data(), text.size());
    EXPECT_FALSE(failed.unchanged);
    EXPECT_EQ(failed.saveError, "The RefPhysicalHeight value 'high' in row 1 of font 2 \"B\" is not a valid integer value.");
    EXPECT_NE(Joined(failed.changes).find("RefPhysicalHeight values that are not numbers, with which a save fails: font 2 \"B\" row 1"),
              std::string::npos);
    EXPECT_NE(FormatCheckReport(failed, "y.bin").find("The editor cannot save it: The RefPhysicalHeight value 'high' in row 1 "
                                                      "of font 2 \"B\" is not a valid integer value.\n"),
              std::string::npos);

    // Not an archive.
    const Bytes cut = Bytes().text("GAR3");
    EXPECT_THROW(CheckArchive(cut.b.data(), cut.size()), Exception);
}

// Every corpus file, and every byte of two seeds changed.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> CorpusAndChangedSeeds()
{
    namespace fs = std::filesystem;
    // Pairs of a name for SCOPED_TRACE and the bytes of one archive.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> archives;
    // Every file under fuzz/corpus in the source directory. The tests only count and compare per
    // file, so the iteration order does not matter.
    for (const auto& entry : fs::directory_iterator(qm::test::SourceDir() / "fuzz" / "corpus")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        const std::string name = entry.path().filename().string();
        // Each byte of these two seeds is replaced in turn by itself with the low bit flipped, by
        // 0x20 and by 0xFF. A 100-byte seed gives 300 variants; where the byte already is 0x20 or
        // 0xFF, one variant equals the seed.
        if (name == "ok-unknown-property.bin" || name == "ok-several-fonts.bin")
            for (std::size_t i = 0; i < bytes.size(); ++i)
                for (const std::uint8_t b : {std::uint8_t(bytes[i] ^ 1), std::uint8_t(0x20), std::uint8_t(0xFF)}) {
                    std::vector<std::uint8_t> changed = bytes;
                    changed[i] = b;
                    // The name gives the position and the new value in decimal, e.g. "byte 12 =
                    // 255".
                    archives.emplace_back(name + " byte " + std::to_string(i) + " = " + std::to_string(b), changed);
                }
        // The seed itself is added after its variants; it is moved only once the loop no longer
        // copies from it.
        archives.emplace_back(name, std::move(bytes));
    }
    return archives;
}

// What the check says of the editor's save is what the editor does: open,
// show the first font, take it back from the table and save. Over every
// corpus file that reads and every byte of two seeds changed.
TEST(Check, TheSaveIsTheEditorsSave)
{
    const auto archives = CorpusAndChangedSeeds();
    std::size_t read = 0;
    for (const auto& [name, bytes] : archives) {
        SCOPED_TRACE(name);
        Document doc;
        try {
            // Archives the reader rejects are skipped and not counted, since there is no save to
            // compare with.
            doc = ReadArchive(std::span<const std::uint8_t>(bytes));
        } catch (const Exception&) {
            continue;
        }
        ++read;
        RowTable table;
        // -1 selects no font when the document has none.
        const int first = doc.FontCount() > 0 ? 0 : -1;
        // Called twice with the same index, the sequence the test's description names: the editor
        // shows the first font, then takes it back from the table before saving.
        SelectFont(doc, table, first);
        SelectFont(doc, table, first);
        std::string error;
        std::unique_ptr<ByteBuffer> saved;
        // A failed save is kept as its message, and the check's saveError must equal it exactly;
        // both are empty when the save succeeds.
        try {
            saved = EncodeArchive(doc);
        } catch (const Exception& e) {
            error = e.what();
        }

        const CheckReport report = CheckArchive(bytes.data(), bytes.size());
        ASSERT_EQ(report.saveError, error);
        // Without saved bytes, there is nothing to compare the size, identity or first difference
        // with.
        if (!saved)
            continue;
        // Same length and the same bytes, which is what report.unchanged must say.
        const bool same = saved->Size() == bytes.size() && std::memcmp(saved->Data(), bytes.data(), bytes.size()) == 0;
        ASSERT_EQ(report.unchanged, same);
        ASSERT_EQ(report.savedSize, saved->Size());
        // The first difference is searched only over the shorter length. If the save is a prefix
        // of the input or the reverse, it is that length. A 10-byte save of a 12-byte input that
        // matches in its first 10 bytes gives 10.
        const std::size_t common = std::min(saved->Size(), bytes.size());
        ASSERT_EQ(report.firstDifference,
                  static_cast<std::size_t>(std::mismatch(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(common),
                                                         saved->Data())
                                               .first -
                                           bytes.begin()));
    }
    // Mutations make many archives unreadable. This keeps the comparisons from passing while
    // running on almost none of them.
    EXPECT_GT(read, archives.size() / 4) << "too few archives read";
}

// The lean reading (rows a save keeps looked at whole, the saves compared
// where they lie) says what reading every field and assembling both saves
// says: over the corpus, every byte of two seeds changed, the sample and
// an archive of odd switches and untrimmed texts in both fonts.
TEST(Check, TheLeanReadingSaysWhatEveryFieldSays)
{
    auto archives = CorpusAndChangedSeeds();
    // DrawScale 7 and an untrimmed FileName in the first font, a font name with a trailing blank,
    // and -1 and 2 in the second font, so findings and notes in both fonts meet.
    const Bytes oddSwitches = Archive({{"A"}, {"B "}}, {FontObject({RowStream({Row("a", "b", 1, 7), Row(" c", "d", 2, 1)})}),
                                                       FontObject({RowStream({Row("a", "b", 1, 0xFFFFFFFF), Row("c", "d", 2, 2)})})});
    archives.emplace_back("switches", oddSwitches.b);
    archives.emplace_back("sample", SampleBytes().b);
    std::size_t read = 0;
    for (const auto& [name, bytes] : archives) {
        SCOPED_TRACE(name);
        // Both readings take the same shared buffer and the same name, so their reports and any
        // exception texts can be compared as strings.
        const auto file = std::make_shared<const ByteBuffer>(bytes.data(), bytes.size());
        std::string leanError, fullError;
        CheckReport lean, full;
        try {
            lean = CheckArchive(file, "the archive", CheckReading::Lean);
        } catch (const Exception& e) {
            leanError = e.what();
        }
        try {
            full = CheckArchive(file, "the archive", CheckReading::EveryField);
        } catch (const Exception& e) {
            fullError = e.what();
        }
        // Both readings must fail with the same message or both succeed.
        ASSERT_EQ(leanError, fullError);
        if (!leanError.empty())
            continue;
        ++read;
        // The formatted text is compared as well as every field, so a difference in formatting or
        // in any single field fails here.
        ASSERT_EQ(FormatCheckReport(lean, "x.bin"), FormatCheckReport(full, "x.bin"));
        ASSERT_EQ(lean.changes, full.changes);
        ASSERT_EQ(lean.notes, full.notes);
        ASSERT_EQ(lean.unchanged, full.unchanged);
        ASSERT_EQ(lean.textKeeps, full.textKeeps);
        ASSERT_EQ(lean.saveError, full.saveError);
        ASSERT_EQ(lean.savedSize, full.savedSize);
        ASSERT_EQ(lean.firstDifference, full.firstDifference);
        ASSERT_EQ(lean.fonts, full.fonts);
        ASSERT_EQ(lean.rows, full.rows);
    }
    // As above, at least a quarter of all archives must have been read for the comparison to
    // count.
    EXPECT_GT(read, archives.size() / 4) << "too few archives read";
}

} // namespace
} // namespace qm::text
