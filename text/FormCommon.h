#pragma once
// What the JSON and CSV forms share: the fonts' and rows' saved values on
// the way out, and a document built field by field on the way in.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "platform/ByteBuffer.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "archive/RowSchema.h"
#include "platform/TextRoutines.h"
#include "text/TextCodePage.h"
#include "text/TextForms.h"

namespace qm::text {

// Text passed on in pieces of about 64 KB through a small buffer of its
// own: to a file as it is made, or into a ByteBuffer; or all of it
// appended to a string.
class TextOut {
public:
    explicit TextOut(const ByteSink& sink) : sink_(&sink), buffer_(own_) { buffer_.reserve(2 * kChunk); }
    explicit TextOut(std::string& whole) : buffer_(whole) {}
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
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
        if (sink_ && buffer_.size() >= kChunk)
            Flush();
    }
    void Flush()
    {
        if (!sink_)
            return;
        (*sink_)(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    const ByteSink* sink_ = nullptr;
    std::string own_;
    std::string& buffer_;
};

// The column and key names of the font fields, after which come the row
// schema's names.
inline constexpr std::string_view kFontNoField = "FontNo";
inline constexpr std::string_view kFontField = "Font";
inline constexpr std::string_view kWord1Field = "Word1";
inline constexpr std::string_view kWord2Field = "Word2";
inline constexpr std::string_view kRowsField = "Rows";
inline constexpr std::string_view kFontsField = "Fonts";

// A text that the code page cannot carry (see DecodeOr).
class CodePageError : public Exception {
public:
    using Exception::Exception;
};

// A place in the text of a document between the text of two rows: before
// row `row` of font `font`, or with row 0 before the font itself; {the
// number of fonts, 0} is the end.
struct TextCut {
    std::size_t font = 0;
    std::size_t row = 0;
    friend bool operator==(const TextCut&, const TextCut&) = default;
};

// The saved values of one font's rows (see SavedValues), computed a row at
// a time as they are asked for, in order.
class SavedRows {
public:
    SavedRows(const Document& doc, std::size_t font) : doc_(doc), font_(font) {}
    std::size_t size() const { return doc_.Fonts[font_].Rows.size(); }
    bool empty() const { return size() == 0; }
    // Row r's values, which view into a row decoded here: valid until the
    // next call. Fails as a save of the row would, naming row and font.
    const SavedRow& operator[](std::size_t r);
    // Fails as operator[] does for the first row after those asked for
    // that a save could not write, if any.
    void CheckRest();

private:
    const Document& doc_;
    std::size_t font_;
    std::size_t next_ = 0;  // the first row not asked for
    FontRow decoded_;
    SavedRow saved_;
};

// Calls visit(font, name, words, rows) for every font, where name is the
// trimmed name and rows its SavedRows. Fails like DumpText: where a save
// would fail, it fails with the save's message, and that before any
// failure of the code page in the same font, as a save's values come
// before their text.
class SavedFonts {
public:
    explicit SavedFonts(const Document& doc) : doc_(doc) {}
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::size_t f = 0; f < doc_.FontCount(); ++f) {
            SavedRows rows(doc_, f);
            try {
                visit(f, Trim(doc_.Fonts[f].Name.view()), doc_.Fonts[f].Words, rows);
            } catch (const CodePageError&) {
                rows.CheckRest();
                throw;
            }
        }
    }

    // The same for the part of the text from `from` to `to` (see TextCut):
    // visit(font, name, words, rows, begin, end) for every font of it, with
    // the rows [begin, end) of it; as ForEach fails for them.
    template <class Visit>
    void ForEachIn(TextCut from, TextCut to, Visit&& visit) const
    {
        for (std::size_t f = from.font; f < to.font || (f == to.font && to.row > 0); ++f) {
            SavedRows rows(doc_, f);
            const std::size_t begin = f == from.font ? from.row : 0;
            const std::size_t end = f == to.font ? to.row : rows.size();
            try {
                visit(f, Trim(doc_.Fonts[f].Name.view()), doc_.Fonts[f].Words, rows, begin, end);
            } catch (const CodePageError&) {
                rows.CheckRest();
                throw;
            }
        }
    }

private:
    const Document& doc_;
};

// Passes the text of a document to `sink` in order, made piece by piece by
// format(from, to, out), which writes the text from one cut to the next:
// on this thread alone, or, where the plan says so (see DumpPlan), every
// other piece on a second thread into a buffer of its own while this one
// makes the piece before and writes both in turn. The text is the same
// either way, and so is the failure: that of the first piece in order that
// fails, which is the one a single thread meets, since format fails for
// its rows as ForEach does (the rest of a font checked up to its end).
using FormatPiece = std::function<void(TextCut from, TextCut to, TextOut& out)>;
void MakeText(const Document& doc, const DumpPlan& plan, const ByteSink& sink, const FormatPiece& format);

// The UTF-8 form of an archive text through the code page, into `out`
// (replaced). Fails with CodePageError naming the text, as describe()
// gives it, when the code page cannot carry it.
[[noreturn]] void FailDecode(const TextCodePage& codePage, const std::string& what);
template <class Describe>
void DecodeOr(const TextCodePage& codePage, std::string_view bytes, std::string& out, Describe describe)
{
    out.clear();
    if (!codePage.Decode(bytes, out))
        FailDecode(codePage, describe());
}

// The UTF-8 form of an archive text: the text itself where it is its own
// (see TextCodePage::DecodesToItself), else as DecodeOr makes it in
// `scratch`.
template <class Describe>
std::string_view Utf8Of(const TextCodePage& codePage, std::string_view bytes, std::string& scratch, Describe describe)
{
    if (codePage.DecodesToItself(bytes))
        return bytes;
    DecodeOr(codePage, bytes, scratch, describe);
    return scratch;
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
    // named and typed and its value an empty text or 0. It is to be filled
    // before the next AddRow, AddFont or Take, which take it into the font
    // (as the bytes a save writes; see EncodedRows).
    FontRow& AddRow();
    Document Take()
    {
        EndFont();
        Document doc = std::move(doc_);
        doc_ = Document();
        return doc;
    }
    // The fonts so far; the last font's rows are taken in by Take.
    Document& Doc() { return doc_; }
    std::size_t FontCount() const { return doc_.FontCount(); }

    std::string_view Input() const { return input_; }

private:
    void EndRow();
    void EndFont();
    std::size_t RawOffset(std::string_view utf8, const FieldPlace& place, std::size_t k) const;
    [[noreturn]] void FailText(std::string_view utf8, const FieldPlace& place, std::string_view field,
                               const TextCodePage::EncodeResult& result) const;

    std::string_view input_;
    const TextCodePage& codePage_;
    Document doc_;
    EncodedRows rows_;  // of the last font
    FontRow row_;       // the last row, while it is being filled
    bool filling_ = false;
    std::size_t lastStreamSize_ = 0;  // of the font before the last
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
