#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <deque>
#include <functional>
#include <string>
#include <vector>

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

// Every signal of a model by which a view learns of a change, counted.
struct ModelSignals {
    explicit ModelSignals(QAbstractItemModel* model)
        : inserted(model, &QAbstractItemModel::rowsInserted), removed(model, &QAbstractItemModel::rowsRemoved),
          reset(model, &QAbstractItemModel::modelReset), layout(model, &QAbstractItemModel::layoutChanged),
          moved(model, &QAbstractItemModel::rowsMoved), columnsInserted(model, &QAbstractItemModel::columnsInserted),
          columnsRemoved(model, &QAbstractItemModel::columnsRemoved), data(model, &QAbstractItemModel::dataChanged),
          headers(model, &QAbstractItemModel::headerDataChanged)
    {
    }
    // "inserted 5-5 removed 2-2 ..." for every signal but the rows'
    // inserted and removed, whose places it gives.
    QString Told() const
    {
        QStringList told;
        const auto rows = [&](const char* what, const QSignalSpy& spy) {
            for (const QList<QVariant>& args : spy)
                told << QStringLiteral("%1 %2-%3").arg(what).arg(args.at(1).toInt()).arg(args.at(2).toInt());
        };
        rows("inserted", inserted);
        rows("removed", removed);
        const std::pair<const char*, const QSignalSpy*> others[] = {
            {"reset", &reset},        {"layout", &layout}, {"moved", &moved},  {"columns inserted", &columnsInserted},
            {"columns removed", &columnsRemoved}, {"data", &data}, {"headers", &headers}};
        for (const auto& [what, spy] : others)
            if (spy->count() > 0)
                told << QStringLiteral("%1 x%2").arg(what).arg(spy->count());
        return told.join(' ');
    }
    QSignalSpy inserted, removed, reset, layout, moved, columnsInserted, columnsRemoved, data, headers;
};

// The texts of a model row, and of its row header first.
QStringList ModelRow(const QAbstractItemModel* model, int row)
{
    QStringList texts{model->headerData(row, Qt::Vertical).toString()};
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->index(row, c).data().toString();
    return texts;
}

} // namespace

