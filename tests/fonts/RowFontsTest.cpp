// The check of each row's font: its status and the letters lacking, for real
// fonts and their subsets, files that are missing or no fonts, and
// languages known and unknown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "archive/Hashes.h"
#include "fonts/Languages.h"
#include "fonts/RowFonts.h"
#include "tests/fonts/TestFonts.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TempDir.h"

namespace qm::fonts {
namespace {

namespace fs = std::filesystem;

// The characters must be in ascending order for binary_search. The Latin-1 test checks that
// check.lacks is sorted.
bool Has(std::u32string_view characters, char32_t c)
{
    return std::binary_search(characters.begin(), characters.end(), c);
}

// A font row of four properties in which only the file name and the language vary: the height is
// always 12 and DrawScale 0.
FontRow Row(const std::string& fileName, const std::string& language)
{
    return {Property::OfText(hash::kStringType, hash::kFileName, fileName),
            Property::OfText(hash::kStringType, hash::kLanguage, language),
            Property::OfNumber(hash::kIntType, hash::kRefPhysicalHeight, 12),
            Property::OfNumber(hash::kBoolType, hash::kDrawScale, 0)};
}

// A data folder with the test fonts under fonts/, a file of random bytes and
// an empty one.
class RowFontsTest : public ::testing::Test {
protected:
    // The subset is copied as Latin1.ttf, while tests ask for "fonts/latin1.ttf" or "
    // FONTS\\latin1.TTF \t" and still expect it to be found.
    RowFontsTest()
    {
        fs::create_directories(dir / "fonts");
        fs::copy_file(test::TestFont("DejaVuSans.ttf"), dir / "fonts" / "DejaVuSans.ttf");
        fs::copy_file(test::TestFont("latin1.ttf"), dir / "fonts" / "Latin1.ttf");
        fs::copy_file(test::TestFont("collection.ttc"), dir / "fonts" / "Collection.ttc");
        // The bytes are fixed, so every run sees the same file that is not a font. For example, i
        // = 1 gives 7919 % 251 = 138.
        std::vector<std::uint8_t> noise(1000);
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
        test::WriteBytes(dir / "fonts" / "random.ttf", noise);
    }
    test::TempDir dir;
};

// Polish, FR and other values are resolved as FindLanguage resolves them. A name that escapes the
// data folder with "..", or an empty name, counts as Missing even though Latin1.ttf exists.
TEST_F(RowFontsTest, StatusOfEachRow)
{
    struct Case {
        const char* fileName;
        const char* language;
        RowStatus status;
    } cases[] = {
        {"fonts/DejaVuSans.ttf", "en", RowStatus::Ok},
        {"fonts/DejaVuSans.ttf", "pl", RowStatus::Ok},
        {"fonts/DejaVuSans.ttf", "Russian", RowStatus::Ok},
        {"fonts/DejaVuSans.ttf", "fr", RowStatus::Ok},
        {"fonts/DejaVuSans.ttf", "ja", RowStatus::Lacks},
        {"fonts/Latin1.ttf", "en", RowStatus::Ok},
        {"fonts/Latin1.ttf", "de", RowStatus::Ok},
        {"fonts/Latin1.ttf", "pl", RowStatus::Lacks},
        {"fonts/Latin1.ttf", "Polish", RowStatus::Lacks},
        {"fonts/Latin1.ttf", "ru", RowStatus::Lacks},
        {"fonts/Latin1.ttf", "FR", RowStatus::Lacks},
        {"fonts/Collection.ttc", "pl", RowStatus::Lacks},
        {"fonts/Collection.ttc", "en", RowStatus::Ok},
        {"fonts/Latin1.ttf", "Klingon", RowStatus::UnknownLanguage},
        {"fonts/Latin1.ttf", "", RowStatus::UnknownLanguage},
        {"fonts/Latin1.ttf", "xx-YY", RowStatus::UnknownLanguage},
        // A file that is missing or no font is that, whatever the language.
        {"fonts/random.ttf", "en", RowStatus::Unreadable},
        {"fonts/random.ttf", "Klingon", RowStatus::Unreadable},
        {"fonts/Serif.ttf", "en", RowStatus::Missing},
        {"fonts/Serif.ttf", "Klingon", RowStatus::Missing},
        {"", "en", RowStatus::Missing},
        {"../fonts/Latin1.ttf", "en", RowStatus::Missing},
    };
    // The checker is given a list of data folders, and file names are looked up under them.
    RowFontChecker checker({dir.path()});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.language);
        const RowFontCheck check = checker.Check(c.fileName, c.language);
        // Comparing StatusName strings makes a failure print readable names instead of enum
        // numbers.
        EXPECT_EQ(StatusName(check.status), StatusName(c.status));
        // A path is found for every status but Missing, including Unreadable.
        EXPECT_EQ(check.path.has_value(), c.status != RowStatus::Missing);
        // lacks holds letters only for Lacks.
        EXPECT_EQ(check.lacks.empty(), c.status != RowStatus::Lacks);
        // Ok and UnknownLanguage are not faults. Lacks, Unreadable and Missing are.
        EXPECT_EQ(IsFault(check.status), c.status != RowStatus::Ok && c.status != RowStatus::UnknownLanguage);
    }
}

