/*
 * Builds a slow reference search that the tests hold FindAll and NarrowFound to. FoldedByte gives
 * the case-folded byte of each code-page byte. DecodingFind puts that fold into a 256-entry table
 * and folds both the search text and each haystack with it before a plain substring search.
 * FindByDecoding walks each font's name and rows: it takes canonical rows from their saved bytes,
 * other rows through ShownProperties, and the shown font from the table. ExpectFindsAsDecoding
 * checks FindAll against that result, then checks that narrowing one character at a time matches a
 * fresh FindAll at each step.
 */
#pragma once
// Finding a text the plain way, for the tests to hold FindAll and
// NarrowFound to: every row decoded, every value of every cell compared,
// byte by byte, letter case aside. The same rules as FindAll (see there).
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "archive/RowBytes.h"
#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "table/Find.h"
#include "table/FontTable.h"

namespace qm::test {

// A byte of the code page as letter case aside compares it.
inline unsigned char FoldedByte(unsigned char b)
{
    const std::string byte(1, static_cast<char>(b));
    const std::u16string character = AnsiToUnicode(byte);
    // A byte that decodes to other than one character, or does not encode back to itself, stays as
    // it is.
    if (character.size() != 1 || !AnsiRoundTrips(byte))
        return b;
    const char16_t small = FoldCase(character[0]);
    const std::string back = UnicodeToAnsi(std::u16string(1, small));
    // The folded character is used only if it differs, encodes to a single byte, and that byte
    // decodes back to it; otherwise the byte keeps its own value, for instance a letter whose
    // small form is outside the code page.
    if (small != character[0] && back.size() == 1 && AnsiToUnicode(back) == std::u16string(1, small))
        return static_cast<unsigned char>(back[0]);
    return b;
}

// Holds the folded search text and the fold table. Folding both sides with the same table makes
// matching blind to letter case while still comparing bytes.
class DecodingFind {
public:
    explicit DecodingFind(std::string ansi)
    {
        // The table is filled once per search, so each haystack byte costs one lookup rather than
        // a code-page round trip.
        for (int b = 0; b < 256; ++b)
            fold_[static_cast<std::size_t>(b)] = FoldedByte(static_cast<unsigned char>(b));
        for (char c : ansi)
            text_ += static_cast<char>(fold_[static_cast<unsigned char>(c)]);
    }
    bool In(std::string_view hay) const
    {
        std::string folded;
        for (char c : hay)
            folded += static_cast<char>(fold_[static_cast<unsigned char>(c)]);
        return folded.find(text_) != std::string::npos;
    }
    // Numbers match as their decimal text, minus sign included, so -120 holds both "12" and "-1".
    // The 16 bytes fit any int32, which needs at most 11.
    bool InNumber(std::int32_t value) const
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return In(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    // Only 1 shows True; 0, 2, -1 and any other value show False, so "false" finds a switch of 7.
    bool InSwitch(std::int32_t value) const { return In(value == 1 ? "True" : "False"); }
    // A non-blank bool property matches as the table shows it, and a bool not holding a number
    // counts as 0, hence False. Every other property matches its value text.
    bool InProperty(const Property& property) const
    {
        if (!property.IsBlank() && property.Type == hash::kBoolType)
            return InSwitch(property.Holds == Property::Kind::Number ? property.Number : 0);
        return In(ValueText(property).view());
    }

    // Row `r` of `rows`, as row `tableRow` of font `font`.
    void Row(std::uint32_t font, const FontRows& rows, std::size_t r, std::uint32_t tableRow,
             const ShownProperties& shown, int properties, std::vector<Found>& found) const
    {
        // A canonical row is decoded from its original bytes, and each of the first `properties`
        // schema columns is matched by its kind.
        if (rows.IsCanonical(r)) {
            const SavedRow values = SavedValuesOfCanonicalRow(rows.OriginalBytes(r));
            for (std::size_t k = 0; k < kRowSchema.size() && static_cast<int>(k) < properties; ++k) {
                const SavedValue& v = values[k];
                const bool hit = kRowSchema[k].kind == PropertyKind::Text      ? In(v.text.view())
                                 : kRowSchema[k].kind == PropertyKind::Integer ? InNumber(v.number)
                                                                               : InSwitch(v.number);
                if (hit)
                    found.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(k)));
            }
            return;
        }
        // Other rows are matched column by column through the shown layout; a column absent from
        // the row gives null and never matches.
        for (int p = 0; p < properties; ++p)
            if (const Property* property = shown.Shown(r, p); property && InProperty(*property))
                found.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(p)));
    }

