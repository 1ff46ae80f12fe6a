/*
 * Keeps one sample line per primary language subtag and picks one for a Language by the part of
 * its tag before the first '-' or '_'.
 */
#include "fonts/Samples.h"

namespace qm::fonts {
namespace {

struct Sample {
    std::string_view tag;
    std::string_view line;  // UTF-8
};

// English comes first, as DefaultSampleLine returns entry 0.
constexpr Sample kSamples[] = {
    {"en", "The quick brown fox jumps over the lazy dog"},
    {"de", "Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich"},
    {"fr", "Portez ce vieux whisky au juge blond qui fume"},
    {"es", "El veloz murciélago hindú comía feliz cardillo y kiwi"},
    {"it", "Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja!"},
    {"pl", "Pchnąć w tę łódź jeża lub ośm skrzyń fig"},
    {"pt", "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim queixoso e vovó põe açúcar no chá de tâmaras do "
           "jabuti feliz"},
    {"ru", "Съешь же ещё этих мягких французских булок, да выпей чаю"},
    {"uk", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
    {"ja", "いろはにほへと ちりぬるを わかよたれそ つねならむ"},
    {"zh", "天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。"},
    {"ko", "다람쥐 헌 쳇바퀴에 타고파"},
};

} // namespace

std::string_view SampleLine(const Language& language)
{
    // A bare tag such as "en" has no separator, so find_first_of gives npos and substr keeps the
    // whole tag. The match is exact and case-sensitive.
    const std::string_view primary = language.tag.substr(0, language.tag.find_first_of("-_"));
    for (const Sample& sample : kSamples)
        if (primary == sample.tag)
            return sample.line;
    return {};
}

std::string_view DefaultSampleLine() { return kSamples[0].line; }

} // namespace qm::fonts
