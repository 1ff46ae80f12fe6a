// Bad texts and the messages build gives for them: each names the line and
// the column (in characters) of what is wrong.
#include "text/TextError.h"
#include "text/TextForms.h"
#include "text/TextInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace qm::text {
namespace {

// A text BuildDocument must refuse, with the exact what() of the TextError it must throw.
struct BadText {
    std::string text;
    std::string message;
};

// Each case is built with the default code page. It passes only on a TextError with exactly the
// expected message; a successful build is a failure. The trace is cut to 300 characters because
// some cases hold values of 65,536 bytes.
void ExpectMessages(const std::vector<BadText>& cases, TextFormat format)
{
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 300));
        try {
            BuildDocument(c.text, format, TextCodePage());
            ADD_FAILURE() << "built without an error";
        } catch (const TextError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Gives the 1-based character column of needle's first occurrence in line. It counts the bytes
// before it that are not UTF-8 continuation bytes (10xxxxxx), so a multi-byte character counts
// once. For example, in a quote, x, then the two-byte U+0142, that character is column 3.
std::string Column(const std::string& line, const std::string& needle)
{
    const auto at = line.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    std::size_t column = 1;
    for (std::size_t i = 0; i < at; ++i)
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return std::to_string(column);
}

// A document whose only row is `row`, on line 2.
std::string JsonRow(const std::string& row)
{
    return "{\"Fonts\": [{\"Font\": \"A\", \"Word1\": 1, \"Word2\": 2, \"Rows\": [\n" + row + "\n]}]}\n";
}
// A document whose only font is `font`, on line 2.
std::string JsonFont(const std::string& font) { return "{\"Fonts\": [\n" + font + "\n]}\n"; }

// A valid row; each case changes it in one place with With.
const std::string kRow = R"({"FileName": "a", "Language": "b", "RefPhysicalHeight": 1, "DrawScale": true})";

// Replaces only the first occurrence of from, which must occur in row.
std::string With(std::string row, const std::string& from, const std::string& to)
{
    row.replace(row.find(from), from.size(), to);
    return row;
}

TEST(BuildErrors, Json)
{
    std::vector<BadText> cases;
    const auto row = [&](const std::string& r, const std::string& needle, const std::string& detail) {
        cases.push_back({JsonRow(r), "line 2, column " + Column(r, needle) + ": " + detail});
    };
    const auto font = [&](const std::string& f, const std::string& needle, const std::string& detail) {
        cases.push_back({JsonFont(f), "line 2, column " + Column(f, needle) + ": " + detail});
    };
    // The list of allowed fields that follows an unknown-field message about a row.
    const std::string fields = "; the fields are \"FileName\", \"Language\", \"RefPhysicalHeight\" and \"DrawScale\"";

    // Missing, unknown and repeated fields.
    row(With(kRow, ", \"DrawScale\": true", ""), "{", "the row has no \"DrawScale\"");
    // Field names are case-sensitive: "language" does not match "Language".
    row(With(kRow, "\"Language\"", "\"language\""), "\"language\"", "unknown field \"language\" in the row" + fields);
    // A repeated field is reported at its second occurrence.
    row(With(kRow, "\"Language\": \"b\"", "\"FileName\": \"b\""), "\"FileName\": \"b\"",
        "\"FileName\" appears twice in the row");
    // A missing field is reported at the opening brace of the object that lacks it.
    font(R"({"Font": "A", "Word1": 1, "Word2": 2})", "{", "the font has no \"Rows\"");
    font(R"({"Font": "A", "Word1": 1, "Word2": 2, "Rows": [], "Word3": 0})", "\"Word3\"",
         "unknown field \"Word3\" in the font; the fields are \"Font\", \"Word1\", \"Word2\" and \"Rows\"");
    cases.push_back({"{}", "line 1, column 1: the document has no \"Fonts\""});
    cases.push_back({"{\"Fonts\": [],\n \"Version\": 2}", "line 2, column 2: unknown field \"Version\" in the document; "
                                                           "the only field is \"Fonts\""});

    // Numbers out of their range or not whole.
    row(With(kRow, ": 1,", ": 2147483648,"), "2147483648",
        "\"RefPhysicalHeight\" 2147483648 is outside the range -2147483648 to 2147483647");
    // RefPhysicalHeight holds a signed 32-bit integer: -2147483649 is one below its minimum, and
    // 2147483648 one above its maximum.
    row(With(kRow, ": 1,", ": -2147483649,"), "-2147483649",
        "\"RefPhysicalHeight\" -2147483649 is outside the range -2147483648 to 2147483647");
    // DrawScale takes true, false or a number, and its numbers have the same signed 32-bit range:
    // 4294967297 is 2^32 + 1.
    row(With(kRow, "true", "4294967297"), "4294967297",
        "\"DrawScale\" 4294967297 is outside the range -2147483648 to 2147483647");
    row(With(kRow, ": 1,", ": 1.5,"), "1.5",
        "\"RefPhysicalHeight\" must be a whole number, not a number with a fraction or an exponent");
    // An exponent is refused even when the value is whole, as 1e2 is 100.
    row(With(kRow, ": 1,", ": 1e2,"), "1e2",
        "\"RefPhysicalHeight\" must be a whole number, not a number with a fraction or an exponent");
    // Word1 and Word2 are unsigned 32-bit: -1 is below 0, and 4294967296 is 2^32, one past the
    // maximum.
    font(R"({"Font": "A", "Word1": -1, "Word2": 2, "Rows": []})", "-1", "\"Word1\" -1 is outside the range 0 to 4294967295");
    font(R"({"Font": "A", "Word1": 0, "Word2": 4294967296, "Rows": []})", "4294967296",
         "\"Word2\" 4294967296 is outside the range 0 to 4294967295");
    // A number too large for any integer type is still quoted whole, since its 30 digits are under
    // the 60-character cut; needle "1234" finds its start.
    font(R"({"Font": "A", "Word1": 123456789012345678901234567890, "Word2": 0, "Rows": []})", "1234",
         "\"Word1\" 123456789012345678901234567890 is outside the range 0 to 4294967295");

    // Values of the wrong kind.
    row(With(kRow, ": 1,", ": \"12\","), "\"12\"", "\"RefPhysicalHeight\" must be a whole number, not a text");
    // Each wrong kind of value is named in the message: a text, null, a number, a list or an
    // object.
    row(With(kRow, "true", "\"yes\""), "\"yes\"", "\"DrawScale\" must be true, false or a whole number, not a text");
    row(With(kRow, "true", "null"), "null", "\"DrawScale\" must be true, false or a whole number, not null");
    row(With(kRow, "\"a\"", "5"), "5", "\"FileName\" must be a text, not a number");
    // A list value is reported at its opening bracket.
    row(With(kRow, "\"b\"", "[\"b\"]"), "[", "\"Language\" must be a text, not a list");
    font(R"({"Font": {"x": 1}, "Word1": 1, "Word2": 2, "Rows": []})", "{\"x", "\"Font\" must be a text, not an object");
    font(R"({"Font": "A", "Word1": 1, "Word2": 2, "Rows": {}})", "{}", "\"Rows\" must be a list of rows, not an object");
    font(R"({"Font": "A", "Word1": 1, "Word2": 2, "Rows": [true]})", "true",
         "each entry of \"Rows\" must be an object (a row), not true or false");
    // The 7 is at column 12, because the text before it is 11 characters long.
    cases.push_back({"{\"Fonts\": [7]}", "line 1, column 12: each entry of \"Fonts\" must be an object (a font), not a number"});
    // A leading byte order mark takes no column, so the same position is reported.
    cases.push_back({"\xEF\xBB\xBF{\"Fonts\": [7]}",
                     "line 1, column 12: each entry of \"Fonts\" must be an object (a font), not a number"});
    // Column 11 is the opening quote of the text value.
    cases.push_back({"{\"Fonts\": \"all\"}", "line 1, column 11: \"Fonts\" must be a list of fonts, not a text"});
    cases.push_back({"\n  [1]", "line 2, column 3: the text must be an object holding \"Fonts\", not a list"});

    // Characters the code page lacks, raw or escaped, and a text too long.
    row(With(kRow, "\"b\"", "\"x\xC5\x82z\""), "\xC5\x82",
        "\"\xC5\x82\" (U+0142) in \"Language\" is not in windows-1252, the code page of the archive's texts");
    row(With(kRow, "\"a\"", R"("\u00e9\"\u0142")"), "\\u0142",
        "\"\xC5\x82\" (U+0142) in \"FileName\" is not in windows-1252, the code page of the archive's texts");
    // A surrogate-pair escape becomes one code point, U+1F600, reported at the escape of its first
    // half.
    row(With(kRow, "\"a\"", R"("ok\ud83d\ude00")"), "\\ud83d",
        "\"\xF0\x9F\x98\x80\" (U+1F600) in \"FileName\" is not in windows-1252, the code page of the archive's texts");
    // The limit is 65,535 bytes once encoded, and 65,536 one-byte characters exceed it by one.
    font("{\"Font\": \"" + std::string(65536, 'x') + "\", \"Word1\": 1, \"Word2\": 2, \"Rows\": []}", "\"x",
         "\"Font\" is 65536 bytes long in windows-1252; the archive holds at most 65535");

    // Malformed JSON, as the parser reports it.
    cases.push_back({JsonRow(With(kRow, "true}", "true")),
                     "line 3, column 1: syntax error while parsing object - unexpected ']'; expected '}'"});
    // Syntax errors keep the JSON parser's own wording behind the line and column; an empty text
    // fails at 1:1.
    cases.push_back({"", "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
                         "'{', or a literal"});
    // Anything after the document is an error: the x is column 15, after the 13-character document
    // and a space.
    cases.push_back({"{\"Fonts\": []} x", "line 1, column 15: syntax error while parsing value - invalid literal; last read: "
                     "'\"Fonts\": []} x'; expected end of input"});
    cases.push_back({"{\"Fonts\": [tru]}", "line 1, column 15: syntax error while parsing value - invalid literal; last read: "
                     "'\"Fonts\": [tru]'"});
    // Ill-formed UTF-8 inside a string is the parser's error, at column 22 where the 0xFF byte
    // stands.
    cases.push_back({"{\"Fonts\": [{\"Font\": \"\xFF\"}]}",
                     "line 1, column 22: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xFF'"});
    ExpectMessages(cases, TextFormat::Json);
}

TEST(BuildErrors, JsonTextsCountTheirBytesInTheCodePage)
{
    // 40,000 e-acute are 80,000 bytes of UTF-8 but 40,000 in the archive.
    std::string name;
    for (int i = 0; i < 40000; ++i)
        name += "\xC3\xA9";
    const Document doc =
        BuildDocument(JsonFont("{\"Font\": \"" + name + "\", \"Word1\": 1, \"Word2\": 2, \"Rows\": []}"),
                      TextFormat::Json, TextCodePage());
    // Name.size() counts the encoded bytes, one per é in windows-1252, so 40,000 passes under the
    // 65,535 limit.
    EXPECT_EQ(doc.Fonts[0].Name.size(), 40000u);
}

// The header in its documented column order, ending in CR LF; kLine is a valid first line, with
// one row, for font 1.
const std::string kHeader = "FontNo,Font,Word1,Word2,FileName,Language,RefPhysicalHeight,DrawScale\r\n";
const std::string kLine = "1,A,1,2,a,en,12,TRUE";

TEST(BuildErrors, Csv)
{
    std::vector<BadText> cases;
    // A bad line as line 2, or as line 3 after a good one.
    const auto line2 = [&](const std::string& l, const std::string& needle, const std::string& detail) {
        cases.push_back({kHeader + l + "\r\n", "line 2, column " + Column(l, needle) + ": " + detail});
    };
    // line3 puts kLine first, so the checks that compare a line with the first line of its font
    // have a line to compare with.
    const auto line3 = [&](const std::string& l, const std::string& needle, const std::string& detail) {
        cases.push_back({kHeader + kLine + "\r\n" + l + "\r\n", "line 3, column " + Column(l, needle) + ": " + detail});
    };
    const std::string columns = "FontNo,Font,Word1,Word2,FileName,Language,RefPhysicalHeight,DrawScale";

    // The header.
    cases.push_back({"", "line 1, column 1: the header line is missing; it is " + columns});
    // Column names are case-sensitive. "Filename" is column 25, because "FontNo,Font,Word1,Word2,"
    // is 24 characters.
    cases.push_back({"FontNo,Font,Word1,Word2,Filename,Language,RefPhysicalHeight,DrawScale\n",
                     "line 1, column 25: unknown column \"Filename\"; the columns are " + columns});
    // A missing column has no place in the line, so it is reported at 1:1.
    cases.push_back({"FontNo,Font,Word1,Word2,FileName,Language,RefPhysicalHeight\n",
                     "line 1, column 1: the header has no column \"DrawScale\"; the columns are " + columns});
    // The second "Font" starts at column 13, after the 12 characters of "FontNo,Font,".
    cases.push_back({"FontNo,Font,Font,Word1,Word2,FileName,Language,RefPhysicalHeight,DrawScale\n",
                     "line 1, column 13: the column \"Font\" appears twice"});

    // Lines that do not fit the header, fonts out of order or disagreeing.
    line2("1,A,1,2,a,en,12", "1", "this line has 7 fields, the header 8");
    // FontNo must be a whole number from 1 on; both x and 0 are refused and quoted.
    line2("x,A,1,2,a,en,12,TRUE", "x", "\"FontNo\" must be a whole number from 1 on, not \"x\"");
    line2("0,A,1,2,a,en,12,TRUE", "0", "\"FontNo\" must be a whole number from 1 on, not \"0\"");
    cases.push_back({kHeader + "2,A,1,2,a,en,12,TRUE\r\n" + kLine + "\r\n",
                     "line 3, column 1: font 1 comes after font 2; the lines of a font must stand together and the "
                     "fonts in increasing order"});
    // The font columns (Font, Word1, Word2) repeat on each line of a font and must equal those of
    // the font's first line, which the message names.
    line3("1,B,1,2,a,en,12,TRUE", "B", "\"Font\" differs from line 2, where font 1 begins");
    line3("1,A,1,3,a,en,12,TRUE", "3", "\"Word2\" differs from line 2, where font 1 begins");
    // A line whose row columns are all empty stands for a font without rows. It cannot share a
    // FontNo with row lines, whether it comes after them (here) or before (next case).
    line3("1,A,1,2,,,,", "1", "a line without a row stands for a font without rows, but font 1 has other lines");
    cases.push_back({kHeader + "1,A,1,2,,,,\r\n" + kLine + "\r\n",
                     "line 3, column 1: a line without a row stands for a font without rows, but font 1 has other lines"});

    // Numbers.
    line2("1,A,1,2,a,en,1.5,TRUE", "1.5", "\"RefPhysicalHeight\" must be a whole number, not \"1.5\"");
    // An empty number field is quoted as "" and reported at its empty place, the column of the
    // comma that follows it.
    line2("1,A,1,2,a,en,,TRUE", ",TRUE", "\"RefPhysicalHeight\" must be a whole number, not \"\"");
    line2("1,A,1,2,a,en,2147483648,TRUE", "2147483648",
          "\"RefPhysicalHeight\" 2147483648 is outside the range -2147483648 to 2147483647");
    // A boolean word other than true or false is refused; the message names TRUE and FALSE as the
    // accepted spellings.
    line2("1,A,1,2,a,en,12,yes", "yes", "\"DrawScale\" must be TRUE, FALSE or a whole number, not \"yes\"");
    line2("1,A,-1,2,a,en,12,TRUE", "-1", "\"Word1\" -1 is outside the range 0 to 4294967295");
    line2("1,A,1,99999999999999999999,a,en,12,TRUE", "999",
          "\"Word2\" 99999999999999999999 is outside the range 0 to 4294967295");

    // Texts: characters the code page lacks (also after doubled quotes),
    // bytes that are not UTF-8, a text too long.
    line2("1,A,1,2,\"a\"\"b\xC5\x82\",en,12,TRUE", "\xC5\x82",
          "\"\xC5\x82\" (U+0142) in \"FileName\" is not in windows-1252, the code page of the archive's texts");
    // A multi-byte character the code page lacks is reported at its own column, here 3.
    line2("1,\xE2\x88\x9E,1,2,a,en,12,TRUE", "\xE2\x88\x9E",
          "\"\xE2\x88\x9E\" (U+221E) in \"Font\" is not in windows-1252, the code page of the archive's texts");
    // Bytes that are not UTF-8 are named without a code point, at the column of the first bad
    // byte.
    line2("1,A\xFF,1,2,a,en,12,TRUE", "\xFF", "\"Font\" holds bytes that are not UTF-8");
    line2("1,A,1,2," + std::string(65536, 'f') + ",en,12,TRUE", "fff",
          "\"FileName\" is 65536 bytes long in windows-1252; the archive holds at most 65535");

    // Quotes.
    line2("1,A,1,2,a\"b,en,12,TRUE", "\"",
          "a quote inside a field that does not start with one; enclose the field in quotes and write the quote as "
          "two quotes");
    // A stray quote is reported wherever it stands in an unquoted field, even deep inside a file
    // name.
    line2("1,A,1,2,fonts/long_name\".ttf,en,12,TRUE", "\"",
          "a quote inside a field that does not start with one; enclose the field in quotes and write the quote as "
          "two quotes");
    // After a closing quote only a comma or a line end may follow, so the x right after it is
    // named.
    line2("1,\"A\"x,1,2,a,en,12,TRUE", "x,",
          "a quoted field must end at its closing quote; write a quote inside it as two quotes");
    // The unclosed quote is reported at column 9, where its field opens after the 8 characters
    // "1,A,1,2,", though the text runs on to its end.
    cases.push_back({kHeader + "1,A,1,2,\"a\r\n", "line 2, column 9: this quoted field has no closing quote"});
    ExpectMessages(cases, TextFormat::Csv);
}

// Bytes that cannot be text of the form, and values too long to quote
// whole: a message quotes at most 60 characters of a value.
TEST(BuildErrors, BytesThatAreNoTextAndLongValues)
{
    using namespace std::string_literals;
    // A value longer than 60 characters is cut to its first 60, followed by this ellipsis
    // character.
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string x60 = std::string(60, 'x') + ellipsis;
    // A UTF-16 byte order mark in either byte order is reported at 1:1, before any parsing.
    const std::string utf16 = "line 1, column 1: the text is UTF-16 (it starts with a UTF-16 byte order mark); save it "
                              "as UTF-8";
    const std::string jsonNul = "a NUL byte, which JSON text never holds; save the text as UTF-8 JSON";
    // In CSV a NUL is refused only in the header line; the stream test below shows one accepted
    // inside a quoted field.
    const std::string csvNul = "a NUL byte in the header line, which names the columns; save the text as UTF-8 CSV";
    const std::string columns = "FontNo,Font,Word1,Word2,FileName,Language,RefPhysicalHeight,DrawScale";

    ExpectMessages({
                       {"{\"Fonts\": []}\0garbage"s, "line 1, column 14: " + jsonNul},
                       {"{\"Fonts\": []}\n\0"s, "line 2, column 1: " + jsonNul},
                       {"{\"Fonts\": [{\"Font\": \"a\0b\"}]}"s, "line 1, column 23: " + jsonNul},
                       {"{\"Fonts\": []}\n  }", "line 2, column 3: syntax error while parsing value - unexpected '}'; "
                                                "expected end of input"},
                       {"\xFF\xFE{\0\"\0"s, utf16},
                       {"\xFE\xFF\0{\0\""s, utf16},
                       {"{\"Fonts\": [], \"" + std::string(65536, 'x') + "\": 1}",
                        "line 1, column 15: unknown field \"" + x60 + "\" in the document; the only field is \"Fonts\""},
                       {JsonRow(With(kRow, ": 1,", ": " + std::string(300, '9') + ",")),
                        "line 2, column " + Column(kRow, "1,") + ": \"RefPhysicalHeight\" " + std::string(60, '9') +
                            ellipsis + " is outside the range -2147483648 to 2147483647"},
                       // Beyond what a double holds: the parser's own message.
                       {JsonRow(With(kRow, ": 1,", ": " + std::string(5000, '9') + ",")),
                        "line 2, column " + std::to_string(std::stoul(Column(kRow, "1,")) + 4999) +
                            ": number overflow parsing '" + std::string(60, '9') + ellipsis + "'"},
                   },
                   TextFormat::Json);
    // Two bytes per character without a byte order mark put a NUL at column 2 of the header.
    // Values quoted in CSV messages are cut at 60 characters as well.
    ExpectMessages({
                       {"\xFF\xFE" "F\0o\0"s, utf16},
                       {"F\0o\0n\0t\0"s, "line 1, column 2: " + csvNul},
                       {kHeader.substr(0, 10) + '\0' + kHeader.substr(10), "line 1, column 11: " + csvNul},
                       {std::string(65536, 'x') + "," + kHeader,
                        "line 1, column 1: unknown column \"" + x60 + "\"; the columns are " + columns},
                       {kHeader + std::string(65536, '1') + "x,A,1,2,a,en,12,TRUE\r\n",
                        "line 2, column 1: \"FontNo\" must be a whole number from 1 on, not \"" +
                            std::string(60, '1') + ellipsis + "\""},
                       {kHeader + "1,A," + std::string(70, '7') + ",2,a,en,12,TRUE\r\n",
                        "line 2, column 5: \"Word1\" " + std::string(60, '7') + ellipsis +
                            " is outside the range 0 to 4294967295"},
                   },
                   TextFormat::Csv);

    // The JSON parser's own message quotes what it read last, which may
    // be a whole text.
    try {
        // An unclosed string: the parser's "last read" is cut to 60 characters, the quote and 59
        // x's. Only the end of the message is checked.
        BuildDocument("{\"Fonts\": [{\"Font\": \"" + std::string(100000, 'x'), TextFormat::Json, TextCodePage());
        ADD_FAILURE() << "built without an error";
    } catch (const TextError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.ends_with("missing closing quote; last read: '\"" + std::string(59, 'x') + ellipsis + "'"))
            << message.substr(0, 300);
    }
}

