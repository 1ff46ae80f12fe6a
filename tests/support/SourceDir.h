#pragma once
// The project's source folder, where the tests find the sample archive and
// the fuzz corpus. The build names it; QM_SOURCE_DIR in the environment
// overrides it (for a test binary moved elsewhere).
#include <cstdlib>
#include <filesystem>

namespace qm::test {

inline std::filesystem::path SourceDir()
{
    if (const char* dir = std::getenv("QM_SOURCE_DIR"); dir && *dir)
        return std::filesystem::path(dir);
    return std::filesystem::path(QM_TEST_SOURCE_DIR);
}

} // namespace qm::test
