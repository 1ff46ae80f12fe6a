// What the editor remembers between runs: the archives opened last (the
// path box starts with the last one, else with the game's archive in a Steam
// library, and offers them as it is typed in), where the file dialogs
// start, the window's size and its list's width.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include <filesystem>

#include "PathCompleter.h"
#include "Remembered.h"
#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

QString Native(const std::filesystem::path& p) { return QDir::toNativeSeparators(Q(p)); }

// What the path box's popup offers now.
QStringList Offered(MainWindow& window)
{
    const WindowControls ui{window};
    QStringList offered;
    QAbstractItemModel* model = ui.pathCompleter->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        offered << model->index(row, 0).data().toString();
    return offered;
}

} // namespace

class RememberedTest : public QObject {
    Q_OBJECT
private slots:
    void recentArchives()
    {
        TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        Remembered remembered(settings);
        QCOMPARE(remembered.RecentArchives(), QStringList());
        QCOMPARE(remembered.LastArchive(), QString());
        QVERIFY(!remembered.WindowSize().isValid());

        for (int i = 1; i <= 10; ++i)
            remembered.ArchiveOpened(Q(dir / ("a" + std::to_string(i) + ".bin")));
        QStringList expected;
        for (int i = 10; i > 2; --i)
            expected << Native(dir / ("a" + std::to_string(i) + ".bin"));
        QCOMPARE(remembered.RecentArchives(), expected);  // the last eight, most recent first

        // Opened again, an archive moves to the front, once.
        remembered.ArchiveOpened(Q(dir / "a5.bin"));
        QCOMPARE(remembered.LastArchive(), Native(dir / "a5.bin"));
        QCOMPARE(remembered.RecentArchives().size(), 8);
        QCOMPARE(remembered.RecentArchives().count(Native(dir / "a5.bin")), 1);

        // A relative path is kept as an absolute one.
        remembered.ArchiveOpened(QStringLiteral("relative.bin"));
        QCOMPARE(remembered.LastArchive(), QDir::toNativeSeparators(QDir::current().absoluteFilePath("relative.bin")));

        remembered.SetWindowSize({900, 700});
        QCOMPARE(Remembered(settings).WindowSize(), QSize(900, 700));
    }

    // The fonts folder is remembered for each archive apart, whichever way
    // its path is spelled, also by the next run.
    void fontsFoldersByArchive()
    {
        TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        Remembered remembered(settings);
        const QString archive = Native(dir / "compiled_fonts.bin");
        QCOMPARE(remembered.FontsFolder(archive), QString());
        remembered.SetFontsFolder(archive, Native(dir / "fonts"));
        remembered.SetFontsFolder(Native(dir / "other.bin"), Native(dir / "elsewhere"));
        QCOMPARE(remembered.FontsFolder(archive), Native(dir / "fonts"));
        QCOMPARE(remembered.FontsFolder(Q(dir / "sub" / ".." / "compiled_fonts.bin")), Native(dir / "fonts"));
        QCOMPARE(Remembered(settings).FontsFolder(Native(dir / "other.bin")), Native(dir / "elsewhere"));
        QCOMPARE(remembered.FontsFolder(Native(dir / "third.bin")), QString());
#ifdef Q_OS_WIN
        QCOMPARE(remembered.FontsFolder(archive.toUpper()), Native(dir / "fonts"));
#endif
    }

