#pragma once
// Every dialog and message box the window shows goes through IDialogs, so
// that tests can answer them with a script.
#include <optional>

#include <QString>

class QWidget;

namespace qm {

// The answers to "Save changes to ...?".
enum class SaveAnswer { Save, DontSave, Cancel };

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // A modal file dialog offering `fileName` (empty: none) with Qt's name
    // filters ("a (*.a);;b (*.b)"), the first one chosen; the chosen path,
    // or nothing when cancelled. The open dialog accepts existing files
    // only; the save dialog asks nothing before an existing file is chosen.
    virtual std::optional<QString> OpenFile(QWidget* owner, const QString& filter, const QString& fileName) = 0;
    virtual std::optional<QString> SaveFile(QWidget* owner, const QString& filter, const QString& fileName) = 0;
    // A modal folder dialog starting at `start`: the folder chosen, or
    // nothing when cancelled.
    virtual std::optional<QString> FontsFolder(QWidget* owner, const QString& start) = 0;
    // Modal message boxes: a stop icon and OK; an information icon and OK;
    // a question with Yes and No (true for Yes).
    virtual void Error(QWidget* owner, const QString& caption, const QString& text) = 0;
    virtual void Information(QWidget* owner, const QString& caption, const QString& text) = 0;
    virtual bool YesNo(QWidget* owner, const QString& caption, const QString& text) = 0;
    // The program's About box: the application's icon and `text` (rich text).
    virtual void About(QWidget* owner, const QString& caption, const QString& text) = 0;
    // A question with Save, Don't Save and Cancel; Cancel is the default.
    virtual SaveAnswer SaveQuestion(QWidget* owner, const QString& caption, const QString& text) = 0;
};

// The real dialogs, through Qt.
class QtDialogs final : public IDialogs {
public:
    std::optional<QString> OpenFile(QWidget* owner, const QString& filter, const QString& fileName) override;
    std::optional<QString> SaveFile(QWidget* owner, const QString& filter, const QString& fileName) override;
    std::optional<QString> FontsFolder(QWidget* owner, const QString& start) override;
    void Error(QWidget* owner, const QString& caption, const QString& text) override;
    void Information(QWidget* owner, const QString& caption, const QString& text) override;
    bool YesNo(QWidget* owner, const QString& caption, const QString& text) override;
    void About(QWidget* owner, const QString& caption, const QString& text) override;
    SaveAnswer SaveQuestion(QWidget* owner, const QString& caption, const QString& text) override;
};

// A file dialog of the window: its filter and the file name it offers,
// which the file chosen in it replaces.
class FileDialog {
public:
    enum class Kind { Open, Save };
    FileDialog(Kind kind, QString filter) : kind_(kind), filter_(std::move(filter)) {}

    // Shows the dialog offering Offered(); the file chosen, or nothing when
    // cancelled.
    std::optional<QString> Choose(IDialogs& dialogs, QWidget* owner);
    const QString& Offered() const { return offered_; }
    void Offer(QString fileName) { offered_ = std::move(fileName); }

private:
    Kind kind_;
    QString filter_;
    QString offered_;
};

} // namespace qm
