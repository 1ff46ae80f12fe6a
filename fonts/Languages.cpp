#include "fonts/Languages.h"

#include "fonts/LanguageTable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qm::fonts {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Item, class KeyOf>
const Item* FindSorted(const Item* items, std::size_t count, std::string_view key, KeyOf keyOf) {
    const Item* end = items + count;
    const Item* found = std::lower_bound(items, end, key, [&](const Item& item, std::string_view k) {
        return keyOf(item) < k;
    });
    return found != end && keyOf(*found) == key ? found : nullptr;
}

std::optional<std::size_t> EntryOf(std::string_view key) {
    const table::Key* found = FindSorted(table::kKeys, table::kLanguageCount, key,
                                         [](const table::Key& k) { return k.key; });
    if (found == nullptr) return std::nullopt;
    return static_cast<std::size_t>(found - table::kKeys);
}

// A tag's subtags, in lower case: the language (2 or 3 letters), an optional script (4 letters), an optional
// region (2 letters or 3 digits), then any variants (up to 8 letters or digits each).
struct Tag {
    std::string language, script, region;
    std::vector<std::string> variants;
};

std::optional<Tag> ParseTag(std::string_view text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
            parts.back() += AsciiLower(c);
        } else {
            return std::nullopt;
        }
    }
    for (const std::string& part : parts) {
        if (part.empty() || part.size() > 8) return std::nullopt;
    }
    Tag tag;
    std::size_t next = 0;
    tag.language = parts[next++];
    if (tag.language.size() < 2 || tag.language.size() > 3 || !std::all_of(tag.language.begin(), tag.language.end(), IsAsciiLetter)) {
        return std::nullopt;
    }
    if (next < parts.size() && parts[next].size() == 4 && std::all_of(parts[next].begin(), parts[next].end(), IsAsciiLetter)) {
        tag.script = parts[next++];
    }
    if (next < parts.size() &&
        ((parts[next].size() == 2 && std::all_of(parts[next].begin(), parts[next].end(), IsAsciiLetter)) ||
         (parts[next].size() == 3 && std::all_of(parts[next].begin(), parts[next].end(), IsAsciiDigit)))) {
        tag.region = parts[next++];
    }
    tag.variants.assign(parts.begin() + static_cast<std::ptrdiff_t>(next), parts.end());
    return tag;
}

bool SameScript(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

const Language* FindByTag(Tag tag) {
    if (tag.script.empty() && !tag.region.empty()) {
        const std::string key = tag.language + '_' + tag.region;
        const table::LikelyScript* likely = FindSorted(table::kLikelyScripts, table::kLikelyScriptCount, key,
                                                       [](const table::LikelyScript& s) { return s.languageAndRegion; });
        if (likely != nullptr) {
            tag.script.clear();
            for (char c : likely->script) tag.script += AsciiLower(c);
        }
    }
    std::vector<std::string> subtags{tag.language};
    if (!tag.script.empty()) subtags.push_back(tag.script);
    if (!tag.region.empty()) subtags.push_back(tag.region);
    subtags.insert(subtags.end(), tag.variants.begin(), tag.variants.end());
    for (std::size_t count = subtags.size(); count > 0; --count) {
        std::string key = subtags[0];
        for (std::size_t i = 1; i < count; ++i) key += '_' + subtags[i];
        if (std::optional<std::size_t> entry = EntryOf(key)) {
            const std::string_view script = table::kKeys[*entry].script;
            if (!tag.script.empty() && !SameScript(script, tag.script)) return nullptr;
            return &table::kLanguages[*entry];
        }
    }
    return nullptr;
}

// The UTF-8 text in lower case: ASCII letters, and the letters beyond ASCII that the names hold. Bytes that are
// no UTF-8 stay as they are (and match no name).
std::string NameFolded(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            folded += text[i++];
            continue;
        }
        if (length == 1) {
            folded += AsciiLower(text[i]);
        } else {
            const table::Fold* end = table::kNameFolds + table::kNameFoldCount;
            const table::Fold* fold = std::lower_bound(table::kNameFolds, end, cp,
                                                       [](const table::Fold& f, char32_t c) { return f.upper < c; });
            if (fold != end && fold->upper == cp) {
                const char32_t lower = fold->lower;
                if (lower < 0x800) {
                    folded += static_cast<char>(0xC0 | (lower >> 6));
                } else if (lower < 0x10000) {
                    folded += static_cast<char>(0xE0 | (lower >> 12));
                    folded += static_cast<char>(0x80 | ((lower >> 6) & 0x3F));
                } else {
                    folded += static_cast<char>(0xF0 | (lower >> 18));
                    folded += static_cast<char>(0x80 | ((lower >> 12) & 0x3F));
                    folded += static_cast<char>(0x80 | ((lower >> 6) & 0x3F));
                }
                folded += static_cast<char>(0x80 | (lower & 0x3F));
            } else {
                folded.append(text.substr(i, length));
            }
        }
        i += length;
    }
    return folded;
}

const Language* FindByName(std::string_view name) {
    const std::string folded = NameFolded(name);
    const table::Name* found = FindSorted(table::kNames, table::kNameCount, folded,
                                          [](const table::Name& n) { return n.folded; });
    return found == nullptr ? nullptr : &table::kLanguages[found->entry];
}

} // namespace

const Language* FindLanguage(std::string_view value) {
    value = Trimmed(value);
    if (value.empty()) return nullptr;
    if (std::optional<Tag> tag = ParseTag(value)) {
        if (const Language* language = FindByTag(*std::move(tag))) return language;
    }
    return FindByName(value);
}

std::span<const Language> AllLanguages() { return {table::kLanguages, table::kLanguageCount}; }

} // namespace qm::fonts
