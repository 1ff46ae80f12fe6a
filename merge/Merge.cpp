#include "Merge.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "archive/RowSchema.h"
#include "merge/Alignment.h"
#include "merge/Diff.h"
#include "text/TextForms.h"

namespace qm::merge {

namespace {

// Whether some of the last elements of `first` are the first elements of
// `second`, in order (the longest such overlap, by the prefix function of
// `second` run over `first`).
bool EndMeetsStart(std::span<const std::uint32_t> first, std::span<const std::uint32_t> second)
{
    if (first.empty() || second.empty())
        return false;
    std::vector<std::size_t> border(second.size(), 0);
    for (std::size_t k = 1, b = 0; k < second.size(); ++k) {
        while (b > 0 && second[k] != second[b])
            b = border[b - 1];
        if (second[k] == second[b])
            ++b;
        border[k] = b;
    }
    std::size_t matched = 0;
    for (const std::uint32_t x : first) {
        while (matched > 0 && (matched == second.size() || x != second[matched]))
            matched = border[matched - 1];
        if (x == second[matched])
            ++matched;
    }
    return matched > 0;
}

} // namespace

std::vector<Region> MergeRegions(std::span<const std::uint32_t> base, std::span<const std::uint32_t> ours,
                                 std::span<const std::uint32_t> theirs)
{
    struct SideHunk {
        Hunk hunk;
        int side;  // 0 ours, 1 theirs
    };
    std::vector<SideHunk> hunks;
    for (const Hunk& h : Align(base, ours))
        hunks.push_back({h, 0});
    for (const Hunk& h : Align(base, theirs))
        hunks.push_back({h, 1});
    // By place in BASE; an insertion before a change at the same place.
    std::stable_sort(hunks.begin(), hunks.end(), [](const SideHunk& a, const SideHunk& b) {
        return a.hunk.aStart != b.hunk.aStart ? a.hunk.aStart < b.hunk.aStart : a.hunk.aEnd < b.hunk.aEnd;
    });

    std::vector<Region> regions;
    // A side's place minus BASE's, where neither is inside a hunk.
    std::ptrdiff_t offset[2] = {0, 0};
    const auto at = [&](std::size_t basePlace, int side) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(basePlace) + offset[side]);
    };
    const auto unchanged = [&](std::size_t start, std::size_t end) {
        if (end > start)
            regions.push_back({Region::Kind::Unchanged, start, end, at(start, 0), at(end, 0), at(start, 1), at(end, 1)});
    };
    const std::span<const std::uint32_t> sides[2] = {ours, theirs};
    const auto added = [&](const SideHunk& h) {
        return sides[h.side].subspan(h.hunk.bStart, h.hunk.bEnd - h.hunk.bStart);
    };
    std::size_t done = 0;
    for (std::size_t i = 0; i < hunks.size();) {
        // The hunks that overlap, on BASE: changes that share a row, or
        // insertions at the same place or inside a change. Changes that
        // only touch do not overlap, unless the rows that the first adds
        // end as the rows that the second adds begin: then both sides may
        // have added those rows, and taking both would add them twice.
        std::size_t lo = hunks[i].hunk.aStart;
        std::size_t hi = hunks[i].hunk.aEnd;
        // Each side's hunk of the group that ends at hi.
        const SideHunk* last[2] = {nullptr, nullptr};
        last[hunks[i].side] = &hunks[i];
        std::size_t j = i + 1;
        for (; j < hunks.size(); ++j) {
            const SideHunk& next = hunks[j];
            const Hunk& h = next.hunk;
            const SideHunk* before = last[1 - next.side];
            const bool overlaps = (lo == hi ? h.aStart == lo && h.aEnd == lo
                                   : h.aStart == h.aEnd ? h.aStart > lo && h.aStart < hi
                                                        : h.aStart < hi) ||
                                  (h.aStart == hi && before && before->hunk.aEnd == hi &&
                                   EndMeetsStart(added(*before), added(next)));
            if (!overlaps)
                break;
            hi = std::max(hi, h.aEnd);
            last[next.side] = &next;
        }
        unchanged(done, lo);
        Region region;
        region.baseStart = lo;
        region.baseEnd = hi;
        region.oursStart = at(lo, 0);
        region.theirsStart = at(lo, 1);
        bool changed[2] = {false, false};
        for (std::size_t k = i; k < j; ++k) {
            const Hunk& h = hunks[k].hunk;
            offset[hunks[k].side] += static_cast<std::ptrdiff_t>(h.bEnd - h.bStart) -
                                     static_cast<std::ptrdiff_t>(h.aEnd - h.aStart);
            changed[hunks[k].side] = true;
        }
        region.oursEnd = at(hi, 0);
        region.theirsEnd = at(hi, 1);
        if (changed[0] && changed[1]) {
            const bool alike = std::equal(ours.begin() + region.oursStart, ours.begin() + region.oursEnd,
                                          theirs.begin() + region.theirsStart, theirs.begin() + region.theirsEnd);
            region.kind = alike ? Region::Kind::Alike : Region::Kind::Conflict;
        } else {
            region.kind = changed[0] ? Region::Kind::Ours : Region::Kind::Theirs;
        }
        regions.push_back(region);
        done = hi;
        i = j;
    }
    unchanged(done, base.size());
    return regions;
}

