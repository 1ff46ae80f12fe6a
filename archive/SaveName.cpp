#include "SaveName.h"

namespace qm {

Path CompleteSaveName(const Path& chosen)
{
    if (!FileExists(chosen) && ExtractFileExt(chosen).empty())
        return ChangeFileExt(chosen, Path(".bin").native());
    return chosen;
}

} // namespace qm
