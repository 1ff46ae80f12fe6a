#include "Hashes.h"

#include <array>
#include <string_view>

#include "archive/RowSchema.h"
#include "platform/TextRoutines.h"

namespace qm {
namespace {

struct KnownHash {
    std::uint32_t hash;
    std::string_view name;
};

// The value types, then every row property.
constexpr auto kKnownHashes = [] {
    std::array<KnownHash, 3 + kRowSchema.size()> known{{
        {hash::kStringType, kStringTypeName},
        {hash::kIntType, kIntTypeName},
        {hash::kBoolType, kBoolTypeName},
    }};
    for (std::size_t i = 0; i < kRowSchema.size(); ++i)
        known[3 + i] = {kRowSchema[i].nameHash, kRowSchema[i].name};
    return known;
}();

} // namespace

ArchiveText HashNameAnsi(std::uint32_t h)
{
    // Never destroyed, so that the texts stay reachable until the very end.
    static const auto& names = *[] {
        auto* n = new std::array<ArchiveText, kKnownHashes.size()>;
        for (std::size_t i = 0; i < n->size(); ++i)
            (*n)[i] = ArchiveText::Permanent(kKnownHashes[i].name);
        return n;
    }();
    for (std::size_t i = 0; i < kKnownHashes.size(); ++i)
        if (kKnownHashes[i].hash == h)
            return names[i];
    return ArchiveText(UpperHex(h, 8));
}

} // namespace qm
