#pragma once
// Where the font file that a row names is: a row's FileName is a path
// relative to a fonts root, with "/" or "\" between its parts, as the game
// names its files from its data folder.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace qm::fonts {

// The roots a row's file is looked for in when the user names none: the
// archive's own folder, then each folder above it up to the file system's
// root. The game keeps the archive some folders below its data folder (and
// a mod keeps the same layout), so the first root in which the file exists
// is the one.
std::vector<Path> DefaultRoots(const Path& archive);

// The file that `fileName` (UTF-8) names under `root`, or none when it is
// not there or is not to be looked for. Each part is taken as it is when
// that exists, else as the first entry of its folder (in name order) that
// equals it but for letter case (A to Z and the Latin-1 letters), since the
// game runs where letter case does not count. A name that is empty, starts
// at a root or a drive, or holds a ".." part is never looked for: nothing
// outside the root is read.
std::optional<Path> ResolveFontFile(const Path& root, std::string_view fileName);

// The first root that holds the file, as ResolveFontFile finds it.
std::optional<Path> ResolveFontFile(const std::vector<Path>& roots, std::string_view fileName);

} // namespace qm::fonts
