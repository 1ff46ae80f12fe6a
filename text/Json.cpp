// The JSON form: written by hand for its fixed layout (one row per line).
// Read with simdjson where the text has the layout that dump writes, a font
// at a time; everything else, and every error, with nlohmann::json's SAX
// parser, which keeps no tree of the whole text and lets every value be
// checked where it stands, so that its messages name the place.
#include <nlohmann/json.hpp>
#ifdef QM_HAVE_SIMDJSON
#include <simdjson.h>
#endif

#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/TextRoutines.h"
#include "text/FormCommon.h"
#include "text/TextError.h"
#include "text/TextForms.h"
#include "text/TextInput.h"

namespace qm::text {
namespace {

// ---------------------------------------------------------------------------
// Writing

template <class Out>
void AppendNumber(Out& out, std::int64_t value)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, static_cast<std::size_t>(end - buf));
}

// A JSON string of UTF-8 text. Besides the quote, the backslash and the
// controls below U+0020 that JSON requires escaped, DEL and the C1 controls
// (U+007F to U+009F) are escaped too, so that no invisible character hides
// in a diff.
template <class Out>
void AppendString(Out& out, std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;  // start of the bytes not yet copied
    const auto escape = [&](std::size_t at, std::size_t length, const char* text) {
        out.append(utf8.data() + run, at - run);
        out += text;
        run = at + length;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Eight plain bytes at a time.
        while (i + 8 <= utf8.size()) {
            std::uint64_t word;
            std::memcpy(&word, utf8.data() + i, 8);
            constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
            constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
            const auto has = [&](unsigned char c) {
                const std::uint64_t x = word ^ (kOnes * c);
                return ((x - kOnes) & ~x & kHigh) != 0;
            };
            // A byte of 0x7F or more, or below 0x20, or a quote or a backslash.
            if ((word & kHigh) || ((word - kOnes * 0x20) & ~word & kHigh) || has('"') || has('\\') || has(0x7F))
                break;
            i += 8;
        }
        if (i == utf8.size())
            break;
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b != '"' && b != '\\' && b < 0x7F)
            continue;
        if (b == '"') {
            escape(i, 1, "\\\"");
        } else if (b == '\\') {
            escape(i, 1, "\\\\");
        } else if (b == '\n') {
            escape(i, 1, "\\n");
        } else if (b == '\r') {
            escape(i, 1, "\\r");
        } else if (b == '\t') {
            escape(i, 1, "\\t");
        } else if (b == '\b') {
            escape(i, 1, "\\b");
        } else if (b == '\f') {
            escape(i, 1, "\\f");
        } else if (b < 0x20 || b == 0x7F) {
            const char u[] = {'\\', 'u', '0', '0', kHex[b >> 4], kHex[b & 0xF], '\0'};
            escape(i, 1, u);
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            const auto c = static_cast<unsigned char>(utf8[i + 1]);  // U+0080 to U+009F
            const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF], '\0'};
            escape(i, 2, u);
            ++i;
        }
    }
    out.append(utf8.data() + run, utf8.size() - run);
    out.push_back('"');
}

// ---------------------------------------------------------------------------
// Reading

// An iterator over the text that keeps, where the parser cannot overwrite
// it, how far the parser has read: nlohmann's SAX events tell no position.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* p, const char** read) : p_(p), read_(read) {}
    reference operator*() const { return *p_; }
    CountingIterator& operator++()
    {
        *read_ = ++p_;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.p_ == b.p_; }
    friend bool operator!=(const CountingIterator& a, const CountingIterator& b) { return a.p_ != b.p_; }

private:
    const char* p_;
    const char** read_;
};

enum class Scope { Top, Root, FontList, Font, RowList, Row };

// The fields of each object, by scope; a row's fields are the row schema's.
enum FontFieldIndex { kFontName, kWord1, kWord2, kRows, kFontFieldCount };
constexpr std::array<std::string_view, kFontFieldCount> kFontFields = {kFontField, kWord1Field, kWord2Field, kRowsField};

using json = nlohmann::json;

class Handler {
public:
    Handler(std::string_view text, const TextCodePage& codePage, const char** read)
        : text_(text), read_(read), builder_(text, codePage)
    {
        if (text.starts_with("\xEF\xBB\xBF"))
            lastEnd_ = 3;
    }

