#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "PathCompleter.h"
#include "WindowFit.h"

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

QPushButton* MakeButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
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

// An empty space as tall as `other` would like to be: under the font list,
// beside the buttons under the table, so that the list ends where the
// table does.
class AsTallAs final : public QWidget {
public:
    AsTallAs(QWidget* other, QWidget* parent) : QWidget(parent), other_(other)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        other->installEventFilter(this);
    }
    QSize sizeHint() const override { return {0, other_->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The other's layout asks to be done again (its buttons were polished,
    // or their font changed): this one's height may have changed too.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == other_ && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return false;
    }

private:
    QWidget* other_;
};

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
    : QMainWindow(parent), readArchiveFile([](const Path& path) { return LoadArchive(path); }), dialogs_(dialogs),
      remembered_(settings)
{
    setObjectName(QStringLiteral("mainWindow"));
    windowFrame = [this] { return windowHandle() ? windowHandle()->frameMargins() : QMargins(); };
    setWindowTitle(tr("Corvane - Quillmark (compiled_fonts.bin)"));
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    setFont(font);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    openButton = MakeButton(central, tr("Open"));
    const QString lastArchive = remembered_.LastArchive();
    pathEdit = new QLineEdit(lastArchive.isEmpty() ? kDefaultPath : lastArchive, central);
    pathEdit->setMaxLength(std::numeric_limits<int>::max());
    splitter = new QSplitter(Qt::Horizontal, central);
    fontList = new QListWidget(central);
    fontList->setSelectionMode(QAbstractItemView::SingleSelection);
    fontList->setSortingEnabled(false);
    fontList->setUniformItemSizes(true);
    fontList->setItemDelegate(new FixedHeightItems(fontList));
    fontTable = new FontTableView(session_.Table(), central);
    saveButton = MakeButton(central, tr("Save Changes"));
    deleteRowButton = MakeButton(central, tr("Delete Row"));
    addRowButton = MakeButton(central, tr("Add Row"));
    pathCompleter = new PathCompleter(pathEdit);
    pathCompleter->SetRecentArchives(remembered_.RecentArchives());
    if (!lastArchive.isEmpty())
        openDialog.Offer(QDir::toNativeSeparators(QFileInfo(lastArchive).absolutePath()));
    findBar = new FindBar(central);

    openButton->setObjectName(QStringLiteral("openButton"));
    fontTable->setObjectName(QStringLiteral("fontTable"));
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    fontList->setObjectName(QStringLiteral("fontList"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    deleteRowButton->setObjectName(QStringLiteral("deleteRowButton"));
    addRowButton->setObjectName(QStringLiteral("addRowButton"));
    splitter->setObjectName(QStringLiteral("splitter"));
    layOut();

    // Tab goes from the font list into the table, and on from there to the buttons.
    QWidget::setTabOrder(openButton, pathEdit);
    QWidget::setTabOrder(pathEdit, fontList);
    QWidget::setTabOrder(fontList, fontTable);
    QWidget::setTabOrder(fontTable, saveButton);
    QWidget::setTabOrder(saveButton, deleteRowButton);
    QWidget::setTabOrder(deleteRowButton, addRowButton);
    QWidget::setTabOrder(addRowButton, findBar->findEdit);

    createEditActions();
    addShortcuts();
    createMenus();
    updateControls();

    // Open, and Enter in the path box, open the path in the path box.
    connect(openButton, &QPushButton::clicked, openAction, &QAction::trigger);
    connect(pathEdit, &QLineEdit::returnPressed, this, [this] {
        if (!pathCompleter->EnterChoosesFolder())
            openAction->trigger();
    });
    connect(saveButton, &QPushButton::clicked, saveAsAction, &QAction::trigger);
    connect(deleteRowButton, &QPushButton::clicked, deleteRowAction, &QAction::trigger);
    connect(addRowButton, &QPushButton::clicked, addRowAction, &QAction::trigger);
    // Raised by the user's selection only: the program fills and selects
    // the list with its signals blocked.
    connect(fontList, &QListWidget::currentRowChanged, this,
            [this](int index) { guarded([this, index] { fontPicked(index); }); });
    watchFontList();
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
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::updateEditCommands);

    // The smallest size: what the layouts need, with the find bar shown.
    findBar->show();  // not yet shown on the screen: counted by the layout
    centralWidget()->layout()->invalidate();
    layout()->invalidate();
    setMinimumSize(layout()->totalMinimumSize());  // the menu bar's height included
    findBar->hide();
    resize(remembered_.WindowSize().isValid() ? remembered_.WindowSize() : designedSize());
}

void MainWindow::layOut()
{
    // At the designed size the controls have the places of the original
    // design: 8 pixels from the edges, the path box and Open in a row, the
    // list and the table 7 apart, the buttons under the table.
    constexpr int kMargin = 8;
    constexpr int kSpacing = 6;
    constexpr int kListGap = 7;
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(kSpacing);
    pathRow->addWidget(pathEdit, 1);
    pathRow->addWidget(openButton);

    // The buttons belong to the table's side of the splitter and follow it.
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(kSpacing);
    buttonRow->addWidget(deleteRowButton);
    buttonRow->addWidget(addRowButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(saveButton);

    auto* listSide = new QWidget;
    auto* listColumn = new QVBoxLayout(listSide);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(kSpacing);
    listColumn->addWidget(fontList, 1);
    listColumn->addWidget(new AsTallAs(buttons, listSide));

    auto* tableSide = new QWidget;
    auto* tableColumn = new QVBoxLayout(tableSide);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(kSpacing);
    tableColumn->addWidget(fontTable, 1);
    tableColumn->addWidget(buttons);

    // At the smallest size the list shows a font's name, and the table its
    // header and three rows, beside their scroll bars.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fontList);
    fontList->setMinimumWidth(fontList->fontMetrics().averageCharWidth() * 16 + 2 * fontList->frameWidth() + scrollBar);
    fontTable->setMinimumHeight(4 * fontTable->verticalHeader()->defaultSectionSize() + 2 * fontTable->frameWidth() +
                                scrollBar);

    splitter->addWidget(listSide);
    splitter->addWidget(tableSide);
    splitter->setHandleWidth(kListGap);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kDesignedListWidth, kDesignedArea.width() - 2 * kMargin - kListGap - kDesignedListWidth});
    splitter->restoreState(remembered_.SplitterState());  // the list as wide as the user left it, if known

    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addLayout(pathRow);
    column->addWidget(findBar);
    column->addWidget(splitter, 1);

    // The status bar's notes, whole, at the smallest size too.
    statusBar()->setSizeGripEnabled(true);
    statusBar()->setMinimumWidth(statusBar()->fontMetrics().horizontalAdvance(
                                     tr("Saved \"%1\"").arg(QStringLiteral("compiled_fonts.bin"))) +
                                 statusBar()->fontMetrics().averageCharWidth() * 8);
}

