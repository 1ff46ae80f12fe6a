#include "Find.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>

#include "archive/Layout.h"
#include "archive/RowBytes.h"
#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "table/CellRules.h"
#include "table/FontTable.h"

namespace qm {
namespace {

// Each byte of the code page as letter case aside compares it: a capital's
// small letter where both are single bytes of the code page.
const std::array<unsigned char, 256>& FoldedBytes()
{
    static const std::array<unsigned char, 256> folded = [] {
        std::array<unsigned char, 256> bytes{};
        for (int b = 0; b < 256; ++b) {
            bytes[b] = static_cast<unsigned char>(b);
            const std::string byte(1, static_cast<char>(b));
            const std::u16string character = AnsiToUnicode(byte);
            if (character.size() != 1 || !AnsiRoundTrips(byte))
                continue;
            const char16_t small = FoldCase(character[0]);
            const std::string back = UnicodeToAnsi(std::u16string(1, small));
            if (small != character[0] && back.size() == 1 && AnsiToUnicode(back) == std::u16string(1, small))
                bytes[b] = static_cast<unsigned char>(back[0]);
        }
        return bytes;
    }();
    return folded;
}

// Whether texts hold a text, letter case aside. A number's decimal digits
// can hold it only if it is made of digits and minus signs, and a switch's
// True or False are compared once.
class Needle {
public:
    // None for a text found nowhere: empty, or with a character the code
    // page lacks.
    static std::optional<Needle> Of(std::u16string_view text)
    {
        const std::string ansi = UnicodeToAnsi(text);
        if (text.empty() || AnsiToUnicode(ansi) != text)
            return std::nullopt;
        return Needle(ansi);
    }

