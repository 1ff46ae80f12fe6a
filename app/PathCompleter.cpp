#include "PathCompleter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringListModel>
#include <QTimer>
#include <QWindow>

namespace qm {
namespace {

// A folder's listing is read again after this long, so that files saved
// meanwhile show.
constexpr qint64 kListingLifeMs = 2000;
// At most this many entries of one folder are offered.
constexpr int kMostEntries = 200;

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QDir::separator(); }

// Everything of `typed` up to its last separator, the separator included.
QString FolderPart(const QString& typed)
{
    for (auto i = typed.size(); i > 0; --i)
        if (IsSeparator(typed.at(i - 1)))
            return typed.left(i);
    return {};
}

// A network path (\\server\share) is not listed: listing an unreachable
// server would keep the window waiting.
bool IsNetworkPath(const QString& path)
{
    return path.size() >= 2 && IsSeparator(path.at(0)) && IsSeparator(path.at(1));
}

} // namespace

PathCompleter::PathCompleter(QLineEdit* box) : QCompleter(box), model_(new QStringListModel(this)), box_(box)
{
    setModel(model_);
    setCompletionMode(QCompleter::PopupCompletion);
    setFilterMode(Qt::MatchContains);
    setCaseSensitivity(Qt::CaseInsensitive);
    setModelSorting(QCompleter::UnsortedModel);
    setMaxVisibleItems(10);
    box->setCompleter(this);
    // The line edit updates the popup right after it tells of the edit.
    connect(box, &QLineEdit::textEdited, this, &PathCompleter::Offer);
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, &PathCompleter::Chosen);
    list_ = popup();
}

void PathCompleter::Chosen(const QString& path)
{
    if (path.isEmpty() || !IsSeparator(path.back()))
        return;
    // Once the popup that chose it is closed.
    QTimer::singleShot(0, this, [this, path] {
        Offer(path);
        setCompletionPrefix(path);
        complete();
    });
}

bool PathCompleter::eventFilter(QObject* watched, QEvent* event)
{
    // (popup() would make the popup, which sends events of its own here.)
    QWidget* list = list_;
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!list || watched != list || !press || !list->isVisible())
        return QCompleter::eventFilter(watched, event);
    // A press beside the popup comes to the popup (it has the mouse, or the
    // window hands it on), which would close and drop it. It closes the
    // popup and then goes to the control under the mouse, as if the popup
    // had not been there: a click on Open opens.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    if (list->rect().contains(list->mapFromGlobal(at)))
        return QCompleter::eventFilter(watched, event);
    // Not passed on again by Qt, where the window system would have it so.
    list->setAttribute(Qt::WA_NoMouseReplay);
    list->hide();
    QWidget* under = QApplication::widgetAt(at);
    QWindow* window = under ? under->window()->windowHandle() : nullptr;
    if (window && !QApplication::activeModalWidget()) {
        // At once, before the release that may already be waiting.
        const QPointF local = window->mapFromGlobal(mouse->globalPosition());
        QMouseEvent passed(QEvent::MouseButtonPress, local, local, mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(window, &passed);
    }
    return true;
}

bool PathCompleter::EnterChoosesFolder() const
{
    const QString text = box_->text();
    return popup()->isVisible() && !text.isEmpty() && IsSeparator(text.back());
}

void PathCompleter::SetRecentArchives(const QStringList& recent)
{
    recent_ = recent;
    listedFolder_.clear();
    listed_.clear();
}

QStringList PathCompleter::Suggestions(const QString& typed)
{
    QStringList suggestions = recent_;
    const QString folder = FolderPart(typed);
    const QString name = typed.mid(folder.size());
    for (const QString& entry : FolderEntries(folder))
        if (entry.startsWith(name, Qt::CaseInsensitive))
            suggestions << folder + entry;
    suggestions.removeDuplicates();
    return suggestions;
}

const QStringList& PathCompleter::FolderEntries(const QString& folder)
{
    if (folder == listedFolder_ && listedAt_.isValid() && listedAt_.elapsed() < kListingLifeMs)
        return listed_;
    listedFolder_ = folder;
    listed_.clear();
    listedAt_.start();
    if (folder.isEmpty() || IsNetworkPath(folder))
        return listed_;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (listed_.size() == kMostEntries)
            break;
        listed_ << (entry.isDir() ? entry.fileName() + QDir::separator() : entry.fileName());
    }
    return listed_;
}

void PathCompleter::Offer(const QString& typed)
{
    model_->setStringList(Suggestions(typed));
}

} // namespace qm
