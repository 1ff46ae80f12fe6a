#include "Csv.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/TextError.h"

namespace qm::text {
namespace {

// The bytes at which an unquoted field ends: a comma, a line break, or a
// quote, which it cannot hold.
constexpr auto kEndsField = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {',', '\n', '\r', '"'})
        ends[c] = true;
    return ends;
}();

// The high bit of each byte of `word` that is `c`: the classic test for a
// zero byte in word ^ c, whose lowest bit set is exact (a byte above the
// first that is `c` may be marked wrongly, none below it).
constexpr std::uint64_t BytesOf(std::uint64_t word, unsigned char c)
{
    const std::uint64_t x = word ^ (0x0101010101010101ULL * c);
    return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

// The first byte at or after `from` at which an unquoted field ends, or the
// end of the text: eight bytes at a time (in the order of memory, where the
// lowest byte of a word is its first).
std::size_t FieldEnd(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            const std::uint64_t ends = BytesOf(word, ',') | BytesOf(word, '\n') | BytesOf(word, '\r') | BytesOf(word, '"');
            if (ends)
                return i + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        }
    }
    while (i < text.size() && !kEndsField[static_cast<unsigned char>(text[i])])
        ++i;
    return i;
}

} // namespace

CsvReader::CsvReader(std::string_view text) : text_(text)
{
    if (text_.starts_with("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool CsvReader::Next(std::vector<CsvField>& fields)
{
    fields.clear();
    used_ = 0;
    if (pos_ >= text_.size())
        return false;
    recordStart_ = pos_;
    const std::size_t n = text_.size();
    while (true) {
        CsvField field;
        field.start = pos_;
        if (pos_ < n && text_[pos_] == '"') {
            field.quoted = true;
            const std::size_t open = pos_++;
            std::size_t valueStart = pos_;
            std::string* undoubled = nullptr;
            while (true) {
                const std::size_t quote = text_.find('"', pos_);
                if (quote == std::string_view::npos)
                    throw TextError(text_, open, "this quoted field has no closing quote");
                if (quote + 1 < n && text_[quote + 1] == '"') {
                    // A doubled quote: the value continues, with one quote.
                    if (!undoubled) {
                        if (used_ == undoubled_.size())
                            undoubled_.emplace_back();
                        undoubled = &undoubled_[used_++];
                        undoubled->clear();
                    }
                    undoubled->append(text_.data() + valueStart, quote + 1 - valueStart);
                    pos_ = valueStart = quote + 2;
                    continue;
                }
                if (undoubled) {
                    undoubled->append(text_.data() + valueStart, quote - valueStart);
                    field.value = *undoubled;
                } else {
                    field.value = text_.substr(valueStart, quote - valueStart);
                }
                pos_ = quote + 1;
                break;
            }
            if (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
                throw TextError(text_, pos_,
                                 "a quoted field must end at its closing quote; write a quote inside it as two quotes");
        } else {
            const std::size_t begin = pos_;
            pos_ = FieldEnd(text_, pos_);
            if (pos_ < n && text_[pos_] == '"')
                throw TextError(text_, pos_,
                                 "a quote inside a field that does not start with one; enclose the field in "
                                 "quotes and write the quote as two quotes");
            field.value = text_.substr(begin, pos_ - begin);
        }
        fields.push_back(field);

        if (pos_ >= n)
            return true;
        if (text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        if (text_[pos_] == '\r') {
            if (pos_ + 1 >= n || text_[pos_ + 1] != '\n')
                throw TextError(text_, pos_, "a carriage return outside quotes must be followed by a line feed");
            ++pos_;
        }
        ++pos_;  // the line feed
        return true;
    }
}

void AppendCsvField(std::string& out, std::string_view value)
{
    if (FieldEnd(value, 0) == value.size()) {
        out += value;
        return;
    }
    out.push_back('"');
    std::size_t from = 0;
    for (std::size_t quote = value.find('"'); quote != std::string_view::npos; quote = value.find('"', from)) {
        out.append(value.data() + from, quote + 1 - from);
        out.push_back('"');
        from = quote + 1;
    }
    out.append(value.data() + from, value.size() - from);
    out.push_back('"');
}

} // namespace qm::text
