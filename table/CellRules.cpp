#include "CellRules.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "archive/Hashes.h"
#include "platform/TextRoutines.h"

namespace qm {

std::u16string DisplayValue(const Property& property)
{
    if (!property.IsBlank() && property.Type == hash::kBoolType)
        return property.Holds == Property::Kind::Number && property.Number == 1 ? u"True" : u"False";
    return AnsiToUnicode(ValueText(property).view());
}

Property CommittedProperty(const RowProperty& property, std::u16string_view cell)
{
    const std::u16string_view text = Trim(cell);
    switch (property.kind) {
    case PropertyKind::Text:
        return Property::OfText(property.typeHash, property.nameHash, ArchiveText(UnicodeToAnsi(text)));
    case PropertyKind::Integer: {
        const auto value = ParseIntegerText(text);
        return Property::OfNumber(property.typeHash, property.nameHash, value ? *value : 0);
    }
    case PropertyKind::Bool:
        return Property::OfNumber(property.typeHash, property.nameHash, LowerCase(text) == u"true" ? 1 : 0);
    }
    return {};
}

Property CommittedShownProperty(const RowProperty& property, const Property* shown)
{
    return CommittedProperty(property, shown ? DisplayValue(*shown) : std::u16string());
}

namespace {

Message OutsideCodePageMark()
{
    return Message(QM_TEXT("table", "Characters outside %1 are saved as ?"), {Utf16ToUtf8(CodePageName())});
}
constexpr Pattern kTooLongMark = QM_TEXT("table", "Longer than 65535 bytes: the save will refuse it");
constexpr Pattern kNotIntegerMark = QM_TEXT("table", "Not a whole number of the 32-bit range: saved as 0");
constexpr Pattern kNotBoolMark = QM_TEXT("table", "Not True or False: saved as False");


// Whether `text` is `word` (ASCII), in 8-bit or UTF-16 code units alike.
template <class Text>
bool IsWord(const Text& text, std::string_view word)
{
    return text.size() == word.size() && std::equal(word.begin(), word.end(), text.begin());
}

// The marks of the rules about numbers, switches and lengths, which look at
// blanks and ASCII characters only: `text` trimmed, 8-bit or UTF-16, and
// `bytes` its size in the code page.
template <class TextView>
std::optional<Message> LengthOrFormMark(PropertyKind kind, TextView text, std::size_t bytes)
{
    switch (kind) {
    case PropertyKind::Text:
        if (bytes > 0xFFFF)
            return kTooLongMark;
        return std::nullopt;
    case PropertyKind::Integer:
        if (!ParseIntegerText(text))
            return kNotIntegerMark;
        return std::nullopt;
    case PropertyKind::Bool: {
        const auto lower = LowerCase(text);
        if (!IsWord(lower, "true") && !IsWord(lower, "false"))
            return kNotBoolMark;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<Message> CellMark(PropertyKind kind, std::u16string_view cell)
{
    const std::u16string_view text = Trim(cell);
    std::size_t bytes = text.size();
    if (kind == PropertyKind::Text) {
        const std::string ansi = UnicodeToAnsi(text);
        if (AnsiToUnicode(ansi) != text)
            return OutsideCodePageMark();
        bytes = ansi.size();
    }
    return LengthOrFormMark(kind, text, bytes);
}

std::optional<Message> ValueMark(PropertyKind kind, std::string_view value)
{
    if (!AnsiRoundTrips(value))
        return CellMark(kind, AnsiToUnicode(value));
    // The text comes back from the code page as it is, and the rules look
    // only at blanks and ASCII characters, which are the same bytes in it.
    const std::string_view text = Trim(value);
    return LengthOrFormMark(kind, text, text.size());
}

} // namespace qm
