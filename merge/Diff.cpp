/*
 * Compares two archives as values and reports the differences as text or JSON. MatchFonts pairs
 * the fonts of one archive with those of the other in three passes. It pairs first by name and
 * rank among equal names, then by identical words and rows under any name, and then by equal words
 * and a majority of shared rows, within a work budget. Diff uses that pairing to find removed,
 * added, moved and renamed fonts, and aligns each pair's rows by ids from one RowIds to find rows
 * added, removed or changed. FormatDiff and FormatDiffJson read the ArchiveDiff together with both
 * archives, since it holds only indices.
 */
#include "Diff.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "archive/RowSchema.h"
#include "merge/Alignment.h"
#include "platform/Errors.h"
#include "text/TextForms.h"

namespace qm::merge {

std::uint64_t RowIds::HashOf(std::span<const std::uint8_t> bytes)
{
    // Eight bytes at a time, each word mixed in by a multiplication.
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    // The length seeds the hash, and each 8-byte word is read with memcpy in host byte order, so
    // rows at any alignment can be read.
    std::uint64_t h = bytes.size() * kMul;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    const auto mix = [&h](std::uint64_t w) {
        h ^= w;
        h *= kMul;
        h ^= h >> 29;
    };
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        mix(w);
    }
    // The last 1 to 7 bytes are zero-padded into one more word; the length in the seed keeps, for
    // example, a 3-byte row and the same bytes plus a zero byte from starting alike.
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        mix(w);
    }
    return h ^ (h >> 32);
}

bool RowIds::Equal::operator()(const Key& a, const Key& b) const
{
    // Hash and size are checked first, so most different rows are told apart without memcmp; the
    // same pointer means the same bytes.
    return a.hash == b.hash && a.bytes.size() == b.bytes.size() &&
           (a.bytes.data() == b.bytes.data() || std::memcmp(a.bytes.data(), b.bytes.data(), a.bytes.size()) == 0);
}

std::vector<std::uint32_t> RowIds::Of(const RowList& rows)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto bytes = rows.Bytes(r);
        // A new row's id is the count of distinct rows this RowIds has seen before it, across all
        // calls, so ids match exactly when bytes do. [X, Y, X] gives [0, 1, 0], and a later [Y, Z]
        // gives [1, 2]. The keys point into the lists' bytes, which must outlive this RowIds.
        ids.push_back(ids_.try_emplace(Key{bytes, HashOf(bytes)}, static_cast<std::uint32_t>(ids_.size())).first->second);
    }
    return ids;
}

namespace {

// How many rows the two lists have in common, each row counted as often as
// it stands in both.
std::size_t SharedRows(const RowList& a, const RowList& b)
{
    RowIds ids;
    std::unordered_map<std::uint32_t, std::size_t> count;
    // Counts the multiset intersection: a = [X, X, Y] and b = [X, Z, X, X] share 2, since b's
    // third X finds no X of a left.
    for (std::uint32_t id : ids.Of(a))
        ++count[id];
    std::size_t shared = 0;
    for (std::uint32_t id : ids.Of(b)) {
        const auto it = count.find(id);
        if (it != count.end() && it->second > 0) {
            --it->second;
            ++shared;
        }
    }
    return shared;
}

} // namespace

