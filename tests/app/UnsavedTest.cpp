// Edits that no save has written are never lost without a question; and the
// other ways of opening a file.
#include <QDir>
#include <QMimeData>
#include <QTest>

#include "WindowFixture.h"
#include "archive/Format.h"

using namespace qm;
using namespace qm::test;

// Registers SaveAnswer with the meta-type system, so that QList<qm::SaveAnswer> can be a column of
// the data table that scriptedSequences reads.
Q_DECLARE_METATYPE(qm::SaveAnswer)

namespace {

// "Serif" with two rows, the first with a text that has blanks around it,
// and "Sans".
Bytes Untidy()
{
    // The blanks around the first text give a commit something to tidy, so the rows below can
    // check that tidying alone never counts as an unsaved change.
    return Archive({{"Serif"}, {"Sans"}},
                   {FontObject({RowStream({Row("  serif.ttf  ", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0)})}),
                    FontObject({RowStream({Row("sans.ttf", "ja", 16, 0)})})});
}

} // namespace

class UnsavedTest : public QObject {
    Q_OBJECT
private slots:
    // A script of steps; what the question is answered; then what must hold.
    void scriptedSequences_data()
    {
        QTest::addColumn<QString>("steps");
        // Appended in order to the fixture's saveQuestionAnswers: each unsaved-changes question
        // takes the next answer.
        QTest::addColumn<QList<qm::SaveAnswer>>("answers");
        // How many "unsaved" questions were shown during the whole script.
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");     // the window closed at the end
        QTest::addColumn<QString>("shown");   // the font list's first item at the end
        QTest::addColumn<QString>("cell");    // the first cell (row 0, property 0) at the end, if still open
        QTest::addColumn<bool>("fileEdited"); // the opened file holds the edit at the end
        // What the path box names at the end, if still open: the file
        // opened first, the other one, or the broken one.
        QTest::addColumn<QString>("pathBox");

        using A = qm::SaveAnswer;
        // Each steps string is split on blanks and run in order. For example, "edit close" with
        // Cancel asks once, keeps the window open with "typed" in the first cell, and leaves the
        // file on disk as written.
        QTest::newRow("switching fonts is no change") << "switch switch close" << QList<A>{} << 0 << true << "" << "" << false << "";
        QTest::newRow("the commit's tidying is no change") << "switch close" << QList<A>{} << 0 << true << "" << "" << false << "";
        QTest::newRow("edit, close, Cancel keeps all") << "edit close" << QList<A>{A::Cancel} << 1 << false << "Serif" << "typed" << false << "opened";
        QTest::newRow("edit, close, Don't Save") << "edit close" << QList<A>{A::DontSave} << 1 << true << "" << "" << false << "";
        QTest::newRow("edit, close, Save") << "edit close" << QList<A>{A::Save} << 1 << true << "" << "" << true << "";
        QTest::newRow("edit, save, close") << "edit save close" << QList<A>{} << 0 << true << "" << "" << true << "";
        // The switch goes to font 1, so the table shows "sans.ttf" while the list's first item is
        // still "Serif".
        QTest::newRow("edit committed by a switch") << "edit switch close" << QList<A>{A::Cancel} << 1 << false << "Serif" << "sans.ttf" << false << "opened";
        QTest::newRow("add row") << "add close" << QList<A>{A::Cancel} << 1 << false << "Serif" << "  serif.ttf  " << false << "opened";
        QTest::newRow("delete row") << "delete close" << QList<A>{A::Cancel} << 1 << false << "Serif" << "  serif.ttf  " << false << "opened";
        QTest::newRow("edit, open, Cancel") << "edit open" << QList<A>{A::Cancel} << 1 << false << "Serif" << "typed" << false << "opened";
        // After Don't Save, the other file loads, so both the list and the path box end on it.
        QTest::newRow("edit, open, Don't Save") << "edit open" << QList<A>{A::DontSave} << 1 << false << "Other" << "other.ttf" << false << "other";
        QTest::newRow("edit, open, Save, then the other file") << "edit open" << QList<A>{A::Save} << 1 << false << "Other" << "other.ttf" << true << "other";
        // No save answer is queued for this row, so the save dialog comes back empty; the open is
        // dropped and the edit stays.
        QTest::newRow("edit, open, Save cancelled in its dialog") << "edit open cancel-save" << QList<A>{A::Save} << 1 << false << "Serif" << "typed" << false << "opened";
        // The first question is answered Don't Save and the broken open fails, so the edit is
        // still unsaved; the close asks again and Cancel keeps the window. That makes two
        // questions, and the path box keeps the broken file's path.
        QTest::newRow("a failed open keeps the changes unsaved") << "edit open-bad close" << QList<A>{A::DontSave, A::Cancel} << 2 << false << "Serif" << "typed" << false << "broken";
        // The save dialog answers with a folder, the save fails, and the open does not go ahead.
        QTest::newRow("edit, open, Save fails") << "save-fails edit open" << QList<A>{A::Save} << 1 << false << "Serif" << "typed" << false << "opened";
    }
    void scriptedSequences()
    {
        QFETCH(QString, steps);
        QFETCH(QList<qm::SaveAnswer>, answers);
        QFETCH(int, questions);
        QFETCH(bool, closed);
        QFETCH(QString, shown);
        QFETCH(QString, cell);
        QFETCH(bool, fileEdited);
        QFETCH(QString, pathBox);

        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", Untidy());
        const QString other = w.WriteFile("other.bin", Archive({{"Other"}}, {FontObject({RowStream({Row("other.ttf", "en", 1, 1)})})}));
        Bytes bad = Untidy();
        // The archive is cut to its first 30 bytes, so reading it fails.
        bad.b.resize(30);
        const QString broken = w.WriteFile("broken.bin", bad);
        // The first file is opened before any answers are queued, so this open itself meets no
        // question.
        w.OpenPath(path);
        for (const auto a : answers)
            w.dialogs.saveQuestionAnswers.push_back(a);
        // A save, asked for or by the question, saves over the opened file,
        // or fails on a folder.
        const QString folder = Q(w.dir / "folder.bin");
        // The folder stands where a file would be written, so a save given this path fails.
        std::filesystem::create_directory(w.dir / "folder.bin");
        // At most one save answer is queued. With none, the save dialog gives nothing back, which
        // counts as cancelled.
        if (steps.contains("save-fails"))
            w.dialogs.saveAnswers.push_back(folder);
        else if (!steps.contains("cancel-save"))
            w.dialogs.saveAnswers.push_back(path);

        // Each word is one user action, run in order, and the dialogs answer from the queues
        // filled above.
        for (const QString& step : steps.split(' ')) {
            if (step == "edit") {
                w.TypeInto(0, 0, "typed");
            } else if (step == "switch") {
                // Toggles between fonts 0 and 1, whichever is not current.
                w.ClickFont(w.ui.fontList->currentRow() == 0 ? 1 : 0);
            } else if (step == "add") {
                w.Click(w.ui.addRowButton);
            } else if (step == "delete") {
                w.MakeCurrentRow(1);
                // Confirms the delete question; that question is not of kind "unsaved", so it is
                // not counted below.
                w.dialogs.questionAnswers.push_back(true);
                w.Click(w.ui.deleteRowButton);
            } else if (step == "save") {
                w.Click(w.ui.saveButton);
            } else if (step == "open") {
                w.OpenPath(other);
            } else if (step == "open-bad") {
                w.OpenPath(broken);
            } else if (step == "cancel-save") {
                // The save dialog had no answer: it was cancelled.
            } else if (step == "save-fails") {
                // The save dialog answers with a folder.
            } else if (step == "close") {
                // Goes through the window's close handling, which may ask the unsaved question and
                // stay open on Cancel.
                w.window->close();
            } else {
                // Stops the test on a data row that names a step no branch knows.
                QFAIL(qPrintable("unknown step " + step));
            }
        }

        QStringList asked;
        for (const auto& s : w.dialogs.shown)
            if (s.kind == "unsaved") {
                asked << s.text;
                QCOMPARE(s.caption, QStringLiteral("Corvane - Quillmark"));
            }
        QCOMPARE(asked.size(), questions);
        for (const QString& text : asked)
            QCOMPARE(text, QStringLiteral("Save changes to \"compiled_fonts.bin\"?"));
        QCOMPARE(!w.window->isVisible(), closed);
        if (!closed) {
            QCOMPARE(w.ui.fontList->item(0)->text(), shown);
            QCOMPARE(w.Cell(0, 0), cell);
            // Maps the column's word to the path the box must show, in native separators.
            const QString named = pathBox == "opened" ? path : pathBox == "other" ? other : broken;
            QCOMPARE(w.ui.pathEdit->text(), QDir::toNativeSeparators(named));
        }
        // The first file is read from disk whether or not the window closed. Any difference from
        // the untidy bytes means something was saved, so the switch-only rows also prove nothing
        // was written.
        const std::vector<std::uint8_t> saved = ReadBytes(w.dir / "compiled_fonts.bin");
        QCOMPARE(saved != Untidy().b, fileEdited);
        if (fileEdited) {
            ByteBuffer s(saved.data(), saved.size());
            // The saved archive must hold the typed text in the first value of font 0's first row.
            QCOMPARE(ValueText(ReadArchive(s).Fonts[0].Rows.Row(0)[0]).view(), "typed");
        }
    }

