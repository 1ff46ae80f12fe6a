#include "TextError.h"

#include "platform/TextRoutines.h"

namespace qm::text {

TextPosition PositionOf(std::string_view text, std::size_t offset)
{
    if (offset > text.size())
        offset = text.size();
    TextPosition p;
    // A byte order mark is no character that an editor shows.
    const std::size_t first = text.starts_with("\xEF\xBB\xBF") && offset >= 3 ? 3 : 0;
    for (std::size_t i = first; i < offset; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\n') {
            ++p.line;
            p.column = 1;
        } else if ((b & 0xC0) != 0x80) {  // not a continuation byte: a new character
            ++p.column;
        }
    }
    return p;
}

TextError::TextError(TextPosition position, const std::string& detail)
    : Exception("line " + std::to_string(position.line) + ", column " +
                std::to_string(position.column) + ": " + detail),
      position_(position), detail_(detail)
{
}

} // namespace qm::text