namespace {

constexpr std::size_t kRowsShown = 3;

std::string Numbered(const char* what, std::size_t start, std::size_t end)
{
    if (end - start == 1)
        return std::string(what) + " " + std::to_string(start + 1);
    return std::string(what) + "s " + std::to_string(start + 1) + " to " + std::to_string(end);
}

// Appends to `out` what the region `r` of a merge takes: BASE's elements
// where nothing changed, the changing side's, ours where both changed
// alike, and `side`'s where they conflict.
template <class T>
void AppendRegion(std::vector<T>& out, const Region& r, const std::vector<T>& base, const std::vector<T>& ours,
                  const std::vector<T>& theirs, Side side)
{
    const auto append = [&out](const std::vector<T>& from, std::size_t start, std::size_t end) {
        out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(start),
                   from.begin() + static_cast<std::ptrdiff_t>(end));
    };
    const bool oursTaken = r.kind == Region::Kind::Ours || r.kind == Region::Kind::Alike ||
                           (r.kind == Region::Kind::Conflict && side == Side::Ours);
    if (r.kind == Region::Kind::Unchanged)
        append(base, r.baseStart, r.baseEnd);
    else if (oursTaken)
        append(ours, r.oursStart, r.oursEnd);
    else
        append(theirs, r.theirsStart, r.theirsEnd);
}

void AppendRegion(RowList& out, const Region& r, const RowList& base, const RowList& ours, const RowList& theirs,
                  Side side)
{
    const bool oursTaken = r.kind == Region::Kind::Ours || r.kind == Region::Kind::Alike ||
                           (r.kind == Region::Kind::Conflict && side == Side::Ours);
    if (r.kind == Region::Kind::Unchanged)
        out.Append(base, r.baseStart, r.baseEnd);
    else if (oursTaken)
        out.Append(ours, r.oursStart, r.oursEnd);
    else
        out.Append(theirs, r.theirsStart, r.theirsEnd);
}

