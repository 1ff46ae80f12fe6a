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

// "Serif" with 60,000 rows, more than a search takes at once, so that the
// search runs beside the typing; "Sans Serif" with one. "serif_4999" is in
// rows 4999 and 49990 to 49999.
Bytes ManyRows()
{
    std::vector<Bytes> rows;
    for (std::uint32_t r = 0; r < 60000; ++r)
        rows.push_back(Row("serif_" + std::to_string(r) + ".ttf", r % 3 ? "en" : "pl", 20 + r % 5, r % 2));
    return Archive({{"Serif"}, {"Sans Serif"}},
                   {FontObject({RowStream(rows)}), FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})})});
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

    // Typed fast into the bar of a large archive: the count and the place
    // come once the places are in, and stepping goes on as on a small one.
    void findsCountsAndStepsWhileTypingFast()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", ManyRows()));
        QTRY_VERIFY(w.ui.fontTable->isAncestorOf(QApplication::focusWidget()));
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("SERIF_4999"));
        QTRY_COMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("1 of 11"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(4999, 0));
        Press(Qt::Key_Return);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("2 of 11"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(49990, 0));
        Press(Qt::Key_F3, Qt::ShiftModifier);
        Press(Qt::Key_F3, Qt::ShiftModifier);  // round the end
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("11 of 11"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(49999, 0));
        QCOMPARE(QApplication::focusWidget(), w.ui.findBar->findEdit);

        // Another text typed over it: no count until its places are in,
        // then that text's.
        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("sans"));
        QCOMPARE(w.ui.findBar->countLabel->text(), QString());
        QTRY_COMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("1 of 2"));
        QCOMPARE(w.ui.fontList->currentRow(), 1);
        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("nowhere"));
        QTRY_COMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("Not found"));

        // Escape before the places are in: the bar stays closed.
        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("serif_1"));
        Press(Qt::Key_Escape);
        QTest::qWait(200);
        QVERIFY(!w.ui.findBar->isVisible());
        QCOMPARE(w.ui.fontList->currentRow(), 1);
    }

    // Enter and F3 typed before the places are in go where they go once
    // the places are in: to the first place from the current cell on, and
    // then the next; the search's own going to the first place, coming
    // after, moves nothing.
    void stepsBeforeThePlacesAreInGoToTheRightPlace()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", ManyRows()));
        QTRY_VERIFY(w.ui.fontTable->isAncestorOf(QApplication::focusWidget()));
        w.MakeCurrent(20000, 1);
        Press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("serif_4999"));
        Press(Qt::Key_Return);
        // From (20000, 1) the first place is row 49990's file name, then 49991.
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("3 of 11"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(49991, 0));
        QTest::qWait(100);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("3 of 11"));
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(49991, 0));

        w.ui.findBar->findEdit->selectAll();
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("sans"));
        Press(Qt::Key_F3, Qt::ShiftModifier);  // the name of Sans Serif, then back round to its row
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("2 of 2"));
        QCOMPARE(w.ui.fontList->currentRow(), 1);
        QCOMPARE(std::pair(w.CurrentRow(), w.CurrentProperty()), std::pair(0, 0));
        QTest::qWait(100);
        QCOMPARE(w.ui.findBar->countLabel->text(), QStringLiteral("2 of 2"));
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
