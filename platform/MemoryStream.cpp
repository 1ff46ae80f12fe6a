/*
 * Keeps a growable byte buffer, allocated with realloc and released with free, whose size (bytes
 * written) is kept apart from its capacity and from a write position that may lie past the size.
 * WriteBuffer grows the buffer through Grow and Reserve, zero-fills any gap up to the position,
 * then copies and advances; LoadFromFile fills a fresh stream and moves it in.
 */
#include "MemoryStream.h"

#include "Files.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace qm {

TMemoryStream::TMemoryStream(TMemoryStream&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), position_(std::exchange(other.position_, 0))
{
}

TMemoryStream& TMemoryStream::operator=(TMemoryStream&& other) noexcept
{
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        position_ = std::exchange(other.position_, 0);
    }
    return *this;
}

TMemoryStream::~TMemoryStream() { std::free(data_); }

void TMemoryStream::Clear() noexcept
{
    std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = position_ = 0;
}

void TMemoryStream::Reserve(std::size_t capacity)
{
    // Never shrinks: a smaller request leaves the buffer as it is.
    if (capacity <= capacity_)
        return;
    auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
    if (!grown)
        throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
}

void TMemoryStream::Grow(std::size_t needed)
{
    // Starts at 256 bytes and doubles until `needed` fits, taking `needed` itself once doubling
    // would overflow; capacity 0 and needed 300 give 256, then 512.
    std::size_t capacity = capacity_ < 256 ? 256 : capacity_;
    while (capacity < needed)
        capacity = capacity > (SIZE_MAX / 2) ? needed : capacity * 2;
    Reserve(capacity);
}

void TMemoryStream::SetSize(std::size_t size)
{
    if (size > capacity_)
        Reserve(size);
    if (size > size_)
        std::memset(data_ + size_, 0, size - size_);
    size_ = size;
}

void TMemoryStream::WriteBuffer(const void* src, std::size_t count)
{
    if (count == 0)
        return;
    // Refuses a write whose end would wrap past SIZE_MAX.
    if (position_ > SIZE_MAX - count)
        throw std::bad_alloc();
    const std::size_t end = position_ + count;
    if (end > capacity_)
        Grow(end);
    if (position_ > size_)
        std::memset(data_ + size_, 0, position_ - size_);
    std::memcpy(data_ + position_, src, count);
    position_ = end;
    if (end > size_)
        size_ = end;
}

void TMemoryStream::LoadFromFile(const std::filesystem::path& path)
{
    // This stream is replaced only after ReadWholeFile returns, so a read that throws leaves it
    // unchanged.
    TMemoryStream loaded;
    ReadWholeFile(path, [&loaded](std::size_t size) {
        loaded.Reserve(size);
        return loaded.data_;
    }, loaded.size_);
    *this = std::move(loaded);
}

void TMemoryStream::SaveToFile(const std::filesystem::path& path) const
{
    SaveFileReplacing(path, data_, size_);
}

} // namespace qm
