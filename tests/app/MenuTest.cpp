// The menus: each entry is a command with its keys, enabled as its button,
// and does what the button does, chosen with the mouse, with the keyboard in
// the menus, or by its keys.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "FindBar.h"
#include "WindowFixture.h"
#include "tests/support/SampleBytes.h"

using namespace qm;
using namespace qm::test;

namespace {

QMenu* Menu(MainWindow& window, int index) { return window.menuBar()->actions().at(index)->menu(); }

// A click on the menu bar's entry `title`, then on the entry `action` of
// the menu that opens, as the user clicks them.
void ChooseInMenu(MainWindow& window, int title, QAction* action)
{
    QMenuBar* bar = window.menuBar();
    QMenu* menu = Menu(window, title);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(title)).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->actionGeometry(action).isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

QWidget* Focused() { return QApplication::focusWidget(); }

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0")); }

    // Each entry's text and keys, in its menu, in order.
    void entriesAndTheirKeys()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const auto entries = [&](int index) {
            QStringList texts;
            for (QAction* a : Menu(window, index)->actions())
                if (!a->isSeparator())
                    texts << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
            return texts;
        };
        const auto keys = [](QKeySequence::StandardKey key) {
            return QKeySequence(key).toString(QKeySequence::PortableText);
        };
        QCOMPARE(entries(0), QStringList({"&Open\u2026 " + keys(QKeySequence::Open), "&Save " + keys(QKeySequence::Save),
                                          "Save &As\u2026 Ctrl+Shift+S", "&Fonts Folder\u2026 ", "&Recent Archives ",
                                          "&Quit Ctrl+Q"}));
        QCOMPARE(entries(1),
                 QStringList({"&Undo " + keys(QKeySequence::Undo), "&Redo " + keys(QKeySequence::Redo),
                              "Cu&t " + keys(QKeySequence::Cut), "&Copy " + keys(QKeySequence::Copy),
                              "&Paste " + keys(QKeySequence::Paste), "&Delete " + keys(QKeySequence::Delete),
                              "&Find\u2026 " + keys(QKeySequence::Find), "&Add Row Ctrl++", "De&lete Row Ctrl+-"}));
        QCOMPARE(entries(2), QStringList({"&About Quillmark "}));
        QVERIFY(ui.redoAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    }

