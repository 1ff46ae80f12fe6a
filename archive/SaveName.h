#pragma once
#include "platform/Files.h"

namespace qm {

// The file a save writes for the name chosen in the save dialog: a new name
// whose last component has no extension gets ".bin"; an existing file, and
// a name with an extension (even a lone trailing dot), stay as they are.
Path CompleteSaveName(const Path& chosen);

} // namespace qm
