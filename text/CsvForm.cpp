// The CSV form: one line per row, the font's number, name and words on each.
#include <array>
#include <charconv>

#include "platform/TextRoutines.h"
#include "text/Csv.h"
#include "text/FormCommon.h"
#include "text/TextError.h"
#include "text/TextForms.h"
#include "text/TextInput.h"

namespace qm::text {
namespace {

// Writes documents to CSV and reads them back from it. DumpCsv writes a header naming every
// column, then, for each font, one line per row with its 1-based number, name and two words. A
// font without rows gets one line whose row cells are all empty. BuildFromCsv checks the text's
// bytes, then CsvBuilder reads the header, which may give the columns in any order, and reads
// every later line through it. The lines of a font must stand together and agree on the name and
// words, which the builder's fontNo_ state checks.
constexpr std::size_t kFontColumns = 4;  // FontNo, Font, Word1, Word2
constexpr std::size_t kColumnCount = kFontColumns + kRowSchema.size();

// The four font columns come first, then each row property in schema order; this is the header
// DumpCsv writes and the index space of columnOf_.
constexpr std::array<std::string_view, kColumnCount> kColumns = [] {
    std::array<std::string_view, kColumnCount> names{kFontNoField, kFontField, kWord1Field, kWord2Field};
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        names[kFontColumns + k] = kRowSchema[k].name;
    return names;
}();

// The column names joined by commas with no spaces, used in error messages to show the expected
// header.
std::string ColumnList()
{
    std::string s;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        s += (i ? "," : "") + std::string(kColumns[i]);
    return s;
}

// Twelve characters hold any int32: the longest, -2147483648, has eleven. to_chars writes no
// terminator, so only the span up to `end` is appended.
void AppendDecimal(TextOut& out, std::int32_t value)
{
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

// Whether `text` is `lower` in any letter case (A to Z).
bool SameLetters(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] >= 'A' && text[i] <= 'Z' ? text[i] + ('a' - 'A') : text[i]) != lower[i])
            return false;
    return true;
}

// The 1-based line number of `offset`, as text, for messages that point back to an earlier line.
std::string Line(std::string_view text, std::size_t offset)
{
    return std::to_string(PositionOf(text, offset).line);
}

// Reads the lines after the header into the builder.
class CsvBuilder {
public:
    CsvBuilder(std::string_view text, const TextCodePage& codePage) : reader_(text), builder_(text, codePage) {}

    // The first record must be the header. A later record that is a single unquoted empty field is
    // a blank line and is skipped, whereas "" in quotes is a field and is counted. Every other
    // line must have exactly as many fields as there are columns.
    Document Build()
    {
        std::vector<CsvField> fields;
        if (!reader_.Next(fields))
            throw TextError(Text(), Text().size(), "the header line is missing; it is " + ColumnList());
        ReadHeader(fields);
        while (reader_.Next(fields)) {
            if (fields.size() == 1 && !fields[0].quoted && fields[0].value.empty())
                continue;  // a blank line
            if (fields.size() != kColumnCount)
                throw TextError(Text(), reader_.RecordStart(),
                                 "this line has " + std::to_string(fields.size()) +
                                     " fields, the header " + std::to_string(kColumnCount));
            ReadLine(fields);
        }
        return builder_.Take();
    }

private:
    std::string_view Text() const { return reader_.Text(); }

    // Finds the field at the header position of the logical column `column`. This is valid only
    // after ReadHeader, and Build guarantees that `fields` has kColumnCount entries.
    const CsvField& Cell(const std::vector<CsvField>& fields, std::size_t column) const
    {
        return fields[columnOf_[column]];
    }

