#pragma once
// One input of the archive reader, read and encoded in memory as opening and
// then saving a file read and encode it, with the results checked against
// each other. Shared by the libFuzzer target and the corpus replay test.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qm::check {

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

// Reads the bytes from memory as an archive (ReadArchive), and once more
// with a plain field-by-field reading kept here: both must accept or refuse
// the bytes alike and, when they accept, find the same fonts, records and
// rows. Then encodes the document (EncodeArchive), reads the result back and
// encodes it once more; the second document must hold what the first one
// was saved as, and both encodings must be the same bytes. Throws
// CheckFailure on any disagreement; an exception other than qm::Exception
// from reading or from the first encoding also leaves.
Outcome ReadCheck(const std::uint8_t* data, std::size_t size);

} // namespace qm::check
