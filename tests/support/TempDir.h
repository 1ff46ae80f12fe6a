/*
 * Builds a per-test folder path under the system temporary directory from two random draws,
 * creates it, and deletes it with its contents when the object goes away. ReadBytes and WriteBytes
 * move a whole file's bytes in and out of such folders.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace qm::test {

class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        // If a folder of that name already exists, create_directories leaves it and the test uses
        // it as it is.
        path_ = std::filesystem::temp_directory_path() / ("quillmark-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing; a failed removal just leaves
        // the folder behind.
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that exactly one object removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the entries in the folder.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // Entries come in no specified order, and subfolders are listed too.
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    // Any existing file is truncated; a failure to open or write is not reported.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace qm::test