std::vector<std::size_t> MatchFonts(const ArchiveValues& from, const ArchiveValues& to)
{
    // Indexed by the `to` font, holding the `from` font it pairs with.
    std::vector<std::size_t> match(to.fonts.size(), kNoFont);
    std::vector<bool> taken(from.fonts.size(), false);
    // By name and place among the fonts of that name.
    std::map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t f = 0; f < from.fonts.size(); ++f)
        byName[from.fonts[f].name].push_back(f);
    std::map<std::string_view, std::size_t> seen;
    for (std::size_t f = 0; f < to.fonts.size(); ++f) {
        // Fonts are paired by rank among equal names. With `from` names [A, B, A] and `to` names
        // [A, A, C], to 0 takes from 0 and to 1 takes from 2, while C is left for the later
        // passes.
        const std::size_t nth = seen[to.fonts[f].name]++;
        const auto found = byName.find(to.fonts[f].name);
        if (found != byName.end() && nth < found->second.size()) {
            match[f] = found->second[nth];
            taken[match[f]] = true;
        }
    }
    // Renamed: the same words and rows under another name; the fonts left
    // over in `from` by their words and rows, each list in order with the
    // place of its first font not taken yet.
    struct Candidates {
        std::vector<std::size_t> fonts;
        std::size_t next = 0;
    };
    // The key mixes the words and every row's hash but not the name; equal keys are only
    // candidates, confirmed below by comparing words and rows in full.
    const auto key = [](const FontValues& font) {
        std::size_t h = font.words.Word1 ^ (std::size_t{font.words.Word2} << 31);
        for (std::size_t r = 0; r < font.rows.size(); ++r)
            h = h * 1099511628211u ^ static_cast<std::size_t>(RowIds::HashOf(font.rows.Bytes(r)));
        return h;
    };
    std::unordered_map<std::size_t, Candidates> sameRows;
    for (std::size_t g = 0; g < from.fonts.size(); ++g)
        if (!taken[g])
            sameRows[key(from.fonts[g])].fonts.push_back(g);
    for (std::size_t f = 0; f < to.fonts.size(); ++f) {
        if (match[f] != kNoFont)
            continue;
        const auto found = sameRows.find(key(to.fonts[f]));
        if (found == sameRows.end())
            continue;
        Candidates& c = found->second;
        // Taken fonts at the front are skipped once, so later lookups of the same key start past
        // them; taken ones further in are skipped in the loop.
        while (c.next < c.fonts.size() && taken[c.fonts[c.next]])
            ++c.next;
        for (std::size_t k = c.next; k < c.fonts.size(); ++k) {
            const FontValues& old = from.fonts[c.fonts[k]];
            // The first untaken font in `from` order with equal words and rows wins, so identical
            // renamed fonts pair up in order.
            if (!taken[c.fonts[k]] && old.words == to.fonts[f].words && old.rows == to.fonts[f].rows) {
                match[f] = c.fonts[k];
                taken[c.fonts[k]] = true;
                break;
            }
        }
    }
    // Renamed and edited: the same words, and at least half the rows of the
    // larger of the two the same; the one that shares the most. Each pair
    // looked at costs one, and its rows when the words are the same: past
    // kRenameWork in all, the fonts left stay added and removed.
    std::size_t work = 0;
    // work is checked before each pair, so one pair's rows can take it past kRenameWork. The font
    // being looked at may still take the best match found so far, and then both loops stop.
    for (std::size_t f = 0; f < to.fonts.size() && work <= kRenameWork; ++f) {
        if (match[f] != kNoFont)
            continue;
        std::size_t best = kNoFont;
        std::size_t bestShared = 0;
        for (std::size_t g = 0; g < from.fonts.size() && work <= kRenameWork; ++g) {
            ++work;
            if (taken[g] || from.fonts[g].words != to.fonts[f].words)
                continue;
            work += from.fonts[g].rows.size() + to.fonts[f].rows.size();
            const std::size_t shared = SharedRows(from.fonts[g].rows, to.fonts[f].rows);
            const std::size_t larger = std::max(from.fonts[g].rows.size(), to.fonts[f].rows.size());
            // Only strictly more than bestShared counts, so ties keep the earlier font and a pair
            // sharing no rows is never taken. With 10 rows against 16, sharing 8 passes (16 >= 16)
            // and sharing 7 does not (14 < 16).
            if (shared > bestShared && 2 * shared >= larger) {
                best = g;
                bestShared = shared;
            }
        }
        if (best != kNoFont) {
            match[f] = best;
            taken[best] = true;
        }
    }
    return match;
}

namespace {

std::vector<RowChange> RowChanges(const RowList& from, const RowList& to)
{
    RowIds ids;
    // Both lists get their ids from one RowIds, so equal rows on either side get equal ids.
    const std::vector<std::uint32_t> a = ids.Of(from);
    const std::vector<std::uint32_t> b = ids.Of(to);
    std::vector<RowChange> changes;
    for (const Hunk& h : Align(a, b)) {
        const std::size_t removed = h.aEnd - h.aStart;
        const std::size_t added = h.bEnd - h.bStart;
        // Within a hunk, the k-th removed row and the k-th added row pair up as one changed row,
        // and the rest are removed or added. A hunk replacing rows 3-4 with rows 3-5 gives changed
        // (3, 3) and (4, 4), then added 5.
        const std::size_t paired = std::min(removed, added);
        // Rows that are the same stand in a hunk only when the alignment
        // gave up on a long stretch: they did not change.
        for (std::size_t k = 0; k < paired; ++k)
            if (a[h.aStart + k] != b[h.bStart + k])
                changes.push_back({RowChange::Kind::Changed, h.aStart + k, h.bStart + k});
        // The index on the side a row is absent from is 0 and carries no meaning.
        for (std::size_t k = paired; k < removed; ++k)
            changes.push_back({RowChange::Kind::Removed, h.aStart + k, 0});
        for (std::size_t k = paired; k < added; ++k)
            changes.push_back({RowChange::Kind::Added, 0, h.bStart + k});
    }
    return changes;
}

} // namespace

