#pragma once
// Bytes in memory read field by field, little-endian, one after another.
// Every read is checked: a read past the end throws ByteReader::PastEnd, a
// ReadError ("Stream read error") that carries the absolute offset where
// the failed read began, that is the reader's base (where its bytes lie in
// a larger whole, such as a file) plus its position. A caller reads many
// fields and learns from the error where the data ended.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Errors.h"

namespace qm {

class ByteReader {
public:
    class PastEnd : public ReadError {
    public:
        explicit PastEnd(std::size_t offset) : offset_(offset) {}
        std::size_t Offset() const { return offset_; }

    private:
        std::size_t offset_;
    };

    ByteReader(const std::uint8_t* data, std::size_t size, std::size_t base = 0) : data_(data), size_(size), base_(base)
    {
    }

    // The next `count` bytes, in place; the position stays where it was
    // when they are not all there.
    const std::uint8_t* Take(std::size_t count)
    {
        Require(count);
        const std::uint8_t* p = data_ + pos_;
        pos_ += count;
        return p;
    }
    void Skip(std::size_t count) { Take(count); }
    // Fails unless `count` more bytes can be read.
    void Require(std::size_t count) const
    {
        if (count > size_ - pos_)
            throw PastEnd(Offset());
    }

    std::uint16_t U16()
    {
        const std::uint8_t* p = Take(2);
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint32_t U32()
    {
        const std::uint8_t* p = Take(4);
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::string_view Text(std::size_t length)
    {
        return std::string_view(reinterpret_cast<const char*>(Take(length)), length);
    }

    std::size_t Position() const { return pos_; }
    std::size_t Offset() const { return base_ + pos_; }
    std::size_t Left() const { return size_ - pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t base_;
    std::size_t pos_ = 0;
};

} // namespace qm
