#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// Three fonts: five rows, one row, none.
Bytes ThreeFonts()
{
    std::vector<Bytes> five;
    for (int i = 1; i <= 5; ++i)
        five.push_back(Row("f" + std::to_string(i) + ".ttf", "en", i, 1));
    return Archive({{"Five"}, {"One"}, {"None"}},
                   {FontObject({RowStream(five)}), FontObject({RowStream({Row("one.ttf", "de", 9, 0)})}),
                    FontObject({RowStream({})})});
}

enum class Step { ClickFont, AddRow, DeleteRow, DeleteFirstRow, DeleteRowAnsweredNo };

} // namespace

class TableViewTest : public QObject {
    Q_OBJECT
private slots:
    // After a font is shown and after the row commands the keyboard focus
    // is in the editor of the table's current cell, wherever it was; a
    // question answered No leaves it where it was.
    void theFocusLandsInTheCurrentCell_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("inTable");
        QTest::newRow("a font clicked in the list") << Step::ClickFont << 1 << true;
        QTest::newRow("Add Row") << Step::AddRow << 6 << true;
        QTest::newRow("Delete Row, answered Yes") << Step::DeleteRow << 3 << true;
        QTest::newRow("Delete Row on the first data row") << Step::DeleteFirstRow << 1 << true;
        QTest::newRow("Delete Row, answered No") << Step::DeleteRowAnsweredNo << 3 << false;
    }
    void theFocusLandsInTheCurrentCell()
    {
        QFETCH(Step, step);
        QFETCH(int, row);
        QFETCH(bool, inTable);
        WindowFixture w;
        MainWindow& f = *w.form;
        w.OpenPath(w.WriteFile("a.bin", ThreeFonts()));
        QVERIFY(QTest::qWaitForWindowActive(&f));
        w.Grid().SetRow(3);
        w.Grid().SetCol(2);

        // The user's click puts the focus on what is clicked first.
        QWidget* clicked = step == Step::ClickFont ? static_cast<QWidget*>(f.fontList)
                           : step == Step::AddRow  ? static_cast<QWidget*>(f.addRowButton)
                                                   : static_cast<QWidget*>(f.deleteRowButton);
        clicked->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), clicked);
        switch (step) {
        case Step::ClickFont:
            w.ClickFont(1);
            break;
        case Step::AddRow:
            w.Click(f.addRowButton);
            break;
        case Step::DeleteFirstRow:
            w.Grid().SetRow(1);
            w.Click(f.deleteRowButton);
            break;
        case Step::DeleteRow:
        case Step::DeleteRowAnsweredNo:
            w.dialogs.questionAnswers = {step == Step::DeleteRow};
            w.Click(f.deleteRowButton);
            QCOMPARE(w.dialogs.Kinds(), QStringLiteral("question"));
            break;
        }

        QCOMPARE(w.Grid().Row(), row);
        CellEditor* editor = f.fontTable->CurrentEditor();
        QVERIFY(editor);
        QCOMPARE(f.fontTable->currentIndex(), f.fontTable->model()->index(row - 1, w.Grid().Col() - 1));
        QCOMPARE(editor->CellText(), w.Cell(w.Grid().Col(), row));
        if (inTable) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        } else {
            QTest::qWait(20);
            QCOMPARE(QApplication::focusWidget(), clicked);
        }
    }
};

QTEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
