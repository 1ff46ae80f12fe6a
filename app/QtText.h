#pragma once
// Where the Qt-free core's UTF-16 texts and paths meet Qt's: the one
// conversion each way.
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/Message.h"

namespace qm {

inline QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A UTF-8 text of the core's.
inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A path as the window names it, in the path box and in messages: with
// the system's separators.
inline QString PathText(const Path& path) { return QDir::toNativeSeparators(ToQString(path.u16string())); }

inline Path ToPath(const QString& text) { return Path(text.toStdU16String()); }

// A message of the core's in the user's language: each of its patterns as
// the installed translations give it (in English, the pattern itself).
inline QString Translated(const Message& message)
{
    return ToQString(message.Render([](const Pattern& pattern) {
        return QCoreApplication::translate(pattern.context, pattern.text).toStdString();
    }));
}

} // namespace qm
