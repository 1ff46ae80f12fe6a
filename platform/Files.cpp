#include "Files.h"

#include "CodePage.h"
#include "Errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qm {
namespace fs = std::filesystem;

namespace {

// Each takes the file's name and the reason.
constexpr Pattern kCannotOpen = QM_TEXT("files", "Cannot open file \"%1\". %2");
constexpr Pattern kCannotCreate = QM_TEXT("files", "Cannot create file \"%1\". %2");
constexpr Pattern kCannotWrite = QM_TEXT("files", "Cannot write file \"%1\". %2");
// Reasons of our own; the others are the system's.
constexpr Pattern kNotRegular = QM_TEXT("files", "Not a regular file");
constexpr Pattern kReadOnly = QM_TEXT("files", "The file is read-only");

// The longest run of bytes one read or write call is given.
constexpr std::size_t kChunk = 1u << 30;

[[noreturn]] void Fail(Pattern what, const Path& path, Message reason)
{
    throw FileError(Message(what, {PathToUtf8(path), std::move(reason)}));
}

[[noreturn]] void Fail(Pattern what, const Path& path, int error)
{
    Fail(what, path, SystemErrorText(error ? error : EIO));
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Reset(int fd)
    {
        Close();
        fd_ = fd;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now; false (with errno set) when closing reported an error.
    bool Close()
    {
        if (fd_ < 0)
            return true;
#ifdef _WIN32
        const int result = ::_close(fd_);
#else
        const int result = ::close(fd_);
#endif
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

#ifdef _WIN32
using StatBuffer = struct _stat64;
bool StatPath(const Path& path, StatBuffer& st) { return ::_wstat64(path.c_str(), &st) == 0; }
bool StatHandle(int fd, StatBuffer& st) { return ::_fstat64(fd, &st) == 0; }
bool IsRegular(const StatBuffer& st) { return (st.st_mode & _S_IFMT) == _S_IFREG; }
bool IsDirectory(const StatBuffer& st) { return (st.st_mode & _S_IFMT) == _S_IFDIR; }
#else
using StatBuffer = struct stat;
bool StatPath(const Path& path, StatBuffer& st) { return ::stat(path.c_str(), &st) == 0; }
bool StatHandle(int fd, StatBuffer& st) { return ::fstat(fd, &st) == 0; }
bool IsRegular(const StatBuffer& st) { return S_ISREG(st.st_mode); }
bool IsDirectory(const StatBuffer& st) { return S_ISDIR(st.st_mode); }
#endif

// Opens an existing file for reading, never waiting on it: a FIFO or a
// device opens at once and is then refused as not a regular file.
int OpenForReading(const Path& path)
{
#ifdef _WIN32
    // Others may read meanwhile, not write.
    int fd = -1;
    errno = ::_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0);
    return fd;
#else
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
}

// Creates a new file for writing; fails with EEXIST when the name is taken.
int CreateExclusively(const Path& path)
{
#ifdef _WIN32
    int fd = -1;
    errno = ::_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                        _S_IREAD | _S_IWRITE);
    return fd;
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// Reads up to `size` bytes; the number read, or -1 with errno set.
long long ReadSome(int fd, std::uint8_t* dest, std::size_t size)
{
#ifdef _WIN32
    return ::_read(fd, dest, static_cast<unsigned>(std::min(size, kChunk)));
#else
    for (;;) {
        const ssize_t got = ::read(fd, dest, std::min(size, kChunk));
        if (got >= 0 || errno != EINTR)
            return got;
    }
#endif
}

// Writes all `size` bytes; false with errno set when that fails.
bool WriteAll(int fd, const std::uint8_t* src, std::size_t size)
{
    while (size > 0) {
#ifdef _WIN32
        const long long put = ::_write(fd, src, static_cast<unsigned>(std::min(size, kChunk)));
#else
        const ssize_t put = ::write(fd, src, std::min(size, kChunk));
        if (put < 0 && errno == EINTR)
            continue;
#endif
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        src += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool FlushToDisk(int fd)
{
#ifdef _WIN32
    return ::_commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

void SyncFolder([[maybe_unused]] const Path& folder)
{
#ifndef _WIN32
    // Makes the rename itself durable; a failure here loses nothing.
    const Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
#endif
}

// The path that a chain of symbolic links at `path` ends in, whether that
// file exists or not; `path` itself when it is no link.
Path FollowLinks(const Path& path)
{
    Path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)))
            return current;
        const Path next = fs::read_symlink(current, ec);
        if (ec)
            Fail(kCannotCreate, path, ec.value());
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    Fail(kCannotCreate, path, ELOOP);
}

// True when the user must not overwrite the file: it has no write
// permission at all (which holds for root as well), or none for this user.
bool IsReadOnly([[maybe_unused]] const Path& path, [[maybe_unused]] const StatBuffer& st)
{
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
#endif
}

// The longest file name the folder takes, in the units of PathString.
std::size_t NameMax([[maybe_unused]] const Path& folder)
{
#ifdef _WIN32
    return 255;
#else
    const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : 255;
#endif
}

// The first `length` units of a name, never cutting a character in two.
PathString NamePrefix(const PathString& name, std::size_t length)
{
    if (length >= name.size())
        return name;
#ifdef _WIN32
    while (length > 0 && name[length] >= 0xDC00 && name[length] <= 0xDFFF)
        --length;  // the second half of a surrogate pair
#else
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;  // a UTF-8 continuation byte
#endif
    return name.substr(0, length);
}

PathString RandomSuffix()
{
    static std::mt19937_64 random{std::random_device{}()};
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    PathString s;
    for (int i = 0; i < 8; ++i)
        s.push_back(static_cast<PathString::value_type>(kChars[random() % 36]));
    return s;
}

// A name for the temporary file beside `target`: ".NAME.XXXXXXXX.tmp", with
// NAME shortened so that the whole fits wherever the target's name fits.
Path TemporaryName(const Path& target, const Path& folder)
{
    static const PathString kDot(1, '.');
    static const PathString kTmp = Path(".tmp").native();
    const PathString suffix = kDot + RandomSuffix() + kTmp;
    const std::size_t room = NameMax(folder) - std::min(NameMax(folder), suffix.size() + 1);
    PathString name = kDot;
    name += NamePrefix(target.filename().native(), room);
    name += suffix;
    return folder / name;
}

// Gives the temporary file the owner, group and permissions of the file it
// replaces, as far as the system lets this user.
void KeepOwnerAndMode([[maybe_unused]] int fd, [[maybe_unused]] const StatBuffer& st)
{
#ifndef _WIN32
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Neither could be kept: the file is this user's, as a new one is.
    }
    ::fchmod(fd, st.st_mode & 07777);
#endif
}

void Replace(const Path& temp, const Path& target, const Path& path)
{
#ifdef _WIN32
    if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(kCannotCreate, path, WindowsErrorText(::GetLastError()));
#else
    if (::rename(temp.c_str(), target.c_str()) != 0)
        Fail(kCannotCreate, path, errno);
#endif
}

} // namespace

bool FileExists(const Path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !path.empty() && !ec && fs::exists(status) && !fs::is_directory(status);
}

PathString ExtensionOf(const Path& path)
{
    const PathString& s = path.native();
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = s[i];
#ifdef _WIN32
        if (c == L'\\' || c == L'/' || c == L':')
#else
        if (c == '/')
#endif
            start = i + 1;
    }
    const auto dot = s.rfind(static_cast<PathString::value_type>('.'));
    if (dot == PathString::npos || dot < start)
        return {};
    return s.substr(dot);
}

