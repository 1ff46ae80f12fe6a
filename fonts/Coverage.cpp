/*
 * Lists the letters a font's character set lacks.
 */
#include "fonts/Coverage.h"

#include <algorithm>
#include <iterator>

namespace qm::fonts {

std::u32string LackedLetters(std::u32string_view letters, std::u32string_view characters)
{
    std::u32string lacked;
    // Needs both sorted; letters "abc" with characters "ab" yields "c".
    std::set_difference(letters.begin(), letters.end(), characters.begin(), characters.end(),
                        std::back_inserter(lacked));
    return lacked;
}

} // namespace qm::fonts
