#pragma once
// A growable block of bytes in memory with a write position: a file read
// whole, or an archive or a text assembled before it is saved. Its bytes are
// read through a ByteReader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "Errors.h"

namespace qm {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const void* data, std::size_t size) { Write(data, size); position_ = 0; }
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ~ByteBuffer();

    std::size_t Size() const noexcept { return size_; }
    std::size_t Position() const noexcept { return position_; }
    // The position may lie beyond the end; a write there fills the gap with zeros.
    void Seek(std::size_t position) noexcept { position_ = position; }
    const std::uint8_t* Data() const noexcept { return data_; }
    std::uint8_t* Data() noexcept { return data_; }

    // Writes `count` bytes at the position, over what is there and past the
    // end as needed, and moves the position past them.
    void Write(const void* src, std::size_t count);

    // Size 0, position 0, memory released.
    void Clear() noexcept;
    // Makes room for `capacity` bytes without changing size or position.
    void Reserve(std::size_t capacity);
    // Sets the size; new bytes are zero. The position is kept.
    void Resize(std::size_t size);

    // Replaces the content with the whole file and sets the position to 0.
    // Fails with `Cannot open file "PATH". REASON`; the content is unchanged then.
    void ReadFile(const std::filesystem::path& path);
    // Writes all bytes to the file, replacing it only once every byte is on
    // disk (see SaveFileReplacing).
    void WriteFile(const std::filesystem::path& path) const;

private:
    void Grow(std::size_t needed);

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t position_ = 0;
};

} // namespace qm
