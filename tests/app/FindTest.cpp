// Find, as a user drives it from the keyboard: Ctrl+F, typing, Enter, F3,
// Shift+F3 and Escape.
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// "Serif" with two rows and "Sans" with one; "ttf" is in every file name.
Bytes Fonts()
{
    return Archive({{"Serif"}, {"Sans Serif"}},
                   {FontObject({RowStream({Row("serif.ttf", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0)})}),
                    FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})})});
}

} // namespace

class FindTest : public QObject {
    Q_OBJECT
private slots:
    void goesFromPlaceToPlaceRoundTheEnds()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", Fonts()));
        QWidget* table = w.ui.fontTable;
        QTRY_VERIFY(table->hasFocus() || table->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!w.ui.findBar->isVisible());

        Press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.ui.findBar->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.ui.findBar->findEdit);

        // "SERIF": Serif's name, its two file names, then Sans Serif's name.
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("SERIF"));
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("2 of 4"));  // from the current cell (1, 1) on
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(0, 0));

        Press(Qt::Key_Return);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("3 of 4"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(1, 0));
        Press(Qt::Key_F3);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("4 of 4"));
        QCOMPARE(w.ui.fontList->currentRow(), 1);  // the font is shown
        QCOMPARE(w.Cell(0, 0), QStringLiteral("sans.ttf"));
        QCOMPARE(QApplication::focusWidget(), w.ui.findBar->findEdit);  // the keyboard stays in the bar
        Press(Qt::Key_F3);  // round the end
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("1 of 4"));
        QCOMPARE(w.ui.fontList->currentRow(), 0);
        Press(Qt::Key_F3, Qt::ShiftModifier);  // and back
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("4 of 4"));
        Press(Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("3 of 4"));
        QCOMPARE(w.ui.fontList->currentRow(), 0);
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(1, 0));

        // A number as the table shows it; a switch as True or False.
        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("22"));
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("1 of 1"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(1, 2));
        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("nothing"));
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("Not found"));

        // Escape closes the bar and gives the keyboard back to the table.
        Press(Qt::Key_Escape);
        QVERIFY(!w.ui.findBar->isVisible());
        QVERIFY(table->hasFocus() || table->isAncestorOf(QApplication::focusWidget()));
    }

    void findsWhatWasTypedAndNotYetCommitted()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", Fonts()));
        w.TypeInto(1, 1, QStringLiteral("xx"));
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("XX"));
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("1 of 1"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(1, 1));
        QCOMPARE(w.Cell(1, 1), QStringLiteral("xx"));  // finding changes nothing
    }

    // The note after Ctrl+S is in the status bar, the find bar in its own
    // row: both can be read at once.
    void theSaveNoteAndTheBarShowTogether()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", Fonts()));
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(ui.findBar->findEdit, QStringLiteral("sans"));
        Press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QVERIFY(ui.findBar->isVisible() && window.statusBar()->isVisible());
        const QRect bar(ui.findBar->mapTo(&window, QPoint()), ui.findBar->size());
        QVERIFY(!bar.intersects(window.statusBar()->geometry()));
        Press(Qt::Key_F, Qt::ControlModifier);  // the bar again: the note stays
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QCOMPARE(ui.findBar->Text(), QStringLiteral("sans"));
    }

    // Ctrl+F with the bar open puts the keyboard into it with its text
    // selected, also where the first place found is in another font (which
    // takes the keyboard away while that font is shown): what is typed
    // next replaces the text.
    void ctrlFAgainSelectsTheText()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", Fonts()));
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(ui.findBar->findEdit, QStringLiteral("sans"));
        QCOMPARE(ui.fontList->currentRow(), 1);

        // Back to the first font with the mouse: the keyboard is in the table.
        w.ClickFont(0);
        QTRY_VERIFY(ui.fontTable->isAncestorOf(QApplication::focusWidget()));
        Press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(ui.fontList->currentRow(), 1);  // "sans" from the first font on
        QCOMPARE(QApplication::focusWidget(), ui.findBar->findEdit);
        QCOMPARE(ui.findBar->findEdit->selectedText(), QStringLiteral("sans"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("serif_ce"));
        QCOMPARE(ui.findBar->Text(), QStringLiteral("serif_ce"));
        QCOMPARE(ui.findBar->countLabel->text(), QStringLiteral("1 of 1"));
        QCOMPARE(ui.fontList->currentRow(), 0);

        // And with the keyboard in the bar already.
        Press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(ui.findBar->findEdit->selectedText(), QStringLiteral("serif_ce"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ja"));
        QCOMPARE(ui.findBar->Text(), QStringLiteral("ja"));
        QCOMPARE(ui.findBar->countLabel->text(), QStringLiteral("1 of 1"));
        QCOMPARE(ui.fontList->currentRow(), 1);
    }
};

QTEST_MAIN(FindTest)
#include "FindTest.moc"
