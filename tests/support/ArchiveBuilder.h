/*
 * Writes everything little-endian and nests pieces: records hold a type, a name, a size and a
 * payload, objects hold a header, a record count, records and a trailer, and an archive holds
 * magics, a directory, an object count and objects. The option structs let a test write wrong
 * sizes, magics, header words or counts on purpose.
 */
#pragma once
// Builds archive bytes by hand, field by field, independently of the
// program's writer, so that tests can compare the writer against it and feed
// the reader with files the writer would never produce.
#include <cstdint>
#include <string>
#include <vector>

namespace qm::test {

// Each writer appends to b and returns *this, so calls chain.
struct Bytes {
    std::vector<std::uint8_t> b;

    // Only the low 16 bits are written: 0x1234 gives bytes 34 12.
    Bytes& u16(std::uint32_t v)
    {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    // 0x0383AD7D gives bytes 7D AD 83 03.
    Bytes& u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    // Raw bytes with no length or terminator; callers write the length themselves.
    Bytes& text(const std::string& s)
    {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& add(const Bytes& other)
    {
        b.insert(b.end(), other.b.begin(), other.b.end());
        return *this;
    }
    std::size_t size() const { return b.size(); }
};

constexpr std::uint32_t kString = 0xA83E6117, kInt = 0x0B888030, kBool = 0x7C94B391;
constexpr std::uint32_t kFileName = 0xAB93AA26, kLanguage = 0xD230A5A9, kHeight = 0x9118D2F8, kScale = 0x5EF8295B;
constexpr std::uint32_t kFontClass = 0xBE1FA659, kRowClass = 0x0383AD7D;

// Layout: type, name, payload size in bytes, then the payload, so a 4-byte payload makes a 16-byte
// record.
inline Bytes Record(std::uint32_t type, std::uint32_t name, const Bytes& data)
{
    return Bytes().u32(type).u32(name).u32(static_cast<std::uint32_t>(data.size())).add(data);
}
// The payload is a 16-bit length and then the bytes, so an empty string makes a 14-byte record.
inline Bytes StringProp(std::uint32_t name, const std::string& value)
{
    return Record(kString, name, Bytes().u16(static_cast<std::uint32_t>(value.size())).text(value));
}
inline Bytes IntProp(std::uint32_t type, std::uint32_t name, std::uint32_t value)
{
    return Record(type, name, Bytes().u32(value));
}

// Each hash adds hash, 16-bit 1 and 32-bit 0, which is 10 bytes, so RowTrailer is 20 bytes and
// FontTrailer 70.
inline Bytes Trailer(const std::vector<std::uint32_t>& hashes)
{
    Bytes t;
    for (auto h : hashes)
        t.u32(h).u16(1).u32(0);
    return t;
}
inline Bytes FontTrailer()
{
    return Trailer({0xBE1FA659, 0xDFE7EA71, 0xAFCCCC2C, 0xC342BA22, 0x3C184050, 0x1183CDCF, 0x84ADA072});
}
inline Bytes RowTrailer() { return Trailer({0x0383AD7D, 0x84ADA072}); }

// An object: header, records, trailer; the 16-bit value and sizes as given
// or, by default, as the game writes them.
struct ObjectOptions {
    std::uint32_t word16 = 1;
    bool correctSizes = true;
};
// The block is a 16-bit record count followed by the records. For a Row with empty texts it is
// 2+14+14+16+16 = 62 bytes, so the header sizes are 66, 20 and 62.
inline Bytes Object(std::uint32_t cls, const std::vector<Bytes>& records, const Bytes& trailer,
                    ObjectOptions opt = {})
{
    Bytes block;
    block.u16(static_cast<std::uint32_t>(records.size()));
    for (const auto& r : records)
        block.add(r);
    const auto blockSize = static_cast<std::uint32_t>(block.size());
    Bytes o;
    o.text("GEC0").u32(cls).u16(opt.word16);
    // With correctSizes false, fixed values are written in place of the three measured sizes.
    o.u32(opt.correctSizes ? blockSize + 4 : 0xDEADBEEF);
    o.u32(opt.correctSizes ? static_cast<std::uint32_t>(trailer.size()) : 0);
    o.u32(opt.correctSizes ? blockSize : 7);
    return o.add(block).add(trailer);
}

inline Bytes Row(const std::string& file, const std::string& lang, std::uint32_t height, std::uint32_t scale)
{
    return Object(kRowClass,
                  {StringProp(kFileName, file), StringProp(kLanguage, lang), IntProp(kInt, kHeight, height),
                   IntProp(kBool, kScale, scale)},
                  RowTrailer());
}

// A 32-bit row count, then the rows back to back with no separators.
inline Bytes RowStream(const std::vector<Bytes>& rows)
{
    Bytes s;
    s.u32(static_cast<std::uint32_t>(rows.size()));
    for (const auto& r : rows)
        s.add(r);
    return s;
}

// Each row stream becomes one record with the given type and name, so several streams give several
// records in one object.
inline Bytes FontObject(const std::vector<Bytes>& rowStreams, ObjectOptions opt = {},
                        std::uint32_t type = 0x2DE4DD1D, std::uint32_t name = 0x18455B3C)
{
    std::vector<Bytes> records;
    for (const auto& s : rowStreams)
        records.push_back(Record(type, name, s));
    return Object(kFontClass, records, FontTrailer(), opt);
}

struct DirEntry {
    std::string name;
    std::uint32_t word1 = 0;
    std::uint32_t word2 = 0;
    std::uint32_t word16 = 1;
};

struct ArchiveOptions {
    std::string magic1 = "GAR3";
    std::uint32_t reserved = 0;
    std::string magic2 = "DOC5";
    bool correctDirectorySize = true;
    long objectCount = -1;  // -1: as many as objects
};

inline Bytes Archive(const std::vector<DirEntry>& dir, const std::vector<Bytes>& objects, ArchiveOptions opt = {})
{
    Bytes entries;
    // Each entry is 2+4+4+2 bytes plus the name, so the name "F" makes 13 bytes.
    for (const auto& e : dir)
        entries.u16(e.word16).u32(e.word1).u32(e.word2).u16(static_cast<std::uint32_t>(e.name.size())).text(e.name);
    Bytes a;
    a.text(opt.magic1).u32(opt.reserved).text(opt.magic2);
    // The size covers the entries plus the 4-byte entry count, so one entry named "F" gives 17;
    // with correctDirectorySize false, 1 is written instead.
    a.u32(opt.correctDirectorySize ? static_cast<std::uint32_t>(entries.size() + 4) : 1);
    a.u32(static_cast<std::uint32_t>(dir.size())).add(entries);
    // A negative objectCount writes the real number of objects; any other value is written as
    // given, even when it disagrees with the objects that follow.
    a.u32(opt.objectCount < 0 ? static_cast<std::uint32_t>(objects.size()) : static_cast<std::uint32_t>(opt.objectCount));
    for (const auto& o : objects)
        a.add(o);
    return a;
}

} // namespace qm::test
