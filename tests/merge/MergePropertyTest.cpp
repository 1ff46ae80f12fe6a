// Merges and diffs of random archives, held against what the README
// promises: a side merged with an unchanged other side is that side, and
// so are two alike sides; changes that do not touch are all applied; and a
// diff, read back, turns OLD into NEW. The bases have repeated rows and
// repeated font names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "archive/Format.h"
#include "merge/Alignment.h"
#include "merge/Diff.h"
#include "merge/Merge.h"

namespace qm::merge {
namespace {

using Random = std::mt19937;

const text::TextCodePage kCodePage;  // Windows-1252: carries every byte

std::size_t Below(Random& random, std::size_t n) { return n == 0 ? 0 : random() % n; }
bool Chance(Random& random, int percent) { return static_cast<int>(random() % 100) < percent; }

RowValues Row(std::string file, std::string language, std::int32_t height, std::int32_t scale)
{
    RowValues row;
    row[0].text = std::move(file);
    row[1].text = std::move(language);
    row[2].number = height;
    row[3].number = scale;
    return row;
}

// A row from a small set, so that rows repeat.
RowValues CommonRow(Random& random)
{
    static const char* const files[] = {"a.ttf", "b.ttf", "caf\xE9.ttf"};
    static const char* const languages[] = {"en", "de"};
    return Row(files[Below(random, 3)], languages[Below(random, 2)], 10, 1);
}

// Values nothing else has: each call a new one.
class Fresh {
public:
    std::string Name() { return "Fresh \xC6 " + std::to_string(++count_); }
    RowValues Row(Random& random)
    {
        return merge::Row("new" + std::to_string(++count_) + ".ttf", random() % 2 ? "fr" : "pl",
                          static_cast<std::int32_t>(random() % 40) - 5, static_cast<std::int32_t>(random() % 3));
    }

private:
    int count_ = 0;
};

ArchiveValues RandomBase(Random& random)
{
    static const char* const names[] = {"Sans", "Mono", "Serif"};
    ArchiveValues base;
    const std::size_t fonts = Below(random, 6);
    for (std::size_t f = 0; f < fonts; ++f) {
        FontValues& font = base.fonts.emplace_back();
        font.name = names[Below(random, 3)];
        font.words = {static_cast<std::uint32_t>(Below(random, 2)), static_cast<std::uint32_t>(Below(random, 2))};
        const std::size_t rows = Below(random, 9);
        for (std::size_t r = 0; r < rows; ++r)
            font.rows.push_back(CommonRow(random));
    }
    return base;
}

// Any edit of an archive: rows and values changed, added and deleted, names
// and words changed, fonts added, deleted and moved.
ArchiveValues RandomEdit(const ArchiveValues& base, Random& random, Fresh& fresh)
{
    ArchiveValues side = base;
    const std::size_t edits = 1 + Below(random, 5);
    for (std::size_t e = 0; e < edits; ++e) {
        std::vector<FontValues>& fonts = side.fonts;
        const std::size_t what = Below(random, 9);
        if (fonts.empty() || what == 0) {
            FontValues font;
            font.name = Chance(random, 50) ? fresh.Name() : "Sans";
            font.rows.push_back(fresh.Row(random));
            fonts.insert(fonts.begin() + static_cast<std::ptrdiff_t>(Below(random, fonts.size() + 1)), font);
            continue;
        }
        const auto at = static_cast<std::ptrdiff_t>(Below(random, fonts.size()));
        FontValues& font = fonts[static_cast<std::size_t>(at)];
        std::vector<RowValues> rows = font.rows.Values();
        const auto row = static_cast<std::ptrdiff_t>(Below(random, rows.size()));
        switch (what) {
        case 1:
            fonts.erase(fonts.begin() + at);
            break;
        case 2: {
            FontValues moved = font;
            fonts.erase(fonts.begin() + at);
            fonts.insert(fonts.begin() + static_cast<std::ptrdiff_t>(Below(random, fonts.size() + 1)), moved);
            break;
        }
        case 3:
            font.name = Chance(random, 50) ? fresh.Name() : "Mono";
            break;
        case 4:
            (Chance(random, 50) ? font.words.Word1 : font.words.Word2) += 1;
            break;
        case 5:
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(Below(random, rows.size() + 1)),
                        Chance(random, 50) ? CommonRow(random) : fresh.Row(random));
            font.rows = rows;
            break;
        case 6:
            if (!rows.empty())
                rows.erase(rows.begin() + row);
            font.rows = rows;
            break;
        default:
            if (!rows.empty()) {
                const std::size_t property = Below(random, kRowSchema.size());
                const RowValues other = Chance(random, 50) ? CommonRow(random) : fresh.Row(random);
                rows[static_cast<std::size_t>(row)][property] = other[property];
                font.rows = rows;
            }
            break;
        }
    }
    return side;
}

std::vector<std::uint8_t> Saved(const ArchiveValues& values)
{
    const std::unique_ptr<ByteBuffer> bytes = EncodeArchive(DocumentOf(values));
    return {bytes->Data(), bytes->Data() + bytes->Size()};
}

std::string Shown(const ArchiveValues& values)
{
    std::string shown;
    for (const FontValues& font : values.fonts) {
        shown += font.name + "#" + std::to_string(font.words.Word1) + "," + std::to_string(font.words.Word2) + ":";
        for (const RowValues& row : font.rows)
            shown += " " + row[0].text + "/" + row[1].text + "/" + std::to_string(row[2].number) + "/" +
                     std::to_string(row[3].number);
        shown += "; ";
    }
    return shown;
}

// Merges and expects `expected`, byte for byte, with no conflict, taking
// either side.
void ExpectMerged(const ArchiveValues& base, const ArchiveValues& ours, const ArchiveValues& theirs,
                  const ArchiveValues& expected, const std::string& what)
{
    for (const Side take : {Side::Ours, Side::Theirs}) {
        const MergeResult result = Merge(base, ours, theirs, take, kCodePage);
        EXPECT_EQ(FormatConflicts(result.conflicts), "") << what;
        EXPECT_TRUE(Saved(result.merged) == Saved(expected))
            << what << "\n base:     " << Shown(base) << "\n ours:     " << Shown(ours)
            << "\n theirs:   " << Shown(theirs) << "\n merged:   " << Shown(result.merged)
            << "\n expected: " << Shown(expected);
    }
}

TEST(MergeProperties, OneSideChangedOrBothAlikeGiveThatSide)
{
    Random random(20261217);
    for (int round = 0; round < 5000; ++round) {
        Fresh fresh;
        const ArchiveValues base = RandomBase(random);
        const ArchiveValues side = RandomEdit(base, random, fresh);
        const std::string what = "round " + std::to_string(round);
        ExpectMerged(base, base, side, side, what + ": merge(B, B, T) = T");
        ExpectMerged(base, side, base, side, what + ": merge(B, O, B) = O");
        ExpectMerged(base, side, side, side, what + ": merge(B, X, X) = X");
        if (HasFailure())
            return;
    }
}

// Changes that do not touch. Each base font's rows and the gaps between
// them (before row 0, row 0, between rows 0 and 1, ...) are places; a place
// is changed by ours, theirs or both alike, or left. Changes of different
// owners do not touch (README): neighbouring rows, and rows added before or
// after a row that the other side changed, are fine; a change made by both
// touches nothing of one side's. The fonts' order is edited the same way,
// or one font is moved by one side.
enum Owner { kNone, kOurs, kTheirs, kBoth };

bool Has(Owner owner, Owner side) { return owner == side || owner == kBoth; }

struct Place {
    Owner owner = kNone;
    bool deleted = false;            // a row or font place: deleted, else changed (rows)
    std::vector<RowValues> rows;     // a row changed to rows[0], or the rows added at a gap
    std::vector<FontValues> fonts;   // the fonts added at a gap
};

// The places of a sequence of n elements: 2n + 1, gaps at even indexes.
// Owners are drawn, and then dropped where they would touch another's.
std::vector<Place> DrawPlaces(std::size_t n, Random& random, int percent)
{
    std::vector<Place> places(2 * n + 1);
    for (Place& p : places)
        p.owner = Chance(random, percent) ? static_cast<Owner>(1 + Below(random, 3)) : kNone;
    // Elements k and k + 1 are neighbours when the gap between is left.
    const auto touch = [](Owner a, Owner b) { return a != kNone && b != kNone && a != b && (a == kBoth || b == kBoth); };
    for (std::size_t k = 1; k < places.size(); ++k) {
        if (touch(places[k - 1].owner, places[k].owner))
            places[k].owner = kNone;
        if (k >= 2 && k % 2 == 1 && places[k - 1].owner == kNone && touch(places[k - 2].owner, places[k].owner))
            places[k].owner = kNone;
    }
    // Rows added between two rows that the other side changed stand inside
    // that side's one change of both.
    for (std::size_t k = 2; k + 2 < places.size(); k += 2) {
        const Owner around = places[k - 1].owner;
        if (places[k].owner != kNone && around != kNone && around == places[k + 1].owner && around != places[k].owner)
            places[k].owner = kNone;
    }
    return places;
}

// The rows of one side (`side` kOurs or kTheirs; kBoth: all changes, the
// merge expected), and for a side the pairs (base row, side row) it keeps.
std::vector<RowValues> ApplyRows(const std::vector<RowValues>& base, const std::vector<Place>& places, Owner side,
                                 std::vector<std::pair<std::size_t, std::size_t>>* kept = nullptr)
{
    std::vector<RowValues> rows;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Place& p = places[k];
        const bool applied = side == kBoth ? p.owner != kNone : Has(p.owner, side);
        if (k % 2 == 0) {
            if (applied)
                rows.insert(rows.end(), p.rows.begin(), p.rows.end());
            continue;
        }
        const std::size_t r = k / 2;
        if (!applied) {
            if (kept)
                kept->emplace_back(r, rows.size());
            rows.push_back(base[r]);
        } else if (!p.deleted) {
            rows.push_back(p.rows[0]);
        }
    }
    return rows;
}

