#pragma once
// Failures are exceptions. Every error the program reports derives from
// Exception, whose message is ready to be shown to the user: what() in
// English (UTF-8), Said() for the window to show in the user's language.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Message.h"

namespace qm {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), said_(message) {}
    explicit Exception(const char* message) : Exception(std::string(message)) {}
    explicit Exception(Message message) : std::runtime_error(message.Text()), said_(std::move(message)) {}

    const Message& Said() const { return said_; }

private:
    Message said_;
};

// A read past the end of the available data.
class ReadError : public Exception {
public:
    ReadError() : Exception(Message(QM_TEXT("archive", "Stream read error"))) {}
    // The same error, told where it happened: "Stream read error: <where>".
    explicit ReadError(Message where)
        : Exception(Message(QM_TEXT("archive", "Stream read error: %1"), {std::move(where)}))
    {
    }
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
// when its last character's code is above that of ".". A language whose
// sentences end otherwise gives its own `fullStop` ("。"), which a message
// that already ends with it does not get twice.
std::string ErrorBoxText(const std::string& message, std::string_view fullStop = ".");

} // namespace qm
