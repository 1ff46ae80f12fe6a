/*
 * Tests the search for Steam library folders and the game's archive within them. FakeHome builds a
 * temporary home with a Steam folder and two further libraries, and writes a libraryfolders.vdf
 * laid out as Steam writes it, using Quoted and LibraryFoldersVdf. SteamSearch pairs a home folder
 * with an optional Steam folder given by the system. SteamLibraryFolders lists the folders in
 * search order, each once. FindGameArchive returns the archive in the first of them that holds it.
 * ParseLibraryFolders is tested on its own against well-formed and malformed text.
 */
#include "platform/SteamLibrary.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::TempDir;

// The archive's place relative to a library folder. The search finds only a regular file at
// exactly this path.
const Path kGameArchive =
    Path("steamapps") / "common" / "corvane" / "data" / "compiled" / "raw" / "library" / "compiled_fonts.bin";

// A path as libraryfolders.vdf writes it: quoted, with \ escaped as \\.
std::string Quoted(const Path& path)
{
    // Backslashes and double quotes are escaped with a backslash, so C:\Games is written as
    // "C:\\Games".
    std::string text = "\"";
    for (const char c : PathToUtf8(path)) {
        if (c == '\\' || c == '"')
            text += '\\';
        text += c;
    }
    return text + "\"";
}

void WriteText(const Path& path, const std::string& text)
{
    // Parent folders are made first, so a text can be written at any depth inside the temporary
    // tree.
    fs::create_directories(path.parent_path());
    test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Writes a small file at the archive's place under the given library.
void PutGame(const Path& library) { WriteText(library / kGameArchive, "archive"); }

// The libraryfolders.vdf Steam writes: one block per library, the Steam
// folder itself first, with its label, content id, size and apps.
std::string LibraryFoldersVdf(const std::vector<Path>& libraries)
{
    // Libraries are keyed "0", "1" and so on in the given order. The label, contentid, totalsize
    // and apps entries are there so that the parser has to pass over them.
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n";
        text += "\t\t\"path\"\t\t" + Quoted(libraries[i]) + "\n";
        text += "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"7046612412829318811\"\n\t\t\"totalsize\"\t\t\"0\"\n";
        text += "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"434371213\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

// A home folder with Steam in ~/.local/share/Steam, whose libraryfolders.vdf
// lists the Steam folder and two more libraries elsewhere.
struct FakeHome {
    // dir must stay the first member: the paths below are built from it, and members are
    // initialised in declaration order.
    TempDir dir;
    Path home = dir / "home";
    Path steam = home / ".local" / "share" / "Steam";
    Path first = dir / "Games" / "First Library";
    Path second = dir / "Games" / "Second Library";

    // Each library gets a steamapps folder. The list names all three, the Steam folder first, as
    // Steam writes it.
    FakeHome()
    {
        for (const Path& folder : {steam, first, second})
            fs::create_directories(folder / "steamapps");
        WriteVdf(LibraryFoldersVdf({steam, first, second}));
    }
    void WriteVdf(const std::string& text) const { WriteText(steam / "steamapps" / "libraryfolders.vdf", text); }
    // The home folder, with no Steam folder given by the system.
    SteamSearch Search() const { return {home, {}}; }
};

// Turns an optional path into text, "(none)" when empty, so a failed comparison shows both sides
// readably.
std::string Text(const std::optional<Path>& path) { return path ? PathToUtf8(*path) : "(none)"; }

TEST(SteamLibrary, TheFirstLibraryWithTheGameWins)
{
    struct Case {
        const char* name;
        std::vector<int> withGame;  // 0: the Steam folder, 1 and 2: the listed libraries
        int found;                  // -1: none
    };
    for (const Case& c : {Case{"only in the second listed", {2}, 2}, Case{"in both listed", {1, 2}, 1},
                          Case{"in the Steam folder and a listed one", {0, 2}, 0},
                          Case{"only in the Steam folder", {0}, 0}, Case{"nowhere", {}, -1}}) {
        SCOPED_TRACE(c.name);
        const FakeHome h;
        const Path libraries[] = {h.steam, h.first, h.second};
        for (const int i : c.withGame)
            PutGame(libraries[i]);
        // The expected archive sits under the library at index found. For "in both listed", {1, 2}
        // gives index 1, because the earlier library wins.
        const std::optional<Path> expected =
            c.found < 0 ? std::nullopt : std::optional<Path>((libraries[c.found] / kGameArchive).make_preferred());
        EXPECT_EQ(Text(FindGameArchive(h.Search())), Text(expected));
    }
}

TEST(SteamLibrary, ListsTheSteamFolderThenItsLibrariesOnce)
{
    const FakeHome h;
    // The Steam folder is listed in its own file; it comes first, once.
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam, h.first, h.second}));

    // Listed twice, under another spelling, missing, or relative: once or not at all.
    h.WriteVdf("\"libraryfolders\" { \"0\" { \"path\" " + Quoted(h.second) + " } \"1\" { \"path\" " +
               Quoted(h.first / ".." / "Second Library") + " } \"2\" { \"path\" " + Quoted(h.dir / "gone") +
               " } \"3\" { \"path\" \"Games\" } \"4\" { \"path\" \"\" } \"5\" { \"path\" " + Quoted(h.first) +
               " } }");
    // Traced: second is kept; first/../Second Library is the same folder and is dropped; gone does
    // not exist; "Games" is relative; "" is empty; first is kept. The Steam folder still comes
    // first.
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam, h.second, h.first}));
}

