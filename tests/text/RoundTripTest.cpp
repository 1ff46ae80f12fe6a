// dump, then build, must give the bytes the editor's save gives for the
// document the archive opens as; for the sample, hand-made fixtures and the
// fuzz corpus, in both text forms.
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/SavedBytes.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"
#include "text/Csv.h"
#include "text/TextError.h"
#include "text/TextForms.h"
#include "tools/SampleArchive.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

namespace qm::text {
namespace {

using namespace qm::test;

struct NamedArchive {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::string AllBytes()
{
    std::string s;
    for (int b = 0; b < 256; ++b)
        s.push_back(static_cast<char>(b));
    return s;
}

// Archives made field by field, each for something the text forms must carry.
std::vector<NamedArchive> Fixtures()
{
    const std::string every = "<" + AllBytes() + ">";
    const Bytes unknown = Record(0xCAFEBABE, 0x01020304, Bytes().u32(7));
    std::vector<NamedArchive> f = {
        {"every byte in every text",
         Archive({{every, 0xFFFFFFFF, 0}}, {FontObject({RowStream({Row(every, every, 1, 1)})})}).b},
        {"numbers at their limits and switches other than 0 and 1",
         Archive({{"N", 0, 0x80000000}},
                 {FontObject({RowStream({Row("a", "b", 0x80000000, 0xFFFFFFFF), Row("c", "d", 0x7FFFFFFF, 2),
                                         Row("e", "f", 0, 0x80000000), Row("g", "h", 0xFFFFFFFF, 0x7FFFFFFF)})})})
             .b},
        {"fonts without rows, without a row stream, without an object",
         Archive({{"rows"}, {"no rows"}, {"no stream"}, {"no object"}},
                 {FontObject({RowStream({Row("a", "en", 1, 0)})}), FontObject({RowStream({})}), FontObject({})})
             .b},
        {"neighbouring fonts alike, empty names",
         Archive({{"", 1, 2}, {"", 1, 2}, {"Same", 3, 3}, {"Same", 3, 3}},
                 {FontObject({RowStream({Row("", "", 0, 0)})}), FontObject({RowStream({Row("", "", 0, 0)})}),
                  FontObject({RowStream({})}), FontObject({RowStream({Row("x", "y", 5, 1)})})})
             .b},
        {"texts with commas, quotes, line breaks and blanks at their ends",
         Archive({{" a,\"b\"\r\nc \t"}},
                 {FontObject({RowStream({Row("  \"q\",\n ", "\r\n,", 3, 1), Row("x\"\"y", "\"", 4, 0)})})})
             .b},
        {"unknown, reordered, repeated and missing properties",
         Archive({{"Odd"}},
                 {FontObject({RowStream({Object(kRowClass,
                                                {IntProp(kBool, kScale, 1), unknown, StringProp(kLanguage, "fr"),
                                                 IntProp(kInt, kHeight, 12), StringProp(kFileName, "b.ttf"),
                                                 StringProp(kLanguage, "de")},
                                                RowTrailer()),
                                         Object(kRowClass, {StringProp(kFileName, "only")}, RowTrailer()),
                                         Object(kRowClass, {StringProp(kHeight, " 0x1F"), StringProp(kScale, "$2")},
                                                RowTrailer())})})})
             .b},
        {"the longest text", Archive({{std::string(65535, 'n')}},
                                     {FontObject({RowStream({Row(std::string(65535, 'f'), "", 1, 1)})})})
                                 .b},
        {"several row streams, trailing bytes", [] {
             Bytes b = Archive({{"A"}, {"B"}}, {FontObject({RowStream({Row("first", "l", 1, 1)}),
                                                            RowStream({Row("second", "l", 2, 0)})}),
                                                FontObject({RowStream({Row("b", "l", 3, 1)})})});
             b.text("trailing");
             return b.b;
         }()},
        {"no fonts", Archive({}, {}).b},
    };
    return f;
}

std::vector<NamedArchive> Corpus()
{
    std::vector<NamedArchive> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "fuzz" / "corpus"))
        if (entry.is_regular_file())
            files.push_back({"corpus " + entry.path().filename().string(), ReadBytes(entry.path())});
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

std::optional<std::vector<std::uint8_t>> EditorSave(const std::vector<std::uint8_t>& bytes)
{
    try {
        Document doc = ReadDocument(Bytes{bytes});
        return EncodeDocument(doc);
    } catch (const Exception&) {
        return std::nullopt;  // not an archive that the editor opens and saves
    }
}

// dump -> build -> save against the editor's save; returns false when the
// archive is not one the editor opens and saves.
bool CheckRoundTrip(const NamedArchive& archive, TextFormat format)
{
    const auto expected = EditorSave(archive.bytes);
    if (!expected)
        return false;
    const Document doc = ReadDocument(Bytes{archive.bytes});
    std::string text;
    DumpText(doc, format, TextCodePage(), text);
    EXPECT_TRUE(text.ends_with("\n"));
    // The rows read where the file holds them dump as the same rows held
    // decoded do.
    Document decoded = ReadDocument(Bytes{archive.bytes});
    for (Font& font : decoded.Fonts)
        font.Rows = FontRows(font.Rows.Rows());
    std::string fromDecoded;
    DumpText(decoded, format, TextCodePage(), fromDecoded);
    EXPECT_EQ(fromDecoded, text);
    try {
        Document built = BuildDocument(text, format, TextCodePage());
        EXPECT_EQ(EncodeDocument(built), *expected);
        // The text of the built document is the text it was built from.
        std::string again;
        DumpText(built, format, TextCodePage(), again);
        EXPECT_EQ(again, text);
    } catch (const Exception& e) {
        ADD_FAILURE() << "build failed: " << e.what() << "\n" << text.substr(0, 2000);
    }
    return true;
}

void CheckAll(const std::vector<NamedArchive>& archives, std::size_t atLeast)
{
    for (TextFormat format : {TextFormat::Json, TextFormat::Csv}) {
        std::size_t checked = 0;
        for (const NamedArchive& a : archives) {
            SCOPED_TRACE(a.name + (format == TextFormat::Json ? " as JSON" : " as CSV"));
            checked += CheckRoundTrip(a, format) ? 1 : 0;
        }
        EXPECT_GE(checked, atLeast);
    }
}

TEST(RoundTrip, Sample) { CheckAll({{"sample", ReadBytes(SourceDir() / "samples" / "compiled_fonts.bin")}}, 1); }

TEST(RoundTrip, Fixtures)
{
    const auto fixtures = Fixtures();
    CheckAll(fixtures, fixtures.size());  // every fixture is one the editor saves
}

TEST(RoundTrip, FuzzCorpus)
{
    // The seeds named ok-* and whatever else of the corpus the editor saves.
    const auto corpus = Corpus();
    const auto ok = std::count_if(corpus.begin(), corpus.end(), [](const auto& a) { return a.name.starts_with("corpus ok-"); });
    ASSERT_GT(ok, 0);
    CheckAll(corpus, static_cast<std::size_t>(ok));
}

// The fast JSON reader against the full one on a text: both build the same
// document, or the fast one gives way (to the full one's document or
// message, which BuildDocument gives). Returns whether the fast one took it.
bool CompareJsonReaders(const std::string& text)
{
    const std::optional<Document> fast = BuildFromJsonFast(text, TextCodePage());
    std::optional<Document> full;
    std::string message;
    try {
        full = BuildFromJsonFully(text, TextCodePage());
    } catch (const TextError& e) {
        message = e.what();
    }
    if (fast) {
        EXPECT_TRUE(full) << "the fast reader took a text the full one refuses: " << message;
        if (full) {
            EXPECT_EQ(fast->Fonts, full->Fonts);
            EXPECT_EQ(Encoded(*fast), Encoded(*full));
        }
    }
    try {
        const Document built = BuildDocument(text, TextFormat::Json, TextCodePage());
        EXPECT_TRUE(full) << "built where the full reader says: " << message;
        if (full) {
            EXPECT_EQ(Encoded(built), Encoded(*full));
        }
    } catch (const TextError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    return fast.has_value();
}

std::optional<std::string> DumpedJson(const NamedArchive& archive)
{
    try {
        const Document doc = ReadDocument(Bytes{archive.bytes});
        std::string text;
        DumpText(doc, TextFormat::Json, TextCodePage(), text);
        return text;
    } catch (const Exception&) {
        return std::nullopt;  // not an archive that the editor opens and saves
    }
}

TEST(FastJsonReader, TakesWhatDumpWritesAndBuildsWhatTheFullReaderBuilds)
{
    if (!FastJsonReaderBuilt())
        GTEST_SKIP() << "built without simdjson: the full reader reads all JSON";
    std::vector<NamedArchive> archives = Fixtures();
    for (NamedArchive& a : Corpus())
        archives.push_back(std::move(a));
    archives.push_back({"sample", ReadBytes(SourceDir() / "samples" / "compiled_fonts.bin")});
    for (const NamedArchive& a : archives) {
        SCOPED_TRACE(a.name);
        if (const auto text = DumpedJson(a)) {
            EXPECT_TRUE(CompareJsonReaders(*text)) << "the fast reader did not take what dump wrote";
            // The same with a byte order mark, and with CR LF line breaks
            // after the document.
            EXPECT_TRUE(CompareJsonReaders("\xEF\xBB\xBF" + *text + "\r\n  \t\n"));
        }
    }
}

// Every text one byte away from dump's: taken alike or given way, and
// where it fails, the full reader's message.
TEST(FastJsonReader, GivesWayToTheFullReaderOnAnyOtherText)
{
    const Document doc = MakeDocument({{"Serif \"A\"", {1, 4294967295u}, {StandardRow("a\\b.ttf", "en", "-12", "1"),
                                                                        StandardRow("\x01\x7F\xE9", "de", "7", "0"),
                                                                        StandardRow("c.ttf", "", "2147483647", "2")}},
                                       {"", {}, {}},
                                       {"Mono", {0, 0}, {StandardRow("m.ttf", "ja", "0", "-1")}}});
    std::string text;
    DumpText(doc, TextFormat::Json, TextCodePage(), text);
    EXPECT_EQ(CompareJsonReaders(text), FastJsonReaderBuilt());
    const std::string bytes[] = {" ", ",", ":", "\"", "\\", "{", "}", "[", "]", "0", "-", "e", ".", "x", "\t", "\n",
                                 "\x01", "\xFF", "\xC3", "\\u", "\\ud800", "\\udc00", "\\u00e9", "\"\"", "99999999999"};
    for (std::size_t i = 0; i <= text.size(); ++i) {
        SCOPED_TRACE("at " + std::to_string(i));
        if (i < text.size())
            CompareJsonReaders(std::string(text).erase(i, 1));
        for (const std::string& b : bytes) {
            CompareJsonReaders(std::string(text).insert(i, b));
            if (i < text.size())
                CompareJsonReaders(std::string(text).replace(i, 1, b));
        }
    }
    // Values the fast reader must read as the full one does, or leave to it.
    const std::string row = "        {\"FileName\": \"a\\\\b.ttf\", \"Language\": \"en\", \"RefPhysicalHeight\": -12, \"DrawScale\": true}";
    ASSERT_NE(text.find(row), std::string::npos);
    const std::pair<std::string, std::string> edits[] = {
        {"-12", "-0"}, {"-12", "012"}, {"-12", "-12.0"}, {"-12", "1e2"}, {"-12", "-2147483649"}, {"-12", "2147483648"},
        {"-12", "18446744073709551616"}, {"true", "TRUE"}, {"true", "1"}, {"true", "-2147483648"}, {"true", "null"},
        {"\"en\"", "\"\\u0065\\u006E\""}, {"\"en\"", "\"\\ud83d\\ude00\""}, {"\"en\"", "\"\\ud83d\""}, {"\"en\"", "\"\\u00zz\""},
        {"\"en\"", "\"\\/\""}, {"\"en\"", "\"\\u0000\""}, {"\"en\"", "\"\xC5\x82\""}, {"\"en\"", "\"\t\""},
        {"\"Language\"", "\"Lang\\u0075age\""}, {"\"Language\"", "\"FileName\""}, {"\"Language\"", "\"language\""},
        {"\"DrawScale\": true}", "\"DrawScale\": true, \"DrawScale\": true}"}, {"\"DrawScale\": true}", "\"DrawScale\": true,}"},
        {", \"DrawScale\": true}", "}"}, {"{\"FileName\"", "{\"DrawScale\": false, \"FileName\""},
        {"\"a\\\\b.ttf\"", "\"" + std::string(65536, 'f') + "\""}};
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(from + " -> " + to.substr(0, 40));
        std::string edited = row;
        edited.replace(edited.find(from), from.size(), to);
        CompareJsonReaders(std::string(text).replace(text.find(row), row.size(), edited));
    }
}

// A text in dump's layout with an error deep inside: the message is the
// full reader's, with its line and column.
TEST(FastJsonReader, AnErrorInDumpsLayoutNamesItsLineAndColumn)
{
    const Document doc = ReadDocument(Bytes{ReadBytes(SourceDir() / "samples" / "compiled_fonts.bin")});
    std::string text;
    DumpText(doc, TextFormat::Json, TextCodePage(), text);
    // The last row's last value.
    const std::size_t lastRow = text.rfind("\"DrawScale\": ") + 13;
    const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + lastRow, '\n')) + 1;
    const std::size_t column = lastRow - text.rfind('\n', lastRow);
    // The value, how far past its start the error is, the message.
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"1.5", 0, "\"DrawScale\" must be true, false or a whole number, not a number with a fraction or an exponent"},
        {"tru", 3, "syntax error while parsing value - invalid literal; last read: '\"DrawScale\": tru}'"},
    };
    for (const auto& [value, past, detail] : cases) {
        std::string bad = text;
        bad.replace(lastRow, bad.find('}', lastRow) - lastRow, value);
        try {
            BuildDocument(bad, TextFormat::Json, TextCodePage());
            ADD_FAILURE() << "built " << value;
        } catch (const TextError& e) {
            EXPECT_EQ(std::string(e.what()), "line " + std::to_string(line) + ", column " +
                                                 std::to_string(column + past) + ": " + detail);
        }
    }
}

