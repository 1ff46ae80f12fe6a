/*
 * Runs the editor's main window. It builds the path box, font list, table, preview, find bar and
 * buttons, sets them in a splitter, and wires buttons, menu entries and shortcuts to QActions
 * whose handlers mostly run inside guarded, which turns exceptions into an error box. Opening goes
 * through openArchive and readArchive, which hand the read Document to session_, refill the font
 * list and restart or keep the edit history; saving goes through saveArchiveTo, which closes the
 * document and reads the written file back. The program sets the font list's row with its signals
 * blocked, so fontPicked only sees the user's choices. The preview, the edit commands' enabled
 * state and the table's accessible name are worked out again from session_ and the focus after
 * each change.
 */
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
#include "QtText.h"
#include "WindowFit.h"

#include "archive/Format.h"
#include "archive/SaveName.h"
#include "fonts/FontFiles.h"
#include "platform/TextRoutines.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/SteamLibrary.h"
#include "table/FontTable.h"
#include "table/TabSeparated.h"
#include "table/TableEdits.h"

namespace qm {
namespace {

// Every font list row is this many pixels high, whatever height the style or font would give it;
// FixedHeightItems applies it.
constexpr int kListItemHeight = 13;

// Keeps the style's width for each list item but fixes its height, so with setUniformItemSizes
// every row of the list has the same known height.
class FixedHeightItems final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
    }
};


// A push button that is never the window's default, so Enter typed in another widget is not taken
// as a click on it.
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
    // keyBindings gives an empty list where the platform binds nothing to the command. For
    // example, with no platform binding for SaveAs the list is just Ctrl+Shift+S.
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
    // The width is ignored and the height fixed at the hint, so the spacer never widens the list
    // side. The filter on `other` lets the spacer follow that widget's height.
    AsTallAs(QWidget* other, QWidget* parent) : QWidget(parent), other_(other)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        other->installEventFilter(this);
    }
    // Read afresh each time the layout asks, so a change in the other widget's hint shows here
    // after updateGeometry.
    QSize sizeHint() const override { return {0, other_->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The other's layout asks to be done again (its buttons were polished,
    // or their font changed): this one's height may have changed too.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets the other widget still handle its own event.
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
    // Parented to `watched`, so the filter object is deleted together with the object it watches.
    EventFilter(QObject* watched, std::function<bool(QEvent*)> filter) : QObject(watched), filter_(std::move(filter))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return filter_(event); }

private:
    std::function<bool(QEvent*)> filter_;
};

} // namespace

