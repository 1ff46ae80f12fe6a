/*
 * Tests the CSV layer. CsvReader splits a text into records of CsvField values, and AppendCsvField
 * writes one field, quoting only where needed. PositionOf turns a byte offset into a 1-based line
 * and character column. ReadAll drains a reader into plain strings so a whole text compares in one
 * EXPECT_EQ. Reader errors are TextError exceptions whose message starts with the line and column
 * of the offending character. The writer's output is read back to show that the two sides agree.
 */
#include "text/Csv.h"
#include "text/TextError.h"

#include <gtest/gtest.h>

namespace qm::text {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(std::string_view text)
{
    CsvReader reader(text);
    std::vector<CsvField> fields;
    Records records;
    // Next returns false once the text is used up; the same vector is reused for every record, so
    // its values are copied out before the next call.
    while (reader.Next(fields)) {
        auto& record = records.emplace_back();
        for (const CsvField& f : fields)
            record.emplace_back(f.value);
    }
    return records;
}

TEST(CsvReader, RecordsAndFields)
{
    // The cases fix the edge rules. A final line break ends the last record without starting
    // another, yet a blank line in the middle is one empty field, and an empty text gives no
    // records. A leading UTF-8 byte order mark is dropped and spaces are kept. Inside quotes a
    // doubled quote is one quote and line breaks are data.
    const struct {
        const char* what;
        std::string text;
        Records records;
    } cases[] = {
        {"CR LF and LF line breaks", "a,b\r\nc,d\ne,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"a final line break adds no record", "a\r\n", {{"a"}}},
        {"empty fields", ",,\r\n", {{"", "", ""}}},
        {"a blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quoted commas, quotes and line breaks", "\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\nz\"\n",
         {{"a,b", "say \"hi\"", "x\r\ny\nz"}}},
        {"a quoted empty field and a field of two quotes", "\"\",\"\"\"\"\"\"", {{"", "\"\""}}},
        {"spaces belong to the field", " a , b ", {{" a ", " b "}}},
        {"a byte order mark is skipped", "\xEF\xBB\xBFh1,h2\n", {{"h1", "h2"}}},
        {"nothing at all", "", {}},
        {"UTF-8 passes through", "\xC3\xA9,\xE2\x82\xAC", {{"\xC3\xA9", "\xE2\x82\xAC"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadAll(c.text), c.records);
    }
}

TEST(CsvReader, BadQuotesAreNamedWithLineAndColumn)
{
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"a,b\nab\"c,d\n",
         "line 2, column 3: a quote inside a field that does not start with one; enclose the field in quotes and "
         "write the quote as two quotes"},
        {"\"ab\"c,d\n",
         "line 1, column 5: a quoted field must end at its closing quote; write a quote inside it as two quotes"},
        {"x\n\"\xC3\xA9\" z\n",
         "line 2, column 4: a quoted field must end at its closing quote; write a quote inside it as two quotes"},
        {"a,b\nc,\"never\nclosed\n", "line 2, column 3: this quoted field has no closing quote"},
        {"a,\"b\"\"", "line 1, column 3: this quoted field has no closing quote"},
        {"a\rb\n", "line 1, column 2: a carriage return outside quotes must be followed by a line feed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadAll(c.text);
            ADD_FAILURE() << "read without an error";
        } catch (const TextError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBackTheSame)
{
    // Only commas, quotes, CR and LF force quoting. Empty and space-padded values are written
    // bare, and quotes inside a quoted field are doubled.
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {" spaced ", " spaced "},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"cr\rlf\r\n", "\"cr\rlf\r\n\""},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    // All written fields are joined into one record and read back, so the reader must parse the
    // writer's output, empty field included, into the original values.
    std::string line;
    Records expected(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string out;
        AppendCsvField(out, c.value);
        EXPECT_EQ(out, c.written);
        line += (line.empty() ? "" : ",") + out;
        expected[0].push_back(c.value);
    }
    // Because a final line break adds no record, exactly one record is expected.
    line += kCsvLineBreak;
    EXPECT_EQ(ReadAll(line), expected);
}

TEST(TextPosition, LinesAndCharacterColumns)
{
    const std::string text = "ab\n\xC3\xA9x\r\n\n";
    const struct {
        std::size_t offset;
        TextPosition position;
    } cases[] = {
        {0, {1, 1}}, {1, {1, 2}}, {2, {1, 3}}, {3, {2, 1}}, {5, {2, 2}}, {6, {2, 3}}, {8, {3, 1}}, {9, {4, 1}}, {99, {4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(PositionOf(text, c.offset), c.position);
    }
    // A byte order mark takes no column: offset 3, right after it, is still column 1.
    const std::string marked = "\xEF\xBB\xBF" "ab";
    EXPECT_EQ(PositionOf(marked, 3), (TextPosition{1, 1}));
    EXPECT_EQ(PositionOf(marked, 4), (TextPosition{1, 2}));
}

} // namespace
} // namespace qm::text