TEST_F(RowFontsTest, TheLatin1SubsetLacksTheLettersItDoesNotHave)
{
    RowFontChecker checker({dir.path()});
    // The letters each language is known to need beyond Latin-1.
    const struct {
        const char* language;
        std::u32string needed;
    } cases[] = {{"pl", U"ąłĄŁ"}, {"ru", U"жЖ"}, {"fr", U"œŒ"}};
    // What fontTools put into the subset.
    const std::u32string subset = test::Latin1SubsetCharacters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The lower-case spelling still finds the Latin1.ttf copy.
        const RowFontCheck check = checker.Check("fonts/latin1.ttf", c.language);
        ASSERT_EQ(check.status, RowStatus::Lacks);
        for (char32_t letter : c.needed)
            EXPECT_TRUE(Has(check.lacks, letter)) << static_cast<unsigned>(letter);
        // Exactly the language's letters that the subset does not hold.
        const Language* language = FindLanguage(c.language);
        ASSERT_NE(language, nullptr);
        // For every letter the language needs, it is reported as lacking exactly when the subset's
        // character map does not hold it.
        for (char32_t letter : language->letters)
            EXPECT_EQ(Has(check.lacks, letter), !Has(subset, letter)) << static_cast<unsigned>(letter);
        EXPECT_TRUE(std::is_sorted(check.lacks.begin(), check.lacks.end()));
    }
    // Polish's ó is in Latin-1.
    EXPECT_FALSE(Has(checker.Check("fonts/latin1.ttf", "pl").lacks, U'ó'));
}

// Font 0 has 1000 rows, font 1 none and font 2 three. Callbacks come in font then row order, and
// each distinct file is read only once.
TEST_F(RowFontsTest, TheDocumentsRowsInOrderEachFileReadOnce)
{
    Document doc;
    // resize leaves font 1 without rows, so no callback comes for it and the places jump from font
    // 0 to font 2.
    doc.Fonts.resize(3);
    doc.Fonts[0].Name = "Body";
    FontRowList body;
    for (int i = 0; i < 500; ++i) {
        // Each pass pushes two rows, so row 2i is DejaVuSans and row 2i+1 is the Latin-1 row. i =
        // 0 gives ru, and i = 1 gives pl.
        body.push_back(Row("fonts/DejaVuSans.ttf", i % 2 ? "pl" : "ru"));
        // Blanks, a tab, upper case and a backslash test trimming and path matching. Every one of
        // these rows uses the same spelling.
        body.push_back(Row("  FONTS\\latin1.TTF \t", " Polish "));
    }
    doc.Fonts[0].Rows = FontRows(body);
    doc.Fonts[2].Name = "Title";
    // FileName in Windows-1252: "fonts/\xC9clair.ttf" is "fonts/Éclair.ttf".
    fs::copy_file(test::TestFont("latin1.ttf"), dir / "fonts" / fs::path(u8"Éclair.ttf"));
    // The hex escape is ended by splitting the literal. Otherwise the c of "clair", a hex digit,
    // would be read as part of the escape.
    doc.Fonts[2].Rows = FontRows{Row("fonts/\xC9" "clair.ttf", "de"), Row("fonts/none.ttf", "en"),
                                 FontRow{Property::OfText(hash::kStringType, hash::kLanguage, "en")}};

    RowFontChecker checker({dir.path()});
    std::vector<RowFontCheck> checks;
    std::vector<std::pair<std::size_t, std::size_t>> places;
    CheckRowFonts(doc, checker, [&](std::size_t font, std::size_t row, const RowFontCheck& check) {
        places.emplace_back(font, row);
        checks.push_back(check);
    });
    // 1003 = 1000 rows of font 0 + 0 of font 1 + 3 of font 2.
    ASSERT_EQ(checks.size(), 1003u);
    for (std::size_t i = 0; i < 1000; ++i)
        EXPECT_EQ(places[i], std::make_pair(std::size_t{0}, i));
    EXPECT_EQ(places[1000], std::make_pair(std::size_t{2}, std::size_t{0}));
    EXPECT_EQ(places[1002], std::make_pair(std::size_t{2}, std::size_t{2}));
    EXPECT_EQ(checks[0].status, RowStatus::Ok);
    EXPECT_EQ(checks[1].fileName, "FONTS\\latin1.TTF");  // trimmed
    EXPECT_EQ(checks[1].language, "Polish");
    EXPECT_EQ(checks[1].status, RowStatus::Lacks);
    // The trimmed name resolves to the real file, whatever its case.
    EXPECT_TRUE(fs::equivalent(*checks[1].path, dir / "fonts" / "Latin1.ttf"));
    // Row 999 (2 * 499 + 1) is the last Latin-1 Polish row, and it gets the same letters as the
    // first.
    EXPECT_EQ(checks[999].lacks, checks[1].lacks);

    // The Windows-1252 file name is reported converted to UTF-8.
    EXPECT_EQ(checks[1000].fileName, "fonts/\xC3\x89" "clair.ttf");
    EXPECT_EQ(checks[1000].status, RowStatus::Ok);
    EXPECT_EQ(checks[1001].status, RowStatus::Missing);
    // A row without a FileName.
    EXPECT_EQ(checks[1002].fileName, "");
    EXPECT_EQ(checks[1002].status, RowStatus::Missing);

    // Three files are read: DejaVuSans, Latin1 and Éclair. none.ttf does not exist, and the row
    // without a FileName names no file.
    EXPECT_EQ(checker.FilesRead(), 3u);
}