    // Enabled as their buttons: Save, Save As, Add Row and Delete Row once
    // an archive is open; the recent archives once there are any.
    void enabledAsTheButtons()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        const auto check = [&](bool open) {
            QCOMPARE(ui.saveButton->isEnabled(), open);
            for (QAction* a : {ui.saveAction, ui.saveAsAction, ui.addRowAction, ui.deleteRowAction})
                QVERIFY2(a->isEnabled() == open, qPrintable(a->text()));
            QCOMPARE(ui.addRowAction->isEnabled(), ui.addRowButton->isEnabled());
            QCOMPARE(ui.deleteRowAction->isEnabled(), ui.deleteRowButton->isEnabled());
            QVERIFY(ui.openAction->isEnabled() && ui.quitAction->isEnabled() && ui.findAction->isEnabled());
            QCOMPARE(ui.recentMenu->menuAction()->isEnabled(), open);
        };
        check(false);
        // Open with no file and the dialog cancelled changes nothing.
        w.OpenPath(Q(w.dir / "missing.bin"));
        check(false);
        w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
        check(true);
    }

    // The keys of the commands, pressed where the focus is, do what the
    // buttons do.
    void keysDoWhatTheButtonsDo()
    {
        struct Case {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int rows;  // the table's rows afterwards (3 before)
            const char* dialogs;
        };
        const Case cases[] = {
            {"Add Row", Qt::Key_Plus, Qt::ControlModifier, 4, ""},
            {"Delete Row", Qt::Key_Minus, Qt::ControlModifier, 2, "question"},
            {"Save As", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 3, "save"},
            {"Open", Qt::Key_O, Qt::ControlModifier, 3, ""},
        };
        for (const Case& c : cases) {
            WindowFixture w;
            MainWindow& window = *w.window;
            w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
            FocusTable(w);
            w.dialogs.questionAnswers = {true};
            w.MakeCurrentRow(1);
            Press(c.key, c.modifiers);
            QVERIFY2(w.Table().RowCount() == c.rows, c.name);
            QVERIFY2(w.dialogs.Kinds() == QLatin1String(c.dialogs), c.name);
            QVERIFY2(window.isVisible(), c.name);
        }
        // Undo and Redo of a row added, from the path box too.
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
        FocusTable(w);
        Press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 4);
        w.ui.fontList->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 3);
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 4);
        // Quit closes the window, after asking about the unsaved row.
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        Press(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("unsaved"));
        QVERIFY(!w.window->isVisible());
    }

    // Edit > Add Row, clicked with the mouse, adds a row as the button does.
    void aMenuEntryClicked()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ChooseInMenu(window, 1, ui.addRowAction);
        QCOMPARE(w.Table().RowCount(), 4);
        QCOMPARE(w.CurrentRow(), 3);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        // File > Save: saved in place, said in the status bar.
        ChooseInMenu(window, 0, ui.saveAction);
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QCOMPARE(w.dialogs.Kinds(), QString());
        QVERIFY(!window.session().Unsaved());
    }

    // Edit's Cut, Copy, Paste and Delete: the table's block with the focus
    // in the table, the text box's own with the focus in the path box or
    // the find bar, chosen in the menu or by their keys.
    void editCommandsFollowTheFocus()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QClipboard* clipboard = QGuiApplication::clipboard();

        // The table: a block of two cells, copied.
        FocusTable(w);
        w.MakeCurrent(0, 1);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        ChooseInMenu(window, 1, ui.copyAction);
        QCOMPARE(clipboard->text(), QStringLiteral("en\npl\n"));

        // The path box: its own text, by the menu and by the keys; the
        // table is left as it was.
        ui.pathEdit->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.pathEdit));
        ui.pathEdit->selectAll();
        ChooseInMenu(window, 1, ui.copyAction);
        QCOMPARE(clipboard->text(), path);
        clipboard->setText(QStringLiteral("a\tb\nc\td\n"));  // cells, as a spreadsheet copies them
        ui.pathEdit->clear();
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.pathEdit->text(), clipboard->text());
        ui.pathEdit->setText(path);
        ui.pathEdit->setCursorPosition(0);
        ChooseInMenu(window, 1, ui.clearAction);
        QCOMPARE(ui.pathEdit->text(), path.mid(1));
        QCOMPARE(w.Cell(0, 1), QStringLiteral("en"));
        QCOMPARE(w.Cell(2, 1), QStringLiteral("ru"));
        QVERIFY(!window.session().Unsaved());

        // The find bar's text box: Delete is its own.
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(ui.findBar->findEdit, QStringLiteral("quill"));
        ui.findBar->findEdit->setCursorPosition(0);
        Press(Qt::Key_Delete);
        QCOMPARE(ui.findBar->Text(), QStringLiteral("uill"));
        clipboard->setText(QStringLiteral("x"));
        ChooseInMenu(window, 1, ui.pasteAction);
        QCOMPARE(ui.findBar->Text(), QStringLiteral("xuill"));
        QVERIFY(!window.session().Unsaved());

        // In the font list there is nothing to cut or copy.
        ui.fontList->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        for (QAction* a : {ui.copyAction, ui.cutAction, ui.pasteAction, ui.clearAction})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }

    // File > Recent Archives lists the archives opened last, most recent
    // first; choosing one opens it as Open does, asking first about edits.
    void recentArchives()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString first = w.WriteFile("first.bin", SampleBytes());
        const QString second = w.WriteFile("second.bin", TwoFontArchive());
        w.OpenPath(first);
        w.OpenPath(second);
        QStringList listed;
        for (QAction* a : ui.recentMenu->actions())
            listed << a->text();
        QCOMPARE(listed, QStringList({"&1 " + QDir::toNativeSeparators(second), "&2 " + QDir::toNativeSeparators(first)}));
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // With the keyboard: Alt+F, R, 2.
        const auto chooseSecondRecent = [&] {
            Press(Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(Menu(window, 0)->isVisible());
            QTest::keyClick(Menu(window, 0), Qt::Key_R);
            QTRY_VERIFY(ui.recentMenu->isVisible());
            QTest::keyClick(ui.recentMenu, Qt::Key_2);
            QTRY_VERIFY(!Menu(window, 0)->isVisible());
        };
        w.TypeInto(0, 0, "edited.ttf");
        chooseSecondRecent();
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("unsaved"));  // Cancel: nothing changes
        QCOMPARE(ui.pathEdit->text(), QDir::toNativeSeparators(second));
        QCOMPARE(ui.fontList->count(), 3);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("edited.ttf"));

        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        chooseSecondRecent();
        QCOMPARE(ui.pathEdit->text(), QDir::toNativeSeparators(first));
        QCOMPARE(ui.fontList->count(), 4);
        QCOMPARE(ui.recentMenu->actions().at(0)->text(), "&1 " + QDir::toNativeSeparators(first));
    }

    // Help > About Quillmark names the version and the licence.
    void about()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ChooseInMenu(window, 2, ui.aboutAction);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("about"));
        QCOMPARE(w.dialogs.Last().caption, QStringLiteral("About Quillmark"));
        QVERIFY2(w.dialogs.Last().text.contains(QStringLiteral("1.0.0.0")), qPrintable(w.dialogs.Last().text));
        QVERIFY2(w.dialogs.Last().text.contains(QStringLiteral("MIT")), qPrintable(w.dialogs.Last().text));
        QVERIFY2(w.dialogs.Last().text.contains(QStringLiteral("LICENSE")), qPrintable(w.dialogs.Last().text));
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
