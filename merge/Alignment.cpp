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

// A gap between kept pairs that only deletes (or only inserts) elements can
// often stand elsewhere: in `a a b` -> `a b` either `a` may be the one
// deleted. Each such gap is moved up as far as equal elements allow (the
// pair above it pairs the gap's last element instead), and joins the gap
// above when it reaches it. So a change is aligned alike whatever else
// changed around it, and the two sides of a merge pair the same rows of
// BASE for the same change. `pairs` are in order; one pass from the end.
void MoveGapsUp(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    std::pair<std::size_t, std::size_t> below(a.size(), b.size());
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        auto& [x, y] = *it;
        const std::size_t deleted = below.first - x - 1;
        const std::size_t inserted = below.second - y - 1;
        if (inserted == 0 && deleted > 0 && a[x] == a[below.first - 1])
            x = below.first - 1;
        else if (deleted == 0 && inserted > 0 && b[y] == b[below.second - 1])
            y = below.second - 1;
        below = *it;
    }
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
    if (midA.empty() && midB.empty())
        return {};

    std::vector<std::pair<std::size_t, std::size_t>> middle;
    if (!Matches(midA, midB, middle))
        middle.clear();
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    pairs.reserve(head + middle.size() + tail);
    for (std::size_t k = 0; k < head; ++k)
        pairs.emplace_back(k, k);
    for (const auto& [i, j] : middle)
        pairs.emplace_back(head + i, head + j);
    for (std::size_t k = tail; k > 0; --k)
        pairs.emplace_back(a.size() - k, b.size() - k);
    MoveGapsUp(a, b, pairs);

    // The hunks are the gaps between the kept pairs.
    std::vector<Hunk> hunks;
    std::size_t i = 0;
    std::size_t j = 0;
    pairs.emplace_back(a.size(), b.size());
    for (const auto& [pi, pj] : pairs) {
        if (pi > i || pj > j)
            hunks.push_back({i, pi, j, pj});
        i = pi + 1;
        j = pj + 1;
    }
    return hunks;
}

} // namespace qm::merge
