#pragma once
// What changed between two archives, font by font and row by row, as a
// person reads it and as data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "merge/ArchiveValues.h"
#include "text/TextCodePage.h"

namespace qm::merge {

inline constexpr std::size_t kNoFont = static_cast<std::size_t>(-1);

// How much work MatchFonts spends on finding fonts renamed and edited: a
// font pair looked at counts one, and its rows when it may be one.
inline constexpr std::size_t kRenameWork = 20'000'000;

// For each font of `to`, the font of `from` that it is, or kNoFont: first
// the font of the same name at the same place among the fonts of that name
// (the second "Sans" is the second "Sans"); then, among the fonts left
// over on both sides, one with the same directory words and rows (a font
// renamed), the first such in order; then one with the same directory
// words and at least half the rows of the larger of the two in common (a
// font renamed and edited), the one with the most, as far as kRenameWork
// goes.
std::vector<std::size_t> MatchFonts(const ArchiveValues& from, const ArchiveValues& to);

struct RowChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Changed;
    std::size_t oldRow = 0;  // Removed, Changed: from 0
    std::size_t newRow = 0;  // Added, Changed: from 0
};

struct FontChange {
    std::size_t oldFont = kNoFont;  // kNoFont: added
    std::size_t newFont = kNoFont;  // kNoFont: removed
    bool renamed = false;
    bool moved = false;  // its place among the fonts of both changed
    bool wordsChanged = false;
    std::vector<RowChange> rows;
};

// The fonts that changed: those removed, in the old order, then the others
// in the new order. Empty when the archives save to the same bytes.
struct ArchiveDiff {
    std::vector<FontChange> fonts;
    bool Same() const { return fonts.empty(); }
};

// Rows are compared whole: the rows kept are a longest common subsequence
// (as diff keeps lines), and in each stretch between kept rows the first
// rows removed and added pair up as rows changed, the rest stay removed or
// added.
ArchiveDiff Diff(const ArchiveValues& from, const ArchiveValues& to);

// The diff as lines of text, UTF-8, texts through the code page:
//   - font 3 "Lantern Display" (12 rows)
//   ~ font 2 "Heron Sans"
//       renamed from "Heron"
//       moved from font 1
//       Word2: 1065353216 -> 1056964608
//       ~ row 3 (was row 2): RefPhysicalHeight 12 -> 14, DrawScale true -> false
//       - row 5: FileName "fonts/heron.ttf", Language "en", RefPhysicalHeight 16, DrawScale true
//   + font 4 "Heron Bold" (1 row)
//       Word1: 1
//       Word2: 0
//       + row 1: FileName "fonts/heron_bold.ttf", Language "en", RefPhysicalHeight 16, DrawScale true
// Fonts and rows removed are numbered as in `from`, the others as in `to`,
// from 1 as the font list and the table's # column count them. Nothing
// when the archives are the same. Fails with qm::Exception when a text
// cannot be carried through the code page.
std::string FormatDiff(const ArchiveDiff& diff, const ArchiveValues& from, const ArchiveValues& to,
                       const text::TextCodePage& codePage);

// The same as JSON:
//   {"Same": false, "Fonts": [
//     {"Change": "removed", "OldFontNo": 3, "Font": "Lantern Display", "RowCount": 12},
//     {"Change": "added", "FontNo": 4, "Font": "Heron Bold", "Word1": 1, "Word2": 0, "Rows": [
//       {"Change": "added", "Row": 1, "Values": {"FileName": "...", ...}}]},
//     {"Change": "changed", "FontNo": 2, "OldFontNo": 1, "Font": "Heron Sans", "OldFont": "Heron",
//      "Moved": true, "Word2": [1065353216, 1056964608], "Rows": [
//       {"Change": "changed", "Row": 3, "OldRow": 2, "Values": {"RefPhysicalHeight": [12, 14]}},
//       {"Change": "removed", "OldRow": 5, "Values": {...}}]}]}
// Rows and fonts numbered from 1; a changed value as [old, new]; OldFont
// only for a font renamed, Moved only when true, Word1 and Word2 only when
// changed.
std::string FormatDiffJson(const ArchiveDiff& diff, const ArchiveValues& from, const ArchiveValues& to,
                           const text::TextCodePage& codePage);

// A row value as the diff and the merge's conflicts show it: a text as a
// JSON string, a number in decimal, a switch of 0 or 1 as false or true.
std::string ValueShown(std::size_t property, const Value& value, const text::TextCodePage& codePage);

// Equal rows as equal numbers, for the alignment: rows given to one RowIds
// get the same number when their bytes are equal. It holds the rows' bytes
// where they lie, which must outlive it.
class RowIds {
public:
    std::vector<std::uint32_t> Of(const RowList& rows);

    // A hash of a row's bytes.
    static std::uint64_t HashOf(std::span<const std::uint8_t> bytes);

private:
    struct Key {
        std::span<const std::uint8_t> bytes;
        std::uint64_t hash;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.hash); }
    };
    struct Equal {
        bool operator()(const Key& a, const Key& b) const;
    };
    std::unordered_map<Key, std::uint32_t, KeyHash, Equal> ids_;
};

} // namespace qm::merge
