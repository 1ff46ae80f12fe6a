#pragma once
// Whether the font file of each row exists, is a font, and has the letters
// of the row's language.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Document.h"
#include "fonts/FontFile.h"
#include "platform/Files.h"

namespace qm::fonts {

enum class RowStatus {
    Ok,               // the file has every letter of the language
    Missing,          // no file by that name under the roots, or a name that is not looked for
    Unreadable,       // the file is not a font that can be read
    Lacks,            // the file lacks letters of the language
    UnknownLanguage,  // the file is a font, the language is not known
};

// "ok", "missing", "unreadable", "lacks", "unknown-language".
std::string_view StatusName(RowStatus status);

// Whether the status is a fault of the row's file: missing, unreadable or lacks.
bool IsFault(RowStatus status);

struct RowFontCheck {
    std::string fileName;    // the row's FileName, trimmed, as UTF-8
    std::string language;    // its Language, trimmed, as UTF-8
    std::optional<Path> path;  // the file found, if any
    RowStatus status = RowStatus::Missing;
    std::u32string lacks;    // Lacks: the letters lacking, in order
};

// Checks rows one after another. A file is looked for once per FileName and
// read once per path it resolves to, and a FileName and Language checked
// once, however many rows name them.
class RowFontChecker {
public:
    // The roots to look in, in order: DefaultRoots, or the one the user names.
    explicit RowFontChecker(std::vector<Path> roots);

    // A row given by its FileName and Language, trimmed, as UTF-8. The
    // result lives as long as the checker.
    const RowFontCheck& Check(std::string_view fileName, std::string_view language);

    std::size_t FilesRead() const { return files_.FilesRead(); }

private:
    std::vector<Path> roots_;
    RowFontCheck CheckOnce(std::string_view fileName, std::string_view language);

    std::map<std::string, std::optional<Path>, std::less<>> resolved_;  // by FileName
    std::map<std::string, RowFontCheck, std::less<>> checked_;          // by FileName, NUL, Language
    std::string key_;
    FontFileCache files_;
};

// Checks every row of every font, in order, and tells `each` the font's and
// the row's index (from 0) and the result, so a million rows need no room
// here. Texts come from the archive's code page (the system's ANSI code
// page; Windows-1252 elsewhere) as the editor shows them.
using RowFontReport = std::function<void(std::size_t font, std::size_t row, const RowFontCheck& check)>;
void CheckRowFonts(const Document& doc, RowFontChecker& checker, const RowFontReport& each);

} // namespace qm::fonts
