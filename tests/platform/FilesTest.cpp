#include <algorithm>
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace qm {
namespace {

namespace fs = std::filesystem;
using FileBytes = std::vector<std::uint8_t>;

std::string U8(const Path& path) { return PathToUtf8(path); }

// The message a failing call throws, or "" when it does not fail.
template <class Call>
std::string FailureOf(Call&& call)
{
    try {
        call();
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

FileBytes ReadFile(const Path& path)
{
    FileBytes bytes;
    std::size_t size = 0;
    ReadWholeFile(path, [&bytes](std::size_t n) {
        bytes.resize(n);
        return bytes.data();
    }, size);
    bytes.resize(size);
    return bytes;
}

TEST(Files, ExistsForAnythingButFolders)
{
    test::TempDir dir;
    test::WriteBytes(dir / "f.bin", {1});
    fs::create_directory(dir / "sub.bin");
    EXPECT_TRUE(FileExists(dir / "f.bin"));
    EXPECT_FALSE(FileExists(dir / "sub.bin"));
    EXPECT_FALSE(FileExists(dir / "none.bin"));
    EXPECT_FALSE(FileExists(""));
#ifndef _WIN32
    // A FIFO exists: Open takes it as named and refuses it, rather than
    // offering a dialog for a path that is there.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(FileExists(dir / "pipe"));
    fs::create_symlink(dir / "gone.bin", dir / "dangling.bin");
    EXPECT_FALSE(FileExists(dir / "dangling.bin"));
#endif
}

TEST(Files, ExtensionOfTheLastComponent)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/a/compiled_fonts.bin", ".bin"},
        {"/a/fonts", ""},
        {"/a.dir/fonts", ""},
        {"/a/fonts.", "."},
        {"/a/archive.tar.gz", ".gz"},
        {"/a/.hidden", ".hidden"},
        {"fonts", ""},
    };
    for (const auto& [path, ext] : cases)
        EXPECT_EQ(Path(ExtensionOf(path)), Path(ext)) << path;

    const PathString bin = Path(".bin").native();
    EXPECT_EQ(WithExtension("/a/fonts", bin), Path("/a/fonts.bin"));
    EXPECT_EQ(WithExtension("/a.dir/fonts.dat", bin), Path("/a.dir/fonts.bin"));
    EXPECT_EQ(WithExtension("/a/fonts.", bin), Path("/a/fonts.bin"));
}

TEST(Files, ReadsRegularFilesAndLinksToThem)
{
    test::TempDir dir;
    test::WriteBytes(dir / "f.bin", {1, 2, 3});
    test::WriteBytes(dir / "empty.bin", {});
    EXPECT_EQ(ReadFile(dir / "f.bin"), (FileBytes{1, 2, 3}));
    EXPECT_TRUE(ReadFile(dir / "empty.bin").empty());
#ifndef _WIN32
    fs::create_symlink("f.bin", dir / "link.bin");
    EXPECT_EQ(ReadFile(dir / "link.bin"), (FileBytes{1, 2, 3}));
#endif
    EXPECT_EQ(FailureOf([&] { ReadFile(dir / "none.bin"); }),
              "Cannot open file \"" + U8(dir / "none.bin") + "\". " + SystemErrorText(ENOENT));
}

#ifndef _WIN32
TEST(Files, ReadingAFifoOrDeviceIsRefusedAtOnce)
{
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "null.bin");
    fs::create_symlink(dir / "pipe", dir / "pipe-link.bin");

    for (const Path& path : {dir / "pipe", dir / "pipe-link.bin", Path("/dev/null"), dir / "null.bin"}) {
        // Read on a thread: a read that waits on the FIFO is released by a
        // writer once the wait has shown.
        auto result = std::async(std::launch::async, [path] { return FailureOf([&] { ReadFile(path); }); });
        if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            const int writer = ::open((dir / "pipe").c_str(), O_WRONLY | O_NONBLOCK);
            result.wait();
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << "reading " << path << " waited";
            continue;
        }
        EXPECT_EQ(result.get(), "Cannot open file \"" + U8(path) + "\". Not a regular file") << path;
    }
    EXPECT_EQ(FailureOf([&] { ReadFile(dir.path()); }),
              "Cannot open file \"" + U8(dir.path()) + "\". " + SystemErrorText(EISDIR));
}
#endif

