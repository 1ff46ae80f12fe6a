#pragma once
// The 32-bit hashes of the archive format, and their names.
#include <cstdint>

#include "platform/ArchiveText.h"

namespace qm {

namespace hash {
inline constexpr std::uint32_t kStringType = 0xA83E6117;  // class bCString
inline constexpr std::uint32_t kIntType = 0x0B888030;
inline constexpr std::uint32_t kBoolType = 0x7C94B391;
inline constexpr std::uint32_t kFileName = 0xAB93AA26;
inline constexpr std::uint32_t kLanguage = 0xD230A5A9;
inline constexpr std::uint32_t kRefPhysicalHeight = 0x9118D2F8;
inline constexpr std::uint32_t kDrawScale = 0x5EF8295B;
inline constexpr std::uint32_t kFontClass = 0xBE1FA659;
inline constexpr std::uint32_t kRowClass = 0x0383AD7D;
inline constexpr std::uint32_t kRowStreamType = 0x2DE4DD1D;
inline constexpr std::uint32_t kRowStreamName = 0x18455B3C;
inline constexpr std::uint32_t kTrailerEnd = 0x84ADA072;
} // namespace hash

// The name of a known type or property hash (the value types and the row
// properties); any other hash as exactly 8 upper-case hexadecimal digits.
// As 8-bit text, as the document stores it.
ArchiveText HashNameAnsi(std::uint32_t hash);

} // namespace qm
