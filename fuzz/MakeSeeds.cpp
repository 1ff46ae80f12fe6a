// Writes the seed archives of the fuzz corpus into a folder:
//   qm_make_seeds <folder>
// Most come from the editor's own writer; the rest are assembled byte by
// byte here to reach reader paths the writer never produces (undecoded
// property types, values stored under another type, several row streams in
// one font object, fewer font objects than fonts).
//
// The name tells what reading the file should give (the replay test holds
// them to it): ok-* reads and saves, refused-* reads but cannot be saved.
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Format.h"

namespace {

using namespace qm;

// Little-endian bytes, for the parts assembled by hand.
class Bytes {
public:
    Bytes& U16(std::uint32_t v) { return Put(v, 2); }
    Bytes& U32(std::uint32_t v) { return Put(v, 4); }
    Bytes& Text(std::string_view t)
    {
        data_.insert(data_.end(), t.begin(), t.end());
        return *this;
    }
    Bytes& Append(const std::vector<std::uint8_t>& b)
    {
        data_.insert(data_.end(), b.begin(), b.end());
        return *this;
    }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::size_t size() const { return data_.size(); }

private:
    Bytes& Put(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            data_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<std::uint8_t> data_;
};

void ObjectHeader(Bytes& b, std::uint32_t classHash, std::size_t blockSize, std::uint32_t trailerSize,
                  std::uint16_t count)
{
    b.Text("GEC0").U32(classHash).U16(1);
    b.U32(static_cast<std::uint32_t>(blockSize + 4)).U32(trailerSize).U32(static_cast<std::uint32_t>(blockSize));
    b.U16(count);
}

void Trailer(Bytes& b, std::initializer_list<std::uint32_t> hashes)
{
    for (std::uint32_t h : hashes)
        b.U32(h).U16(1).U32(0);
}

// Property records of one hand-made row.
struct Prop {
    std::uint32_t type;
    std::uint32_t name;
    std::string data;  // the text of a string, else the raw record data
    std::int32_t value = 0;
};

Prop Str(std::uint32_t name, std::string text) { return {hash::kStringType, name, std::move(text)}; }
Prop Int(std::uint32_t name, std::int32_t v) { return {hash::kIntType, name, {}, v}; }
Prop Bool(std::uint32_t name, std::int32_t v) { return {hash::kBoolType, name, {}, v}; }
Prop Other(std::uint32_t type, std::uint32_t name, std::string raw) { return {type, name, std::move(raw)}; }

std::vector<std::uint8_t> HandRowStream(const std::vector<std::vector<Prop>>& rows)
{
    Bytes s;
    s.U32(static_cast<std::uint32_t>(rows.size()));
    for (const auto& row : rows) {
        Bytes props;
        for (const Prop& p : row) {
            props.U32(p.type).U32(p.name);
            if (p.type == hash::kStringType)
                props.U32(static_cast<std::uint32_t>(p.data.size() + 2))
                    .U16(static_cast<std::uint32_t>(p.data.size()))
                    .Text(p.data);
            else if (p.type == hash::kIntType || p.type == hash::kBoolType)
                props.U32(4).U32(static_cast<std::uint32_t>(p.value));
            else
                props.U32(static_cast<std::uint32_t>(p.data.size())).Text(p.data);
        }
        ObjectHeader(s, hash::kRowClass, props.size() + 2, kRowTrailerSize, static_cast<std::uint16_t>(row.size()));
        s.Append(props.data());
        Trailer(s, {hash::kRowClass, hash::kTrailerEnd});
    }
    return s.data();
}

struct Row {
    std::string fileName, language;
    std::int32_t height, scale;
};
struct Font {
    std::string name;
    std::uint32_t word1, word2;
    std::vector<Row> rows;
};

TDocument MakeDocument(const std::vector<Font>& fonts)
{
    TDocument doc;
    for (const Font& f : fonts) {
        doc.FontNames.emplace_back(f.name);
        doc.FontHeaders.push_back({f.word1, f.word2});
        doc.FontStreamTags.emplace_back();
        TFontRows rows;
        for (const Row& r : f.rows)
            rows.push_back({
                {HashNameAnsi(hash::kStringType), HashNameAnsi(hash::kFileName), AnsiString(r.fileName)},
                {HashNameAnsi(hash::kStringType), HashNameAnsi(hash::kLanguage), AnsiString(r.language)},
                {HashNameAnsi(hash::kIntType), HashNameAnsi(hash::kRefPhysicalHeight), DecimalText(r.height)},
                {HashNameAnsi(hash::kBoolType), HashNameAnsi(hash::kDrawScale), DecimalText(r.scale)},
            });
        doc.FontRows.push_back(std::move(rows));
    }
    return doc;
}

// The archive as the editor saves it, taken from the in-memory writer.
std::vector<std::uint8_t> Saved(TDocument& doc)
{
    const auto archive = EncodeArchive(doc);
    return {archive->Memory(), archive->Memory() + archive->Size()};
}

// A document whose row streams are hand-made, framed by the editor's writer.
std::vector<std::uint8_t> SavedWithStreams(const std::vector<Font>& fonts,
                                           const std::vector<std::vector<std::uint8_t>>& streams)
{
    TDocument doc = MakeDocument(fonts);
    for (const auto& s : streams)
        doc.FontStreams.push_back(std::make_unique<TMemoryStream>(s.data(), s.size()));
    const auto archive = WriteArchive(doc);
    return {archive->Memory(), archive->Memory() + archive->Size()};
}

// A whole archive by hand: the directory lists every font; font objects
// follow for the first objects.size() of them, each with its row streams.
std::vector<std::uint8_t> HandArchive(const std::vector<Font>& fonts,
                                      const std::vector<std::vector<std::vector<std::uint8_t>>>& objects)
{
    Bytes dir;
    for (const Font& f : fonts)
        dir.U16(1).U32(f.word1).U32(f.word2).U16(static_cast<std::uint32_t>(f.name.size())).Text(f.name);
    Bytes a;
    a.Text("GAR3").U32(0).Text("DOC5").U32(static_cast<std::uint32_t>(dir.size() + 4));
    a.U32(static_cast<std::uint32_t>(fonts.size())).Append(dir.data());
    a.U32(static_cast<std::uint32_t>(objects.size()));
    for (const auto& streams : objects) {
        Bytes records;
        for (const auto& s : streams) {
            records.U32(hash::kRowStreamType).U32(hash::kRowStreamName).U32(static_cast<std::uint32_t>(s.size()));
            records.Append(s);
        }
        ObjectHeader(a, hash::kFontClass, records.size() + 2, kFontTrailerSize,
                     static_cast<std::uint16_t>(streams.size()));
        a.Append(records.data());
        Trailer(a, {hash::kFontClass, 0xDFE7EA71, 0xAFCCCC2C, 0xC342BA22, 0x3C184050, 0x1183CDCF, hash::kTrailerEnd});
    }
    return a.data();
}

void Save(const std::string& folder, const char* name, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + path);
    std::printf("%6zu  %s\n", bytes.size(), name);
}

void MakeAll(const std::string& out)
{
    {
        TDocument doc;
        Save(out, "ok-empty.bin", Saved(doc));
    }
    {
        TDocument doc = MakeDocument({{"Sans", 7, 0x10001, {{"a.fnt", "EN", 18, 1}}}});
        const auto bytes = Saved(doc);
        if (bytes.size() != 261)
            throw std::runtime_error("one font with one row should take 261 bytes");
        Save(out, "ok-one-font-one-row.bin", bytes);
    }
    {
        TDocument doc = MakeDocument({
            {"Default", 1, 2, {{"default.fnt", "EN", 16, 1}, {"default_de.fnt", "DE", 16, 1}}},
            {"Gr\xF6\xDF" "e \x80", 0xFFFFFFFF, 0, {{"big.fnt", "", -2147483647 - 1, 0}}},
            {"Title", 0, 0x7FFFFFFF,
             {{"title.fnt", "EN", 48, 0}, {"title_pl.fnt", "PL", 1024, 2147483647}, {"t.fnt", "RU", -1, -1}}},
        });
        Save(out, "ok-several-fonts.bin", Saved(doc));
    }
    {
        TDocument doc = MakeDocument({{" Empty\t", 3, 4, {}}, {"One", 5, 6, {{"one.fnt", "FR", 12, 1}}}});
        Save(out, "ok-zero-rows.bin", Saved(doc));
    }
    {
        // Undecoded types are skipped whatever their size; the last of two
        // properties of one name wins; values stored as text are parsed.
        const auto stream = HandRowStream({
            {Other(0x1234ABCD, 0x0BADF00D, std::string("\x01\x02\x03\x04\x05\x06", 6)),
             Str(hash::kFileName, "  first.fnt "), Str(hash::kLanguage, "EN"), Other(0x55AA55AA, hash::kFileName, ""),
             Str(hash::kFileName, "second.fnt"), Int(hash::kRefPhysicalHeight, 20), Bool(hash::kDrawScale, 1),
             Int(0x00C0FFEE, 99)},
            {Str(hash::kRefPhysicalHeight, " 0x1F"), Str(hash::kDrawScale, "$10"), Bool(hash::kLanguage, 7)},
            {},
        });
        Save(out, "ok-unknown-property.bin", SavedWithStreams({{"Odd", 9, 9, {}}}, {stream}));
    }
    {
        // Three fonts, two font objects: the first holds two row streams (the
        // second one wins), the second holds none, the third font has no object.
        const auto a = HandRowStream({{Str(hash::kFileName, "a.fnt"), Int(hash::kRefPhysicalHeight, 10)}});
        const auto b = HandRowStream({{Str(hash::kFileName, "b.fnt")}, {Str(hash::kLanguage, "IT")}});
        Save(out, "ok-shared-records.bin",
             HandArchive({{"First", 1, 1, {}}, {"Second", 2, 2, {}}, {"Third", 3, 3, {}}}, {{a, b}, {}}));
    }
    {
        const auto stream = HandRowStream({{Str(hash::kFileName, "x.fnt"), Str(hash::kRefPhysicalHeight, "tall")}});
        Save(out, "refused-height-text.bin", SavedWithStreams({{"Bad", 0, 0, {}}}, {stream}));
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