// Order matters here. The table view needs session_'s table, the model needs the file checks, and
// createEditActions must run before addShortcuts and createMenus, because the menus and the loop
// that names the actions read the action pointers these set. readArchiveFile defaults to
// LoadArchive and can be replaced.
MainWindow::MainWindow(IDialogs& dialogs, QSettings& settings, QWidget* parent)
    : QMainWindow(parent), readArchiveFile([](const Path& path) { return LoadArchive(path); }), dialogs_(dialogs),
      remembered_(settings)
{
    setObjectName(QStringLiteral("mainWindow"));
    // The frame margins stay null until the window has a native handle; event and fitToScreen read
    // a null frame as "not known yet".
    windowFrame = [this] { return windowHandle() ? windowHandle()->frameMargins() : QMargins(); };
    setWindowTitle(tr("Corvane - Quillmark (compiled_fonts.bin)"));
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    setFont(font);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    openButton_ = MakeButton(central, tr("Open"));
    const QString lastArchive = remembered_.LastArchive();
    // Only when no archive is remembered does the system search look for the game's archive; when
    // that also finds nothing, the path box shows kDefaultPath.
    const std::optional<Path> gameArchive =
        lastArchive.isEmpty() ? FindGameArchive(SystemSteamSearch()) : std::nullopt;
    pathEdit_ = new QLineEdit(!lastArchive.isEmpty() ? lastArchive : gameArchive ? PathText(*gameArchive) : kDefaultPath,
                              central);
    // Lifts QLineEdit's default limit of 32767 characters, so that a very long path is never cut.
    pathEdit_->setMaxLength(std::numeric_limits<int>::max());
    splitter_ = new QSplitter(Qt::Horizontal, central);
    fontList_ = new QListWidget(central);
    fontList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fontList_->setSortingEnabled(false);
    fontList_->setUniformItemSizes(true);
    fontList_->setItemDelegate(new FixedHeightItems(fontList_));
    fontTable_ = new FontTableView(session_.Table(), central);
    fileChecks_ = new FontFileChecks(this);
    fileChecks_->setObjectName(QStringLiteral("fileChecks"));
    // The model and the window share one FontFileChecks object, so the table's icons and the
    // preview read the same results.
    fontTable_->Model().SetFileChecks(fileChecks_);
    fontPreview_ = new FontPreview(central);
    saveButton_ = MakeButton(central, tr("Save Changes"));
    deleteRowButton_ = MakeButton(central, tr("Delete Row"));
    addRowButton_ = MakeButton(central, tr("Add Row"));
    pathCompleter_ = new PathCompleter(pathEdit_);
    pathCompleter_->SetRecentArchives(remembered_.RecentArchives());
    // The open dialog starts in the folder of the archive opened last.
    if (!lastArchive.isEmpty())
        openDialog.Offer(QDir::toNativeSeparators(QFileInfo(lastArchive).absolutePath()));
    findBar_ = new FindBar(central);

    openButton_->setObjectName(QStringLiteral("openButton"));
    fontTable_->setObjectName(QStringLiteral("fontTable"));
    fontPreview_->setObjectName(QStringLiteral("fontPreview"));
    pathEdit_->setObjectName(QStringLiteral("pathEdit"));
    fontList_->setObjectName(QStringLiteral("fontList"));
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    deleteRowButton_->setObjectName(QStringLiteral("deleteRowButton"));
    addRowButton_->setObjectName(QStringLiteral("addRowButton"));
    splitter_->setObjectName(QStringLiteral("splitter"));
    pathCompleter_->setObjectName(QStringLiteral("pathCompleter"));
    // Runs after every control exists, because nameForScreenReaders names each one and also names
    // the table.
    nameForScreenReaders();
    layOut();

    // Tab goes from the font list into the table, and on from there to the buttons.
    QWidget::setTabOrder(openButton_, pathEdit_);
    QWidget::setTabOrder(pathEdit_, fontList_);
    // Inside the table, Tab and Backtab are the view's own keys and raise TabOut; focusBesideTable
    // then walks this chain onward from the table.
    QWidget::setTabOrder(fontList_, fontTable_);
    QWidget::setTabOrder(fontTable_, saveButton_);
    QWidget::setTabOrder(saveButton_, deleteRowButton_);
    QWidget::setTabOrder(deleteRowButton_, addRowButton_);
    QWidget::setTabOrder(addRowButton_, findBar_->findEdit);

    createEditActions();
    addShortcuts();
    createMenus();
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    for (const auto& [action, name] :
         {std::pair{openAction_, "openAction"}, std::pair{saveAction_, "saveAction"},
          std::pair{saveAsAction_, "saveAsAction"}, std::pair{fontsFolderAction_, "fontsFolderAction"},
          std::pair{quitAction_, "quitAction"},
          std::pair{findAction_, "findAction"}, std::pair{addRowAction_, "addRowAction"},
          std::pair{deleteRowAction_, "deleteRowAction"}, std::pair{aboutAction_, "aboutAction"},
          std::pair{undoAction_, "undoAction"}, std::pair{redoAction_, "redoAction"},
          std::pair{copyAction_, "copyAction"}, std::pair{cutAction_, "cutAction"},
          std::pair{pasteAction_, "pasteAction"}, std::pair{clearAction_, "clearAction"}})
        action->setObjectName(QLatin1String(name));
    // With no archive open, the buttons and file actions start disabled. The list and table stay
    // disabled until asked_ is set by the first read.
    updateControls();

    // Open, and Enter in the path box, open the path in the path box.
    connect(openButton_, &QPushButton::clicked, openAction_, &QAction::trigger);
    // When the completer reports that Enter chose a folder from its list, the key press is left to
    // it and nothing is opened.
    connect(pathEdit_, &QLineEdit::returnPressed, this, [this] {
        if (!pathCompleter_->EnterChoosesFolder())
            openAction_->trigger();
    });
    // The Save Changes button runs Save As, which asks for a file; Save to the archive's own file
    // is only a menu entry and a shortcut.
    connect(saveButton_, &QPushButton::clicked, saveAsAction_, &QAction::trigger);
    connect(deleteRowButton_, &QPushButton::clicked, deleteRowAction_, &QAction::trigger);
    connect(addRowButton_, &QPushButton::clicked, addRowAction_, &QAction::trigger);
    // Raised by the user's selection only: the program fills and selects
    // the list with its signals blocked.
    connect(fontList_, &QListWidget::currentRowChanged, this,
            [this](int index) { guarded([this, index] { fontPicked(index); }); });
    // Adds the list filters that tell a mouse pick from a keyboard one and turn Enter into a jump
    // to the table.
    watchFontList();
    // The find bar's signals run inside guarded, so an error raised by the session's find shows in
    // an error box.
    connect(findBar_, &FindBar::TextChanged, this, [this] { guarded([this] { findAsTyped(); }); });
    connect(findBar_, &FindBar::Next, this, [this] { guarded([this] { find(FindStep::Next); }); });
    connect(findBar_, &FindBar::Previous, this, [this] { guarded([this] { find(FindStep::Previous); }); });
    // Closing the bar gives the keyboard back to the table.
    connect(findBar_, &FindBar::Closed, this, [this] {
        findBar_->hide();
        focusTable();
    });
    // Files dropped anywhere on the window, the path box included, are the window's.
    pathEdit_->setAcceptDrops(false);
    // The window handles drops itself through dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    connect(fontTable_, &FontTableView::TabOut, this, &MainWindow::focusBesideTable);
    // The preview follows the current cell, the edits of its row and the checks.
    const FontTableModel* model = &fontTable_->Model();
    // The preview shows the current row's font, so it is worked out again whenever the current
    // cell, a cell's data, the rows, the model or a file check changes.
    connect(fontTable_->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::updatePreview);
    connect(model, &QAbstractItemModel::dataChanged, this, &MainWindow::updatePreview);
    connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::updatePreview);
    connect(model, &QAbstractItemModel::rowsInserted, this, &MainWindow::updatePreview);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updatePreview);
    connect(fileChecks_, &FontFileChecks::Arrived, this, &MainWindow::updatePreview);
    connect(fileChecks_, &FontFileChecks::Reset, this, &MainWindow::updatePreview);
    updatePreview();
    // The copy, cut, paste and delete commands act on the focused widget, so their enabled state
    // is worked out again on every change of focus; the destructor breaks this link.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::updateEditCommands);

    // The smallest size: what the layouts need, with the find bar shown.
    findBar_->show();  // not yet shown on the screen: counted by the layout
    // Both layouts are invalidated, so that totalMinimumSize counts the bar just shown rather than
    // a size worked out before it was shown.
    centralWidget()->layout()->invalidate();
    layout()->invalidate();
    setMinimumSize(layout()->totalMinimumSize());  // the menu bar's height included
    findBar_->hide();
    // The remembered size is used when it is valid, else the designed size; fitToScreen later
    // brings the window onto the screen.
    resize(remembered_.WindowSize().isValid() ? remembered_.WindowSize() : designedSize());
}