ArchiveDiff Diff(const ArchiveValues& from, const ArchiveValues& to)
{
    const std::vector<std::size_t> match = MatchFonts(from, to);
    // kept marks each `from` font that some `to` font pairs with.
    std::vector<bool> kept(from.fonts.size(), false);
    for (std::size_t m : match)
        if (m != kNoFont)
            kept[m] = true;

    // Moved: the fonts of both off the longest run that keeps its order.
    std::vector<std::uint32_t> oldOrder;
    std::vector<std::uint32_t> newOrder;
    for (std::size_t f = 0; f < from.fonts.size(); ++f)
        if (kept[f])
            oldOrder.push_back(static_cast<std::uint32_t>(f));
    for (std::size_t m : match)
        if (m != kNoFont)
            newOrder.push_back(static_cast<std::uint32_t>(m));
    std::vector<bool> moved(from.fonts.size(), false);
    // With newOrder [2, 0, 1] against oldOrder [0, 1, 2], the alignment keeps 0 and 1 in place and
    // inserts 2 first, so only font 2 counts as moved.
    for (const Hunk& h : Align(oldOrder, newOrder))
        for (std::size_t k = h.bStart; k < h.bEnd; ++k)
            moved[newOrder[k]] = true;

    ArchiveDiff diff;
    // Removed fonts come first, in `from` order, before any entry for a `to` font; newFont kNoFont
    // is how the formatters recognise them.
    for (std::size_t f = 0; f < from.fonts.size(); ++f)
        if (!kept[f])
            diff.fonts.push_back({f, kNoFont, false, false, false, {}});
    for (std::size_t f = 0; f < to.fonts.size(); ++f) {
        FontChange change;
        change.newFont = f;
        change.oldFont = match[f];
        if (match[f] == kNoFont) {
            // An added font lists every one of its rows as added.
            for (std::size_t r = 0; r < to.fonts[f].rows.size(); ++r)
                change.rows.push_back({RowChange::Kind::Added, 0, r});
            diff.fonts.push_back(std::move(change));
            continue;
        }
        const FontValues& old = from.fonts[match[f]];
        change.renamed = old.name != to.fonts[f].name;
        change.moved = moved[match[f]];
        change.wordsChanged = old.words != to.fonts[f].words;
        change.rows = RowChanges(old.rows, to.fonts[f].rows);
        // A paired font with no change of name, place, words or rows is left out of the diff.
        if (change.renamed || change.moved || change.wordsChanged || !change.rows.empty())
            diff.fonts.push_back(std::move(change));
    }
    return diff;
}

std::string ValueShown(std::size_t property, const Value& value, const text::TextCodePage& codePage)
{
    switch (kRowSchema[property].kind) {
    case PropertyKind::Text: {
        std::string utf8;
        // Text bytes are shown as a JSON string of their decoding; bytes the code page cannot
        // carry unchanged make this throw, pointing to code page 1252.
        if (!codePage.Decode(value.text, utf8))
            throw Exception("A " + std::string(kRowSchema[property].name) +
                            " value does not come back unchanged through " + codePage.Name() +
                            "; compare with --codepage 1252, which carries every byte.");
        return text::JsonString(utf8);
    }
    case PropertyKind::Integer:
        return std::to_string(value.number);
    case PropertyKind::Bool:
        // A Bool outside 0 and 1 is shown as its number, so the value still shows.
        if (value.number == 0 || value.number == 1)
            return value.number ? "true" : "false";
        return std::to_string(value.number);
    }
    // Reached only for a kind outside the three cases above.
    return {};
}