    // SIZE_MAX marks a column not yet seen. Names must match exactly, with letter case counted. An
    // unknown or repeated name fails at its own field, and a missing column fails at the start of
    // the header.
    void ReadHeader(const std::vector<CsvField>& fields)
    {
        columnOf_.fill(SIZE_MAX);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::size_t column = 0;
            while (column < kColumns.size() && kColumns[column] != fields[i].value)
                ++column;
            if (column == kColumns.size())
                throw TextError(Text(), fields[i].start,
                                 "unknown column " + Quoted(fields[i].value) + "; the columns are " + ColumnList());
            if (columnOf_[column] != SIZE_MAX)
                throw TextError(Text(), fields[i].start, "the column " + Quoted(fields[i].value) + " appears twice");
            columnOf_[column] = i;
        }
        for (std::size_t column = 0; column < kColumns.size(); ++column)
            if (columnOf_[column] == SIZE_MAX)
                throw TextError(Text(), reader_.RecordStart(),
                                 "the header has no column \"" + std::string(kColumns[column]) + "\"; the columns are " +
                                     ColumnList());
    }

    // The two failures get distinct messages: text that is not a whole number, and a whole number
    // outside min to max.
    std::int64_t Number(const CsvField& cell, std::string_view column, std::int64_t min, std::int64_t max,
                        std::string_view expected)
    {
        const WholeNumber n = ParseWholeNumber(cell.value, min, max);
        if (n.status == WholeNumber::Status::NotWhole)
            throw TextError(Text(), cell.start,
                             "\"" + std::string(column) + "\" must be " + std::string(expected) + ", not " +
                                 Quoted(cell.value));
        if (n.status == WholeNumber::Status::OutOfRange)
            throw TextError(Text(), cell.start,
                             "\"" + std::string(column) + "\" " + Shortened(cell.value) + " is " + RangeText(min, max));
        return n.value;
    }

    // For a quoted cell the value starts one past the opening quote, and the builder is told the
    // raw text is CSV-quoted.
    DocumentBuilder::FieldPlace Place(const CsvField& cell) const
    {
        if (!cell.quoted)
            return {cell.start, cell.start, DocumentBuilder::FieldPlace::Raw::Plain};
        return {cell.start, cell.start + 1, DocumentBuilder::FieldPlace::Raw::CsvQuoted};
    }

    void ReadLine(const std::vector<CsvField>& fields)
    {
        const CsvField& no = Cell(fields, 0);
        // FontNo must lie from 1 to INT64_MAX / 2. Any other value, or text that is not a number,
        // fails with one message.
        const WholeNumber parsed = ParseWholeNumber(no.value, 1, INT64_MAX / 2);
        if (parsed.status != WholeNumber::Status::Ok)
            throw TextError(Text(), no.start,
                             "\"FontNo\" must be a whole number from 1 on, not " + Quoted(no.value));
        const std::int64_t number = parsed.value;
        const CsvField& name = Cell(fields, 1);
        const auto word1 = static_cast<std::uint32_t>(Number(Cell(fields, 2), kWord1Field, 0, kWordMax, "a whole number"));
        const auto word2 = static_cast<std::uint32_t>(Number(Cell(fields, 3), kWord2Field, 0, kWordMax, "a whole number"));
        // Any number above the last one starts the next font; the builder receives only the order,
        // not the number itself. The name, words and line are kept to check the font's later
        // lines.
        if (number > fontNo_) {
            builder_.AddFont(builder_.Text(name.value, Place(name), kFontField), {word1, word2});
            fontNo_ = number;
            fontName_.assign(name.value);
            fontHeader_ = {word1, word2};
            fontLine_ = reader_.RecordStart();
            fontHasRows_ = fontHasNoRowLine_ = false;
        } else if (number < fontNo_) {
            throw TextError(Text(), no.start,
                             "font " + std::to_string(number) + " comes after font " + std::to_string(fontNo_) +
                                 "; the lines of a font must stand together and the fonts in increasing order");
        } else {
            // same[0] is true because this branch has already matched FontNo; the loop checks only
            // the other three font columns.
            const bool same[] = {true, name.value == fontName_, word1 == fontHeader_.Word1,
                                 word2 == fontHeader_.Word2};
            for (std::size_t column = 1; column < kFontColumns; ++column)
                if (!same[column])
                    throw TextError(Text(), Cell(fields, column).start,
                                     "\"" + std::string(kColumns[column]) + "\" differs from line " +
                                         Line(Text(), fontLine_) + ", where font " + std::to_string(number) + " begins");
        }

        // A line with all row cells empty stands for a font without rows, so it must be the font's
        // only line. If the font already has a row, or the next line of the same font arrives
        // after such a line, reading fails.
        bool empty = true;
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            empty = empty && Cell(fields, kFontColumns + k).value.empty();
        if (empty || fontHasNoRowLine_) {
            if (fontHasRows_ || fontHasNoRowLine_)
                throw TextError(Text(), reader_.RecordStart(),
                                 "a line without a row stands for a font without rows, but font " + std::to_string(fontNo_) +
                                     " has other lines");
            fontHasNoRowLine_ = true;
            return;
        }
        fontHasRows_ = true;
        FontRow& row = builder_.AddRow();
        for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
            const RowProperty& property = kRowSchema[k];
            const CsvField& cell = Cell(fields, kFontColumns + k);
            switch (property.kind) {
            case PropertyKind::Text:
                row[k].Text = builder_.Text(cell.value, Place(cell), property.name);
                break;
            case PropertyKind::Integer:
                row[k].Number =
                    static_cast<std::int32_t>(Number(cell, property.name, kInt32Min, kInt32Max, "a whole number"));
                break;
            case PropertyKind::Bool: {
                // "true" and "false" in any case become 1 and 0, told apart by length (4 or 5).
                // Any other whole number is kept as it is, which matches how DumpCsv writes Bool
                // values other than 0 and 1.
                if (SameLetters(cell.value, "true") || SameLetters(cell.value, "false"))
                    row[k].Number = cell.value.size() == 4 ? 1 : 0;
                else
                    row[k].Number = static_cast<std::int32_t>(
                        Number(cell, property.name, kInt32Min, kInt32Max, "TRUE, FALSE or a whole number"));
                break;
            }
            }
        }
    }

    CsvReader reader_;
    DocumentBuilder builder_;
    std::array<std::size_t, kColumnCount> columnOf_{};

    std::int64_t fontNo_ = 0;
    std::string fontName_;
    DirectoryWords fontHeader_;
    std::size_t fontLine_ = 0;
    bool fontHasRows_ = false;
    bool fontHasNoRowLine_ = false;
};

} // namespace

