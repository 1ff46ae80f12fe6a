#pragma once
// The sizes of the archive's fixed parts, shared by the reader and the
// writer. All values are little-endian.
#include <cstddef>

namespace qm::layout {

inline constexpr std::size_t kMagic = 4;
// "GAR3", a reserved word, "DOC5", the directory's size, the font count.
inline constexpr std::size_t kArchiveHeader = 5 * 4;
// Per font: a word 1 (16 bits), Word1, Word2, the name's length (16 bits);
// then the name.
inline constexpr std::size_t kDirectoryEntry = 2 + 4 + 4 + 2;
// Every object: magic "GEC0", class hash, version 1 (16 bits), data size,
// trailer size, property block size, property count (16 bits).
inline constexpr std::size_t kObjectHeader = kMagic + 4 + 2 + 4 + 4 + 4 + 2;
// The fields between the class hash and the property count.
inline constexpr std::size_t kObjectHeaderSizes = 2 + 4 + 4 + 4;
// A property record: type hash, name hash, data size; then the data.
inline constexpr std::size_t kRecordHead = 4 + 4 + 4;
// A text property's data: its length (16 bits), then its bytes.
inline constexpr std::size_t kTextLength = 2;
// An integer or boolean property's data: the value.
inline constexpr std::size_t kValue = 4;
// A trailer entry: hash, a word 1 (16 bits), a word 0.
inline constexpr std::size_t kTrailerEntry = 4 + 2 + 4;
// The property count is counted into the block size, and the block size
// into the data size.
inline constexpr std::size_t kPropertyCount = 2;
inline constexpr std::size_t kBlockSize = 4;

} // namespace qm::layout
