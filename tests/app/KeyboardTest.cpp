// The window driven from the keyboard: the font list's own keys, Tab, and
// the commands' shortcuts, each sent as the key events a user's keys make.
#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTest>

#include <filesystem>

#include "WindowFixture.h"
#include "tests/support/SampleBytes.h"

using namespace qm;
using namespace qm::test;

namespace {

// Four fonts of two rows each.
Bytes FourFonts()
{
    std::vector<DirEntry> names;
    std::vector<Bytes> objects;
    for (const char* name : {"Alder Serif", "Kestrel Sans", "Kite Mono", "Mossy Mono"}) {
        names.push_back({name});
        objects.push_back(FontObject({RowStream({Row(std::string(name) + ".ttf", "en", 10, 1), Row("b.ttf", "de", 12, 0)})}));
    }
    return Archive(names, objects);
}

QWidget* Focused() { return QApplication::focusWidget(); }

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Typed into the list, letters and arrows choose fonts and the focus
    // stays in the list: nothing reaches a cell.
    void typingInTheFontListChoosesFonts()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString path = w.WriteFile("compiled_fonts.bin", FourFonts());
        w.OpenPath(path);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A click on the font already shown puts the focus into the list.
        w.ClickFont(0);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontList));

        QTest::keyClicks(ui.fontList, "Ki");
        QCOMPARE(ui.fontList->currentRow(), 2);
        QCOMPARE(window.session().Doc().ShownFont, 2);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "Kite Mono.ttf", "en", "10", "True"}));
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));

        QTest::keyClick(ui.fontList, Qt::Key_Down);
        QTest::keyClick(ui.fontList, Qt::Key_Up);
        QTest::keyClick(ui.fontList, Qt::Key_Up);
        QCOMPARE(ui.fontList->currentRow(), 1);
        QCOMPARE(window.session().Doc().ShownFont, 1);
        QCOMPARE(w.CurrentRow(), 0);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));

        // No cell changed, in any font.
        QVERIFY(!window.session().Unsaved());
        w.dialogs.saveAnswers.push_back(Q(w.dir / "copy.bin"));
        w.Click(ui.saveButton);
        QCOMPARE(ReadBytes(w.dir / "copy.bin"), FourFonts().b);

        // Enter takes the focus into the table, at the font chosen.
        w.ClickFont(1);
        w.ClickFont(1);  // the font shown: the focus stays in the list
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new type-ahead
        QTest::keyClick(ui.fontList, Qt::Key_M);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QCOMPARE(window.session().Doc().ShownFont, 3);
        QTest::keyClick(ui.fontList, Qt::Key_Return);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        QCOMPARE(window.session().Doc().ShownFont, 3);
        QTest::keyClick(Focused(), Qt::Key_End);
        QTest::keyClicks(Focused(), "x");
        QCOMPARE(w.Cell(0, 0), QStringLiteral("Mossy Mono.ttfx"));
    }

    // Tab goes from the path box to the list, from the list into the table,
    // and from the table on to the buttons; Backtab goes back.
    void tabOrder()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", FourFonts()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ui.pathEdit->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.pathEdit));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.saveButton));
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QCOMPARE(window.session().Doc().ShownFont, 0);
    }

    // Ctrl+S writes the open archive over its own file, without a dialog,
    // says so in the window for a few seconds, and leaves the user where
    // they were.
    void saveInPlace()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        w.ClickFont(3);
        w.TypeInto(3, 2, " 45 ");
        w.TypeInto(1, 1, "es");
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        QCOMPARE(window.saveNotice(), QString());

        // The note shown for a short time, so that the test need not wait long to see it go.
        window.saveNoticeDuration = std::chrono::milliseconds(500);
        QTest::keyClick(Focused(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.dialogs.Kinds(), QString());
        const Bytes expected = SampleBytes([](std::vector<SampleFont>& fonts) {
            fonts[3].rows[3].height = 45;
            fonts[3].rows[1].language = "es";
        });
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), expected.b);
        QCOMPARE(w.dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
        QVERIFY(!window.session().Unsaved());
        QCOMPARE(ui.pathEdit->text(), path);
        // The saved file is open again, at the same font and cell.
        QCOMPARE(ui.fontList->currentRow(), 3);
        QCOMPARE(window.session().Doc().ShownFont, 3);
        QCOMPARE(w.Cell(3, 2), QStringLiteral("45"));
        QCOMPARE(w.CurrentRow(), 1);
        QCOMPARE(w.CurrentProperty(), 1);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));
        // In the status bar, for its time.
        QVERIFY(window.statusBar()->isVisible());
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QTRY_COMPARE_WITH_TIMEOUT(window.saveNotice(), QString(), 10000);

        // Pressed in the font list, the focus stays there.
        w.ClickFont(3);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QTest::keyClick(ui.fontList, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QCOMPARE(window.session().Doc().ShownFont, 3);
        QCOMPARE(Focused(), static_cast<QWidget*>(ui.fontList));
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    // A save in place that fails shows the error box, and the edits stay
    // unsaved.
    void saveInPlaceThatFails()
    {
#ifdef _WIN32
        QSKIP("the read-only attribute is tested by the save tests");
#endif
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        w.TypeInto(0, 1, "de");
        std::filesystem::permissions(w.dir / "compiled_fonts.bin",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        QTest::keyClick(ui.fontTable->CurrentEditor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("error"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Cannot create file \"%1\". The file is read-only.").arg(path));
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), SampleBytes().b);
        QVERIFY(window.session().Unsaved());
        QCOMPARE(window.saveNotice(), QString());
    }

    // Ctrl+Shift+S is Save Changes; Ctrl+O is the path box's Open.
    void saveAsAndOpen()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        ui.pathEdit->setText(path);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.ListItems().size(), 4);

        w.TypeInto(0, 0, "edited.ttf");
        const QString target = Q(w.dir / "other.bin");
        w.dialogs.saveAnswers.push_back(target);
        QTest::keyClick(ui.fontTable->CurrentEditor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information"));
        QCOMPARE(w.dialogs.shown[0].text, path);  // the open archive, offered
        QCOMPARE(ui.pathEdit->text(), target);
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), SampleBytes().b);

        // Open asks about unsaved edits as the button does.
        w.TypeInto(0, 0, "again.ttf");
        QTest::keyClick(ui.fontTable->CurrentEditor(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.dialogs.Last().kind, QStringLiteral("unsaved"));
        QCOMPARE(w.Cell(0, 0), QStringLiteral("again.ttf"));
    }

    // Ctrl++ adds a row, Ctrl+- deletes the current one after asking; typed
    // in a cell, neither changes its text.
    void rowShortcuts()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(w.Table().RowCount(), 3);
        w.TypeInto(1, 1, "", false);
        QTest::keyClick(Focused(), Qt::Key_End);
        QTest::keyClicks(Focused(), "x");
        QTest::keyClick(Focused(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 4);
        QCOMPARE(w.CurrentRow(), 3);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("plx"));
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(ui.fontTable->CurrentEditor()));

        w.MakeCurrentRow(1);
        w.dialogs.questionAnswers = {false, true};
        QTest::keyClick(ui.fontTable->CurrentEditor(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("question"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Do you really want to delete row #2?"));
        QCOMPARE(w.Table().RowCount(), 4);
        QTest::keyClick(ui.fontTable->CurrentEditor(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 3);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "fonts/quill_serif_cyr.ttf", "ru", "22", "False"}));
    }

    // Before an archive is open, the commands' keys do nothing.
    void nothingBeforeAnOpen()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_S, Qt::ControlModifier},
            {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Plus, Qt::ControlModifier},
            {Qt::Key_Minus, Qt::ControlModifier}};
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(Focused(), key, modifiers);
        QCOMPARE(w.dialogs.Kinds(), QString());
        QCOMPARE(w.Table().RowCount(), 4);
        QCOMPARE(window.saveNotice(), QString());
    }

    // Each button's tooltip names its keys as the system writes them.
    void tooltipsNameTheKeys()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        const auto native = [](const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); };
        QVERIFY(ui.openButton->toolTip().contains(native(QKeySequence(QKeySequence::Open))));
        QVERIFY(ui.saveButton->toolTip().contains(native(QKeySequence(QKeySequence::Save))));
        QVERIFY(ui.saveButton->toolTip().contains(native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))));
        QVERIFY(ui.addRowButton->toolTip().contains(native(QKeySequence(Qt::CTRL | Qt::Key_Plus))));
        QVERIFY(ui.deleteRowButton->toolTip().contains(native(QKeySequence(Qt::CTRL | Qt::Key_Minus))));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
