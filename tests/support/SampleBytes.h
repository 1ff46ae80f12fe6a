#pragma once
// The sample archive's fonts, as bytes made by the tests' archive builder
// (not by the writer under test), optionally edited first.
#include <functional>
#include <vector>

#include "tests/support/ArchiveBuilder.h"
#include "tools/SampleArchive.h"

namespace qm::test {

inline Bytes SampleBytes(const std::function<void(std::vector<SampleFont>&)>& edit = {})
{
    std::vector<SampleFont> fonts = SampleFonts();
    if (edit)
        edit(fonts);
    std::vector<DirEntry> dir;
    std::vector<Bytes> objects;
    for (const SampleFont& f : fonts) {
        dir.push_back({f.name, f.words.Word1, f.words.Word2});
        std::vector<Bytes> rows;
        for (const SampleRow& r : f.rows)
            rows.push_back(Row(r.fileName, r.language, static_cast<std::uint32_t>(r.height), r.drawScale ? 1 : 0));
        objects.push_back(FontObject({RowStream(rows)}));
    }
    return Archive(dir, objects);
}

} // namespace qm::test
