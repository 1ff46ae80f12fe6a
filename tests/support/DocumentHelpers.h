#pragma once
// Small helpers to build documents and look at their rows in tests.
//
// Rows are written and read as text triples (type name, property name,
// value text), as messages and the table show them.
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"

namespace qm::test {

using Triple = std::array<std::string, 3>;
using RowTexts = std::vector<std::vector<Triple>>;

inline Triple TextsOf(const Property& p)
{
    return {TypeName(p).str(), PropertyName(p).str(), std::string(ValueText(p).view())};
}

inline RowTexts Texts(const FontRowList& rows)
{
    RowTexts out;
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        for (const auto& p : row)
            r.push_back(TextsOf(p));
    }
    return out;
}

inline RowTexts Texts(const FontRows& rows) { return Texts(rows.Rows()); }

// The hash of a type or property name: a known name in any letter case, or
// 8 hexadecimal digits.
inline std::uint32_t HashOf(std::string_view name)
{
    const auto lower = [](std::string_view s) {
        std::string l(s);
        for (char& c : l)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
    };
    for (std::uint32_t h : {hash::kStringType, hash::kIntType, hash::kBoolType, hash::kFileName, hash::kLanguage,
                            hash::kRefPhysicalHeight, hash::kDrawScale})
        if (lower(HashNameAnsi(h).view()) == lower(name))
            return h;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value, 16);
    if (name.size() != 8 || error != std::errc() || end != name.data() + name.size())
        throw std::invalid_argument("not a known name or 8 hexadecimal digits: " + std::string(name));
    return value;
}

// The property a triple of texts names: a text for "class bCString", a
// number for "int" and "bool" (its value in decimal), the type's value not
// kept for any other type (its value must be empty); ("", "", "") is blank.
inline Property Prop(std::string_view type, std::string_view name, std::string_view value)
{
    if (type.empty() && name.empty() && value.empty())
        return {};
    const std::uint32_t t = HashOf(type);
    const std::uint32_t n = HashOf(name);
    if (t == hash::kStringType)
        return Property::OfText(t, n, ArchiveText(value));
    if (t == hash::kIntType || t == hash::kBoolType) {
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            throw std::invalid_argument("not a number in decimal: " + std::string(value));
        return Property::OfNumber(t, n, number);
    }
    if (!value.empty())
        throw std::invalid_argument("an undecoded type keeps no value: " + std::string(value));
    return Property::OfUndecoded(t, n);
}

inline FontRow StandardRow(const std::string& file, const std::string& lang, const std::string& height,
                           const std::string& scale)
{
    return {Prop("class bCString", "FileName", file), Prop("class bCString", "Language", lang),
            Prop("int", "RefPhysicalHeight", height), Prop("bool", "DrawScale", scale)};
}

// The four properties as texts, whatever their values, as a row of an
// archive from elsewhere may hold them.
inline FontRow TextRow(const std::string& file, const std::string& lang, const std::string& height,
                       const std::string& scale)
{
    return {Prop("class bCString", "FileName", file), Prop("class bCString", "Language", lang),
            Prop("class bCString", "RefPhysicalHeight", height), Prop("class bCString", "DrawScale", scale)};
}

inline std::vector<Triple> StandardTexts(const std::string& file, const std::string& lang, const std::string& height,
                                         const std::string& scale)
{
    return {{"class bCString", "FileName", file},
            {"class bCString", "Language", lang},
            {"int", "RefPhysicalHeight", height},
            {"bool", "DrawScale", scale}};
}

struct FontSpec {
    std::string name;
    DirectoryWords words;
    FontRowList rows;
};

inline Document MakeDocument(const std::vector<FontSpec>& fonts)
{
    Document doc;
    for (const auto& f : fonts)
        doc.Fonts.push_back({ArchiveText(f.name), f.words, {}, f.rows});
    return doc;
}

inline Document ReadDocument(const Bytes& bytes)
{
    return ReadArchive(std::span<const std::uint8_t>(bytes.b.data(), bytes.b.size()));
}

// `doc` with every row decoded and held: what the document was before
// rows were read from the file only when asked for.
inline Document Decoded(Document doc)
{
    for (Font& font : doc.Fonts)
        font.Rows = font.Rows.Rows();
    return doc;
}

// The archive as a save writes it.
inline std::vector<std::uint8_t> EncodeDocument(const Document& doc)
{
    const auto out = EncodeArchive(doc);
    return {out->Data(), out->Data() + out->Size()};
}

} // namespace qm::test
