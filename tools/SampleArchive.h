/*
 * Holds the sample archive's fonts as plain data and builds a Document from them. SampleFonts
 * makes its list once, on the first call, and returns the same list every time after;
 * SampleDocument copies each font's name and words and appends each row as four properties in the
 * order FileName, Language, RefPhysicalHeight, DrawScale.
 */
#pragma once
// The content of the sample archive, shared by the tool that writes it and
// the tests that check against it.
#include <string>
#include <vector>

#include "archive/Document.h"
#include "archive/Hashes.h"

namespace qm {

struct SampleRow {
    std::string fileName;
    std::string language;
    int height;
    // Saved as the number 1 or 0 with the bool type hash.
    bool drawScale;
};

struct SampleFont {
    std::string name;
    DirectoryWords words;
    std::vector<SampleRow> rows;
};

inline const std::vector<SampleFont>& SampleFonts()
{
    // Rows may repeat a file name, as Lantern Display's do, with the language telling them apart.
    static const std::vector<SampleFont> fonts = {
        {"Quill Serif", {0x00000001, 0x3F800000},
         {{"fonts/quill_serif.ttf", "en", 20, true},
          {"fonts/quill_serif_ce.ttf", "pl", 20, true},
          {"fonts/quill_serif_cyr.ttf", "ru", 22, false}}},
        {"Heron Sans", {0x00000002, 0x3F800000},
         {{"fonts/heron_sans.ttf", "en", 16, true}, {"fonts/heron_sans_jp.ttf", "ja", 18, false}}},
        {"Mossy Mono", {0x00000003, 0x3F400000}, {{"fonts/mossy_mono.ttf", "en", 14, false}}},
        {"Lantern Display", {0x00000004, 0x40000000},
         {{"fonts/lantern_display.ttf", "en", 48, true},
          {"fonts/lantern_display.ttf", "de", 48, true},
          {"fonts/lantern_display.ttf", "fr", 48, true},
          {"fonts/lantern_display_pl.ttf", "pl", 46, true}}},
    };
    return fonts;
}

inline Document SampleDocument()
{
    Document doc;
    for (const SampleFont& f : SampleFonts()) {
        // The font is added to the document first and then filled in place.
        Font& font = doc.Fonts.emplace_back();
        font.Name = f.name;
        font.Words = f.words;
        for (const SampleRow& r : f.rows)
            font.Rows.Append({Property::OfText(hash::kStringType, hash::kFileName, r.fileName),
                                 Property::OfText(hash::kStringType, hash::kLanguage, r.language),
                                 Property::OfNumber(hash::kIntType, hash::kRefPhysicalHeight, r.height),
                                 Property::OfNumber(hash::kBoolType, hash::kDrawScale, r.drawScale ? 1 : 0)});
    }
    return doc;
}

} // namespace qm
