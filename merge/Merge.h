#pragma once
// A three-way merge of archives, as a version control system asks for it:
// BASE, and OURS and THEIRS that both started from it. Changes that do not
// overlap are all kept; overlapping ones are conflicts, resolved for the
// output by one side and listed.
//
// Fonts are matched by name and place among the fonts of that name, and a
// font renamed with nothing else changed is still the same font (see
// MatchFonts). A font's name and directory words merge value by value.
// Its rows merge as diff3 merges lines: each side's rows are aligned with
// BASE's (Align), and where both sides changed the same stretch of BASE's
// rows (or added rows at the same place) the stretch is a conflict, unless
// both made it the same. In a stretch where both sides changed the same
// rows and kept their number, the rows merge value by value instead: only
// a value that both changed, differently, is a conflict. The order of the
// fonts merges the same way as rows do.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "merge/ArchiveValues.h"
#include "text/TextCodePage.h"

namespace qm::merge {

// Which side a conflict's output takes.
enum class Side { Ours, Theirs };

struct Conflict {
    std::string font;      // font 2 "Heron Sans", numbered as in the output (or as in BASE when it is not there)
    std::string place;     // "row 3", "rows 3 to 4", "" for the font itself
    std::string property;  // "RefPhysicalHeight", "name", "Word1", "rows", "the font", "order"
    std::string base;      // the values as shown (ValueShown), or what the side did
    std::string ours;
    std::string theirs;
};

struct MergeResult {
    ArchiveValues merged;
    std::vector<Conflict> conflicts;
};

// Fails with qm::Exception when a conflicting text cannot be carried
// through the code page (for the list of conflicts).
MergeResult Merge(const ArchiveValues& base, const ArchiveValues& ours, const ArchiveValues& theirs, Side take,
                  const text::TextCodePage& codePage);

// One line a conflict:
//   font 2 "Heron Sans", row 3, RefPhysicalHeight: base 12, ours 14, theirs 16
std::string FormatConflicts(const std::vector<Conflict>& conflicts);

// The regions of a three-way merge of sequences of numbers (equal numbers
// are equal elements): stretches where none changed BASE, and stretches
// that one side changed, both changed alike, or both changed differently.
struct Region {
    enum class Kind { Unchanged, Ours, Theirs, Alike, Conflict };
    Kind kind = Kind::Unchanged;
    std::size_t baseStart = 0, baseEnd = 0;
    std::size_t oursStart = 0, oursEnd = 0;
    std::size_t theirsStart = 0, theirsEnd = 0;
};
std::vector<Region> MergeRegions(std::span<const std::uint32_t> base, std::span<const std::uint32_t> ours,
                                 std::span<const std::uint32_t> theirs);

} // namespace qm::merge