// The hunks of kept pairs, each gap that only deletes or only inserts moved
// up while the element above it equals its last (the README's rule for
// equal rows), until none moves.
std::vector<Hunk> CanonicalHunks(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                 std::vector<std::pair<std::size_t, std::size_t>> pairs, bool move = true)
{
    for (bool moved = move; moved;) {
        moved = false;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const auto below = k + 1 < pairs.size() ? pairs[k + 1] : std::pair(a.size(), b.size());
            auto& [x, y] = pairs[k];
            if (below.second == y + 1 && below.first > x + 1 && a[x] == a[below.first - 1]) {
                x = below.first - 1;
                moved = true;
            } else if (below.first == x + 1 && below.second > y + 1 && b[y] == b[below.second - 1]) {
                y = below.second - 1;
                moved = true;
            }
        }
    }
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

// Whether every longest common subsequence of a and b gives the hunks
// `intended` once its gaps are moved up: then no alignment of equal rows
// can read the change otherwise. False also past `most` of them.
bool OnlyReading(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                 const std::vector<Hunk>& intended, std::size_t most = 500)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::vector<std::size_t>> l(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::size_t found = 0;
    bool same = true;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // Each matching once: the next pair chosen among those that still
    // leave a longest common subsequence.
    std::function<void(std::size_t, std::size_t, std::size_t)> walk = [&](std::size_t i, std::size_t j,
                                                                           std::size_t need) {
        if (!same || found > most)
            return;
        if (need == 0) {
            ++found;
            same = CanonicalHunks(a, b, pairs) == intended;
            return;
        }
        for (std::size_t x = i; x < n; ++x)
            for (std::size_t y = j; y < m; ++y)
                if (a[x] == b[y] && l[x + 1][y + 1] == need - 1) {
                    pairs.emplace_back(x, y);
                    walk(x + 1, y + 1, need - 1);
                    pairs.pop_back();
                }
    };
    walk(0, 0, l[0][0]);
    return same && found <= most;
}

