#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QApplication>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "PathCompleter.h"

#include "archive/Format.h"
#include "archive/SaveName.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "table/FontTable.h"
#include "table/TabSeparated.h"
#include "table/TableEdits.h"

namespace qm {
namespace {

constexpr int kListItemHeight = 13;

class FixedHeightItems final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
    }
};

Path ToPath(const QString& text) { return Path(text.toStdU16String()); }
// Paths in the path box and in messages have the system's separators.
QString ToQString(const Path& path) { return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string())); }

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The keys of a command: the system's standard ones where it has them,
// else `fallback`.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey command, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

// How a tooltip names a key: as the system writes it ("Ctrl+S", "⌘S").
QString KeyText(const QList<QKeySequence>& keys) { return keys.value(0).toString(QKeySequence::NativeText); }

// Hands the events of the object it is made for to `filter` first (see
// QObject::installEventFilter); true from `filter` stops an event.
class EventFilter final : public QObject {
public:
    EventFilter(QObject* watched, std::function<bool(QEvent*)> filter) : QObject(watched), filter_(std::move(filter))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return filter_(event); }

private:
    std::function<bool(QEvent*)> filter_;
};

} // namespace

MainWindow::MainWindow(IDialogs& dialogs, QSettings& settings, QWidget* parent)
    : QWidget(parent), readArchiveFile([](const Path& path) { return LoadArchive(path); }), dialogs_(dialogs),
      remembered_(settings)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Corvane - Quillmark (compiled_fonts.bin)"));
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    setFont(font);
    setMinimumSize(kMinimumSize);
    resize(remembered_.WindowSize().isValid() ? remembered_.WindowSize() : kDesignedSize);

    // Before any open, the table shows four empty rows of four unnamed
    // properties, its first cell current.
    table_.SetPropertyCount(4);
    table_.SetRowCount(4);

    openButton = MakeButton(this, tr("Open"), {726, 8, 75, 25});
    fontTable = new FontTableView(table_, this);
    fontTable->setGeometry(216, 35, 586, 557);
    const QString lastArchive = remembered_.LastArchive();
    pathEdit = new QLineEdit(lastArchive.isEmpty() ? kDefaultPath : lastArchive, this);
    pathEdit->setGeometry(8, 8, 712, 21);
    pathEdit->setMaxLength(std::numeric_limits<int>::max());
    fontList = new QListWidget(this);
    fontList->setGeometry(8, 35, 201, 557);
    fontList->setSelectionMode(QAbstractItemView::SingleSelection);
    fontList->setSortingEnabled(false);
    fontList->setUniformItemSizes(true);
    fontList->setItemDelegate(new FixedHeightItems(fontList));
    saveButton = MakeButton(this, tr("Save Changes"), {704, 598, 98, 25});
    deleteRowButton = MakeButton(this, tr("Delete Row"), {215, 598, 74, 25});
    addRowButton = MakeButton(this, tr("Add Row"), {312, 598, 75, 25});
    saveNotice = new QLabel(this);
    saveNotice->setGeometry(395, 598, 302, 25);
    saveNotice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    saveNotice->hide();
    saveNoticeTimer_ = new QTimer(this);
    saveNoticeTimer_->setSingleShot(true);
    connect(saveNoticeTimer_, &QTimer::timeout, saveNotice, &QWidget::hide);
    pathCompleter = new PathCompleter(pathEdit);
    pathCompleter->SetRecentArchives(remembered_.RecentArchives());
    if (!lastArchive.isEmpty())
        openDialog.FileName = QDir::toNativeSeparators(QFileInfo(lastArchive).absolutePath());

    findBar = new FindBar(addRowButton, saveButton, this);

    openButton->setObjectName(QStringLiteral("openButton"));
    fontTable->setObjectName(QStringLiteral("fontTable"));
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    fontList->setObjectName(QStringLiteral("fontList"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    deleteRowButton->setObjectName(QStringLiteral("deleteRowButton"));
    addRowButton->setObjectName(QStringLiteral("addRowButton"));
    saveNotice->setObjectName(QStringLiteral("saveNotice"));

    // Tab goes from the font list into the table, and on from there to the buttons.
    QWidget::setTabOrder(openButton, pathEdit);
    QWidget::setTabOrder(pathEdit, fontList);
    QWidget::setTabOrder(fontList, fontTable);
    QWidget::setTabOrder(fontTable, saveButton);
    QWidget::setTabOrder(saveButton, deleteRowButton);
    QWidget::setTabOrder(deleteRowButton, addRowButton);

    createEditActions();
    updateControls();

    // Open, and Enter in the path box, open the path in the path box.
    const auto open = [this] { guarded([this] { openArchive(pathEdit->text()); }); };
    connect(openButton, &QPushButton::clicked, this, open);
    connect(pathEdit, &QLineEdit::returnPressed, this, [this, open] {
        if (!pathCompleter->EnterChoosesFolder())
            open();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { guarded([this] { saveChanges(); }); });
    connect(deleteRowButton, &QPushButton::clicked, this, [this] { guarded([this] { deleteRow(); }); });
    connect(addRowButton, &QPushButton::clicked, this, [this] { guarded([this] { addRow(); }); });
    // Raised by the user's selection only: the program fills and selects
    // the list with its signals blocked.
    connect(fontList, &QListWidget::currentRowChanged, this,
            [this](int index) { guarded([this, index] { fontPicked(index); }); });
    watchFontList();
    // Find, from anywhere in the window.
    const auto shortcut = [this](QKeySequence keys, auto action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, action] { guarded([this, action] { action(); }); });
    };
    shortcut(QKeySequence::Find, [this] { openFind(); });
    shortcut(QKeySequence::FindNext, [this] { find(FindStep::Next); });
    shortcut(QKeySequence::FindPrevious, [this] { find(FindStep::Previous); });
    connect(findBar, &FindBar::TextChanged, this, [this] { guarded([this] { find(FindStep::Here); }); });
    connect(findBar, &FindBar::Next, this, [this] { guarded([this] { find(FindStep::Next); }); });
    connect(findBar, &FindBar::Previous, this, [this] { guarded([this] { find(FindStep::Previous); }); });
    connect(findBar, &FindBar::Closed, this, [this] {
        findBar->hide();
        focusTable();
    });
    // Files dropped anywhere on the window, the path box included, are the window's.
    pathEdit->setAcceptDrops(false);
    setAcceptDrops(true);
    connect(fontTable, &FontTableView::TabOut, this, &MainWindow::focusBesideTable);
    addShortcuts();
    anchorControls();
}

