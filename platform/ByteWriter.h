#pragma once
// Little-endian output into a buffer of a size worked out beforehand. A
// write past its end, or a buffer not filled to the byte, is a fault of
// that arithmetic and fails loudly (std::logic_error) rather than writing
// wrong bytes. The counterpart of ByteReader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace qm {

class ByteWriter {
public:
    ByteWriter(std::uint8_t* out, std::size_t size) : start_(out), p_(out), end_(out + size) {}

    // The bytes written so far.
    std::size_t Written() const { return static_cast<std::size_t>(p_ - start_); }

    void U16(std::uint32_t v)
    {
        std::uint8_t* p = Take(2);
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        std::uint8_t* p = Take(4);
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
        p[3] = static_cast<std::uint8_t>(v >> 24);
    }
    void Bytes(const void* data, std::size_t n)
    {
        std::uint8_t* p = Take(n);
        if (n != 0)
            std::memcpy(p, data, n);
    }

    // Checks that the buffer was filled exactly.
    void Finish() const
    {
        if (p_ != end_)
            throw std::logic_error("a byte writer left bytes of its buffer unwritten");
    }

private:
    std::uint8_t* Take(std::size_t n)
    {
        if (n > static_cast<std::size_t>(end_ - p_))
            throw std::logic_error("a byte writer ran past its buffer");
        std::uint8_t* p = p_;
        p_ += n;
        return p;
    }

    std::uint8_t* start_;
    std::uint8_t* p_;
    std::uint8_t* end_;
};

// Takes the same writes as a ByteWriter and holds them to bytes that are
// already there instead of writing them: whether writing would give these
// very bytes, without writing them anywhere.
class ByteMatcher {
public:
    ByteMatcher(const std::uint8_t* bytes, std::size_t size) : p_(bytes), end_(bytes + size) {}

    void U16(std::uint32_t v)
    {
        const std::uint8_t le[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
        Bytes(le, sizeof le);
    }
    void U32(std::uint32_t v)
    {
        const std::uint8_t le[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        Bytes(le, sizeof le);
    }
    void Bytes(const void* data, std::size_t n)
    {
        if (n > static_cast<std::size_t>(end_ - p_)) {
            differs_ = true;
            p_ = end_;
            return;
        }
        // Bytes that are the very ones held to are the same.
        if (p_ != data && n != 0)
            differs_ |= std::memcmp(p_, data, n) != 0;
        p_ += n;
    }

    // Whether every write matched and the bytes are used up.
    bool Same() const { return !differs_ && p_ == end_; }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    bool differs_ = false;
};

} // namespace qm