struct DisjointCase {
    ArchiveValues base, ours, theirs, expected;
};

// A case of changes that do not touch; nothing when one side's change of
// rows could be read another way (equal rows) or fonts could be matched
// otherwise than meant.
std::optional<DisjointCase> DrawDisjoint(Random& random)
{
    Fresh fresh;
    DisjointCase c;
    c.base = RandomBase(random);
    const std::vector<FontValues>& fonts = c.base.fonts;
    const std::size_t n = fonts.size();
    const auto unique = [&](std::size_t f) {
        return std::count_if(fonts.begin(), fonts.end(), [&](const FontValues& g) { return g.name == fonts[f].name; }) == 1;
    };

    // The fonts' order: places, or one font moved by one side.
    const bool moving = n >= 2 && Chance(random, 20);
    std::vector<Place> order = DrawPlaces(n, random, moving ? 0 : 20);
    std::size_t movedFont = 0, movedTo = 0;
    Owner mover = kNone;
    if (moving) {
        movedFont = Below(random, n);
        movedTo = Below(random, n);
        mover = random() % 2 ? kOurs : kTheirs;
        if (!unique(movedFont) || movedTo == movedFont)
            mover = kNone;
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        Place& p = order[k];
        if (p.owner == kNone)
            continue;
        if (k % 2 == 0) {
            for (std::size_t added = 1 + Below(random, 2); added > 0; --added) {
                FontValues font;
                font.name = fresh.Name();
                font.rows.push_back(fresh.Row(random));
                p.fonts.push_back(font);
            }
        } else if (unique(k / 2)) {
            p.deleted = true;
        } else {
            p.owner = kNone;
        }
    }

    // Each font left: its name, words and rows.
    struct FontPlaces {
        Owner renamer = kNone;
        std::string name;
        Owner word1 = kNone, word2 = kNone;
        std::vector<Place> rows;
    };
    std::vector<FontPlaces> edits(n);
    const auto deletedBy = [&](std::size_t f) { return order[2 * f + 1].owner; };
    for (std::size_t f = 0; f < n; ++f) {
        FontPlaces& e = edits[f];
        e.rows.resize(2 * fonts[f].rows.size() + 1);
        if (deletedBy(f) != kNone)
            continue;
        if (unique(f) && Chance(random, 20)) {
            e.renamer = static_cast<Owner>(1 + Below(random, 3));
            e.name = fresh.Name();
        }
        // A side that renames a font changes nothing else of it: it is
        // found by its rows.
        const auto free = [&](Owner owner) {
            return owner != kNone && !Has(e.renamer, owner == kBoth ? kOurs : owner) &&
                   !Has(e.renamer, owner == kBoth ? kTheirs : owner);
        };
        e.word1 = Chance(random, 15) ? static_cast<Owner>(1 + Below(random, 3)) : kNone;
        e.word2 = Chance(random, 15) ? static_cast<Owner>(1 + Below(random, 3)) : kNone;
        if (!free(e.word1))
            e.word1 = kNone;
        if (!free(e.word2))
            e.word2 = kNone;
        e.rows = DrawPlaces(fonts[f].rows.size(), random, 25);
        for (std::size_t k = 0; k < e.rows.size(); ++k) {
            Place& p = e.rows[k];
            if (!free(p.owner)) {
                p.owner = kNone;
                continue;
            }
            if (k % 2 == 0) {
                for (std::size_t added = 1 + Below(random, 2); added > 0; --added)
                    p.rows.push_back(fresh.Row(random));
            } else if (Chance(random, 40)) {
                p.deleted = true;
            } else {
                p.rows.push_back(fresh.Row(random));
            }
        }
    }
    // A renamed font is the first font left over with its words and rows:
    // none before it may be left over on the renaming side.
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < f && edits[f].renamer != kNone; ++g) {
            const bool sameContent = fonts[g].words == fonts[f].words && fonts[g].rows == fonts[f].rows;
            const Owner left = deletedBy(g) != kNone ? deletedBy(g) : edits[g].renamer;
            if (sameContent && left != kNone)
                return std::nullopt;
        }
    }

    // The sides and the merge expected.
    const auto build = [&](Owner side) {
        ArchiveValues out;
        std::vector<FontValues> placed;
        std::vector<std::size_t> baseOf;  // each placed font's base font, or n when added
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Place& p = order[k];
            const bool applied = side == kBoth ? p.owner != kNone : Has(p.owner, side);
            if (k % 2 == 0) {
                if (applied)
                    for (const FontValues& font : p.fonts) {
                        placed.push_back(font);
                        baseOf.push_back(n);
                    }
                continue;
            }
            const std::size_t f = k / 2;
            if (applied)
                continue;
            const FontPlaces& e = edits[f];
            FontValues font = fonts[f];
            const auto mine = [&](Owner owner) { return side == kBoth ? owner != kNone : Has(owner, side); };
            if (mine(e.renamer))
                font.name = e.name;
            if (mine(e.word1))
                font.words.Word1 += 7;
            if (mine(e.word2))
                font.words.Word2 += 9;
            font.rows = ApplyRows(fonts[f].rows.Values(), e.rows, side);
            placed.push_back(font);
            baseOf.push_back(f);
        }
        if (mover != kNone && (side == kBoth || side == mover)) {
            const auto from = std::find(baseOf.begin(), baseOf.end(), movedFont) - baseOf.begin();
            FontValues font = placed[static_cast<std::size_t>(from)];
            placed.erase(placed.begin() + from);
            placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(std::min(movedTo, placed.size())), font);
        }
        out.fonts = std::move(placed);
        return out;
    };
    c.ours = build(kOurs);
    c.theirs = build(kTheirs);
    c.expected = build(kBoth);

    // Each side's rows must have one reading, the one meant.
    for (std::size_t f = 0; f < n; ++f) {
        if (deletedBy(f) != kNone)
            continue;
        for (const Owner side : {kOurs, kTheirs}) {
            std::vector<std::pair<std::size_t, std::size_t>> kept;
            const RowList rows = ApplyRows(fonts[f].rows.Values(), edits[f].rows, side, &kept);
            RowIds ids;
            const std::vector<std::uint32_t> a = ids.Of(fonts[f].rows);
            const std::vector<std::uint32_t> b = ids.Of(rows);
            const std::vector<Hunk> meant = CanonicalHunks(a, b, kept, false);
            if (CanonicalHunks(a, b, kept) != meant || !OnlyReading(a, b, meant))
                return std::nullopt;
        }
    }
    return c;
}

