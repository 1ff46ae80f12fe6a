#pragma once
// The fonts the build makes for the font tests (tests/fonts/make_test_fonts.py).
#include <filesystem>
#include <fstream>
#include <string>

namespace qm::test {

inline std::filesystem::path TestFont(const std::string& name)
{
    return std::filesystem::path(QM_TEST_FONTS_DIR) / name;
}

// The code points of the Latin-1 subset's character map as fontTools reads it.
inline std::u32string Latin1SubsetCharacters()
{
    std::ifstream in(TestFont("latin1-cmap.txt"));
    std::u32string codes;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            codes.push_back(static_cast<char32_t>(std::stoul(line, nullptr, 16)));
    return codes;
}

} // namespace qm::test