// `order` with the fonts that are `kept` but not `placed` put in, each
// after the font before it on the first of `sides` that has it (first of
// all when none is before it there).
std::vector<std::uint32_t> PlaceTheRest(std::vector<std::uint32_t> order, const std::vector<char>& kept,
                                        std::vector<char>& placed,
                                        std::initializer_list<const std::vector<std::uint32_t>*> sides)
{
    bool allPlaced = true;
    for (std::size_t f = 0; f < kept.size(); ++f)
        allPlaced = allPlaced && (!kept[f] || placed[f]);
    if (allPlaced)
        return order;
    std::list<std::uint32_t> all(order.begin(), order.end());
    std::vector<std::list<std::uint32_t>::iterator> where(kept.size(), all.end());
    for (auto it = all.begin(); it != all.end(); ++it)
        where[*it] = it;
    for (const std::vector<std::uint32_t>* side : sides) {
        std::size_t before = kNoFont;
        for (const std::uint32_t f : *side) {
            if (!kept[f])
                continue;
            if (!placed[f]) {
                where[f] = all.insert(before == kNoFont ? all.begin() : std::next(where[before]), f);
                placed[f] = 1;
            }
            before = f;
        }
    }
    return {all.begin(), all.end()};
}

class Merger {
public:
    Merger(const ArchiveValues& base, const ArchiveValues& ours, const ArchiveValues& theirs, Side take,
           const text::TextCodePage& codePage)
        : base_(base), ours_(ours), theirs_(theirs), take_(take), codePage_(codePage)
    {
    }

    MergeResult Run();

private:
    // A font of the output, by its number here: BASE's fonts first, then
    // those added by either side (a font added by both is one).
    struct Versions {
        const FontValues* base = nullptr;
        const FontValues* ours = nullptr;
        const FontValues* theirs = nullptr;
    };
    struct Outcome {
        bool present = false;
        FontValues font;
    };
    struct PendingConflict {
        std::size_t font;  // its number here; kNoFont for the fonts' order
        Conflict conflict;
    };

    // The value of a three-way merge; without a base (a font added on both
    // sides) the sides must agree.
    template <class T>
    const T& Pick(const T* base, const T& ours, const T& theirs, bool& conflict) const
    {
        conflict = false;
        if (ours == theirs || (base && theirs == *base))
            return ours;
        if (base && ours == *base)
            return theirs;
        conflict = true;
        return take_ == Side::Ours ? ours : theirs;
    }

    void Add(std::size_t font, std::string place, std::string property, std::string base, std::string ours,
             std::string theirs)
    {
        pending_.push_back({font, {{}, std::move(place), std::move(property), std::move(base), std::move(ours),
                                   std::move(theirs)}});
    }

    std::string Name(const std::string& name) const
    {
        std::string utf8;
        if (!codePage_.Decode(name, utf8))
            throw Exception("The font name " + text::JsonString(name) + " does not come back unchanged through " +
                            codePage_.Name() + "; merge with --codepage 1252, which carries every byte.");
        return text::JsonString(utf8);
    }

    std::string RowShown(const RowValues& row) const
    {
        std::string shown = "{";
        for (std::size_t k = 0; k < row.size(); ++k) {
            shown += k == 0 ? "" : ", ";
            shown += std::string(kRowSchema[k].name) + " " + ValueShown(k, row[k], codePage_);
        }
        return shown + "}";
    }

    // A side's rows of a conflicting stretch, numbered as that side has them.
    std::string RowsShown(const RowList& rows, std::size_t start, std::size_t end) const
    {
        if (start == end)
            return "no rows";
        std::string shown = Numbered("row", start, end) + ":";
        for (std::size_t r = start; r < end && r < start + kRowsShown; ++r)
            shown += " " + RowShown(rows[r]);
        if (end - start > kRowsShown)
            shown += " and " + std::to_string(end - start - kRowsShown) + " more";
        return shown;
    }

    RowList MergeRows(std::size_t font, const RowList& base, const RowList& ours, const RowList& theirs);
    FontValues MergeFont(std::size_t font, const Versions& v);
    std::vector<std::uint32_t> MergeOrder();

    const ArchiveValues& base_;
    const ArchiveValues& ours_;
    const ArchiveValues& theirs_;
    Side take_;
    const text::TextCodePage& codePage_;
    std::vector<Versions> versions_;
    std::vector<Outcome> outcomes_;
    // The fonts of each side, in its order, by their numbers here.
    std::vector<std::uint32_t> oursOrder_;
    std::vector<std::uint32_t> theirsOrder_;
    std::vector<PendingConflict> pending_;
};