    bool In(std::string_view hay) const
    {
        const std::size_t n = text_.size();
        if (hay.size() < n)
            return false;
        const auto* h = reinterpret_cast<const unsigned char*>(hay.data());
        const std::size_t end = hay.size() - n + 1;  // the places where the text may begin
        std::size_t i = 0;
        if (firstMask_ != 0 || onlyFirst_) {
            // Eight bytes at a time: those whose first byte is the text's
            // first, in its one form or (letter case aside) its two that
            // differ in bit 0x20 alone.
            const std::uint64_t ones = 0x0101010101010101ull;
            const std::uint64_t mask = ones * firstMask_;
            const std::uint64_t want = ones * head_;
            const auto none = [&](std::size_t at) {
                std::uint64_t word;
                std::memcpy(&word, h + at, 8);
                const std::uint64_t x = (word | mask) ^ want;
                return ((x - ones) & ~x & (ones << 7)) == 0;
            };
            for (; i + 8 <= end; i += 8) {
                if (none(i))
                    continue;  // no byte of the eight is one of them
                for (std::size_t j = i; j < i + 8; ++j)
                    if (first_[h[j]] && RestAt(h + j))
                        return true;
            }
            // The last places, in the eight bytes that end there.
            if (i < end && end >= 8 && none(end - 8))
                return false;
        }
        for (; i < end; ++i)
            if (first_[h[i]] && RestAt(h + i))
                return true;
        return false;
    }
    bool InNumber(std::int32_t value) const
    {
        if (!digits_)
            return false;
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return In(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    bool InSwitch(std::int32_t value) const { return value == 1 ? inTrue_ : inFalse_; }
    // Whether only texts can hold it: no number's digits, neither True nor False.
    bool OnlyInTexts() const { return !digits_ && !inTrue_ && !inFalse_; }
    std::size_t size() const { return text_.size(); }
    // Whether `at` holds it, letter case aside; `at` has size() bytes.
    bool At(const unsigned char* at) const { return first_[at[0]] && RestAt(at); }
    // The place of the byte of the text to look for first in a long stretch
    // of bytes: the one that is likely rarest there, in its forms (one or
    // two; none where it has more).
    std::size_t ScanIndex() const { return scanIndex_; }
    const std::vector<unsigned char>& ScanForms() const { return scanForms_; }
    // A property as a cell shows it.
    bool InProperty(const Property& property) const
    {
        if (!property.IsBlank() && property.Type == hash::kBoolType)
            return InSwitch(property.Holds == Property::Kind::Number ? property.Number : 0);
        return In(ValueText(property).view());
    }

private:
    explicit Needle(const std::string& ansi)
    {
        const auto& fold = FoldedBytes();
        for (const char c : ansi)
            text_ += static_cast<char>(fold[static_cast<unsigned char>(c)]);
        const auto head = static_cast<unsigned char>(text_[0]);
        int forms = 0;
        for (int b = 0; b < 256; ++b)
            if (fold[static_cast<std::size_t>(b)] == head) {
                first_[static_cast<std::size_t>(b)] = true;
                ++forms;
            }
        onlyFirst_ = forms == 1 && first_[head];
        head_ = head;
        if (forms == 2 && (head & 0x20) && first_[head] && first_[head & ~0x20u]) {
            firstMask_ = 0x20;  // a letter's two forms, such as a and A
        }
        digits_ = text_.find_first_not_of("0123456789-") == std::string::npos;
        int best = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            std::vector<unsigned char> forms;
            for (int b = 0; b < 256; ++b)
                if (fold[static_cast<std::size_t>(b)] == static_cast<unsigned char>(text_[i]))
                    forms.push_back(static_cast<unsigned char>(b));
            if (forms.empty() || forms.size() > 2)
                continue;
            const int score = Commonness(static_cast<unsigned char>(text_[i])) * static_cast<int>(forms.size());
            if (scanForms_.empty() || score < best) {
                best = score;
                scanIndex_ = i;
                scanForms_ = std::move(forms);
            }
        }
        inTrue_ = In("True");
        inFalse_ = In("False");
    }
    // How often a byte (folded) is met in a row stream, roughly: the bytes
    // of the rows' layout (small numbers) most, then letters as often as
    // they are in English, the marks of paths, digits; spaces, other marks
    // and the code page's own letters least.
    static int Commonness(unsigned char b)
    {
        static constexpr std::string_view kLetters = "zqjxkvbpygfwmucldrhsnioate";  // rarest first
        if (b < 0x20 || b == 0xFF)
            return 60;
        if (const std::size_t letter = kLetters.find(static_cast<char>(b)); letter != std::string_view::npos)
            return 4 + static_cast<int>(letter);
        if (b >= '0' && b <= '9')
            return 20;
        if (b == '/' || b == '_')
            return 20;
        if (b == '.')
            return 12;
        return 3;
    }
    // Whether the text's bytes after its first are at `at` + 1 on.
    bool RestAt(const unsigned char* at) const
    {
        const auto& fold = FoldedBytes();
        const auto* t = reinterpret_cast<const unsigned char*>(text_.data());
        for (std::size_t k = 1; k < text_.size(); ++k)
            if (fold[at[k]] != t[k])
                return false;
        return true;
    }

    std::string text_;  // folded
    std::array<bool, 256> first_{};  // the bytes that fold to its first
    bool onlyFirst_ = false;   // the first byte has no other form
    unsigned char head_ = 0;     // the first byte, folded
    unsigned char firstMask_ = 0;  // 0x20 where its two forms differ in that bit alone
    std::size_t scanIndex_ = 0;
    std::vector<unsigned char> scanForms_;
    bool digits_ = false;
    bool inTrue_ = false;
    bool inFalse_ = false;
};

// The values of a row whose bytes are what a save writes for it, read where
// they lie: each schema property's text or number.
struct RowInPlace {
    std::array<std::string_view, kRowSchema.size()> texts;
    std::array<std::int32_t, kRowSchema.size()> numbers{};
};

std::uint32_t LittleEndian(const std::uint8_t* at, std::size_t bytes)
{
    if (bytes == 2)
        return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8;
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Bytes that do not hold a row where a canonical row would have it (no
// canonical row is such): the reader's own reading, and its error.
RowInPlace FromSavedValues(std::span<const std::uint8_t> bytes)
{
    const SavedRow saved = SavedValuesOfCanonicalRow(bytes);
    RowInPlace row;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        row.texts[k] = saved[k].text.view();  // views the bytes: a text is never digits here
        row.numbers[k] = saved[k].number;
    }
    return row;
}

RowInPlace ReadInPlace(std::span<const std::uint8_t> bytes)
{
    RowInPlace row;
    std::size_t at = layout::kObjectHeader;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        at += layout::kRecordHead;
        const bool text = kRowSchema[k].kind == PropertyKind::Text;
        const std::size_t head = text ? layout::kTextLength : layout::kValue;
        if (at + head > bytes.size())
            return FromSavedValues(bytes);
        const std::uint32_t value = LittleEndian(bytes.data() + at, head);
        at += head;
        if (!text) {
            row.numbers[k] = static_cast<std::int32_t>(value);
            continue;
        }
        if (at + value > bytes.size())
            return FromSavedValues(bytes);
        row.texts[k] = std::string_view(reinterpret_cast<const char*>(bytes.data() + at), value);
        at += value;
    }
    return row;
}

// The places of a byte, in one or two forms, in a stretch of bytes, one
// after another, as the C library finds them.
class ByteFinder {
public:
    ByteFinder(std::span<const std::uint8_t> bytes, const std::vector<unsigned char>& forms)
        : bytes_(bytes), forms_(forms), next_(forms.size(), 0)
    {
    }
    // The first place at `from` or after that holds a form; the size if none.
    std::size_t Next(std::size_t from)
    {
        std::size_t first = bytes_.size();
        for (std::size_t f = 0; f < forms_.size(); ++f) {
            if (next_[f] < from) {
                const void* at = from < bytes_.size() ? std::memchr(bytes_.data() + from, forms_[f], bytes_.size() - from)
                                                      : nullptr;
                next_[f] = at ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(at) - bytes_.data())
                              : bytes_.size();
            }
            first = std::min(first, next_[f]);
        }
        return first;
    }

private:
    std::span<const std::uint8_t> bytes_;
    const std::vector<unsigned char>& forms_;
    std::vector<std::size_t> next_;  // per form: its first place at or after the last `from`
};

using ScopeFont = FindScope::Font;

// Looks for one text in a scope, font by font.
class ScopeSearch {
public:
    ScopeSearch(const FindScope& scope, const Needle& needle, const std::atomic<bool>* stop)
        : scope_(scope), needle_(needle), stop_(stop), shown_(scope.Fonts().size())
    {
    }

    bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

    // Every place of font `f`, in order.
    void Font(std::uint32_t f, std::vector<Found>& found)
    {
        const ScopeFont& font = scope_.Fonts()[f];
        if (needle_.In(font.name))
            found.push_back(Found::Name(f));
        const auto cell = [&](std::uint32_t row) {
            return [&found, f, row](std::size_t p) { found.push_back(Found::Cell(f, row, static_cast<std::uint32_t>(p))); };
        };
        if (!font.tabled) {
            if (const auto stream = font.rows.WholeStream();
                !stream.empty() && needle_.OnlyInTexts() && !needle_.ScanForms().empty()) {
                Stream(f, stream, found);
                return;
            }
            for (std::size_t r = 0; r < font.rows.size(); ++r) {
                if ((r & 4095) == 0 && Stopped())
                    return;
                SourceRow(f, r, -1, cell(static_cast<std::uint32_t>(r)));
            }
            return;
        }
        for (std::size_t t = 0; t < font.tableRows.size(); ++t) {
            if ((t & 4095) == 0 && Stopped())
                return;
            const std::uint32_t ref = font.tableRows[t];
            const auto emit = cell(static_cast<std::uint32_t>(t));
            if (!(ref & ScopeFont::kOwnRow)) {
                SourceRow(f, ref, font.sourceProperties, emit);
                continue;
            }
            const std::vector<std::string>& texts = font.ownTexts[ref & ~ScopeFont::kOwnRow];
            for (std::size_t p = 0; p < texts.size(); ++p)
                if (needle_.In(texts[p]))
                    emit(p);
        }
    }

