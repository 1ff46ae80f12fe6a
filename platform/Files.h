#pragma once
// File helpers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

using Path = std::filesystem::path;
using PathString = Path::string_type;

// True when something other than a folder exists at the path (following
// links); false for folders, dangling links and anything that cannot be
// looked at.
bool FileExists(const Path& path);

// The extension of the last path component, its dot included: everything
// from the component's last "."; empty when the component has no ".".
PathString ExtensionOf(const Path& path);

// The path with `ext` in place of its extension, appended when it has none.
Path WithExtension(const Path& path, const PathString& ext);

// The path as UTF-8 text, for messages; on Windows with the system's
// separators ("C:\Mods\a.bin" also for "C:/Mods/a.bin").
std::string PathToUtf8(const Path& path);

// What tells one file from another, whatever names it has (links and hard
// links included): the device and inode number, on Windows the volume
// serial number and the 128-bit file id.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t indexHigh = 0;
    // On Windows a volume of 0 is taken as unknown and matches any volume:
    // wine reports 0 for the handles a program inherits from the system it
    // runs on, and no common file system has that serial number.
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
#ifdef _WIN32
        const bool sameVolume = a.volume == b.volume || a.volume == 0 || b.volume == 0;
#else
        const bool sameVolume = a.volume == b.volume;
#endif
        return sameVolume && a.index == b.index && a.indexHigh == b.indexHigh;
    }
};

// The identity of the file at `path`, links followed; none when nothing
// can be looked at there.
std::optional<FileIdentity> IdentityOf(const Path& path);

enum class StandardStream { Input, Output };
// The identity of what the standard stream is connected to; none when it
// cannot be told (a console on Windows, say).
std::optional<FileIdentity> IdentityOf(StandardStream stream);

// The system's text for an error number (errno), e.g. "Permission denied".
std::string SystemErrorText(int error);

#ifdef _WIN32
// The system's text for a Windows error code (GetLastError), without a
// final full stop.
std::string WindowsErrorText(unsigned long error);
#endif

// Reads the whole file. `buffer(n)` must give room for n bytes; `size` gets
// the number of bytes read. Others may read the file meanwhile, not write it.
// Only a regular file (or a link to one) is read; anything else is refused
// at once, without waiting on it. Fails with `Cannot open file "PATH".
// REASON`, e.g. `Cannot open file "PATH". Not a regular file`.
void ReadWholeFile(const Path& path, const std::function<std::uint8_t*(std::size_t)>& buffer, std::size_t& size);

// Replaces the file at `path` with `size` bytes from `data`, atomically: the
// bytes go to a new file in the same folder, are flushed to disk, and that
// file is renamed over the target only when complete. On any failure the
// target is left as it was and the temporary file is removed.
// - A symbolic link, live or dangling, is kept: the file it names is written.
// - A replaced file keeps its permissions, and its owner and group as far as
//   the system allows.
// - Only a missing or regular, writable file is written: a read-only file is
//   refused (even for root), and so is anything that is not a regular file.
// Fails with `Cannot create file "PATH". REASON` (the file cannot be created
// or the target cannot be replaced; REASON may be "The file is read-only" or
// "Not a regular file") or `Cannot write file "PATH". REASON`.
void SaveFileReplacing(const Path& path, const void* data, std::size_t size);
// The same for bytes in pieces, written one after another as one file.
void SaveFileReplacing(const Path& path, const std::vector<std::span<const std::uint8_t>>& pieces);

// Where bytes go, a piece at a time.
using ByteSink = std::function<void(const void* data, std::size_t size)>;
// The same for bytes that `produce` makes and passes to the sink it is
// given, in order, as it goes; a failure in `produce` is a failure of the
// save.
void SaveFileReplacing(const Path& path, const std::function<void(const ByteSink& write)>& produce);

} // namespace qm