    Document Take() { return builder_.Take(); }

    // Events
    bool null() { return Value(Kind::Null); }
    bool boolean(bool value)
    {
        boolean_ = value;
        return Value(Kind::Boolean);
    }
    bool number_integer(json::number_integer_t value)
    {
        integer_ = value;
        return Value(Kind::Integer);
    }
    bool number_unsigned(json::number_unsigned_t value)
    {
        // Beyond the signed 64-bit range is beyond every range here.
        integer_ = value > static_cast<json::number_unsigned_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(value);
        return Value(Kind::Integer);
    }
    bool number_float(json::number_float_t, const std::string& text)
    {
        numberText_ = text;
        return Value(Kind::Float);
    }
    bool string(std::string& value)
    {
        string_ = &value;
        return Value(Kind::String);
    }
    bool binary(json::binary_t&) { return Value(Kind::Null); }  // not produced by the JSON parser
    bool start_object(std::size_t)
    {
        const std::size_t at = TokenStart();
        switch (Current()) {
        case Scope::Top:
            Push(Scope::Root, at);
            break;
        case Scope::FontList:
            builder_.AddFont({}, {});
            Push(Scope::Font, at);
            break;
        case Scope::RowList:
            row_ = &builder_.AddRow();
            Push(Scope::Row, at);
            break;
        default:
            WrongValue(at, "an object");
        }
        return true;
    }
    bool key(std::string& name)
    {
        const std::size_t at = TokenStart();
        Frame& frame = stack_.back();
        int field = -1;
        switch (frame.scope) {
        case Scope::Root:
            field = name == kFontsField ? 0 : -1;
            break;
        case Scope::Font:
            for (std::size_t i = 0; i < kFontFields.size(); ++i)
                if (name == kFontFields[i])
                    field = static_cast<int>(i);
            break;
        default:  // Scope::Row
            for (std::size_t i = 0; i < kRowSchema.size(); ++i)
                if (name == kRowSchema[i].name)
                    field = static_cast<int>(i);
            break;
        }
        if (field < 0)
            throw TextError(text_, at, "unknown field " + Quoted(name) + " in " + ObjectName(frame.scope) + "; " +
                                            ExpectedFields(frame.scope));
        if (frame.seen & (1u << field))
            throw TextError(text_, at, Quoted(name) + " appears twice in " + ObjectName(frame.scope));
        frame.seen |= 1u << field;
        frame.field = field;
        return true;
    }
    bool end_object()
    {
        lastEnd_ = Read();
        const Frame& frame = stack_.back();
        const std::size_t fields = FieldCount(frame.scope);
        for (std::size_t i = 0; i < fields; ++i)
            if (!(frame.seen & (1u << i)))
                throw TextError(text_, frame.start,
                                 ObjectName(frame.scope) + " has no \"" + std::string(FieldName(frame.scope, i)) + "\"");
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        const std::size_t at = TokenStart();
        if (Current() == Scope::Root)
            Push(Scope::FontList, at);
        else if (Current() == Scope::Font && stack_.back().field == kRows)
            Push(Scope::RowList, at);
        else
            WrongValue(at, "a list");
        return true;
    }
    bool end_array()
    {
        lastEnd_ = Read();
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e)
    {
        // nlohmann's message names its own line and column; ours count
        // characters, so only the explanation after them is kept.
        std::string message = e.what();
        if (const auto colon = message.find(": "); message.find("parse error") != std::string::npos &&
                                                    colon != std::string::npos)
            message.erase(0, colon + 2);
        else if (const auto bracket = message.find("] "); bracket != std::string::npos)
            message.erase(0, bracket + 2);
        // The value it ends with, which may be a whole text or number, as
        // messages quote a value.
        for (const std::string_view lead : {"last read: '", "parsing '"}) {
            const auto at = message.find(lead);
            if (at == std::string::npos || !message.ends_with('\''))
                continue;
            const std::size_t start = at + lead.size() - 1;
            message.replace(start, std::string::npos,
                            Quoted(std::string_view(message).substr(start + 1, message.size() - start - 2), '\''));
            break;
        }
        // `position` counts the characters read, the offending one included.
        throw TextError(text_, position > 0 ? position - 1 : 0, message);
    }

private:
    enum class Kind { Null, Boolean, Integer, Float, String };