RowList Merger::MergeRows(std::size_t font, const RowList& base, const RowList& ours, const RowList& theirs)
{
    RowIds ids;
    const std::vector<std::uint32_t> b = ids.Of(base);
    const std::vector<std::uint32_t> o = ids.Of(ours);
    const std::vector<std::uint32_t> t = ids.Of(theirs);
    RowList merged;
    for (Region r : MergeRegions(b, o, t)) {
        if (r.kind != Region::Kind::Conflict) {
            AppendRegion(merged, r, base, ours, theirs, take_);
            continue;
        }
        const std::size_t baseCount = r.baseEnd - r.baseStart;
        const bool sameRows = baseCount > 0 && r.oursEnd - r.oursStart == baseCount &&
                              r.theirsEnd - r.theirsStart == baseCount;
        std::size_t tail = 0;
        if (!sameRows) {
            // Rows that both sides have at the start and end of a conflict
            // are no part of it (as git's merge leaves them out of its
            // conflicts).
            while (r.oursStart < r.oursEnd && r.theirsStart < r.theirsEnd && o[r.oursStart] == t[r.theirsStart]) {
                merged.Append(ours, r.oursStart++);
                ++r.theirsStart;
            }
            while (r.oursEnd - tail > r.oursStart && r.theirsEnd - tail > r.theirsStart &&
                   o[r.oursEnd - tail - 1] == t[r.theirsEnd - tail - 1])
                ++tail;
            r.oursEnd -= tail;
            r.theirsEnd -= tail;
        }
        const std::size_t count = r.oursEnd - r.oursStart;
        // What is left of a side may be BASE's rows as they were (the side
        // only added the rows that both added): the other side's then.
        const auto asBase = [&](const std::vector<std::uint32_t>& side, std::size_t start, std::size_t end) {
            return end - start == baseCount &&
                   std::equal(side.begin() + static_cast<std::ptrdiff_t>(start),
                              side.begin() + static_cast<std::ptrdiff_t>(end),
                              b.begin() + static_cast<std::ptrdiff_t>(r.baseStart));
        };
        if (!sameRows && asBase(t, r.theirsStart, r.theirsEnd)) {
            merged.Append(ours, r.oursStart, r.oursEnd);
        } else if (!sameRows && asBase(o, r.oursStart, r.oursEnd)) {
            merged.Append(theirs, r.theirsStart, r.theirsEnd);
        } else if (sameRows || (baseCount == 0 && count > 0 && r.theirsEnd - r.theirsStart == count)) {
            // The same rows changed on both sides, or as many rows added at
            // one place (with no base, any value that differs is a
            // conflict): value by value.
            for (std::size_t k = 0; k < count; ++k) {
                // Rows that are the same on both sides, or on one side as
                // in BASE, need no values.
                const std::size_t ko = r.oursStart + k;
                const std::size_t kt = r.theirsStart + k;
                if (o[ko] == t[kt] || (baseCount > 0 && t[kt] == b[r.baseStart + k])) {
                    merged.Append(ours, ko);
                    continue;
                }
                if (baseCount > 0 && o[ko] == b[r.baseStart + k]) {
                    merged.Append(theirs, kt);
                    continue;
                }
                const RowValues baseRow = baseCount > 0 ? base[r.baseStart + k] : RowValues();
                const RowValues* rb = baseCount > 0 ? &baseRow : nullptr;
                const RowValues ro = ours[ko];
                const RowValues rt = theirs[kt];
                RowValues row;
                const std::size_t rowNumber = merged.size() + 1;
                for (std::size_t p = 0; p < row.size(); ++p) {
                    bool conflict = false;
                    row[p] = Pick(rb ? &(*rb)[p] : nullptr, ro[p], rt[p], conflict);
                    if (conflict)
                        Add(font, "row " + std::to_string(rowNumber), std::string(kRowSchema[p].name),
                            rb ? ValueShown(p, (*rb)[p], codePage_) : "no row", ValueShown(p, ro[p], codePage_),
                            ValueShown(p, rt[p], codePage_));
                }
                merged.push_back(row);
            }
        } else {
            const std::size_t at = merged.size();
            AppendRegion(merged, r, base, ours, theirs, take_);
            const std::string place = merged.size() > at ? Numbered("row", at, merged.size())
                                      : at == 0          ? "before row 1"
                                                         : "after row " + std::to_string(at);
            Add(font, place, "rows", RowsShown(base, r.baseStart, r.baseEnd),
                RowsShown(ours, r.oursStart, r.oursEnd), RowsShown(theirs, r.theirsStart, r.theirsEnd));
        }
        merged.Append(ours, r.oursEnd, r.oursEnd + tail);
    }
    return merged;
}

