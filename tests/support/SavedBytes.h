#pragma once
// A document's saved bytes as one string, or the message of the save's
// failure, so that two ways of saving can be compared in one assertion.
#include <string>
#include <vector>

#include "archive/Format.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TempDir.h"

namespace qm::test {

// The bytes SaveArchive writes into `dir` (in pieces, never assembled), or
// "failed: " and the message.
inline std::string SavedToFile(const Document& doc, const TempDir& dir)
{
    try {
        SaveArchive(doc, dir / "saved.bin");
        const std::vector<std::uint8_t> bytes = ReadBytes(dir / "saved.bin");
        return std::string(bytes.begin(), bytes.end());
    } catch (const Exception& e) {
        return std::string("failed: ") + e.what();
    }
}

inline std::string SavedToFile(const Document& doc) { return SavedToFile(doc, TempDir()); }

// The bytes EncodeArchive assembles, or "failed: " and the message.
inline std::string Encoded(const Document& doc)
{
    try {
        const std::vector<std::uint8_t> bytes = EncodeDocument(doc);
        return std::string(bytes.begin(), bytes.end());
    } catch (const Exception& e) {
        return std::string("failed: ") + e.what();
    }
}

} // namespace qm::test
