#pragma once
// The main window: the path box, "Open", the font list, the font table and
// the three commands. Its slots are the program's actions; the decisions
// they make live in archive/ and table/.
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "Dialogs.h"
#include "FindBar.h"
#include "EditHistory.h"
#include "FontTableView.h"
#include "Remembered.h"
#include "archive/Document.h"
#include "platform/Files.h"
#include "table/Find.h"
#include "table/FontTable.h"
#include "table/RowTable.h"

class QLabel;
class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;
class QTimer;

namespace qm {

inline const QString kDefaultPath =
    QStringLiteral("D:\\Games\\Steam\\steamapps\\common\\corvane\\data\\compiled\\raw\\library\\compiled_fonts.bin");
// The file dialogs' name filters, the first one chosen.
inline const QString kOpenFilter = QStringLiteral("*compiled_fonts*.bin (*compiled_fonts*.bin);;*.bin (*.bin)");
inline const QString kSaveFilter =
    QStringLiteral("*compiled_fonts*.bin (*compiled_fonts*.bin);;*.bin (*.bin);;*.* (*.*)");
// The window's size as designed (at 100 %), where every control has its
// designed place; and the smallest size, where every control is still usable.
inline constexpr QSize kDesignedSize(810, 641);
inline constexpr QSize kMinimumSize(520, 320);

class PathCompleter;

class MainWindow final : public QWidget {
    Q_OBJECT
public:
    // `settings`: where the window remembers what it remembers between runs
    // (see Remembered); it must outlive the window.
    MainWindow(IDialogs& dialogs, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    QPushButton* openButton;
    FontTableView* fontTable;
    QLineEdit* pathEdit;
    QListWidget* fontList;
    QPushButton* saveButton;
    QPushButton* deleteRowButton;
    QPushButton* addRowButton;
    // A short note beside Save Changes after Save (under the font list while
    // the find bar is there), gone after a few seconds.
    QLabel* saveNotice;
    // How long saveNotice stays; tests shorten it.
    std::chrono::milliseconds saveNoticeDuration{4000};
    PathCompleter* pathCompleter;
    FindBar* findBar;
    FileDialog openDialog{FileDialog::Kind::Open, kOpenFilter};
    FileDialog saveDialog{FileDialog::Kind::Save, kSaveFilter};

    // Undo and Redo of the document's edit history (anywhere in the window),
    // and Copy, Cut, Paste and Delete of the table's block of cells (with
    // the focus in the table); each with Qt's standard keys (Redo also
    // Ctrl+Y).
    QAction* undoAction;
    QAction* redoAction;
    QAction* copyAction;
    QAction* cutAction;
    QAction* pasteAction;
    QAction* clearAction;

    // The open archive, and what of it no save has written yet: the edit
    // history tells (see EditHistory).
    Document document;
    UnsavedChanges changes;
    EditHistory* history;
    // How an archive file is read (LoadArchive); tests put a failing read here.
    std::function<Document(const Path&)> readArchiveFile;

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

    RowTable& table() { return table_; }

    // Find: the bar opens (Ctrl+F) with its text selected; each change of
    // the text goes to its first place from the current cell on, and
    // next and previous (Enter, F3, Shift+Enter, Shift+F3) go on from
    // there, round the ends, showing the font and selecting the cell.
    enum class FindStep { Here, Next, Previous };
    void openFind();
    void find(FindStep step);

    // Opens `path` as "Open" does after the user put it into the path box
    // (a file named on the command line, or dropped on the window); a path
    // where no file is gives the error box, not the open dialog.
    void openPath(const QString& path);
    // "quillmark PATH": opens PATH (arguments[1]) once the window is up.
    void openArguments(const QStringList& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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

    // The one save of Save and Save Changes, once the table is committed:
    // writes the document to `path` (into a temporary file that replaces
    // the file only once complete), marks it saved (nothing is unsaved),
    // and opens the saved file again. A failure leaves the file as it was
    // and the edits unsaved.
    void saveArchiveTo(const QString& path);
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
    // Keyboard shortcuts of the commands, named in the buttons' tooltips.
    void addShortcuts();
    // Every control keeps its distance to the edges it is anchored to
    // (see layOutControls).
    void anchorControls();
    void layOutControls();
    // Before the window is first shown: its remembered or designed size,
    // within the screen's available area.
    void fitToScreen();
    // An archive was opened: remembered, offered by the path box, and the
    // file dialogs start at it.
    void archiveOpened();
    void showSaveNotice(const QString& text);
    // The edit history and its actions (see undoAction).
    void createEditActions();
    void updateEditActions();
    // Shows a font for a step of the history undone or done again: selected
    // in the list, shown as a selection there shows it.
    void showFontForHistory(int font);
    QString applicationTitle() const { return tr("Corvane - Quillmark"); }

    struct Anchored {
        QWidget* widget;
        QRect designed;  // its place at kDesignedSize
        Qt::Edges edges;  // the window's edges it keeps its distance to
    };

    IDialogs& dialogs_;
    Remembered remembered_;
    std::vector<Anchored> anchored_;
    RowTable table_;
    QString openedPath_;  // the file the document was read from; empty when none is open
    std::vector<Found> found_;  // the places of the find bar's text, when last looked for
    std::optional<Found> foundAt_;  // the place gone to last
    bool asked_ = false;  // an archive has been asked for: the list and the table are enabled
    QTimer* saveNoticeTimer_;
    bool mouseInFontList_ = false;  // a mouse button is down in the font list
    bool activated_ = false;
    bool reopeningSaved_ = false;  // the next open reads the file just saved: the history goes on
};

} // namespace qm
