#pragma once
// How one sequence became another, as diff does it for lines: the ranges
// of the first that were replaced by ranges of the second, around a longest
// common subsequence that stays.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qm::merge {

// a[aStart, aEnd) was replaced by b[bStart, bEnd). Either range may be
// empty (an insertion, a deletion), not both.
struct Hunk {
    std::size_t aStart = 0;
    std::size_t aEnd = 0;
    std::size_t bStart = 0;
    std::size_t bEnd = 0;
    friend bool operator==(const Hunk&, const Hunk&) = default;
};

// Past this many inserted and deleted elements (after the common start
// and end are set aside) the middle of the sequences is taken as one hunk:
// the search costs time in proportion to the sequences' length times this.
inline constexpr std::size_t kMaxEdits = 2000;

// The hunks that turn `a` into `b`, in order, none touching another: the
// elements between them are equal in both (Myers' algorithm: as few
// elements inserted and deleted as can be, up to kMaxEdits). Where equal
// elements leave a choice, a hunk that only deletes or only inserts stands
// as early as it can (of `a a` -> `a`, the first `a` goes), so one change
// is aligned alike whatever else changed.
std::vector<Hunk> Align(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);

} // namespace qm::merge
