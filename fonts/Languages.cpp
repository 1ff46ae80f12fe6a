/*
 * Finds a language in the generated table from a tag or an English name, and gives a language's
 * local name. FindLanguage trims the value, parses it as a tag and tries FindByTag's fallback keys
 * through a binary search of kKeys. When that yields nothing, it folds the value to lower case and
 * searches kNames; the folding covers ASCII and the table's Fold pairs, using a small UTF-8
 * decoder and encoder. Every search relies on the arrays being sorted byte by byte, and on kKeys
 * and each LocalNames list running parallel to kLanguages, so one index serves them all.
 */
#include "fonts/Languages.h"

#include "fonts/LanguageTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm::fonts {
namespace {

// Every byte up to the space counts, control characters included; UTF-8 bytes (0x80 and above)
// never do.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Binary search by the string keyOf gives, compared byte by byte as the table is sorted; null
// unless that string equals key exactly, not merely sorts next to it.
template <class Item, class KeyOf>
const Item* FindSorted(const Item* items, std::size_t count, std::string_view key, KeyOf keyOf) {
    const Item* end = items + count;
    const Item* found = std::lower_bound(items, end, key, [&](const Item& item, std::string_view k) {
        return keyOf(item) < k;
    });
    return found != end && keyOf(*found) == key ? found : nullptr;
}

// The index in kKeys is also the index in kLanguages, as the two arrays run in the same order.
std::optional<std::size_t> EntryOf(std::string_view key) {
    const table::Key* found = FindSorted(table::kKeys, table::kLanguageCount, key,
                                         [](const table::Key& k) { return k.key; });
    if (found == nullptr) return std::nullopt;
    return static_cast<std::size_t>(found - table::kKeys);
}

template <class Predicate>
bool AllOf(std::string_view text, Predicate predicate) {
    return std::all_of(text.begin(), text.end(), predicate);
}
bool IsLetters(std::string_view text, std::size_t length) { return text.size() == length && AllOf(text, IsAsciiLetter); }

// A tag's subtags, in lower case: the language (2 or 3 letters), an optional script (4 letters), an optional
// region (2 letters or 3 digits), then any variants (up to 8 letters or digits each).
struct Tag {
    std::string language, script, region;
    std::vector<std::string> variants;
};

// Any character other than a letter, a digit, '-' or '_' makes the value no tag. So does an empty
// part ("pt--br", a trailing '-') or a part over 8 characters. Subtags are then taken where they
// fit: "zh-Hant-TW" gives zh, hant, tw; "sr-ME" gives sr and region me. "Russian" fails as a
// 7-letter language and goes to the name search.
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
    if (!IsLetters(tag.language, 2) && !IsLetters(tag.language, 3)) return std::nullopt;
    if (next < parts.size() && IsLetters(parts[next], 4)) tag.script = parts[next++];
    if (next < parts.size() && (IsLetters(parts[next], 2) || (parts[next].size() == 3 && AllOf(parts[next], IsAsciiDigit)))) {
        tag.region = parts[next++];
    }
    tag.variants.assign(parts.begin() + static_cast<std::ptrdiff_t>(next), parts.end());
    return tag;
}

// Case-blind, as the table writes "Hant" and the tag holds "hant"; an entry with an empty script
// never matches a tag's script.
bool SameScript(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

const Language* FindByTag(Tag tag) {
    // Only a tag with a region and no script takes the likely one: "zh-TW" looks up "zh_tw" and
    // goes on as zh, hant, tw.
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
    // Drops subtags from the right, longest key first: pt, br tries "pt_br", then "pt". The first
    // key found decides: if its script differs from the tag's (az-Arab reaching "az"), the result
    // is null and no shorter key is tried.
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

// The code point of the UTF-8 sequence at text[at] and its length; a length of 0 where no sequence starts.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length, and 0x7F >> length keeps its payload bits. For "é" (C3 A9):
    // 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. A sequence cut off by the end, or one with a
    // byte that is no continuation, gives length 0.
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return {0, 0};
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length};
}

void AppendUtf8(std::string& text, char32_t cp) {
    if (cp < 0x80) {
        text += static_cast<char>(cp);
        return;
    }
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // tail counts the continuation bytes, and the lead takes the bits above them. For 0xE9: tail
    // 1, lead 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9, the reverse of DecodeUtf8.
    const int tail = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[tail] | (cp >> (6 * tail)));
    for (int k = tail - 1; k >= 0; --k) text += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

// Only the pairs in kNameFolds fold, searched by upper since that array is sorted by it; any other
// code point stays as it is.
char32_t NameLower(char32_t cp) {
    if (cp < 0x80) return static_cast<char32_t>(AsciiLower(static_cast<char>(cp)));
    const table::Fold* end = table::kNameFolds + table::kNameFoldCount;
    const table::Fold* fold =
        std::lower_bound(table::kNameFolds, end, cp, [](const table::Fold& f, char32_t c) { return f.upper < c; });
    return fold != end && fold->upper == cp ? fold->lower : cp;
}

// The UTF-8 text in lower case: ASCII letters, and the letters beyond ASCII that the names hold. Bytes that are
// no UTF-8 stay as they are (and match no name).
std::string NameFolded(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [cp, length] = DecodeUtf8(text, at);
        // A byte that starts no sequence is copied alone and the scan moves one byte on, so one
        // bad byte does not swallow those after it.
        if (length == 0) {
            folded += text[at++];
        } else {
            AppendUtf8(folded, NameLower(cp));
            at += length;
        }
    }
    return folded;
}

// The whole folded value must equal a folded name: "SWISS HIGH GERMAN" finds what "Swiss High
// German" does, but part of a name finds nothing.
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
    // A tag that finds nothing still falls through to the name search.
    if (std::optional<Tag> tag = ParseTag(value)) {
        if (const Language* language = FindByTag(*std::move(tag))) return language;
    }
    return FindByName(value);
}

std::span<const Language> AllLanguages() { return {table::kLanguages, table::kLanguageCount}; }

std::string_view NameIn(const Language& language, std::string_view window)
{
    // A linear search with an exact, case-sensitive match, so "pt_BR" and "pt_br" differ.
    const table::LocalNames* end = table::kLocalNames + table::kLocalNamesCount;
    const table::LocalNames* names = std::find_if(
        table::kLocalNames, end, [window](const table::LocalNames& n) { return n.language == window; });
    // std::less orders any pointers, so a Language outside kLanguages is told apart without an
    // unspecified comparison; inside, its offset indexes the parallel names list.
    const std::less<const Language*> before;
    if (names == end || before(&language, table::kLanguages) ||
        !before(&language, table::kLanguages + table::kLanguageCount))
        return language.englishName;  // not one of the table's
    const std::string_view name = names->names[static_cast<std::size_t>(&language - table::kLanguages)];
    // An empty local name means CLDR gives none in that language.
    return name.empty() ? language.englishName : name;
}

} // namespace qm::fonts
