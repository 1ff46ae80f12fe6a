/*
 * Turns a property into the text its value shows, and names a font for messages, counting fonts
 * from 1 as the list does. The plain-text labels are the text of the messages.
 */
#include "Document.h"

#include <charconv>

#include "archive/Hashes.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {

ValueText::ValueText(const Property& property)
{
    switch (property.Holds) {
    case Property::Kind::Text:
        text_ = property.Text.view();
        break;
    case Property::Kind::Number: {
        // Twelve chars hold any 32-bit value, since -2147483648 takes eleven. The digits live in
        // the object itself, so a copy's view points at the copy's own buffer.
        const auto end = std::to_chars(buffer_, buffer_ + sizeof buffer_, property.Number).ptr;
        length_ = static_cast<std::uint8_t>(end - buffer_);
        digits_ = true;
        break;
    }
    case Property::Kind::Blank:
    case Property::Kind::Undecoded:
        break;
    }
}

ValueText ValueText::Trimmed() const
{
    ValueText trimmed = *this;
    trimmed.text_ = Trim(text_);  // a number's digits have no blanks
    return trimmed;
}

ArchiveText TypeName(const Property& property)
{
    // A blank property has no hashes to name, so it gets an empty text rather than the name of
    // hash 0.
    return property.IsBlank() ? ArchiveText() : HashNameAnsi(property.Type);
}

ArchiveText PropertyName(const Property& property)
{
    return property.IsBlank() ? ArchiveText() : HashNameAnsi(property.Name);
}

Message FontLabelMessage(std::size_t font, std::string_view name)
{
    // One character more than a message quotes, so that the cut shows.
    return Message(QM_TEXT("archive", "font %1 \"%2\""),
                   {std::to_string(font + 1), Shortened(Utf16ToUtf8(AnsiPrefixToUnicode(name, kQuotedCharacters + 1)))});
}

Message FontLabelMessage(std::size_t font) { return Message(QM_TEXT("archive", "font %1"), {std::to_string(font + 1)}); }

std::string FontLabel(std::size_t font, std::string_view name) { return FontLabelMessage(font, name).Text(); }

std::string FontLabel(std::size_t font) { return FontLabelMessage(font).Text(); }

} // namespace qm
