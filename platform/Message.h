#pragma once
// A text for the user, kept as an English pattern and the arguments that
// fill it, so that the window can show it in the user's language while
// everything else (the command line, logs) shows it in English.
//
//     throw Exception(Message(QM_TEXT("archive", "The %1 has too many rows."), {FontLabelMessage(font)}));
//
// QM_TEXT names a pattern and the context that its translation is looked
// up in; Qt's lupdate collects every QM_TEXT(context, pattern) as it does
// QT_TRANSLATE_NOOP. A pattern's %1 to %9 are filled in one pass, so an
// argument's own text is never filled again.
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct Pattern {
    const char* context;
    const char* text;  // UTF-8
};

#define QM_TEXT(context, text) (::qm::Pattern{context, text})

class Message {
public:
    // A text shown as it is, in every language: a file name, a number, a
    // reason that the system gave.
    Message(std::string text);      // NOLINT: a text is a message
    Message(const char* text);      // NOLINT
    Message(Pattern pattern, std::vector<Message> arguments = {});

    // The English text.
    std::string Text() const;

    // The text with `translate(pattern)` (UTF-8) in place of each pattern,
    // this one's and its arguments'.
    template <class Translate>
    std::string Render(const Translate& translate) const
    {
        if (!pattern_.text)
            return text_;
        std::vector<std::string> filled;
        filled.reserve(arguments_.size());
        for (const Message& argument : arguments_)
            filled.push_back(argument.Render(translate));
        return Fill(translate(pattern_), filled);
    }

    // The same English text.
    friend bool operator==(const Message& a, const Message& b) { return a.Text() == b.Text(); }

    // The pattern, or none for a plain text.
    const Pattern* PatternOf() const { return pattern_.text ? &pattern_ : nullptr; }

    // `pattern` with %1 to %9 replaced by `arguments`; a place without an
    // argument stays as it is.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

private:
    Pattern pattern_{nullptr, nullptr};
    std::string text_;
    std::vector<Message> arguments_;
};

} // namespace qm
