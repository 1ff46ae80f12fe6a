// quillmark_viewbench: what the user waits for in the window itself, on
// fonts of 100 and of 1,000,000 rows: showing a font, switching away from it
// (edited or not), Add Row and Delete Row and their undo and redo, typing
// into a cell, pasting 1,000 rows, PageDown; paging through texts of 100
// bytes and of 60 kB, and Save Changes. A real MainWindow with scripted
// dialogs is driven the way a user drives it, and every step is timed until
// the events it caused (the repaint of the grid included) are handled.
//
// Every benchmark runs in a fresh process, which opens the archive (written
// beforehand by another child process) and then takes one action again and
// again: the first time is what the user meets after an open, reported
// beside the median of the times after it. Each figure is the CPU time of
// the user-interface thread, the frame's budget (the font files' checks run
// on a thread of their own), and the wall time. It asserts nothing.
//
//   cmake -S . -B build-viewbench -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_BENCHMARKS=ON -DQM_BUILD_TESTS=OFF
//   cmake --build build-viewbench -j2 --target quillmark_viewbench
//   QT_QPA_PLATFORM=offscreen build-viewbench/bench/quillmark_viewbench [repetitions [actions]]
// where actions is any of the names in kActions joined by commas (default:
// all). For profiling one action in one process:
//   quillmark_viewbench --make-archive=/tmp/v.bin
//   perf record -e cpu-clock quillmark_viewbench --action=show --rows=1000000 --archive=/tmp/v.bin
#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Dialogs.h"
#include "FontTableView.h"
#include "MainWindow.h"
#include "SyntheticData.h"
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

// The archive's fonts, in the order of the list. The open shows the first,
// so that every other one is shown for the first time by a click.
constexpr int kTen = 0, kSmall = 1, kBig = 2, kShortTexts = 3, kLongTexts = 4;
constexpr std::size_t kSmallRows = 100;
constexpr std::size_t kBigRows = 1000000;
constexpr std::size_t kTextRows = 500;
constexpr int kPastedRows = 1000;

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
    doc.Fonts.push_back({"Ten rows", {}, {}, bench::MakeRows(10, 5)});
    doc.Fonts.push_back({"Small", {}, {}, bench::MakeRows(kSmallRows, 1)});
    doc.Fonts.push_back({"Big", {}, {}, bench::MakeRows(kBigRows, 2)});
    doc.Fonts.push_back({"Short texts", {}, {}, TextRows(100, 3)});
    doc.Fonts.push_back({"Long texts", {}, {}, TextRows(60000, 4)});
    SaveArchive(doc, path);
}

// Handles what is pending: the events a step posted, the repaint included.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// The CPU time of this thread, the user-interface thread.
double CpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One timed step: CPU and wall time, in ms.
struct Time {
    double cpu = 0;
    double wall = 0;
};