private:
    std::array<unsigned char, 256> fold_{};
    std::string text_;
};

// Results are pushed in order: per font, its name first, then cells by row and then by property.
inline std::vector<Found> FindByDecoding(const Document& doc, const RowTable& table, std::u16string_view text)
{
    std::vector<Found> found;
    const std::string ansi = UnicodeToAnsi(text);
    // Text that is empty, or does not survive the trip to the code page and back (such as ł),
    // finds nothing.
    if (text.empty() || AnsiToUnicode(ansi) != text)
        return found;
    const DecodingFind find(ansi);
    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        const auto font = static_cast<std::uint32_t>(f);
        if (find.In(doc.Fonts[f].Name.view()))
            found.push_back(Found::Name(font));
        // Fonts other than the shown one are searched as the document holds them. Canonical rows
        // get every schema column, other rows get the shown layout's count.
        if (static_cast<std::int64_t>(f) != doc.ShownFont) {
            const FontRows& rows = doc.Fonts[f].Rows;
            const ShownProperties shown(rows);
            for (std::size_t r = 0; r < rows.size(); ++r)
                find.Row(font, rows, r, static_cast<std::uint32_t>(r), shown,
                         rows.IsCanonical(r) ? static_cast<int>(kRowSchema.size()) : shown.Properties(), found);
            continue;
        }
        const std::optional<ShownProperties> shown = ShownProperties::OfTable(table);
        // With no layout for the table, no source columns are compared.
        const int sourceProperties = shown ? std::min(table.SourceProperties(), shown->Properties()) : 0;
        for (int r = 0; r < table.RowCount(); ++r) {
            const auto tableRow = static_cast<std::uint32_t>(r);
            const std::optional<std::size_t> source = table.SourceRowOf(r);
            // A row tied to a source row and holding no texts of its own is matched from that
            // source, within the columns both sides share. Any other row has its cell texts
            // encoded and matched.
            if (shown && source && !table.HasOwnTexts(r)) {
                find.Row(font, shown->Rows(), *source, tableRow, *shown, sourceProperties, found);
                continue;
            }
            for (int p = 0; p < table.PropertyCount(); ++p)
                if (find.In(UnicodeToAnsi(table.Cell(r, p))))
                    found.push_back(Found::Cell(font, tableRow, static_cast<std::uint32_t>(p)));
        }
    }
    return found;
}

// FindAll of `text` against the plain way, and narrowing: each longer
// beginning of `text` found among the places of the one before as FindAll
// finds it, in one scope.
inline void ExpectFindsAsDecoding(const Document& doc, const RowTable& table, std::u16string_view text,
                                  const std::string& where)
{
    const std::string what = where + ", finding \"" + Utf16ToUtf8(text) + "\"";
    const std::vector<Found> found = FindAll(doc, table, text);
    // The scope must equal a fresh scope of the same document and table before narrowing is tried
    // from it.
    ASSERT_TRUE(found == FindByDecoding(doc, table, text)) << what;
    const FindScope scope(doc, table);
    ASSERT_TRUE(scope.SameAs(FindScope(doc, table))) << what;
    // Narrowing starts from the places of the first character, and each longer beginning must
    // narrow to exactly what a fresh FindAll of it finds.
    std::vector<Found> narrowed = FindAll(scope, text.substr(0, 1));
    for (std::size_t n = 2; n <= text.size(); ++n) {
        narrowed = NarrowFound(scope, text.substr(0, n), narrowed);
        ASSERT_TRUE(narrowed == FindAll(scope, text.substr(0, n))) << what << ", narrowed to " << n << " characters";
    }
    if (text.size() > 1) {
        ASSERT_TRUE(narrowed == found) << what << ", narrowed";
    }
}

} // namespace qm::test