// The second dataChanged of an edit of Language cells: the FileName cells
// of the same rows, their marks.
static void CheckFileMarksTold(const QList<QVariant>& told, const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    QCOMPARE(told.at(0).toModelIndex(), topLeft.siblingAtColumn(0));
    QCOMPARE(told.at(1).toModelIndex(), bottomRight.siblingAtColumn(0));
    QCOMPARE(told.at(2).value<QList<int>>(), (QList<int>{Qt::DecorationRole, Qt::ToolTipRole}));
}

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
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("a.bin", ThreeFonts()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        w.MakeCurrent(2, 1);

        // The user's click puts the focus on what is clicked first.
        QWidget* clicked = step == Step::ClickFont ? static_cast<QWidget*>(ui.fontList)
                           : step == Step::AddRow  ? static_cast<QWidget*>(ui.addRowButton)
                                                   : static_cast<QWidget*>(ui.deleteRowButton);
        clicked->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), clicked);
        switch (step) {
        case Step::ClickFont:
            w.ClickFont(1);
            break;
        case Step::AddRow:
            w.Click(ui.addRowButton);
            break;
        case Step::DeleteFirstRow:
            w.MakeCurrentRow(0);
            w.Click(ui.deleteRowButton);
            break;
        case Step::DeleteRow:
        case Step::DeleteRowAnsweredNo:
            w.dialogs.questionAnswers = {step == Step::DeleteRow};
            w.Click(ui.deleteRowButton);
            QCOMPARE(w.dialogs.Kinds(), QStringLiteral("question"));
            break;
        }

        QCOMPARE(w.CurrentRow(), row - 1);  // `row` as the user counts the rows
        CellEditor* editor = ui.fontTable->CurrentEditor();
        QVERIFY(editor);
        QCOMPARE(ui.fontTable->currentIndex(), ui.fontTable->model()->index(row - 1, w.CurrentProperty()));
        QCOMPARE(editor->CellText(), w.Cell(row - 1, w.CurrentProperty()));
        if (inTable) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        } else {
            QTest::qWait(20);
            QCOMPARE(QApplication::focusWidget(), clicked);
        }
    }

    // Add Row and Delete Row tell the view of one row inserted or removed
    // and of nothing else, so that their cost does not grow with the rows;
    // what the view shows is as a new layout would show it.
    void rowCommandsTellTheViewOfOneRow()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("a.bin", ThreeFonts()));
        QAbstractItemModel* model = ui.fontTable->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QHeaderView* numbers = ui.fontTable->verticalHeader();

        struct Case {
            const char* what;
            int current;  // the row current before the click, counted from 1
            QPushButton* button;
            std::deque<bool> answers;
            QString told;
            QList<QStringList> rows;  // the model's rows after it, row header first
            int row;                  // the row current after it, counted from 1
        };
        const Case cases[] = {
            {"Add Row", 2, ui.addRowButton, {}, "inserted 5-5",
             {{"1", "f1.ttf", "en", "1", "True"}, {"2", "f2.ttf", "en", "2", "True"}, {"3", "f3.ttf", "en", "3", "True"},
              {"4", "f4.ttf", "en", "4", "True"}, {"5", "f5.ttf", "en", "5", "True"}, {"6", "", "", "", ""}},
             6},
            {"Delete Row of row 2", 2, ui.deleteRowButton, {true}, "removed 1-1",
             {{"1", "f1.ttf", "en", "1", "True"}, {"2", "f3.ttf", "en", "3", "True"}, {"3", "f4.ttf", "en", "4", "True"},
              {"4", "f5.ttf", "en", "5", "True"}, {"5", "", "", "", ""}},
             2},
            {"Delete Row of the last row", 5, ui.deleteRowButton, {true}, "removed 4-4",
             {{"1", "f1.ttf", "en", "1", "True"}, {"2", "f3.ttf", "en", "3", "True"}, {"3", "f4.ttf", "en", "4", "True"},
              {"4", "f5.ttf", "en", "5", "True"}},
             4},
            {"Delete Row answered No", 3, ui.deleteRowButton, {false}, "",
             {{"1", "f1.ttf", "en", "1", "True"}, {"2", "f3.ttf", "en", "3", "True"}, {"3", "f4.ttf", "en", "4", "True"},
              {"4", "f5.ttf", "en", "5", "True"}},
             3},
            {"Delete Row on the first data row", 1, ui.deleteRowButton, {}, "",
             {{"1", "f1.ttf", "en", "1", "True"}, {"2", "f3.ttf", "en", "3", "True"}, {"3", "f4.ttf", "en", "4", "True"},
              {"4", "f5.ttf", "en", "5", "True"}},
             1},
        };
        for (const Case& c : cases) {
            w.MakeCurrent(c.current - 1, 0);
            w.dialogs.questionAnswers = c.answers;
            const auto nameOnFailure = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("in the case: %s", c.what);
            });
            ModelSignals told(model);
            w.Click(c.button);
            QCOMPARE(told.Told(), c.told);

            QCOMPARE(model->rowCount(), static_cast<int>(c.rows.size()));
            QCOMPARE(numbers->count(), model->rowCount());
            for (int r = 0; r < model->rowCount(); ++r) {
                QCOMPARE(ModelRow(model, r), c.rows[r]);
                QCOMPARE(ui.fontTable->rowHeight(r), 24);
                QCOMPARE(numbers->sectionPosition(r), 24 * r);
            }
            QCOMPARE(w.CurrentRow(), c.row - 1);
            QCOMPARE(ui.fontTable->currentIndex(), model->index(c.row - 1, 0));
            QVERIFY(ui.fontTable->CurrentEditor());
            QCOMPARE(ui.fontTable->CurrentEditor()->text(), c.rows[c.row - 1][1]);
        }

        // A row of the table removed under the cursor: the cursor keeps its row number.
        w.MakeCurrentRow(1);
        w.Table().TakeRow(1);
        QCOMPARE(w.CurrentRow(), 1);
        QCOMPARE(ui.fontTable->currentIndex(), model->index(1, 0));
        QCOMPARE(ui.fontTable->CurrentEditor()->text(), QStringLiteral("f4.ttf"));
    }

    // A paste and its undo tell the view of the rows they add or take away
    // and of exactly the block of cells they change, in one notice each.
    void pastesTellTheViewOfTheirBlock()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("a.bin", ThreeFonts()));
        FocusTable(w);
        QAbstractItemModel* model = ui.fontTable->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        struct Case {
            const char* what;
            int row, property;  // the cell current before the paste
            QString clipboard;
            QString toldPaste, toldUndo;
            QModelIndex topLeft, bottomRight;
        };
        const Case cases[] = {
            // Its Language cells changed: so may the marks of its rows' FileName cells.
            {"a block inside the rows", 1, 1, "a\tb\nc\td\n", "data x2", "data x2", model->index(1, 1),
             model->index(2, 2)},
            {"a block past the last row", 4, 0, "x\ny\nz\n", "inserted 5-6 data x1", "removed 5-6 data x1",
             model->index(4, 0), model->index(4, 0)},
        };
        for (const Case& c : cases) {
            const auto nameOnFailure = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("in the case: %s", c.what);
            });
            w.MakeCurrent(c.row, c.property);
            QGuiApplication::clipboard()->setText(c.clipboard);
            {
                ModelSignals told(model);
                Press(Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(told.Told(), c.toldPaste);
                const QList<QVariant> changed = told.data.front();
                QCOMPARE(changed.at(0).toModelIndex(), c.topLeft);
                if (c.toldPaste.startsWith("data"))
                    QCOMPARE(changed.at(1).toModelIndex(), c.bottomRight);
                if (c.toldPaste == "data x2")
                    CheckFileMarksTold(told.data.at(1), c.topLeft, c.bottomRight);
            }
            {
                ModelSignals told(model);
                Press(Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(told.Told(), c.toldUndo);
                const QList<QVariant> changed = told.data.front();
                QCOMPARE(changed.at(0).toModelIndex(), c.topLeft);
                QCOMPARE(changed.at(1).toModelIndex(), c.bottomRight);
                if (c.toldUndo == "data x2")
                    CheckFileMarksTold(told.data.at(1), c.topLeft, c.bottomRight);
            }
        }
    }

    // The row header has a section of one row's height for every row, however
    // many rows come or go and wherever.
    void theRowHeaderFollowsTheRows()
    {
        WindowFixture w;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("a.bin", ThreeFonts()));
        QHeaderView* numbers = ui.fontTable->verticalHeader();
        const QAbstractItemModel* model = ui.fontTable->model();
        struct Case {
            const char* what;
            void (*change)(RowTable&);
            int rows;
        };
        const Case cases[] = {
            {"three rows added", [](RowTable& t) { t.SetRowCount(t.RowCount() + 3); }, 8},
            {"the first row deleted", [](RowTable& t) { t.TakeRow(0); }, 7},
            {"a middle row deleted", [](RowTable& t) { t.TakeRow(3); }, 6},
            {"the last row deleted", [](RowTable& t) { t.TakeRow(5); }, 5},
            {"two rows taken off the end", [](RowTable& t) { t.SetRowCount(3); }, 3},
            {"every row taken off", [](RowTable& t) { t.SetRowCount(0); }, 0},
            {"a row added to none", [](RowTable& t) { t.SetRowCount(1); }, 1},
            {"thirty rows added", [](RowTable& t) { t.SetRowCount(31); }, 31},
        };
        for (const Case& c : cases) {
            const auto nameOnFailure = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("in the case: %s", c.what);
            });
            c.change(w.Table());
            QCOMPARE(model->rowCount(), c.rows);
            QCOMPARE(numbers->count(), c.rows);
            QCOMPARE(numbers->length(), 24 * c.rows);
            for (int r = 0; r < c.rows; ++r) {
                QCOMPARE(numbers->sectionPosition(r), 24 * r);
                QCOMPARE(numbers->sectionSize(r), 24);
                QVERIFY(!numbers->isSectionHidden(r));
            }
            if (c.rows > 0) {
                // The last row can be scrolled to, and shows there.
                QApplication::processEvents();
                ui.fontTable->scrollTo(model->index(c.rows - 1, 0));
                const int y = ui.fontTable->rowViewportPosition(c.rows - 1);
                QVERIFY2(y >= 0 && y + 24 <= ui.fontTable->viewport()->height(), qPrintable(QString::number(y)));
                QCOMPARE(ui.fontTable->rowAt(y + 12), c.rows - 1);
                QCOMPARE(model->headerData(c.rows - 1, Qt::Vertical).toString(), QString::number(c.rows));
            }
        }
    }

    // On a font of many rows, whose rows the table keeps in the file's order
    // until one moves, the row header numbers every row by its place after
    // Add Row, Delete Row and their undo and redo, at the end and near the top.
    // (The header makes room for the long font's rows as the archive opens,
    // while it shows the short font first.)
    void theRowNumbersFollowTheRowCommandsOnALongFont()
    {
        constexpr int kRows = 100000;
        std::vector<Bytes> rows;
        for (int i = 1; i <= kRows; ++i)
            rows.push_back(Row("f" + std::to_string(i) + ".ttf", "en", i % 90 + 8, 1));
        WindowFixture w;
        const WindowControls& ui = w.ui;
        const Bytes shortFont = RowStream({Row("a.ttf", "en", 1, 1), Row("b.ttf", "en", 2, 1), Row("c.ttf", "en", 3, 1)});
        w.OpenPath(w.WriteFile("long.bin", Archive({{"Short"}, {"Long"}},
                                                   {FontObject({shortFont}), FontObject({RowStream(rows)})})));
        QHeaderView* numbers = ui.fontTable->verticalHeader();
        const QAbstractItemModel* model = ui.fontTable->model();
        QCOMPARE(numbers->count(), 3);
        QCOMPARE(numbers->length(), 72);
        QCOMPARE(numbers->sectionPosition(2), 48);
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
        w.ClickFont(1);
        FocusTable(w);
        struct Case {
            const char* what;
            std::function<void()> step;
            int rows;
            int current;       // the current row after the step
            const char* row3;  // the FileName of row 3
        };
        const auto deleteRow = [&](int row) {
            w.MakeCurrentRow(row);
            w.dialogs.questionAnswers = {true};
            w.Click(ui.deleteRowButton);
        };
        const auto key = [&](Qt::Key k) {
            FocusTable(w);
            Press(k, Qt::ControlModifier);
        };
        const Case cases[] = {
            {"as shown", [] {}, kRows, 0, "f3.ttf"},
            {"Add Row", [&] { w.Click(ui.addRowButton); }, kRows + 1, kRows, "f3.ttf"},
            {"Delete Row of row 2", [&] { deleteRow(1); }, kRows, 1, "f4.ttf"},
            {"undo of Delete Row", [&] { key(Qt::Key_Z); }, kRows + 1, 1, "f3.ttf"},
            {"undo of Add Row", [&] { key(Qt::Key_Z); }, kRows, kRows - 1, "f3.ttf"},
            {"redo of Add Row", [&] { key(Qt::Key_Y); }, kRows + 1, kRows, "f3.ttf"},
            {"redo of Delete Row", [&] { key(Qt::Key_Y); }, kRows, 1, "f4.ttf"},
            {"Delete Row of the last row", [&] { deleteRow(kRows - 1); }, kRows - 1, kRows - 2, "f4.ttf"},
            {"its undo", [&] { key(Qt::Key_Z); }, kRows, kRows - 1, "f4.ttf"},
            {"the undo of the first Delete Row", [&] { key(Qt::Key_Z); }, kRows + 1, 1, "f3.ttf"},
        };
        for (const Case& c : cases) {
            const auto nameOnFailure = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("in the case: %s", c.what);
            });
            c.step();
            QApplication::processEvents();
            QCOMPARE(model->rowCount(), c.rows);
            QCOMPARE(numbers->count(), c.rows);
            QCOMPARE(numbers->length(), 24 * c.rows);
            QCOMPARE(w.CurrentRow(), c.current);
            QCOMPARE(w.Cell(2, 0), QString::fromLatin1(c.row3));
            for (const int r : {0, 1, 2, c.current, c.rows - 2, c.rows - 1}) {
                QCOMPARE(numbers->sectionPosition(r), 24 * r);
                QCOMPARE(numbers->sectionSize(r), 24);
                QCOMPARE(model->headerData(r, Qt::Vertical).toString(), QString::number(r + 1));
            }
            // The current row shows, its number beside it.
            const int y = ui.fontTable->rowViewportPosition(c.current);
            QVERIFY2(y >= 0 && y + 24 <= ui.fontTable->viewport()->height(), qPrintable(QString::number(y)));
            QCOMPARE(numbers->logicalIndexAt(y + 12), c.current);
        }
        QCOMPARE(w.Cell(kRows - 1, 0), QStringLiteral("f%1.ttf").arg(kRows));
        QCOMPARE(w.Cell(kRows, 0), QString());  // the row added
    }
};

QTEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
