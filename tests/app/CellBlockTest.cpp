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

CellBlock Block(WindowFixture& w) { return w.ui.fontTable->Block(); }

// The cells the view shows selected, as a block (empty when none are, or
// when they are not one block).
CellBlock Selected(WindowFixture& w)
{
    const QModelIndexList cells = w.ui.fontTable->selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return {};
    CellBlock block{INT_MAX, INT_MAX, -1, -1};
    for (const QModelIndex& i : cells) {
        block.left = std::min(block.left, i.column());
        block.right = std::max(block.right, i.column());
        block.top = std::min(block.top, i.row());
        block.bottom = std::max(block.bottom, i.row());
    }
    return cells.size() == block.Properties() * block.Rows() ? block : CellBlock();
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

// The centre of a cell in the table's viewport.
QPoint CellCentre(WindowFixture& w, int row, int property)
{
    FontTableView* view = w.ui.fontTable;
    return view->visualRect(view->model()->index(row, property)).center();
}

QString Tip(WindowFixture& w, int row, int property)
{
    return w.ui.fontTable->model()->index(row, property).data(Qt::ToolTipRole).toString();
}

int Steps(WindowFixture& w) { return w.window->history->Stack().count(); }

} // namespace

class CellBlockTest : public QObject {
    Q_OBJECT
private slots:
    void shiftArrowsSelectABlockThatCtrlCCopies()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        QCOMPARE(Block(w), (CellBlock{0, 0, 0, 0}));
        QCOMPARE(Selected(w), (CellBlock{0, 0, 0, 0}));