Time Measure(const std::function<void()>& step)
{
    const double c0 = CpuMs();
    const auto t0 = Clock::now();
    step();
    Settle();
    return {CpuMs() - c0, std::chrono::duration<double, std::milli>(Clock::now() - t0).count()};
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The times of one step, the first apart from those after it.
class Times {
public:
    void Add(Time t) { times_.push_back(t); }
    void Clear() { times_.clear(); }
    // "label <tab> first cpu <tab> first wall <tab> median cpu <tab> median
    // wall <tab> n": the median of the times after the first (the first
    // itself when there is only one).
    std::string Line(const std::string& label) const
    {
        if (times_.empty())
            return {};
        std::vector<double> cpu, wall;
        for (std::size_t i = times_.size() > 1 ? 1 : 0; i < times_.size(); ++i) {
            cpu.push_back(times_[i].cpu);
            wall.push_back(times_[i].wall);
        }
        std::ostringstream out;
        out << label << '\t' << times_.front().cpu << '\t' << times_.front().wall << '\t' << Median(cpu) << '\t'
            << Median(wall) << '\t' << times_.size() << '\n';
        return out.str();
    }

private:
    std::vector<Time> times_;
};

// The window of one benchmark process, with the controls it drives.
struct Bench {
    MainWindow* window = nullptr;
    QListWidget* fontList = nullptr;
    FontTableView* fontTable = nullptr;
    QPushButton* addRowButton = nullptr;
    QPushButton* deleteRowButton = nullptr;
    QPushButton* saveButton = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    int repetitions = 5;
    int font = kBig;  // the font the action is taken on
    int rows = 0;     // its rows
    std::string results;

    void Select(int f)
    {
        fontList->setCurrentRow(f);
        Settle();
    }
    void Cell(int row, int property)
    {
        fontTable->SetCurrentCell(row, property);
        Settle();
    }
    QLineEdit* Editor() const { return fontTable->CurrentEditor(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (QLineEdit* editor = Editor())
            QTest::keyClick(editor, key, modifiers);
    }
    void Report(const std::string& label, const Times& times) { results += times.Line(label); }
};

using Action = void (*)(Bench&);

// Clicking the font in the list, coming from the 10-row font: the first
// time is its first show after the open.
void ShowFont(Bench& b)
{
    Times times;
    for (int i = 0; i < b.repetitions; ++i) {
        b.Select(kTen);
        times.Add(Measure([&] { b.fontList->setCurrentRow(b.font); }));
    }
    b.Report("show the font (click it in the list)", times);
}

// Clicking the 10-row font while the font is shown, as it was shown or with
// one cell typed into (a key in the middle row's FileName).
void SwitchAway(Bench& b, bool edited)
{
    Times times;
    for (int i = 0; i < b.repetitions; ++i) {
        b.Select(b.font);
        if (edited) {
            b.Cell(b.rows / 2, 0);
            b.Key(i % 2 ? Qt::Key_A : Qt::Key_B);
            Settle();
        }
        times.Add(Measure([&] { b.fontList->setCurrentRow(kTen); }));
    }
    b.Report(edited ? "switch away from it, one cell edited" : "switch away from it, not edited", times);
}
void SwitchAwayUnedited(Bench& b) { SwitchAway(b, false); }
void SwitchAwayEdited(Bench& b) { SwitchAway(b, true); }

// Add Row, Delete Row on row 2 (answered Yes), then undo twice (Delete Row,
// then Add Row) and redo twice.
void RowCommands(Bench& b)
{
    b.Select(b.font);
    Times add, del, undoDel, undoAdd, redoAdd, redoDel;
    for (int i = 0; i < b.repetitions; ++i) {
        add.Add(Measure([&] { QTest::mouseClick(b.addRowButton, Qt::LeftButton); }));
        b.Cell(1, 0);  // row 2
        del.Add(Measure([&] { QTest::mouseClick(b.deleteRowButton, Qt::LeftButton); }));
        undoDel.Add(Measure([&] { b.undoAction->trigger(); }));
        undoAdd.Add(Measure([&] { b.undoAction->trigger(); }));
        redoAdd.Add(Measure([&] { b.redoAction->trigger(); }));
        redoDel.Add(Measure([&] { b.redoAction->trigger(); }));
    }
    b.Report("Add Row", add);
    b.Report("Delete Row (row 2)", del);
    b.Report("undo of Delete Row", undoDel);
    b.Report("undo of Add Row", undoAdd);
    b.Report("redo of Add Row", redoAdd);
    b.Report("redo of Delete Row", redoDel);
}

// A letter typed into the middle row's FileName, one key at a time.
void Typing(Bench& b)
{
    b.Select(b.font);
    b.Cell(b.rows / 2, 0);
    b.Key(Qt::Key_End);
    Settle();
    Times times;
    for (int i = 0; i < b.repetitions; ++i)
        times.Add(Measure([&] { b.Key(static_cast<Qt::Key>(Qt::Key_A + i % 26)); }));
    b.Report("typing a letter into a cell", times);
}

// Ctrl+V of 1,000 rows of four cells, at row 2 (on the 100-row font it adds
// the rows beyond the last); undone before the next time.
void Paste(Bench& b)
{
    b.Select(b.font);
    QString cells;
    for (int r = 0; r < kPastedRows; ++r)
        cells += QStringLiteral("fonts/latin/Pasted_%1.ttf\ten\t%2\t1\r\n").arg(r).arg(8 + r % 80);
    QGuiApplication::clipboard()->setText(cells);
    Times times;
    for (int i = 0; i < b.repetitions; ++i) {
        b.Cell(1, 0);
        times.Add(Measure([&] { b.Key(Qt::Key_V, Qt::ControlModifier); }));
        b.undoAction->trigger();
        Settle();
    }
    b.Report("paste 1,000 rows (Ctrl+V)", times);
}

// PageDown in the open editor, from the first row on.
void PageDown(Bench& b)
{
    b.Select(b.font);
    b.Cell(0, 0);
    Times times;
    for (int i = 0; i < 3 * b.repetitions; ++i) {
        if (b.fontTable->CurrentRow() > b.rows - 41)
            b.Cell(0, 0);
        times.Add(Measure([&] { b.Key(Qt::Key_PageDown); }));
    }
    b.Report("PageDown", times);
}

// Paging through long texts with the editor in FileName, whose whole text it
// holds, and in RefPhysicalHeight; and the first key pressed in a cell's
// editor (End), where the editor of a long text takes the whole text in.
void LongTexts(Bench& b)
{
    for (const auto& [font, what] : {std::pair{kShortTexts, "100-byte texts"}, std::pair{kLongTexts, "60 kB texts"}}) {
        for (const auto& [property, where] : {std::pair{0, "in FileName"}, std::pair{2, "in RefPhysicalHeight"}}) {
            b.Select(font);
            b.Cell(std::max(b.fontTable->CurrentRow(), 0), property);
            Times pages, repaints;
            for (int i = 0; i < 3 * b.repetitions; ++i) {
                if (b.fontTable->CurrentRow() > static_cast<int>(kTextRows) - 41)
                    b.Cell(0, property);
                pages.Add(Measure([&] { b.Key(Qt::Key_PageDown); }));
                repaints.Add(Measure([&] { b.fontTable->viewport()->repaint(); }));
            }
            b.Report(std::string(what) + ", editor " + where + ": PageDown", pages);
            b.Report(std::string(what) + ", editor " + where + ": repaint", repaints);
            if (property != 0)
                continue;
            Times firstKeys;
            for (int i = 0; i < 3 * b.repetitions; ++i) {
                b.Cell(i, property);
                firstKeys.Add(Measure([&] { b.Key(Qt::Key_End); }));
            }
            b.Report(std::string(what) + ", editor " + where + ": first key (End)", firstKeys);
        }
    }
}

// Typing into the find bar a letter at a time (Ctrl+F, then a text found
// nowhere, then one found in a third of the rows), the font shown: a key's
// wait (the key handled, until the window takes the next), the time until
// the count shows the text's places (the search runs beside the window),
// and Enter, to the next place, once it shows.
void FindTyping(Bench& b)
{
    auto* const findEdit = b.window->findChild<QLineEdit*>(QStringLiteral("findEdit"));
    auto* const count = b.window->findChild<QLabel*>(QStringLiteral("findCount"));
    auto* const findAction = b.window->findChild<QAction*>(QStringLiteral("findAction"));
    if (!findEdit || !count || !findAction) {
        std::fprintf(stderr, "the window lacks a control the find step uses\n");
        return;
    }
    const auto since = [](Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    Times keys, founds, nexts;
    for (int i = 0; i < b.repetitions; ++i) {
        for (const QString& text : {QStringLiteral("nowhere in it"), QStringLiteral(".TTF")}) {
            b.Select(b.font);
            findAction->trigger();  // the bar, its text selected
            QTest::keyClick(findEdit, Qt::Key_Delete);
            Settle();
            for (const QChar c : text) {
                const double c0 = CpuMs();
                const auto t0 = Clock::now();
                QTest::keyClicks(findEdit, QString(c));
                keys.Add({CpuMs() - c0, since(t0)});
                while (count->text().isEmpty() && Clock::now() - t0 < std::chrono::seconds(20))
                    QApplication::processEvents(QEventLoop::AllEvents, 1);
                founds.Add({CpuMs() - c0, since(t0)});
                Settle();
            }
            nexts.Add(Measure([&] { QTest::keyClick(findEdit, Qt::Key_Return); }));
        }
    }
    b.Report("find: a key's wait", keys);
    b.Report("find: until the count shows", founds);
    b.Report("find: Enter once it shows (the next place)", nexts);
}

// Save Changes (save and open again) of the unedited archive.
void SaveChanges(Bench& b)
{
    Times times;
    for (int i = 0; i < std::max(1, b.repetitions / 2); ++i)
        times.Add(Measure([&] { QTest::mouseClick(b.saveButton, Qt::LeftButton); }));
    b.Report("Save Changes (save and open again)", times);
}

// The actions, each run in a fresh process on each of its fonts (rows 0:
// once, on the fonts it names itself).
struct ActionEntry {
    const char* name;
    Action run;
    bool onEachSize;  // on the 100-row and on the 1,000,000-row font
};
constexpr ActionEntry kActions[] = {
    {"show", ShowFont, true},
    {"away", SwitchAwayUnedited, true},
    {"away-edited", SwitchAwayEdited, true},
    {"rows", RowCommands, true},
    {"type", Typing, true},
    {"paste", Paste, true},
    {"pagedown", PageDown, true},
    {"find", FindTyping, true},
    {"texts", LongTexts, false},
    {"save", SaveChanges, false},
};

const ActionEntry* FindAction(const std::string& name)
{
    for (const ActionEntry& a : kActions)
        if (name == a.name)
            return &a;
    return nullptr;
}

// The benchmark process: opens the archive in a window and takes the
// action; writes its results to `out` (see Times::Line), the open's first.
int RunAction(int argc, char** argv, const ActionEntry& action, int rows, const fs::path& archive,
              const fs::path& out, int repetitions)
{
    QApplication app(argc, argv);
    const fs::path dir = out.parent_path();
    ScriptedDialogs dialogs;
    dialogs.savePath = QString::fromStdString((dir / "saved_fonts.bin").string());
    QSettings settings(QString::fromStdString((dir / ("settings-" + std::to_string(::getpid()) + ".ini")).string()),
                       QSettings::IniFormat);
    MainWindow window(dialogs, settings);
    Bench b;
    b.window = &window;
    b.repetitions = repetitions;
    b.font = rows == static_cast<int>(kSmallRows) ? kSmall : kBig;
    b.rows = rows;
    // The controls, found by the names the window gives them.
    b.fontList = window.findChild<QListWidget*>(QStringLiteral("fontList"));
    b.fontTable = window.findChild<FontTableView*>(QStringLiteral("fontTable"));
    b.addRowButton = window.findChild<QPushButton*>(QStringLiteral("addRowButton"));
    b.deleteRowButton = window.findChild<QPushButton*>(QStringLiteral("deleteRowButton"));
    b.saveButton = window.findChild<QPushButton*>(QStringLiteral("saveButton"));
    b.undoAction = window.findChild<QAction*>(QStringLiteral("undoAction"));
    b.redoAction = window.findChild<QAction*>(QStringLiteral("redoAction"));
    if (!b.fontList || !b.fontTable || !b.addRowButton || !b.deleteRowButton || !b.saveButton || !b.undoAction ||
        !b.redoAction) {
        std::fprintf(stderr, "the window lacks a control the benchmark uses\n");
        return 1;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not exposed\n");
    Times open;
    open.Add(Measure([&] { window.openPath(QString::fromStdString(archive.string())); }));
    b.Report("open the archive", open);
    action.run(b);
    std::ofstream(out) << b.results;
    return 0;
}

// A child process: this program again with `args`; its CPU time and peak
// resident size once it ended, or none if it failed.
struct ChildEnd {
    bool ok = false;
    double cpuMs = 0;
    long peakKb = 0;
};

ChildEnd RunChild(const std::vector<std::string>& args)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        std::vector<char*> argv;
        static char name[] = "quillmark_viewbench";
        argv.push_back(name);
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return {};
    ChildEnd end;
    end.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    end.cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    end.peakKb = usage.ru_maxrss;
    return end;
}

// One result line of a child (see Times::Line).
struct Result {
    std::string label;
    double firstCpu = 0, firstWall = 0, medianCpu = 0, medianWall = 0;
    int n = 0;
};

std::vector<Result> ReadResults(const fs::path& path)
{
    std::vector<Result> results;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Result r;
        std::string number;
        if (!std::getline(fields, r.label, '\t'))
            continue;
        fields >> r.firstCpu >> r.firstWall >> r.medianCpu >> r.medianWall >> r.n;
        if (fields)
            results.push_back(r);
    }
    return results;
}

std::string Option(int argc, char** argv, const std::string& name)
{
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(prefix, 0) == 0)
            return std::string(argv[i]).substr(prefix.size());
    return {};
}

int MakeArchive(const fs::path& path)
{
    try {
        WriteArchive(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot write the archive: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::string path = Option(argc, argv, "make-archive"); !path.empty())
        return MakeArchive(path);
    if (const std::string name = Option(argc, argv, "action"); !name.empty()) {
        const ActionEntry* action = FindAction(name);
        const std::string archive = Option(argc, argv, "archive");
        if (!action || archive.empty()) {
            std::fprintf(stderr, "--action=NAME needs a known NAME and --archive=PATH\n");
            return 2;
        }
        const std::string rows = Option(argc, argv, "rows");
        const std::string reps = Option(argc, argv, "repetitions");
        std::string out = Option(argc, argv, "out");
        if (out.empty())
            out = (fs::temp_directory_path() / ("quillmark-viewbench-" + std::to_string(::getpid()) + ".txt")).string();
        const int code = RunAction(argc, argv, *action, rows.empty() ? static_cast<int>(kBigRows) : std::atoi(rows.c_str()),
                                   archive, out, reps.empty() ? 5 : std::max(1, std::atoi(reps.c_str())));
        if (Option(argc, argv, "out").empty()) {
            for (const Result& r : ReadResults(out))
                std::printf("%-44s first %8.2f ms CPU (%8.2f wall), then %8.2f ms CPU (%8.2f wall), n=%d\n",
                            r.label.c_str(), r.firstCpu, r.firstWall, r.medianCpu, r.medianWall, r.n);
            std::error_code ec;
            fs::remove(out, ec);
        }
        return code;
    }

    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string wanted = argc > 2 ? argv[2] : "";
    std::string templ = (fs::temp_directory_path() / "quillmark-viewbench.XXXXXX").string();
    if (!::mkdtemp(templ.data()))
        return 1;
    const fs::path dir = templ;
    const fs::path archive = dir / "compiled_fonts.bin";
    // Written by a child of its own: no process that measures made it.
    if (!RunChild({"--make-archive=" + archive.string()}).ok) {
        std::fprintf(stderr, "the archive could not be written\n");
        return 1;
    }
    std::printf("archive: %.1f MB; fonts: 10 rows, %zu rows, %zu rows, %zu rows of 100-byte texts, %zu rows of "
                "60 kB texts\n",
                static_cast<double>(fs::file_size(archive)) / 1e6, kSmallRows, kBigRows, kTextRows, kTextRows);
    std::printf("each action in a fresh process that opened the archive; ms of CPU (wall in brackets): the first "
                "time, the median of the %d after it\n\n",
                repetitions - 1);
    std::printf("%-40s %-22s %-22s %-22s %-22s %7s %7s\n", "", "1M rows: first", "1M rows: median", "100 rows: first",
                "100 rows: median", "1M/100", "(first)");

    int failed = 0;
    for (const ActionEntry& action : kActions) {
        if (!wanted.empty() && ("," + wanted + ",").find("," + std::string(action.name) + ",") == std::string::npos)
            continue;
        // The results by size: 1M rows first, then 100 rows.
        std::vector<std::vector<Result>> bySize;
        std::vector<ChildEnd> ends;
        for (const std::size_t rows : action.onEachSize ? std::vector<std::size_t>{kBigRows, kSmallRows}
                                                        : std::vector<std::size_t>{kBigRows}) {
            const fs::path out = dir / (std::string(action.name) + "-" + std::to_string(rows) + ".txt");
            const ChildEnd end = RunChild({"--action=" + std::string(action.name), "--rows=" + std::to_string(rows),
                                           "--archive=" + archive.string(), "--out=" + out.string(),
                                           "--repetitions=" + std::to_string(repetitions)});
            if (!end.ok) {
                std::fprintf(stderr, "the action %s on %zu rows failed\n", action.name, rows);
                ++failed;
            }
            bySize.push_back(ReadResults(out));
            ends.push_back(end);
        }
        const auto cell = [](double cpu, double wall) {
            char text[64];
            std::snprintf(text, sizeof text, "%8.2f (%8.2f)", cpu, wall);
            return std::string(text);
        };
        for (std::size_t i = 0; i < bySize.front().size(); ++i) {
            const Result& big = bySize.front()[i];
            std::printf("%-40s %-22s %-22s", big.label.c_str(), cell(big.firstCpu, big.firstWall).c_str(),
                        cell(big.medianCpu, big.medianWall).c_str());
            if (bySize.size() > 1 && i < bySize[1].size()) {
                const Result& small = bySize[1][i];
                std::printf(" %-22s %-22s %7.2f %7.2f", cell(small.firstCpu, small.firstWall).c_str(),
                            cell(small.medianCpu, small.medianWall).c_str(),
                            small.medianCpu > 0 ? big.medianCpu / small.medianCpu : 0.0,
                            small.firstCpu > 0 ? big.firstCpu / small.firstCpu : 0.0);
            }
            std::printf("\n");
        }
        for (std::size_t s = 0; s < ends.size(); ++s)
            std::printf("  (%s process on %s rows: %.0f ms of CPU in all, peak %.0f MB)\n", action.name,
                        s == 0 ? "1M" : "100", ends[s].cpuMs, static_cast<double>(ends[s].peakKb) / 1024.0);
        std::fflush(stdout);
    }

    std::error_code ec;
    fs::remove_all(dir, ec);
    return failed == 0 ? 0 : 1;
}
