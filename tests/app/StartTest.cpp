#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <map>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned()
    {
        WindowFixture w;
        MainWindow& f = *w.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Corvane - Quillmark (compiled_fonts.bin)"));
        // 810 x 641 where the screen has room for it (at 100 % on a desktop);
        // on a smaller or more scaled screen, as large as it has room for,
        // its title bar on the screen.
        const QRect available = f.screen()->availableGeometry();
        const QSize frame = f.frameGeometry().size() - f.size();
        QCOMPARE(f.size(), QSize(810, 641).boundedTo(available.size() - frame));
        QVERIFY(available.contains(f.frameGeometry()));
        QVERIFY(f.maximumSize().width() > 810 && f.maximumSize().height() > 641);  // a sizing frame
        f.resize(810, 641);
        QCOMPARE(f.size(), QSize(810, 641));

        struct Control {
            QWidget* widget;
            QRect geometry;
            QString text;
            bool enabled;
        };
        const Control controls[] = {
            {f.openButton, {726, 8, 75, 25}, "Open", true},
            {f.fontTable, {216, 35, 586, 557}, {}, false},
            {f.pathEdit, {8, 8, 712, 21}, kDefaultPath, true},
            {f.fontList, {8, 35, 201, 557}, {}, false},
            {f.saveButton, {704, 598, 98, 25}, "Save Changes", false},
            {f.deleteRowButton, {215, 598, 74, 25}, "Delete Row", false},
            {f.addRowButton, {312, 598, 75, 25}, "Add Row", false},
        };
        for (const auto& c : controls) {
            QCOMPARE(c.widget->geometry(), c.geometry);
            QCOMPARE(c.widget->isEnabled(), c.enabled);
            if (auto* b = qobject_cast<QPushButton*>(c.widget))
                QCOMPARE(b->text(), c.text);
        }
        QCOMPARE(f.pathEdit->text(),
                 QStringLiteral("D:\\Games\\Steam\\steamapps\\common\\corvane\\data\\compiled\\raw\\library\\compiled_fonts.bin"));
        QCOMPARE(f.fontList->count(), 0);
        QCOMPARE(f.openDialog.FileName, QString());
        QCOMPARE(f.saveDialog.FileName, QString());

        // The focus is on "Open" once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.openButton));

        // The initial table: 4 x 4 empty cells, no names, no numbers.
        const RowTable& g = f.table();
        QCOMPARE(g.RowCount(), 4);
        QCOMPARE(g.PropertyCount(), 4);
        QCOMPARE(f.fontTable->model()->rowCount(), 4);
        QCOMPARE(f.fontTable->model()->columnCount(), 4);
        QCOMPARE(f.fontTable->columnWidth(0), 64);
        QCOMPARE(f.fontTable->rowHeight(0), 24);
        QCOMPARE(f.fontTable->verticalHeader()->width(), 64);
        // Nothing numbered or named yet; the first cell is current, its editor open.
        QCOMPARE(f.fontTable->model()->headerData(3, Qt::Vertical).toString(), QString());
        QCOMPARE(f.fontTable->model()->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(f.fontTable->currentIndex(), f.fontTable->model()->index(0, 0));
        QVERIFY(f.fontTable->CurrentEditor());
        QVERIFY(!f.changes.Any());
        // The empty cells show no font, and no marks.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const QModelIndex cell = f.fontTable->model()->index(row, col);
                QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
                QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
            }
        QCOMPARE(f.fontTable->CurrentEditor()->toolTip(), QString());
    }

    // Resized, the list and the table grow with the window, the path box
    // widens, and every control keeps its distance to the edges it is
    // anchored to; the smallest size leaves every control usable.
    void theWindowResizes()
    {
        WindowFixture w;
        MainWindow& f = *w.form;
        f.resize(kDesignedSize);
        QWidget* const controls[] = {f.pathEdit, f.openButton, f.fontList, f.fontTable,
                                     f.deleteRowButton, f.addRowButton, f.saveButton};
        std::map<QWidget*, QRect> designed;
        for (QWidget* c : controls)
            designed[c] = c->geometry();

        const QSize grown(300, 200);
        f.resize(kDesignedSize + grown);
        QCOMPARE(f.size(), kDesignedSize + grown);
        const int dx = grown.width(), dy = grown.height();
        QCOMPARE(f.pathEdit->geometry(), designed[f.pathEdit].adjusted(0, 0, dx, 0));
        QCOMPARE(f.openButton->geometry(), designed[f.openButton].translated(dx, 0));
        QCOMPARE(f.fontList->geometry(), designed[f.fontList].adjusted(0, 0, 0, dy));
        QCOMPARE(f.fontTable->geometry(), designed[f.fontTable].adjusted(0, 0, dx, dy));
        QCOMPARE(f.deleteRowButton->geometry(), designed[f.deleteRowButton].translated(0, dy));
        QCOMPARE(f.addRowButton->geometry(), designed[f.addRowButton].translated(0, dy));
        QCOMPARE(f.saveButton->geometry(), designed[f.saveButton].translated(dx, dy));

        f.resize(100, 100);
        QCOMPARE(f.size(), kMinimumSize);
        for (QWidget* c : controls) {
            QVERIFY2(f.rect().contains(c->geometry()), qPrintable(c->objectName()));
            QVERIFY2(c->width() >= std::min(designed[c].width(), 200), qPrintable(c->objectName()));
            QVERIFY2(c->height() >= std::min(designed[c].height(), 200), qPrintable(c->objectName()));
            for (QWidget* other : controls)
                QVERIFY2(c == other || !c->geometry().intersects(other->geometry()),
                         qPrintable(c->objectName() + " " + other->objectName()));
        }
        f.resize(kDesignedSize);
        for (QWidget* c : controls)
            QCOMPARE(c->geometry(), designed[c]);
    }

    void errorsReachTheErrorBoxWithTheirFullStop()
    {
        WindowFixture w;
        Bytes cut = TwoFontArchive();
        cut.b.resize(cut.size() - 10);
        const QString path = w.WriteFile("cut.bin", cut);
        w.OpenPath(path);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("error"));
        QCOMPARE(w.dialogs.Last().caption, QStringLiteral("Corvane - Quillmark"));
        // The last font object lost 10 bytes of its trailer: right after its
        // header, its record (12 + 4 bytes) and trailer (70) no longer fit.
        // The message ends in a quote, which takes no full stop.
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Stream read error: \"%1\" ends at byte %2 of %3, in the object of font 3 \"Blank\"")
                                            .arg(path)
                                            .arg(cut.size() + 10 - 70 - 16)
                                            .arg(cut.size()));

        // A message that ends in the system's text gets its full stop too.
        std::filesystem::create_directory(w.dir / "folder.bin");
        w.dialogs.openAnswers.push_back(Q(w.dir / "folder.bin"));
        w.OpenPath(QString());
        QCOMPARE(w.dialogs.Last().kind, QStringLiteral("error"));
        QVERIFY2(w.dialogs.Last().text.startsWith("Cannot open file \"" + Q(w.dir / "folder.bin") + "\". "),
                 qPrintable(w.dialogs.Last().text));
        QVERIFY(w.dialogs.Last().text.endsWith('.'));
        // The window goes on.
        w.OpenPath(w.WriteFile("ok.bin", TwoFontArchive()));
        QCOMPARE(w.form->fontList->count(), 3);
    }

    void closingEmptiesTheDocument()
    {
        WindowFixture w;
        QVERIFY(w.form->close());  // before any open
        QCOMPARE(w.dialogs.Kinds(), QString());
        w.form->show();
        w.OpenPath(w.WriteFile("a.bin", TwoFontArchive()));
        QCOMPARE(w.form->document.FontCount(), 3u);
        w.TypeInto(1, 1, "unsaved");
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        QVERIFY(w.form->close());
        const Document& d = w.form->document;
        QVERIFY(d.Fonts.empty() && d.Fonts.capacity() == 0);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("unsaved"));
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
