#pragma once
// An immutable 8-bit string: the form in which the document holds every text
// of the archive (bytes in the system's ANSI code page, as the file stores them).
//
// A value is one pointer wide. Copies share one reference-counted buffer that
// nobody can change, so sharing is never visible. Constant texts (the known
// type and property names, small decimal numbers) live in buffers that are
// never released. The reference count is not atomic: the document belongs to
// the user-interface thread alone.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qm {

class ArchiveText {
public:
    ArchiveText() noexcept = default;
    ArchiveText(std::string_view text);  // NOLINT: implicit on purpose, like a string literal
    ArchiveText(const char* text) : ArchiveText(std::string_view(text)) {}
    ArchiveText(const std::string& text) : ArchiveText(std::string_view(text)) {}

    ArchiveText(const ArchiveText& other) noexcept : rep_(other.rep_) { Retain(); }
    ArchiveText(ArchiveText&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    ArchiveText& operator=(const ArchiveText& other) noexcept
    {
        if (rep_ != other.rep_) {
            other.Retain();
            Release();
            rep_ = other.rep_;
        }
        return *this;
    }
    ArchiveText& operator=(ArchiveText&& other) noexcept
    {
        if (this != &other) {
            Release();
            rep_ = other.rep_;
            other.rep_ = nullptr;
        }
        return *this;
    }
    ~ArchiveText() { Release(); }

    // A string whose buffer is never released; for texts that live for the
    // whole run and are handed out many times.
    static ArchiveText Permanent(std::string_view text);

    std::size_t size() const noexcept { return rep_ ? rep_->length : 0; }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return rep_ ? rep_->bytes : ""; }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }

    friend bool operator==(const ArchiveText& a, const ArchiveText& b) noexcept
    {
        return a.rep_ == b.rep_ || a.view() == b.view();
    }
    friend bool operator==(const ArchiveText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const ArchiveText& a, const char* b) noexcept { return a.view() == b; }

private:
    struct Rep {
        std::uint32_t refs;  // kPermanent: never released
        std::uint32_t length;
        char bytes[1];
    };
    static constexpr std::uint32_t kPermanent = 0xFFFFFFFFu;

    static Rep* Allocate(std::string_view text, std::uint32_t refs);
    void Retain() const noexcept
    {
        if (rep_ && rep_->refs != kPermanent)
            ++rep_->refs;
    }
    void Release() noexcept
    {
        if (rep_ && rep_->refs != kPermanent && --rep_->refs == 0)
            ::operator delete(rep_);
        rep_ = nullptr;
    }

    Rep* rep_ = nullptr;
};

} // namespace qm
