/*
 * Finds the property that stands for each schema name in a row, and turns a row into the values a
 * save writes for it. LastPropertyNamed walks the row from the back so that the last non-blank
 * match wins. SchemaPropertiesOf reaches the same choice for all schema entries in one forward
 * pass. SavedValues takes those choices and converts each property by its schema kind; its texts
 * view into the row.
 */
#include "RowSchema.h"

#include <array>

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/TextRoutines.h"

namespace qm {

const Property* LastPropertyNamed(const FontRow& row, std::uint32_t nameHash)
{
    // Walking backwards makes the first match the last one in the row; blank properties are
    // skipped because they have no name.
    for (auto it = row.rbegin(); it != row.rend(); ++it)
        if (!it->IsBlank() && it->Name == nameHash)
            return &*it;
    return nullptr;
}

SchemaProperties SchemaPropertiesOf(const FontRow& row)
{
    SchemaProperties found{};
    // A later property with the same name overwrites the earlier slot, so each slot ends as the
    // last match, as LastPropertyNamed would give.
    for (const Property& property : row)
        if (!property.IsBlank())
            for (std::size_t k = 0; k < kRowSchema.size(); ++k)
                if (property.Name == kRowSchema[k].nameHash)
                    found[k] = &property;
    return found;
}

SavedRow SavedValues(const FontRow& row, std::size_t rowNumber, const Message* fontLabel)
{
    const SchemaProperties found = SchemaPropertiesOf(row);

    SavedRow saved;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        const Property* property = found[k];
        // A property the row lacks keeps the default SavedValue: an empty text or 0.
        if (!property)
            continue;
        if (kRowSchema[k].kind == PropertyKind::Text) {
            saved[k].text = ValueText(*property).Trimmed();
            continue;
        }
        // A held number is taken as it is, with no parsing.
        if (property->Holds == Property::Kind::Number) {
            saved[k].number = property->Number;
            continue;
        }
        const ValueText value(*property);
        // A text in an Integer or Bool slot must parse as an integer; only with a label does the
        // failure name the property, row and font.
        if (const auto number = ParseIntegerText(value.view()))
            saved[k].number = *number;
        else if (fontLabel)
            throw NotAnIntegerError(Message(
                QM_TEXT("archive", "The %1 value '%2' in row %3 of %4 is not a valid integer value."),
                {std::string(kRowSchema[k].name), Shortened(Utf16ToUtf8(AnsiPrefixToUnicode(value.view(), kQuotedCharacters + 1))),
                 std::to_string(rowNumber), *fontLabel}));
        else
            saved[k].number = IntegerTextValue(value.view());  // fails with the plain message
    }
    return saved;
}

} // namespace qm