// Rows read from a file are checked as their decoded values are: those a
// save writes as they are (their texts read in place) and the others alike.
TEST_F(RowFontsTest, RowsOfAFileAreCheckedAsTheirDecodedValues)
{
    using namespace qm::test;
    // A file of two fonts, Body with six rows and Empty with none. Each test::Row gives file name,
    // language, height and scale, and the last row pairs an empty name with an unknown language.
    const Bytes file = Archive(
        {{"Body"}, {"Empty"}},
        {FontObject({RowStream({test::Row("fonts/DejaVuSans.ttf", "ru", 20, 1), test::Row(" FONTS\\latin1.TTF ", "pl", 20, 1),
                                test::Row("fonts/latin1.ttf", "pl", 20, 2), test::Row("fonts/none.ttf", "en", 12, 0),
                                test::Row("fonts/DejaVuSans.ttf", "ru", 20, 1), test::Row("", "Klingon", 0, 0)})}),
         FontObject({RowStream({})})});
    const Document read = ReadArchive(std::span<const std::uint8_t>(file.b));
    const FontRows& rows = read.Fonts[0].Rows;
    ASSERT_EQ(rows.size(), 6u);
    // Row 0 is stored as a save writes it, so its texts are read in place. Row 1's untrimmed texts
    // make it not canonical.
    EXPECT_TRUE(rows.IsCanonical(0));
    EXPECT_FALSE(rows.IsCanonical(1));  // its texts are not trimmed

    // Each run uses a fresh checker and collects every field of every check as a tuple, so two
    // documents can be compared whole.
    const auto checks = [&](const Document& doc) {
        RowFontChecker checker({dir.path()});
        std::vector<std::tuple<std::size_t, std::size_t, std::string, std::string, RowStatus, std::u32string>> all;
        CheckRowFonts(doc, checker, [&](std::size_t font, std::size_t row, const RowFontCheck& check) {
            all.emplace_back(font, row, check.fileName, check.language, check.status, check.lacks);
        });
        return all;
    };
    const auto inPlace = checks(read);
    // Checking the rows in place must give exactly what checking their decoded copies gives.
    EXPECT_EQ(inPlace, checks(Decoded(read)));
    ASSERT_EQ(inPlace.size(), 6u);
    EXPECT_EQ(std::get<4>(inPlace[0]), RowStatus::Ok);
    EXPECT_EQ(std::get<2>(inPlace[1]), "FONTS\\latin1.TTF");
    EXPECT_EQ(std::get<4>(inPlace[1]), RowStatus::Lacks);
    EXPECT_EQ(std::get<4>(inPlace[3]), RowStatus::Missing);
    // An empty file name with an unknown language is Missing, as in StatusOfEachRow.
    EXPECT_EQ(std::get<4>(inPlace[5]), RowStatus::Missing);
}

} // namespace
} // namespace qm::fonts
