/*
 * Each IDialogs call is answered by a modal Qt dialog or message box, built on the stack and run
 * with exec. Both file choosers use OneFileDialog, which takes a typed name holding double quotes
 * as a single path in the folder shown. FileDialog::Choose goes through any IDialogs and keeps the
 * last file chosen as the name it offers next. A cancel gives nothing.
 */
#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace qm {
namespace {

// Qt's own file dialog reads double quotes in the typed name as separators
// of several names ("a" "b"), and then resolves a part against the folder
// shown, which may name another, existing file. Our dialogs choose one file,
// so a typed name is taken whole, quotes and all, in the folder it names.
class OneFileDialog final : public QFileDialog {
public:
    OneFileDialog(QWidget* owner, const QString& fileName, const QString& filter)
        : QFileDialog(owner, QString(), fileName, filter)
    {
        // "a (*.a);;b (*.b)" selects "a (*.a)"; an empty filter selects an empty one.
        selectNameFilter(filter.section(QStringLiteral(";;"), 0, 0));
    }

    // The chosen path, or empty.
    QString Chosen() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

    void accept() override
    {
        // Only Qt's own dialog has the name box; a native one reads names itself.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString text = edit ? edit->text() : QString();
        // No quotes, or no name box (text empty): Qt's own handling.
        if (!text.contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        // Absolute text is kept as typed; relative text is joined to the folder shown. With folder
        // /f, `a "b".ttf` gives /f/a "b".ttf, and `../"c"` gives the parent's "c".
        const QString path = QDir::cleanPath(directory().absoluteFilePath(text));
        const QFileInfo info(path);
        // The name box is known to exist here: the text is not empty. A folder is entered and the
        // box cleared, the dialog staying open.
        if (info.isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        // Only the open dialog needs an existing file; the save dialog takes a new name.
        if (fileMode() == ExistingFile && !info.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate(
                                     "QtDialogs", "%1\nFile not found.\nPlease verify the correct file name was given.")
                                     .arg(info.fileName()));
            return;
        }
        chosen_ = path;
        // QDialog::accept, past QFileDialog::accept, which would split the name at its quotes
        // again.
        QDialog::accept();
    }

private:
    QString chosen_;
};

} // namespace

std::optional<QString> QtDialogs::OpenFile(QWidget* owner, const QString& filter, const QString& fileName)
{
    OneFileDialog dialog(owner, fileName, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An accepted dialog with no path counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return dialog.Chosen();
}

std::optional<QString> QtDialogs::SaveFile(QWidget* owner, const QString& filter, const QString& fileName)
{
    OneFileDialog dialog(owner, fileName, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // No question before an existing file is taken.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return dialog.Chosen();
}

void QtDialogs::Error(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void QtDialogs::Information(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

bool QtDialogs::YesNo(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    // Any way of closing other than Yes gives false.
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::About(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox::about(owner, caption, text);
}

SaveAnswer QtDialogs::SaveQuestion(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner);
    QPushButton* save = box.addButton(QCoreApplication::translate("QtDialogs", "Save"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("QtDialogs", "Don't Save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("QtDialogs", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    // Escape and the window's close button both end on Cancel, as does any other way out without
    // Save or Don't Save.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

std::optional<QString> FileDialog::Choose(IDialogs& dialogs, QWidget* owner)
{
    std::optional<QString> chosen = kind_ == Kind::Open ? dialogs.OpenFile(owner, filter_, offered_)
                                                        : dialogs.SaveFile(owner, filter_, offered_);
    // A cancel keeps the name offered before.
    if (chosen)
        offered_ = *chosen;
    return chosen;
}

std::optional<QString> QtDialogs::FontsFolder(QWidget* owner, const QString& start)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(owner, QCoreApplication::translate("QtDialogs", "Fonts Folder"), start);
    // An empty path from the folder dialog is a cancel.
    if (chosen.isEmpty())
        return std::nullopt;
    // On Windows, C:/Fonts becomes C:\Fonts.
    return QDir::toNativeSeparators(chosen);
}

} // namespace qm