QSize MainWindow::designedSize() const
{
    return kDesignedArea + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

QString MainWindow::saveNotice() const { return statusBar()->currentMessage(); }

MainWindow::~MainWindow()
{
    // The focus moves as the window goes; the commands need not follow it.
    disconnect(qApp, nullptr, this, nullptr);
    // The table view watches the session's table, which is gone before QWidget deletes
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
    if (e->type() == QEvent::Show && !activated_)
        fitToScreen();  // centred on the desktop when first shown, its title bar on it
    const bool result = QMainWindow::event(e);
    // Where the window system tells the frame only once the window is up
    // (X11), the window is fitted again, once, with it.
    if (!frameFitted_ && activated_ &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowActivate) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !windowFrame().isNull())
        fitToScreen();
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
    remembered_.SetSplitterState(splitter->saveState());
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
    if (!session_.Unsaved())
        return true;
    const QString name = QString::fromStdU16String(session_.FilePath().filename().u16string());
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
    const bool open = session_.IsOpen();
    for (QWidget* button : {static_cast<QWidget*>(saveButton), static_cast<QWidget*>(deleteRowButton),
                            static_cast<QWidget*>(addRowButton)})
        button->setEnabled(open);
    for (QAction* action : {saveAction, saveAsAction, deleteRowAction, addRowAction})
        action->setEnabled(open);
    updateEditActions();
    updateEditCommands();
}