// Builds the nested layouts. The central column holds the path row, the find bar and the splitter;
// the splitter's left side has the list over an AsTallAs spacer, and its right side the table over
// the preview and buttons, so both sides end level.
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
    // The path box takes all the extra width, and Open keeps its own size.
    pathRow->addWidget(pathEdit_, 1);
    pathRow->addWidget(openButton_);

    // The buttons belong to the table's side of the splitter and follow it.
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(kSpacing);
    buttonRow->addWidget(deleteRowButton_);
    buttonRow->addWidget(addRowButton_);
    // The stretch pushes Save Changes to the right edge, away from the row buttons.
    buttonRow->addStretch(1);
    buttonRow->addWidget(saveButton_);

    // Under the table: the preview of the current row's font, then the buttons.
    auto* underTable = new QWidget;
    auto* underColumn = new QVBoxLayout(underTable);
    underColumn->setContentsMargins(0, 0, 0, 0);
    underColumn->setSpacing(kSpacing);
    underColumn->addWidget(fontPreview_);
    underColumn->addWidget(buttons);

    auto* listSide = new QWidget;
    auto* listColumn = new QVBoxLayout(listSide);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(kSpacing);
    listColumn->addWidget(fontList_, 1);
    // The spacer copies the height of the preview and the buttons together, so the list's bottom
    // lines up with the table's.
    listColumn->addWidget(new AsTallAs(underTable, listSide));

    auto* tableSide = new QWidget;
    auto* tableColumn = new QVBoxLayout(tableSide);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(kSpacing);
    tableColumn->addWidget(fontTable_, 1);
    tableColumn->addWidget(underTable);

    // At the smallest size the list shows a font's name, and the table its
    // header and three rows, beside their scroll bars. The list needs no
    // more than its designed width for that, whatever the font's metrics.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fontList_);
    // For example, with an average character width of 6, a frame of 1 and a 16-pixel scroll bar,
    // the list may shrink to 6*16+2+16 = 114 pixels, or to kDesignedListWidth where that is
    // smaller.
    fontList_->setMinimumWidth(std::min(kDesignedListWidth, fontList_->fontMetrics().averageCharWidth() * 16 +
                                                                2 * fontList_->frameWidth() + scrollBar));
    // Four section heights: one for the header and three for rows. With 24-pixel sections, a frame
    // of 1 and a 16-pixel scroll bar this is 96+2+16 = 114 pixels.
    fontTable_->setMinimumHeight(4 * fontTable_->verticalHeader()->defaultSectionSize() + 2 * fontTable_->frameWidth() +
                                 scrollBar);

    splitter_->addWidget(listSide);
    splitter_->addWidget(tableSide);
    splitter_->setHandleWidth(kListGap);
    // Neither side can be dragged down to nothing, so the list and the table always stay
    // reachable.
    splitter_->setChildrenCollapsible(false);
    // Only the table side grows and shrinks with the window; the list keeps its width.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // The table side gets what is left of the designed width after the two margins, the handle and
    // the list. restoreState leaves these sizes as they are when the saved state is empty or does
    // not fit.
    splitter_->setSizes({kDesignedListWidth, kDesignedArea.width() - 2 * kMargin - kListGap - kDesignedListWidth});
    splitter_->restoreState(remembered_.SplitterState());  // the list as wide as the user left it, if known

    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addLayout(pathRow);
    column->addWidget(findBar_);
    column->addWidget(splitter_, 1);

    // The status bar's notes, whole, at the smallest size too.
    statusBar()->setSizeGripEnabled(true);
    // Wide enough for the notice about saving the archive under its usual name, plus eight average
    // characters of room.
    statusBar()->setMinimumWidth(statusBar()->fontMetrics().horizontalAdvance(
                                     tr("Saved \"%1\"").arg(QStringLiteral("compiled_fonts.bin"))) +
                                 statusBar()->fontMetrics().averageCharWidth() * 8);
}

