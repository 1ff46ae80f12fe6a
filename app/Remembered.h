#pragma once
// What the editor remembers between runs, kept in a QSettings store that the
// program gives the window (tests give one of their own): the archives
// opened last, most recent first, and the window's size.
#include <QSize>
#include <QString>
#include <QStringList>

class QSettings;

namespace qm {

class Remembered {
public:
    // At most this many recent archives are kept.
    static constexpr int kRecentArchives = 8;

    explicit Remembered(QSettings& store) : store_(store) {}

    // The recent archives, most recent first, as absolute paths with the
    // system's separators; empty before the first open.
    QStringList RecentArchives() const;
    // The archive opened last, or empty.
    QString LastArchive() const { return RecentArchives().value(0); }
    // An archive was opened (or saved and opened again): it moves to the
    // front of the recent archives, once (on Windows regardless of letter
    // case), and the oldest beyond kRecentArchives are forgotten.
    void ArchiveOpened(const QString& path);

    // The window's size when it was last closed; invalid when none is known.
    QSize WindowSize() const;
    void SetWindowSize(QSize size);

private:
    QSettings& store_;
};

} // namespace qm