    // Whether `place`, a place of the scope, holds the text.
    bool Holds(const Found& place)
    {
        if (place.font >= scope_.Fonts().size())
            return false;
        const ScopeFont& font = scope_.Fonts()[place.font];
        if (place.place == Found::Place::Name)
            return needle_.In(font.name);
        bool holds = false;
        const auto hit = [&holds, &place](std::size_t p) { holds = holds || p == place.property; };
        if (!font.tabled) {
            if (place.row < font.rows.size())
                SourceRow(place.font, place.row, -1, hit, place.property);
            return holds;
        }
        if (place.row >= font.tableRows.size())
            return false;
        const std::uint32_t ref = font.tableRows[place.row];
        if (!(ref & ScopeFont::kOwnRow)) {
            SourceRow(place.font, ref, font.sourceProperties, hit, place.property);
            return holds;
        }
        const std::vector<std::string>& texts = font.ownTexts[ref & ~ScopeFont::kOwnRow];
        return place.property < texts.size() && needle_.In(texts[place.property]);
    }

private:
    // Font `f`'s rows, all of them canonical in `stream`, for a text that
    // only texts can hold: the stream's bytes are looked through for the
    // text, and only a row where they hold it is looked at.
    void Stream(std::uint32_t f, std::span<const std::uint8_t> stream, std::vector<Found>& found)
    {
        const FontRows& rows = scope_.Fonts()[f].rows;
        const std::size_t n = needle_.size();
        const std::size_t j = needle_.ScanIndex();
        const auto offset = [&](const std::uint8_t* at) { return static_cast<std::size_t>(at - stream.data()); };
        ByteFinder finder(stream, needle_.ScanForms());
        std::size_t r = 0;
        std::size_t from = j;
        for (std::size_t step = 0;; ++step) {
            if ((step & 1023) == 0 && Stopped())
                return;
            const std::size_t at = finder.Next(from);
            if (at >= stream.size())
                return;
            const std::size_t start = at - j;
            if (start + n > stream.size() || !needle_.At(stream.data() + start)) {
                from = at + 1;
                continue;
            }
            // The row that holds the place.
            std::span<const std::uint8_t> bytes;
            while (r < rows.size() && offset((bytes = rows.OriginalBytes(r)).data()) + bytes.size() <= start)
                ++r;
            if (r == rows.size())
                return;
            if (offset(bytes.data()) > start) {  // before the first row: the row count
                from = at + 1;
                continue;
            }
            SourceRow(f, r, -1, [&found, f, r](std::size_t p) {
                found.push_back(Found::Cell(f, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(p)));
            });
            from = offset(bytes.data()) + bytes.size() + j;  // on from the next row
            ++r;
        }
    }