    // The next run starts with the archive opened last in the path box, its
    // dialogs in its folder, the window as large as it was and the list as
    // wide.
    void theNextRunStartsWhereThisOneEnded()
    {
        WindowFixture w;
        std::filesystem::create_directories(w.dir / "mod");
        const QString first = w.WriteFile("compiled_fonts.bin", TwoFontArchive());
        const QString second = w.WriteFile("mod/compiled_fonts.bin", TwoFontArchive());
        w.OpenPath(first);
        w.OpenPath(second);
        w.window->resize(900, 700);
        // The list widened by 60 with the mouse.
        QSplitterHandle* handle = w.ui.splitter->handle(1);
        const int listWidth = w.ui.fontList->width();
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        QTest::mouseMove(handle, handle->rect().center() + QPoint(60, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center() + QPoint(60, 0));
        QCOMPARE(w.ui.fontList->width(), listWidth + 60);
        QVERIFY(w.window->close());

        FakeDialogs dialogs;
        MainWindow next(dialogs, w.settings);
        const WindowControls nextUi{next};
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(nextUi.pathEdit->text(), QDir::toNativeSeparators(second));
        QCOMPARE(next.size(), QSize(900, 700));
        QCOMPARE(nextUi.fontList->width(), listWidth + 60);
        QCOMPARE(next.openDialog.Offered(), Native(w.dir / "mod"));
        QCOMPARE(nextUi.fontList->count(), 0);  // nothing is opened by itself
        QTest::mouseClick(nextUi.openButton, Qt::LeftButton);
        QCOMPARE(nextUi.fontList->count(), 3);
    }

    // With no archive remembered, the window starts with the game's archive
    // where a Steam library holds it; a remembered archive comes first.
    void theGameInASteamLibraryComesAfterTheLastArchive()
    {
#ifdef _WIN32
        QSKIP("on Windows Steam's folder comes from the registry, which a test does not fake");
#else
        TempDir dir;
        const std::filesystem::path steam = dir / "home/.local/share/Steam";
        const std::filesystem::path library = dir / "Library";
        const std::filesystem::path game = library / "steamapps/common/corvane/data/compiled/raw/library";
        std::filesystem::create_directories(steam / "steamapps");
        std::filesystem::create_directories(game);
        const std::string listing = "\"libraryfolders\" { \"0\" { \"path\" \"" + Q(steam).toStdString() +
                                    "\" } \"1\" { \"path\" \"" + Q(library).toStdString() + "\" } }";
        WriteBytes(steam / "steamapps/libraryfolders.vdf", {listing.begin(), listing.end()});
        WriteBytes(game / "compiled_fonts.bin", TwoFontArchive().b);
        const HomeFolder home(dir / "home");

        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        FakeDialogs dialogs;
        {
            MainWindow window(dialogs, settings);
            const WindowControls ui{window};
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(ui.pathEdit->text(), Native(game / "compiled_fonts.bin"));
            QTest::mouseClick(ui.openButton, Qt::LeftButton);
            QCOMPARE(ui.fontList->count(), 3);
        }
        const QString other = Q(dir / "compiled_fonts.bin");
        Remembered(settings).ArchiveOpened(other);
        MainWindow next(dialogs, settings);
        QCOMPARE(WindowControls{next}.pathEdit->text(), Native(dir / "compiled_fonts.bin"));
#endif
    }

    // A remembered size larger than the screen's room is cut to it.
    void aRememberedSizeFitsTheScreen()
    {
        TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        Remembered(settings).SetWindowSize({5000, 4000});
        FakeDialogs dialogs;
        MainWindow window(dialogs, settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.frameGeometry(), available);
    }

    // The open dialog starts in the open archive's folder; the save dialog
    // offers the open archive itself.
    void theDialogsStartAtTheOpenArchive()
    {
        WindowFixture w;
        std::filesystem::create_directories(w.dir / "mod");
        const QString path = w.WriteFile("mod/compiled_fonts.bin", TwoFontArchive());
        w.OpenPath(path);
        w.dialogs.saveAnswers.push_back(std::nullopt);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().kind, QStringLiteral("save"));
        QCOMPARE(w.dialogs.Last().text, QDir::toNativeSeparators(path));
        w.OpenPath(Q(w.dir / "missing.bin"));
        QCOMPARE(w.dialogs.Last().kind, QStringLiteral("open"));
        QCOMPARE(w.dialogs.Last().text, Native(w.dir / "mod"));
    }

    // Typed into, the path box offers the recent archives that hold the
    // text typed, and the folders and files of the folder typed. A folder
    // chosen shows what it holds; a file chosen with Enter opens.
    void thePathBoxCompletes()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        std::filesystem::create_directories(w.dir / "game" / "compiled");
        const QString recent = w.WriteFile("game/compiled_fonts.bin", TwoFontArchive());
        w.WriteFile("game/compiled_fonts_old.bin", TwoFontArchive());
        w.WriteFile("game/notes.txt", {});
        w.WriteFile("game/compiled/other.bin", TwoFontArchive());
        w.OpenPath(recent);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        ui.pathEdit->setFocus();
        ui.pathEdit->clear();
        const QString folder = Native(w.dir / "game") + QDir::separator();
        QTest::keyClicks(ui.pathEdit, folder + "comp");
        QAbstractItemView* popup = ui.pathCompleter->popup();
        QTRY_VERIFY(popup->isVisible());
        // The recent archive once, the folder's entries that begin as typed, folders first.
        QCOMPARE(Offered(window), QStringList({QDir::toNativeSeparators(recent),
                                               folder + "compiled" + QDir::separator(),
                                               folder + "compiled_fonts_old.bin"}));

        // A folder chosen with the keys lands in the path box, and the popup
        // offers what it holds; nothing is opened.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        const QString subfolder = folder + "compiled" + QDir::separator();
        QCOMPARE(ui.pathEdit->text(), subfolder);
        QCOMPARE(w.dialogs.Kinds(), QString());
        QCOMPARE(Remembered(w.settings).LastArchive(), QDir::toNativeSeparators(recent));
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(Offered(window), QStringList({subfolder + "other.bin"}));

        // A file chosen with Enter opens.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(ui.pathEdit->text(), subfolder + "other.bin");
        QCOMPARE(w.dialogs.Kinds(), QString());
        QCOMPARE(Remembered(w.settings).LastArchive(), subfolder + "other.bin");

        // Any part of a recent archive's path finds it; Escape leaves the text as typed.
        ui.pathEdit->clear();
        QTest::keyClicks(ui.pathEdit, "fonts.b");
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(Offered(window), QStringList({QDir::toNativeSeparators(recent)}));
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(ui.pathEdit->text(), QStringLiteral("fonts.b"));
    }
};

QTEST_MAIN(RememberedTest)
#include "RememberedTest.moc"
