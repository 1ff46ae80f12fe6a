// quillmark_viewbench: what the user waits for in the window itself, on
// large fonts: font switches, Add Row and Delete Row (and their undo and
// redo), paging through texts
// of 100 bytes and of 60 kB, and Save Changes. A real MainWindow with scripted
// dialogs is driven the way a user drives it, and every step is timed until
// the events it caused (the repaint of the grid included) are handled.
// It prints medians and spreads and asserts nothing.
//
//   cmake -S . -B build-viewbench -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_BENCHMARKS=ON -DQM_BUILD_TESTS=OFF
//   cmake --build build-viewbench -j2 --target quillmark_viewbench
//   QT_QPA_PLATFORM=offscreen build-viewbench/bench/quillmark_viewbench [repetitions [steps]]
// where steps, for profiling one of them, is any of "switch", "rows",
// "pages", "save", "find" joined by commas (default: all).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Dialogs.h"
#include "FontTableView.h"
#include "SyntheticData.h"
#include "MainWindow.h"
#include "archive/Format.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

using Clock = std::chrono::steady_clock;

// Answers every dialog at once: Yes to questions, the given path to the
// save dialog; errors are printed.
class ScriptedDialogs final : public IDialogs {
public:
    QString savePath;
    std::optional<QString> OpenFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFile(QWidget*, const QString&, const QString&) override { return savePath; }
    std::optional<QString> FontsFolder(QWidget*, const QString&) override { return std::nullopt; }
    void Error(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    }
    void Information(QWidget*, const QString&, const QString&) override {}
    bool YesNo(QWidget*, const QString&, const QString&) override { return true; }
    void About(QWidget*, const QString&, const QString&) override {}
    SaveAnswer SaveQuestion(QWidget*, const QString&, const QString&) override { return SaveAnswer::DontSave; }
};

constexpr int kSmall = 0, kBig = 1, kShortTexts = 2, kLongTexts = 3, kTen = 4;
constexpr std::size_t kBigRows = 1000000;
constexpr std::size_t kTextRows = 500;

// Rows whose FileName and Language are `length` bytes long.
FontRowList TextRows(std::size_t length, std::uint64_t seed)
{
    FontRowList rows = bench::MakeRows(kTextRows, seed);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string text = std::string(rows[i][0].Text.view()) + "/";
        while (text.size() < length)
            text += static_cast<char>('a' + (text.size() * 7 + i) % 26);
        text.resize(length);
        rows[i][0].Text = ArchiveText(text);
        rows[i][1].Text = ArchiveText(std::string(text.rbegin(), text.rend()));
    }
    return rows;
}

void WriteArchive(const fs::path& path)
{
    Document doc;
    doc.Fonts.push_back({"Small", {}, {}, bench::MakeRows(100, 1)});
    doc.Fonts.push_back({"Big", {}, {}, bench::MakeRows(kBigRows, 2)});
    doc.Fonts.push_back({"Short texts", {}, {}, TextRows(100, 3)});
    doc.Fonts.push_back({"Long texts", {}, {}, TextRows(60000, 4)});
    doc.Fonts.push_back({"Ten rows", {}, {}, bench::MakeRows(10, 5)});
    SaveArchive(doc, path);
}

// Handles what is pending: the events a step posted, the repaint included.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents);
}

