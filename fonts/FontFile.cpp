/*
 * Reads a font file's Unicode character map and family name through FreeType, and keeps each
 * result per path. ReadFontFile loads the file into memory and opens its first face from those
 * bytes. Any failed step returns the default info, which is unreadable. FontFileCache::Info reads
 * a path only on its first request.
 */
#include "fonts/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/ByteBuffer.h"

namespace qm::fonts {
namespace {

// A FreeType library and face, released in any case.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreeType() = default;
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    // The face is freed before its library, since freeing the library first would leave the face
    // dangling.
    ~FreeType()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

} // namespace

FontFileInfo ReadFontFile(const Path& path)
{
    FontFileInfo info;
    ByteBuffer bytes;
    try {
        bytes.ReadFile(path);
    } catch (const std::exception&) {
        return info;
    }
    // Declared after bytes so it is destroyed first, because the face reads bytes' buffer.
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0)
        return info;
    // Of a collection, the first face.
    if (FT_New_Memory_Face(ft.library, bytes.Data(), static_cast<FT_Long>(bytes.Size()), 0, &ft.face) != 0)
        return info;
    if (!FT_IS_SFNT(ft.face) || FT_Select_Charmap(ft.face, FT_ENCODING_UNICODE) != 0)
        return info;
    FT_UInt glyph = 0;
    // FreeType reports glyph 0 once no code is left.
    for (FT_ULong code = FT_Get_First_Char(ft.face, &glyph); glyph != 0; code = FT_Get_Next_Char(ft.face, code, &glyph))
        info.characters.push_back(static_cast<char32_t>(code));
    std::sort(info.characters.begin(), info.characters.end());
    info.characters.erase(std::unique(info.characters.begin(), info.characters.end()), info.characters.end());
    if (ft.face->family_name)
        info.familyName = ft.face->family_name;
    info.readable = true;
    return info;
}

const FontFileInfo& FontFileCache::Info(const Path& path)
{
    auto it = files_.find(path);
    if (it == files_.end())
        it = files_.emplace(path, ReadFontFile(path)).first;
    return it->second;
}

} // namespace qm::fonts
