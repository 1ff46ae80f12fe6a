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