TEST(MergeProperties, ChangesThatDoNotTouchAreAllApplied)
{
    Random random(1217);
    int checked = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::optional<DisjointCase> c = DrawDisjoint(random);
        if (!c)
            continue;
        ++checked;
        ExpectMerged(c->base, c->ours, c->theirs, c->expected, "round " + std::to_string(round));
        if (HasFailure())
            return;
    }
    // Most cases have one reading: the property is not checked on a few.
    EXPECT_GT(checked, 3500);
}

// Reading a diff back: the values of a row as the text shows them.
Value ParsedValue(std::size_t property, const nlohmann::json& shown)
{
    Value value;
    switch (kRowSchema[property].kind) {
    case PropertyKind::Text:
        EXPECT_EQ(kCodePage.Encode(shown.get<std::string>(), value.text).status, text::TextCodePage::Status::Ok);
        break;
    case PropertyKind::Integer:
        value.number = shown.get<std::int32_t>();
        break;
    case PropertyKind::Bool:
        value.number = shown.is_boolean() ? shown.get<bool>() : shown.get<std::int32_t>();
        break;
    }
    return value;
}

std::size_t PropertyNamed(std::string_view name)
{
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        if (kRowSchema[k].name == name)
            return k;
    ADD_FAILURE() << "no property " << name;
    return 0;
}