    struct Frame {
        Scope scope;
        std::size_t start;  // offset of the opening bracket
        unsigned seen = 0;  // fields given so far
        int field = -1;     // the field whose value comes next
    };

    std::size_t Read() const { return static_cast<std::size_t>(*read_ - text_.data()); }

    // Where the token just parsed begins: the first character after the
    // previous token that is not blank, a comma or a colon. Numbers are
    // followed by the one character the parser read past them, which is
    // one of those or a closing bracket, so that this still holds.
    std::size_t TokenStart()
    {
        std::size_t i = lastEnd_;
        while (i < text_.size() &&
               (text_[i] == ' ' || text_[i] == '\t' || text_[i] == '\n' || text_[i] == '\r' || text_[i] == ',' ||
                text_[i] == ':'))
            ++i;
        lastEnd_ = Read();
        return i;
    }

    Scope Current() const { return stack_.empty() ? Scope::Top : stack_.back().scope; }
    void Push(Scope scope, std::size_t at) { stack_.push_back({scope, at}); }

    static std::size_t FieldCount(Scope scope)
    {
        return scope == Scope::Root ? 1 : scope == Scope::Font ? kFontFields.size() : kRowSchema.size();
    }
    static std::string_view FieldName(Scope scope, std::size_t i)
    {
        return scope == Scope::Root ? kFontsField : scope == Scope::Font ? kFontFields[i] : kRowSchema[i].name;
    }
    static std::string ObjectName(Scope scope)
    {
        return scope == Scope::Root ? "the document" : scope == Scope::Font ? "the font" : "the row";
    }
    static std::string ExpectedFields(Scope scope)
    {
        if (FieldCount(scope) == 1)
            return "the only field is \"" + std::string(FieldName(scope, 0)) + "\"";
        std::string s = "the fields are ";
        for (std::size_t i = 0; i < FieldCount(scope); ++i)
            s += (i == 0 ? "\"" : i + 1 == FieldCount(scope) ? " and \"" : ", \"") + std::string(FieldName(scope, i)) + "\"";
        return s;
    }

    // What the value at `at` should have been, and what it is.
    [[noreturn]] void WrongValue(std::size_t at, const std::string& what) const
    {
        switch (Current()) {
        case Scope::Top:
            throw TextError(text_, at, "the text must be an object holding \"Fonts\", not " + what);
        case Scope::FontList:
            throw TextError(text_, at, "each entry of \"Fonts\" must be an object (a font), not " + what);
        case Scope::RowList:
            throw TextError(text_, at, "each entry of \"Rows\" must be an object (a row), not " + what);
        default:
            break;
        }
        const Frame& frame = stack_.back();
        const std::string name = "\"" + std::string(FieldName(frame.scope, static_cast<std::size_t>(frame.field))) + "\"";
        std::string expected;
        if (frame.scope == Scope::Root)
            expected = "a list of fonts";
        else if (frame.scope == Scope::Font)
            expected = frame.field == kFontName ? "a text" : frame.field == kRows ? "a list of rows" : "a whole number";
        else
            switch (kRowSchema[static_cast<std::size_t>(frame.field)].kind) {
            case PropertyKind::Text: expected = "a text"; break;
            case PropertyKind::Integer: expected = "a whole number"; break;
            case PropertyKind::Bool: expected = "true, false or a whole number"; break;
            }
        throw TextError(text_, at, name + " must be " + expected + ", not " + what);
    }

    static std::string KindName(Kind kind)
    {
        switch (kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "true or false";
        case Kind::Integer: return "a number";
        case Kind::Float: return "a number with a fraction or an exponent";
        case Kind::String: return "a text";
        }
        return {};
    }

