#pragma once
// Small helpers to build documents and look at their rows in tests.
#include <array>
#include <string>
#include <vector>

#include "archive/Document.h"
#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"

namespace qm::test {

using Triple = std::array<std::string, 3>;
using RowTexts = std::vector<std::vector<Triple>>;

inline RowTexts Texts(const FontRowList& rows)
{
    RowTexts out;
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        for (const auto& t : row)
            r.push_back({t.Type.str(), t.Name.str(), t.Value.str()});
    }
    return out;
}

inline FontRow StandardRow(const std::string& file, const std::string& lang, const std::string& height,
                            const std::string& scale)
{
    return {PropertyText{"class bCString", "FileName", file}, PropertyText{"class bCString", "Language", lang},
            PropertyText{"int", "RefPhysicalHeight", height}, PropertyText{"bool", "DrawScale", scale}};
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
    FontHeader header;
    FontRowList rows;
};

inline Document MakeDocument(const std::vector<FontSpec>& fonts)
{
    Document doc;
    for (const auto& f : fonts) {
        doc.FontNames.emplace_back(f.name);
        doc.FontHeaders.push_back(f.header);
        doc.FontStreamTags.emplace_back();
        doc.FontRows.push_back(f.rows);
    }
    return doc;
}

inline Document ReadDocument(const Bytes& bytes)
{
    ByteStream s(bytes.b.data(), bytes.b.size());
    return ReadArchive(s);
}

// Both writing phases, as saving runs them.
inline std::vector<std::uint8_t> EncodeDocument(Document& doc)
{
    const auto out = EncodeArchive(doc);
    return {out->Memory(), out->Memory() + out->Size()};
}

} // namespace qm::test
