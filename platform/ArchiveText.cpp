/*
 * Allocates the buffers behind ArchiveText: a header with reference count and length, then the
 * bytes plus a closing zero, so data() also serves as a C string.
 */
#include "ArchiveText.h"

#include <new>
#include <stdexcept>

namespace qm {

ArchiveText::Rep* ArchiveText::Allocate(std::string_view text, std::uint32_t refs)
{
    if (text.size() > 0xFFFFFFF0u)
        throw std::length_error("text too long");
    auto* rep = static_cast<Rep*>(::operator new(offsetof(Rep, bytes) + text.size() + 1));
    rep->refs = refs;
    rep->length = static_cast<std::uint32_t>(text.size());
    std::memcpy(rep->bytes, text.data(), text.size());
    rep->bytes[text.size()] = '\0';
    return rep;
}

ArchiveText::ArchiveText(std::string_view text)
{
    if (!text.empty())
        rep_ = Allocate(text, 1);
}

// The count kPermanent makes Retain and Release skip the buffer, so it is never freed; an empty
// text needs none, since data() then returns "".
ArchiveText ArchiveText::Permanent(std::string_view text)
{
    ArchiveText s;
    if (!text.empty())
        s.rep_ = Allocate(text, kPermanent);
    return s;
}

} // namespace qm
