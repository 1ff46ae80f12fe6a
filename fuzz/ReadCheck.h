#pragma once
// One input of the archive reader, taken through the same steps as opening
// and then saving a file, with the results checked against each other.
// Shared by the libFuzzer target and the corpus replay test.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "archive/Document.h"

namespace qm::fuzz {

enum class Outcome {
    Rejected,      // reading failed with a qm::Exception
    WriteRefused,  // read, but encoding the rows failed with a qm::Exception
    RoundTripped,  // read, written, read back and written again identically
};

const char* OutcomeName(Outcome outcome);

// A broken promise of the reader or the writer. Deliberately not a
// qm::Exception, so that nothing treats it as an ordinary read error.
class CheckFailure : public std::logic_error {
public:
    explicit CheckFailure(const std::string& message) : std::logic_error(message) {}
};

// Both reading phases, as LoadArchive runs them, from the stream's start.
TDocument ReadDocument(TMemoryStream& archive);

// The archive bytes SaveArchive would write for the document.
std::unique_ptr<TMemoryStream> WriteDocument(TDocument& doc);

// Reads the bytes as an archive, and once more with a plain field-by-field
// reading kept here: both must accept or refuse the bytes alike and, when
// they accept, find the same fonts, streams and rows. Then writes the
// document, reads the result back and writes it once more; the second
// document must hold what the first one was saved as, and both writes must
// be the same bytes. Throws CheckFailure on any disagreement; an exception
// other than qm::Exception from reading or from the first write also leaves.
Outcome ReadCheck(const std::uint8_t* data, std::size_t size);

} // namespace qm::fuzz