    // Row `r` of font `f`'s rows: `emit(p)` for each property p that holds
    // the text, in order, of the first `properties` (-1: a font the table
    // does not show, all of them); only property `only` where one is given.
    template <class Emit>
    void SourceRow(std::uint32_t f, std::size_t r, int properties, const Emit& emit, std::size_t only = kAll)
    {
        const FontRows& rows = scope_.Fonts()[f].rows;
        if (rows.IsCanonical(r)) {
            // The schema's properties alone, in its order.
            const std::size_t count =
                properties < 0 ? kRowSchema.size() : std::min(kRowSchema.size(), static_cast<std::size_t>(properties));
            const RowInPlace row = ReadInPlace(rows.OriginalBytes(r));
            for (std::size_t k = 0; k < count; ++k) {
                if (only != kAll && k != only)
                    continue;
                bool hit = false;
                switch (kRowSchema[k].kind) {
                case PropertyKind::Text:
                    hit = needle_.In(row.texts[k]);
                    break;
                case PropertyKind::Integer:
                    hit = needle_.InNumber(row.numbers[k]);
                    break;
                case PropertyKind::Bool:
                    hit = needle_.InSwitch(row.numbers[k]);
                    break;
                }
                if (hit)
                    emit(k);
            }
            return;
        }
        std::optional<ShownProperties>& shown = shown_[f];
        if (!shown)
            shown.emplace(rows);  // made for the first row that needs it
        const int count = properties < 0 ? shown->Properties() : properties;
        for (int p = 0; p < count; ++p) {
            if (only != kAll && static_cast<std::size_t>(p) != only)
                continue;
            if (const Property* property = shown->Shown(r, p); property && needle_.InProperty(*property))
                emit(static_cast<std::size_t>(p));
        }
    }

    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);
    const FindScope& scope_;
    const Needle& needle_;
    const std::atomic<bool>* stop_;
    std::vector<std::optional<ShownProperties>> shown_;  // per font, once needed
};

// Whether two fonts' rows are the same rows of the same file, or held rows
// of the same values, in the same places.
bool SameRows(const FontRows& a, const FontRows& b)
{
    if (a.size() != b.size())
        return false;
    const auto wholeA = a.WholeStream(), wholeB = b.WholeStream();
    if (!wholeA.empty() || !wholeB.empty())
        return wholeA.data() == wholeB.data() && wholeA.size() == wholeB.size();
    FontRow scratchA, scratchB;
    for (std::size_t r = 0; r < a.size(); ++r) {
        const bool original = a.IsOriginal(r);
        if (original != b.IsOriginal(r))
            return false;
        if (original) {
            const auto bytesA = a.OriginalBytes(r), bytesB = b.OriginalBytes(r);
            if (bytesA.data() != bytesB.data() || bytesA.size() != bytesB.size())
                return false;
        } else if (a.Row(r, scratchA) != b.Row(r, scratchB)) {
            return false;
        }
    }
    return true;
}

} // namespace

FindScope::FindScope(const Document& doc, const RowTable& table, TableRows when)
{
    fonts_.reserve(doc.FontCount());
    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        Font& font = fonts_.emplace_back();
        font.name = std::string(doc.Fonts[f].Name.view());
        if (static_cast<std::int64_t>(f) != doc.ShownFont) {
            font.rows = doc.Fonts[f].Rows;
            rowCount_ += font.rows.size();
            continue;
        }
        // The font the table shows: its rows as the table has them.
        const std::optional<ShownProperties> shown = ShownProperties::OfTable(table);
        if (shown)
            font.rows = shown->Rows();
        font.sourceProperties = shown ? std::min(table.SourceProperties(), shown->Properties()) : 0;
        font.tabled = true;
        rowCount_ += static_cast<std::size_t>(table.RowCount());
        tableFont_ = f;
        tableHasSource_ = shown.has_value();
        tableShowsRows_ = shown && font.sourceProperties == shown->Properties();
        if (when == TableRows::Now)
            ReadTable(table);
        else
            table_.emplace(table);
    }
}

void FindScope::Prepare(const std::atomic<bool>* stop)
{
    if (!table_)
        return;
    ReadTable(*table_, stop);
    table_.reset();
}