    // A whole number in [min, max] from the value just parsed.
    std::int64_t Number(Kind kind, std::size_t at, std::string_view field, std::int64_t min, std::int64_t max)
    {
        if (kind == Kind::Integer) {
            if (integer_ >= min && integer_ <= max)
                return integer_;
        } else if (kind == Kind::Float) {
            // Digits alone that did not fit 64 bits arrive as a float too.
            if (ParseWholeNumber(numberText_, min, max).status == WholeNumber::Status::NotWhole)
                WrongValue(at, KindName(kind));
        } else {
            WrongValue(at, KindName(kind));
        }
        const std::size_t end = std::min(Read(), text_.size());
        std::size_t stop = at;
        while (stop < end && (text_[stop] == '-' || text_[stop] == '+' || (text_[stop] >= '0' && text_[stop] <= '9') ||
                              text_[stop] == '.' || text_[stop] == 'e' || text_[stop] == 'E'))
            ++stop;
        throw TextError(text_, at, "\"" + std::string(field) + "\" " + Shortened(text_.substr(at, stop - at)) +
                                        " is " + RangeText(min, max));
    }

    bool Value(Kind kind)
    {
        const std::size_t at = TokenStart();
        const Scope scope = Current();
        if (scope != Scope::Root && scope != Scope::Font && scope != Scope::Row)
            WrongValue(at, KindName(kind));
        const Frame& frame = stack_.back();
        if (scope == Scope::Root)
            WrongValue(at, KindName(kind));
        if (scope == Scope::Font) {
            Document& doc = builder_.Doc();
            switch (frame.field) {
            case kFontName:
                if (kind != Kind::String)
                    WrongValue(at, KindName(kind));
                doc.Fonts.back().Name = builder_.Text(*string_, StringPlace(at), kFontField);
                break;
            case kWord1:
                doc.Fonts.back().Words.Word1 =
                    static_cast<std::uint32_t>(Number(kind, at, kWord1Field, 0, kWordMax));
                break;
            case kWord2:
                doc.Fonts.back().Words.Word2 =
                    static_cast<std::uint32_t>(Number(kind, at, kWord2Field, 0, kWordMax));
                break;
            default:
                WrongValue(at, KindName(kind));
            }
            return true;
        }
        const auto k = static_cast<std::size_t>(frame.field);
        const RowProperty& property = kRowSchema[k];
        Property& value = (*row_)[k];
        switch (property.kind) {
        case PropertyKind::Text:
            if (kind != Kind::String)
                WrongValue(at, KindName(kind));
            value.Text = builder_.Text(*string_, StringPlace(at), property.name);
            break;
        case PropertyKind::Integer:
            value.Number = static_cast<std::int32_t>(Number(kind, at, property.name, kInt32Min, kInt32Max));
            break;
        case PropertyKind::Bool:
            if (kind == Kind::Boolean)
                value.Number = boolean_ ? 1 : 0;
            else
                value.Number = static_cast<std::int32_t>(Number(kind, at, property.name, kInt32Min, kInt32Max));
            break;
        }
        return true;
    }

    DocumentBuilder::FieldPlace StringPlace(std::size_t at) const
    {
        return {at, at + 1, DocumentBuilder::FieldPlace::Raw::JsonString};
    }

    std::string_view text_;
    const char** read_;
    DocumentBuilder builder_;
    std::vector<Frame> stack_;
    std::size_t lastEnd_ = 0;
    FontRow* row_ = nullptr;

    bool boolean_ = false;
    std::int64_t integer_ = 0;
    std::string numberText_;
    std::string* string_ = nullptr;
};

#ifdef QM_HAVE_SIMDJSON
// The fast reader: the text as dump lays it out, each font's object parsed
// by simdjson on its own, the text between them compared with what dump
// writes there. It builds through the same DocumentBuilder calls, in the same
// order, as Handler, so what it builds is what Handler builds; it takes a
// text only when nlohmann::json takes it too (each font a whole JSON value,
// the text between them exactly dump's), and gives up on anything else:
// another layout, a value it would have to report, an error of any kind.
class FastReader {
public:
    FastReader(std::string_view text, const TextCodePage& codePage) : text_(text), builder_(text, codePage) {}

    // False when the text is not taken; the builder is then to be dropped.
    bool Read()
    {
        std::size_t at = text_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        if (!Skip(at, "{\n  \"Fonts\": ["))
            return false;
        if (!Skip(at, "]\n}")) {
            while (true) {
                if (!Skip(at, "\n    "))
                    return false;
                // A font's object ends at the first line that begins
                // "    }" (a line feed stands only between JSON values, never
                // in a text); where that is not its end, it does not parse.
                const std::size_t end = text_.find("\n    }", at);
                if (end == std::string_view::npos || !ReadFont(at, end + 6))
                    return false;
                at = end + 6;
                if (!Skip(at, ","))
                    break;
            }
            if (!Skip(at, "\n  ]\n}"))
                return false;
        }
        for (; at < text_.size(); ++at)
            if (text_[at] != ' ' && text_[at] != '\t' && text_[at] != '\n' && text_[at] != '\r')
                return false;
        return true;
    }

