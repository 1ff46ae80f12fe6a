// libFuzzer target: arbitrary bytes through the archive reader, in memory,
// and, when they read, through an encode, a second read and a second encode,
// all checked against each other and against a plain reading (see
// check/ReadCheck.h).
//
// A qm::Exception while reading or encoding is the expected way to refuse
// bad data. Everything else is a finding: a sanitizer report, a crash, an
// out-of-memory, a broken round trip, or any other exception.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "check/ReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        qm::check::ReadCheck(data, size);
    } catch (const qm::check::CheckFailure& e) {
        std::fprintf(stderr, "==ReadCheck== round trip failed: %s\n", e.what());
        std::abort();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "==ReadCheck== unexpected %s: %s\n", typeid(e).name(), e.what());
        std::abort();
    }
    return 0;
}
