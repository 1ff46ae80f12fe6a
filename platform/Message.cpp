/*
 * Renders messages by filling a pattern's numbered places with already rendered arguments; Text
 * renders with each English pattern as its own translation.
 */
#include "Message.h"

#include <utility>

namespace qm {

Message::Message(std::string text) : text_(std::move(text)) {}

Message::Message(const char* text) : text_(text) {}

Message::Message(Pattern pattern, std::vector<Message> arguments) : pattern_(pattern), arguments_(std::move(arguments))
{
}

std::string Message::Text() const
{
    return Render([](const Pattern& pattern) { return std::string(pattern.text); });
}

std::string Message::Fill(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only a single digit counts: "%10" is %1 followed by "0", and "%0" or a place past the
        // arguments, such as "%3" with two arguments, is copied as written.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                out += arguments[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace qm
