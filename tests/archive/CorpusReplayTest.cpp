// Replays the fuzz corpus (fuzz/corpus) through the fuzzer's read-and-check
// step, so every input the fuzzer once found interesting keeps being read
// without a crash and round-trips whenever it reads.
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

#include "fuzz/ReadCheck.h"
#include "tests/support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using qm::fuzz::Outcome;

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

std::string Describe(Outcome outcome) { return qm::fuzz::OutcomeName(outcome); }

TEST(CorpusReplayTest, EveryFilePassesTheReadCheck)
{
    std::vector<CorpusFile> files;
    ASSERT_NO_FATAL_FAILURE(LoadCorpus(files));
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        try {
            const Outcome outcome = qm::fuzz::ReadCheck(file.bytes.data(), file.bytes.size());
            if (const auto expected = ExpectedOutcome(file.name)) {
                EXPECT_EQ(Describe(outcome), Describe(*expected));
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "check failed: " << e.what();
        }
    }
}

// Reading consumes every byte of a well-formed archive, so any shorter copy
// must be refused with an ordinary read error rather than half-read.
TEST(CorpusReplayTest, EveryTruncatedSeedIsRejected)
{
    std::vector<CorpusFile> files;
    ASSERT_NO_FATAL_FAILURE(LoadCorpus(files));
    std::size_t seeds = 0;
    for (const auto& file : files) {
        const auto expected = ExpectedOutcome(file.name);
        if (!expected || *expected == Outcome::Rejected)
            continue;
        ++seeds;
        for (std::size_t length = 0; length < file.bytes.size(); ++length) {
            SCOPED_TRACE(file.name + " cut to " + std::to_string(length) + " bytes");
            try {
                const Outcome outcome = qm::fuzz::ReadCheck(file.bytes.data(), length);
                ASSERT_EQ(Describe(outcome), Describe(Outcome::Rejected));
            } catch (const std::exception& e) {
                FAIL() << "check failed: " << e.what();
            }
        }
    }
    EXPECT_GT(seeds, 0u) << "no well-formed seed (ok-*, refused-*) in the corpus";
}

} // namespace
