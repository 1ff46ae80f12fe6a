/*
 * Builds reproducible synthetic font tables for benchmarks, where one seed always gives the same
 * output. A splitmix64 generator makes every choice. MakeRows builds each row's four properties
 * from picks among fixed word lists. MakeDocument takes each font's name, words and a fresh row
 * seed from its own generator. Because output depends on the exact order of Next calls, reordering
 * any draw changes the data.
 */
#include "SyntheticData.h"

#include <array>
#include <string>
#include <string_view>

#include "archive/Format.h"
#include "platform/TextRoutines.h"

namespace qm::bench {
namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        // Each call advances the state by a fixed step, then two multiply-xorshift rounds mix it
        // into the output.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above zero. For example, Below(89) yields 0..88.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) { return items[Below(N)]; }

private:
    std::uint64_t state_;
};

constexpr std::array<std::string_view, 8> kScripts = {"latin", "cyrillic", "greek", "cjk",
                                                       "arabic", "hebrew", "thai", "hindi"};
constexpr std::array<std::string_view, 20> kFamilies = {
    "Garamond", "Helvetica", "Futura",   "Baskerville", "Bodoni",   "Caslon",    "Didot",
    "Frutiger", "GillSans",  "Myriad",   "Palatino",    "Rockwell", "Univers",   "Verdana",
    "Tahoma",   "NotoSans",  "NotoSerif", "HanSans",    "Gothic",   "Meiryo"};
constexpr std::array<std::string_view, 6> kStyles = {"Regular", "Bold", "Italic", "BoldItalic", "Light", "Medium"};
constexpr std::array<std::string_view, 3> kExtensions = {".ttf", ".otf", ".fnt"};
constexpr std::array<std::string_view, 14> kLanguages = {"en", "de", "fr", "es", "it", "pl", "ru",
                                                          "cs", "hu", "ja", "ko", "zh", "pt", "tr"};

} // namespace

FontRowList MakeRows(std::size_t count, std::uint64_t seed)
{
    Random random(seed);
    FontRowList rows(count);
    // Reused across rows so that assign keeps its buffer instead of allocating per row.
    std::string file;
    for (FontRow& row : rows) {
        // 8 + (0..88) gives heights 8..96, and the same height appears in the file name and in
        // row[2].
        const auto height = static_cast<std::int32_t>(8 + random.Below(89));
        // Produces names like fonts/greek/Bodoni_Bold_12.otf.
        file.assign("fonts/");
        file += random.Pick(kScripts);
        file += '/';
        file += random.Pick(kFamilies);
        file += '_';
        file += random.Pick(kStyles);
        file += '_';
        file += std::to_string(height);
        file += random.Pick(kExtensions);

        row.resize(4);
        row[0] = Property::OfText(hash::kStringType, hash::kFileName, ArchiveText(file));
        row[1] = Property::OfText(hash::kStringType, hash::kLanguage, ArchiveText(random.Pick(kLanguages)));
        row[2] = Property::OfNumber(hash::kIntType, hash::kRefPhysicalHeight, height);
        // Below(2) gives 0 or 1, stored as a number under the bool type.
        row[3] = Property::OfNumber(hash::kBoolType, hash::kDrawScale, static_cast<std::int32_t>(random.Below(2)));
    }
    return rows;
}

Document MakeDocument(std::size_t fonts, std::size_t rowsPerFont, std::uint64_t seed)
{
    Random random(seed);
    Document doc;
    for (std::size_t f = 0; f < fonts; ++f) {
        // The height is drawn before the name picks, so the name's suffix matches this draw.
        const auto height = static_cast<std::int32_t>(8 + random.Below(89));
        Font& font = doc.Fonts.emplace_back();
        font.Name = std::string(random.Pick(kFamilies)) + "_" + std::string(random.Pick(kStyles)) + "_" +
                    std::to_string(height);
        const auto word1 = static_cast<std::uint32_t>(random.Next());
        font.Words = {word1, static_cast<std::uint32_t>(random.Next())};
        font.Records = {RecordTag{hash::kRowStreamName, hash::kRowStreamType}};
        // Each font's rows get their own seed from this generator, so fonts differ while the
        // document stays reproducible.
        font.Rows = MakeRows(rowsPerFont, random.Next());
    }
    return doc;
}

} // namespace qm::bench
