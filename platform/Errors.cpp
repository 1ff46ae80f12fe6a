#include "Errors.h"

#include <exception>

namespace qm {

std::string InnermostMessage(const std::exception& e)
{
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        // A nested object that is not a std::exception carries no message;
        // the outer one is the innermost we can name.
    }
    return e.what();
}

std::string ErrorBoxText(const std::string& message)
{
    // Compare as unsigned bytes: every byte of a multi-byte UTF-8 character
    // is above '.', just as the character's code is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace qm