MainWindow::~MainWindow()
{
    // The table view watches table_, which is gone before QWidget deletes
    // the children.
    delete fontTable;
    fontTable = nullptr;
    // And the font list's event filters (watchFontList) reach this window's
    // members: they go while the window is whole.
    delete fontList;
    fontList = nullptr;
}

template <class Action>
void MainWindow::guarded(Action&& action)
{
    std::string message;
    try {
        action();
        return;
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& e) {
        message = e.what();
    }
    dialogs_.Error(this, applicationTitle(), QString::fromStdString(ErrorBoxText(message)));
}

bool MainWindow::event(QEvent* e)
{
    if (e->type() == QEvent::Show && !activated_) {
        fitToScreen();
        // Centred on the desktop when first shown, its title bar on it.
        if (QScreen* s = screen()) {
            const QRect available = s->availableGeometry();
            QRect frame = frameGeometry();
            frame.moveCenter(available.center());
            frame.moveTopLeft({std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
            move(frame.topLeft());  // a window's position is its frame's
        }
    }
    const bool result = QWidget::event(e);
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !activated_) {
        activated_ = true;
        openButton->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool close = false;
    guarded([&] { close = confirmUnsaved(); });
    if (!close) {
        event->ignore();
        return;
    }
    closeArchive();
    remembered_.SetWindowSize(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    event->accept();
}

namespace {

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return QDir::toNativeSeparators(data->urls().front().toLocalFile());
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openPath(path);
}

void MainWindow::openPath(const QString& path)
{
    pathEdit->setText(path);
    guarded([this, &path] {
        if (!FileExists(ToPath(path)))
            readArchiveFile(ToPath(path));  // fails with the file's own error
        openArchive(path);
    });
}

void MainWindow::openArguments(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    const QString path = QDir::toNativeSeparators(QFileInfo(arguments.at(1)).absoluteFilePath());
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

bool MainWindow::confirmUnsaved()
{
    if (!changes.Any())
        return true;
    const QString name = QFileInfo(openedPath_).fileName();
    switch (dialogs_.SaveQuestion(this, applicationTitle(), tr("Save changes to \"%1\"?").arg(name))) {
    case SaveAnswer::Save:
        return saveChanges();
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::updateControls()
{
    fontList->setEnabled(asked_);
    fontTable->setEnabled(asked_);
    const bool open = !openedPath_.isEmpty();
    saveButton->setEnabled(open);
    deleteRowButton->setEnabled(open);
    addRowButton->setEnabled(open);
    updateEditActions();
}

void MainWindow::fillFontList()
{
    const QSignalBlocker block(fontList);
    fontList->clear();
    for (const Font& font : document.Fonts)
        fontList->addItem(QString::fromStdU16String(AnsiToUnicode(font.Name.view())));
    fontList->setCurrentRow(fontList->count() > 0 ? 0 : -1);
}

void MainWindow::openArchive(const QString& requested)
{
    const bool reopening = std::exchange(reopeningSaved_, false);
    // A save asked for first puts its own path into the path box. When the
    // open goes no further (Cancel, or the save failed), the path box names
    // the archive that is still open.
    bool goOn = false;
    try {
        goOn = confirmUnsaved();
    } catch (...) {
        showOpenedPath();
        throw;
    }
    if (!goOn) {
        showOpenedPath();
        return;
    }
    pathEdit->setText(requested);

    Path path = ToPath(requested);
    if (!FileExists(path)) {
        if (!openDialog.Execute(dialogs_, this))
            return;
        pathEdit->setText(QDir::toNativeSeparators(openDialog.FileName));
        path = ToPath(openDialog.FileName);
    }
    asked_ = true;
    updateControls();

    // The whole file is read into a new document first: a file that cannot
    // be read leaves the open document, the list and the table as they were.
    Document loaded = readArchiveFile(path);
    CloseShownFont(document, table_);  // the table reads the shown font where it is
    document = std::move(loaded);
    if (!reopening)
        history->Restart();
    openedPath_ = ToQString(path);
    fillFontList();
    showFont(fontList->currentRow());
    changes.Clear();
    updateControls();
    archiveOpened();
}

void MainWindow::showFont(int index)
{
    fontList->setEnabled(false);
    SelectFont(document, table_, index);
    focusTable();
    fontList->setEnabled(true);
}

bool MainWindow::saveChanges()
{
    showFont(fontList->currentRow());
    if (!saveDialog.Execute(dialogs_, this))
        return false;
    const Path chosen = ToPath(saveDialog.FileName);
    const Path target = CompleteSaveName(chosen);
    if (target != chosen)
        saveDialog.FileName = ToQString(target);
    saveArchiveTo(saveDialog.FileName);
    dialogs_.Information(this, applicationTitle(), tr("Done!"));
    return true;
}

void MainWindow::saveArchiveTo(const QString& path)
{
    SaveArchive(document, ToPath(path));
    changes.Clear();  // marks the edit history saved (EditHistory::MarkSaved)
    const QString saved = QDir::toNativeSeparators(path);
    pathEdit->setText(saved);
    // The saved file is read back into a new document, and the old one goes
    // first, so that the two never take memory at once. If the reading
    // fails, the error box says why, the file holds everything, the path
    // box names it, and the window holds no document.
    closeDocument();
    reopeningSaved_ = true;
    openArchive(saved);
}

void MainWindow::saveInPlace()
{
    if (openedPath_.isEmpty())
        return;
    const QString path = openedPath_;
    const int font = fontList->currentRow();
    const int row = fontTable->CurrentRow();
    const int property = fontTable->CurrentProperty();
    const QPointer<QWidget> focused = focusWidget();
    showFontKeepingFocus(font);  // the commit
    saveArchiveTo(path);
    // The saved file is open again at its first font: back to where the user was.
    if (font > 0 && font < fontList->count()) {
        {
            const QSignalBlocker block(fontList);
            fontList->setCurrentRow(font);
        }
        showFont(font);
    }
    fontTable->SetCurrentCell(row, property);
    if (focused && (focused == fontList || focused == pathEdit))
        focused->setFocus(Qt::OtherFocusReason);
    showSaveNotice(tr("Saved \"%1\"").arg(QFileInfo(path).fileName()));
}

void MainWindow::showSaveNotice(const QString& text)
{
    // Beside the buttons; while the find bar is there, under the font list.
    layOutControls();
    if (findBar->isVisible())
        saveNotice->setGeometry(fontList->x(), saveNotice->y(), fontList->width(), saveNotice->height());
    saveNotice->setText(saveNotice->fontMetrics().elidedText(text, Qt::ElideMiddle, saveNotice->width()));
    saveNotice->setToolTip(text);
    saveNotice->show();
    saveNoticeTimer_->start(saveNoticeDuration);
}

void MainWindow::showOpenedPath()
{
    if (!openedPath_.isEmpty())
        pathEdit->setText(openedPath_);
}

void MainWindow::closeDocument()
{
    CloseDocument(document, table_);
    openedPath_.clear();
    {
        const QSignalBlocker block(fontList);
        fontList->clear();
    }
    updateControls();
}

void MainWindow::deleteRow()
{
    const int row = fontTable->CurrentRow();
    if (!CanDeleteRow(table_, row)) {
        focusTable();
        return;
    }
    if (!dialogs_.YesNo(this, QString::fromStdU16String(kDeleteRowCaption),
                        QString::fromStdU16String(DeleteRowQuestion(row))))
        return;
    history->DeleteRow(row);
    focusTable();
}

void MainWindow::addRow()
{
    history->AddRow();
    focusTable();
}

void MainWindow::openFind()
{
    saveNotice->hide();  // where the bar goes
    findBar->Open();
    find(FindStep::Here);
}

void MainWindow::find(FindStep step)
{
    if (!findBar->isVisible()) {
        // F3 before any find opens the bar.
        saveNotice->hide();
        findBar->Open();
        step = FindStep::Here;
    }
    found_ = FindAll(document, table_, findBar->Text().toStdU16String());
    if (found_.empty()) {
        foundAt_.reset();
        findBar->ShowCount(0, 0);
        return;
    }
    // From the place gone to last while the table is still there, else
    // from the current cell.
    const int shown = document.ShownFont;
    const auto shownFont = static_cast<std::uint32_t>(std::max(shown, 0));
    const Found current = fontTable->CurrentRow() >= 0
                              ? Found::Cell(shownFont, static_cast<std::uint32_t>(fontTable->CurrentRow()),
                                            static_cast<std::uint32_t>(fontTable->CurrentProperty()))
                              : Found::Name(shownFont);
    Found from = current;
    if (foundAt_ && static_cast<int>(foundAt_->font) == shown &&
        (foundAt_->place == Found::Place::Name || *foundAt_ == current))
        from = *foundAt_;
    std::size_t index = 0;
    if (step == FindStep::Here) {
        const auto it = std::lower_bound(found_.begin(), found_.end(), from);
        index = it == found_.end() ? 0 : static_cast<std::size_t>(it - found_.begin());
    } else {
        index = NextFound(found_, from, step == FindStep::Previous);
    }
    const Found place = found_[index];
    foundAt_ = place;
    findBar->ShowCount(static_cast<qsizetype>(index) + 1, static_cast<qsizetype>(found_.size()));

    const bool keyboardInBar = findBar->isAncestorOf(QApplication::focusWidget());
    if (static_cast<int>(place.font) != document.ShownFont)
        fontList->setCurrentRow(static_cast<int>(place.font));  // shows it
    if (place.place == Found::Place::Cell)
        fontTable->SetCurrentCell(static_cast<int>(place.row), static_cast<int>(place.property));
    if (keyboardInBar)
        findBar->findEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::undo() { history->Undo(); }

void MainWindow::redo() { history->Redo(); }

void MainWindow::copyCells()
{
    const CellBlock block = fontTable->Block();
    if (block.Empty())
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(FormatTabSeparated(ReadCells(table_, block))));
}

void MainWindow::cutCells()
{
    copyCells();
    clearCells();
}

void MainWindow::pasteCells()
{
    const CellTexts cells = ParseTabSeparated(QGuiApplication::clipboard()->text().toStdU16String());
    // A font without rows takes the paste from its first row on.
    const CellBlock block = fontTable->Block();
    history->Paste(block.Empty() ? 0 : block.top, block.Empty() ? 0 : block.left, cells);
}

void MainWindow::clearCells() { history->Clear(fontTable->Block()); }

void MainWindow::createEditActions()
{
    history = new EditHistory(table_,
                              {[this] { return document.ShownFont; }, [this](int font) { showFontForHistory(font); },
                               [this](const CursorPlace& place) {
                                   fontTable->ShowPlace(place);
                                   focusTable();
                               }},
                              this);
    changes.Follow(history);
    fontTable->SetCellEditHandler(
        [this](int row, int property, std::u16string text) { history->EditCell(row, property, std::move(text)); });
    connect(fontTable, &FontTableView::CellEditEnded, history, &EditHistory::EndCellEdit);

    const auto makeAction = [this](QWidget* owner, const QList<QKeySequence>& keys, void (MainWindow::*slot)()) {
        auto* action = new QAction(owner);
        action->setShortcuts(keys);
        action->setShortcutContext(owner == this ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, [this, slot] { guarded([this, slot] { (this->*slot)(); }); });
        return action;
    };
    undoAction = makeAction(this, QKeySequence::keyBindings(QKeySequence::Undo), &MainWindow::undo);
    redoAction = makeAction(this, RedoKeys(), &MainWindow::redo);
    copyAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Copy), &MainWindow::copyCells);
    cutAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Cut), &MainWindow::cutCells);
    pasteAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Paste), &MainWindow::pasteCells);
    clearAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Delete), &MainWindow::clearCells);
    undoAction->setText(tr("Undo"));
    redoAction->setText(tr("Redo"));
    connect(&history->Stack(), &QUndoStack::canUndoChanged, this, &MainWindow::updateEditActions);
    connect(&history->Stack(), &QUndoStack::canRedoChanged, this, &MainWindow::updateEditActions);
}