        // The editor's cursor is at the end of the text: Shift+Right leaves the cell.
        Press(Qt::Key_Right, Qt::ShiftModifier);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 1}));
        QCOMPARE(Selected(w), (CellBlock{0, 0, 1, 1}));
        QCOMPARE(w.CurrentProperty(), 1);  // the current cell is the moving corner
        QCOMPARE(w.CurrentRow(), 1);
        QVERIFY(w.ui.fontTable->CurrentEditor()->hasFocus());
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("serif.ttf\ten\nserif_ce.ttf\tpl\n"));

        // With a block of several cells, Shift+Left moves between cells
        // whatever the cursor; the block shrinks back towards its anchor.
        Press(Qt::Key_Right, Qt::ShiftModifier);
        Press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 3}));
        Press(Qt::Key_Right, Qt::ShiftModifier);  // the last column: stays
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 3}));
        for (int i = 0; i < 3; ++i)
            Press(Qt::Key_Left, Qt::ShiftModifier);
        Press(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 0, 0}));

        // One cell, its text worked in: Shift+Left selects in the text, and
        // Ctrl+C copies that.
        QLineEdit* editor = w.ui.fontTable->CurrentEditor();
        QCOMPARE(editor->text(), QStringLiteral("serif.ttf"));
        Press(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 0, 0}));
        QCOMPARE(editor->selectedText(), QStringLiteral(".ttf"));
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral(".ttf"));
        // Nothing selected in it: Ctrl+C copies the cell, as a spreadsheet does.
        editor->deselect();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("serif.ttf\n"));

        // An arrow without Shift makes the block the current cell again.
        Press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 0}));
        Press(Qt::Key_Up);
        QCOMPARE(Block(w), (CellBlock{0, 0, 0, 0}));
        QCOMPARE(Selected(w), (CellBlock{0, 0, 0, 0}));

        // A cell just moved to has its whole text selected: Shift+Left leaves it.
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        QCOMPARE(w.CurrentProperty(), 1);
        QCOMPARE(w.ui.fontTable->CurrentEditor()->selectedText(), QStringLiteral("pl"));
        Press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{1, 0, 1, 1}));
        QCOMPARE(Steps(w), 0);
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    void shiftClickAndDraggingSelectABlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        QWidget* cells = w.ui.fontTable->viewport();
        w.MakeCurrentRow(1);  // the click below makes (2, 1) current, with its editor
        QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 0, 1));
        QCOMPARE(Block(w), (CellBlock{0, 1, 0, 1}));
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier, CellCentre(w, 1, 3));
        QCOMPARE(Block(w), (CellBlock{0, 1, 1, 3}));
        QCOMPARE(Selected(w), (CellBlock{0, 1, 1, 3}));
        QCOMPARE(w.CurrentProperty(), 3);
        QCOMPARE(w.CurrentRow(), 1);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("en\t20\tTrue\npl\t22\tFalse\n"));

        // Pressed on (3, 2), dragged to (1, 1).
        QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 1, 2));
        QMouseEvent move(QEvent::MouseMove, CellCentre(w, 0, 0), cells->mapToGlobal(CellCentre(w, 0, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cells, &move);
        QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 0, 0));
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 2}));
        QCOMPARE(Selected(w), (CellBlock{0, 0, 1, 2}));
        QCOMPARE(w.CurrentProperty(), 0);
        QCOMPARE(w.CurrentRow(), 0);
        // A click without Shift: the cell alone.
        QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, CellCentre(w, 1, 2));
        QCOMPARE(Block(w), (CellBlock{1, 2, 1, 2}));
    }

    // A plain click on the current cell of a block, which lands in the
    // cell's open editor, ends the block as a click on any other cell does:
    // a paste then goes into the clicked cell on, and Delete is the editor's.
    void aClickOnTheCurrentCellEndsTheBlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        FontTableView* view = w.ui.fontTable;
        const auto clickCell = [&](int row, int property, Qt::KeyboardModifiers modifiers = {}) {
            w.ClickInWindow(view->viewport(), CellCentre(w, row, property), modifiers);
        };
        clickCell(0, 0);
        clickCell(1, 1, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 1}));
        QVERIFY(view->CurrentEditor()->geometry().contains(CellCentre(w, 1, 1)));
        clickCell(1, 1);
        QCOMPARE(Block(w), (CellBlock{1, 1, 1, 1}));
        QCOMPARE(Selected(w), (CellBlock{1, 1, 1, 1}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view->CurrentEditor()));

        QGuiApplication::clipboard()->setText(QStringLiteral("P\tQ"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "serif.ttf", "en", "20", "True"}));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "P", "Q", "False"}));
        QCOMPARE(Steps(w), 1);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // The block the other way round: its current cell is (1, 1).
        clickCell(1, 1);
        clickCell(0, 0, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 1}));
        // Clicked on its text, near its start (right of the file's mark, if
        // the cell has one): the cursor lands in the text.
        QVERIFY(view->CurrentEditor());
        const QRect first = view->CurrentEditor()->geometry();
        w.ClickInWindow(view->viewport(), QPoint(first.left() + 6, first.center().y()));
        QCOMPARE(Block(w), (CellBlock{0, 0, 0, 0}));
        Press(Qt::Key_Delete);
        QCOMPARE(w.Cell(0, 0).size(), QStringLiteral("serif.ttf").size() - 1);
        QCOMPARE(w.Cell(0, 1), QStringLiteral("en"));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // Shift+click on the current cell keeps the block.
        clickCell(1, 1, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 1}));
        clickCell(1, 1, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 0, 1, 1}));
    }

    // Ctrl+V of two rows of three cells at the last row adds a row; the
    // pasted values are marked as typed ones are; one Ctrl+Z undoes it all.
    void pastingTabSeparatedTextAddsRows()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        w.MakeCurrentRow(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("a.ttf\tde\tabc\r\nb.ttf\tfr\t7\r\n"));
        int resets = 0;
        connect(w.ui.fontTable->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 3);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "a.ttf", "de", "abc", "False"}));
        QCOMPARE(w.RowTexts(2), QStringList({"3", "b.ttf", "fr", "7", ""}));
        QCOMPARE(resets, 0);  // rows inserted and cells changed, nothing more
        QCOMPARE(Block(w), (CellBlock{1, 0, 2, 2}));
        QCOMPARE(Selected(w), (CellBlock{1, 0, 2, 2}));
        QCOMPARE(w.CurrentProperty(), 0);
        QCOMPARE(w.CurrentRow(), 1);
        QCOMPARE(Tip(w, 1, 2), QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(Tip(w, 2, 3), QStringLiteral("Not True or False: saved as False"));
        QCOMPARE(Tip(w, 2, 2), QString());
        QCOMPARE(Steps(w), 1);

        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 2);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));
        QCOMPARE(Tip(w, 1, 2), QString());
        QCOMPARE(Block(w), (CellBlock{1, 0, 1, 2}));
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 3);
        QCOMPARE(w.RowTexts(2), QStringList({"3", "b.ttf", "fr", "7", ""}));
        QCOMPARE(Block(w), (CellBlock{1, 0, 2, 2}));

        // With a block selected, the paste goes to its top left cell; cells
        // past the last column are left out.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\tTrue\tx\ty\n"));
        w.ui.fontTable->SelectBlock({0, 2, 2, 3});
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "serif.ttf", "en", "1", "True"}));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "a.ttf", "de", "abc", "False"}));
        QCOMPARE(Block(w), (CellBlock{0, 2, 0, 3}));
        QCOMPARE(Steps(w), 2);

        // A cell Excel quotes for its line break.
        QGuiApplication::clipboard()->setText(QStringLiteral("\"two\r\nlines\"\tja\r\n"));
        w.ui.fontTable->SelectBlock({2, 0, 2, 0});
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Cell(2, 0), QStringLiteral("two\r\nlines"));
        QCOMPARE(w.Cell(2, 1), QStringLiteral("ja"));

        // Text without tabs or line breaks is the editor's: it goes into the
        // cell's text at the cursor, a step as typing is.
        QGuiApplication::clipboard()->setText(QStringLiteral("_x"));
        w.ui.fontTable->SelectBlock({0, 0, 0, 0});
        QLineEdit* editor = w.ui.fontTable->CurrentEditor();
        editor->setCursorPosition(5);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif_x.ttf"));
        QCOMPARE(Steps(w), 4);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("serif.ttf"));

        // Into a font without rows: from its first row on.
        w.ClickFont(2);
        QCOMPARE(w.Table().RowCount(), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("new.ttf\ten\n"));
        w.ui.fontTable->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w.ui.fontTable->hasFocus());
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "new.ttf", "en", "", ""}));
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Table().RowCount(), 0);
        QCOMPARE(w.dialogs.Kinds(), QString());
    }

    // Delete empties the block's cells, Ctrl+X copies them first; each one
    // step. With one cell, Delete is the editor's.
    void deleteAndCutEmptyTheBlock()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        FocusTable(w);
        w.MakeCurrentProperty(1);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        Press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Block(w), (CellBlock{0, 1, 1, 2}));
        Press(Qt::Key_Delete);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "serif.ttf", "", "", "True"}));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "", "", "False"}));
        QCOMPARE(Tip(w, 0, 2), QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(Block(w), (CellBlock{0, 1, 1, 2}));
        QCOMPARE(Steps(w), 1);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(0), QStringList({"1", "serif.ttf", "en", "20", "True"}));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        Press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("en\t20\npl\t22\n"));
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "", "", "False"}));
        QCOMPARE(Steps(w), 1);  // the Delete undone gave way
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.RowTexts(1), QStringList({"2", "serif_ce.ttf", "pl", "22", "False"}));

        // Typing makes the block the cell typed into; Delete is the editor's then.
        QCOMPARE(Block(w), (CellBlock{0, 1, 1, 2}));
        QLineEdit* editor = w.ui.fontTable->CurrentEditor();
        QTest::keyClicks(editor, "s");
        QCOMPARE(Block(w), (CellBlock{0, 1, 0, 1}));
        QCOMPARE(Selected(w), (CellBlock{0, 1, 0, 1}));
        QCOMPARE(w.Cell(0, 1), QStringLiteral("ens"));
        editor->setCursorPosition(0);
        Press(Qt::Key_Delete);
        QCOMPARE(w.Cell(0, 1), QStringLiteral("ns"));
        QCOMPARE(w.Cell(0, 2), QStringLiteral("20"));
        QCOMPARE(Steps(w), 1);  // one typed edit
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Cell(0, 1), QStringLiteral("en"));
    }
};

QTEST_MAIN(CellBlockTest)
#include "CellBlockTest.moc"
