#include "Errors.h"

namespace qm {

std::string ErrorBoxText(const std::string& message, std::string_view fullStop)
{
    // Compare as unsigned bytes: every byte of a multi-byte UTF-8 character
    // is above '.', just as the character's code is.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.' || message.ends_with(fullStop))
        return message;
    return message + std::string(fullStop);
}

} // namespace qm