namespace {

std::string NameShown(const std::string& name, const text::TextCodePage& codePage)
{
    std::string utf8;
    if (!codePage.Decode(name, utf8))
        throw Exception("The font name " + text::JsonString(name) + " does not come back unchanged through " +
                        codePage.Name() + "; compare with --codepage 1252, which carries every byte.");
    return text::JsonString(utf8);
}

// 1 gives "1 row"; any other count, 0 included, gives "N rows".
std::string RowsCount(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// The values of a row changed, each as shown(name, old, new), after `lead`
// and between `separator`s.
template <class Show>
std::string ChangedValues(const RowValues& a, const RowValues& b, const text::TextCodePage& codePage,
                          std::string_view lead, std::string_view separator, Show shown)
{
    std::string out;
    // Whole Values are compared, so a difference in either member counts. lead goes before the
    // first change shown and separator before each later one; with no change the result is empty.
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == b[k])
            continue;
        out += out.empty() ? lead : separator;
        out += shown(kRowSchema[k].name, ValueShown(k, a[k], codePage), ValueShown(k, b[k], codePage));
    }
    return out;
}

} // namespace

std::string FormatDiff(const ArchiveDiff& diff, const ArchiveValues& from, const ArchiveValues& to,
                       const text::TextCodePage& codePage)
{
    std::string out;
    // Every property in schema order as its name and shown value, separated by commas.
    const auto allValues = [&](const RowValues& row) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            line += k == 0 ? "" : ", ";
            line += kRowSchema[k].name;
            line += ' ';
            line += ValueShown(k, row[k], codePage);
        }
        return line;
    };
    for (const FontChange& font : diff.fonts) {
        // Entries with no new font are the removed fonts; font and row numbers are shown 1-based.
        if (font.newFont == kNoFont) {
            const FontValues& old = from.fonts[font.oldFont];
            out += "- font " + std::to_string(font.oldFont + 1) + " " + NameShown(old.name, codePage) + " (" +
                   RowsCount(old.rows.size()) + ")\n";
            continue;
        }
        const FontValues& now = to.fonts[font.newFont];
        const bool added = font.oldFont == kNoFont;
        out += (added ? "+ font " : "~ font ") + std::to_string(font.newFont + 1) + " " +
               NameShown(now.name, codePage);
        out += added ? " (" + RowsCount(now.rows.size()) + ")\n" : "\n";
        // old is null only for added fonts. Renames, moves, and changed or removed rows come only
        // from paired fonts, so the dereferences below always see a font.
        const FontValues* old = added ? nullptr : &from.fonts[font.oldFont];
        // An added font shows both words in full; a paired font shows only the words that changed,
        // as old -> new.
        if (added)
            out += "    Word1: " + std::to_string(now.words.Word1) + "\n    Word2: " + std::to_string(now.words.Word2) +
                   "\n";
        if (font.renamed)
            out += "    renamed from " + NameShown(old->name, codePage) + "\n";
        if (font.moved)
            out += "    moved from font " + std::to_string(font.oldFont + 1) + "\n";
        if (old && old->words.Word1 != now.words.Word1)
            out += "    Word1: " + std::to_string(old->words.Word1) + " -> " + std::to_string(now.words.Word1) + "\n";
        if (old && old->words.Word2 != now.words.Word2)
            out += "    Word2: " + std::to_string(old->words.Word2) + " -> " + std::to_string(now.words.Word2) + "\n";
        for (const RowChange& row : font.rows) {
            switch (row.kind) {
            case RowChange::Kind::Added:
                out += "    + row " + std::to_string(row.newRow + 1) + ": " + allValues(now.rows[row.newRow]) + "\n";
                break;
            case RowChange::Kind::Removed:
                out += "    - row " + std::to_string(row.oldRow + 1) + ": " + allValues(old->rows[row.oldRow]) + "\n";
                break;
            case RowChange::Kind::Changed: {
                out += "    ~ row " + std::to_string(row.newRow + 1);
                // The old row number is shown only when the row's place differs.
                if (row.oldRow != row.newRow)
                    out += " (was row " + std::to_string(row.oldRow + 1) + ")";
                out += ":";
                out += ChangedValues(old->rows[row.oldRow], now.rows[row.newRow], codePage, " ", ", ",
                                     [](std::string_view name, const std::string& a, const std::string& b) {
                                         return std::string(name) + " " + a + " -> " + b;
                                     });
                out += "\n";
                break;
            }
            }
        }
    }
    return out;
}

