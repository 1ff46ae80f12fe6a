// libFuzzer target: arbitrary bytes through the in-memory archive reader and,
// when they read, through a save and a second load and save (see ReadCheck).
//
// A qm::Exception while reading or encoding is the expected way to refuse
// bad data. Everything else is a finding: a sanitizer report, a crash, an
// out-of-memory, a broken round trip, or any other exception.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "fuzz/ReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        qm::fuzz::ReadCheck(data, size);
    } catch (const qm::fuzz::CheckFailure& e) {
        std::fprintf(stderr, "==ReadCheck== round trip failed: %s\n", e.what());
        std::abort();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "==ReadCheck== unexpected %s: %s\n", typeid(e).name(), e.what());
        std::abort();
    }
    return 0;
}
