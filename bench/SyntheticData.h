#pragma once
// Made-up but plausible font tables for the benchmark: every row holds the
// four properties the editor knows, as reading an archive produces them.
#include <cstddef>
#include <cstdint>

#include "archive/Document.h"

namespace qm::bench {

// `count` rows with varied file names, languages, heights 8..96 and draw
// scales 0/1. The same seed gives the same rows.
FontRowList MakeRows(std::size_t count, std::uint64_t seed);

// A document of `fonts` fonts with `rowsPerFont` rows each, one (still empty)
// row stream per font, ready to be saved.
Document MakeDocument(std::size_t fonts, std::size_t rowsPerFont, std::uint64_t seed);

} // namespace qm::bench