    Document Take() { return builder_.Take(); }

private:
    bool Skip(std::size_t& at, std::string_view expected) const
    {
        if (text_.substr(at).starts_with(expected)) {
            at += expected.size();
            return true;
        }
        return false;
    }

    // The font object text_[begin, end), which must be one JSON value.
    bool ReadFont(std::size_t begin, std::size_t end)
    {
        namespace od = simdjson::ondemand;
        const std::size_t length = end - begin;
        const char* data = text_.data() + begin;
        // simdjson may read SIMDJSON_PADDING bytes past the end (never
        // taking them for part of the text): the text that follows where
        // there is as much, else a copy.
        if (text_.size() - end < simdjson::SIMDJSON_PADDING) {
            padded_.assign(data, data + length);
            padded_.resize(length + simdjson::SIMDJSON_PADDING, ' ');
            data = padded_.data();
        }
        od::document doc;
        if (parser_.iterate(data, length, length + simdjson::SIMDJSON_PADDING).get(doc))
            return false;
        od::object font;
        if (doc.get_object().get(font))
            return false;
        builder_.AddFont({}, {});
        unsigned seen = 0;
        for (auto result : font) {
            od::field field;
            std::string_view key;
            if (std::move(result).get(field) || field.unescaped_key().get(key))
                return false;
            int k = -1;
            for (std::size_t i = 0; i < kFontFields.size(); ++i)
                if (key == kFontFields[i])
                    k = static_cast<int>(i);
            if (k < 0 || (seen & (1u << k)))
                return false;
            seen |= 1u << k;
            od::value value = field.value();
            Font& f = builder_.Doc().Fonts.back();
            std::int64_t number = 0;
            switch (k) {
            case kFontName: {
                std::string_view name;
                if (value.get_string().get(name))
                    return false;
                f.Name = builder_.Text(name, {}, kFontField);
                break;
            }
            case kWord1:
            case kWord2:
                if (value.get_int64().get(number) || number < 0 || number > kWordMax)
                    return false;
                (k == kWord1 ? f.Words.Word1 : f.Words.Word2) = static_cast<std::uint32_t>(number);
                break;
            default:
                if (!Rows(value))
                    return false;
            }
        }
        // Every field, and nothing after the object.
        return seen == (1u << kFontFieldCount) - 1 && doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }

    bool Rows(simdjson::ondemand::value value)
    {
        namespace od = simdjson::ondemand;
        od::array rows;
        if (value.get_array().get(rows))
            return false;
        for (auto element : rows) {
            od::object object;
            if (element.get_object().get(object))
                return false;
            FontRow& row = builder_.AddRow();
            unsigned seen = 0;
            for (auto result : object) {
                od::field field;
                std::string_view key;
                if (std::move(result).get(field) || field.unescaped_key().get(key))
                    return false;
                std::size_t k = 0;
                while (k < kRowSchema.size() && key != kRowSchema[k].name)
                    ++k;
                if (k == kRowSchema.size() || (seen & (1u << k)))
                    return false;
                seen |= 1u << k;
                od::value v = field.value();
                const RowProperty& property = kRowSchema[k];
                std::int64_t number = 0;
                switch (property.kind) {
                case PropertyKind::Text: {
                    std::string_view text;
                    if (v.get_string().get(text))
                        return false;
                    row[k].Text = builder_.Text(text, {}, property.name);
                    continue;
                }
                case PropertyKind::Bool: {
                    od::json_type type;
                    if (v.type().get(type))
                        return false;
                    if (type == od::json_type::boolean) {
                        bool b = false;
                        if (v.get_bool().get(b))
                            return false;
                        row[k].Number = b ? 1 : 0;
                        continue;
                    }
                    break;
                }
                case PropertyKind::Integer:
                    break;
                }
                if (v.get_int64().get(number) || number < kInt32Min || number > kInt32Max)
                    return false;
                row[k].Number = static_cast<std::int32_t>(number);
            }
            if (seen != (1u << kRowSchema.size()) - 1)
                return false;
        }
        return true;
    }

