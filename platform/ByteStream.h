#pragma once
// A growable in-memory byte buffer with a write position; its bytes are
// read through a ByteReader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "Errors.h"

namespace qm {

class ByteStream {
public:
    ByteStream() = default;
    ByteStream(const void* data, std::size_t size) { WriteBuffer(data, size); position_ = 0; }
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;
    ByteStream(ByteStream&& other) noexcept;
    ByteStream& operator=(ByteStream&& other) noexcept;
    ~ByteStream();

    std::size_t Size() const noexcept { return size_; }
    std::size_t Position() const noexcept { return position_; }
    // The position may lie beyond the end; a write there fills the gap with zeros.
    void SetPosition(std::size_t position) noexcept { position_ = position; }
    const std::uint8_t* Memory() const noexcept { return data_; }
    std::uint8_t* Memory() noexcept { return data_; }

    void WriteBuffer(const void* src, std::size_t count);

    // Size 0, position 0, memory released.
    void Clear() noexcept;
    // Makes room for `capacity` bytes without changing size or position.
    void Reserve(std::size_t capacity);
    // Sets the size; new bytes are zero. The position is kept.
    void SetSize(std::size_t size);

    // Replaces the content with the whole file and sets the position to 0.
    // Fails with `Cannot open file "PATH". REASON`; the content is unchanged then.
    void LoadFromFile(const std::filesystem::path& path);
    // Writes all bytes to the file, replacing it only once every byte is on
    // disk (see SaveFileReplacing).
    void SaveToFile(const std::filesystem::path& path) const;

private:
    void Grow(std::size_t needed);

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t position_ = 0;
};

} // namespace qm