TEST(Files, SaveReplacesWholeAndLeavesNothingBehind)
{
    test::TempDir dir;
    const auto target = dir / "compiled_fonts.bin";
    test::WriteBytes(target, {9, 9, 9, 9, 9, 9, 9, 9});
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    const std::uint8_t data[] = {1, 2, 3};
    SaveFileReplacing(target, data, sizeof data);
    EXPECT_EQ(test::ReadBytes(target), (FileBytes{1, 2, 3}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
#ifndef _WIN32
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif

    SaveFileReplacing(target, nullptr, 0);
    EXPECT_TRUE(test::ReadBytes(target).empty());
}

// Names as long as the file system takes: the temporary file's name must fit
// as well, both when the file is new and when it is replaced.
TEST(Files, SaveTakesAnyNameTheFileSystemTakes)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows limits a whole path to 260 characters, so a 255-character name does not fit "
                    "beside the temporary folder's path";
#endif
    test::TempDir dir;
    const std::string e2 = "\xC3\xA9";  // U+00E9, two bytes in UTF-8
    const std::string names[] = {
        std::string(242, 'n'),
        std::string(250, 'n'),
        std::string(255, 'n'),
        std::string(253, 'n') + e2,         // a character ends at the last byte
        [&] {                               // two-byte characters all the way
            std::string s = "a";
            while (s.size() + 2 <= 255)
                s += e2;
            return s;
        }(),
    };
    for (const std::string& name : names) {
        const Path target = dir.path() / fs::path(std::u8string(name.begin(), name.end()));
        const std::uint8_t first[] = {1};
        const std::uint8_t second[] = {2, 2};
        EXPECT_EQ(FailureOf([&] { SaveFileReplacing(target, first, 1); }), "") << name.size();
        EXPECT_EQ(FailureOf([&] { SaveFileReplacing(target, second, 2); }), "") << name.size();
        EXPECT_EQ(test::ReadBytes(target), (FileBytes{2, 2})) << name.size();
        EXPECT_EQ(dir.Entries().size(), 1u) << name.size();
        fs::remove(target);
    }
}

TEST(Files, SaveRefusesAReadOnlyFile)
{
    test::TempDir dir;
    const auto target = dir / "compiled_fonts.bin";
    test::WriteBytes(target, {9, 9});
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::uint8_t data[] = {1};
    // Root ignores permissions; the save refuses all the same.
    EXPECT_EQ(FailureOf([&] { SaveFileReplacing(target, data, 1); }),
              "Cannot create file \"" + U8(target) + "\". The file is read-only");
    EXPECT_EQ(test::ReadBytes(target), (FileBytes{9, 9}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
TEST(Files, SaveKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    test::TempDir dir;
    const auto target = dir / "compiled_fonts.bin";
    test::WriteBytes(target, {9});
    ASSERT_EQ(::chown(target.c_str(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::uint8_t data[] = {1};
    SaveFileReplacing(target, data, 1);
    struct stat st{};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(test::ReadBytes(target), FileBytes{1});
}

TEST(Files, SaveReplacesOnlyRegularFiles)
{
    // Never a system device: a save that went wrong would replace it.
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir / "pipe-link.bin");
    std::vector<Path> targets = {dir / "pipe", dir / "pipe-link.bin"};
    const bool device = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (device) {
        fs::create_symlink("null", dir / "null-link.bin");
        targets.push_back(dir / "null-link.bin");
    }
    const std::uint8_t data[] = {1};
    for (const Path& path : targets)
        EXPECT_EQ(FailureOf([&] { SaveFileReplacing(path, data, 1); }),
                  "Cannot create file \"" + U8(path) + "\". Not a regular file");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_symlink(dir / "pipe-link.bin"));
    if (device) {
        EXPECT_TRUE(fs::is_character_file(dir / "null"));
        EXPECT_TRUE(fs::is_symlink(dir / "null-link.bin"));
    }
    EXPECT_EQ(dir.Entries().size(), targets.size() + (device ? 1 : 0));
    if (!device)
        GTEST_SKIP() << "the FIFO cases ran; a device node could not be made here (needs root)";
}

TEST(Files, SaveThroughALinkWritesTheFileItNames)
{
    test::TempDir dir;
    fs::create_directory(dir / "sub");
    test::WriteBytes(dir / "real.bin", {7});
    fs::create_symlink(dir / "real.bin", dir / "live.bin");
    fs::create_symlink("sub/new.bin", dir / "dangling.bin");   // relative to the link's folder
    fs::create_symlink("dangling.bin", dir / "chain.bin");      // a link to a dangling link
    fs::create_symlink(dir / "missing" / "x.bin", dir / "nowhere.bin");

    const std::uint8_t data[] = {8};
    SaveFileReplacing(dir / "live.bin", data, 1);
    EXPECT_TRUE(fs::is_symlink(dir / "live.bin"));
    EXPECT_EQ(test::ReadBytes(dir / "real.bin"), FileBytes{8});

    SaveFileReplacing(dir / "chain.bin", data, 1);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.bin"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.bin"));
    EXPECT_EQ(test::ReadBytes(dir / "sub" / "new.bin"), FileBytes{8});

    EXPECT_EQ(FailureOf([&] { SaveFileReplacing(dir / "nowhere.bin", data, 1); }),
              "Cannot create file \"" + U8(dir / "nowhere.bin") + "\". " + SystemErrorText(ENOENT));
    EXPECT_TRUE(fs::is_symlink(dir / "nowhere.bin"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}
#endif

// A file is the same under every name it has: another spelling of its path,
// a hard link, a symbolic link; another file with the same bytes is not.
TEST(Files, IdentityTellsFilesApartWhateverTheirNames)
{
    test::TempDir dir;
    test::WriteBytes(dir / "a.bin", {1});
    test::WriteBytes(dir / "b.bin", {1});
    fs::create_directory(dir / "sub");
    fs::create_hard_link(dir / "a.bin", dir / "sub" / "hard.bin");

    const auto a = IdentityOf(dir / "a.bin");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(IdentityOf(dir / "sub" / ".." / "a.bin"), a);
    EXPECT_EQ(IdentityOf(dir / "sub" / "hard.bin"), a);
    EXPECT_NE(IdentityOf(dir / "b.bin"), a);
    EXPECT_NE(IdentityOf(dir / "sub"), a);
    EXPECT_FALSE(IdentityOf(dir / "none.bin").has_value());
#ifndef _WIN32
    fs::create_symlink(dir / "a.bin", dir / "link.bin");
    fs::create_symlink("link.bin", dir / "chain.bin");
    EXPECT_EQ(IdentityOf(dir / "link.bin"), a);
    EXPECT_EQ(IdentityOf(dir / "chain.bin"), a);
#endif
}

// Messages name paths with the system's separators.
TEST(Files, MessagesShowTheSystemsSeparators)
{
#ifdef _WIN32
    EXPECT_EQ(PathToUtf8(Path("C:/Users/me/Mods/compiled_fonts.bin")), "C:\\Users\\me\\Mods\\compiled_fonts.bin");
    EXPECT_EQ(PathToUtf8(Path(u8"C:/Mods/caf\u00E9.bin")), "C:\\Mods\\caf\xC3\xA9.bin");
#else
    // A backslash is a character of a name here.
    EXPECT_EQ(PathToUtf8(Path("/home/me/a\\b.bin")), "/home/me/a\\b.bin");
#endif
    // So do the file routines' messages, for a path given with "/".
    const std::string message = FailureOf([] { SaveFileReplacing(Path("no-such-folder/x/a.bin"), "", 0); });
#ifdef _WIN32
    EXPECT_NE(message.find("\"no-such-folder\\x\\a.bin\""), std::string::npos) << message;
#else
    EXPECT_NE(message.find("\"no-such-folder/x/a.bin\""), std::string::npos) << message;
#endif
}

// Folders and names in other scripts: Latin-1, Cyrillic, CJK, and a
// character outside the basic plane.
TEST(Files, NonAsciiFoldersAndNames)
{
    test::TempDir dir;
    const char8_t* names[] = {u8"caf\u00E9", u8"\u0448\u0440\u0438\u0444\u0442", u8"\u5B57\u4F53", u8"\U0001F58B"};
    for (const char8_t* name : names) {
        const Path folder = dir.path() / Path(std::u8string(name));
        fs::create_directory(folder);
        const Path target = folder / Path(std::u8string(name) + u8" fonts.bin");
        const std::uint8_t first[] = {1, 2};
        const std::uint8_t second[] = {3};
        SaveFileReplacing(target, first, sizeof first);   // a new file
        EXPECT_EQ(ReadFile(target), (FileBytes{1, 2})) << U8(target);
        SaveFileReplacing(target, second, sizeof second);  // replaced
        EXPECT_EQ(ReadFile(target), FileBytes{3}) << U8(target);
        EXPECT_TRUE(FileExists(target));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << U8(target);
        EXPECT_EQ(FailureOf([&] { ReadFile(folder / "none.bin"); }),
                  "Cannot open file \"" + U8(folder / "none.bin") + "\". " + SystemErrorText(ENOENT));
    }
}

#ifdef _WIN32
// A target that another program holds open: where its share mode forbids
// deleting it, the save fails with a message naming the path and the target
// keeps its bytes; in every case no temporary file is left.
TEST(Files, TargetHeldOpenWithEachShareMode)
{
    test::TempDir dir;
    const Path target = dir / "compiled_fonts.bin";
    struct Mode {
        const char* name;
        DWORD share;
    };
    const Mode modes[] = {
        {"none", 0},
        {"read", FILE_SHARE_READ},
        {"read and write", FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"delete", FILE_SHARE_DELETE},
        {"all", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    };
    for (const Mode& mode : modes) {
        test::WriteBytes(target, {9, 9});
        const HANDLE held = ::CreateFileW(target.c_str(), GENERIC_READ, mode.share, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << mode.name;
        const std::uint8_t data[] = {1};
        const std::string failure = FailureOf([&] { SaveFileReplacing(target, data, 1); });
        ::CloseHandle(held);
        if (mode.share & FILE_SHARE_DELETE) {
            // Windows replaces a file shared for deletion; wine refuses. Either
            // way, whole: the new bytes, or the old ones and a message.
            if (failure.empty())
                EXPECT_EQ(test::ReadBytes(target), FileBytes{1}) << mode.name;
            else
                EXPECT_EQ(test::ReadBytes(target), (FileBytes{9, 9})) << mode.name << ": " << failure;
            EXPECT_TRUE(failure.empty() || failure.rfind("Cannot create file \"" + U8(target) + "\". ", 0) == 0)
                << mode.name << ": " << failure;
        } else {
            EXPECT_EQ(failure.rfind("Cannot create file \"" + U8(target) + "\". ", 0), 0u) << mode.name << ": " << failure;
            EXPECT_EQ(test::ReadBytes(target), (FileBytes{9, 9})) << mode.name;
        }
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"}) << mode.name;
    }
}
#endif

TEST(Files, FailedSaveLeavesTheTargetAndNoTemporaryFile)
{
    test::TempDir dir;
    const std::uint8_t data[] = {1};

    // A folder in the way of the target cannot be replaced by a file.
    fs::create_directory(dir / "taken.bin");
    test::WriteBytes(dir / "taken.bin" / "inside", {5});
    EXPECT_EQ(FailureOf([&] { SaveFileReplacing(dir / "taken.bin", data, 1); }),
              "Cannot create file \"" + U8(dir / "taken.bin") + "\". " + SystemErrorText(EISDIR));
    EXPECT_EQ(test::ReadBytes(dir / "taken.bin" / "inside"), FileBytes{5});
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken.bin"});

    // Bytes made as they are written, their maker failing halfway.
    test::WriteBytes(dir / "kept.bin", {7, 7});
    EXPECT_THROW(SaveFileReplacing(dir / "kept.bin",
                                   [&](const ByteSink& write) {
                                       write(data, 1);
                                       throw Exception("the bytes ran out");
                                   }),
                 Exception);
    EXPECT_EQ(test::ReadBytes(dir / "kept.bin"), (FileBytes{7, 7}));
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"kept.bin", "taken.bin"}));

    // A folder that does not exist.
    EXPECT_EQ(FailureOf([&] { SaveFileReplacing(dir / "nowhere" / "x.bin", data, 1); }),
              "Cannot create file \"" + U8(dir / "nowhere" / "x.bin") + "\". " + SystemErrorText(ENOENT));
}

} // namespace
} // namespace qm
