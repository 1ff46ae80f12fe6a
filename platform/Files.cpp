#include "Files.h"

#include "Errors.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qm {
namespace fs = std::filesystem;

namespace {

std::string Quoted(const Path& path) { return "\"" + PathToUtf8(path) + "\""; }

[[noreturn]] void Fail(const char* what, const Path& path, int error)
{
    throw EFileError(std::string(what) + " " + Quoted(path) + ". " + SystemErrorText(error));
}

std::FILE* OpenFile(const Path& path, bool forWriting)
{
#ifdef _WIN32
    // Reading lets others read meanwhile, not write.
    return forWriting ? _wfsopen(path.c_str(), L"wbx", _SH_DENYRW) : _wfsopen(path.c_str(), L"rb", _SH_DENYWR);
#else
    return std::fopen(path.c_str(), forWriting ? "wbx" : "rb");
#endif
}

bool FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

void SyncFolder([[maybe_unused]] const Path& folder)
{
#ifndef _WIN32
    // Makes the rename itself durable; a failure here loses nothing.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

PathString TempSuffix()
{
    static std::mt19937_64 random{std::random_device{}()};
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    PathString s;
    for (int i = 0; i < 8; ++i)
        s.push_back(static_cast<PathString::value_type>(kChars[random() % 36]));
    return s;
}

} // namespace

bool FileExists(const Path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

PathString ExtractFileExt(const Path& path)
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

Path ChangeFileExt(const Path& path, const PathString& ext)
{
    const PathString& s = path.native();
    const PathString old = ExtractFileExt(path);
    return Path(s.substr(0, s.size() - old.size()) + ext);
}

std::string PathToUtf8(const Path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string SystemErrorText(int error) { return std::generic_category().message(error); }

void ReadWholeFile(const Path& path, const std::function<std::uint8_t*(std::size_t)>& buffer, std::size_t& size)
{
    std::FILE* file = OpenFile(path, false);
    if (!file)
        Fail("Cannot open file", path, errno);
    std::error_code ec;
    const auto length = fs::file_size(path, ec);
    if (ec) {
        std::fclose(file);
        Fail("Cannot open file", path, ec.value());
    }
    try {
        std::uint8_t* dest = buffer(static_cast<std::size_t>(length));
        errno = 0;
        const std::size_t got = length == 0 ? 0 : std::fread(dest, 1, static_cast<std::size_t>(length), file);
        if (got < length && std::ferror(file))
            Fail("Cannot open file", path, errno ? errno : EIO);
        size = got;
    } catch (...) {
        std::fclose(file);
        throw;
    }
    std::fclose(file);
}

void SaveFileReplacing(const Path& path, const void* data, std::size_t size)
{
    // Write beside the file a link points to, so that the link survives.
    std::error_code ec;
    Path target = path;
    if (fs::is_symlink(path, ec)) {
        Path resolved = fs::canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    const Path folder = target.parent_path();

    Path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        PathString name = PathString(1, '.') + target.filename().native();
        name += PathString(1, '.') + TempSuffix() + Path(".tmp").native();
        temp = folder / name;
        errno = 0;
        file = OpenFile(temp, true);
        if (!file && errno != EEXIST)
            break;
    }
    if (!file)
        Fail("Cannot create file", path, errno ? errno : EEXIST);

    const auto discard = [&](const char* what, int error) {
        std::fclose(file);
        std::error_code ignored;
        fs::remove(temp, ignored);
        Fail(what, path, error ? error : EIO);
    };
    errno = 0;
    if (size != 0 && std::fwrite(data, 1, size, file) != size)
        discard("Cannot write file", errno);
    errno = 0;
    if (!FlushToDisk(file))
        discard("Cannot write file", errno);
    errno = 0;
    if (std::fclose(file) != 0) {
        const int error = errno;
        std::error_code ignored;
        fs::remove(temp, ignored);
        Fail("Cannot write file", path, error ? error : EIO);
    }

    // A replaced file keeps its permissions.
    const auto status = fs::status(target, ec);
    if (!ec && fs::is_regular_file(status))
        fs::permissions(temp, status.permissions(), ec);

    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        Fail("Cannot create file", path, ec.value());
    }
    SyncFolder(folder);
}

} // namespace qm