TEST(SteamLibrary, WhatIsNotTheGamesArchiveIsNotFound)
{
    const FakeHome h;
    // A folder of the archive's name, and the archive under other names.
    fs::create_directories(h.steam / kGameArchive);
    WriteText(h.first / "steamapps" / "common" / "corvane" / "compiled_fonts.bin", "archive");
    WriteText(h.second / "common" / "corvane" / "data" / "compiled" / "raw" / "library" / "compiled_fonts.bin",
              "archive");
    EXPECT_EQ(Text(FindGameArchive(h.Search())), Text(std::nullopt));
}

TEST(SteamLibrary, NothingToSearch)
{
    const TempDir dir;
    // An empty search lists nothing, and neither does a home without a Steam folder.
    EXPECT_TRUE(SteamLibraryFolders({}).empty());
    EXPECT_TRUE(SteamLibraryFolders({dir.path(), {}}).empty());  // a home without Steam
    // A Steam folder given by the system that does not exist adds nothing.
    EXPECT_EQ(Text(FindGameArchive({dir.path(), dir / "missing"})), Text(std::nullopt));
}

TEST(SteamLibrary, TheSystemsSteamFolderComesFirst)
{
    const FakeHome h;
    const Path registered = h.dir / "Program Files" / "Steam";
    fs::create_directories(registered / "steamapps");
    WriteText(registered / "steamapps" / "libraryfolders.vdf", LibraryFoldersVdf({registered, h.second}));
    PutGame(h.first);
    PutGame(h.second);
    const SteamSearch search{h.home, registered};
    // The system's folder and its list come first, then the home's Steam folder and its list.
    // second, named in both lists, appears once, in its first place. The game is found there
    // because second precedes first.
    EXPECT_EQ(SteamLibraryFolders(search), (std::vector<Path>{registered, h.second, h.steam, h.first}));
    EXPECT_EQ(Text(FindGameArchive(search)), Text((h.second / kGameArchive).make_preferred()));
    // The same folder as steamPath and under home: searched once.
    EXPECT_EQ(SteamLibraryFolders({h.home, h.steam}), (std::vector<Path>{h.steam, h.first, h.second}));
}

TEST(SteamLibrary, ALinkedSteamFolderIsSearchedOnce)
{
    const FakeHome h;
    fs::create_directories(h.home / ".steam");
    std::error_code ec;
    // The error_code form reports a failure instead of throwing, so the test can skip where links
    // cannot be made.
    fs::create_directory_symlink(h.steam, h.home / ".steam" / "steam", ec);
    if (ec)
        GTEST_SKIP() << "no symbolic link can be made here: " << ec.message();
    PutGame(h.second);
    // ~/.steam/steam leads to the same folder as ~/.local/share/Steam, so it is listed once, under
    // the first path.
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam, h.first, h.second}));
    EXPECT_EQ(Text(FindGameArchive(h.Search())), Text((h.second / kGameArchive).make_preferred()));
}

TEST(SteamLibrary, SteamOnlyInDotSteam)
{
    const TempDir dir;
    const Path steam = dir / ".steam" / "steam";
    const Path library = dir / "lib";
    fs::create_directories(library);
    WriteText(steam / "steamapps" / "libraryfolders.vdf", LibraryFoldersVdf({steam, library}));
    PutGame(library);
    // With no ~/.local/share/Steam, the Steam folder is found at ~/.steam/steam.
    EXPECT_EQ(Text(FindGameArchive({dir.path(), {}})), Text((library / kGameArchive).make_preferred()));
}

TEST(SteamLibrary, AnUnreadableListStillSearchesTheSteamFolder)
{
    const FakeHome h;
    PutGame(h.first);
    const Path vdf = h.steam / "steamapps" / "libraryfolders.vdf";
    const std::string listing = LibraryFoldersVdf({h.first});

    // Larger than is read: the libraries it names are not searched.
    std::string huge = listing;
    // One byte over kMaxLibraryFoldersFile, padded with spaces: the file is not read, and only the
    // Steam folder itself is listed.
    huge.resize(kMaxLibraryFoldersFile + 1, ' ');
    h.WriteVdf(huge);
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam}));
    // Just small enough: read.
    huge.resize(kMaxLibraryFoldersFile);
    // At exactly the limit the file is read, and its library follows the Steam folder.
    h.WriteVdf(huge);
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam, h.first}));

    // A folder in its place.
    fs::remove(vdf);
    fs::create_directories(vdf);
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam}));
#ifndef _WIN32
    // A FIFO in its place is not waited on.
    fs::remove(vdf);
    // Reading a FIFO with no writer would block, so the search has to return without waiting on
    // it.
    ASSERT_EQ(::mkfifo(vdf.c_str(), 0600), 0);
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam}));
#endif
    // Binary junk.
    fs::remove(vdf);
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 37 + 11) % 256);
    h.WriteVdf(junk);
    EXPECT_EQ(SteamLibraryFolders(h.Search()), (std::vector<Path>{h.steam}));
}