// A changed font or an added one, as a diff tells it.
struct FontTold {
    std::optional<std::size_t> oldFont;  // none: added
    std::string name;
    std::optional<std::uint32_t> word1, word2;
    std::map<std::size_t, RowValues> added;                                   // by new row
    std::map<std::size_t, std::pair<std::size_t, std::map<std::size_t, Value>>> changed;  // new row: old row, values
    std::set<std::size_t> removed;                                            // old rows
};

// OLD with the changes told applied: the fonts and rows not told of keep
// their order and fill the places left.
ArchiveValues Applied(const ArchiveValues& from, std::set<std::size_t> removedFonts, std::map<std::size_t, FontTold> told,
                      std::size_t newCount)
{
    std::set<std::size_t> claimed;
    for (const auto& [at, font] : told)
        if (font.oldFont)
            claimed.insert(*font.oldFont);
    std::vector<std::size_t> unchanged;
    for (std::size_t f = 0; f < from.fonts.size(); ++f)
        if (!removedFonts.count(f) && !claimed.count(f))
            unchanged.push_back(f);
    ArchiveValues to;
    std::size_t next = 0;
    for (std::size_t at = 0; at < newCount; ++at) {
        const auto found = told.find(at);
        if (found == told.end()) {
            EXPECT_LT(next, unchanged.size());
            if (next < unchanged.size())
                to.fonts.push_back(from.fonts[unchanged[next++]]);
            continue;
        }
        const FontTold& t = found->second;
        FontValues font;
        if (t.oldFont)
            font = from.fonts.at(*t.oldFont);
        font.name = t.name;
        font.words.Word1 = t.word1.value_or(font.words.Word1);
        font.words.Word2 = t.word2.value_or(font.words.Word2);
        const std::size_t rows = font.rows.size() - t.removed.size() + t.added.size();
        std::vector<std::size_t> keptRows;
        for (std::size_t r = 0; r < font.rows.size(); ++r) {
            bool changedFrom = false;
            for (const auto& [newRow, change] : t.changed)
                changedFrom = changedFrom || change.first == r;
            if (!t.removed.count(r) && !changedFrom)
                keptRows.push_back(r);
        }
        std::vector<RowValues> newRows;
        std::size_t nextRow = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            if (const auto a = t.added.find(r); a != t.added.end()) {
                newRows.push_back(a->second);
            } else if (const auto c = t.changed.find(r); c != t.changed.end()) {
                RowValues row = font.rows.at(c->second.first);
                for (const auto& [property, value] : c->second.second)
                    row[property] = value;
                newRows.push_back(row);
            } else if (nextRow < keptRows.size()) {
                newRows.push_back(font.rows[keptRows[nextRow++]]);
            }
        }
        font.rows = std::move(newRows);
        to.fonts.push_back(std::move(font));
    }
    return to;
}

