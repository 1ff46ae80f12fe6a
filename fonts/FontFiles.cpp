#include "fonts/FontFiles.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace qm::fonts {
namespace {

// The UTF-8 bytes of a name with A to Z and the Latin-1 capitals (U+00C0 to
// U+00DE but for U+00D7) made small; anything else as it is.
std::string FoldCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 0x20);
        } else if (c == 0xC3 && i + 1 < utf8.size()) {
            // U+00C0..U+00FF is C3 80..C3 BF; the capitals are C3 80..C3 9E.
            auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                next = static_cast<unsigned char>(next + 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(next);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string NameUtf8(const Path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

Path PathOfUtf8(std::string_view text) { return Path(std::u8string(text.begin(), text.end())); }

// The parts of the name, or none when it is not to be looked for.
std::optional<std::vector<std::string_view>> PartsOf(std::string_view fileName)
{
    // A name that starts at a root, or that ends in a separator (a folder).
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    if (fileName.empty() || separator(fileName.front()) || separator(fileName.back()))
        return std::nullopt;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= fileName.size()) {
        const std::size_t end = std::min(fileName.find_first_of("/\\", start), fileName.size());
        const std::string_view part = fileName.substr(start, end - start);
        // "C:" names a drive; ".." climbs out.
        if (part == ".." || part.find(':') != std::string_view::npos)
            return std::nullopt;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

// The entry of `folder` named `part`, or one that equals it but for letter case.
std::optional<Path> EntryOf(const Path& folder, std::string_view part, bool last)
{
    std::error_code error;
    const Path exact = folder / PathOfUtf8(part);
    const auto status = std::filesystem::status(exact, error);
    const auto fits = [last](std::filesystem::file_type type) {
        return last ? type != std::filesystem::file_type::directory && type != std::filesystem::file_type::not_found &&
                          type != std::filesystem::file_type::none
                    : type == std::filesystem::file_type::directory;
    };
    if (!error && fits(status.type()))
        return exact;
    const std::string wanted = FoldCase(part);
    std::optional<Path> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const Path& candidate = it->path();
        if (FoldCase(NameUtf8(candidate)) != wanted)
            continue;
        std::error_code typeError;
        if (!fits(std::filesystem::status(candidate, typeError).type()) || typeError)
            continue;
        if (!found || candidate.filename() < found->filename())
            found = candidate;
    }
    return found;
}

} // namespace

std::vector<Path> DefaultRoots(const Path& archive)
{
    std::error_code error;
    Path folder = std::filesystem::absolute(archive, error).lexically_normal().parent_path();
    if (error)
        folder = archive.parent_path();
    std::vector<Path> roots;
    while (!folder.empty()) {
        roots.push_back(folder);
        const Path up = folder.parent_path();
        if (up == folder)
            break;
        folder = up;
    }
    return roots;
}

std::optional<Path> ResolveFontFile(const Path& root, std::string_view fileName)
{
    const auto parts = PartsOf(fileName);
    if (!parts)
        return std::nullopt;
    Path at = root;
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const auto next = EntryOf(at, (*parts)[i], i + 1 == parts->size());
        if (!next)
            return std::nullopt;
        at = *next;
    }
    return at;
}

std::optional<Path> ResolveFontFile(const std::vector<Path>& roots, std::string_view fileName)
{
    for (const Path& root : roots)
        if (auto path = ResolveFontFile(root, fileName))
            return path;
    return std::nullopt;
}

} // namespace qm::fonts
