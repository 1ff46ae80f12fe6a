#pragma once
// Where Steam keeps its games on this system: its own folder and the library
// folders it lists, so that the editor can start with the game's archive.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace qm {

// What the search starts from. The program takes them from the system
// (SystemSteamSearch); tests give folders of their own.
struct SteamSearch {
    // The user's home folder: Steam is looked for in ~/.local/share/Steam
    // and ~/.steam/steam. Empty: not looked at.
    Path home;
    // Steam's own folder as the system names it (on Windows the SteamPath
    // value under HKCU\Software\Valve\Steam). Empty: none.
    Path steamPath;
};

// The inputs of this system: on Windows the registry's SteamPath, elsewhere
// the home folder from HOME. What cannot be read is left empty.
SteamSearch SystemSteamSearch();

// The library folders of every Steam folder found, each once (a link or
// another spelling of a folder already listed is left out), in the order
// they are searched: each Steam folder (steamPath, then the ones under home)
// followed by the folders its steamapps/libraryfolders.vdf lists, in that
// file's order. Only absolute paths of folders that exist are listed, at
// most 256 from one file. A missing or unreadable libraryfolders.vdf, or one
// larger than kMaxLibraryFoldersFile, adds nothing; a malformed one what it
// names before its first fault.
std::vector<Path> SteamLibraryFolders(const SteamSearch& search);

// The game's archive (steamapps/common/corvane/data/compiled/raw/library/
// compiled_fonts.bin) in the first library folder where it is a regular
// file, with the system's separators; none when no library has it.
std::optional<Path> FindGameArchive(const SteamSearch& search);

// The library folders a libraryfolders.vdf text lists (Valve's KeyValues
// text: quoted or bare "key" "value" pairs and { } blocks, // comments,
// backslash escapes such as \\ and \"), as UTF-8, in the file's order:
// the "path" of each block in the "libraryfolders" block, or the value of a
// numbered key there (the older form). Other keys and blocks are skipped. Bad text never fails: the
// paths before an unterminated string or a stray brace are kept.
std::vector<std::string> ParseLibraryFolders(std::string_view vdf);

// libraryfolders.vdf files larger than this are not read.
inline constexpr std::size_t kMaxLibraryFoldersFile = 1024 * 1024;

} // namespace qm
