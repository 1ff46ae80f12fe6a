#pragma once
// The path box's completer: as the user types a path, it offers the recent
// archives that hold the typed text, then the folders and files of the
// folder typed so far whose names begin as typed.
#include <QCompleter>
#include <QElapsedTimer>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;
class QStringListModel;

namespace qm {

class PathCompleter final : public QCompleter {
    Q_OBJECT
public:
    // Completes `box`'s text as it is typed.
    explicit PathCompleter(QLineEdit* box);

    // The recent archives, most recent first (see Remembered).
    void SetRecentArchives(const QStringList& recent);
    // What is offered for `typed`, before the popup keeps those that hold
    // the typed text: the recent archives, then the entries of the typed
    // folder (a folder with a separator at its end).
    QStringList Suggestions(const QString& typed);
    // A folder chosen in the popup goes into the path box, and the popup
    // offers what it holds. Whether Enter in the path box now chooses a
    // folder in the popup (the path box shows the entry the popup
    // highlights), rather than asking for an open.
    bool EnterChoosesFolder() const;

protected:
    // A press outside the popup closes the popup and goes on to the control
    // under the mouse, as if the popup had not been there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The folders and files of `folder` (a path that ends in a separator,
    // or empty for none), folders first, each with a separator at its end.
    const QStringList& FolderEntries(const QString& folder);
    void Offer(const QString& typed);
    void Chosen(const QString& path);

    QStringListModel* model_;
    QStringList recent_;
    QString listedFolder_;
    QStringList listed_;
    QElapsedTimer listedAt_;
    QLineEdit* box_;
    QAbstractItemView* list_ = nullptr;  // the popup, once made
};

} // namespace qm
