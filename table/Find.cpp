#include "Find.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "archive/RowBytes.h"
#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "table/FontTable.h"

namespace qm {
namespace {

// Each byte of the code page as letter case aside compares it: a capital's
// small letter where both are single bytes of the code page.
const std::array<unsigned char, 256>& FoldedBytes()
{
    static const std::array<unsigned char, 256> folded = [] {
        std::array<unsigned char, 256> bytes{};
        for (int b = 0; b < 256; ++b) {
            bytes[b] = static_cast<unsigned char>(b);
            const std::string byte(1, static_cast<char>(b));
            const std::u16string character = AnsiToUnicode(byte);
            if (character.size() != 1 || !AnsiRoundTrips(byte))
                continue;
            const char16_t small = FoldCase(character[0]);
            const std::string back = UnicodeToAnsi(std::u16string(1, small));
            if (small != character[0] && back.size() == 1 && AnsiToUnicode(back) == std::u16string(1, small))
                bytes[b] = static_cast<unsigned char>(back[0]);
        }
        return bytes;
    }();
    return folded;
}

// Whether texts hold a text, letter case aside.
class Needle {
public:
    explicit Needle(std::string folded) : text_(std::move(folded)) {}

    bool In(std::string_view hay) const
    {
        const std::size_t n = text_.size();
        if (hay.size() < n)
            return false;
        const auto& fold = FoldedBytes();
        const auto first = static_cast<unsigned char>(text_[0]);
        for (std::size_t i = 0; i + n <= hay.size(); ++i) {
            if (fold[static_cast<unsigned char>(hay[i])] != first)
                continue;
            std::size_t k = 1;
            while (k < n && fold[static_cast<unsigned char>(hay[i + k])] == static_cast<unsigned char>(text_[k]))
                ++k;
            if (k == n)
                return true;
        }
        return false;
    }
    bool InNumber(std::int32_t value) const
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return In(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    bool InSwitch(std::int32_t value) const { return In(value == 1 ? "True" : "False"); }
    // A property as a cell shows it.
    bool InProperty(const Property& property) const
    {
        if (!property.IsBlank() && property.Type == hash::kBoolType)
            return InSwitch(property.Holds == Property::Kind::Number ? property.Number : 0);
        return In(ValueText(property).view());
    }

private:
    std::string text_;
};

// Notes the places of a text in rows.
class RowSearch {
public:
    RowSearch(const Needle& needle, std::vector<Found>& found) : needle_(needle), found_(found) {}

    // Row `r` of `rows`, shown as row `tableRow` of font `font`'s table in
    // `properties` table properties; `shown` tells the properties of a row
    // that is not canonical.
    void Row(std::uint32_t font, const FontRows& rows, std::size_t r, std::uint32_t tableRow,
             const ShownProperties* shown, int properties)
    {
        if (rows.IsCanonical(r)) {
            // The schema's properties alone, in its order.
            const SavedRow values = SavedValuesOfCanonicalRow(rows.OriginalBytes(r));
            for (std::size_t k = 0; k < kRowSchema.size() && static_cast<int>(k) < properties; ++k) {
                const SavedValue& v = values[k];
                bool hit = false;
                switch (kRowSchema[k].kind) {
                case PropertyKind::Text:
                    hit = needle_.In(v.text.view());
                    break;
                case PropertyKind::Integer:
                    hit = needle_.InNumber(v.number);
                    break;
                case PropertyKind::Bool:
                    hit = needle_.InSwitch(v.number);
                    break;
                }
                if (hit)
                    found_.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(k)));
            }
            return;
        }
        for (int p = 0; p < properties; ++p)
            if (const Property* property = shown->Shown(r, p); property && needle_.InProperty(*property))
                found_.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(p)));
    }

private:
    const Needle& needle_;
    std::vector<Found>& found_;
};

// The rows of a font the table does not show.
void SearchFont(RowSearch& search, std::uint32_t font, const FontRows& rows)
{
    std::optional<ShownProperties> shown;  // made for the first row that needs it
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int properties = static_cast<int>(kRowSchema.size());
        if (!rows.IsCanonical(r)) {
            if (!shown)
                shown.emplace(rows);
            properties = shown->Properties();
        }
        search.Row(font, rows, r, static_cast<std::uint32_t>(r), shown ? &*shown : nullptr, properties);
    }
}

} // namespace

std::vector<Found> FindAll(const Document& doc, const RowTable& table, std::u16string_view text)
{
    std::vector<Found> found;
    const std::string ansi = UnicodeToAnsi(text);
    if (text.empty() || AnsiToUnicode(ansi) != text)
        return found;  // nothing holds a character the code page lacks
    std::string folded = ansi;
    for (char& c : folded)
        c = static_cast<char>(FoldedBytes()[static_cast<unsigned char>(c)]);
    const Needle needle(std::move(folded));
    RowSearch search(needle, found);

    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        const auto font = static_cast<std::uint32_t>(f);
        if (needle.In(doc.Fonts[f].Name.view()))
            found.push_back(Found::Name(font));
        if (static_cast<std::int64_t>(f) != doc.ShownFont) {
            SearchFont(search, font, doc.Fonts[f].Rows);
            continue;
        }
        // The font the table shows: its rows as the table has them.
        const std::optional<ShownProperties> shown = ShownProperties::OfTable(table);
        const int sourceProperties = shown ? std::min(table.SourceProperties(), shown->Properties()) : 0;
        for (int r = 0; r < table.RowCount(); ++r) {
            const auto tableRow = static_cast<std::uint32_t>(r);
            const std::optional<std::size_t> source = table.SourceRowOf(r);
            if (shown && source && !table.HasOwnTexts(r)) {
                search.Row(font, shown->Rows(), *source, tableRow, &*shown, sourceProperties);
                continue;
            }
            for (int p = 0; p < table.PropertyCount(); ++p)
                if (needle.In(UnicodeToAnsi(table.Cell(r, p))))
                    found.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(p)));
        }
    }
    return found;
}

std::size_t NextFound(const std::vector<Found>& found, const Found& from, bool backward)
{
    if (!backward) {
        const auto it = std::upper_bound(found.begin(), found.end(), from);
        return it == found.end() ? 0 : static_cast<std::size_t>(it - found.begin());
    }
    const auto it = std::lower_bound(found.begin(), found.end(), from);
    return it == found.begin() ? found.size() - 1 : static_cast<std::size_t>(it - found.begin()) - 1;
}

} // namespace qm
