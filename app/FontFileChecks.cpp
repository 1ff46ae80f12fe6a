/*
 * Answers each trimmed (FileName, Language) pair from a map kept in the window's thread, and has a
 * worker object, moved to a low-priority thread of its own, check a pair the first time it is
 * asked for. The worker keeps one RowFontChecker, built again whenever a call carries a newer
 * generation of roots. Each result comes back by a queued call to Deliver, which drops it if the
 * roots changed since the call was made, stores it, and emits Arrived with the rows that asked.
 * SetRoots bumps the generation and clears the map, so the next Find of any pair queues it again.
 */
#include "FontFileChecks.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>

#include <memory>

#include "QtText.h"
#include "Translations.h"
#include "fonts/Languages.h"
#include "platform/TextRoutines.h"

namespace qm {
namespace {

// The worker's own state, touched only in its thread: the checker of the
// roots of the newest generation it was asked about.
class CheckWorker final : public QObject {
public:
    // The generation of roots the checker was built from; a call whose generation differs gets a
    // new checker, while calls of one generation reuse it.
    std::uint64_t generation = 0;
    std::optional<fonts::RowFontChecker> checker;
};

// At most this many lacking letters are named in a tooltip.
constexpr std::size_t kLacksShown = 40;

// `whole` is held in a named local because Trim is given a view of it, which must outlive the
// call.
QString Trimmed(const QString& text)
{
    const std::u16string whole = text.toStdU16String();
    return ToQString(Trim(std::u16string_view(whole)));
}

} // namespace

// worker_ is made without a parent so that it can be moved to thread_; the destructor deletes it
// once the thread has stopped.
FontFileChecks::FontFileChecks(QObject* parent) : QObject(parent), worker_(new CheckWorker)
{
    thread_.setObjectName(QStringLiteral("fontFileChecks"));
    worker_->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
}

// The thread is stopped and waited for first, so the worker is never deleted while a check runs on
// it.
FontFileChecks::~FontFileChecks()
{
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void FontFileChecks::SetRoots(std::vector<Path> roots)
{
    roots_ = std::move(roots);
    // The new generation makes results already queued for the old roots drop in Deliver, and makes
    // the worker build a new checker on its next call.
    ++generation_;
    checks_.clear();
    asked_ = 0;
    emit Reset();
}

QString FontFileChecks::RootsText() const
{
    QStringList roots;
    for (const Path& root : roots_)
        roots << PathText(root);
    return roots.join(QStringLiteral("; "));
}

const FileCheck* FontFileChecks::Find(const QString& fileName, const QString& language, int row)
{
    // A pair not yet seen gets an empty entry at once, so asking again before its result arrives
    // queues nothing more; asked_ counts only these first asks.
    Key key{Trimmed(fileName), Trimmed(language)};
    auto it = checks_.find(key);
    if (it == checks_.end()) {
        it = checks_.emplace(key, Entry{}).first;
        ++asked_;
        // The worker gets copies only: the names, the roots and the generation.
        auto* worker = static_cast<CheckWorker*>(worker_);
        QMetaObject::invokeMethod(
            worker_,
            [this, worker, generation = generation_, roots = roots_, key] {
                // A missing checker, or one built for older roots, is replaced before checking.
                if (!worker->checker || worker->generation != generation) {
                    worker->checker.emplace(roots);
                    worker->generation = generation;
                }
                const fonts::RowFontCheck found =
                    worker->checker->Check(key.first.toStdString(), key.second.toStdString());
                FileCheck check{found.status, found.path ? PathText(*found.path) : QString(), found.lacks};
                // Back in the window's thread; dropped if this is gone by then.
                QMetaObject::invokeMethod(
                    this, [this, generation, key, check = std::move(check)] { Deliver(generation, key, check); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    Entry& entry = it->second;
    if (entry.check)
        return &*entry.check;
    // A row is recorded only while the check is pending, and first and last widen to cover every
    // asking row, so Arrived may name rows between them that did not ask; rows 5, 9, then 7 give
    // first 5 and last 9.
    if (row >= 0) {
        entry.first = entry.first < 0 ? row : std::min(entry.first, row);
        entry.last = std::max(entry.last, row);
    }
    return nullptr;
}

void FontFileChecks::Deliver(std::uint64_t generation, const Key& key, FileCheck check)
{
    if (generation != generation_)
        return;  // of roots no longer looked in
    const auto it = checks_.find(key);
    if (it == checks_.end())
        return;
    it->second.check = std::move(check);
    // first stays -1 when every call for this pair passed no row.
    emit Arrived(it->second.first, it->second.last);
}

// Icons are cached by status in the mutable icons_, so this stays const; Ok caches and returns a
// null icon.
QIcon FontFileChecks::MarkIcon(const FileCheck& check) const
{
    const auto known = icons_.find(check.status);
    if (known != icons_.end())
        return known->second;
    QStyle* style = QApplication::style();
    QIcon icon;
    switch (check.status) {
    case fonts::RowStatus::Ok:
        break;
    case fonts::RowStatus::Missing:
    case fonts::RowStatus::Unreadable:
        icon = style->standardIcon(QStyle::SP_MessageBoxCritical);
        break;
    case fonts::RowStatus::Lacks:
        icon = style->standardIcon(QStyle::SP_MessageBoxWarning);
        break;
    case fonts::RowStatus::UnknownLanguage:
        icon = style->standardIcon(QStyle::SP_MessageBoxInformation);
        break;
    }
    icons_.emplace(check.status, icon);
    return icon;
}

QString FontFileChecks::MarkText(const FileCheck& check, const QString& language) const
{
    switch (check.status) {
    case fonts::RowStatus::Ok:
        return check.path;
    case fonts::RowStatus::Missing:
        return tr("File not found under %1").arg(RootsText());
    case fonts::RowStatus::Unreadable:
        return tr("Not a font that can be read: %1").arg(check.path);
    case fonts::RowStatus::Lacks: {
        QStringList letters;
        // At most kLacksShown letters, each from one UCS-4 code point; with 45 lacking, 40 are
        // shown and %n says 5 more.
        for (std::size_t i = 0; i < check.lacks.size() && i < kLacksShown; ++i)
            letters << QString::fromUcs4(&check.lacks[i], 1);
        QString shown = letters.join(QLatin1Char(' '));
        if (check.lacks.size() > kLacksShown)
            shown = tr("%1 and %n more", "letters a font lacks", static_cast<int>(check.lacks.size() - kLacksShown))
                        .arg(shown);
        // The language's name in the current translation's language where FindLanguage knows it,
        // else the trimmed text as typed.
        const fonts::Language* known = fonts::FindLanguage(Trimmed(language).toStdString());
        const std::string_view named = known ? fonts::NameIn(*known, Translations::Current().toStdString()) : "";
        const QString name = known ? QString::fromUtf8(named.data(), static_cast<qsizetype>(named.size()))
                                   : Trimmed(language);
        return tr("Lacks %1 for %2").arg(shown, name);
    }
    case fonts::RowStatus::UnknownLanguage:
        return tr("Unknown language \"%1\"").arg(Trimmed(language));
    }
    // Reached only for a status value outside the switch's cases.
    return {};
}

} // namespace qm
