#include "ByteBuffer.h"

#include "Files.h"

#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace qm {
namespace {

// Large buffers (a whole archive, the file being opened) are mapped
// directly, on a huge-page boundary and marked for huge pages: filling
// 100 MB page by page costs far more in page faults than copying it, while
// with 2 MB pages there are 512 times fewer faults. A buffer is mapped
// exactly when its capacity is at least kLargeBuffer, so the capacity alone
// says how to give it back. Elsewhere every buffer comes from malloc.
#ifdef __linux__
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLargeBuffer = std::size_t(4) << 20;

bool IsLarge(std::size_t capacity) { return capacity >= kLargeBuffer; }

std::uint8_t* MapLarge(std::size_t capacity)
{
    const std::size_t mapped = capacity + kHugePage;
    void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const auto aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned != start)
        ::munmap(p, aligned - start);
    if (const std::size_t tail = start + mapped - (aligned + capacity); tail != 0)
        ::munmap(reinterpret_cast<void*>(aligned + capacity), tail);
    ::madvise(reinterpret_cast<void*>(aligned), capacity, MADV_HUGEPAGE);  // only a hint
    return reinterpret_cast<std::uint8_t*>(aligned);
}
#endif

void ReleaseBuffer(std::uint8_t* data, [[maybe_unused]] std::size_t capacity) noexcept
{
#ifdef __linux__
    if (data && IsLarge(capacity)) {
        ::munmap(data, capacity);
        return;
    }
#endif
    std::free(data);
}

} // namespace

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), position_(std::exchange(other.position_, 0))
{
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    if (this != &other) {
        ReleaseBuffer(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        position_ = std::exchange(other.position_, 0);
    }
    return *this;
}

ByteBuffer::~ByteBuffer() { ReleaseBuffer(data_, capacity_); }

void ByteBuffer::Clear() noexcept
{
    ReleaseBuffer(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = position_ = 0;
}

void ByteBuffer::Reserve(std::size_t capacity)
{
    if (capacity <= capacity_)
        return;
#ifdef __linux__
    if (IsLarge(capacity)) {
        if (capacity > SIZE_MAX - 2 * kHugePage)
            throw std::bad_alloc();
        capacity = (capacity + kHugePage - 1) & ~(kHugePage - 1);
        std::uint8_t* grown = MapLarge(capacity);
        if (size_ != 0)
            std::memcpy(grown, data_, size_);  // bytes past the size carry no meaning
        ReleaseBuffer(data_, capacity_);
        data_ = grown;
        capacity_ = capacity;
        return;
    }
#endif
    auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
    if (!grown)
        throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
}

void ByteBuffer::Grow(std::size_t needed)
{
    std::size_t capacity = capacity_ < 256 ? 256 : capacity_;
    while (capacity < needed)
        capacity = capacity > (SIZE_MAX / 2) ? needed : capacity * 2;
    Reserve(capacity);
}

void ByteBuffer::Resize(std::size_t size)
{
    if (size > capacity_)
        Reserve(size);
    if (size > size_)
        std::memset(data_ + size_, 0, size - size_);
    size_ = size;
}

void ByteBuffer::Write(const void* src, std::size_t count)
{
    if (count == 0)
        return;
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

void ByteBuffer::ReadFile(const std::filesystem::path& path)
{
    ByteBuffer loaded;
    ReadWholeFile(path, [&loaded](std::size_t size) {
        loaded.Reserve(size);
        return loaded.data_;
    }, loaded.size_);
    *this = std::move(loaded);
}

void ByteBuffer::WriteFile(const std::filesystem::path& path) const
{
    SaveFileReplacing(path, data_, size_);
}

} // namespace qm