void MainWindow::fillFontList()
{
    const QSignalBlocker block(fontList);
    fontList->clear();
    for (const Font& font : session_.Doc().Fonts)
        fontList->addItem(QString::fromStdU16String(AnsiToUnicode(font.Name.view())));
    fontList->setCurrentRow(fontList->count() > 0 ? 0 : -1);
}

void MainWindow::openArchive(const QString& requested)
{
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
        const std::optional<QString> chosen = openDialog.Choose(dialogs_, this);
        if (!chosen)
            return;
        pathEdit->setText(QDir::toNativeSeparators(*chosen));
        path = ToPath(*chosen);
    }
    readArchive(path, HistoryAfterRead::Restart);
}

void MainWindow::readArchive(const Path& path, HistoryAfterRead afterRead)
{
    asked_ = true;
    updateControls();
    Document loaded = readArchiveFile(path);
    if (afterRead == HistoryAfterRead::Restart)
        history->Restart();
    session_.Open(std::move(loaded), path);  // shows the first font
    fillFontList();
    focusTable();
    updateControls();
    archiveOpened();
}

void MainWindow::showFont(int index)
{
    fontList->setEnabled(false);
    session_.ShowFont(index);
    focusTable();
    fontList->setEnabled(true);
}

bool MainWindow::saveChanges()
{
    showFont(session_.ShownFont());  // the commit
    const std::optional<QString> chosen = saveDialog.Choose(dialogs_, this);
    if (!chosen)
        return false;
    const Path target = CompleteSaveName(ToPath(*chosen));
    saveDialog.Offer(ToQString(target));
    saveArchiveTo(target);
    dialogs_.Information(this, applicationTitle(), tr("Done!"));
    return true;
}

void MainWindow::saveArchiveTo(const Path& path)
{
    session_.SaveTo(path);  // marks the edit history saved (EditHistory::MarkSaved)
    pathEdit->setText(ToQString(path));
    // The saved file is read back into a new document, and the old one goes
    // first, so that the two never take memory at once. If the reading
    // fails, the error box says why, the file holds everything, the path
    // box names it, and the window holds no document.
    closeDocument();
    readArchive(path, HistoryAfterRead::GoOn);
}

void MainWindow::saveInPlace()
{
    if (!session_.IsOpen())
        return;
    const Path path = session_.FilePath();
    const int font = session_.ShownFont();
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
    showSaveNotice(tr("Saved \"%1\"").arg(QString::fromStdU16String(path.filename().u16string())));
}

void MainWindow::showSaveNotice(const QString& text)
{
    // Shortened in the middle where the status bar is too narrow for it
    // (a long file name).
    const QFontMetrics metrics = statusBar()->fontMetrics();
    const int room = statusBar()->contentsRect().width() - 2 * metrics.averageCharWidth();
    statusBar()->showMessage(metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideMiddle, room),
                             static_cast<int>(saveNoticeDuration.count()));
}

void MainWindow::showOpenedPath()
{
    if (session_.IsOpen())
        pathEdit->setText(ToQString(session_.FilePath()));
}

void MainWindow::closeDocument()
{
    session_.Close();
    {
        const QSignalBlocker block(fontList);
        fontList->clear();
    }
    updateControls();
}

