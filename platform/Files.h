#pragma once
// File helpers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qm {

using Path = std::filesystem::path;
using PathString = Path::string_type;

// True for an existing file (following links); false for folders and for
// anything that cannot be looked at.
bool FileExists(const Path& path);

// The extension of the last path component, its dot included: everything
// from the component's last "."; empty when the component has no ".".
PathString ExtractFileExt(const Path& path);

// The path with `ext` in place of its extension, appended when it has none.
Path ChangeFileExt(const Path& path, const PathString& ext);

// The path as UTF-8 text, for messages.
std::string PathToUtf8(const Path& path);

// The system's text for an error number (errno), e.g. "Permission denied".
std::string SystemErrorText(int error);

// Reads the whole file. `buffer(n)` must give room for n bytes; `size` gets
// the number of bytes read. Others may read the file meanwhile, not write it.
// Fails with `Cannot open file "PATH". REASON`.
void ReadWholeFile(const Path& path, const std::function<std::uint8_t*(std::size_t)>& buffer, std::size_t& size);

// Replaces the file at `path` with `size` bytes from `data`, atomically: the
// bytes go to a new file in the same folder, are flushed to disk, and that
// file is renamed over the target only when complete. On any failure the
// target is left as it was and the temporary file is removed. Fails with
// `Cannot create file "PATH". REASON` (the file cannot be created or the
// target cannot be replaced) or `Cannot write file "PATH". REASON`.
void SaveFileReplacing(const Path& path, const void* data, std::size_t size);

} // namespace qm
