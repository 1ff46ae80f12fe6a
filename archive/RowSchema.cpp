#include "RowSchema.h"

#include <algorithm>
#include <array>

#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {

ArchiveText DecimalText(std::int32_t value)
{
    constexpr std::int32_t kFirst = -1;
    constexpr std::int32_t kLast = 1023;
    // Never destroyed, so that the texts stay reachable until the very end.
    static const auto& table = *[] {
        auto* t = new std::array<ArchiveText, kLast - kFirst + 1>;
        for (std::int32_t v = kFirst; v <= kLast; ++v)
            (*t)[static_cast<std::size_t>(v - kFirst)] = ArchiveText::Permanent(std::to_string(v));
        return t;
    }();
    if (value >= kFirst && value <= kLast)
        return table[static_cast<std::size_t>(value - kFirst)];
    return ArchiveText(std::to_string(value));
}

ArchiveText CellValue(PropertyKind kind, std::u16string_view cell)
{
    const std::u16string_view text = Trim(cell);
    switch (kind) {
    case PropertyKind::Text:
        return ArchiveText(UnicodeToAnsi(text));
    case PropertyKind::Integer: {
        const auto value = ParseIntegerText(text);
        return DecimalText(value ? *value : 0);
    }
    case PropertyKind::Bool:
        return DecimalText(LowerCase(text) == u"true" ? 1 : 0);
    }
    return {};
}

namespace {

std::u16string OutsideCodePageMark() { return u"Characters outside " + CodePageName() + u" are saved as ?"; }
constexpr char16_t kTooLongMark[] = u"Longer than 65535 bytes: the save will refuse it";
constexpr char16_t kNotIntegerMark[] = u"Not a whole number of the 32-bit range: saved as 0";
constexpr char16_t kNotBoolMark[] = u"Not True or False: saved as False";

} // namespace

namespace {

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
std::optional<std::u16string> LengthOrFormMark(PropertyKind kind, TextView text, std::size_t bytes)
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

std::optional<std::u16string> CellMark(PropertyKind kind, std::u16string_view cell)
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

std::optional<std::u16string> ValueMark(PropertyKind kind, std::string_view value)
{
    if (!AnsiRoundTrips(value))
        return CellMark(kind, AnsiToUnicode(value));
    // The text comes back from the code page as it is, and the rules look
    // only at blanks and ASCII characters, which are the same bytes in it.
    const std::string_view text = Trim(value);
    return LengthOrFormMark(kind, text, text.size());
}

namespace {

// The type and property names of each schema entry, looked up once.
struct SchemaNames {
    ArchiveText type;
    ArchiveText name;
};

const SchemaNames& NamesOf(const RowProperty& property)
{
    static const auto& names = *[] {
        auto* n = new std::array<SchemaNames, kRowSchema.size()>;
        for (std::size_t i = 0; i < kRowSchema.size(); ++i)
            (*n)[i] = {HashNameAnsi(kRowSchema[i].typeHash), HashNameAnsi(kRowSchema[i].nameHash)};
        return n;
    }();
    return names[static_cast<std::size_t>(&property - kRowSchema.data())];
}

} // namespace

ArchiveText TypeName(const RowProperty& property) { return NamesOf(property).type; }
ArchiveText PropertyName(const RowProperty& property) { return NamesOf(property).name; }

PropertyText CommittedTriple(const RowProperty& property, std::u16string_view cell)
{
    const SchemaNames& names = NamesOf(property);
    return {names.type, names.name, CellValue(property.kind, cell)};
}

SavedRow SavedValues(const FontRow& row, std::size_t rowNumber, const std::string* fontLabel)
{
    const SchemaNames* names[kRowSchema.size()];
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        names[k] = &NamesOf(kRowSchema[k]);
    std::array<const ArchiveText*, kRowSchema.size()> found{};
    for (const PropertyText& triple : row)
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (triple.Name == names[k]->name)
                found[k] = &triple.Value;

    SavedRow saved;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        if (!found[k])
            continue;
        if (kRowSchema[k].kind == PropertyKind::Text)
            saved[k].text = Trim(found[k]->view());
        else if (const auto number = ParseIntegerText(found[k]->view()))
            saved[k].number = *number;
        else if (fontLabel)
            throw NotAnIntegerError(
                "The " + std::string(kRowSchema[k].name) + " value " +
                Quoted(Utf16ToUtf8(AnsiPrefixToUnicode(found[k]->view(), kQuotedCharacters + 1)), '\'') + " in row " +
                std::to_string(rowNumber) + " of " + *fontLabel + " is not a valid integer value.");
        else
            saved[k].number = IntegerTextValue(found[k]->view());  // fails with the plain message
    }
    return saved;
}

} // namespace qm