void MainWindow::deleteRow()
{
    const int row = fontTable->CurrentRow();
    if (!CanDeleteRow(session_.Table(), row)) {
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
    findBar->show();
    find(FindStep::Here);
    // Last: going to a place in another font moves the keyboard, and with
    // it the text's selection.
    findBar->Open();
}

void MainWindow::find(FindStep step)
{
    if (!findBar->isVisible()) {
        // F3 before any find opens the bar.
        openFind();
        return;
    }
    std::optional<ArchiveSession::Cell> current;
    if (fontTable->CurrentRow() >= 0)
        current = ArchiveSession::Cell{fontTable->CurrentRow(), fontTable->CurrentProperty()};
    const ArchiveSession::FindResult found = session_.Find(findBar->Text().toStdU16String(), step, current);
    findBar->ShowCount(static_cast<qsizetype>(found.number), static_cast<qsizetype>(found.count));
    if (!found.place)
        return;
    const Found place = *found.place;

    const bool keyboardInBar = findBar->isAncestorOf(QApplication::focusWidget());
    if (static_cast<int>(place.font) != session_.ShownFont())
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
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(FormatTabSeparated(ReadCells(session_.Table(), block))));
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
    history = new EditHistory(session_.Table(),
                              {[this] { return session_.ShownFont(); }, [this](int font) { showFontForHistory(font); },
                               [this](const CursorPlace& place) {
                                   fontTable->ShowPlace(place);
                                   focusTable();
                               }},
                              this);
    session_.FollowHistory(history);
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
    copyAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Copy), &MainWindow::editCopy);
    cutAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Cut), &MainWindow::editCut);
    pasteAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Paste), &MainWindow::editPaste);
    clearAction = makeAction(fontTable, QKeySequence::keyBindings(QKeySequence::Delete), &MainWindow::editDelete);
    undoAction->setText(tr("Undo"));
    redoAction->setText(tr("Redo"));
    connect(&history->Stack(), &QUndoStack::canUndoChanged, this, &MainWindow::updateEditActions);
    connect(&history->Stack(), &QUndoStack::canRedoChanged, this, &MainWindow::updateEditActions);
}

void MainWindow::updateEditActions()
{
    const bool open = session_.IsOpen();
    undoAction->setEnabled(open && history->Stack().canUndo());
    redoAction->setEnabled(open && history->Stack().canRedo());
}