FontValues Merger::MergeFont(std::size_t font, const Versions& v)
{
    static const FontValues kNone;
    const FontValues* b = v.base;
    FontValues merged;
    bool conflict = false;
    merged.name = Pick(b ? &b->name : nullptr, v.ours->name, v.theirs->name, conflict);
    if (conflict)
        Add(font, "", "name", b ? Name(b->name) : "no font", Name(v.ours->name), Name(v.theirs->name));
    const auto words = [&](std::uint32_t DirectoryWords::*word, const char* name) {
        merged.words.*word = Pick(b ? &(b->words.*word) : nullptr, v.ours->words.*word, v.theirs->words.*word,
                                  conflict);
        if (conflict)
            Add(font, "", name, b ? std::to_string(b->words.*word) : "no font", std::to_string(v.ours->words.*word),
                std::to_string(v.theirs->words.*word));
    };
    words(&DirectoryWords::Word1, "Word1");
    words(&DirectoryWords::Word2, "Word2");
    merged.rows = MergeRows(font, (b ? b : &kNone)->rows, v.ours->rows, v.theirs->rows);
    return merged;
}

std::vector<std::uint32_t> Merger::MergeOrder()
{
    // Each side's order as it is: a font deleted is a change of the order
    // as a row deleted is one of rows.
    const std::vector<std::uint32_t>& ours = oursOrder_;
    const std::vector<std::uint32_t>& theirs = theirsOrder_;
    const std::size_t baseFonts = base_.fonts.size();
    std::vector<std::uint32_t> base(baseFonts);
    for (std::uint32_t f = 0; f < baseFonts; ++f)
        base[f] = f;
    const auto present = [&](std::uint32_t f) { return outcomes_[f].present; };

    // The names of a stretch of fonts, as that side has them.
    const auto names = [&](const std::vector<std::uint32_t>& side, std::size_t start, std::size_t end,
                           const FontValues* Versions::*version) {
        if (start == end)
            return std::string("no fonts");
        std::string shown;
        for (std::size_t k = start; k < end; ++k)
            shown += (k == start ? "" : ", ") + Name((versions_[side[k]].*version)->name);
        return shown;
    };
    const bool oursFirst = take_ == Side::Ours;
    const std::vector<std::uint32_t>& taken = oursFirst ? ours : theirs;
    const std::vector<std::uint32_t>& other = oursFirst ? theirs : ours;
    std::vector<char> inTaken(outcomes_.size(), 0);
    for (std::uint32_t f : taken)
        inTaken[f] = 1;
    // Each font placed, with whether the taken side put it there.
    std::vector<std::uint32_t> order;
    std::vector<char> byTaken;
    for (Region r : MergeRegions(base, ours, theirs)) {
        if (r.kind == Region::Kind::Conflict) {
            // Fonts that the output does not have are no part of the
            // conflict: of what is left, one side may have the order of
            // BASE or of the other side.
            const auto kept = [&](const std::vector<std::uint32_t>& side, std::size_t start, std::size_t end) {
                std::vector<std::uint32_t> fonts;
                std::copy_if(side.begin() + static_cast<std::ptrdiff_t>(start),
                             side.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(fonts), present);
                return fonts;
            };
            const std::vector<std::uint32_t> b = kept(base, r.baseStart, r.baseEnd);
            const std::vector<std::uint32_t> o = kept(ours, r.oursStart, r.oursEnd);
            const std::vector<std::uint32_t> t = kept(theirs, r.theirsStart, r.theirsEnd);
            if (o == t || t == b)
                r.kind = Region::Kind::Ours;
            else if (o == b)
                r.kind = Region::Kind::Theirs;
        }
        AppendRegion(order, r, base, ours, theirs, take_);
        const bool takenSide = r.kind == Region::Kind::Alike || r.kind == Region::Kind::Conflict ||
                               r.kind == (oursFirst ? Region::Kind::Ours : Region::Kind::Theirs);
        byTaken.resize(order.size(), takenSide);
        if (r.kind != Region::Kind::Conflict)
            continue;
        // Fonts added at one place on both sides: all kept, the taken
        // side's first.
        const std::size_t otherStart = oursFirst ? r.theirsStart : r.oursStart;
        const std::size_t otherEnd = oursFirst ? r.theirsEnd : r.oursEnd;
        for (std::size_t k = otherStart; k < otherEnd; ++k)
            if (!inTaken[other[k]])
                order.push_back(other[k]);
        byTaken.resize(order.size(), false);
        Add(kNoFont, "", "order", names(base, r.baseStart, r.baseEnd, &Versions::base),
            names(ours, r.oursStart, r.oursEnd, &Versions::ours),
            names(theirs, r.theirsStart, r.theirsEnd, &Versions::theirs));
    }
    // The fonts that the output has.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (present(order[k])) {
            order[kept] = order[k];
            byTaken[kept++] = byTaken[k];
        }
    }
    order.resize(kept);
    byTaken.resize(kept);
    // A font that the two sides moved to different places stands twice:
    // where the taken side put it, and the move is a conflict.
    std::vector<std::size_t> count(outcomes_.size(), 0);
    for (std::uint32_t f : order)
        ++count[f];
    const auto places = [&](const std::vector<std::uint32_t>& side) {
        std::vector<std::string> place(outcomes_.size(), "no font");
        for (std::size_t k = 0; k < side.size(); ++k)
            if (count[side[k]] > 1)
                place[side[k]] = "font " + std::to_string(k + 1);
        return place;
    };
    const std::vector<std::string> inOurs = places(oursOrder_);
    const std::vector<std::string> inTheirs = places(theirsOrder_);
    for (std::uint32_t f = 0; f < outcomes_.size(); ++f)
        if (count[f] > 1)
            Add(f, "", "place", f < baseFonts ? "font " + std::to_string(f + 1) : "no font", inOurs[f], inTheirs[f]);
    std::vector<char> placed(outcomes_.size(), 0);
    std::vector<std::uint32_t> once;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::uint32_t f = order[k];
        if (placed[f] || (count[f] > 1 && !byTaken[k] && --count[f] > 0))
            continue;
        placed[f] = 1;
        once.push_back(f);
    }
    // A font that one side deleted and the merge keeps (the other side
    // changed it) is not placed when the deleting side's stretch was
    // taken.
    std::vector<char> keptFonts(outcomes_.size(), 0);
    for (std::uint32_t f = 0; f < outcomes_.size(); ++f)
        keptFonts[f] = present(f);
    return PlaceTheRest(std::move(once), keptFonts, placed, {&taken, &other});
}