ArchiveValues AppliedJson(const ArchiveValues& from, const std::string& diff)
{
    const nlohmann::json json = nlohmann::json::parse(diff);
    std::set<std::size_t> removed;
    std::map<std::size_t, FontTold> told;
    for (const nlohmann::json& font : json["Fonts"]) {
        if (font["Change"] == "removed") {
            removed.insert(font["OldFontNo"].get<std::size_t>() - 1);
            continue;
        }
        FontTold& t = told[font["FontNo"].get<std::size_t>() - 1];
        EXPECT_EQ(kCodePage.Encode(font["Font"].get<std::string>(), t.name).status, text::TextCodePage::Status::Ok);
        const bool added = font["Change"] == "added";
        if (!added)
            t.oldFont = font["OldFontNo"].get<std::size_t>() - 1;
        for (const auto& [key, word] : {std::pair("Word1", &t.word1), std::pair("Word2", &t.word2)})
            if (font.contains(key))
                *word = added ? font[key].get<std::uint32_t>() : font[key][1].get<std::uint32_t>();
        for (const nlohmann::json& row : font["Rows"]) {
            if (row["Change"] == "removed") {
                t.removed.insert(row["OldRow"].get<std::size_t>() - 1);
                continue;
            }
            const std::size_t at = row["Row"].get<std::size_t>() - 1;
            if (row["Change"] == "added") {
                RowValues values;
                for (const auto& [key, value] : row["Values"].items())
                    values[PropertyNamed(key)] = ParsedValue(PropertyNamed(key), value);
                t.added[at] = values;
            } else {
                auto& change = t.changed[at];
                change.first = row["OldRow"].get<std::size_t>() - 1;
                for (const auto& [key, value] : row["Values"].items())
                    change.second[PropertyNamed(key)] = ParsedValue(PropertyNamed(key), value[1]);
            }
        }
    }
    const std::size_t added = std::count_if(told.begin(), told.end(), [](const auto& t) { return !t.second.oldFont; });
    return Applied(from, removed, told, from.fonts.size() - removed.size() + added);
}

