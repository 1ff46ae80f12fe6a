// Blocks of cells, to and from spreadsheets: Shift+arrows, Shift+click and
// dragging select a block; Ctrl+C copies it as tab-separated text, Ctrl+V
// pastes such text at the block's top left cell (adding rows), Delete
// empties it, Ctrl+X does both; each change one step of the history. Driven
// with the keys and clicks a user gives.
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <climits>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

CellBlock Block(WindowFixture& w) { return w.form->fontTable->Block(); }

// The cells the view shows selected, as a block (empty when none are, or
// when they are not one block).
CellBlock Selected(WindowFixture& w)
{
    const QModelIndexList cells = w.form->fontTable->selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return {};
    CellBlock block{INT_MAX, INT_MAX, -1, -1};
    for (const QModelIndex& i : cells) {
        block.left = std::min(block.left, i.column() + 1);
        block.right = std::max(block.right, i.column() + 1);
        block.top = std::min(block.top, i.row() + 1);
        block.bottom = std::max(block.bottom, i.row() + 1);
    }
    return cells.size() == block.Cols() * block.Rows() ? block : CellBlock();
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

// The centre of a data cell in the table's viewport.
QPoint CellCentre(WindowFixture& w, int col, int row)
{
    FontTableView* view = w.form->fontTable;
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

QString Tip(WindowFixture& w, int col, int row)
{
    return w.form->fontTable->model()->index(row - 1, col - 1).data(Qt::ToolTipRole).toString();
}

int Steps(WindowFixture& w) { return w.form->history->Stack().count(); }

} // namespace

class CellBlockTest : public QObject {
    Q_OBJECT
private slots:
    void shiftArrowsSelectABlockThatCtrlCCopies()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));
        QCOMPARE(Selected(w), (CellBlock{1, 1, 1, 1}));

        // The editor's cursor is at the end of the text: Shift+Right leaves the cell.
        Press(Qt::Key_Right, Qt::ShiftModifier);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 2, 2}));
        QCOMPARE(Selected(w), (CellBlock{1, 1, 2, 2}));
        QCOMPARE(w.Grid().Col(), 2);  // the current cell is the moving corner
        QCOMPARE(w.Grid().Row(), 2);
        QVERIFY(w.form->fontTable->CurrentEditor()->hasFocus());
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("serif.ttf\ten\nserif_ce.ttf\tpl\n"));

        // With a block of several cells, Shift+Left moves between cells
        // whatever the cursor; the block shrinks back towards its anchor.
        Press(Qt::Key_Right, Qt::ShiftModifier);
        Press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 4, 2}));
        Press(Qt::Key_Right, Qt::ShiftModifier);  // the last column: stays
        QCOMPARE(Block(w), (CellBlock{1, 1, 4, 2}));
        for (int i = 0; i < 3; ++i)
            Press(Qt::Key_Left, Qt::ShiftModifier);
        Press(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));

        // One cell, its text worked in: Shift+Left selects in the text, and
        // Ctrl+C copies that.
        QLineEdit* editor = w.form->fontTable->CurrentEditor();
        QCOMPARE(editor->text(), QStringLiteral("serif.ttf"));
        Press(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));
        QCOMPARE(editor->selectedText(), QStringLiteral(".ttf"));
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral(".ttf"));
        // Nothing selected in it: Ctrl+C copies the cell, as a spreadsheet does.
        editor->deselect();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("serif.ttf\n"));

        // An arrow without Shift makes the block the current cell again.
        Press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 2}));
        Press(Qt::Key_Up);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));
        QCOMPARE(Selected(w), (CellBlock{1, 1, 1, 1}));

        // A cell just moved to has its whole text selected: Shift+Left leaves it.
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        QCOMPARE(w.Grid().Col(), 2);
        QCOMPARE(w.form->fontTable->CurrentEditor()->selectedText(), QStringLiteral("pl"));
        Press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 2, 2, 2}));
        QCOMPARE(Steps(w), 0);
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    void shiftClickAndDraggingSelectABlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        QWidget* cells = w.form->fontTable->viewport();
        w.Grid().SetRow(2);  // the click below makes (2, 1) current, with its editor
        QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 2, 1));
        QCOMPARE(Block(w), (CellBlock{2, 1, 2, 1}));
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier, CellCentre(w, 4, 2));
        QCOMPARE(Block(w), (CellBlock{2, 1, 4, 2}));
        QCOMPARE(Selected(w), (CellBlock{2, 1, 4, 2}));
        QCOMPARE(w.Grid().Col(), 4);
        QCOMPARE(w.Grid().Row(), 2);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("en\t20\tTrue\npl\t22\tFalse\n"));

        // Pressed on (3, 2), dragged to (1, 1).
        QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 3, 2));
        QMouseEvent move(QEvent::MouseMove, CellCentre(w, 1, 1), cells->mapToGlobal(CellCentre(w, 1, 1)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cells, &move);
        QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 1, 1));
        QCOMPARE(Block(w), (CellBlock{1, 1, 3, 2}));
        QCOMPARE(Selected(w), (CellBlock{1, 1, 3, 2}));
        QCOMPARE(w.Grid().Col(), 1);
        QCOMPARE(w.Grid().Row(), 1);
        // A click without Shift: the cell alone.
        QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 3, 2));
        QCOMPARE(Block(w), (CellBlock{3, 2, 3, 2}));
    }

    // A plain click on the current cell of a block, which lands in the
    // cell's open editor, ends the block as a click on any other cell does:
    // a paste then goes into the clicked cell on, and Delete is the editor's.
    void aClickOnTheCurrentCellEndsTheBlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        FontTableView* view = w.form->fontTable;
        const auto clickCell = [&](int col, int row, Qt::KeyboardModifiers modifiers = {}) {
            w.ClickInWindow(view->viewport(), CellCentre(w, col, row), modifiers);
        };
        clickCell(1, 1);
        clickCell(2, 2, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 2, 2}));
        QVERIFY(view->CurrentEditor()->geometry().contains(CellCentre(w, 2, 2)));
        clickCell(2, 2);
        QCOMPARE(Block(w), (CellBlock{2, 2, 2, 2}));
        QCOMPARE(Selected(w), (CellBlock{2, 2, 2, 2}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view->CurrentEditor()));

        QGuiApplication::clipboard()->setText(QStringLiteral("P\tQ"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(1), QStringList({"1", "serif.ttf", "en", "20", "True"}));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "P", "Q", "False"}));
        QCOMPARE(Steps(w), 1);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // The block the other way round: its current cell is (1, 1).
        clickCell(2, 2);
        clickCell(1, 1, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 2, 2}));
        // Clicked on its text, near its start: the cursor lands in the text.
        const QRect first = view->visualRect(view->model()->index(0, 0));
        w.ClickInWindow(view->viewport(), QPoint(first.left() + 6, first.center().y()));
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));
        Press(Qt::Key_Delete);
        QCOMPARE(w.Cell(1, 1).size(), QStringLiteral("serif.ttf").size() - 1);
        QCOMPARE(w.Cell(2, 1), QStringLiteral("en"));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // Shift+click on the current cell keeps the block.
        clickCell(2, 2, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 2, 2}));
        clickCell(2, 2, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 1, 2, 2}));
    }

    // Ctrl+V of two rows of three cells at the last row adds a row; the
    // pasted values are marked as typed ones are; one Ctrl+Z undoes it all.
    void pastingTabSeparatedTextAddsRows()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        w.Grid().SetRow(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("a.ttf\tde\tabc\r\nb.ttf\tfr\t7\r\n"));
        int resets = 0;
        connect(w.form->fontTable->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Grid().RowCount(), 4);
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "a.ttf", "de", "abc", "False"}));
        QCOMPARE(w.GridRowTexts(3), QStringList({"3", "b.ttf", "fr", "7", ""}));
        QCOMPARE(resets, 0);  // rows inserted and cells changed, nothing more
        QCOMPARE(Block(w), (CellBlock{1, 2, 3, 3}));
        QCOMPARE(Selected(w), (CellBlock{1, 2, 3, 3}));
        QCOMPARE(w.Grid().Col(), 1);
        QCOMPARE(w.Grid().Row(), 2);
        QCOMPARE(Tip(w, 3, 2), QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(Tip(w, 4, 3), QStringLiteral("Not True or False: saved as False"));
        QCOMPARE(Tip(w, 3, 3), QString());
        QCOMPARE(Steps(w), 1);

        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Grid().RowCount(), 3);
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));
        QCOMPARE(Tip(w, 3, 2), QString());
        QCOMPARE(Block(w), (CellBlock{1, 2, 3, 2}));
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Grid().RowCount(), 4);
        QCOMPARE(w.GridRowTexts(3), QStringList({"3", "b.ttf", "fr", "7", ""}));
        QCOMPARE(Block(w), (CellBlock{1, 2, 3, 3}));

        // With a block selected, the paste goes to its top left cell; cells
        // past the last column are left out.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\tTrue\tx\ty\n"));
        w.form->fontTable->SelectBlock({3, 1, 4, 3});
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(1), QStringList({"1", "serif.ttf", "en", "1", "True"}));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "a.ttf", "de", "abc", "False"}));
        QCOMPARE(Block(w), (CellBlock{3, 1, 4, 1}));
        QCOMPARE(Steps(w), 2);

        // A cell Excel quotes for its line break.
        QGuiApplication::clipboard()->setText(QStringLiteral("\"two\r\nlines\"\tja\r\n"));
        w.form->fontTable->SelectBlock({1, 3, 1, 3});
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Cell(1, 3), QStringLiteral("two\r\nlines"));
        QCOMPARE(w.Cell(2, 3), QStringLiteral("ja"));

        // Text without tabs or line breaks is the editor's: it goes into the
        // cell's text at the cursor, a step as typing is.
        QGuiApplication::clipboard()->setText(QStringLiteral("_x"));
        w.form->fontTable->SelectBlock({1, 1, 1, 1});
        QLineEdit* editor = w.form->fontTable->CurrentEditor();
        editor->setCursorPosition(5);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("serif_x.ttf"));
        QCOMPARE(Steps(w), 4);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("serif.ttf"));

        // Into a font without rows: from its first row on.
        w.ClickFont(2);
        QCOMPARE(w.Grid().RowCount(), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("new.ttf\ten\n"));
        w.form->fontTable->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w.form->fontTable->hasFocus());
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(1), QStringList({"1", "new.ttf", "en", "", ""}));
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Grid().RowCount(), 1);
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    // Delete empties the block's cells, Ctrl+X copies them first; each one
    // step. With one cell, Delete is the editor's.
    void deleteAndCutEmptyTheBlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        w.Grid().SetCol(2);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        Press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{2, 1, 3, 2}));
        Press(Qt::Key_Delete);
        QCOMPARE(w.GridRowTexts(1), QStringList({"1", "serif.ttf", "", "", "True"}));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "", "", "False"}));
        QCOMPARE(Tip(w, 3, 1), QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(Block(w), (CellBlock{2, 1, 3, 2}));
        QCOMPARE(Steps(w), 1);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(1), QStringList({"1", "serif.ttf", "en", "20", "True"}));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        Press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("en\t20\npl\t22\n"));
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "", "", "False"}));
        QCOMPARE(Steps(w), 1);  // the Delete undone gave way
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.GridRowTexts(2), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // Typing makes the block the cell typed into; Delete is the editor's then.
        QCOMPARE(Block(w), (CellBlock{2, 1, 3, 2}));
        QLineEdit* editor = w.form->fontTable->CurrentEditor();
        QTest::keyClicks(editor, "s");
        QCOMPARE(Block(w), (CellBlock{2, 1, 2, 1}));
        QCOMPARE(Selected(w), (CellBlock{2, 1, 2, 1}));
        QCOMPARE(w.Cell(2, 1), QStringLiteral("ens"));
        editor->setCursorPosition(0);
        Press(Qt::Key_Delete);
        QCOMPARE(w.Cell(2, 1), QStringLiteral("ns"));
        QCOMPARE(w.Cell(3, 1), QStringLiteral("20"));
        QCOMPARE(Steps(w), 1);  // one typed edit
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Cell(2, 1), QStringLiteral("en"));
    }
};

QTEST_MAIN(CellBlockTest)
#include "CellBlockTest.moc"