QSize MainWindow::designedSize() const
{
    // kDesignedArea is the space below the menu bar and above the status bar, so the heights of
    // both bars are added to it.
    return kDesignedArea + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

// Empty once the notice's time runs out; showSaveNotice sets that time.
QString MainWindow::saveNotice() const { return statusBar()->currentMessage(); }

// Ends the signal links and deletes the table and list itself, while every member is still alive,
// instead of leaving this to QWidget's deletion of children after the members are gone.
MainWindow::~MainWindow()
{
    // The focus moves as the window goes; the commands need not follow it.
    disconnect(qApp, nullptr, this, nullptr);
    // The table view watches the session's table, which is gone before
    // QWidget deletes the children; the preview no longer follows it.
    disconnect(fontTable_->selectionModel(), nullptr, this, nullptr);
    disconnect(&fontTable_->Model(), nullptr, this, nullptr);
    delete fontTable_;
    fontTable_ = nullptr;
    // And the font list's event filters (watchFontList) reach this window's
    // members: they go while the window is whole.
    delete fontList_;
    fontList_ = nullptr;
}

// Runs `action`; bad_alloc, the program's Exception (in translated form) and any other
// std::exception each end in one error box. An exception of any other kind passes on to the
// caller.
template <class Action>
void MainWindow::guarded(Action&& action)
{
    QString message;
    try {
        action();
        return;
    } catch (const std::bad_alloc&) {
        message = MainWindow::tr("Out of memory");
    } catch (const Exception& e) {
        message = Translated(e.Said());
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    // The full stop is given as translated text, so the error box ends the message with the mark
    // of the user's language.
    const QString fullStop = MainWindow::tr(".", "the full stop that the error box ends a message with");
    dialogs_.Error(this, applicationTitle(), ToQString(ErrorBoxText(message.toStdString(), fullStop.toStdString())));
}

// On the first show, fitToScreen runs before the base class handles Show, while activated_ is
// still false, so the window is centred. activated_ is then set on the first Show or
// WindowActivate, and the keyboard goes to Open.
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
        openButton_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

// If confirmUnsaved throws, close stays false: the error box shows and the window stays open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    bool close = false;
    guarded([&] { close = confirmUnsaved(); });
    if (!close) {
        event->ignore();
        return;
    }
    closeArchive();
    // While the window is maximized or full screen the normal geometry is kept, so the next start
    // opens at the size the user had before maximizing.
    remembered_.SetWindowSize(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    remembered_.SetSplitterState(splitter_->saveState());
    event->accept();
}

namespace {

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* data)
{
    // Only a drag of exactly one local file counts. Two files, or a web address, give an empty
    // string, and the window rejects the drag.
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
    // openPath puts the path in the path box first, so a failed open still leaves the dropped file
    // named there.
    openPath(path);
}

// For a missing file, readArchiveFile is called only to throw the reader's own error, so the error
// box says why. Otherwise openArchive would find no file and open the file dialog instead.
void MainWindow::openPath(const QString& path)
{
    pathEdit_->setText(path);
    guarded([this, &path] {
        if (!FileExists(ToPath(path)))
            readArchiveFile(ToPath(path));  // fails with the file's own error
        openArchive(path);
    });
}

void MainWindow::openArguments(const QStringList& arguments)
{
    // arguments[0] is the program itself, so a file given on the command line is at index 1; any
    // further arguments are ignored.
    if (arguments.size() < 2)
        return;
    const QString path = QDir::toNativeSeparators(QFileInfo(arguments.at(1)).absoluteFilePath());
    // The path is made absolute against the current folder now, and the open waits for the event
    // loop, so it and any error box come after the caller's setup.
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

// Returns whether the caller may go on. It is true with nothing unsaved and on Don't Save; Save
// gives saveChanges' result, which is false when the file dialog is cancelled; Cancel gives false.
// Errors from the save pass to the caller.
bool MainWindow::confirmUnsaved()
{
    if (!session_.Unsaved())
        return true;
    const QString name = ToQString(session_.FilePath().filename().u16string());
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

void MainWindow::nameForScreenReaders()
{
    // What a screen reader says of each control: its name, and what it does.
    // A button's name is its caption.
    pathEdit_->setAccessibleName(tr("Archive path"));
    pathEdit_->setAccessibleDescription(tr("The path of the archive that Open reads"));
    fontList_->setAccessibleName(tr("Fonts"));
    fontList_->setAccessibleDescription(tr("The archive's fonts; the table shows the rows of the one chosen"));
    fontTable_->setAccessibleDescription(
        tr("A cell that a save would change, and a row whose font file is missing or lacks letters, say so in "
           "their description"));
    openButton_->setAccessibleDescription(tr("Open the archive named in the path box"));
    saveButton_->setAccessibleDescription(tr("Save the archive to a file you choose"));
    deleteRowButton_->setAccessibleDescription(tr("Delete the current row"));
    addRowButton_->setAccessibleDescription(tr("Add an empty row at the end"));
    // The table's name depends on the font shown, so nameTable also runs on its own each time a
    // font is shown.
    nameTable();
}

void MainWindow::nameTable()
{
    const int shown = session_.IsOpen() ? session_.ShownFont() : -1;
    // A negative or out-of-range shown index falls back to the general name, so Fonts is never
    // indexed outside its bounds.
    if (shown >= 0 && static_cast<std::size_t>(shown) < session_.Doc().FontCount())
        fontTable_->setAccessibleName(
            tr("Rows of font \"%1\"").arg(ToQString(AnsiToUnicode(session_.Doc().Fonts[static_cast<std::size_t>(shown)].Name.view()))));
    else
        fontTable_->setAccessibleName(tr("Font rows"));
}

void MainWindow::updateControls()
{
    nameTable();
    // asked_ enables the list and table from the first read on, even when that read failed.
    fontList_->setEnabled(asked_);
    fontTable_->setEnabled(asked_);
    const bool open = session_.IsOpen();
    for (QWidget* button : {static_cast<QWidget*>(saveButton_), static_cast<QWidget*>(deleteRowButton_),
                            static_cast<QWidget*>(addRowButton_)})
        button->setEnabled(open);
    for (QAction* action : {saveAction_, saveAsAction_, fontsFolderAction_, deleteRowAction_, addRowAction_})
        action->setEnabled(open);
    updateEditActions();
    updateEditCommands();
}

void MainWindow::fillFontList()
{
    // Blocking the signals keeps clear and setCurrentRow from raising currentRowChanged, so
    // fontPicked does not show again a font the session already shows.
    const QSignalBlocker block(fontList_);
    fontList_->clear();
    for (const Font& font : session_.Doc().Fonts)
        fontList_->addItem(ToQString(AnsiToUnicode(font.Name.view())));
    // Row 0 is selected, or no row when the archive has no fonts.
    fontList_->setCurrentRow(fontList_->count() > 0 ? 0 : -1);
}

void MainWindow::openArchive(const QString& requested)
{
    // A save asked for first puts its own path into the path box. When the
    // open goes no further (Cancel, or the save failed), the path box names
    // the archive that is still open.
    bool goOn = false;
    // The exception is passed on to the caller's guarded once the path box names the open archive
    // again.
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
    // The requested path goes into the path box only after the unsaved changes are dealt with,
    // because a save may have put its own path there.
    pathEdit_->setText(requested);

    Path path = ToPath(requested);
    // When the dialog is cancelled, nothing else changes; the path box keeps the requested text.
    if (!FileExists(path)) {
        const std::optional<QString> chosen = openDialog.Choose(dialogs_, this);
        if (!chosen)
            return;
        pathEdit_->setText(QDir::toNativeSeparators(*chosen));
        path = ToPath(*chosen);
    }
    readArchive(path, HistoryAfterRead::Restart);
}

void MainWindow::readArchive(const Path& path, HistoryAfterRead afterRead)
{
    // Set before the read. If readArchiveFile throws, the session still holds what it had, the
    // history is not restarted, and the list and table stay enabled.
    asked_ = true;
    updateControls();
    Document loaded = readArchiveFile(path);
    // Restart drops the undo history for a newly opened archive; GoOn keeps it for a file just
    // saved and read back.
    if (afterRead == HistoryAfterRead::Restart)
        history->Restart();
    session_.Open(std::move(loaded), path);  // shows the first font
    // The row numbers make room for the longest font's rows in the read's
    // wait, rather than in that font's first show.
    std::size_t longest = 0;
    for (const Font& font : session_.Doc().Fonts)
        longest = std::max(longest, font.Rows.size());
    // Clamped, because a font could in principle hold more rows than an int can count.
    fontTable_->PrepareRows(static_cast<int>(std::min<std::size_t>(longest, std::numeric_limits<int>::max())));
    // An archive opened checks its rows' font files anew; the file just
    // saved, read back, keeps the checks it had where it looks in the same
    // folders.
    if (afterRead == HistoryAfterRead::Restart || fontRoots() != fileChecks_->Roots())
        fileChecks_->SetRoots(fontRoots());
    fillFontList();
    focusTable();
    updateControls();
    archiveOpened();
}

// The keyboard ends up in the table, which suits a font picked by mouse or by the program.
void MainWindow::showFont(int index)
{
    fontList_->setEnabled(false);
    session_.ShowFont(index);
    nameTable();
    focusTable();
    fontList_->setEnabled(true);
}

bool MainWindow::saveChanges()
{
    // Shows the font already shown again, which commits an edit still open in the table before
    // anything is saved.
    showFont(session_.ShownFont());  // the commit
    const std::optional<QString> chosen = saveDialog.Choose(dialogs_, this);
    // False here makes confirmUnsaved cancel the close or open that asked for the save.
    if (!chosen)
        return false;
    const Path target = CompleteSaveName(ToPath(*chosen));
    // The next Save As dialog offers the name just used, as completed by CompleteSaveName.
    saveDialog.Offer(PathText(target));
    saveArchiveTo(target);
    dialogs_.Information(this, applicationTitle(), tr("Done!"));
    return true;
}

void MainWindow::saveArchiveTo(const Path& path)
{
    session_.SaveTo(path);  // marks the edit history saved (EditHistory::MarkSaved)
    // The path box names the saved file even if reading it back fails.
    pathEdit_->setText(PathText(path));
    // The saved file is read back into a new document, and the old one goes
    // first, so that the two never take memory at once. If the reading
    // fails, the error box says why, the file holds everything, the path
    // box names it, and the window holds no document.
    closeDocument();
    readArchive(path, HistoryAfterRead::GoOn);
}

// Nothing happens when no archive is open, even though the shortcut may still fire.
void MainWindow::saveInPlace()
{
    if (!session_.IsOpen())
        return;
    // The font, cell and focus are noted before the save, because reading the file back shows the
    // first font and moves the focus to the table.
    const Path path = session_.FilePath();
    const int font = session_.ShownFont();
    const int row = fontTable_->CurrentRow();
    const int property = fontTable_->CurrentProperty();
    // A QPointer reads as null if the widget it points to is deleted during the save.
    const QPointer<QWidget> focused = focusWidget();
    showFontKeepingFocus(font);  // the commit
    saveArchiveTo(path);
    // The saved file is open again at its first font: back to where the user was.
    if (font > 0 && font < fontList_->count()) {
        {
            const QSignalBlocker block(fontList_);
            fontList_->setCurrentRow(font);
        }
        showFont(font);
    }
    fontTable_->SetCurrentCell(row, property);
    // Only the list and the path box get the keyboard back; every other case leaves it in the
    // table, where readArchive put it.
    if (focused && (focused == fontList_ || focused == pathEdit_))
        focused->setFocus(Qt::OtherFocusReason);
    showSaveNotice(tr("Saved \"%1\"").arg(ToQString(path.filename().u16string())));
}

void MainWindow::showSaveNotice(const QString& text)
{
    // Shortened in the middle where the status bar is too narrow for it
    // (a long file name).
    const QFontMetrics metrics = statusBar()->fontMetrics();
    // For example, a contents width of 300 and an average character width of 6 give room for 288
    // pixels; a wider notice is cut in the middle to fit 288.
    const int room = statusBar()->contentsRect().width() - 2 * metrics.averageCharWidth();
    // saveNoticeDuration is passed as showMessage's timeout, after which the message goes.
    statusBar()->showMessage(metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideMiddle, room),
                             static_cast<int>(saveNoticeDuration.count()));
}

void MainWindow::showOpenedPath()
{
    // With nothing open, the path box is left as the user typed it.
    if (session_.IsOpen())
        pathEdit_->setText(PathText(session_.FilePath()));
}

void MainWindow::closeDocument()
{
    // The font list is cleared with its signals blocked, so fontPicked does not run for a document
    // that is gone.
    session_.Close();
    {
        const QSignalBlocker block(fontList_);
        fontList_->clear();
    }
    updateControls();
}

void MainWindow::deleteRow()
{
    const int row = fontTable_->CurrentRow();
    // A row that cannot be deleted skips the question; only the keyboard goes back to the table.
    if (!CanDeleteRow(session_.Table(), row)) {
        focusTable();
        return;
    }
    if (!dialogs_.YesNo(this, ToQString(kDeleteRowCaption),
                        Translated(DeleteRowQuestion(row))))
        return;
    history->DeleteRow(row);
    focusTable();
}

void MainWindow::addRow()
{
    // The row is added through the history, so undo removes it again.
    history->AddRow();
    focusTable();
}

void MainWindow::openFind()
{
    findBar_->show();
    find(FindStep::Here);
    // Last: going to a place in another font moves the keyboard, and with
    // it the text's selection.
    findBar_->Open();
}

// An empty text, a hidden bar, or a search the session can do quickly runs at once. Otherwise the
// session searches in the background, and its callback queues the result onto this window's event
// loop.
void MainWindow::findAsTyped()
{
    const QString text = findBar_->Text();
    if (!findBar_->isVisible() || text.isEmpty() || !session_.FindTakesAWhile()) {
        find(FindStep::Here);
        return;
    }
    findPending_ = true;
    findBar_->ShowCount(0, -1);
    session_.StartFind(text.toStdU16String(), [this, text] {
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                guarded([&] {
                    // A result is taken only while it still fits what is on screen: the find is
                    // still pending, the bar is open, the text is the same, and the session
                    // reports the search for that text done. Older results are dropped.
                    if (findPending_ && findBar_->isVisible() && findBar_->Text() == text &&
                        session_.FindDone(text.toStdU16String()))
                        find(FindStep::Here, true);
                });
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::find(FindStep step, bool placesIn)
{
    if (!findBar_->isVisible()) {
        // F3 before any find opens the bar.
        openFind();
        return;
    }
    // A Next or Previous while a background search for the same text has started first goes to
    // that search's first place, then steps on from it.
    if (findPending_ && step != FindStep::Here && session_.FindStarted(findBar_->Text().toStdU16String()))
        find(FindStep::Here, true);  // the first place of the text typed, then on from there
    findPending_ = false;
    std::optional<ArchiveSession::Cell> current;
    if (fontTable_->CurrentRow() >= 0)
        current = ArchiveSession::Cell{fontTable_->CurrentRow(), fontTable_->CurrentProperty()};
    const std::u16string text = findBar_->Text().toStdU16String();
    const ArchiveSession::FindResult found =
        placesIn ? session_.TakeFound(text, current) : session_.Find(text, step, current);
    findBar_->ShowCount(static_cast<qsizetype>(found.number), static_cast<qsizetype>(found.count));
    if (!found.place)
        return;
    const Found place = *found.place;

    // Checked before the font changes, because showing another font moves the keyboard to the
    // table; it is given back to the find box at the end.
    const bool keyboardInBar = findBar_->isAncestorOf(QApplication::focusWidget());
    if (static_cast<int>(place.font) != session_.ShownFont())
        fontList_->setCurrentRow(static_cast<int>(place.font));  // shows it
    if (place.place == Found::Place::Cell)
        fontTable_->SetCurrentCell(static_cast<int>(place.row), static_cast<int>(place.property));
    if (keyboardInBar)
        findBar_->findEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::undo() { history->Undo(); }

void MainWindow::redo() { history->Redo(); }

void MainWindow::copyCells()
{
    const CellBlock block = fontTable_->Block();
    // With an empty block, nothing is put on the clipboard.
    if (block.Empty())
        return;
    const CellTexts cells = ReadCells(session_.Table(), block);
    QGuiApplication::clipboard()->setText(ToQString(FormatTabSeparated(cells)));
}

void MainWindow::cutCells()
{
    copyCells();
    // The clear goes through the history, so one undo brings back the cells that were cut.
    clearCells();
}

void MainWindow::pasteCells()
{
    const CellTexts cells = ParseTabSeparated(QGuiApplication::clipboard()->text().toStdU16String());
    // A font without rows takes the paste from its first row on.
    const CellBlock block = fontTable_->Block();
    // For example, a block whose top left is row 3, property 1 takes the pasted cells from row 3,
    // property 1 on.
    history->Paste(block.Empty() ? 0 : block.top, block.Empty() ? 0 : block.left, cells);
}

void MainWindow::clearCells() { history->Clear(fontTable_->Block()); }

void MainWindow::createEditActions()
{
    // The history gets three callbacks: the font now shown, a way to show another font, and a way
    // to place the cursor after an undo or redo.
    history = new EditHistory(session_.Table(),
                              {[this] { return session_.ShownFont(); }, [this](int font) { showFontForHistory(font); },
                               [this](const CursorPlace& place) {
                                   fontTable_->ShowPlace(place);
                                   focusTable();
                               }},
                              this);
    session_.FollowHistory(history);
    fontTable_->SetCellEditHandler(
        [this](int row, int property, std::u16string text) { history->EditCell(row, property, std::move(text)); });
    // The end of a typed edit is passed to the history, so the next keystrokes start a new undo
    // step.
    connect(fontTable_, &FontTableView::CellEditEnded, history, &EditHistory::EndCellEdit);

    const auto makeAction = [this](QWidget* owner, const QList<QKeySequence>& keys, void (MainWindow::*slot)()) {
        auto* action = new QAction(owner);
        action->setShortcuts(keys);
        // Undo and Redo work anywhere in the window. The copy, cut, paste and delete shortcuts
        // belong to the table and fire only while the focus is inside it, so a line edit elsewhere
        // keeps its own keys.
        action->setShortcutContext(owner == this ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, [this, slot] { guarded([this, slot] { (this->*slot)(); }); });
        return action;
    };
    undoAction_ = makeAction(this, QKeySequence::keyBindings(QKeySequence::Undo), &MainWindow::undo);
    redoAction_ = makeAction(this, RedoKeys(), &MainWindow::redo);
    copyAction_ = makeAction(fontTable_, QKeySequence::keyBindings(QKeySequence::Copy), &MainWindow::editCopy);
    cutAction_ = makeAction(fontTable_, QKeySequence::keyBindings(QKeySequence::Cut), &MainWindow::editCut);
    pasteAction_ = makeAction(fontTable_, QKeySequence::keyBindings(QKeySequence::Paste), &MainWindow::editPaste);
    clearAction_ = makeAction(fontTable_, QKeySequence::keyBindings(QKeySequence::Delete), &MainWindow::editDelete);
    // Plain texts for now; createMenus later gives them their menu letters.
    undoAction_->setText(tr("Undo"));
    redoAction_->setText(tr("Redo"));
    // The stack's changes enable or disable Undo and Redo.
    connect(&history->Stack(), &QUndoStack::canUndoChanged, this, &MainWindow::updateEditActions);
    connect(&history->Stack(), &QUndoStack::canRedoChanged, this, &MainWindow::updateEditActions);
}

void MainWindow::updateEditActions()
{
    const bool open = session_.IsOpen();
    // With no archive open, both stay disabled even if the stack still holds commands.
    undoAction_->setEnabled(open && history->Stack().canUndo());
    redoAction_->setEnabled(open && history->Stack().canRedo());
}

void MainWindow::showFontForHistory(int font)
{
    // A font index the document does not have is ignored, so an undo step that names such a font
    // changes nothing on screen.
    if (!session_.Doc().HasFont(font))
        return;
    {
        const QSignalBlocker block(fontList_);
        fontList_->setCurrentRow(font);
    }
    showFont(font);
}

void MainWindow::focusTable() { fontTable_->setFocus(Qt::OtherFocusReason); }

// A font picked with the keys while the list has the keyboard is shown with the keyboard kept in
// the list, so the arrows can go on browsing. A mouse pick, or a change from anywhere else, moves
// the keyboard to the table.
void MainWindow::fontPicked(int index)
{
    if (focusWidget() == fontList_ && !mouseInFontList_)
        showFontKeepingFocus(index);
    else
        showFont(index);
}

void MainWindow::watchFontList()
{
    // The list's mouse presses reach its viewport, not the list, so the viewport is watched to
    // know when a mouse button is down.
    new EventFilter(fontList_->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            mouseInFontList_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseInFontList_ = false;
        return false;
    });
    new EventFilter(fontList_, [this](QEvent* event) {
        // Losing the keyboard clears the flag, so a press whose release went elsewhere does not
        // leave it set.
        if (event->type() == QEvent::FocusOut)
            mouseInFontList_ = false;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Return or Enter counts, on the keypad too; the keypad flag is masked out.
        // With other modifiers the key goes to the list.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        focusTable();
        // Eaten, so the list does not act on the key after the keyboard has moved.
        return true;
    });
}

void MainWindow::showFontKeepingFocus(int index)
{
    // The list is disabled while the font is shown, which moves the focus on.
    const bool inList = focusWidget() == fontList_;
    fontList_->setEnabled(false);
    session_.ShowFont(index);
    nameTable();
    fontList_->setEnabled(true);
    // Only when the keyboard was in the list is it put back there.
    if (inList)
        fontList_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusBesideTable(bool forward)
{
    // A widget takes the Tab when it belongs to this window, lies outside the table, is enabled
    // and visible, and accepts Tab focus.
    const auto takesTab = [this](QWidget* w) {
        return w->window() == this && !fontTable_->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    // Walks the focus chain from the table in the Tab's direction. When it comes back round to the
    // table without finding such a widget, the keyboard stays where it is.
    for (QWidget* w = fontTable_;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == fontTable_)
            return;
        if (takesTab(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void MainWindow::addShortcuts()
{
    // Each command is a window-wide action; Qt does not trigger a disabled action, so a shortcut
    // stays quiet while its button is disabled.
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
    // Open reads whatever the path box holds at the moment it fires.
    openAction_ = add(tr("&Open\u2026"), open, [this] { guarded([this] { openArchive(pathEdit_->text()); }); });
    saveAction_ = add(tr("&Save"), save, [this] { guarded([this] { saveInPlace(); }); });
    saveAsAction_ = add(tr("Save &As\u2026"), saveAs, [this] { guarded([this] { saveChanges(); }); });
    fontsFolderAction_ = add(tr("&Fonts Folder\u2026"), {}, [this] { guarded([this] { chooseFontsFolder(); }); });
    addRowAction_ = add(tr("&Add Row"), addRowKeys, [this] { guarded([this] { addRow(); }); });
    deleteRowAction_ = add(tr("De&lete Row"), deleteRowKeys, [this] { guarded([this] { deleteRow(); }); });
    // close() goes through closeEvent, which asks about unsaved changes.
    quitAction_ = add(tr("&Quit"), KeysOf(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), [this] { close(); });
    // Find, from anywhere in the window; F3 and Shift+F3 open the bar too.
    findAction_ = add(tr("&Find\u2026"), QKeySequence::keyBindings(QKeySequence::Find),
                     [this] { guarded([this] { openFind(); }); });
    // Find Next and Find Previous open the bar when it is hidden, because find opens it first.
    add(tr("Find Next"), QKeySequence::keyBindings(QKeySequence::FindNext),
        [this] { guarded([this] { find(FindStep::Next); }); });
    add(tr("Find Previous"), QKeySequence::keyBindings(QKeySequence::FindPrevious),
        [this] { guarded([this] { find(FindStep::Previous); }); });
    // About has no shortcut and calls showAbout directly, without guarded.
    aboutAction_ = new QAction(tr("&About Quillmark"), this);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);

    openAction_->setStatusTip(tr("Open the archive named in the path box"));
    saveAction_->setStatusTip(tr("Save the archive to its own file"));
    saveAsAction_->setStatusTip(tr("Save the archive to a file you choose"));
    fontsFolderAction_->setStatusTip(tr("Choose the folder that the rows' font files are looked for in"));
    addRowAction_->setStatusTip(tr("Add an empty row at the end"));
    deleteRowAction_->setStatusTip(tr("Delete the current row"));
    // Tooltips name only the first key sequence of each command, as the platform writes it.
    openButton_->setToolTip(tr("Open the archive named in the path box (%1)").arg(KeyText(open)));
    saveButton_->setToolTip(tr("Save the archive to a file you choose (%1).\nSave it to its own file: %2")
                               .arg(KeyText(saveAs), KeyText(save)));
    deleteRowButton_->setToolTip(tr("Delete the current row (%1)").arg(KeyText(deleteRowKeys)));
    addRowButton_->setToolTip(tr("Add an empty row at the end (%1)").arg(KeyText(addRowKeys)));
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(openAction_);
    file->addAction(saveAction_);
    file->addAction(saveAsAction_);
    file->addAction(fontsFolderAction_);
    file->addSeparator();
    recentMenu_ = file->addMenu(tr("&Recent Archives"));
    fillRecentMenu();
    file->addSeparator();
    file->addAction(quitAction_);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // Replaces the plain texts set in createEditActions with texts that carry menu letters.
    undoAction_->setText(tr("&Undo"));
    redoAction_->setText(tr("&Redo"));
    cutAction_->setText(tr("Cu&t"));
    copyAction_->setText(tr("&Copy"));
    pasteAction_->setText(tr("&Paste"));
    clearAction_->setText(tr("&Delete"));
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);
    edit->addSeparator();
    edit->addAction(cutAction_);
    edit->addAction(copyAction_);
    edit->addAction(pasteAction_);
    edit->addAction(clearAction_);
    edit->addSeparator();
    edit->addAction(findAction_);
    edit->addSeparator();
    edit->addAction(addRowAction_);
    edit->addAction(deleteRowAction_);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(aboutAction_);
}

void MainWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = remembered_.RecentArchives();
    // For example, a third entry "a&b.bin" becomes "&3 a&&b.bin": the menu shows "3 a&b.bin", and
    // 3 picks it. From the tenth entry on there is no number.
    for (int i = 0; i < recent.size(); ++i) {
        // "&1 path": the number picks it; an & of the path is shown as one.
        QString name = recent.at(i);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentMenu_->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : name);
        entry->setData(recent.at(i));
        // Each entry captures its own path by value, so a later refill of the list does not change
        // what an entry opens.
        connect(entry, &QAction::triggered, this, [this, path = recent.at(i)] { openPath(path); });
    }
    // With nothing remembered, the submenu stays visible but disabled.
    recentMenu_->setEnabled(!recent.isEmpty());
}

void MainWindow::editCommand(void (MainWindow::*tableCommand)(), const std::function<void(QLineEdit&)>& boxCommand)
{
    QWidget* focused = focusWidget();
    // The cell editor is a QLineEdit inside the table, so the table test comes first: inside the
    // table, the command acts on the cell block, not on the editor's text.
    if (focused && (focused == fontTable_ || fontTable_->isAncestorOf(focused))) {
        (this->*tableCommand)();
        return;
    }
    // Any other focused QLineEdit, such as the path box or the find box, gets its own copy, cut,
    // paste or delete; any other widget gets nothing.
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
    const bool inTable =
        fontTable_->isEnabled() && focused && (focused == fontTable_ || fontTable_->isAncestorOf(focused));
    const bool inBox = qobject_cast<QLineEdit*>(focused) != nullptr;
    // The four commands are enabled while the keyboard is in the enabled table or in any line
    // edit.
    for (QAction* action : {copyAction_, cutAction_, pasteAction_, clearAction_})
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
    // frameFitted_ becomes true only once the window system has given a frame, which the second
    // fit in event waits for.
    frameFitted_ = !frame.isNull();
    const QRect available = s->availableGeometry();
    if (activated_ && available.contains(geometry().marginsAdded(frame)))
        return;  // the window system placed it, and all of it is on the screen
    // FitWindow works with the client area, the part inside the frame, so the minimum size still
    // holds after the fit.
    const QRect client = FitWindow(available, frame, size(), minimumSize());
    resize(client.size());
    // For example, a client area placed at (100, 80) with an 8-pixel left border and a 30-pixel
    // top frame moves the window to (92, 50).
    move(client.topLeft() - QPoint(frame.left(), frame.top()));  // a window's position is its frame's
}

void MainWindow::archiveOpened()
{
    const QString opened = PathText(session_.FilePath());
    // The archive becomes the first recent one; the completer and the menu are then filled again
    // from the remembered list.
    remembered_.ArchiveOpened(opened);
    pathCompleter_->SetRecentArchives(remembered_.RecentArchives());
    fillRecentMenu();
    // The open dialog starts in the archive's folder, and Save As offers the archive's own full
    // path.
    openDialog.Offer(QDir::toNativeSeparators(QFileInfo(opened).absolutePath()));
    saveDialog.Offer(QDir::toNativeSeparators(QFileInfo(opened).absoluteFilePath()));
}

// Runs before the window size is remembered.
void MainWindow::closeArchive() { session_.Close(); }

std::vector<Path> MainWindow::fontRoots() const
{
    // A fonts folder the user chose for this archive wins; otherwise the default roots are worked
    // out from the archive's path.
    const QString folder = remembered_.FontsFolder(PathText(session_.FilePath()));
    if (!folder.isEmpty())
        return {ToPath(folder)};
    return fonts::DefaultRoots(session_.FilePath());
}

void MainWindow::chooseFontsFolder()
{
    if (!session_.IsOpen())
        return;
    const QString archive = PathText(session_.FilePath());
    QString start = remembered_.FontsFolder(archive);
    // The dialog starts in the folder chosen before, or in the archive's own folder when none was
    // chosen.
    if (start.isEmpty())
        start = QDir::toNativeSeparators(QFileInfo(archive).absolutePath());
    const std::optional<QString> chosen = dialogs_.FontsFolder(this, start);
    if (!chosen)
        return;
    remembered_.SetFontsFolder(archive, *chosen);
    // A new folder makes the file checks start again, so icons and preview follow it.
    fileChecks_->SetRoots(fontRoots());
}

void MainWindow::updatePreview()
{
    if (!session_.IsOpen()) {
        fontPreview_->ShowReason(tr("No archive is open."));
        return;
    }
    const RowTable& table = session_.Table();
    const int row = fontTable_->CurrentRow();
    // Properties 0, 1 and 2 are read below, so a table with fewer than three properties shows no
    // preview.
    if (!ShowsFont(table) || row < 0 || row >= table.RowCount() || table.PropertyCount() < 3) {
        fontPreview_->ShowReason(tr("No row is current."));
        return;
    }
    const QString language = ToQString(table.Cell(row, 1));
    // No check yet means the file is still being looked for; the Arrived signal calls this method
    // again when the check comes.
    const FileCheck* check = fileChecks_->Find(ToQString(table.Cell(row, 0)), language, row);
    if (!check) {
        fontPreview_->ShowReason(tr("Looking for the font file\u2026"));
        return;
    }
    switch (check->status) {
    case fonts::RowStatus::Missing:
        fontPreview_->ShowReason(tr("File not found under %1").arg(fileChecks_->RootsText()));
        return;
    case fonts::RowStatus::Unreadable:
        fontPreview_->ShowReason(tr("Not a font that can be read: %1").arg(check->path));
        return;
    case fonts::RowStatus::Ok:
    // A font that lacks letters, or whose language is unknown, is still shown.
    case fonts::RowStatus::Lacks:
    case fonts::RowStatus::UnknownLanguage:
        break;
    }
    const std::u16string height = table.Cell(row, 2);
    bool number = false;
    // The height cell is trimmed before it is read as a number. For example, " 18 " gives 18
    // pixels; text that is not a number gives 0.
    const int pixels = ToQString(Trim(std::u16string_view(height))).toInt(&number);
    fontPreview_->ShowFont(check->path, SampleText(language.trimmed()), number ? pixels : 0);
}

} // namespace qm
