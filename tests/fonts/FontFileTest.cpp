// What is read from a font file: its characters and family name, for fonts,
// collections and files that are no fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fonts/FontFile.h"
#include "tests/fonts/TestFonts.h"
#include "tests/support/TempDir.h"

namespace qm::fonts {
namespace {

// Has uses binary_search, so it answers correctly only when `characters` is sorted ascending; the
// first test checks that order before relying on it.
bool Has(const std::u32string& characters, char32_t c)
{
    return std::binary_search(characters.begin(), characters.end(), c);
}

TEST(FontFile, DejaVuSansHasItsCharactersAndFamily)
{
    const FontFileInfo info = ReadFontFile(test::TestFont("DejaVuSans.ttf"));
    ASSERT_TRUE(info.readable);
    EXPECT_EQ(info.familyName, "DejaVu Sans");
    EXPECT_TRUE(std::is_sorted(info.characters.begin(), info.characters.end()));
    // adjacent_find finds no equal neighbours in the sorted string, so each character appears at
    // most once.
    EXPECT_EQ(std::adjacent_find(info.characters.begin(), info.characters.end()), info.characters.end());
    for (char32_t c : {U'A', U'z', U'é', U'ą', U'ł', U'ж', U'Ж', U'œ', U'ß', U'€'})
        EXPECT_TRUE(Has(info.characters, c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(Has(info.characters, U'あ'));
}

TEST(FontFile, TheSubsetHasExactlyTheCharactersFontToolsGaveIt)
{
    const FontFileInfo info = ReadFontFile(test::TestFont("latin1.ttf"));
    ASSERT_TRUE(info.readable);
    const std::u32string expected = test::Latin1SubsetCharacters();
    // 0x7E - 0x20 + 1 = 95 printable ASCII and 0xFF - 0xA0 + 1 = 96 upper Latin-1, 191 in all, the
    // count the cache test checks for a.ttf.
    ASSERT_EQ(expected.size(), 95u + 96u);  // U+0020..U+007E and U+00A0..U+00FF
    EXPECT_EQ(info.characters, expected);
    EXPECT_EQ(info.familyName, "DejaVu Sans");
}

TEST(FontFile, ACollectionIsReadByItsFirstFont)
{
    const FontFileInfo info = ReadFontFile(test::TestFont("collection.ttc"));
    ASSERT_TRUE(info.readable);
    EXPECT_EQ(info.characters, test::Latin1SubsetCharacters());
}

TEST(FontFile, WhatIsNoFontIsUnreadable)
{
    test::TempDir dir;
    // A fixed seed gives the same 4096 noise bytes on every run, so a failure repeats.
    std::mt19937 random(31);
    std::vector<std::uint8_t> noise(4096);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    test::WriteBytes(dir / "random.ttf", noise);
    test::WriteBytes(dir / "empty.ttf", {});
    const std::string text = "This is not a font.\n";
    test::WriteBytes(dir / "text.ttf", std::vector<std::uint8_t>(text.begin(), text.end()));
    // A TrueType file cut short after its table directory.
    std::vector<std::uint8_t> cut = test::ReadBytes(test::TestFont("latin1.ttf"));
    cut.resize(200);
    test::WriteBytes(dir / "cut.ttf", cut);
    std::filesystem::create_directory(dir / "folder.ttf");
    // none.ttf is never written, so it stands for a missing path, and folder.ttf is a directory
    // rather than a file.
    for (const char* name : {"random.ttf", "empty.ttf", "text.ttf", "cut.ttf", "folder.ttf", "none.ttf"}) {
        SCOPED_TRACE(name);
        const FontFileInfo info = ReadFontFile(dir / name);
        EXPECT_FALSE(info.readable);
        EXPECT_TRUE(info.characters.empty());
    }
}

TEST(FontFile, TheCacheReadsEachPathOnce)
{
    test::TempDir dir;
    std::filesystem::copy_file(test::TestFont("latin1.ttf"), dir / "a.ttf");
    std::filesystem::copy_file(test::TestFont("DejaVuSans.ttf"), dir / "b.ttf");
    FontFileCache cache;
    EXPECT_EQ(cache.Info(dir / "a.ttf").characters.size(), 191u);
    EXPECT_TRUE(cache.Info(dir / "b.ttf").readable);
    // Asked again, the files are not read again: what they held stays.
    std::filesystem::remove(dir / "a.ttf");
    // Three bytes cannot be a font, so b.ttf stays readable below only because the cache keeps
    // what its first read found.
    test::WriteBytes(dir / "b.ttf", {0, 1, 2});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Info(dir / "a.ttf").characters.size(), 191u);
        EXPECT_TRUE(cache.Info(dir / "b.ttf").readable);
    }
    // Eight Info calls in all, yet only the first one for each path read a file.
    EXPECT_EQ(cache.FilesRead(), 2u);
    // Another cache reads them as they are now.
    FontFileCache fresh;
    // The new cache reads the current files: a.ttf is gone and b.ttf holds three bytes, so neither
    // is readable.
    EXPECT_FALSE(fresh.Info(dir / "a.ttf").readable);
    EXPECT_FALSE(fresh.Info(dir / "b.ttf").readable);
}

} // namespace
} // namespace qm::fonts
