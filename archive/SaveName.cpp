/*
 * Adds ".bin" to a new save name that has no extension.
 */
#include "SaveName.h"

namespace qm {

Path CompleteSaveName(const Path& chosen)
{
    if (!FileExists(chosen) && ExtensionOf(chosen).empty())
        return WithExtension(chosen, Path(".bin").native());
    return chosen;
}

} // namespace qm