    // "quillmark PATH" opens PATH once the window is up; a path where no
    // file is gives the error box and leaves the window empty.
    void aPathOnTheCommandLine()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", Untidy());
        // Given like a process argument list: the program name first, then the path.
        w.window->openArguments({"quillmark", path});
        // QTRY_COMPARE waits, because the open happens once the window is up rather than inside
        // openArguments.
        QTRY_COMPARE(w.ListItems(), QStringList({"Serif", "Sans"}));
        QCOMPARE(w.ui.pathEdit->text(), path);
        QCOMPARE(w.dialogs.Kinds(), QString());

        // A fresh fixture, so the missing path lies in an empty temp folder and this window has
        // loaded nothing.
        WindowFixture empty;
        const QString missing = Q(empty.dir / "none.bin");
        empty.window->openArguments({"quillmark", missing});
        QTRY_COMPARE(empty.dialogs.Kinds(), QStringLiteral("error"));
        QCOMPARE(empty.dialogs.Last().text, "Cannot open file \"" + missing + "\". No such file or directory.");
        QCOMPARE(empty.ui.fontList->count(), 0);
        // With no file loaded there is nothing to save.
        QVERIFY(!empty.ui.saveButton->isEnabled());
    }

    void dropAFileOntoTheWindow()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", Untidy());
        const QString other = w.WriteFile("other.bin", Archive({{"Other"}}, {FontObject({RowStream({})})}));
        w.OpenPath(path);
        w.TypeInto(0, 0, "typed");
        // The typed edit is unsaved, so an accepted drop must ask; Don't Save lets the dropped
        // file load.
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};

        // Returns false when the window refuses the drag enter; the drop is then never sent, as a
        // window system would not send it.
        const auto drop = [&](QList<QUrl> urls) {
            QMimeData data;
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.window.get(), &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.window.get(), &dropped);
            return true;
        };
        // Several files, or no local file: ignored.
        QVERIFY(!drop({QUrl::fromLocalFile(other), QUrl::fromLocalFile(path)}));
        QVERIFY(!drop({QUrl("https://example.invalid/compiled_fonts.bin")}));
        // Neither refused drop reached the question or any other dialog.
        QCOMPARE(w.dialogs.Kinds(), QString());

        QVERIFY(drop({QUrl::fromLocalFile(other)}));
        // Exactly one question, the unsaved one, answered Don't Save before the dropped file
        // opened.
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("unsaved"));
        QCOMPARE(w.ui.pathEdit->text(), QDir::toNativeSeparators(other));
        QCOMPARE(w.ListItems(), QStringList({"Other"}));
    }

    void enterInThePathBoxOpens()
    {
        WindowFixture w;
        w.ui.pathEdit->setText(w.WriteFile("compiled_fonts.bin", Untidy()));
        // Return in the path box opens the named file, as the Open button does.
        QTest::keyClick(w.ui.pathEdit, Qt::Key_Return);
        QCOMPARE(w.ListItems(), QStringList({"Serif", "Sans"}));
    }

    // A value the commit would change is marked, in the cell and in its
    // open editor, as it is typed.
    void marksFollowTheText()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", Untidy()));
        FontTableView* view = w.ui.fontTable;
        // Takes the column first and the row second, both counted from 1, and turns them into the
        // model's 0-based (row, column); index(3, 1) is row 0, property 2.
        const auto index = [&](int col, int row) { return view->model()->index(row - 1, col - 1); };

        QVERIFY(!index(3, 1).data(Qt::BackgroundRole).isValid());
        // Property 2 of row 0 is the cell index(3, 1) names.
        w.TypeInto(0, 2, "abc");
        QCOMPARE(index(3, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(index(3, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 196, 196));
        QLineEdit* editor = view->CurrentEditor();
        QVERIFY(editor);
        QCOMPARE(editor->toolTip(), QStringLiteral("Not a whole number of the 32-bit range: saved as 0"));
        QCOMPARE(editor->palette().color(QPalette::Base), QColor(255, 196, 196));

        // Typed on into a number: the mark goes, in the editor too.
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Three backspaces erase the three typed letters.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Hex with blanks around it still clears the mark, so the commit accepts this form as a
        // whole number.
        QTest::keyClicks(editor, " 0x1F ");
        QVERIFY(!index(3, 1).data(Qt::ToolTipRole).isValid());
        QCOMPARE(editor->toolTip(), QString());
        QVERIFY(editor->palette().color(QPalette::Base) != QColor(255, 196, 196));

        // Property 3 is column 4 in the lambda's counting.
        w.TypeInto(0, 3, "yes");
        QCOMPARE(index(4, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Not True or False: saved as False"));
        w.TypeInto(0, 0, ".ttf");
        editor = view->CurrentEditor();
        // Puts the cursor at the start, so the next character goes before ".ttf".
        editor->setCursorPosition(0);
        // Key_unknown with text delivers a character that no key names. U+0100 lies outside
        // Windows-1252.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0100)));
        QApplication::sendEvent(editor, &key);
        QCOMPARE(w.Cell(0, 0), QString(QChar(0x0100)) + ".ttf");
        QCOMPARE(index(1, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Characters outside Windows-1252 are saved as ?"));
        // The row header is never marked.
        QVERIFY(!view->model()->headerData(0, Qt::Vertical, Qt::BackgroundRole).isValid());
    }
};

// Generates main, which runs every private slot of UnsavedTest; the moc include supplies its
// meta-object.
QTEST_MAIN(UnsavedTest)
#include "UnsavedTest.moc"