// Reads the text form: "- font N NAME (K rows)", "~ font N NAME", "+ font N
// NAME (K rows)", and under a font "renamed from NAME", "moved from font M",
// "Word1: A -> B" (added: "Word1: A"), "~ row R (was row S): NAME OLD -> NEW,
// ...", "- row S: NAME VALUE, ...", "+ row R: NAME VALUE, ...".
class TextReader {
public:
    explicit TextReader(std::string_view line) : line_(line) {}
    bool Take(std::string_view text)
    {
        if (line_.substr(at_, text.size()) != text)
            return false;
        at_ += text.size();
        return true;
    }
    std::size_t Number()
    {
        std::size_t n = 0;
        while (at_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[at_])))
            n = n * 10 + static_cast<std::size_t>(line_[at_++] - '0');
        return n;
    }
    std::string Word()
    {
        const std::size_t start = at_;
        while (at_ < line_.size() && line_[at_] != ' ' && line_[at_] != ',' && line_[at_] != ':')
            ++at_;
        return std::string(line_.substr(start, at_ - start));
    }
    // A JSON string, number or word.
    nlohmann::json Value()
    {
        if (at_ < line_.size() && line_[at_] == '"') {
            std::size_t end = at_ + 1;
            while (end < line_.size() && line_[end] != '"')
                end += line_[end] == '\\' ? 2 : 1;
            const std::string_view quoted = line_.substr(at_, end + 1 - at_);
            at_ = end + 1;
            return nlohmann::json::parse(quoted);
        }
        return nlohmann::json::parse(Word());
    }
    std::string Name()
    {
        std::string bytes;
        EXPECT_EQ(kCodePage.Encode(Value().get<std::string>(), bytes).status, text::TextCodePage::Status::Ok);
        return bytes;
    }
    bool AtEnd() const { return at_ == line_.size(); }

private:
    std::string_view line_;
    std::size_t at_ = 0;
};