double TimeMs(const std::function<void()>& step)
{
    const auto t0 = Clock::now();
    step();
    Settle();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void Report(const char* label, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t m = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[m] : (ms[m - 1] + ms[m]) / 2;
    std::printf("  %-58s %9.2f ms  (%.2f - %.2f, n=%zu)\n", label, median, ms.front(), ms.back(), ms.size());
    std::fflush(stdout);
}

// Typing into the find bar a letter at a time, font `font` shown: per key,
// the wait of the thread that takes the keys (the key handled, until the
// window takes the next), and the time until the count shows the text's
// places (the search, and the going to the first place); and Enter, to the
// next place, after the last key. The first key of the first text is
// reported beside the medians.
void FindWhileTyping(MainWindow& window, QListWidget* fontList, int font, const std::string& what, int repetitions)
{
    auto* const findEdit = window.findChild<QLineEdit*>(QStringLiteral("findEdit"));
    auto* const count = window.findChild<QLabel*>(QStringLiteral("findCount"));
    auto* const findAction = window.findChild<QAction*>(QStringLiteral("findAction"));
    if (!findEdit || !count || !findAction) {
        std::fprintf(stderr, "the window lacks a control the find step uses\n");
        return;
    }
    std::vector<double> keys, founds, firstKey, firstFound, nexts;
    for (int i = 0; i < repetitions; ++i) {
        for (const QString& text : {QStringLiteral("nowhere in it"), QStringLiteral(".TTF")}) {
            fontList->setCurrentRow(font);
            Settle();
            findAction->trigger();  // the bar, its text selected
            QTest::keyClick(findEdit, Qt::Key_Delete);
            Settle();
            for (const QChar c : text) {
                const auto t0 = Clock::now();
                QTest::keyClicks(findEdit, QString(c));
                const auto t1 = Clock::now();
                while (count->text().isEmpty() && Clock::now() - t0 < std::chrono::seconds(20))
                    QApplication::processEvents(QEventLoop::AllEvents, 1);
                const auto t2 = Clock::now();
                Settle();
                keys.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                founds.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
                if (firstKey.empty()) {
                    firstKey.push_back(keys.back());
                    firstFound.push_back(founds.back());
                }
            }
            nexts.push_back(TimeMs([&] { QTest::keyClick(findEdit, Qt::Key_Return); }));
        }
    }
    Report(("find, " + what + ": a key's wait, the first").c_str(), firstKey);
    Report(("find, " + what + ": a key's wait").c_str(), keys);
    Report(("find, " + what + ": until the count shows, the first").c_str(), firstFound);
    Report(("find, " + what + ": until the count shows").c_str(), founds);
    Report(("find, " + what + ": Enter once it shows (the next place)").c_str(), nexts);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string steps = argc > 2 ? argv[2] : "switch,rows,pages,save,find";
    const auto runs = [&](const char* step) { return steps.find(step) != std::string::npos; };

    std::string templ = (fs::temp_directory_path() / "quillmark-viewbench.XXXXXX").string();
    if (!::mkdtemp(templ.data()))
        return 1;
    const fs::path dir = templ;
    const fs::path archive = dir / "compiled_fonts.bin";
    WriteArchive(archive);
    std::printf("archive: %.1f MB; fonts: 100 rows, %zu rows, %zu rows of 100-byte texts, %zu rows of 60 kB texts, "
                "10 rows\n",
                static_cast<double>(fs::file_size(archive)) / 1e6, kBigRows, kTextRows, kTextRows);

    ScriptedDialogs dialogs;
    dialogs.savePath = QString::fromStdString((dir / "saved_fonts.bin").string());
    QSettings settings(QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat);
    MainWindow window(dialogs, settings);
    // The controls, found by the names the window gives them.
    auto* const fontList = window.findChild<QListWidget*>(QStringLiteral("fontList"));
    auto* const fontTable = window.findChild<FontTableView*>(QStringLiteral("fontTable"));
    auto* const addRowButton = window.findChild<QPushButton*>(QStringLiteral("addRowButton"));
    auto* const deleteRowButton = window.findChild<QPushButton*>(QStringLiteral("deleteRowButton"));
    auto* const saveButton = window.findChild<QPushButton*>(QStringLiteral("saveButton"));
    auto* const undoAction = window.findChild<QAction*>(QStringLiteral("undoAction"));
    auto* const redoAction = window.findChild<QAction*>(QStringLiteral("redoAction"));
    if (!fontList || !fontTable || !addRowButton || !deleteRowButton || !saveButton || !undoAction || !redoAction) {
        std::fprintf(stderr, "the window lacks a control the benchmark uses\n");
        std::error_code ec;
        fs::remove_all(dir, ec);
        return 1;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not exposed\n");
    const auto select = [&](int font) { fontList->setCurrentRow(font); };
    std::vector<double> open;
    open.push_back(TimeMs([&] { window.openPath(QString::fromStdString(archive.string())); }));
    Report("open the archive", open);

    std::vector<double> to, from, fromEdited, add, del, undoDel, undoAdd, redoAdd, redoDel;
    for (int i = 0; i < repetitions && runs("switch"); ++i) {
        to.push_back(TimeMs([&] { select(kBig); }));
        from.push_back(TimeMs([&] { select(kSmall); }));
        select(kBig);
        Settle();
        window.table().SetCell(499999, 0, i % 2 ? u"fonts/latin/Edited_A.ttf" : u"fonts/latin/Edited_B.ttf");
        Settle();
        fromEdited.push_back(TimeMs([&] { select(kSmall); }));
    }
    if (runs("switch")) {
        Report("switch to the 1M-row font", to);
        Report("switch away from it, not edited", from);
        Report("switch away from it, one cell edited", fromEdited);
    }

    // The same row commands on a font of 10 rows, which fills half the
    // table, and on fonts of 100 and of 1M rows, which fill all of it; then
    // undone (Ctrl+Z: Delete Row, then Add Row) and done again (Ctrl+Y).
    for (const auto& [font, what] :
         {std::pair{kTen, "10-row"}, std::pair{kSmall, "100-row"}, std::pair{kBig, "1M-row"}}) {
        if (!runs("rows"))
            break;
        select(font);
        Settle();
        for (auto* times : {&add, &del, &undoDel, &undoAdd, &redoAdd, &redoDel})
            times->clear();
        for (int i = 0; i < repetitions; ++i) {
            add.push_back(TimeMs([&] { QTest::mouseClick(addRowButton, Qt::LeftButton); }));
            fontTable->SetCurrentCell(1, 0);  // row 2
            Settle();
            del.push_back(TimeMs([&] { QTest::mouseClick(deleteRowButton, Qt::LeftButton); }));
            undoDel.push_back(TimeMs([&] { undoAction->trigger(); }));
            undoAdd.push_back(TimeMs([&] { undoAction->trigger(); }));
            redoAdd.push_back(TimeMs([&] { redoAction->trigger(); }));
            redoDel.push_back(TimeMs([&] { redoAction->trigger(); }));
        }
        Report((std::string("Add Row on the ") + what + " font").c_str(), add);
        Report((std::string("Delete Row (row 2) on the ") + what + " font").c_str(), del);
        Report((std::string("undo of Delete Row (row 2) on the ") + what + " font").c_str(), undoDel);
        Report((std::string("undo of Add Row on the ") + what + " font").c_str(), undoAdd);
        Report((std::string("redo of Add Row on the ") + what + " font").c_str(), redoAdd);
        Report((std::string("redo of Delete Row (row 2) on the ") + what + " font").c_str(), redoDel);
    }

    // With the current cell (and so the open editor) in the FileName column,
    // whose whole text the editor holds, and in the RefPhysicalHeight column.
    for (const auto& [font, what] : {std::pair{kShortTexts, "100-byte texts"}, std::pair{kLongTexts, "60 kB texts"}}) {
        for (const auto& [property, where] : {std::pair{0, "in FileName"}, std::pair{2, "in RefPhysicalHeight"}}) {
            if (!runs("pages"))
                break;
            select(font);
            Settle();
            fontTable->SetCurrentCell(std::max(fontTable->CurrentRow(), 0), property);
            Settle();
            std::vector<double> pages, repaints;
            for (int i = 0; i < 3 * repetitions; ++i) {
                if (fontTable->CurrentRow() > static_cast<int>(kTextRows) - 41) {
                    fontTable->SetCurrentCell(0, property);
                    Settle();
                }
                QLineEdit* editor = fontTable->CurrentEditor();
                pages.push_back(TimeMs([&] {
                    if (editor)
                        QTest::keyClick(editor, Qt::Key_PageDown);
                }));
                repaints.push_back(TimeMs([&] { fontTable->viewport()->repaint(); }));
            }
            Report((std::string(what) + ", editor " + where + ": PageDown").c_str(), pages);
            Report((std::string(what) + ", editor " + where + ": repaint").c_str(), repaints);
            if (property != 0)
                continue;
            // The first key pressed in a cell's editor (End): where the
            // editor of a long text takes the whole text in.
            std::vector<double> firstKeys;
            for (int i = 0; i < 3 * repetitions; ++i) {
                fontTable->SetCurrentCell(i, property);
                Settle();
                QLineEdit* editor = fontTable->CurrentEditor();
                firstKeys.push_back(TimeMs([&] {
                    if (editor)
                        QTest::keyClick(editor, Qt::Key_End);
                }));
            }
            Report((std::string(what) + ", editor " + where + ": first key (End)").c_str(), firstKeys);
        }
    }

    select(kSmall);
    Settle();
    std::vector<double> save;
    for (int i = 0; i < std::max(1, repetitions / 2) && runs("save"); ++i)
        save.push_back(TimeMs([&] { QTest::mouseClick(saveButton, Qt::LeftButton); }));
    if (runs("save"))
        Report("Save Changes (save and open again)", save);

    if (runs("find")) {
        FindWhileTyping(window, fontList, kBig, "the 1M-row font shown", repetitions);
        // And in an archive of 100 rows.
        Document small;
        small.Fonts.push_back({"Small", {}, {}, bench::MakeRows(100, 6)});
        SaveArchive(small, dir / "small_fonts.bin");
        window.openPath(QString::fromStdString((dir / "small_fonts.bin").string()));
        Settle();
        FindWhileTyping(window, fontList, 0, "an archive of 100 rows", repetitions);
    }

    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