    std::string_view text_;
    DocumentBuilder builder_;
    simdjson::ondemand::parser parser_;
    std::vector<char> padded_;
};
#endif

} // namespace

bool FastJsonReaderBuilt()
{
#ifdef QM_HAVE_SIMDJSON
    return true;
#else
    return false;
#endif
}

std::optional<Document> BuildFromJsonFast(std::string_view text, const TextCodePage& codePage)
{
#ifdef QM_HAVE_SIMDJSON
    try {
        FastReader reader(text, codePage);
        if (reader.Read())
            return reader.Take();
    } catch (const TextError&) {
        // A text the code page cannot carry, or one too long: the full
        // reader says where.
    }
#else
    (void)text;
    (void)codePage;
#endif
    return std::nullopt;
}

std::string JsonString(std::string_view utf8)
{
    std::string out;
    AppendString(out, utf8);
    return out;
}

void DumpJson(const Document& doc, const TextCodePage& codePage, const ByteSink& sink, const DumpPlan& plan)
{
    // What stands before each value of a row: `"FileName": `, `, "Language": `, ...
    std::array<std::string, kRowSchema.size()> rowKeys;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        rowKeys[k] = (k == 0 ? "\"" : ", \"") + std::string(kRowSchema[k].name) + "\": ";
    MakeText(doc, plan, sink, [&](TextCut from, TextCut to, TextOut& out) {
        std::string utf8;
        if (from == TextCut{})
            out += "{\n  \"Fonts\": [";
        SavedFonts(doc).ForEachIn(from, to, [&](std::size_t f, std::string_view name, const DirectoryWords& header,
                                                SavedRows& rows, std::size_t begin, std::size_t end) {
            if (begin == 0) {
                out += f == 0 ? "\n    {\n      \"Font\": " : ",\n    {\n      \"Font\": ";
                DecodeOr(codePage, name, utf8, [&] { return "The name of " + FontLabel(f, name); });
                AppendString(out, utf8);
                out += ",\n      \"Word1\": ";
                AppendNumber(out, header.Word1);
                out += ",\n      \"Word2\": ";
                AppendNumber(out, header.Word2);
                out += ",\n      \"Rows\": [";
            }
            for (std::size_t r = begin; r < end; ++r) {
                const SavedRow& row = rows[r];
                out += r == 0 ? "\n        {" : ",\n        {";
                for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                    const RowProperty& property = kRowSchema[k];
                    out += rowKeys[k];
                    const SavedValue& value = row[k];
                    switch (property.kind) {
                    case PropertyKind::Text:
                        AppendString(out, Utf8Of(codePage, value.text, utf8, [&] {
                                         return "The " + std::string(property.name) + " of row " +
                                                std::to_string(r + 1) + " of " + FontLabel(f, name);
                                     }));
                        break;
                    case PropertyKind::Integer:
                        AppendNumber(out, value.number);
                        break;
                    case PropertyKind::Bool:
                        if (value.number == 0 || value.number == 1)
                            out += value.number ? "true" : "false";
                        else
                            AppendNumber(out, value.number);
                        break;
                    }
                }
                out.push_back('}');
                out.Break();
            }
            if (end == rows.size())
                out += rows.empty() ? "]\n    }" : "\n      ]\n    }";
        });
        if (to == TextCut{doc.FontCount(), 0})
            out += doc.FontCount() == 0 ? "]\n}\n" : "\n  ]\n}\n";
    });
}

Document BuildFromJson(std::string_view text, const TextCodePage& codePage)
{
    RequireTextBytes(text, TextFormat::Json);
    if (std::optional<Document> doc = BuildFromJsonFast(text, codePage))
        return std::move(*doc);
    return BuildFromJsonFully(text, codePage);
}

Document BuildFromJsonFully(std::string_view text, const TextCodePage& codePage)
{
    // The parser takes a NUL byte for the end of the text.
    RequireTextBytes(text, TextFormat::Json);
    const char* read = text.data();
    Handler handler(text, codePage, &read);
    json::sax_parse(CountingIterator(text.data(), &read), CountingIterator(text.data() + text.size(), &read), &handler);
    return handler.Take();
}

} // namespace qm::text
