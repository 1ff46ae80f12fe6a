#pragma once
// The main window: the path box, "Open", the font list, the font table and
// the three commands. Its handlers hold the program's flow; the decisions
// they make live in archive/ and table/.
#include <QWidget>

#include <functional>

#include "Dialogs.h"
#include "StringGridView.h"
#include "archive/Document.h"
#include "platform/Files.h"
#include "platform/StringGrid.h"
#include "table/FontTable.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm {

inline const QString kApplicationTitle = QStringLiteral("Corvane - Quillmark");
inline const QString kWindowCaption = QStringLiteral("Corvane - Quillmark (compiled_fonts.bin)");
inline const QString kDefaultPath =
    QStringLiteral("D:\\Games\\Steam\\steamapps\\common\\corvane\\data\\compiled\\raw\\library\\compiled_fonts.bin");
inline const QString kOpenFilter = QStringLiteral("*compiled_fonts*.bin|*compiled_fonts*.bin|*.bin|*.bin");
inline const QString kSaveFilter = QStringLiteral("*compiled_fonts*.bin|*compiled_fonts*.bin|*.bin|*.bin|*.*|*.*");

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(IDialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, under their names.
    QPushButton* Button1;  // "Open"
    TStringGridView* StringGrid1;
    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QPushButton* Button2;  // "Save Changes"
    QPushButton* Button3;  // "Delete Row"
    QPushButton* Button4;  // "Add Row"
    TFileDialog OpenDialog1{TFileDialog::Kind::Open, kOpenFilter};
    TFileDialog SaveDialog1{TFileDialog::Kind::Save, kSaveFilter};

    // The open archive, and what of it no save has written yet.
    TDocument Document;
    TUnsavedChanges Changes;
    // How an archive file is read (LoadArchive); tests put a failing read here.
    std::function<TDocument(const Path&)> ReadArchiveFile;

    // The handlers. Each may fail with an exception; the window's events
    // reach them through the error box (see Guarded).
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void ListBox1Click(QObject* Sender);
    void FormClose(QObject* Sender);

    TStringGrid& Grid() { return grid_; }

    // Opens `path` as "Open" does after the user put it into the path box
    // (a file named on the command line, or dropped on the window); a path
    // where no file is gives the error box, not the open dialog.
    void OpenPath(const QString& path);
    // "quillmark PATH": opens PATH (arguments[1]) once the window is up.
    void OpenArguments(const QStringList& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs a handler; a failure is shown in the application's error box and
    // the window goes on.
    template <class Handler>
    void Guarded(Handler&& handler);
    void FillFontList();
    // With edits that no save has written, asks whether to save them first;
    // true when the caller may go on (saved, or not to be saved).
    bool ConfirmUnsaved();
    // "Save Changes"; true when the archive was saved and opened again.
    bool SaveChanges();
    // The window as it is before any open: no fonts, the empty header, and
    // Save Changes, Delete Row and Add Row disabled. The document is freed.
    void CloseDocument();
    // Puts the path of the open archive back into the path box; with no
    // archive open, the path box keeps what it holds.
    void ShowOpenedPath();

    IDialogs& dialogs_;
    TStringGrid grid_;
    QString openedPath_;  // the file the document was read from; empty when none is open
    bool activated_ = false;
};

} // namespace qm
