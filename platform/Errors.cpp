#include "Errors.h"

namespace qm {

std::string ErrorBoxText(const std::string& message)
{
    // Compare as unsigned bytes: every byte of a multi-byte UTF-8 character
    // is above '.', just as the character's code is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace qm
