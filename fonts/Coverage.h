#pragma once
// Whether a font's characters serve a language.
#include <string>
#include <string_view>

namespace qm::fonts {

// The letters (sorted, each once) that `characters` (sorted, each once)
// lacks, in order; empty when the font has every one.
std::u32string LackedLetters(std::u32string_view letters, std::u32string_view characters);

} // namespace qm::fonts
