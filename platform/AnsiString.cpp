/*
 * Builds the shared buffers behind AnsiString values: one allocation holds the reference count,
 * the length, then the bytes and a closing zero. An empty text gets no buffer at all.
 */
#include "AnsiString.h"

#include <new>
#include <stdexcept>

namespace qm {

AnsiString::Rep* AnsiString::Allocate(std::string_view text, std::uint32_t refs)
{
    // The limit keeps the length within 32 bits and the allocation size from wrapping.
    if (text.size() > 0xFFFFFFF0u)
        throw std::length_error("text too long");
    auto* rep = static_cast<Rep*>(::operator new(offsetof(Rep, bytes) + text.size() + 1));
    rep->refs = refs;
    rep->length = static_cast<std::uint32_t>(text.size());
    std::memcpy(rep->bytes, text.data(), text.size());
    rep->bytes[text.size()] = '\0';
    return rep;
}

AnsiString::AnsiString(std::string_view text)
{
    if (!text.empty())
        rep_ = Allocate(text, 1);
}

AnsiString AnsiString::Permanent(std::string_view text)
{
    AnsiString s;
    if (!text.empty())
        s.rep_ = Allocate(text, kPermanent);
    return s;
}

} // namespace qm
