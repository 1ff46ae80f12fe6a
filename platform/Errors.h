#pragma once
// Failures are exceptions. Every error the program reports derives from
// Exception, whose message is UTF-8 text ready to be shown to the user.
#include <stdexcept>
#include <string>

namespace qm {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A read past the end of the available data.
class ReadError : public Exception {
public:
    ReadError() : Exception("Stream read error") {}
    // The same error, told where it happened: "Stream read error: <where>".
    explicit ReadError(const std::string& where) : Exception("Stream read error: " + where) {}
};

// A text that is not an integer.
class NotAnIntegerError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, created or written.
class FileError : public Exception {
public:
    using Exception::Exception;
};

// The text of the application's error box: the message with "." appended
// when its last character's code is above that of ".".
std::string ErrorBoxText(const std::string& message);

} // namespace qm