Path WithExtension(const Path& path, const PathString& ext)
{
    const PathString& s = path.native();
    const PathString old = ExtensionOf(path);
    return Path(s.substr(0, s.size() - old.size()) + ext);
}

std::string PathToUtf8(const Path& path)
{
#ifdef _WIN32
    const std::u8string u8 = Path(path).make_preferred().u8string();
#else
    const std::u8string u8 = path.u8string();
#endif
    return std::string(u8.begin(), u8.end());
}

#ifdef _WIN32
namespace {

std::optional<FileIdentity> IdentityOfHandle(HANDLE handle)
{
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return std::nullopt;
    // The file id of every file system that has one; wine also gives it for
    // the standard handles, where GetFileInformationByHandle fails.
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        FileIdentity identity{id.VolumeSerialNumber, 0, 0};
        std::memcpy(&identity.index, id.FileId.Identifier, 8);
        std::memcpy(&identity.indexHigh, id.FileId.Identifier + 8, 8);
        return identity;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0};
}

} // namespace

std::optional<FileIdentity> IdentityOf(const Path& path)
{
    // No access asked for: only the file's attributes are read, whoever
    // holds it open.
    const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOfHandle(handle);
    ::CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> IdentityOf(StandardStream stream)
{
    return IdentityOfHandle(::GetStdHandle(stream == StandardStream::Input ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE));
}
#else
namespace {

FileIdentity IdentityOfStat(const struct stat& st)
{
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), 0};
}

} // namespace

