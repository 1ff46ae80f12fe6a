#pragma once
// Errors in a text form (JSON or CSV), with the place they were found.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace qm::text {

// A place in a text: line and column, both counted from 1. Lines end at a
// line feed; columns count characters (UTF-8 sequences), not bytes.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// The line and column of the byte at `offset` (the end of the text for an
// offset at or past it).
TextPosition PositionOf(std::string_view text, std::size_t offset);

// A text that cannot be taken in. what() is "line L, column C: DETAIL".
class TextError : public Exception {
public:
    TextError(TextPosition position, const std::string& detail);
    TextError(std::string_view text, std::size_t offset, const std::string& detail)
        : TextError(PositionOf(text, offset), detail)
    {
    }

    const TextPosition& Position() const { return position_; }
    const std::string& Detail() const { return detail_; }

private:
    TextPosition position_;
    std::string detail_;
};

} // namespace qm::text