using Paths = std::vector<std::string>;

TEST(LibraryFoldersText, WellFormed)
{
    struct Case {
        const char* name;
        std::string text;
        Paths paths;
    };
    const Case cases[] = {
        {"Windows paths with escaped backslashes, among other keys and blocks",
         R"("libraryfolders"
{
	"contentstatsid"		"-4531006227486513592"
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"2215658284383838127"
		"totalsize"		"0"
		"update_clean_bytes_tally"		"79088641"
		"time_last_update_verified"		"1700000000"
		"apps"
		{
			"228980"		"434371213"
			"1493710"		"1234"
		}
	}
	"1"
	{
		"label"		"Games \"fast\" disk"
		"path"		"D:\\SteamLibrary"
		"apps"
		{
		}
	}
}
)",
         {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
        {"the older form: numbered keys with the path as their value",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
         "\t\"1\"\t\t\"E:\\\\Steam Games\"\n\t\"2\"\t\t\"/mnt/games/steam\"\n}\n",
         {"E:\\Steam Games", "/mnt/games/steam"}},
        {"comments, bare words, conditions and no line breaks",
         "// written by hand\nlibraryfolders { 0 { path /a [$LINUX] // the first\n label x } "
         "\"1\"{\"path\"\"/b\"}}",
         {"/a", "/b"}},
        {"a backslash that escapes nothing is kept", R"("libraryfolders" { "0" { "path" "C:\Games\x" } })",
         {"C:\\Games\\x"}},
        {"paths outside libraryfolders and deeper down are not libraries",
         R"("other" { "0" { "path" "/no" } }
            "libraryfolders" { "path" "/no" "0" { "path" "/yes" "apps" { "path" "/no" "1" "/no" } } }
            "libraryfolders" { "1" { "path" "/again" } })",
         {"/yes", "/again"}},
        {"UTF-8 names", "\"libraryfolders\" { \"0\" { \"path\" \"/home/j\xC3\xBCrgen/Spiele\" } }",
         {"/home/j\xC3\xBCrgen/Spiele"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseLibraryFolders(c.text), c.paths);
    }
}

TEST(LibraryFoldersText, MalformedKeepsWhatCameBefore)
{
    // This root block is left open, so each case below can continue inside it.
    const std::string good = R"("libraryfolders" { "0" { "path" "/a" } )";
    struct Case {
        const char* name;
        std::string text;
        Paths paths;
    };
    std::string binary;
    for (int i = 0; i < 2048; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    // Parsing stops at the first fault and keeps the paths found before it. At the end of the
    // text, blocks still open are closed, so a complete path inside them counts. A NUL byte stays
    // part of a path. In the deep case the path lies far below any library block, so nothing is
    // found there.
    const Case cases[] = {
        {"empty", "", {}},
        {"only blanks and a comment", " \n\t// nothing\n", {}},
        {"unclosed blocks", good + "\"1\" { \"path\" \"/b\"", {"/a", "/b"}},
        {"a brace that closes nothing", good + "} } \"x\" { \"0\" { \"path\" \"/c\" } }", {"/a"}},
        {"a block without a key", good + "{ \"1\" { \"path\" \"/b\" } }", {"/a"}},
        {"an unterminated string", good + "\"1\" { \"path\" \"/b", {"/a"}},
        {"an unterminated string ending in a backslash", good + "\"1\" { \"path\" \"/b\\", {"/a"}},
        {"a key without a value", good + "\"1\" { \"path\" }", {"/a"}},
        {"a key at the end", good + "\"1\"", {"/a"}},
        {"a comment at the end without a line break", good + "// x", {"/a"}},
        {"NUL bytes", "\"libraryfolders\" { \"0\" { \"path\" \"/a\0b\" } }"s, {"/a\0b"s}},
        {"binary junk", binary, {}},
        {"binary junk after", good + binary, {"/a"}},
        {"deep blocks", "\"libraryfolders\" {" + [] {
             std::string deep;
             for (int i = 0; i < 100000; ++i)
                 deep += "\"k\" { ";
             return deep;
         }() + "\"path\" \"/deep\"",
         {}},
        {"only braces", std::string(100000, '{') + std::string(100000, '}'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseLibraryFolders(c.text), c.paths);
    }
}

} // namespace
} // namespace qm
