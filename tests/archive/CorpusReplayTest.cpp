// Replays the fuzz corpus (fuzz/corpus) through the fuzzer's read check
// (check/ReadCheck.h), so every input the fuzzer once found interesting keeps
// being read without a crash and round-trips whenever it reads; holds the
// file loader to the in-memory reading the check uses; and cuts well-formed
// archives short at every length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Format.h"
#include "check/ReadCheck.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace qm;
using qm::check::Outcome;

struct CorpusFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The hand-made seeds say in their names what reading them must give;
// files the fuzzer added (named by their hash) only have to pass the check.
struct NamedExpectation {
    std::string_view prefix;
    Outcome outcome;
};
constexpr NamedExpectation kExpectations[] = {
    {"ok-", Outcome::RoundTripped},
    {"refused-", Outcome::WriteRefused},
    {"bad-", Outcome::Rejected},
};

std::optional<Outcome> ExpectedOutcome(std::string_view name)
{
    for (const auto& e : kExpectations)
        if (name.starts_with(e.prefix))
            return e.outcome;
    return std::nullopt;
}

// Every file of fuzz/corpus, sorted by name. Fails (fatally for the calling
// test) when the folder cannot be found or holds no file.
void LoadCorpus(std::vector<CorpusFile>& files)
{
    const fs::path dir = qm::test::SourceDir() / "fuzz" / "corpus";
    ASSERT_TRUE(fs::is_directory(dir)) << dir << " is missing";
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        ASSERT_TRUE(in) << "cannot open " << entry.path();
        files.push_back({entry.path().filename().string(),
                         std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})});
    }
    ASSERT_FALSE(files.empty()) << dir << " holds no file";
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

std::string Describe(Outcome outcome) { return qm::check::OutcomeName(outcome); }

TEST(CorpusReplayTest, EveryFilePassesTheReadCheck)
{
    std::vector<CorpusFile> files;
    ASSERT_NO_FATAL_FAILURE(LoadCorpus(files));
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        try {
            const Outcome outcome = qm::check::ReadCheck(file.bytes.data(), file.bytes.size());
            if (const auto expected = ExpectedOutcome(file.name)) {
                EXPECT_EQ(Describe(outcome), Describe(*expected));
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "check failed: " << e.what();
        }
    }
}

// What `step` returns, or nothing when it fails with one of our errors,
// whose message then goes to `error`.
template <class Step>
auto Try(std::string& error, Step step) -> std::optional<decltype(step())>
{
    try {
        return step();
    } catch (const Exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::vector<std::uint8_t> Encoded(Document& doc)
{
    const auto archive = EncodeArchive(doc);
    return {archive->Data(), archive->Data() + archive->Size()};
}

void ExpectSameDocument(const Document& a, const Document& b)
{
    ASSERT_EQ(a.FontCount(), b.FontCount());
    for (std::size_t f = 0; f < a.FontCount(); ++f) {
        EXPECT_EQ(a.Fonts[f].Name, b.Fonts[f].Name) << "font " << f;
        EXPECT_EQ(a.Fonts[f].Words, b.Fonts[f].Words) << "font " << f;
        EXPECT_EQ(a.Fonts[f].Records, b.Fonts[f].Records) << "font " << f;
        EXPECT_TRUE(a.Fonts[f].Rows == b.Fonts[f].Rows) << "font " << f;
    }
    EXPECT_EQ(a.ShownFont, b.ShownFont);
}

// The read check reads from memory; opening a file (LoadArchive) must read
// the same bytes alike: refuse them with the same message, or give the same
// document, which saves to the same bytes or fails to save with the same
// message.
TEST(CorpusReplayTest, OpeningAFileReadsWhatMemoryReads)
{
    std::vector<CorpusFile> files;
    ASSERT_NO_FATAL_FAILURE(LoadCorpus(files));
    qm::test::TempDir dir;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const fs::path path = dir / file.name;
        qm::test::WriteBytes(path, file.bytes);

        std::string memoryError, fileError;
        std::optional<Document> fromMemory = Try(memoryError, [&] {
            ByteBuffer input(file.bytes.data(), file.bytes.size());
            return ReadArchive(input);
        });
        std::optional<Document> fromFile = Try(fileError, [&] { return LoadArchive(path); });
        // The same error; a read error names the file where memory says
        // "the archive".
        const std::string kMemory = "Stream read error: the archive ends at byte ";
        if (memoryError.starts_with(kMemory))
            EXPECT_EQ(fileError, "Stream read error: \"" + qm::PathToUtf8(path) + "\" ends at byte " +
                                     memoryError.substr(kMemory.size()));
        else
            EXPECT_EQ(fileError, memoryError);
        ASSERT_EQ(fromFile.has_value(), fromMemory.has_value());
        if (!fromMemory)
            continue;
        ExpectSameDocument(*fromFile, *fromMemory);

        std::string memorySaveError, fileSaveError;
        const auto savedFromMemory = Try(memorySaveError, [&] { return Encoded(*fromMemory); });
        const auto savedFromFile = Try(fileSaveError, [&] { return Encoded(*fromFile); });
        EXPECT_EQ(fileSaveError, memorySaveError);
        EXPECT_EQ(savedFromFile, savedFromMemory);
    }
}

// Several fonts, one of them without a record and one without a name, and
// a row with a property of an unknown type.
qm::test::Bytes MultiFontArchive()
{
    using namespace qm::test;
    const Bytes unknown = Record(0x0BADF00D, 0x1234, Bytes().text("abc"));
    return Archive({{"Alpha", 1, 2}, {"", 3, 4}, {"Gamma", 5, 6}},
                   {FontObject({RowStream({Row("a.ttf", "en", 12, 1), Row("", "de", 0, 0)})}),
                    FontObject({}),
                    FontObject({RowStream({Object(kRowClass, {unknown, StringProp(kFileName, "g")}, RowTrailer())})})});
}

// Reading consumes every byte of a well-formed archive, so any shorter copy
// must be refused with the read error ("Stream read error") rather than
// half-read, by the reader and by the read check's plain reading alike. The
// archives: every well-formed seed of the corpus (ok-*, refused-*) and
// MultiFontArchive.
TEST(CorpusReplayTest, EveryPrefixOfAWellFormedArchiveFailsWithTheReadError)
{
    std::vector<CorpusFile> files;
    ASSERT_NO_FATAL_FAILURE(LoadCorpus(files));
    std::vector<CorpusFile> wellFormed;
    for (const auto& file : files)
        if (const auto expected = ExpectedOutcome(file.name); expected && *expected != Outcome::Rejected)
            wellFormed.push_back(file);
    ASSERT_FALSE(wellFormed.empty()) << "no well-formed seed (ok-*, refused-*) in the corpus";
    wellFormed.push_back({"MultiFontArchive", MultiFontArchive().b});

    for (const auto& file : wellFormed) {
        SCOPED_TRACE(file.name);
        try {
            ASSERT_NE(Describe(qm::check::ReadCheck(file.bytes.data(), file.bytes.size())),
                      Describe(Outcome::Rejected))
                << "the whole archive does not read";
            for (std::size_t length = 0; length < file.bytes.size(); ++length) {
                SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
                ASSERT_EQ(Describe(qm::check::ReadCheck(file.bytes.data(), length)), Describe(Outcome::Rejected));
                ByteBuffer prefix(file.bytes.data(), length);
                ASSERT_THROW(ReadArchive(prefix), ReadError);
            }
        } catch (const std::exception& e) {
            FAIL() << "check failed: " << e.what();
        }
    }
}

} // namespace
