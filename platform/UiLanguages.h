#pragma once
// Which of the window's translations a user gets, from the languages that
// the system names for its user interface, most wanted first (BCP 47 tags
// such as "de-AT", "pt-BR", "zh-Hans-CN"; "_" is taken for "-").
//
// The first of the user's languages that is English or that a translation
// serves decides: English is the window's own language, so a user who puts
// it before German gets English. A translation serves a language when both
// name it, or when it is the only one of that language; Chinese written in
// traditional characters (Hant, or Taiwan, Hong Kong, Macau without a
// script) is not served by one in simplified characters.
#include <optional>
#include <string>
#include <vector>

namespace qm {

// `available` names translations as their files do ("de", "pt_BR",
// "zh_CN"). Nothing means English.
std::optional<std::string> ChooseTranslation(const std::vector<std::string>& uiLanguages,
                                             const std::vector<std::string>& available);

} // namespace qm