// The text dump makes of a document on one thread and on two, in pieces of
// `pieceRows` rows: the bytes, or the message of the failure.
std::string Dumped(const Document& doc, TextFormat format, const DumpPlan& plan)
{
    ByteBuffer out;
    const ByteSink sink = [&out](const void* data, std::size_t size) { out.Write(data, size); };
    try {
        if (format == TextFormat::Json)
            DumpJson(doc, TextCodePage(), sink, plan);
        else
            DumpCsv(doc, TextCodePage(), sink, plan);
    } catch (const Exception& e) {
        return std::string("failed: ") + e.what();
    }
    return std::string(reinterpret_cast<const char*>(out.Data()), out.Size());
}

void ExpectTheSameTextOnTwoThreads(const Document& doc)
{
    for (TextFormat format : {TextFormat::Json, TextFormat::Csv}) {
        SCOPED_TRACE(format == TextFormat::Json ? "JSON" : "CSV");
        const std::string one = Dumped(doc, format, {1, 0});
        std::string text;
        try {
            DumpText(doc, format, TextCodePage(), text);
        } catch (const Exception& e) {
            text = std::string("failed: ") + e.what();
        }
        EXPECT_EQ(one, text);
        for (const std::size_t pieceRows : {1, 2, 3, 5, 1000})
            EXPECT_EQ(Dumped(doc, format, {2, pieceRows}), one) << "pieces of " << pieceRows << " rows";
    }
}

