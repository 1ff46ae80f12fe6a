#pragma once
// What the JSON and CSV forms share: the fonts' and rows' saved values on
// the way out, and a document built field by field on the way in.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "platform/ByteStream.h"
#include "archive/RowSchema.h"
#include "platform/TextRoutines.h"
#include "text/TextCodePage.h"

namespace qm::text {

// Text written in pieces into a ByteStream, whose large buffers are
// cheap to fill, through a small buffer of its own.
class TextOut {
public:
    explicit TextOut(ByteStream& stream) : stream_(stream) { buffer_.reserve(2 * kChunk); }
    void push_back(char c) { buffer_.push_back(c); }
    TextOut& operator+=(std::string_view text)
    {
        buffer_ += text;
        return *this;
    }
    void append(const char* data, std::size_t size) { buffer_.append(data, size); }
    void append(std::size_t count, char c) { buffer_.append(count, c); }
    // Passes the buffer on when it is full; at the end of a row or so.
    void Break()
    {
        if (buffer_.size() >= kChunk)
            Flush();
    }
    void Flush()
    {
        stream_.WriteBuffer(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    ByteStream& stream_;
    std::string buffer_;
};

// The column and key names of the font fields, after which come the row
// schema's names.
inline constexpr std::string_view kFontNoField = "FontNo";
inline constexpr std::string_view kFontField = "Font";
inline constexpr std::string_view kWord1Field = "Word1";
inline constexpr std::string_view kWord2Field = "Word2";
inline constexpr std::string_view kRowsField = "Rows";
inline constexpr std::string_view kFontsField = "Fonts";

// Calls visit(font, name, words, rows) for every font, where name is the
// trimmed name and rows the fonts' SavedRow values in order; the rows are
// computed one font at a time. Fails like DumpText.
class SavedFonts {
public:
    explicit SavedFonts(const Document& doc) : doc_(doc) {}
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        std::vector<SavedRow> rows;
        FontRowList decoded;  // the rows of the file that `rows` view
        for (std::size_t f = 0; f < doc_.FontCount(); ++f) {
            Collect(f, rows, decoded);
            visit(f, Trim(doc_.Fonts[f].Name.view()), doc_.Fonts[f].Words, rows);
        }
    }

private:
    void Collect(std::size_t font, std::vector<SavedRow>& rows, FontRowList& decoded) const;
    const Document& doc_;
};

// The UTF-8 form of an archive text through the code page, into `out`
// (replaced). Fails with qm::Exception naming the text, as describe()
// gives it, when the code page cannot carry it.
[[noreturn]] void FailDecode(const TextCodePage& codePage, const std::string& what);
template <class Describe>
void DecodeOr(const TextCodePage& codePage, std::string_view bytes, std::string& out, Describe describe)
{
    out.clear();
    if (!codePage.Decode(bytes, out))
        FailDecode(codePage, describe());
}

// Collects a document field by field. Texts come in as UTF-8 with the
// offsets where they stand in the whole input, for errors.
class DocumentBuilder {
public:
    DocumentBuilder(std::string_view input, const TextCodePage& codePage) : input_(input), codePage_(codePage) {}

    // Where the byte `k` of a field's UTF-8 value stands in the input.
    struct FieldPlace {
        std::size_t start = 0;  // the field's first character (a quote for quoted fields)
        std::size_t valueStart = 0;
        // The field's raw text doubles a character (CSV's quote, never
        // anything else) or uses escapes (JSON): the place of a value byte is
        // then found by reading the raw text.
        enum class Raw { Plain, CsvQuoted, JsonString } raw = Raw::Plain;
    };

    // The 8-bit text of a field. Fails with TextError at the character
    // that is not UTF-8 or not in the code page, or at the field when the
    // text, trimmed as a save trims it, is longer than 65535 bytes.
    ArchiveText Text(std::string_view utf8, const FieldPlace& place, std::string_view field);

    void AddFont(ArchiveText name, DirectoryWords words);
    // A new row of the last font, with every property of the row schema
    // named and typed and its value an empty text or 0.
    FontRow& AddRow();
    Document Take() { return std::move(doc_); }
    Document& Doc() { return doc_; }
    std::size_t FontCount() const { return doc_.FontCount(); }

    std::string_view Input() const { return input_; }

private:
    std::size_t RawOffset(std::string_view utf8, const FieldPlace& place, std::size_t k) const;
    [[noreturn]] void FailText(std::string_view utf8, const FieldPlace& place, std::string_view field,
                               const TextCodePage::EncodeResult& result) const;

    std::string_view input_;
    const TextCodePage& codePage_;
    Document doc_;
    std::string scratch_;
    // Short texts (language codes) recur in nearly every row; rows share
    // one buffer per such text, as the archive reader does.
    struct Slot {
        std::string key;
        ArchiveText text;
    };
    std::array<Slot, 64> shortTexts_;
};

// The decimal value of a whole number in [min, max], or why not.
struct WholeNumber {
    enum class Status { Ok, NotWhole, OutOfRange } status = Status::Ok;
    std::int64_t value = 0;
};
WholeNumber ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

// "outside the range -2147483648 to 2147483647" and the like.
std::string RangeText(std::int64_t min, std::int64_t max);

inline constexpr std::int64_t kInt32Min = -2147483648LL;
inline constexpr std::int64_t kInt32Max = 2147483647LL;
inline constexpr std::int64_t kWordMax = 4294967295LL;

} // namespace qm::text