void MainWindow::showFontForHistory(int font)
{
    if (!session_.Doc().HasFont(font))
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
    session_.ShowFont(index);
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
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, auto&& run) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::forward<decltype(run)>(run));
        addAction(action);
        return action;
    };
    // A button's command runs as its click does, and not while it is disabled.
    const QList<QKeySequence> open = KeysOf(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    const QList<QKeySequence> save = KeysOf(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    const QList<QKeySequence> saveAs = KeysOf(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QList<QKeySequence> addRowKeys = {QKeySequence(Qt::CTRL | Qt::Key_Plus)};
    const QList<QKeySequence> deleteRowKeys = {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    openAction = add(tr("&Open\u2026"), open, [this] { guarded([this] { openArchive(pathEdit->text()); }); });
    saveAction = add(tr("&Save"), save, [this] { guarded([this] { saveInPlace(); }); });
    saveAsAction = add(tr("Save &As\u2026"), saveAs, [this] { guarded([this] { saveChanges(); }); });
    addRowAction = add(tr("&Add Row"), addRowKeys, [this] { guarded([this] { addRow(); }); });
    deleteRowAction = add(tr("De&lete Row"), deleteRowKeys, [this] { guarded([this] { deleteRow(); }); });
    quitAction = add(tr("&Quit"), KeysOf(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), [this] { close(); });
    // Find, from anywhere in the window; F3 and Shift+F3 open the bar too.
    findAction = add(tr("&Find\u2026"), QKeySequence::keyBindings(QKeySequence::Find),
                     [this] { guarded([this] { openFind(); }); });
    add(tr("Find Next"), QKeySequence::keyBindings(QKeySequence::FindNext),
        [this] { guarded([this] { find(FindStep::Next); }); });
    add(tr("Find Previous"), QKeySequence::keyBindings(QKeySequence::FindPrevious),
        [this] { guarded([this] { find(FindStep::Previous); }); });
    aboutAction = new QAction(tr("&About Quillmark"), this);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    openAction->setStatusTip(tr("Open the archive named in the path box"));
    saveAction->setStatusTip(tr("Save the archive to its own file"));
    saveAsAction->setStatusTip(tr("Save the archive to a file you choose"));
    addRowAction->setStatusTip(tr("Add an empty row at the end"));
    deleteRowAction->setStatusTip(tr("Delete the current row"));
    openButton->setToolTip(tr("Open the archive named in the path box (%1)").arg(KeyText(open)));
    saveButton->setToolTip(tr("Save the archive to a file you choose (%1).\nSave it to its own file: %2")
                               .arg(KeyText(saveAs), KeyText(save)));
    deleteRowButton->setToolTip(tr("Delete the current row (%1)").arg(KeyText(deleteRowKeys)));
    addRowButton->setToolTip(tr("Add an empty row at the end (%1)").arg(KeyText(addRowKeys)));
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(openAction);
    file->addAction(saveAction);
    file->addAction(saveAsAction);
    file->addSeparator();
    recentMenu = file->addMenu(tr("&Recent Archives"));
    fillRecentMenu();
    file->addSeparator();
    file->addAction(quitAction);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoAction->setText(tr("&Undo"));
    redoAction->setText(tr("&Redo"));
    cutAction->setText(tr("Cu&t"));
    copyAction->setText(tr("&Copy"));
    pasteAction->setText(tr("&Paste"));
    clearAction->setText(tr("&Delete"));
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    edit->addSeparator();
    edit->addAction(cutAction);
    edit->addAction(copyAction);
    edit->addAction(pasteAction);
    edit->addAction(clearAction);
    edit->addSeparator();
    edit->addAction(findAction);
    edit->addSeparator();
    edit->addAction(addRowAction);
    edit->addAction(deleteRowAction);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(aboutAction);
}

void MainWindow::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList recent = remembered_.RecentArchives();
    for (int i = 0; i < recent.size(); ++i) {
        // "&1 path": the number picks it; an & of the path is shown as one.
        QString name = recent.at(i);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentMenu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : name);
        entry->setData(recent.at(i));
        connect(entry, &QAction::triggered, this, [this, path = recent.at(i)] { openPath(path); });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

void MainWindow::editCommand(void (MainWindow::*tableCommand)(), const std::function<void(QLineEdit&)>& boxCommand)
{
    QWidget* focused = focusWidget();
    if (focused && (focused == fontTable || fontTable->isAncestorOf(focused))) {
        (this->*tableCommand)();
        return;
    }
    if (auto* box = qobject_cast<QLineEdit*>(focused))
        boxCommand(*box);
}

void MainWindow::editCopy() { editCommand(&MainWindow::copyCells, [](QLineEdit& box) { box.copy(); }); }
void MainWindow::editCut() { editCommand(&MainWindow::cutCells, [](QLineEdit& box) { box.cut(); }); }
void MainWindow::editPaste() { editCommand(&MainWindow::pasteCells, [](QLineEdit& box) { box.paste(); }); }
void MainWindow::editDelete() { editCommand(&MainWindow::clearCells, [](QLineEdit& box) { box.del(); }); }

void MainWindow::updateEditCommands()
{
    QWidget* focused = focusWidget();
    const bool inTable = fontTable->isEnabled() && focused && (focused == fontTable || fontTable->isAncestorOf(focused));
    const bool inBox = qobject_cast<QLineEdit*>(focused) != nullptr;
    for (QAction* action : {copyAction, cutAction, pasteAction, clearAction})
        action->setEnabled(inTable || inBox);
}

void MainWindow::showAbout()
{
    dialogs_.About(this, tr("About Quillmark"),
                   tr("<p><b>Quillmark</b> %1</p>"
                      "<p>An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).</p>"
                      "<p>Licence: MIT, see LICENSE.</p>")
                       .arg(QCoreApplication::applicationVersion().toHtmlEscaped()));
}

void MainWindow::fitToScreen()
{
    QScreen* s = screen();
    if (!s)
        return;
    const QMargins frame = windowFrame();
    frameFitted_ = !frame.isNull();
    const QRect available = s->availableGeometry();
    if (activated_ && available.contains(geometry().marginsAdded(frame)))
        return;  // the window system placed it, and all of it is on the screen
    const QRect client = FitWindow(available, frame, size(), minimumSize());
    resize(client.size());
    move(client.topLeft() - QPoint(frame.left(), frame.top()));  // a window's position is its frame's
}

void MainWindow::archiveOpened()
{
    const QString opened = ToQString(session_.FilePath());
    remembered_.ArchiveOpened(opened);
    pathCompleter->SetRecentArchives(remembered_.RecentArchives());
    fillRecentMenu();
    openDialog.Offer(QDir::toNativeSeparators(QFileInfo(opened).absolutePath()));
    saveDialog.Offer(QDir::toNativeSeparators(QFileInfo(opened).absoluteFilePath()));
}

void MainWindow::closeArchive() { session_.Close(); }

} // namespace qm