void DumpCsv(const Document& doc, const TextCodePage& codePage, const ByteSink& sink, const DumpPlan& plan)
{
    // MakeText may call this for several slices of the output; only the slice starting at the
    // initial cut writes the header.
    MakeText(doc, plan, sink, [&](TextCut from, TextCut to, TextOut& out) {
        if (from == TextCut{}) {
            for (std::size_t i = 0; i < kColumns.size(); ++i) {
                if (i)
                    out.push_back(',');
                out += kColumns[i];
            }
            out += kCsvLineBreak;
        }
        // These buffers are reused across fonts and rows so each line does not allocate afresh.
        std::string utf8;
        std::string prefix;
        std::string field;
        SavedFonts(doc).ForEachIn(from, to, [&](std::size_t f, std::string_view name, const DirectoryWords& header,
                                                SavedRows& rows, std::size_t begin, std::size_t end) {
            DecodeOr(codePage, name, utf8, [&] { return "The name of " + FontLabel(f, name); });
            // FontNo is the index plus one, so 1, 2, 3 in order, which ReadLine requires to be
            // increasing.
            prefix = std::to_string(f + 1);
            prefix.push_back(',');
            AppendCsvField(prefix, utf8);
            for (const std::uint32_t word : {header.Word1, header.Word2}) {
                prefix.push_back(',');
                prefix += std::to_string(word);
            }
            // An empty font is written as its prefix followed by one comma for each row property,
            // the all-empty line that ReadLine reads back as a font without rows.
            if (rows.empty()) {
                out += prefix;
                out.append(kRowSchema.size(), ',');
                out += kCsvLineBreak;
            }
            for (std::size_t r = begin; r < end; ++r) {
                const SavedRow& row = rows[r];
                out += prefix;
                for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                    out.push_back(',');
                    const SavedValue& value = row[k];
                    switch (kRowSchema[k].kind) {
                    case PropertyKind::Text:
                        field.clear();
                        // The text is decoded into the shared utf8 buffer, then quoted into
                        // `field` only where it needs it.
                        AppendCsvField(field, Utf8Of(codePage, value.text, utf8, [&] {
                                           return "The " + std::string(kRowSchema[k].name) + " of row " +
                                                  std::to_string(r + 1) + " of " + FontLabel(f, name);
                                       }));
                        out += field;
                        break;
                    case PropertyKind::Integer:
                        AppendDecimal(out, value.number);
                        break;
                    case PropertyKind::Bool:
                        // Only 0 and 1 are written as FALSE and TRUE; other values are written as
                        // decimal so they read back unchanged.
                        if (value.number == 0 || value.number == 1)
                            out += value.number ? "TRUE" : "FALSE";
                        else
                            AppendDecimal(out, value.number);
                        break;
                    }
                }
                out += kCsvLineBreak;
                // Break is called only after a complete row line, including its line break.
                out.Break();
            }
        });
    });
}

// The bytes are checked for the CSV form before any parsing starts.
Document BuildFromCsv(std::string_view text, const TextCodePage& codePage)
{
    RequireTextBytes(text, TextFormat::Csv);
    return CsvBuilder(text, codePage).Build();
}

} // namespace qm::text
