#pragma once
// What the editor does with an archive when it opens it and saves it
// without edits, and whether that keeps the file byte for byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ByteBuffer.h"

namespace qm::text {

struct CheckReport {
    std::size_t fonts = 0;
    std::size_t rows = 0;
    std::size_t size = 0;  // of the file

    // The editor's open and save write exactly the file's bytes.
    bool unchanged = false;
    // Not empty: the editor's save fails with this message.
    std::string saveError;
    // When the save succeeds and changes the file: the size it writes and
    // the first byte that differs.
    std::size_t savedSize = 0;
    std::size_t firstDifference = 0;
    // dump, then build, gives the file's bytes. It can differ from
    // `unchanged`: the editor shows the first font on opening, and its
    // table keeps DrawScale to 0 and 1 and turns a RefPhysicalHeight that is
    // not a number into 0.
    bool textKeeps = false;

    // How the save changes the file, one line per kind, with places.
    std::vector<std::string> changes;
    // What the save keeps but is worth knowing.
    std::vector<std::string> notes;
};

// Reads the archive as the editor opens it (failing with qm::Exception
// when it cannot), saves it in memory as the editor would right after
// opening it, and compares. The changes are explained field by field from
// what the archive reader tells of the fields it reads. A read error names `subject` where it says where the
// bytes end: "the archive", or a file's name in double quotes.
CheckReport CheckArchive(const std::uint8_t* data, std::size_t size, const std::string& subject = "the archive");
// How the check reads. Lean: a row that a save writes as the file holds
// it is looked at whole, and the saves are compared with the file where
// they lie. EveryField: every field of every row is looked at, and both
// saves are assembled in memory; the same report, as a reference for the
// lean reading.
enum class CheckReading { Lean, EveryField };
// The same for the archive in `file`, read where it is: the lean check
// holds no other copy of it.
CheckReport CheckArchive(std::shared_ptr<const ByteBuffer> file, const std::string& subject,
                         CheckReading reading = CheckReading::Lean);

// The report as text, ending in a line feed.
std::string FormatCheckReport(const CheckReport& report, std::string_view fileName);

} // namespace qm::text
