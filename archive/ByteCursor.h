#pragma once
// Bytes in memory read field by field, little-endian, one after another.
// A read past the end throws ByteCursor::Overrun. For the checks that follow
// an archive's structure on their own, beside the reader.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qm {

class ByteCursor {
public:
    struct Overrun {};

    ByteCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next n bytes.
    const std::uint8_t* Take(std::size_t n)
    {
        if (n > size_ - pos_)
            throw Overrun();
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    std::uint32_t U16()
    {
        const std::uint8_t* p = Take(2);
        return p[0] | (p[1] << 8);
    }
    std::uint32_t U32()
    {
        const std::uint8_t* p = Take(4);
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::string Text(std::size_t n)
    {
        const std::uint8_t* p = Take(n);
        return std::string(reinterpret_cast<const char*>(p), n);
    }
    std::size_t Position() const { return pos_; }
    std::size_t Left() const { return size_ - pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace qm