// Standard input is read no further than it takes to see that it is no
// text of the form, or that it is larger than it may be.
TEST(ReadTextStream, StopsAtTheFirstSignOfNoTextAndAtItsLimit)
{
    using namespace std::string_literals;
    // format is the form given, or nullopt when the reader must tell JSON from CSV. limit caps the
    // bytes read, and error is the expected message.
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<TextFormat> format;
        std::size_t limit;
        std::string error;  // "" for none
    };
    // A mebibyte of spaces after each bad spot, so the ftell check can show that reading stopped
    // early.
    const std::string tail(1 << 20, ' ');
    const std::string header = kHeader;
    // With no form given, a text of only NUL bytes is judged as CSV and gets the header message.
    // Given JSON, it gets the JSON message. A text of exactly the limit passes, and one byte more
    // fails.
    const Case cases[] = {
        {"JSON, then a NUL", "{\"Fonts\": []}\n\0"s + tail, std::nullopt, kStandardInputLimit,
         "line 2, column 1: a NUL byte, which JSON text never holds; save the text as UTF-8 JSON"},
        {"NUL bytes only", std::string(1 << 20, '\0'), std::nullopt, kStandardInputLimit,
         "line 1, column 1: a NUL byte in the header line, which names the columns; save the text as UTF-8 CSV"},
        {"NUL bytes read as JSON", std::string(1 << 20, '\0'), TextFormat::Json, kStandardInputLimit,
         "line 1, column 1: a NUL byte, which JSON text never holds; save the text as UTF-8 JSON"},
        {"UTF-16", "\xFF\xFE{\0"s + tail, std::nullopt, kStandardInputLimit,
         "line 1, column 1: the text is UTF-16 (it starts with a UTF-16 byte order mark); save it as UTF-8"},
        {"a NUL in a CSV field is an archive text's own", header + "1,\"a\0b\",1,2,,,,\r\n"s + tail, std::nullopt,
         kStandardInputLimit, ""},
        {"one byte over the limit", std::string(101, 'x'), std::nullopt, 100,
         "standard input holds more than 100 bytes; save the text to a file and name that file instead"},
        {"at the limit", std::string(100, 'x'), std::nullopt, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes go through a temporary file so that ftell afterwards shows how far
        // ReadTextStream read.
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        ASSERT_EQ(std::fwrite(c.bytes.data(), 1, c.bytes.size(), stream), c.bytes.size());
        std::rewind(stream);
        ByteBuffer out;
        std::string error;
        try {
            // "standard input" is the name the limit message uses.
            ReadTextStream(stream, "standard input", c.limit, c.format, out);
        } catch (const Exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        // On success out holds every byte unchanged. On failure the stream may stand at most 1 <<
        // 17 = 131,072 bytes in, well short of the tail.
        if (c.error.empty())
            EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(out.Data()), out.Size()), c.bytes);
        else  // one piece past the place, at most
            EXPECT_LE(std::ftell(stream), 1L << 17);
        std::fclose(stream);
    }
}

