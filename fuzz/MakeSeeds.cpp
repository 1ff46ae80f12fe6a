// Writes the seed archives of the fuzz corpus into a folder:
//   qm_make_seeds <folder>
// The bytes come from the tests' archive builder (tests/support/ArchiveBuilder.h).
// The ok-* seeds whose rows hold the four known properties are exactly what
// the editor saves, which is checked here against its own writer; the rest
// reach reader paths the writer never produces (undecoded property types,
// values stored under another type, several row streams in one font object,
// fewer font objects than fonts).
//
// The name tells what reading the file should give (the replay test holds
// them to it): ok-* reads and saves, refused-* reads but cannot be saved.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/Format.h"
#include "tests/support/ArchiveBuilder.h"

namespace {

using namespace qm::test;

Bytes Str(std::uint32_t name, const std::string& text) { return StringProp(name, text); }
Bytes Int(std::uint32_t name, std::int32_t v) { return IntProp(kInt, name, static_cast<std::uint32_t>(v)); }
Bytes Bool(std::uint32_t name, std::int32_t v) { return IntProp(kBool, name, static_cast<std::uint32_t>(v)); }
Bytes Other(std::uint32_t type, std::uint32_t name, const std::string& raw) { return Record(type, name, Bytes().text(raw)); }

// A row stream of hand-made rows, each a list of property records.
Bytes HandRowStream(const std::vector<std::vector<Bytes>>& rows)
{
    std::vector<Bytes> objects;
    for (const auto& records : rows)
        objects.push_back(Object(kRowClass, records, RowTrailer()));
    return RowStream(objects);
}

struct Font {
    DirEntry entry;
    std::vector<Bytes> rows;  // Row(...) objects
};

// One font object per font, each with one row stream.
Bytes Fonts(const std::vector<Font>& fonts)
{
    std::vector<DirEntry> dir;
    std::vector<Bytes> objects;
    for (const Font& f : fonts) {
        dir.push_back(f.entry);
        objects.push_back(FontObject({RowStream(f.rows)}));
    }
    return Archive(dir, objects);
}

// The bytes, after checking that the editor writes them back unchanged.
Bytes AsSaved(const Bytes& bytes)
{
    qm::ByteBuffer in(bytes.b.data(), bytes.size());
    qm::Document doc = qm::ReadArchive(in);
    const auto saved = qm::EncodeArchive(doc);
    if (std::vector<std::uint8_t>(saved->Data(), saved->Data() + saved->Size()) != bytes.b)
        throw std::runtime_error("the editor does not save a seed as it was built");
    return bytes;
}

void Save(const std::string& folder, const char* name, const Bytes& bytes)
{
    const std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.b.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + path);
    std::printf("%6zu  %s\n", bytes.size(), name);
}

void MakeAll(const std::string& out)
{
    Save(out, "ok-empty.bin", AsSaved(Archive({}, {})));
    {
        const Bytes bytes = AsSaved(Fonts({{{"Sans", 7, 0x10001}, {Row("a.fnt", "EN", 18, 1)}}}));
        if (bytes.size() != 261)
            throw std::runtime_error("one font with one row should take 261 bytes");
        Save(out, "ok-one-font-one-row.bin", bytes);
    }
    Save(out, "ok-several-fonts.bin",
         AsSaved(Fonts({
             {{"Default", 1, 2}, {Row("default.fnt", "EN", 16, 1), Row("default_de.fnt", "DE", 16, 1)}},
             {{"Gr\xF6\xDF" "e \x80", 0xFFFFFFFF, 0}, {Row("big.fnt", "", 0x80000000, 0)}},
             {{"Title", 0, 0x7FFFFFFF},
              {Row("title.fnt", "EN", 48, 0), Row("title_pl.fnt", "PL", 1024, 2147483647),
               Row("t.fnt", "RU", 0xFFFFFFFF, 0xFFFFFFFF)}},
         })));
    Save(out, "ok-zero-rows.bin", AsSaved(Fonts({{{"Empty", 3, 4}, {}}, {{"One", 5, 6}, {Row("one.fnt", "FR", 12, 1)}}})));
    {
        // Undecoded types are skipped whatever their size; of two properties
        // of one name, the one LastPropertyNamed gives counts; values stored
        // as text are parsed.
        const Bytes stream = HandRowStream({
            {Other(0x1234ABCD, 0x0BADF00D, std::string("\x01\x02\x03\x04\x05\x06", 6)),
             Str(kFileName, "  first.fnt "), Str(kLanguage, "EN"), Other(0x55AA55AA, kFileName, ""),
             Str(kFileName, "second.fnt"), Int(kHeight, 20), Bool(kScale, 1), Int(0x00C0FFEE, 99)},
            {Str(kHeight, " 0x1F"), Str(kScale, "$10"), Bool(kLanguage, 7)},
            {},
        });
        Save(out, "ok-unknown-property.bin", Archive({{"Odd", 9, 9}}, {FontObject({stream})}));
    }
    {
        // Three fonts, two font objects: the first holds two row streams (the
        // second one wins), the second holds none, the third font has no object.
        const Bytes a = HandRowStream({{Str(kFileName, "a.fnt"), Int(kHeight, 10)}});
        const Bytes b = HandRowStream({{Str(kFileName, "b.fnt")}, {Str(kLanguage, "IT")}});
        Save(out, "ok-shared-records.bin",
             Archive({{"First", 1, 1}, {"Second", 2, 2}, {"Third", 3, 3}}, {FontObject({a, b}), FontObject({})}));
    }
    {
        const Bytes stream = HandRowStream({{Str(kFileName, "x.fnt"), Str(kHeight, "tall")}});
        Save(out, "refused-height-text.bin", Archive({{"Bad", 0, 0}}, {FontObject({stream})}));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        MakeAll(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