MergeResult Merger::Run()
{
    const std::vector<std::size_t> inOurs = MatchFonts(base_, ours_);
    const std::vector<std::size_t> inTheirs = MatchFonts(base_, theirs_);
    versions_.resize(base_.fonts.size());
    for (std::size_t f = 0; f < base_.fonts.size(); ++f)
        versions_[f].base = &base_.fonts[f];
    // The fonts that ours added, by name, in order, each list with the place
    // of the first one that theirs has not claimed yet.
    std::map<std::string_view, std::pair<std::vector<std::size_t>, std::size_t>> oursAdded;
    for (std::size_t f = 0; f < ours_.fonts.size(); ++f) {
        std::size_t id = inOurs[f];
        if (id == kNoFont) {
            id = versions_.size();
            versions_.emplace_back();
            oursAdded[ours_.fonts[f].name].first.push_back(id);
        }
        versions_[id].ours = &ours_.fonts[f];
        oursOrder_.push_back(static_cast<std::uint32_t>(id));
    }
    for (std::size_t f = 0; f < theirs_.fonts.size(); ++f) {
        std::size_t id = inTheirs[f];
        if (id == kNoFont) {
            // Added on both sides under one name: one font.
            const auto same = oursAdded.find(theirs_.fonts[f].name);
            if (same != oursAdded.end() && same->second.second < same->second.first.size())
                id = same->second.first[same->second.second++];
        }
        if (id == kNoFont) {
            id = versions_.size();
            versions_.emplace_back();
        }
        versions_[id].theirs = &theirs_.fonts[f];
        theirsOrder_.push_back(static_cast<std::uint32_t>(id));
    }

    outcomes_.resize(versions_.size());
    for (std::size_t id = 0; id < versions_.size(); ++id) {
        const Versions& v = versions_[id];
        Outcome& out = outcomes_[id];
        if (v.ours && v.theirs) {
            out.present = true;
            out.font = MergeFont(id, v);
        } else if (!v.base) {
            out.present = true;
            out.font = v.ours ? *v.ours : *v.theirs;
        } else if (v.ours || v.theirs) {
            // Deleted on one side: gone, unless the other side changed it.
            const FontValues& kept = v.ours ? *v.ours : *v.theirs;
            if (kept == *v.base)
                continue;
            out.present = (take_ == Side::Ours) == (v.ours != nullptr);
            out.font = kept;
            const std::size_t rows = v.base->rows.size();
            Add(id, "", "the font", std::to_string(rows) + (rows == 1 ? " row" : " rows"),
                v.ours ? "changed" : "deleted", v.theirs ? "changed" : "deleted");
        }
    }

    MergeResult result;
    std::vector<std::size_t> placeOf(outcomes_.size(), kNoFont);
    for (std::uint32_t id : MergeOrder()) {
        placeOf[id] = result.merged.fonts.size();
        result.merged.fonts.push_back(std::move(outcomes_[id].font));
    }
    for (PendingConflict& p : pending_) {
        if (p.font == kNoFont)
            p.conflict.font = "the fonts";
        else if (placeOf[p.font] != kNoFont)
            p.conflict.font = "font " + std::to_string(placeOf[p.font] + 1) + " " +
                              Name(result.merged.fonts[placeOf[p.font]].name);
        else
            p.conflict.font = "font " + std::to_string(p.font + 1) + " " + Name(base_.fonts[p.font].name) + " of BASE";
        result.conflicts.push_back(std::move(p.conflict));
    }
    return result;
}

} // namespace

MergeResult Merge(const ArchiveValues& base, const ArchiveValues& ours, const ArchiveValues& theirs, Side take,
                  const text::TextCodePage& codePage)
{
    return Merger(base, ours, theirs, take, codePage).Run();
}

std::string FormatConflicts(const std::vector<Conflict>& conflicts)
{
    std::string out;
    for (const Conflict& c : conflicts) {
        out += "conflict: " + c.font;
        if (!c.place.empty())
            out += ", " + c.place;
        out += ", " + c.property + ": base " + c.base + ", ours " + c.ours + ", theirs " + c.theirs + "\n";
    }
    return out;
}

} // namespace qm::merge
