#include "SteamLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace qm {
namespace {

// One piece of KeyValues text.
struct Token {
    enum class Kind { String, Open, Close, End, Bad } kind = Kind::End;
    std::string text;  // a String's text, its escapes undone
};

class VdfTokens {
public:
    explicit VdfTokens(std::string_view text) : text_(text) {}

    Token Next()
    {
        for (;;) {
            SkipBlanksAndComments();
            if (at_ >= text_.size())
                return {Token::Kind::End, {}};
            const char c = text_[at_];
            if (c == '{' || c == '}') {
                ++at_;
                return {c == '{' ? Token::Kind::Open : Token::Kind::Close, {}};
            }
            Token token = c == '"' ? Quoted() : Bare();
            // A condition after a key or value ("[$WIN32]") says on which
            // systems it holds; it is not a key or value of its own.
            if (token.kind == Token::Kind::String && c != '"' && token.text.size() >= 2 &&
                token.text.front() == '[' && token.text.back() == ']')
                continue;
            return token;
        }
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

    void SkipBlanksAndComments()
    {
        while (at_ < text_.size()) {
            if (IsBlank(text_[at_])) {
                ++at_;
            } else if (text_.compare(at_, 2, "//") == 0) {
                const std::size_t end = text_.find('\n', at_);
                at_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    Token Quoted()
    {
        Token token{Token::Kind::String, {}};
        for (++at_; at_ < text_.size(); ++at_) {
            char c = text_[at_];
            if (c == '"') {
                ++at_;
                return token;
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                c = text_[++at_];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
                else if (c != '\\' && c != '"')
                    token.text += '\\';  // not an escape: kept as written
            }
            token.text += c;
        }
        return {Token::Kind::Bad, {}};  // the text ends inside the string
    }

    Token Bare()
    {
        Token token{Token::Kind::String, {}};
        while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '"' && text_[at_] != '{' &&
               text_[at_] != '}')
            token.text += text_[at_++];
        return token;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool IsNumber(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A path from UTF-8 text; none when the text is no path on this system.
std::optional<Path> PathFromUtf8(const std::string& text)
{
    try {
        return Path(std::u8string(text.begin(), text.end()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsFolder(const Path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// The file's text; empty when it cannot be read or is too large to be one.
std::string ReadLibraryFoldersFile(const Path& path)
{
    struct TooLarge {};
    std::string text;
    try {
        std::size_t size = 0;
        ReadWholeFile(
            path,
            [&text](std::size_t n) {
                if (n > kMaxLibraryFoldersFile)
                    throw TooLarge{};
                text.resize(n);
                return reinterpret_cast<std::uint8_t*>(text.data());
            },
            size);
        text.resize(size);
    } catch (...) {
        return {};
    }
    return text;
}

// At most this many folders are taken from one libraryfolders.vdf: each
// costs a look at the disk, and Steam writes a handful.
constexpr std::size_t kMaxListedFolders = 256;

// Adds `folder` unless it is not a folder or is one already listed.
void AddFolder(std::vector<Path>& folders, const Path& folder)
{
    if (folder.empty() || !folder.is_absolute() || !IsFolder(folder))
        return;
    for (const Path& known : folders) {
        std::error_code ec;
        if (std::filesystem::equivalent(known, folder, ec))
            return;
    }
    folders.push_back(folder);
}

} // namespace

std::vector<std::string> ParseLibraryFolders(std::string_view vdf)
{
    std::vector<std::string> paths;
    VdfTokens tokens(vdf);
    // The keys of the open blocks, outermost first; only the first two are
    // looked at, the depth is counted beyond them.
    std::vector<std::string> blocks;
    std::size_t depth = 0;
    const auto inLibraryFolders = [&] { return depth >= 1 && EqualsIgnoringCase(blocks[0], "libraryfolders"); };
    for (;;) {
        Token key = tokens.Next();
        if (key.kind == Token::Kind::Close) {
            if (depth == 0)
                return paths;  // a brace that closes nothing
            if (--depth < blocks.size())
                blocks.pop_back();
            continue;
        }
        if (key.kind != Token::Kind::String)
            return paths;  // the end, or bad text
        const Token value = tokens.Next();
        if (value.kind == Token::Kind::Open) {
            if (depth < 2)
                blocks.push_back(std::move(key.text));
            ++depth;
        } else if (value.kind == Token::Kind::String) {
            if (inLibraryFolders() &&
                ((depth == 2 && EqualsIgnoringCase(key.text, "path")) || (depth == 1 && IsNumber(key.text))))
                paths.push_back(value.text);
        } else {
            return paths;  // a key without a value
        }
    }
}

std::vector<Path> SteamLibraryFolders(const SteamSearch& search)
{
    std::vector<Path> steamFolders;
    if (!search.steamPath.empty())
        steamFolders.push_back(search.steamPath);
    if (!search.home.empty()) {
        steamFolders.push_back(search.home / ".local" / "share" / "Steam");
        steamFolders.push_back(search.home / ".steam" / "steam");
    }

    std::vector<Path> libraries;
    for (const Path& steam : steamFolders) {
        const std::size_t before = libraries.size();
        AddFolder(libraries, steam);
        if (libraries.size() == before)
            continue;  // missing, or a Steam folder already searched
        std::vector<std::string> listed = ParseLibraryFolders(
            ReadLibraryFoldersFile(steam / "steamapps" / "libraryfolders.vdf"));
        if (listed.size() > kMaxListedFolders)
            listed.resize(kMaxListedFolders);
        for (const std::string& text : listed)
            if (const std::optional<Path> folder = PathFromUtf8(text))
                AddFolder(libraries, *folder);
    }
    return libraries;
}

std::optional<Path> FindGameArchive(const SteamSearch& search)
{
    for (const Path& library : SteamLibraryFolders(search)) {
        const Path archive = library / "steamapps" / "common" / "corvane" / "data" / "compiled" / "raw" / "library" /
                             "compiled_fonts.bin";
        std::error_code ec;
        if (std::filesystem::is_regular_file(archive, ec))
            return Path(archive).make_preferred();
    }
    return std::nullopt;
}

SteamSearch SystemSteamSearch()
{
    SteamSearch search;
#ifdef _WIN32
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath", RRF_RT_REG_SZ, nullptr, nullptr,
                       &bytes) == ERROR_SUCCESS &&
        bytes > 0) {
        std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath", RRF_RT_REG_SZ, nullptr,
                           value.data(), &bytes) == ERROR_SUCCESS) {
            value.resize(bytes / sizeof(wchar_t));
            while (!value.empty() && value.back() == L'\0')
                value.pop_back();
            search.steamPath = Path(value);
        }
    }
#else
    if (const char* home = std::getenv("HOME"); home && *home)
        search.home = Path(home);
#endif
    return search;
}

} // namespace qm
