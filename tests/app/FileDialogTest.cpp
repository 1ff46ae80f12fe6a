// Open and Save through Qt's real file dialogs, driven as a user drives
// them: a name typed into the dialog's name box, then Enter.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace qm;
using namespace qm::test;

namespace {

// Answers the next file dialog: shows `folder`, types `name` into the name
// box and presses Enter. A message box the dialog raises is recorded and
// closed; a dialog still open after that is cancelled, so that nothing waits.
class FileDialogDriver : public QObject {
public:
    FileDialogDriver(QString folder, QString name) : folder_(std::move(folder)), name_(std::move(name))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(20);
    }
    QStringList messages;  // texts of message boxes the dialog raised
    bool typed = false;
    bool cancelled = false;

private:
    void Step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (typed && !dialog_) {
            timer_.stop();  // done with its dialog
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && typed) {
            messages << box->text();
            box->reject();
            return;
        }
        if (typed) {
            if (modal == dialog_) {
                cancelled = true;
                dialog_->reject();
            }
            return;
        }
        dialog_ = qobject_cast<QFileDialog*>(modal);
        if (!dialog_)
            return;
        dialog_->setDirectory(folder_);
        auto* edit = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // Typed with the focus in the name box, as a user types.
        if (!edit->hasFocus()) {
            QApplication::setActiveWindow(dialog_);
            edit->setFocus();
            if (!edit->hasFocus() && ++focusTries_ < 100)
                return;
        }
        QVERIFY(edit->hasFocus());
        edit->clear();
        QTest::keyClicks(edit, name_);
        QCOMPARE(edit->text(), name_);
        typed = true;
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QPointer<QFileDialog> dialog_;
    int focusTries_ = 0;
    QString folder_;
    QString name_;
    QTimer timer_;
};

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    // A name with double quotes is one file, in the folder the typed path
    // names; the folder the dialog shows may hold a file named like the
    // quoted part, which must stay untouched.
    void saveWritesExactlyTheTypedPath()
    {
#ifdef _WIN32
        QSKIP("a Windows file name cannot hold double quotes, and Windows' own dialog reads typed names");
#endif
        WindowFixture w;
        QtDialogs real;
        w.dialogs.fileDialogs = &real;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        std::filesystem::create_directories(w.dir / "shown");
        std::filesystem::create_directories(w.dir / "elsewhere");
        WriteBytes(w.dir / "shown" / "best", {1, 2, 3});

        const auto target = w.dir / "elsewhere" / "my \"best\" fonts.bin";
        FileDialogDriver driver(Q(w.dir / "shown"), Q(target));
        w.Click(w.ui.saveButton);
        QVERIFY(!driver.cancelled);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        QCOMPARE(ReadBytes(target), TwoFontArchive().b);
        QCOMPARE(ReadBytes(w.dir / "shown" / "best"), (std::vector<std::uint8_t>{1, 2, 3}));
        QCOMPARE(w.ui.pathEdit->text(), Q(target));

        // Typed relative to the folder shown, and into a folder that is not there.
        FileDialogDriver relative(Q(w.dir / "shown"), QStringLiteral("\"quoted\".bin"));
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        QCOMPARE(ReadBytes(w.dir / "shown" / "\"quoted\".bin"), TwoFontArchive().b);

        const auto nowhere = w.dir / "missing" / "a \"b\" c.bin";
        FileDialogDriver missing(Q(w.dir / "shown"), Q(nowhere));
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().kind, QStringLiteral("error"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(Q(nowhere)));
        QCOMPARE(ReadBytes(w.dir / "shown" / "best"), (std::vector<std::uint8_t>{1, 2, 3}));
    }

    void openReadsExactlyTheTypedPath()
    {
#ifdef _WIN32
        QSKIP("a Windows file name cannot hold double quotes, and Windows' own dialog reads typed names");
#endif
        WindowFixture w;
        QtDialogs real;
        w.dialogs.fileDialogs = &real;
        std::filesystem::create_directories(w.dir / "shown");
        const auto file = w.dir / "my \"best\" fonts.bin";
        WriteBytes(file, TwoFontArchive().b);

        FileDialogDriver driver(Q(w.dir / "shown"), Q(file));
        w.OpenPath(Q(w.dir / "none.bin"));
        QCOMPARE(driver.messages, QStringList());
        QVERIFY(!driver.cancelled);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("open"));
        QCOMPARE(w.ListItems(), QStringList({"Serif", "Sans", "Blank"}));
        QCOMPARE(w.ui.pathEdit->text(), Q(file));
    }

#ifndef _WIN32
    // A FIFO, by the path box or by the dialog, is refused at once, and what
    // was open stays as it was.
    void openRefusesAFifoWithoutWaiting_data()
    {
        QTest::addColumn<bool>("byDialog");
        QTest::newRow("path box") << false;
        QTest::newRow("dialog") << true;
    }
    void openRefusesAFifoWithoutWaiting()
    {
        QFETCH(bool, byDialog);
        WindowFixture w;
        QtDialogs real;
        w.dialogs.fileDialogs = &real;
        w.OpenPath(w.WriteFile("good.bin", TwoFontArchive()));
        w.ClickFont(1);
        w.TypeInto(0, 0, "typed");
        const auto fifo = w.dir / "pipe.bin";
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);

        // A read that waits on the FIFO (and with it the window) is
        // released by a writer from another thread.
        std::atomic<bool> done = false;
        std::atomic<bool> waited = false;
        std::thread rescue([&] {
            for (int i = 0; i < 100 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done)
                return;
            waited = true;
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        });
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        std::unique_ptr<FileDialogDriver> driver;
        if (byDialog)
            driver = std::make_unique<FileDialogDriver>(Q(w.dir.path()), Q(fifo));
        w.OpenPath(byDialog ? Q(w.dir / "none.bin") : Q(fifo));
        done = true;
        rescue.join();
        QVERIFY(!waited);

        QCOMPARE(w.dialogs.Kinds(), QString(byDialog ? "unsaved open error" : "unsaved error"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Cannot open file \"%1\". Not a regular file.").arg(Q(fifo)));
        QCOMPARE(w.ListItems(), QStringList({"Serif", "Sans", "Blank"}));
        QCOMPARE(w.ui.fontList->currentRow(), 1);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("typed"));
    }
#endif
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