void FindScope::ReadTable(const RowTable& table, const std::atomic<bool>* stop)
{
    Font& font = fonts_[tableFont_];
    const bool source = tableHasSource_;
    // A cell of a row of the font that has a text of the table's own: the
    // font's value where the cell shows it, read from the scope's copy of
    // the rows, and the table's text otherwise (which never reads the rows).
    std::optional<ShownProperties> shown;
    const auto cellText = [&](int r, int p) {
        if (const std::optional<std::size_t> row = table.SourceRowOfCell(r, p)) {
            if (!shown)
                shown.emplace(font.rows);
            const Property* property = shown->Shown(*row, p);
            return property ? UnicodeToAnsi(DisplayValue(*property)) : std::string();
        }
        return UnicodeToAnsi(table.Cell(r, p));
    };
    // Where the table shows the rows one for one, unedited, they are
    // searched as those of a font not shown.
    // The row order is spelled out from the first row that differs.
    bool oneForOne = tableShowsRows_ && static_cast<std::size_t>(table.RowCount()) == font.rows.size();
    const auto spellOut = [&](int rows) {
        oneForOne = false;
        font.tableRows.reserve(static_cast<std::size_t>(table.RowCount()));
        for (int r = 0; r < rows; ++r)
            font.tableRows.push_back(static_cast<std::uint32_t>(r));
    };
    if (!oneForOne)
        spellOut(0);
    for (int r = 0; r < table.RowCount(); ++r) {
        if ((r & 4095) == 0 && stop && stop->load(std::memory_order_relaxed))
            return;
        const std::optional<std::size_t> row = table.SourceRowOf(r);
        if (source && row && !table.HasOwnTexts(r)) {
            if (oneForOne && *row != static_cast<std::size_t>(r))
                spellOut(r);
            if (!oneForOne)
                font.tableRows.push_back(static_cast<std::uint32_t>(*row));
            continue;
        }
        if (oneForOne)
            spellOut(r);
        font.tableRows.push_back(Font::kOwnRow | static_cast<std::uint32_t>(font.ownTexts.size()));
        std::vector<std::string>& texts = font.ownTexts.emplace_back();
        texts.reserve(static_cast<std::size_t>(table.PropertyCount()));
        for (int p = 0; p < table.PropertyCount(); ++p)
            texts.push_back(cellText(r, p));
    }
    if (oneForOne) {
        font.tabled = false;
        font.sourceProperties = 0;  // as for a font not shown
    }
}

bool FindScope::SameAs(const FindScope& other) const
{
    if (fonts_.size() != other.fonts_.size())
        return false;
    for (std::size_t f = 0; f < fonts_.size(); ++f) {
        const Font& a = fonts_[f];
        const Font& b = other.fonts_[f];
        if (a.name != b.name || a.tabled != b.tabled || a.sourceProperties != b.sourceProperties ||
            a.tableRows != b.tableRows || a.ownTexts != b.ownTexts || !SameRows(a.rows, b.rows))
            return false;
    }
    return true;
}

std::vector<Found> FindAll(const FindScope& scope, std::u16string_view text, const std::atomic<bool>* stop)
{
    std::vector<Found> found;
    const std::optional<Needle> needle = Needle::Of(text);
    if (!needle)
        return found;
    ScopeSearch search(scope, *needle, stop);
    for (std::size_t f = 0; f < scope.Fonts().size() && !search.Stopped(); ++f)
        search.Font(static_cast<std::uint32_t>(f), found);
    return found;
}

std::vector<Found> FindAll(const Document& doc, const RowTable& table, std::u16string_view text)
{
    return FindAll(FindScope(doc, table), text);
}

std::vector<Found> NarrowFound(const FindScope& scope, std::u16string_view text, const std::vector<Found>& previous,
                               const std::atomic<bool>* stop)
{
    std::vector<Found> found;
    const std::optional<Needle> needle = Needle::Of(text);
    if (!needle)
        return found;
    ScopeSearch search(scope, *needle, stop);
    for (std::size_t i = 0; i < previous.size(); ++i) {
        if ((i & 4095) == 0 && search.Stopped())
            break;
        if (search.Holds(previous[i]))
            found.push_back(previous[i]);
    }
    return found;
}

std::size_t NextFound(const std::vector<Found>& found, const Found& from, bool backward)
{
    if (!backward) {
        const auto it = std::upper_bound(found.begin(), found.end(), from);
        return it == found.end() ? 0 : static_cast<std::size_t>(it - found.begin());
    }
    const auto it = std::lower_bound(found.begin(), found.end(), from);
    return it == found.begin() ? found.size() - 1 : static_cast<std::size_t>(it - found.begin()) - 1;
}

} // namespace qm
