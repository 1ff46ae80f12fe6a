#include "Document.h"

namespace qm {

void TDocument::Clear()
{
    FontNames.clear();
    FontStreamTags.clear();
    FontStreams.clear();
    FontRows.clear();
    FontHeaders.clear();
}

} // namespace qm
