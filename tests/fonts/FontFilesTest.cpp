// Where a row's font file is found: under which root, with which separators
// and letter case, and which names are never looked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/FontFiles.h"
#include "tests/support/TempDir.h"

namespace qm::fonts {
namespace {

namespace fs = std::filesystem;

Path U8(const std::string& text) { return Path(std::u8string(text.begin(), text.end())); }

void Touch(const Path& path)
{
    fs::create_directories(path.parent_path());
    test::WriteBytes(path, {1, 2, 3});
}

// The game's layout: the archive four folders below the data folder, which
// the rows' names start from.
class FontFilesTest : public ::testing::Test {
protected:
    FontFilesTest()
    {
        Touch(data() / "fonts" / "Sans.ttf");
        Touch(data() / "fonts" / "deep" / "Mono.ttf");
        Touch(data() / U8("fonts/Ünïcode/Éclair.ttf"));
        Touch(archive().parent_path() / "beside.ttf");
        Touch(dir.path() / "outside.ttf");
        Touch(archive());
    }
    Path data() const { return dir.path() / "game" / "data"; }
    Path archive() const { return data() / "compiled" / "raw" / "library" / "compiled_fonts.bin"; }
    test::TempDir dir;
};

TEST_F(FontFilesTest, DefaultRootsAreTheArchivesFolderAndEachAbove)
{
    const std::vector<Path> roots = DefaultRoots(archive());
    ASSERT_GE(roots.size(), 5u);
    EXPECT_EQ(roots[0], archive().parent_path());
    EXPECT_EQ(roots[3], data());
    EXPECT_EQ(roots[4], data().parent_path());
    EXPECT_EQ(roots.back(), roots.back().root_path());
}

TEST_F(FontFilesTest, NamesResolveUnderTheFirstRootThatHoldsThem)
{
    const std::vector<Path> roots = DefaultRoots(archive());
    struct Case {
        const char* name;
        Path expected;  // empty: not found
    } cases[] = {
        {"fonts/Sans.ttf", data() / "fonts" / "Sans.ttf"},
        {"fonts\\Sans.ttf", data() / "fonts" / "Sans.ttf"},
        {"fonts\\deep/Mono.ttf", data() / "fonts" / "deep" / "Mono.ttf"},
        {"fonts//./deep\\\\Mono.ttf", data() / "fonts" / "deep" / "Mono.ttf"},
        {"beside.ttf", archive().parent_path() / "beside.ttf"},
        // Letter case does not count, also for the Latin-1 letters.
        {"FONTS/sans.TTF", data() / "fonts" / "Sans.ttf"},
        {"Fonts\\DEEP\\mono.ttf", data() / "fonts" / "deep" / "Mono.ttf"},
        {"fonts/üNÏCODE/éCLAIR.ttf", data() / U8("fonts/Ünïcode/Éclair.ttf")},
        // Not there, a folder, or not to be looked for.
        {"fonts/Serif.ttf", {}},
        {"fonts", {}},
        {"fonts/Sans.ttf/", {}},
        {"", {}},
        {"fonts/../fonts/Sans.ttf", {}},
        {"../data/fonts/Sans.ttf", {}},
        {"..\\outside.ttf", {}},
        {"/fonts/Sans.ttf", {}},
        {"\\fonts\\Sans.ttf", {}},
        {"C:fonts/Sans.ttf", {}},
        {"C:\\fonts\\Sans.ttf", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = ResolveFontFile(roots, c.name);
        if (c.expected.empty()) {
            EXPECT_FALSE(found) << found->string();
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_TRUE(fs::equivalent(*found, c.expected)) << found->string();
    }
}

TEST_F(FontFilesTest, AnAbsolutePathIsNotLookedForEvenWhereItExists)
{
    const std::string absolute = (data() / "fonts" / "Sans.ttf").generic_string();
    EXPECT_FALSE(ResolveFontFile(DefaultRoots(archive()), absolute));
}

TEST_F(FontFilesTest, ANamedRootIsTheOnlyOneLookedIn)
{
    EXPECT_TRUE(ResolveFontFile(data(), "fonts/Sans.ttf"));
    EXPECT_FALSE(ResolveFontFile(data() / "fonts", "fonts/Sans.ttf"));
    EXPECT_TRUE(ResolveFontFile(data() / "fonts", "sans.ttf"));
    // What lies above the named root stays unread.
    EXPECT_FALSE(ResolveFontFile(data(), "beside.ttf"));
    EXPECT_FALSE(ResolveFontFile(data(), "../../outside.ttf"));
}

TEST_F(FontFilesTest, TheExactNameWinsOverOneOfAnotherCase)
{
    Touch(data() / "fonts" / "sans.ttf");  // beside Sans.ttf, where letter case counts
    const Path folder = data() / "fonts";
    const bool caseCounts = !fs::equivalent(folder / "sans.ttf", folder / "Sans.ttf");
    if (!caseCounts)
        GTEST_SKIP() << "the file system does not tell letter case apart";
    EXPECT_EQ(ResolveFontFile(data(), "fonts/sans.ttf")->filename(), "sans.ttf");
    EXPECT_EQ(ResolveFontFile(data(), "fonts/Sans.ttf")->filename(), "Sans.ttf");
    // Of several that differ only in case, the first by name.
    EXPECT_EQ(ResolveFontFile(data(), "fonts/SANS.ttf")->filename(), "Sans.ttf");
}

} // namespace
} // namespace qm::fonts