TEST(DumpOnTwoThreads, TheSameBytesAsOnOne)
{
    std::vector<NamedArchive> archives = Fixtures();
    for (NamedArchive& a : Corpus())
        archives.push_back(std::move(a));
    archives.push_back({"sample", ReadBytes(SourceDir() / "samples" / "compiled_fonts.bin")});
    for (const NamedArchive& a : archives) {
        SCOPED_TRACE(a.name);
        try {
            ExpectTheSameTextOnTwoThreads(ReadDocument(Bytes{a.bytes}));
        } catch (const Exception&) {
            // not an archive that the editor opens
        }
    }
    // Fonts of many rows, some without rows, rows held and read.
    FontRowList many;
    for (int r = 0; r < 300; ++r)
        many.push_back(StandardRow("f" + std::to_string(r) + ".ttf", r % 3 ? "en" : "de", std::to_string(r), "1"));
    Document doc = MakeDocument({{"Many", {1, 2}, many}, {"None", {}, {}}, {"", {}, {}}, {"Many again", {}, many}});
    ExpectTheSameTextOnTwoThreads(doc);
    Document read = ReadDocument(Bytes{EncodeDocument(doc)});
    read.Fonts[0].Rows = FontRows(read.Fonts[0].Rows.Rows());
    ExpectTheSameTextOnTwoThreads(read);
}

