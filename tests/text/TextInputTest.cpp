#include "text/TextInput.h"
#include "archive/Format.h"
#include "text/TextForms.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::text {
namespace {

// What the first bytes say a file is, for the message when a command is
// given a file of the other kind.
TEST(KindOfFile, FirstBytesTellArchiveJsonCsvOrNeither)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string head;
        FileKind kind;
    };
    const Case cases[] = {
        {"an archive's header", "GAR3\0\0\0\0DOC5"s, FileKind::Archive},
        {"JSON", "{\n  \"Fonts\": [", FileKind::JsonText},
        {"JSON after blank lines and a byte order mark", "\xEF\xBB\xBF\r\n\n  {\"Fonts\": []}", FileKind::JsonText},
        {"CSV's header", "FontNo,Font,Word1,Word2,FileName\r\n1,", FileKind::CsvText},
        {"CSV's header after a byte order mark", "\xEF\xBB\xBF" "FontNo;Font,Word1", FileKind::CsvText},
        {"a text line without commas", "just a note\n", FileKind::Other},
        {"another binary file", "\x89PNG\r\n\x1A\n"s, FileKind::Other},
        {"the magic further on", "XGAR3", FileKind::Other},
        {"a NUL in the first line", "{\0,"s, FileKind::Other},
        {"nothing", "", FileKind::Other},
        {"blanks only", " \r\n\t", FileKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KindOfFile(c.head), c.kind);
    }
}

// The files that dump and a save write are told apart as they begin.
TEST(KindOfFile, WhatDumpAndSaveWrite)
{
    Document doc;
    Font& font = doc.Fonts.emplace_back();
    font.Name = "Quill Serif";
    font.Rows.Append(FontRow{});
    const auto archive = EncodeArchive(doc);
    EXPECT_EQ(KindOfFile(std::string_view(reinterpret_cast<const char*>(archive->Data()), archive->Size())),
              FileKind::Archive);
    std::string json, csv;
    DumpText(doc, TextFormat::Json, TextCodePage(), json);
    DumpText(doc, TextFormat::Csv, TextCodePage(), csv);
    EXPECT_EQ(KindOfFile(json), FileKind::JsonText);
    EXPECT_EQ(KindOfFile(csv), FileKind::CsvText);
}

} // namespace
} // namespace qm::text
