#pragma once
// The main window: the path box, "Open", the font list beside the font
// table, the three commands, the find bar, the menus and the status bar,
// all placed by layouts. Its slots are the program's actions; the
// decisions they make live in archive/ and table/.
#include <QMainWindow>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "Dialogs.h"
#include "FindBar.h"
#include "EditHistory.h"
#include "FontFileChecks.h"
#include "FontPreview.h"
#include "FontTableView.h"
#include "Remembered.h"
#include "platform/Files.h"
#include "table/ArchiveSession.h"
#include "table/RowTable.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSettings;
class QSplitter;

namespace qm {

inline const QString kDefaultPath =
    QStringLiteral("D:\\Games\\Steam\\steamapps\\common\\corvane\\data\\compiled\\raw\\library\\compiled_fonts.bin");
// The file dialogs' name filters, the first one chosen.
inline const QString kOpenFilter = QStringLiteral("*compiled_fonts*.bin (*compiled_fonts*.bin);;*.bin (*.bin)");
inline const QString kSaveFilter =
    QStringLiteral("*compiled_fonts*.bin (*compiled_fonts*.bin);;*.bin (*.bin);;*.* (*.*)");
// The room of the window's controls as designed (at 100 %): the window
// between its menu bar and its status bar. The window starts as large as
// that and the two bars, where the screen has room for it.
inline constexpr QSize kDesignedArea(810, 641);
// The font list's width as designed; the table takes the rest.
inline constexpr int kDesignedListWidth = 201;

class PathCompleter;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `settings`: where the window remembers what it remembers between runs
    // (see Remembered); it must outlive the window.
    MainWindow(IDialogs& dialogs, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The short note in the status bar after Save ('Saved "name"'), empty
    // once it has gone, after saveNoticeDuration.
    QString saveNotice() const;
    // How long the note stays; tests shorten it.
    std::chrono::milliseconds saveNoticeDuration{4000};
    FileDialog openDialog{FileDialog::Kind::Open, kOpenFilter};
    FileDialog saveDialog{FileDialog::Kind::Save, kSaveFilter};

    // The open archive: its document and file, the font shown, what of it
    // no save has written yet and the places found (see ArchiveSession).
    // The window shows it and forwards the user's actions to it.
    ArchiveSession& session() { return session_; }
    const ArchiveSession& session() const { return session_; }
    // Every change to the archive, undoable; it tells the session what is
    // unsaved.
    EditHistory* history;
    // How an archive file is read (LoadArchive); tests put a failing read here.
    std::function<Document(const Path&)> readArchiveFile;
    // The frame around the window's client area, as far as the window
    // system tells it (on X11 only once the window is up); tests put a
    // frame that is told late here.
    std::function<QMargins()> windowFrame;

    // The actions. Each may fail with an exception; the window's events
    // reach them through the error box (see guarded).

    // Opens the archive at `path` (with unsaved edits, after asking); where
    // no file is, the open dialog asks for one. A file that cannot be read
    // leaves the open archive as it was.
    void openArchive(const QString& path);
    // Commits the table into the font shown so far and shows font `index`.
    void showFont(int index);
    // "Save Changes": asks where, saves, and opens the saved file again;
    // true when all of that happened.
    bool saveChanges();
    // "Fonts Folder...": asks for the folder that the rows' font files are
    // looked for in, remembers it for the open archive and checks the rows
    // again.
    void chooseFontsFolder();
    // "Save": saves to the open archive's own file, without a dialog, as Save
    // Changes saves to the file chosen, and says so in saveNotice; the font
    // and the cell that were current are current again.
    void saveInPlace();
    void deleteRow();
    void addRow();
    // Undoes the last step of the edit history, and does it again.
    void undo();
    void redo();
    // The table's block of cells: Copy puts it on the clipboard as
    // tab-separated text, Paste puts the clipboard's tab-separated text into
    // the cells from the block's top left cell on (adding rows as needed),
    // Delete empties the block's cells, Cut does Copy and Delete. Each
    // change is one step of the history.
    void copyCells();
    void cutCells();
    void pasteCells();
    void clearCells();
    // What closing the window does to the archive: it is let go.
    void closeArchive();

    RowTable& table() { return session_.Table(); }

    // Find: the bar opens (Ctrl+F) with its text selected; each change of
    // the text goes to its first place from the current cell on, and
    // next and previous (Enter, F3, Shift+Enter, Shift+F3) go on from
    // there, round the ends, showing the font and selecting the cell.
    using FindStep = ArchiveSession::FindStep;
    void openFind();
    // `placesIn`: with the places that the search started for the text
    // found (ArchiveSession::TakeFound).
    void find(FindStep step, bool placesIn = false);
    // A change of the text: in an archive where a search takes a while, it
    // runs on a thread of its own and the window goes to the first place
    // once the places are in (findPending_ meanwhile); next and previous
    // before then wait for them.
    void findAsTyped();

    // Opens `path` as "Open" does after the user put it into the path box
    // (a file named on the command line, or dropped on the window); a path
    // where no file is gives the error box, not the open dialog.
    void openPath(const QString& path);
    // "quillmark PATH": opens PATH (arguments[1]) once the window is up.
    void openArguments(const QStringList& arguments);

    // The window's size as designed: kDesignedArea with the menu bar and
    // the status bar.
    QSize designedSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs an action; a failure is shown in the application's error box and
    // the window goes on.
    template <class Action>
    void guarded(Action&& action);
    // The enabled state of every control, from the state of the archive:
    // the list and the table once an archive has been asked for, the three
    // commands while one is open.
    void nameForScreenReaders();
    void nameTable();
    void updateControls();
    void fillFontList();
    // With edits that no save has written, asks whether to save them first;
    // true when the caller may go on (saved, or not to be saved).
    bool confirmUnsaved();
    // The window as it is before any open: no fonts, the empty header, and
    // Save Changes, Delete Row and Add Row disabled. The document is freed.
    void closeDocument();
    // Puts the path of the open archive back into the path box; with no
    // archive open, the path box keeps what it holds.
    void showOpenedPath();
    // The table takes the keyboard focus, and with it the editor of its
    // current cell: after a font is shown and after the row commands.
    void focusTable();

    // How an open treats the edit history: a new archive starts a new one;
    // the file just saved, read back, goes on with the history that was.
    enum class HistoryAfterRead { Restart, GoOn };
    // Reads the archive at `path` into a new document, which then replaces
    // the open one: a file that cannot be read leaves the open archive, the
    // list and the table as they were.
    void readArchive(const Path& path, HistoryAfterRead history);

    // The one save of Save and Save Changes, once the table is committed:
    // writes the document to `path` (into a temporary file that replaces
    // the file only once complete), marks it saved (nothing is unsaved),
    // and opens the saved file again. A failure leaves the file as it was
    // and the edits unsaved.
    void saveArchiveTo(const Path& path);
    // A font picked in the list. Picked with the mouse, it takes the focus
    // into the table; picked with the keyboard (type-ahead, arrows), it
    // leaves the focus in the list, and Enter or Tab then takes it into the
    // table.
    void fontPicked(int index);
    // Follows the mouse buttons in the font list, and takes Enter there.
    void watchFontList();
    // Shows font `index` (see showFont) and leaves the focus where it was.
    void showFontKeepingFocus(int index);
    // Tab and Backtab out of the table: the next control of the focus chain
    // that takes the focus, on either side of the table.
    void focusBesideTable(bool forward);
    // The controls in their layouts.
    void layOut();
    // The commands' actions with their keys, named in the buttons'
    // tooltips, and the menus.
    void addShortcuts();
    void createMenus();
    // The recent archives' menu, from what is remembered.
    void fillRecentMenu();
    // Cut, Copy, Paste or Delete chosen: the table's block with the focus
    // in the table, else the focused text box's own.
    void editCommand(void (MainWindow::*tableCommand)(), const std::function<void(QLineEdit&)>& boxCommand);
    void editCopy();
    void editCut();
    void editPaste();
    void editDelete();
    // The edit commands can be chosen where the focus is in the table or in
    // a text box.
    void updateEditCommands();
    void showAbout();
    // Before the window is first shown: its remembered or designed size,
    // within the screen's available area, frame included; and again once
    // the window system tells the frame, where it did not before the show.
    void fitToScreen();
    // An archive was opened: remembered, offered by the path box and the
    // recent archives' menu, and the file dialogs start at it.
    void archiveOpened();
    void showSaveNotice(const QString& text);
    // The roots that the open archive's font files are looked for in: the
    // folder chosen for it, else fonts::DefaultRoots of its file.
    std::vector<Path> fontRoots() const;
    // The preview shows the current row's font, or why it cannot.
    void updatePreview();
    // The edit history and its actions (see undoAction_).
    void createEditActions();
    void updateEditActions();
    // Shows a font for a step of the history undone or done again: selected
    // in the list, shown as a selection there shows it.
    void showFontForHistory(int font);
    QString applicationTitle() const { return tr("Corvane - Quillmark"); }

    // The controls, each with its object name (the member's name without
    // the underscore), by which the window's tests find it.
    QPushButton* openButton_;
    QLineEdit* pathEdit_;
    PathCompleter* pathCompleter_;
    FindBar* findBar_;
    // The font list | the table (with Delete Row, Add Row and Save Changes
    // under it); the user drags the line between them.
    QSplitter* splitter_;
    QListWidget* fontList_;
    FontTableView* fontTable_;
    // Under the table: the current row's font.
    FontPreview* fontPreview_;
    QPushButton* saveButton_;
    QPushButton* deleteRowButton_;
    QPushButton* addRowButton_;

    // The commands, each in the menus with its keys (see addShortcuts and
    // createEditActions); each enabled when its button is.
    // File: Open... (the path box's Open), Save (in place), Save As...
    // (Save Changes), Fonts Folder..., the recent archives, Quit. Edit: Undo ... Delete,
    // Find..., Add Row, Delete Row. Help: About Quillmark.
    QAction* openAction_;
    QAction* saveAction_;
    QAction* saveAsAction_;
    QAction* fontsFolderAction_;
    QMenu* recentMenu_;
    QAction* quitAction_;
    QAction* findAction_;
    QAction* addRowAction_;
    QAction* deleteRowAction_;
    QAction* aboutAction_;
    // Undo and Redo of the document's edit history (anywhere in the window),
    // and Copy, Cut, Paste and Delete of the table's block of cells (with
    // the focus in the table); each with Qt's standard keys (Redo also
    // Ctrl+Y). Chosen in the menu with the focus in a text box (the path
    // box, the find bar's), Cut, Copy, Paste and Delete are that box's own.
    QAction* undoAction_;
    QAction* redoAction_;
    QAction* copyAction_;
    QAction* cutAction_;
    QAction* pasteAction_;
    QAction* clearAction_;

    IDialogs& dialogs_;
    Remembered remembered_;
    ArchiveSession session_;
    // The rows' font files, checked off the user-interface thread.
    FontFileChecks* fileChecks_;
    bool asked_ = false;  // an archive has been asked for: the list and the table are enabled
    bool mouseInFontList_ = false;  // a mouse button is down in the font list
    bool findPending_ = false;  // a search typed runs (see findAsTyped)
    bool activated_ = false;
    bool frameFitted_ = false;  // fitted to the screen with the frame the window system tells
};

} // namespace qm
