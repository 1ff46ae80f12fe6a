#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "FindBar.h"
#include "WindowFit.h"
#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// A widget's place in the window's coordinates.
QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); }

QString Name(const QWidget* w) { return w->objectName(); }

// What a user sees of the window at its present size: every control shown,
// whole, in the window, none over another, and in its arrangement: the menu
// bar on top; the path box left of Open in one row; under them the font
// list left of the table, side by side, as tall as each other; under the
// table the font preview as wide as it, and under that Delete Row and Add
// Row at its left and Save Changes at its right;
// the status bar at the bottom. Each button as large as its text needs.
void CheckArrangement(MainWindow& window)
{
    const WindowControls ui{window};
    const QRect area = window.rect();
    QWidget* const preview = FindControl<QWidget>(window, "fontPreview");
    QWidget* const controls[] = {window.menuBar(), ui.pathEdit,        ui.openButton,   ui.fontList,
                                 ui.fontTable,     preview,            ui.saveButton,   ui.deleteRowButton,
                                 ui.addRowButton,  window.statusBar()};
    for (QWidget* c : controls) {
        QVERIFY2(c->isVisible(), qPrintable(Name(c)));
        QVERIFY2(area.contains(InWindow(c)), qPrintable(Name(c)));
        QVERIFY2(c->width() >= c->minimumSizeHint().width() && c->height() >= c->minimumSizeHint().height(),
                 qPrintable(Name(c)));
        for (QWidget* other : controls)
            QVERIFY2(c == other || !InWindow(c).intersects(InWindow(other)), qPrintable(Name(c) + " " + Name(other)));
    }
    for (QPushButton* b : {ui.openButton, ui.saveButton, ui.deleteRowButton, ui.addRowButton})
        QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(), qPrintable(Name(b)));

    const QRect menu = InWindow(window.menuBar()), path = InWindow(ui.pathEdit), open = InWindow(ui.openButton),
                list = InWindow(ui.fontList), table = InWindow(ui.fontTable), save = InWindow(ui.saveButton),
                del = InWindow(ui.deleteRowButton), add = InWindow(ui.addRowButton),
                status = InWindow(window.statusBar());
    QCOMPARE(menu.top(), 0);
    QVERIFY(path.top() > menu.bottom());
    // One row: each one's middle within the other's height.
    QVERIFY(path.right() < open.left());
    QVERIFY(open.top() <= path.center().y() && path.center().y() <= open.bottom());
    QVERIFY(path.width() > 3 * open.width());  // the path box takes the row's room
    QVERIFY(list.top() > std::max(path.bottom(), open.bottom()));
    QVERIFY(list.right() < table.left());
    QCOMPARE(list.top(), table.top());
    QCOMPARE(list.bottom(), table.bottom());
    QVERIFY(table.width() > list.width());
    // Under the table the preview, as wide as it.
    const QRect shown = InWindow(preview);
    QVERIFY(shown.top() > table.bottom());
    QCOMPARE(shown.left(), table.left());
    QCOMPARE(shown.right(), table.right());
    // Under that: Delete Row, Add Row at its left, Save Changes at its right.
    for (const QRect& button : {del, add, save}) {
        QVERIFY(button.top() > shown.bottom());
        QVERIFY(button.bottom() < status.top());
        QVERIFY(button.left() >= table.left() && button.right() <= table.right());
    }
    QVERIFY(del.left() - table.left() <= 1);
    QVERIFY(del.right() < add.left() && add.right() < save.left());
    QCOMPARE(del.top(), save.top());
    QCOMPARE(save.right(), table.right());
    QVERIFY(status.top() > save.bottom());
    QCOMPARE(status.bottom(), area.bottom());
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvane - Quillmark (compiled_fonts.bin)"));
        // As designed where the screen has room for it (at 100 % on a
        // desktop); on a smaller or more scaled screen, as large as it has
        // room for; the whole window, frame and title bar, on the screen.
        const QRect available = window.screen()->availableGeometry();
        const QMargins frame = window.windowHandle()->frameMargins();
        QCOMPARE(window.size(),
                 window.designedSize().boundedTo(available.size().shrunkBy(frame)).expandedTo(window.minimumSize()));
        QVERIFY(available.contains(window.frameGeometry()));
        QVERIFY(window.maximumSize().width() > 810 && window.maximumSize().height() > 641);  // a sizing frame
        CheckArrangement(window);

        // As designed: the controls have the room of 810 x 641 between the
        // menu bar and the status bar, and the list its designed width.
        window.resize(window.designedSize());
        QCOMPARE(window.size(), window.designedSize());
        QCOMPARE(window.centralWidget()->size(), QSize(810, 641));
        QCOMPARE(window.menuBar()->geometry().bottom() + 1, window.centralWidget()->geometry().top());
        QCOMPARE(window.centralWidget()->geometry().bottom() + 1, window.statusBar()->geometry().top());
        CheckArrangement(window);
        QCOMPARE(ui.fontList->width(), 201);
        QVERIFY(ui.fontTable->width() >= 580);
        // The table and the preview under it share the height the table had.
        QVERIFY(ui.fontTable->height() + FindControl<QWidget>(window, "fontPreview")->height() >= 550);
        QVERIFY(ui.fontTable->height() >= 450);
        QCOMPARE(ui.fontList->height(), ui.fontTable->height());

        QCOMPARE(window.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window.font().pointSize(), 8);
        for (QWidget* c : {static_cast<QWidget*>(ui.pathEdit), static_cast<QWidget*>(ui.fontTable),
                           static_cast<QWidget*>(ui.saveButton), static_cast<QWidget*>(window.statusBar())})
            QCOMPARE(c->font(), window.font());
        struct Control {
            QPushButton* button;
            QString text;
        };
        for (const auto& [button, text] :
             {Control{ui.openButton, "Open"}, Control{ui.saveButton, "Save Changes"},
              Control{ui.deleteRowButton, "Delete Row"}, Control{ui.addRowButton, "Add Row"}})
            QCOMPARE(button->text(), text);
        QVERIFY(ui.openButton->isEnabled() && ui.pathEdit->isEnabled());
        for (QWidget* c : {static_cast<QWidget*>(ui.fontList), static_cast<QWidget*>(ui.fontTable),
                           static_cast<QWidget*>(ui.saveButton), static_cast<QWidget*>(ui.deleteRowButton),
                           static_cast<QWidget*>(ui.addRowButton)})
            QVERIFY2(!c->isEnabled(), qPrintable(Name(c)));
        QVERIFY(!ui.findBar->isVisible());
        QCOMPARE(ui.pathEdit->text(),
                 QStringLiteral("D:\\Games\\Steam\\steamapps\\common\\corvane\\data\\compiled\\raw\\library\\compiled_fonts.bin"));
        QCOMPARE(ui.fontList->count(), 0);
        QCOMPARE(window.openDialog.Offered(), QString());
        QCOMPARE(window.saveDialog.Offered(), QString());

        // The menus, in the menu bar.
        QStringList menus;
        for (QAction* a : window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Edit", "&Help"}));

        // The tab order: Open, the path box, the list, the table, Save
        // Changes, Delete Row, Add Row.
        const QWidget* const order[] = {ui.openButton, ui.pathEdit, ui.fontList, ui.fontTable,
                                        ui.saveButton, ui.deleteRowButton, ui.addRowButton};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next != order[i + 1] && (next->focusPolicy() & Qt::TabFocus) == 0)
                next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }

        // The focus is on "Open" once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.openButton));

        // The initial table: 4 x 4 empty cells, no names, no numbers.
        const RowTable& g = window.table();
        QCOMPARE(g.RowCount(), 4);
        QCOMPARE(g.PropertyCount(), 4);
        QCOMPARE(ui.fontTable->model()->rowCount(), 4);
        QCOMPARE(ui.fontTable->model()->columnCount(), 4);
        QCOMPARE(ui.fontTable->columnWidth(0), 64);
        QCOMPARE(ui.fontTable->rowHeight(0), 24);
        QCOMPARE(ui.fontTable->verticalHeader()->width(), 64);
        // Nothing numbered or named yet; the first cell is current, its editor open.
        QCOMPARE(ui.fontTable->model()->headerData(3, Qt::Vertical).toString(), QString());
        QCOMPARE(ui.fontTable->model()->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(ui.fontTable->currentIndex(), ui.fontTable->model()->index(0, 0));
        QVERIFY(ui.fontTable->CurrentEditor());
        QVERIFY(!window.session().Unsaved());
        // The empty cells show no font, and no marks.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const QModelIndex cell = ui.fontTable->model()->index(row, col);
                QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
                QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
            }
        QCOMPARE(ui.fontTable->CurrentEditor()->toolTip(), QString());
    }

    // The list's items are 13 pixels high, as designed.
    void listItemsAsDesigned()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("a.bin", TwoFontArchive()));
        QListWidget* list = w.ui.fontList;
        QCOMPARE(list->visualItemRect(list->item(0)).height(), 13);
        QCOMPARE(list->visualItemRect(list->item(1)).top(), list->visualItemRect(list->item(0)).top() + 13);
    }

    // Resized, the list and the table grow with the window (the table takes
    // the width), the path box widens, and the arrangement stays; the user
    // can widen the list by dragging the line between the two.
    void theWindowResizes()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        window.resize(window.designedSize());
        const QSize list = ui.fontList->size(), table = ui.fontTable->size(), path = ui.pathEdit->size();
        const QSize grown(300, 200);
        window.resize(window.designedSize() + grown);
        QCOMPARE(window.size(), window.designedSize() + grown);
        CheckArrangement(window);
        QCOMPARE(ui.fontList->size(), list + QSize(0, grown.height()));
        QCOMPARE(ui.fontTable->size(), table + grown);
        QCOMPARE(ui.pathEdit->size(), path + QSize(grown.width(), 0));

        // The line between the list and the table, dragged 100 to the right.
        QSplitterHandle* handle = ui.splitter->handle(1);
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, from + QPoint(100, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(100, 0));
        QCOMPARE(ui.fontList->width(), list.width() + 100);
        QCOMPARE(ui.fontTable->width(), table.width() + grown.width() - 100);
        CheckArrangement(window);
    }

    // At the smallest size the window allows, every control is whole and
    // usable, the find bar's text box has room for a path's first folders,
    // and the note after a save can be read whole.
    void theSmallestSize()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        window.resize(1, 1);
        QCOMPARE(window.size(), window.minimumSize());
        CheckArrangement(window);
        QVERIFY(ui.fontTable->viewport()->height() >= 2 * ui.fontTable->rowHeight(0));

        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        CheckArrangement(window);
        Press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ui.findBar->isVisible());
        QCoreApplication::sendPostedEvents();  // the layout's request
        QCOMPARE(window.size(), window.minimumSize());  // the bar has its room within it
        CheckArrangement(window);
        QWidget* const bar[] = {ui.findBar->findEdit, ui.findBar->countLabel, ui.findBar->previousButton,
                                ui.findBar->nextButton, ui.findBar->closeButton};
        for (QWidget* c : bar) {
            QVERIFY2(c->isVisible() && c->width() >= c->minimumSizeHint().width(), qPrintable(Name(c)));
            QVERIFY2(!InWindow(c).intersects(InWindow(ui.pathEdit)) && !InWindow(c).intersects(InWindow(ui.fontTable)),
                     qPrintable(Name(c)));
        }
        const QFontMetrics editText = ui.findBar->findEdit->fontMetrics();
        QVERIFY(ui.findBar->findEdit->width() >= editText.horizontalAdvance(QStringLiteral("fonts/latin/")));
        QVERIFY(ui.findBar->countLabel->width() >=
                ui.findBar->countLabel->fontMetrics().horizontalAdvance(QStringLiteral("88888 of 88888")));

        Press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QVERIFY(window.statusBar()->contentsRect().width() >
                window.statusBar()->fontMetrics().horizontalAdvance(window.saveNotice()));
    }

    // Where the window goes: all of it, frame and title bar, in the screen's
    // free area, centred, as large as wanted where there is room.
    void fitWindow_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("client");
        const QMargins frame(8, 31, 8, 8);
        QTest::newRow("room") << QRect(0, 0, 1280, 1024) << frame << QSize(810, 681) << QSize(400, 300)
                              << QRect(235, 183, 810, 681);
        QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QMargins() << QSize(810, 681) << QSize(400, 300)
                                  << QRect(235, 171, 810, 681);
        // 1280 x 900 at 150 %: 853 x 600, less a task bar of 40.
        QTest::newRow("150 %") << QRect(0, 0, 853, 573) << frame << QSize(810, 681) << QSize(400, 300)
                               << QRect(22, 31, 810, 534);
        QTest::newRow("larger than the screen") << QRect(0, 0, 1280, 1024) << frame << QSize(5000, 4000)
                                                << QSize(400, 300) << QRect(8, 31, 1264, 985);
        QTest::newRow("task bar at the top, second screen") << QRect(1280, 40, 1920, 1040) << frame
                                                            << QSize(1920, 1080) << QSize(400, 300)
                                                            << QRect(1288, 71, 1904, 1001);
        QTest::newRow("minimum larger than the room") << QRect(0, 0, 640, 480) << frame << QSize(810, 681)
                                                      << QSize(700, 500) << QRect(8, 31, 700, 500);
    }
    void fitWindow()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QRect, client);
        QCOMPARE(FitWindow(available, frame, wanted, minimum), client);
    }

    // Where the window system tells the frame only once the window is up,
    // the window is fitted again, once, when it does: a window as large as
    // the screen's free area makes room for its frame and title bar.
    void aFrameToldLateIsFittedAgain()
    {
        TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        FakeDialogs dialogs;
        QRect available;
        {
            MainWindow probe(dialogs, settings);
            available = probe.screen()->availableGeometry();
        }
        Remembered(settings).SetWindowSize(available.size());
        MainWindow window(dialogs, settings);
        QMargins frame;  // not told yet
        window.windowFrame = [&frame] { return frame; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), available.size());

        // Told as the window system puts the frame around it (and moves it).
        frame = QMargins(8, 31, 8, 8);
        window.move(window.pos() + QPoint(0, 1));
        QTRY_COMPARE(window.size(), available.size().shrunkBy(frame));
        CheckArrangement(window);

        // Once: a later change of the frame is the window system's affair.
        frame = QMargins(20, 60, 20, 20);
        window.move(window.pos() + QPoint(0, 1));
        QTest::qWait(50);
        QCOMPARE(window.size(), available.size().shrunkBy(QMargins(8, 31, 8, 8)));
    }

    // A remembered size as large as the screen or larger: the whole
    // window, frame included, in the free area.
    void aLargeSizeFitsWithItsFrame()
    {
        TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        FakeDialogs dialogs;
        MainWindow probe(dialogs, settings);
        const QRect available = probe.screen()->availableGeometry();
        for (const QSize remembered : {available.size(), QSize(5000, 4000)}) {
            Remembered(settings).SetWindowSize(remembered);
            MainWindow window(dialogs, settings);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.frameGeometry().top() >= available.top());
            QVERIFY(available.contains(window.frameGeometry()));
            QCOMPARE(window.frameGeometry().size(), available.size());
            CheckArrangement(window);
        }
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
        QCOMPARE(w.ui.fontList->count(), 3);
    }

    void closingEmptiesTheDocument()
    {
        WindowFixture w;
        QVERIFY(w.window->close());  // before any open
        QCOMPARE(w.dialogs.Kinds(), QString());
        w.window->show();
        w.OpenPath(w.WriteFile("a.bin", TwoFontArchive()));
        QCOMPARE(w.window->session().Doc().FontCount(), 3u);
        w.TypeInto(1, 1, "unsaved");
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        QVERIFY(w.window->close());
        const Document& d = w.window->session().Doc();
        QVERIFY(d.Fonts.empty() && d.Fonts.capacity() == 0);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("unsaved"));
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
