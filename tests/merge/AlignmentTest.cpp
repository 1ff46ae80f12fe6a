// Aligning sequences: the hunks are a shortest edit script, and past the
// search's limit the middle is one hunk.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "merge/Alignment.h"
#include "merge/Merge.h"

namespace qm::merge {
namespace {

// The length of a longest common subsequence, the slow and sure way.
std::size_t CommonLength(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    std::vector<std::vector<std::size_t>> l(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            l[i][j] = a[i - 1] == b[j - 1] ? l[i - 1][j - 1] + 1 : std::max(l[i - 1][j], l[i][j - 1]);
    return l[a.size()][b.size()];
}

// Applies the hunks to `a`, checking on the way that they are in order,
// do not touch, and leave equal elements between them.
std::vector<std::uint32_t> Apply(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                 const std::vector<Hunk>& hunks, std::size_t& kept)
{
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    std::size_t j = 0;
    kept = 0;
    for (const Hunk& h : hunks) {
        EXPECT_TRUE(h.aStart < h.aEnd || h.bStart < h.bEnd);
        EXPECT_GE(h.aStart, i);
        EXPECT_EQ(h.aStart - i, h.bStart - j);
        if (&h != &hunks.front()) {
            EXPECT_GT(h.aStart, i) << "hunks touch";
        }
        for (; i < h.aStart; ++i, ++j, ++kept) {
            EXPECT_EQ(a[i], b[j]);
            out.push_back(a[i]);
        }
        out.insert(out.end(), b.begin() + h.bStart, b.begin() + h.bEnd);
        i = h.aEnd;
        j = h.bEnd;
    }
    for (; i < a.size(); ++i, ++kept)
        out.push_back(a[i]);
    return out;
}

TEST(Alignment, RandomSequencesGiveAShortestEditScript)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        const std::size_t alphabet = 1 + random() % 4;
        std::vector<std::uint32_t> a(random() % 14);
        std::vector<std::uint32_t> b(random() % 14);
        for (auto& x : a)
            x = static_cast<std::uint32_t>(random() % alphabet);
        for (auto& x : b)
            x = static_cast<std::uint32_t>(random() % alphabet);
        std::size_t kept = 0;
        EXPECT_EQ(Apply(a, b, Align(a, b), kept), b);
        EXPECT_EQ(kept, CommonLength(a, b)) << "round " << round;
    }
}

TEST(Alignment, PastTheLimitTheMiddleIsOneHunk)
{
    // Every element differs: the edit script would need 2 * n edits.
    const std::size_t n = kMaxEdits;
    std::vector<std::uint32_t> a = {7};
    std::vector<std::uint32_t> b = {7};
    for (std::uint32_t k = 0; k < n; ++k) {
        a.push_back(100 + k);
        b.push_back(100000 + k);
    }
    a.push_back(8);
    b.push_back(8);
    const std::vector<Hunk> hunks = Align(a, b);
    ASSERT_EQ(hunks.size(), 1u);
    EXPECT_EQ(hunks[0], (Hunk{1, n + 1, 1, n + 1}));
}

// Regions of a three-way merge of short sequences, written as strings.
struct RegionCase {
    const char* base;
    const char* ours;
    const char* theirs;
    const char* regions;  // one letter a region: u unchanged, o ours, t theirs, a alike, c conflict
};

std::ostream& operator<<(std::ostream& out, const RegionCase& c)
{
    return out << c.base << " / " << c.ours << " / " << c.theirs;
}

class Regions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(Regions, FollowDiff3)
{
    const auto ids = [](const char* text) {
        std::vector<std::uint32_t> v;
        for (const char* c = text; *c; ++c)
            v.push_back(static_cast<unsigned char>(*c));
        return v;
    };
    const RegionCase& c = GetParam();
    std::string kinds;
    for (const Region& r : MergeRegions(ids(c.base), ids(c.ours), ids(c.theirs)))
        kinds += "uotac"[static_cast<int>(r.kind)];
    EXPECT_EQ(kinds, c.regions);
}

INSTANTIATE_TEST_SUITE_P(Merge, Regions,
                         ::testing::Values(RegionCase{"abc", "abc", "abc", "u"},
                                           RegionCase{"abc", "aXc", "abc", "uou"},
                                           RegionCase{"abc", "abc", "abY", "ut"},
                                           RegionCase{"abc", "aXc", "aXc", "uau"},
                                           RegionCase{"abc", "aXc", "aYc", "ucu"},
                                           // Changes of neighbouring elements do not overlap.
                                           RegionCase{"abcd", "aXcd", "abYd", "uotu"},
                                           // Insertions at one place do; before and after a change do not.
                                           RegionCase{"abc", "aXbc", "aYbc", "ucu"},
                                           RegionCase{"abc", "aXbc", "aYc", "uotu"},
                                           RegionCase{"abc", "abXc", "aYc", "utou"},
                                           // An insertion inside a change does.
                                           RegionCase{"abcd", "abXcd", "aYd", "ucu"},
                                           RegionCase{"", "X", "Y", "c"},
                                           RegionCase{"ab", "", "ab", "o"}));

} // namespace
} // namespace qm::merge