TEST(BuildErrors, CsvTakesWhatSpreadsheetsWrite)
{
    // Columns in another order, booleans in any letter case, LF line
    // breaks, a byte order mark, blank lines, no final line break.
    const std::string text = "\xEF\xBB\xBF" "DrawScale,RefPhysicalHeight,Language,FileName,Word2,Word1,Font,FontNo\n"
                             "true,12,en,a.ttf,2,1,A,1\n\n"
                             "False,-3,de,b.ttf,2,1,A,1\n"
                             "7,0,,,0,0,B,5\n"
                             ",,,,9,8,Empty,6";
    // The columns come in another order, the blank line is skipped, and booleans are in any letter
    // case. FontNos 1, 5 and 6 give three fonts, in order, although they are not consecutive.
    const Document doc = BuildDocument(text, TextFormat::Csv, TextCodePage());
    ASSERT_EQ(doc.FontCount(), 3u);
    EXPECT_EQ(doc.Fonts[2].Name, "Empty");
    // The all-empty row columns give font 6 no rows but keep its Word1 of 8 and Word2 of 9.
    EXPECT_EQ(doc.Fonts[2].Words, (DirectoryWords{8, 9}));
    EXPECT_TRUE(doc.Fonts[2].Rows.empty());
    ASSERT_EQ(doc.Fonts[0].Rows.size(), 2u);
    // Index 3 holds DrawScale, stored as text: true becomes "1", False "0" and 7 stays "7". Index
    // 2 holds RefPhysicalHeight, here "-3".
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(0)[3]).view(), "1");
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(1)[2]).view(), "-3");
    EXPECT_EQ(ValueText(doc.Fonts[0].Rows.Row(1)[3]).view(), "0");
    EXPECT_EQ(ValueText(doc.Fonts[1].Rows.Row(0)[3]).view(), "7");
}

} // namespace
} // namespace qm::text
