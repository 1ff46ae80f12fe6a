#pragma once
// Archives for the diff and merge tests, written in a line:
//   "Sans: a b/de c; Mono#3,7: x"
// Fonts are separated by ";", each a name, optionally "#WORD1,WORD2", then
// ":" and its rows. A row is FILE[/LANGUAGE[/HEIGHT[/SCALE]]]: FileName
// FILE.ttf, Language (default en), RefPhysicalHeight (default 10) and
// DrawScale (default 1).
#include <sstream>
#include <string>

#include "merge/ArchiveValues.h"

namespace qm::merge::testing {

inline ArchiveValues Sketch(const std::string& text)
{
    ArchiveValues archive;
    std::stringstream fonts(text);
    std::string font;
    while (std::getline(fonts, font, ';')) {
        const std::size_t colon = font.find(':');
        FontValues& f = archive.fonts.emplace_back();
        std::string head = font.substr(0, colon);
        head.erase(0, head.find_first_not_of(' '));
        const std::size_t hash = head.find('#');
        f.name = head.substr(0, hash);
        if (hash != std::string::npos) {
            const std::size_t comma = head.find(',', hash);
            f.words.Word1 = static_cast<std::uint32_t>(std::stoul(head.substr(hash + 1, comma - hash - 1)));
            f.words.Word2 = static_cast<std::uint32_t>(std::stoul(head.substr(comma + 1)));
        }
        std::stringstream rows(font.substr(colon + 1));
        std::string row;
        while (rows >> row) {
            RowValues r;
            std::stringstream parts(row);
            std::string part;
            std::string fields[4] = {"", "en", "10", "1"};
            for (int k = 0; k < 4 && std::getline(parts, part, '/'); ++k)
                fields[k] = part;
            r[0].text = fields[0] + ".ttf";
            r[1].text = fields[1];
            r[2].number = std::stoi(fields[2]);
            r[3].number = std::stoi(fields[3]);
            f.rows.push_back(r);
        }
    }
    return archive;
}

} // namespace qm::merge::testing