std::optional<FileIdentity> IdentityOf(const Path& path)
{
    struct stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return IdentityOfStat(st);
}

std::optional<FileIdentity> IdentityOf(StandardStream stream)
{
    struct stat st{};
    if (::fstat(stream == StandardStream::Input ? STDIN_FILENO : STDOUT_FILENO, &st) != 0)
        return std::nullopt;
    return IdentityOfStat(st);
}
#endif

std::string SystemErrorText(int error) { return std::generic_category().message(error); }

#ifdef _WIN32
std::string WindowsErrorText(unsigned long error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    if (buffer)
        ::LocalFree(buffer);
    // The box adds its own full stop.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    if (text.empty())
        return "System error " + std::to_string(error);
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
#endif

void ReadWholeFile(const Path& path, const std::function<std::uint8_t*(std::size_t)>& buffer, std::size_t& size)
{
    // Refused before opening: opening a FIFO or a device can wait, or do
    // something of its own.
    StatBuffer st{};
    if (!StatPath(path, st))
        Fail(kCannotOpen, path, errno);
    if (!IsRegular(st))
        Fail(kCannotOpen, path, IsDirectory(st) ? Message(SystemErrorText(EISDIR)) : Message(kNotRegular));

    const Descriptor fd(OpenForReading(path));
    if (!fd.Valid())
        Fail(kCannotOpen, path, errno);
    // Checked again on what was opened, in case the path was swapped.
    if (!StatHandle(fd.Get(), st))
        Fail(kCannotOpen, path, errno);
    if (!IsRegular(st))
        Fail(kCannotOpen, path, kNotRegular);

    const auto length = static_cast<std::size_t>(st.st_size);
    std::uint8_t* dest = buffer(length);
    std::size_t got = 0;
    while (got < length) {
        const long long n = ReadSome(fd.Get(), dest + got, length - got);
        if (n < 0)
            Fail(kCannotOpen, path, errno);
        if (n == 0)
            break;  // the file shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    size = got;
}

void SaveFileReplacing(const Path& path, const void* data, std::size_t size)
{
    SaveFileReplacing(path, {std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size)});
}

void SaveFileReplacing(const Path& path, const std::vector<std::span<const std::uint8_t>>& pieces)
{
    SaveFileReplacing(path, [&pieces](const ByteSink& write) {
        for (const auto& piece : pieces)
            write(piece.data(), piece.size());
    });
}

void SaveFileReplacing(const Path& path, const std::function<void(const ByteSink& write)>& produce)
{
    // A link stays; the file it names, existing or not, is written.
    const Path target = FollowLinks(path);
    const Path folder = target.parent_path();

    StatBuffer st{};
    const bool exists = StatPath(target, st);
    if (!exists && errno != ENOENT)
        Fail(kCannotCreate, path, errno);
    if (exists) {
        if (IsDirectory(st))
            Fail(kCannotCreate, path, EISDIR);
        if (!IsRegular(st))
            Fail(kCannotCreate, path, kNotRegular);
        if (IsReadOnly(target, st))
            Fail(kCannotCreate, path, kReadOnly);
    }

    Path temp;
    Descriptor fd;
    for (int attempt = 0; attempt < 16 && !fd.Valid(); ++attempt) {
        temp = TemporaryName(target, folder);
        errno = 0;
        fd.Reset(CreateExclusively(temp));
        if (!fd.Valid() && errno != EEXIST)
            break;
    }
    if (!fd.Valid())
        Fail(kCannotCreate, path, errno ? errno : EEXIST);

    try {
        const auto discard = [&](Pattern what, int error) {
            fd.Close();
            Fail(what, path, error);
        };
        if (exists)
            KeepOwnerAndMode(fd.Get(), st);
        produce([&](const void* data, std::size_t size) {
            if (!WriteAll(fd.Get(), static_cast<const std::uint8_t*>(data), size))
                discard(kCannotWrite, errno);
        });
        if (!FlushToDisk(fd.Get()))
            discard(kCannotWrite, errno);
        if (!fd.Close())
            Fail(kCannotWrite, path, errno);
        Replace(temp, target, path);
    } catch (...) {
        // Closed first: an open file cannot be removed on Windows.
        fd.Close();
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    SyncFolder(folder);
}

} // namespace qm
