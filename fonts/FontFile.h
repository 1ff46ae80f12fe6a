#pragma once
// What a font file holds, as far as the rows' checks need it: the
// characters of its character map and its family name.
#include <cstddef>
#include <map>
#include <string>

#include "platform/Files.h"

namespace qm::fonts {

struct FontFileInfo {
    // A TrueType or OpenType font (of a collection, the first), read whole.
    bool readable = false;
    // The code points of its Unicode character map, sorted, each once.
    std::u32string characters;
    // Its family name as the font gives it ("DejaVu Sans"); may be empty.
    std::string familyName;
};

// Reads the font file with FreeType. A file that cannot be read, that is not
// a TrueType or OpenType font (or collection of them) or has no Unicode
// character map is not readable; nothing here fails.
FontFileInfo ReadFontFile(const Path& path);

// Each file read once: what ReadFontFile gives for a path, kept for the
// next time the same path is asked for. Rows name few files many times.
class FontFileCache {
public:
    const FontFileInfo& Info(const Path& path);
    // How many files were read.
    std::size_t FilesRead() const { return files_.size(); }

private:
    std::map<Path, FontFileInfo> files_;
};

} // namespace qm::fonts
