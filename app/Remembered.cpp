/*
 * Keeps the editor's between-runs state in the QSettings store it is given: the recent archives,
 * the window size, the splitter state and a fonts folder for each archive. Every getter reads the
 * store directly, so a value just set is read back at once. Recent paths are stored as absolute
 * paths with native separators, and each path appears once.
 */
#include "Remembered.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace qm {
namespace {

const QString kRecentKey = QStringLiteral("recentArchives");
const QString kWindowSizeKey = QStringLiteral("window/size");
const QString kSplitterKey = QStringLiteral("window/splitter");

const QString kFontsFolderGroup = QStringLiteral("fontsFolders");

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The key of an archive's setting: its absolute path, the same for every
// spelling of it (on Windows, of any letter case), kept apart from the
// store's own separators.
QString ArchiveKey(const QString& archive)
{
    QString absolute = QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath());
    if (kPathCase == Qt::CaseInsensitive)
        absolute = absolute.toLower();
    // Hex-encoding the UTF-8 path keeps its slashes from being read as QSettings group separators.
    // For example, "/a" becomes "2f61".
    return kFontsFolderGroup + QLatin1Char('/') + QString::fromLatin1(absolute.toUtf8().toHex());
}

} // namespace

QStringList Remembered::RecentArchives() const
{
    QStringList recent = store_.value(kRecentKey).toStringList();
    // Empty entries are dropped, so LastArchive never returns one that is stored first.
    recent.removeAll(QString());
    if (recent.size() > kRecentArchives)
        recent.resize(kRecentArchives);
    return recent;
}

void Remembered::ArchiveOpened(const QString& path)
{
    // The path is normalised the same way as the stored entries, so any spelling of the same file
    // matches.
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QStringList recent = RecentArchives();
    recent.erase(std::remove_if(recent.begin(), recent.end(),
                                [&](const QString& p) { return p.compare(absolute, kPathCase) == 0; }),
                 recent.end());
    recent.prepend(absolute);
    if (recent.size() > kRecentArchives)
        recent.resize(kRecentArchives);
    store_.setValue(kRecentKey, recent);
}

QSize Remembered::WindowSize() const
{
    const QSize size = store_.value(kWindowSizeKey).toSize();
    // A missing key gives an invalid size, and a stored size with a zero side counts as none.
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

void Remembered::SetWindowSize(QSize size) { store_.setValue(kWindowSizeKey, size); }

QByteArray Remembered::SplitterState() const { return store_.value(kSplitterKey).toByteArray(); }

void Remembered::SetSplitterState(const QByteArray& state) { store_.setValue(kSplitterKey, state); }

QString Remembered::FontsFolder(const QString& archive) const
{
    return store_.value(ArchiveKey(archive)).toString();
}

void Remembered::SetFontsFolder(const QString& archive, const QString& folder)
{
    store_.setValue(ArchiveKey(archive), folder);
}

} // namespace qm
