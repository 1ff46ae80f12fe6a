#pragma once
// What the editor remembers between runs, kept in a QSettings store that the
// program gives the window (tests give one of their own): the archives
// opened last, most recent first, the window's size and the width of its
// font list, and the fonts folder chosen for each archive.
#include <QByteArray>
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
    // How the window's list and table share its width (QSplitter::saveState);
    // empty when none is known.
    QByteArray SplitterState() const;
    void SetSplitterState(const QByteArray& state);

    // The folder the user chose to look for the font files of the archive
    // at `archive` in (Fonts folder...); empty when none was chosen.
    QString FontsFolder(const QString& archive) const;
    void SetFontsFolder(const QString& archive, const QString& folder);

private:
    QSettings& store_;
};

} // namespace qm