ArchiveValues AppliedText(const ArchiveValues& from, const std::string& diff)
{
    std::set<std::size_t> removed;
    std::map<std::size_t, FontTold> told;
    FontTold* font = nullptr;
    std::size_t added = 0;
    std::istringstream lines(diff);
    std::string line;
    while (std::getline(lines, line)) {
        TextReader in(line);
        if (in.Take("- font ")) {
            removed.insert(in.Number() - 1);
            font = nullptr;
        } else if (in.Take("~ font ") || in.Take("+ font ")) {
            const bool isAdded = line[0] == '+';
            const std::size_t at = in.Number() - 1;
            EXPECT_TRUE(in.Take(" "));
            font = &told[at];
            font->name = in.Name();
            if (isAdded)
                ++added;
            else
                font->oldFont = kNoFont;  // known once "moved from" or the order says
        } else if (font && in.Take("    renamed from ")) {
        } else if (font && in.Take("    moved from font ")) {
            font->oldFont = in.Number() - 1;
        } else if (font && (in.Take("    Word1: ") || in.Take("    Word2: "))) {
            std::optional<std::uint32_t>& word = line[8] == '1' ? font->word1 : font->word2;
            word = static_cast<std::uint32_t>(in.Number());
            if (in.Take(" -> "))
                word = static_cast<std::uint32_t>(in.Number());
        } else if (font && (in.Take("    + row ") || in.Take("    - row ") || in.Take("    ~ row "))) {
            const char kind = line[4];
            const std::size_t row = in.Number() - 1;
            std::size_t oldRow = row;
            if (in.Take(" (was row ")) {
                oldRow = in.Number() - 1;
                EXPECT_TRUE(in.Take(")")) << line;
            }
            EXPECT_TRUE(in.Take(":")) << line;
            RowValues values;
            std::map<std::size_t, Value> changes;
            while (in.Take(" ") || in.Take(", ")) {
                const std::size_t property = PropertyNamed(in.Word());
                EXPECT_TRUE(in.Take(" ")) << line;
                const Value value = ParsedValue(property, in.Value());
                if (kind == '~') {
                    EXPECT_TRUE(in.Take(" -> ")) << line;
                    changes[property] = ParsedValue(property, in.Value());
                } else {
                    values[property] = value;
                }
            }
            EXPECT_TRUE(in.AtEnd()) << line;
            if (kind == '+')
                font->added[row] = values;
            else if (kind == '-')
                font->removed.insert(row);
            else
                font->changed[row] = {oldRow, changes};
        } else {
            ADD_FAILURE() << "a line the diff does not write: " << line;
        }
    }
    // A changed font that did not move is the next one of OLD, in order,
    // among those neither removed nor moved.
    std::set<std::size_t> moved;
    for (const auto& [at, t] : told)
        if (t.oldFont && *t.oldFont != kNoFont)
            moved.insert(*t.oldFont);
    std::vector<std::size_t> stayed;
    for (std::size_t f = 0; f < from.fonts.size(); ++f)
        if (!removed.count(f) && !moved.count(f))
            stayed.push_back(f);
    const std::size_t newCount = from.fonts.size() - removed.size() + added;
    std::size_t next = 0;
    for (std::size_t at = 0; at < newCount; ++at) {
        const auto found = told.find(at);
        if (found != told.end() && (!found->second.oldFont || *found->second.oldFont != kNoFont))
            continue;
        if (next < stayed.size() && found != told.end())
            found->second.oldFont = stayed[next];
        ++next;
    }
    return Applied(from, removed, told, newCount);
}

TEST(DiffProperties, TheDiffReadBackTurnsOldIntoNew)
{
    Random random(171217);
    for (int round = 0; round < 4000; ++round) {
        Fresh fresh;
        const ArchiveValues from = RandomBase(random);
        const ArchiveValues to = RandomEdit(from, random, fresh);
        const ArchiveDiff diff = Diff(from, to);
        const std::string text = FormatDiff(diff, from, to, kCodePage);
        const std::string json = FormatDiffJson(diff, from, to, kCodePage);
        const std::string what = "round " + std::to_string(round) + "\n old: " + Shown(from) + "\n new: " + Shown(to);
        EXPECT_EQ(diff.Same(), from == to) << what;
        EXPECT_TRUE(AppliedText(from, text) == to) << what << "\n" << text << "\n read back: " << Shown(AppliedText(from, text));
        EXPECT_TRUE(AppliedJson(from, json) == to) << what << "\n" << json << "\n read back: " << Shown(AppliedJson(from, json));
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace qm::merge