void MainWindow::updateEditActions()
{
    const bool open = !openedPath_.isEmpty();
    undoAction->setEnabled(open && history->Stack().canUndo());
    redoAction->setEnabled(open && history->Stack().canRedo());
}

void MainWindow::showFontForHistory(int font)
{
    if (!document.HasFont(font))
        return;
    {
        const QSignalBlocker block(fontList);
        fontList->setCurrentRow(font);
    }
    showFont(font);
}

void MainWindow::focusTable() { fontTable->setFocus(Qt::OtherFocusReason); }

void MainWindow::fontPicked(int index)
{
    if (focusWidget() == fontList && !mouseInFontList_)
        showFontKeepingFocus(index);
    else
        showFont(index);
}

void MainWindow::watchFontList()
{
    new EventFilter(fontList->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            mouseInFontList_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseInFontList_ = false;
        return false;
    });
    new EventFilter(fontList, [this](QEvent* event) {
        if (event->type() == QEvent::FocusOut)
            mouseInFontList_ = false;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        focusTable();
        return true;
    });
}

void MainWindow::showFontKeepingFocus(int index)
{
    // The list is disabled while the font is shown, which moves the focus on.
    const bool inList = focusWidget() == fontList;
    fontList->setEnabled(false);
    SelectFont(document, table_, index);
    fontList->setEnabled(true);
    if (inList)
        fontList->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusBesideTable(bool forward)
{
    const auto takesTab = [this](QWidget* w) {
        return w->window() == this && !fontTable->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    for (QWidget* w = fontTable;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == fontTable)
            return;
        if (takesTab(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void MainWindow::addShortcuts()
{
    const auto add = [this](const QList<QKeySequence>& keys, auto&& run) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::forward<decltype(run)>(run));
        addAction(action);
    };
    // A button's command runs as its click does, and not while it is disabled.
    const QList<QKeySequence> open = KeysOf(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    const QList<QKeySequence> save = KeysOf(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    const QList<QKeySequence> saveAs = KeysOf(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QList<QKeySequence> addRow = {QKeySequence(Qt::CTRL | Qt::Key_Plus)};
    const QList<QKeySequence> deleteRow = {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    add(open, [this] { openButton->click(); });
    add(save, [this] {
        if (saveButton->isEnabled())
            guarded([this] { saveInPlace(); });
    });
    add(saveAs, [this] { saveButton->click(); });
    add(addRow, [this] { addRowButton->click(); });
    add(deleteRow, [this] { deleteRowButton->click(); });

    openButton->setToolTip(tr("Open the archive named in the path box (%1)").arg(KeyText(open)));
    saveButton->setToolTip(tr("Save the archive to a file you choose (%1).\nSave it to its own file: %2")
                               .arg(KeyText(saveAs), KeyText(save)));
    deleteRowButton->setToolTip(tr("Delete the current row (%1)").arg(KeyText(deleteRow)));
    addRowButton->setToolTip(tr("Add an empty row at the end (%1)").arg(KeyText(addRow)));
}

void MainWindow::anchorControls()
{
    const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    anchored_ = {
        {pathEdit, pathEdit->geometry(), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge},
        {openButton, openButton->geometry(), Qt::TopEdge | Qt::RightEdge},
        {fontList, fontList->geometry(), Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge},
        {fontTable, fontTable->geometry(), all},
        {deleteRowButton, deleteRowButton->geometry(), Qt::LeftEdge | Qt::BottomEdge},
        {addRowButton, addRowButton->geometry(), Qt::LeftEdge | Qt::BottomEdge},
        {saveNotice, saveNotice->geometry(), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge},
        {saveButton, saveButton->geometry(), Qt::RightEdge | Qt::BottomEdge},
    };
    layOutControls();
}

void MainWindow::layOutControls()
{
    // A control anchored to both edges of a direction stretches with the
    // window; anchored to the right or bottom edge alone, it moves with it.
    const QSize grown = size() - kDesignedSize;
    for (const Anchored& a : anchored_) {
        QRect r = a.designed;
        if (a.edges & Qt::RightEdge) {
            r.setRight(r.right() + grown.width());
            if (!(a.edges & Qt::LeftEdge))
                r.setLeft(r.left() + grown.width());
        }
        if (a.edges & Qt::BottomEdge) {
            r.setBottom(r.bottom() + grown.height());
            if (!(a.edges & Qt::TopEdge))
                r.setTop(r.top() + grown.height());
        }
        a.widget->setGeometry(r);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutControls();
}

void MainWindow::fitToScreen()
{
    QSize fitted = size();
    if (QScreen* s = screen()) {
        // The frame, where the system already tells it, fits too.
        const QSize frame = frameGeometry().size() - geometry().size();
        fitted = fitted.boundedTo(s->availableGeometry().size() - frame);
    }
    resize(fitted.expandedTo(minimumSize()));
}

void MainWindow::archiveOpened()
{
    remembered_.ArchiveOpened(openedPath_);
    pathCompleter->SetRecentArchives(remembered_.RecentArchives());
    openDialog.FileName = QDir::toNativeSeparators(QFileInfo(openedPath_).absolutePath());
    saveDialog.FileName = QDir::toNativeSeparators(QFileInfo(openedPath_).absoluteFilePath());
}

void MainWindow::closeArchive()
{
    CloseDocument(document, table_);
}

} // namespace qm
