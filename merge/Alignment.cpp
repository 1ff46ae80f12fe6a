#include "Alignment.h"

#include <algorithm>

namespace qm::merge {
namespace {

// The pairs (i, j) of equal elements a[i] == b[j] that a shortest edit
// script keeps, in order; none when it needs more than kMaxEdits edits.
bool Matches(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
             std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    const auto n = static_cast<std::ptrdiff_t>(a.size());
    const auto m = static_cast<std::ptrdiff_t>(b.size());
    const auto most = static_cast<std::ptrdiff_t>(std::min<std::size_t>(a.size() + b.size(), kMaxEdits));
    // v[k + most + 1]: the furthest x reached on diagonal k = x - y.
    std::vector<std::ptrdiff_t> v(2 * most + 3, 0);
    const auto at = [&](std::ptrdiff_t k) -> std::ptrdiff_t& { return v[k + most + 1]; };
    // trace[d]: v for the diagonals -d..d after d edits.
    std::vector<std::vector<std::ptrdiff_t>> trace;
    std::ptrdiff_t edits = -1;
    for (std::ptrdiff_t d = 0; d <= most && edits < 0; ++d) {
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
        trace.emplace_back(&at(-d), &at(d) + 1);
    }
    if (edits < 0)
        return false;

    // Back from the end: each edit came from the neighbouring diagonal that
    // reached further, after the equal elements before it.
    std::ptrdiff_t x = n;
    std::ptrdiff_t y = m;
    for (std::ptrdiff_t d = edits; d > 0; --d) {
        const std::vector<std::ptrdiff_t>& before = trace[d - 1];
        const auto reached = [&](std::ptrdiff_t k) { return before[k + d - 1]; };
        const std::ptrdiff_t k = x - y;
        const std::ptrdiff_t from = (k == -d || (k != d && reached(k - 1) < reached(k + 1))) ? k + 1 : k - 1;
        const std::ptrdiff_t fromX = reached(from);
        const std::ptrdiff_t fromY = fromX - from;
        // The edit: down (an element of b inserted) or right (one of a deleted).
        const std::ptrdiff_t editX = from == k + 1 ? fromX : fromX + 1;
        while (x > editX) {
            --x;
            --y;
            pairs.emplace_back(x, y);
        }
        x = fromX;
        y = fromY;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        pairs.emplace_back(x, y);
    }
    std::reverse(pairs.begin(), pairs.end());
    return true;
}

} // namespace

std::vector<Hunk> Align(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b)
{
    // The common start and end, set aside.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const std::span<const std::uint32_t> midA = a.subspan(head, a.size() - head - tail);
    const std::span<const std::uint32_t> midB = b.subspan(head, b.size() - head - tail);

    std::vector<Hunk> hunks;
    if (midA.empty() && midB.empty())
        return hunks;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (!Matches(midA, midB, pairs))
        pairs.clear();
    // The hunks are the gaps between the kept pairs.
    std::size_t i = 0;
    std::size_t j = 0;
    pairs.emplace_back(midA.size(), midB.size());
    for (const auto& [pi, pj] : pairs) {
        if (pi > i || pj > j)
            hunks.push_back({head + i, head + pi, head + j, head + pj});
        i = pi + 1;
        j = pj + 1;
    }
    return hunks;
}

} // namespace qm::merge
