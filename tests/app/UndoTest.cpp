// Undo and redo of every change to the document, driven with the keys a user
// presses: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, into whatever has the focus.
#include <QApplication>
#include <QTest>
#include <QUndoStack>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }

int Steps(WindowFixture& w) { return w.window->history->Stack().count(); }

// Whether the window holds edits that no save has written: what the
// question on close and on Open asks about.
bool Unsaved(WindowFixture& w) { return w.window->session().Unsaved(); }

// Closes the window, answering the unsaved-changes question with Cancel;
// whether it was asked (then the window stays open).
bool CloseAsks(WindowFixture& w)
{
    const auto before = w.dialogs.shown.size();
    w.dialogs.saveQuestionAnswers = {SaveAnswer::Cancel};
    w.window->close();
    const bool asked = w.dialogs.shown.size() > before && w.dialogs.Last().kind == "unsaved";
    if (asked != w.window->isVisible())
        qWarning("the window did not do as the question was answered");
    return asked;
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // A finished cell edit is one step: undone, the cell and its open editor
    // show the text before it; Ctrl+Y and Ctrl+Shift+Z do it again.
    void aTypedEditIsOneStep()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        QCOMPARE(Steps(w), 0);
        QVERIFY(!w.ui.undoAction->isEnabled());
        w.TypeInto(0, 0, "typed");
        QCOMPARE(Steps(w), 1);  // five keystrokes, one step
        QVERIFY(w.ui.undoAction->isEnabled());

        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));
        QCOMPARE(w.ui.fontTable->CurrentEditor()->text(), QStringLiteral("serif.ttf"));
        QVERIFY(!w.ui.undoAction->isEnabled());
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed"));
        QCOMPARE(w.ui.fontTable->CurrentEditor()->text(), QStringLiteral("typed"));
        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed"));

        // Typing on after the current cell moved, or after an undo, is a new step.
        QTest::keyClick(w.ui.fontTable->CurrentEditor(), Qt::Key_Down);
        QTest::keyClick(w.ui.fontTable->CurrentEditor(), Qt::Key_Up);
        QTest::keyClick(w.ui.fontTable->CurrentEditor(), Qt::Key_End);  // the text opens selected
        QTest::keyClicks(w.ui.fontTable->CurrentEditor(), "2");
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed2"));
        QCOMPARE(Steps(w), 2);
        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed"));
        QTest::keyClicks(w.ui.fontTable->CurrentEditor(), "3");
        QCOMPARE(Steps(w), 2);  // the undone step gave way
        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed"));
        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));

        // The editor's own undo never acts: with nothing left to undo,
        // Ctrl+Z changes nothing.
        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));
        QCOMPARE(w.ui.fontTable->CurrentEditor()->text(), QStringLiteral("serif.ttf"));
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    // Undoing a step of another font shows that font, selected in the list,
    // and puts the current cell where the change was; so does redoing it.
    void undoAcrossAFontSwitch()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        w.TypeInto(1, 1, "fr");
        w.ClickFont(1);
        QCOMPARE(w.window->session().Doc().ShownFont, 1);
        FocusTable(w);
        w.TypeInto(0, 0, "sans2.ttf");
        w.ClickFont(2);  // the empty font
        QCOMPARE(w.window->session().Doc().ShownFont, 2);

        w.ui.fontList->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w.ui.fontList->hasFocus());
        Press(Qt::Key_Z, Qt::ControlModifier);  // anywhere in the window
        QCOMPARE(w.window->session().Doc().ShownFont, 1);
        QCOMPARE(w.ui.fontList->currentRow(), 1);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("sans.ttf"));
        QCOMPARE(w.CurrentProperty(), 0);
        QCOMPARE(w.CurrentRow(), 0);
        Undo();
        QCOMPARE(w.window->session().Doc().ShownFont, 0);
        QCOMPARE(w.ui.fontList->currentRow(), 0);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("pl"));
        QCOMPARE(w.CurrentProperty(), 1);
        QCOMPARE(w.CurrentRow(), 1);
        QCOMPARE(w.ui.fontTable->currentIndex(), w.ui.fontTable->model()->index(1, 1));
        QVERIFY(w.ui.fontTable->CurrentEditor()->hasFocus());
        QCOMPARE(w.ui.fontTable->CurrentEditor()->text(), QStringLiteral("pl"));

        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.window->session().Doc().ShownFont, 0);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("fr"));
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.window->session().Doc().ShownFont, 1);
        QCOMPARE(w.ui.fontList->currentRow(), 1);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("sans2.ttf"));

        // The document holds what the history says once committed.
        w.ClickFont(0);
        QCOMPARE(ValueText(w.window->session().Doc().Fonts[1].Rows.Row(0)[0]).view(), "sans2.ttf");
        QCOMPARE(w.Cell(1, 1), QStringLiteral("fr"));
    }

    // A save marks the history: undoing past it makes the question on close
    // ask, undoing or redoing back to it does not.
    void theCloseQuestionFollowsTheHistory()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", TwoFontArchive());
        w.OpenPath(path);
        FocusTable(w);
        w.TypeInto(0, 0, "saved.ttf");
        QVERIFY(Unsaved(w));
        w.dialogs.saveAnswers.push_back(path);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information"));
        QCOMPARE(Steps(w), 1);  // the save's open of the saved file keeps the history
        QVERIFY(!Unsaved(w));
        FocusTable(w);

        Undo();
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));
        QVERIFY(Unsaved(w));
        QVERIFY(CloseAsks(w));
        FocusTable(w);
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("saved.ttf"));
        QVERIFY(!Unsaved(w));

        // An edit after the save, undone: nothing unsaved; done again: unsaved.
        w.TypeInto(0, 1, "de");
        QVERIFY(Unsaved(w));
        Undo();
        QVERIFY(!Unsaved(w));
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(CloseAsks(w));

        // Typed back to the saved text: no step, nothing unsaved.
        FocusTable(w);
        Undo();
        w.TypeInto(0, 0, "saved.ttf2");
        QVERIFY(Unsaved(w));
        QTest::keyClick(w.ui.fontTable->CurrentEditor(), Qt::Key_Backspace);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("saved.ttf"));
        QCOMPARE(Steps(w), 1);
        QVERIFY(!Unsaved(w));
        QVERIFY(!CloseAsks(w));
        QVERIFY(!w.window->isVisible());
    }

    // Add Row and Delete Row are one step each, at any font size; Open
    // starts a new history.
    void rowCommandsAreStepsAndOpenStartsAfresh()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", TwoFontArchive());
        w.OpenPath(path);
        FocusTable(w);
        w.TypeInto(1, 1, "typed");
        w.Click(w.ui.addRowButton);
        QCOMPARE(w.Table().RowCount(), 3);
        w.MakeCurrentRow(1);
        w.dialogs.questionAnswers = {true};
        w.Click(w.ui.deleteRowButton);
        QCOMPARE(w.Table().RowCount(), 2);
        QCOMPARE(w.Cell(1, 0), QString());
        QCOMPARE(Steps(w), 3);

        FocusTable(w);
        Undo();  // the row comes back, as it was
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "typed", "22", "False"}));
        QCOMPARE(w.CurrentRow(), 1);
        Undo();
        QCOMPARE(w.Table().RowCount(), 2);
        QCOMPARE(w.CurrentRow(), 1);
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 3);
        QCOMPARE(w.CurrentRow(), 2);
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 2);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "", "", "", ""}));

        // The row put back after its font was committed (a switch away and back).
        Undo();
        Press(Qt::Key_Y, Qt::ControlModifier);
        w.ClickFont(1);
        w.ClickFont(0);
        FocusTable(w);
        Undo();
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "typed", "22", "False"}));
        Undo();
        Undo();
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));
        QVERIFY(!Unsaved(w));

        // Open: a new history.
        FocusTable(w);
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Steps(w), 3);
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        w.OpenPath(path);
        QCOMPARE(Steps(w), 0);
        QVERIFY(!w.ui.undoAction->isEnabled() && !w.ui.redoAction->isEnabled());
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
