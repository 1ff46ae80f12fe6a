#pragma once
// The main window with scripted dialogs, shown off screen, and helpers to
// drive it the way a user does.
#include <algorithm>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "Controls.h"
#include "FakeDialogs.h"
#include "MainWindow.h"
#include "platform/CodePage.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/TempDir.h"

namespace qm::test {

inline QString Q(const std::filesystem::path& p) { return QString::fromStdU16String(p.u16string()); }

// Two fonts with two and one rows, and an empty third font.
inline Bytes TwoFontArchive()
{
    return Archive({{"Serif", 1, 2}, {"Sans", 3, 4}, {"Blank", 5, 6}},
                   {FontObject({RowStream({Row("serif.ttf", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0)})}),
                    FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})}), FontObject({RowStream({})})});
}

// HOME pointed at `home` for as long as this lives, then set back: a window
// made meanwhile looks for Steam's libraries there (on Linux), not in the
// home of whoever runs the tests.
class HomeFolder {
public:
    explicit HomeFolder(const std::filesystem::path& home)
        : had_(qEnvironmentVariableIsSet("HOME")), old_(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(Q(home)));
    }
    ~HomeFolder()
    {
        if (had_)
            qputenv("HOME", old_);
        else
            qunsetenv("HOME");
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    bool had_;
    QByteArray old_;
};

struct WindowFixture {
    FakeDialogs dialogs;
    // What the window remembers between runs, in a folder of the test's own
    // (never the user's settings), apart from the files of `dir`.
    TempDir settingsDir;
    QSettings settings{Q(settingsDir / "settings.ini"), QSettings::IniFormat};
    // An empty home: no Steam library gives the path box its first text.
    TempDir homeDir;
    HomeFolder home{homeDir.path()};
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(dialogs, settings);
    WindowControls ui{*window};
    TempDir dir;

    WindowFixture()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
    }

    QString WriteFile(const std::string& name, const Bytes& bytes)
    {
        WriteBytes(dir / name, bytes.b);
        return Q(dir / name);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A click at `at` in `widget` (its centre if none), given to the window
    // as the window system gives it: the application routes it, past an open
    // popup or into a child widget over the point, as it does a user's.
    void ClickInWindow(QWidget* widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = {})
    {
        if (at.isNull())
            at = widget->rect().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(window.get(), at));
    }
    void OpenPath(const QString& path)
    {
        ui.pathEdit->setText(path);
        Click(ui.openButton);
    }
    QStringList ListItems() const
    {
        QStringList items;
        for (int i = 0; i < ui.fontList->count(); ++i)
            items << ui.fontList->item(i)->text();
        return items;
    }
    // Selects a font with the mouse, as a user does.
    void ClickFont(int index)
    {
        QListWidget* list = ui.fontList;
        const QRect rect = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    RowTable& Table() { return window->table(); }
    // The text of the cell (row, property), counted from 0.
    QString Cell(int row, int property) { return QString::fromStdU16String(Table().Cell(row, property)); }
    // What the view shows above the cells: the corner, then the property names.
    QStringList HeaderTexts()
    {
        const QAbstractItemModel* model = ui.fontTable->model();
        QStringList texts{ui.fontTable->Model().CornerText()};
        for (int p = 0; p < model->columnCount(); ++p)
            texts << model->headerData(p, Qt::Horizontal).toString();
        return texts;
    }
    // What the view shows of a row: its number, then its cells.
    QStringList RowTexts(int row)
    {
        QStringList texts{ui.fontTable->model()->headerData(row, Qt::Vertical).toString()};
        for (int p = 0; p < Table().PropertyCount(); ++p)
            texts << Cell(row, p);
        return texts;
    }
    // The view's current cell.
    int CurrentRow() { return ui.fontTable->CurrentRow(); }
    int CurrentProperty() { return ui.fontTable->CurrentProperty(); }
    void MakeCurrent(int row, int property) { ui.fontTable->SetCurrentCell(row, property); }
    void MakeCurrentRow(int row) { MakeCurrent(row, std::max(CurrentProperty(), 0)); }
    void MakeCurrentProperty(int property) { MakeCurrent(std::max(CurrentRow(), 0), property); }
    // Makes a cell current and types into its editor, leaving the editor open.
    void TypeInto(int row, int property, const QString& text, bool replace = true)
    {
        MakeCurrent(row, property);
        QLineEdit* editor = ui.fontTable->CurrentEditor();
        QVERIFY(editor);
        if (replace)
            editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

// The window active and the table's current cell editor holding the focus,
// as after a click into the table.
inline void FocusTable(WindowFixture& w)
{
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.ui.fontTable->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.ui.fontTable->CurrentEditor() && w.ui.fontTable->CurrentEditor()->hasFocus());
}

// A key pressed where the user's keys go: into the widget with the focus.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace qm::test