std::string FormatDiffJson(const ArchiveDiff& diff, const ArchiveValues& from, const ArchiveValues& to,
                           const text::TextCodePage& codePage)
{
    const auto valuesObject = [&](const RowValues& row) {
        std::string object = "{";
        for (std::size_t k = 0; k < row.size(); ++k) {
            object += k == 0 ? "\"" : ", \"";
            object += kRowSchema[k].name;
            object += "\": " + ValueShown(k, row[k], codePage);
        }
        return object + "}";
    };
    // The JSON is built by hand. firstFont and firstRow decide where commas go, and an empty list
    // closes straight after its bracket, as in "Fonts": [].
    std::string out = "{\n  \"Same\": ";
    out += diff.Same() ? "true" : "false";
    out += ",\n  \"Fonts\": [";
    bool firstFont = true;
    for (const FontChange& font : diff.fonts) {
        out += firstFont ? "\n    {" : ",\n    {";
        firstFont = false;
        if (font.newFont == kNoFont) {
            const FontValues& old = from.fonts[font.oldFont];
            out += "\"Change\": \"removed\", \"OldFontNo\": " + std::to_string(font.oldFont + 1) +
                   ", \"Font\": " + NameShown(old.name, codePage) +
                   ", \"RowCount\": " + std::to_string(old.rows.size()) + "}";
            continue;
        }
        const FontValues& now = to.fonts[font.newFont];
        const FontValues* old = font.oldFont == kNoFont ? nullptr : &from.fonts[font.oldFont];
        out += old ? "\"Change\": \"changed\"" : "\"Change\": \"added\"";
        out += ", \"FontNo\": " + std::to_string(font.newFont + 1);
        if (old)
            out += ", \"OldFontNo\": " + std::to_string(font.oldFont + 1);
        out += ", \"Font\": " + NameShown(now.name, codePage);
        if (font.renamed)
            out += ", \"OldFont\": " + NameShown(old->name, codePage);
        if (font.moved)
            out += ", \"Moved\": true";
        // An added font gives its words as plain numbers; a paired font gives only the changed
        // ones, each as [old, new].
        if (!old) {
            out += ", \"Word1\": " + std::to_string(now.words.Word1) + ", \"Word2\": " + std::to_string(now.words.Word2);
        } else {
            if (old->words.Word1 != now.words.Word1)
                out += ", \"Word1\": [" + std::to_string(old->words.Word1) + ", " + std::to_string(now.words.Word1) + "]";
            if (old->words.Word2 != now.words.Word2)
                out += ", \"Word2\": [" + std::to_string(old->words.Word2) + ", " + std::to_string(now.words.Word2) + "]";
        }
        out += ", \"Rows\": [";
        bool firstRow = true;
        for (const RowChange& row : font.rows) {
            out += firstRow ? "\n      {" : ",\n      {";
            firstRow = false;
            switch (row.kind) {
            case RowChange::Kind::Added:
                out += "\"Change\": \"added\", \"Row\": " + std::to_string(row.newRow + 1) +
                       ", \"Values\": " + valuesObject(now.rows[row.newRow]);
                break;
            case RowChange::Kind::Removed:
                out += "\"Change\": \"removed\", \"OldRow\": " + std::to_string(row.oldRow + 1) +
                       ", \"Values\": " + valuesObject(old->rows[row.oldRow]);
                break;
            case RowChange::Kind::Changed: {
                out += "\"Change\": \"changed\", \"Row\": " + std::to_string(row.newRow + 1) +
                       ", \"OldRow\": " + std::to_string(row.oldRow + 1) + ", \"Values\": {";
                // A changed row's Values object holds only the changed properties, each as [old,
                // new].
                out += ChangedValues(old->rows[row.oldRow], now.rows[row.newRow], codePage, "", ", ",
                                     [](std::string_view name, const std::string& a, const std::string& b) {
                                         // Appended piece by piece: "\"" + std::string makes GCC 12
                                         // warn falsely (-Wrestrict) at -O3.
                                         std::string shown(1, '"');
                                         shown.append(name).append("\": [").append(a).append(", ").append(b);
                                         return shown + "]";
                                     });
                out += "}";
                break;
            }
            }
            out += "}";
        }
        out += firstRow ? "]}" : "\n    ]}";
    }
    out += firstFont ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

} // namespace qm::merge
