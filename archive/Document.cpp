#include "Document.h"

#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {

void Document::Clear()
{
    FontNames.clear();
    FontStreamTags.clear();
    FontStreams.clear();
    FontRows.clear();
    FontHeaders.clear();
}

std::string FontLabel(std::size_t font, std::string_view name)
{
    // One character more than a message quotes, so that the cut shows.
    return FontLabel(font) + " " + Quoted(Utf16ToUtf8(AnsiPrefixToUnicode(name, kQuotedCharacters + 1)));
}

std::string FontLabel(std::size_t font) { return "font " + std::to_string(font + 1); }

} // namespace qm