// Where a save would fail, dump fails on two threads as on one: the first
// failure in the text's order, wherever the pieces end.
TEST(DumpOnTwoThreads, FailsAsOnOne)
{
    FontRowList rows;
    for (int r = 0; r < 40; ++r)
        rows.push_back(StandardRow("f", "l", "1", "0"));
    for (const std::size_t bad : {0, 1, 17, 39}) {
        FontRowList failing = rows;
        failing[bad] = TextRow("f", "l", "1", "x" + std::to_string(bad));
        FontRowList later = rows;
        later[(bad + 20) % 40] = TextRow("f", "l", "y", "0");
        const Document doc = MakeDocument({{"A", {}, rows}, {"B", {}, failing}, {"C", {}, later}});
        SCOPED_TRACE("row " + std::to_string(bad + 1));
        EXPECT_TRUE(Dumped(doc, TextFormat::Json, {1, 0}).starts_with("failed: DrawScale in row " + std::to_string(bad + 1) +
                                                                    " of font 2 \"B\""));
        ExpectTheSameTextOnTwoThreads(doc);
    }
}

// The JSON and the CSV of the sample hold its fonts and rows, as the tool
// that wrote the sample has them, in the documented layout.
TEST(TextForms, TheSampleAsJsonAndCsv)
{
    const Document doc = ReadDocument(Bytes{ReadBytes(SourceDir() / "samples" / "compiled_fonts.bin")});
    const auto& fonts = SampleFonts();

    std::string json;
    DumpText(doc, TextFormat::Json, TextCodePage(), json);
    const auto parsed = nlohmann::ordered_json::parse(json);
    ASSERT_EQ(parsed["Fonts"].size(), fonts.size());
    std::size_t rowLines = 0;
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        const auto& font = parsed["Fonts"][f];
        std::vector<std::string> keys;
        for (const auto& item : font.items())
            keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"Font", "Word1", "Word2", "Rows"}));
        EXPECT_EQ(font["Font"], fonts[f].name);
        EXPECT_EQ(font["Word1"], fonts[f].words.Word1);
        EXPECT_EQ(font["Word2"], fonts[f].words.Word2);
        ASSERT_EQ(font["Rows"].size(), fonts[f].rows.size());
        for (std::size_t r = 0; r < fonts[f].rows.size(); ++r) {
            const auto& row = font["Rows"][r];
            const SampleRow& want = fonts[f].rows[r];
            EXPECT_EQ(row.dump(), nlohmann::ordered_json({{"FileName", want.fileName},
                                                          {"Language", want.language},
                                                          {"RefPhysicalHeight", want.height},
                                                          {"DrawScale", want.drawScale}})
                                      .dump());
            // One row per line.
            EXPECT_NE(json.find("{\"FileName\": \"" + want.fileName + "\", \"Language\": \"" + want.language + "\""),
                      std::string::npos);
            ++rowLines;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(json.begin(), json.end(), '\n')), 4 + 7 * fonts.size() + rowLines);

    std::string csv;
    DumpText(doc, TextFormat::Csv, TextCodePage(), csv);
    CsvReader reader(csv);
    std::vector<CsvField> fields;
    ASSERT_TRUE(reader.Next(fields));
    std::vector<std::string> header;
    for (const auto& field : fields)
        header.emplace_back(field.value);
    EXPECT_EQ(header, (std::vector<std::string>{"FontNo", "Font", "Word1", "Word2", "FileName", "Language",
                                                "RefPhysicalHeight", "DrawScale"}));
    for (std::size_t f = 0; f < fonts.size(); ++f)
        for (const SampleRow& want : fonts[f].rows) {
            ASSERT_TRUE(reader.Next(fields));
            std::vector<std::string> cells;
            for (const auto& field : fields)
                cells.emplace_back(field.value);
            EXPECT_EQ(cells, (std::vector<std::string>{std::to_string(f + 1), fonts[f].name,
                                                       std::to_string(fonts[f].words.Word1),
                                                       std::to_string(fonts[f].words.Word2), want.fileName,
                                                       want.language, std::to_string(want.height),
                                                       want.drawScale ? "TRUE" : "FALSE"}));
        }
    EXPECT_FALSE(reader.Next(fields));
}

