#pragma once
// A line to show a font with, in a language: one that holds (nearly) every
// letter of the common languages the game is translated into.
#include <string_view>

#include "fonts/Languages.h"

namespace qm::fonts {

// The line of `language` (UTF-8), by its tag's language ("pt-BR" takes the
// line of "pt"); empty for a language without one.
std::string_view SampleLine(const Language& language);

// The line of a language that is not known: the English one.
std::string_view DefaultSampleLine();

} // namespace qm::fonts
