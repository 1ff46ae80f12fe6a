#include "platform/UiLanguages.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UiLanguages, TheFirstLanguageThatIsEnglishOrServedDecides)
{
    const std::vector<std::string> ours = {"de", "fr", "es", "it", "pl", "pt_BR", "ru", "uk", "ja", "zh_CN", "ko"};
    struct Case {
        std::vector<std::string> wanted;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {{"de-DE", "de", "en-US"}, "de"},
        {{"de-AT"}, "de"},                      // any German
        {{"en-US", "de-DE"}, std::nullopt},     // English first
        {{"en"}, std::nullopt},
        {{"nl-NL", "fr-BE", "en"}, "fr"},       // Dutch is not served, French is
        {{"nl-NL"}, std::nullopt},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR"}, "pt_BR"},
        {{"pt-PT", "en"}, "pt_BR"},             // the only Portuguese
        {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh-TW", "en"}, std::nullopt},        // traditional characters
        {{"zh-Hant-HK", "ja"}, "ja"},
        {{"zh-HK"}, std::nullopt},
        {{"JA-jp"}, "ja"},
        {{"", "ko-KR"}, "ko"},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string wanted;
        for (const std::string& w : c.wanted)
            wanted += w + " ";
        EXPECT_EQ(ChooseTranslation(c.wanted, ours), c.chosen) << wanted;
    }

    // Of two translations of one language, the region decides, and without
    // one neither is taken.
    const std::vector<std::string> two = {"pt_BR", "pt_PT"};
    EXPECT_EQ(ChooseTranslation({"pt-PT"}, two), "pt_PT");
    EXPECT_EQ(ChooseTranslation({"pt-BR"}, two), "pt_BR");
    EXPECT_EQ(ChooseTranslation({"pt", "en"}, two), std::nullopt);
}

} // namespace
} // namespace qm