// Bytes that are invisible, or that JSON gives a meaning, come out escaped, and
// the C1 controls of the code page's undefined bytes stay visible.
TEST(TextForms, JsonEscapes)
{
    Document doc = MakeDocument({{"F", {}, {StandardRow(std::string("q\"b\\t\tn\nc\x01\x7F\x81\x9D\x80\xE9") + "x", "", "0", "0")}}});
    std::string json;
    DumpText(doc, TextFormat::Json, TextCodePage(), json);
    EXPECT_NE(json.find(R"("FileName": "q\"b\\t\tn\nc\u0001\u007f\u0081\u009d€éx")"), std::string::npos) << json;
}

} // namespace
} // namespace qm::text

namespace qm::text {
namespace {

// What a save cannot write, dump cannot either: it names the value's place.
TEST(TextForms, BuiltRowsAreHeldAsTheBytesASaveWrites)
{
    // Font 1's rows are as a save writes them: its row stream is written
    // as it is. Font 2 holds a text a save trims and one that only a
    // trimmed save can hold (65,537 bytes with its blanks); its rows are
    // encoded again, and the document is the same as one made row by row.
    const std::string longName = std::string(65535, 'a') + "  ";
    const std::string json = "{\"Fonts\": [\n"
                             "{\"Font\": \"Sans\", \"Word1\": 1, \"Word2\": 2, \"Rows\": [\n"
                             "{\"FileName\": \"a.ttf\", \"Language\": \"en\", \"RefPhysicalHeight\": -3, \"DrawScale\": 7},\n"
                             "{\"FileName\": \"b.ttf\", \"Language\": \"\", \"RefPhysicalHeight\": 0, \"DrawScale\": true}]},\n"
                             "{\"Font\": \"Mono\", \"Word1\": 0, \"Word2\": 0, \"Rows\": [\n"
                             "{\"FileName\": \" c.ttf \", \"Language\": \"de\", \"RefPhysicalHeight\": 12, \"DrawScale\": false},\n"
                             "{\"FileName\": \"" + longName + "\", \"Language\": \"fr\", \"RefPhysicalHeight\": 1, \"DrawScale\": true},\n"
                             "{\"FileName\": \"d.ttf\", \"Language\": \"it\", \"RefPhysicalHeight\": 2, \"DrawScale\": false}]},\n"
                             "{\"Font\": \"Empty\", \"Word1\": 0, \"Word2\": 0, \"Rows\": []}]}\n";
    const Document built = BuildDocument(json, TextFormat::Json, TextCodePage());
    Document made = MakeDocument({{"Sans", {1, 2}, {StandardRow("a.ttf", "en", "-3", "7"), StandardRow("b.ttf", "", "0", "1")}},
                                  {"Mono", {}, {StandardRow(" c.ttf ", "de", "12", "0"), StandardRow(longName, "fr", "1", "1"),
                                                StandardRow("d.ttf", "it", "2", "0")}},
                                  {"Empty", {}, {}}});
    EXPECT_EQ(built.Fonts, made.Fonts);
    EXPECT_FALSE(built.Fonts[0].Rows.WholeStream().empty());
    EXPECT_TRUE(built.Fonts[1].Rows.WholeStream().empty());
    EXPECT_FALSE(built.Fonts[1].Rows.IsCanonical(0));
    EXPECT_FALSE(built.Fonts[1].Rows.IsOriginal(1));
    EXPECT_TRUE(built.Fonts[1].Rows.IsCanonical(2));
    EXPECT_EQ(Encoded(built), Encoded(made));
    EXPECT_EQ(Encoded(built).substr(0, 4), "GAR3");
}

TEST(TextForms, DumpRefusesWhatASaveRefuses)
{
    using namespace qm::test;
    const Document doc = MakeDocument(
        {{"Sans", {}, {StandardRow("f", "l", "1", "0")}},
         {" Mono ", {}, {StandardRow("f", "l", "1", "0"), StandardRow("f", "l", "1", "0"), TextRow("f", "l", "1", "x")}}});
    for (TextFormat format : {TextFormat::Json, TextFormat::Csv}) {
        std::string text;
        try {
            DumpText(doc, format, TextCodePage(), text);
            ADD_FAILURE() << "dumped a value a save refuses";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "DrawScale in row 3 of font 2 \"Mono\": 'x' is not a valid integer value; the editor "
                                   "cannot save this archive either.");
        }
    }
}

#ifdef _WIN32
TEST(TextForms, DumpNamesAValueASaveRefusesBeforeATextTheCodePageCannotCarry)
{
    // Row 1's file name ends in half a Shift-JIS character; row 3 holds a
    // value a save refuses. The save's failure is the one named, as a save
    // fails before any text is written.
    using namespace qm::test;
    const Document doc = MakeDocument(
        {{"Sans", {}, {StandardRow("f\x81", "l", "1", "0"), StandardRow("f", "l", "1", "0"), TextRow("f", "l", "x", "0")}}});
    for (TextFormat format : {TextFormat::Json, TextFormat::Csv}) {
        std::string text;
        try {
            DumpText(doc, format, TextCodePage::Named("932"), text);
            ADD_FAILURE() << "dumped a value a save refuses";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "RefPhysicalHeight in row 3 of font 1 \"Sans\": 'x' is not a valid integer value; "
                                   "the editor cannot save this archive either.");
        }
    }
}
#endif

} // namespace
} // namespace qm::text
