// quillmark_bench: how fast opening and saving a large archive is, compared
// with simply reading the file into memory, how much memory an open needs,
// how fast the font table takes a large font back and forth, and how fast it
// shows a font of 60,000 property names.
//
// Build (Release) and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_BENCHMARKS=ON -DQM_BUILD_APP=OFF -DQM_BUILD_TESTS=OFF
//   cmake --build build-bench -j1 --target quillmark_bench
//   build-bench/bench/quillmark_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The archive is made by our own writer into a fresh folder under $TMPDIR
// (or /tmp), removed again at the end. QM_BENCH_DIR names another parent
// folder, e.g. to measure on a different disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SyntheticData.h"
#include "archive/Format.h"
#include "platform/StringGrid.h"
#include "table/FontTable.h"
#include "tests/support/ArchiveBuilder.h"
#include "text/TextForms.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

constexpr std::size_t kFonts = 200;
constexpr std::size_t kRowsPerFont = 5000;
constexpr std::size_t kTableRows = 100000;
constexpr std::uint64_t kSeed = 20240601;

using Clock = std::chrono::steady_clock;
double SecondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// ---------------------------------------------------------------------------
// Test data

struct BenchFiles {
    fs::path dir;
    fs::path archive;  // the synthetic archive, written once
    fs::path saved;    // target of the save benchmarks
    fs::path phases;   // target of the save-phase benchmark
    fs::path dumped;   // target of the dump benchmarks
    fs::path built;    // target of the build benchmarks
    std::size_t archiveSize = 0;
};

BenchFiles g_files;

fs::path MakeBenchDir()
{
    const char* parent = std::getenv("QM_BENCH_DIR");
    if (!parent || !*parent)
        parent = std::getenv("TMPDIR");
    std::string templ = std::string(parent && *parent ? parent : "/tmp") + "/quillmark-bench.XXXXXX";
    if (!::mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a folder for the benchmark files: " + templ);
    return templ;
}

// Writes the synthetic archive in a child process, so that the many small
// blocks of the generated document never sit in this process's heap, where
// later allocations could reuse them: every benchmark starts from a heap
// that only the benchmarks themselves have used.
void PrepareArchive()
{
    const auto t0 = Clock::now();
    g_files.dir = MakeBenchDir();
    g_files.archive = g_files.dir / "compiled_fonts.bin";
    g_files.saved = g_files.dir / "saved_fonts.bin";
    g_files.phases = g_files.dir / "phases_fonts.bin";
    g_files.dumped = g_files.dir / "dumped_fonts.txt";
    g_files.built = g_files.dir / "built_fonts.bin";
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int code = 0;
        try {
            TDocument doc = bench::MakeDocument(kFonts, kRowsPerFont, kSeed);
            SaveArchive(doc, g_files.archive);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cannot write the synthetic archive: %s\n", e.what());
            code = 1;
        }
        std::fflush(nullptr);
        std::_Exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the synthetic archive could not be written");
    g_files.archiveSize = static_cast<std::size_t>(fs::file_size(g_files.archive));
    std::fprintf(stderr, "Synthetic archive: %zu fonts x %zu rows, %.1f MB, written to %s in %.1f s\n", kFonts,
                 kRowsPerFont, g_files.archiveSize / 1e6, g_files.archive.c_str(),
                 SecondsBetween(t0, Clock::now()));
}

// The document the save benchmarks write: the synthetic archive as opened.
TDocument& SaveDocument()
{
    static std::unique_ptr<TDocument> doc;
    if (!doc)
        doc = std::make_unique<TDocument>(LoadArchive(g_files.archive));
    return *doc;
}

// One font of 100,000 rows, its encoded row stream, and a grid showing it.
struct TableData {
    TFontRows rows;
    TMemoryStream stream;
    TStringGrid grid;
};

TableData& Table()
{
    static std::unique_ptr<TableData> table = [] {
        auto t = std::make_unique<TableData>();
        t->rows = bench::MakeRows(kTableRows, 77);
        TDocument doc;
        doc.FontNames.emplace_back("Table");
        doc.FontHeaders.emplace_back();
        doc.FontStreamTags.emplace_back();
        doc.FontStreams.push_back(std::make_unique<TMemoryStream>());
        doc.FontRows.push_back(t->rows);
        WriteRowStream(doc, 0);
        t->stream = std::move(*doc.FontStreams[0]);
        ShowRows(t->grid, t->rows);
        return t;
    }();
    return *table;
}

// An archive of two fonts. The first has 20 rows, each with the four known
// properties and 3,000 more of an undecoded type and no data, whose name
// hashes no other row repeats: 60,000 distinct property names, about 720 KB.
// The second is a small ordinary font to switch to and from. Made by the
// tests' archive builder, since the writer only writes the known properties.
constexpr std::size_t kManyNamesRows = 20;
constexpr std::size_t kNamesPerRow = 3000;

struct ManyNamesData {
    std::size_t fileSize = 0;
    TDocument doc;
    TFontRows rows;  // font 0's rows as read (a commit keeps only the known properties)
    TStringGrid grid;
};

ManyNamesData& ManyNames()
{
    static std::unique_ptr<ManyNamesData> data = [] {
        using namespace qm::test;
        std::vector<Bytes> rows;
        std::uint32_t nameHash = 0x10000000;
        for (std::size_t r = 0; r < kManyNamesRows; ++r) {
            std::vector<Bytes> records = {StringProp(kFileName, "fonts/names_" + std::to_string(r) + ".ttf"),
                                          StringProp(kLanguage, "en"), IntProp(kInt, kHeight, 16),
                                          IntProp(kBool, kScale, 1)};
            for (std::size_t k = 0; k < kNamesPerRow; ++k)
                records.push_back(Record(0x0BADF00D, nameHash++, Bytes()));
            rows.push_back(Object(kRowClass, records, RowTrailer()));
        }
        const Bytes file = Archive({{"Many Names"}, {"Small"}},
                                   {FontObject({RowStream(rows)}), FontObject({RowStream({Row("small.ttf", "en", 12, 0)})})});
        auto d = std::make_unique<ManyNamesData>();
        d->fileSize = file.size();
        TMemoryStream in(file.b.data(), file.size());
        d->doc = ReadArchive(in);
        d->rows = d->doc.FontRows[0];
        SelectFont(d->doc, d->grid, 1);
        std::fprintf(stderr, "Many-names archive: %zu distinct property names, %.0f KB\n",
                     kManyNamesRows * kNamesPerRow, static_cast<double>(d->fileSize) / 1e3);
        return d;
    }();
    return *data;
}

// ---------------------------------------------------------------------------
// Archive benchmarks. Every one times itself, so that freeing what an
// iteration built is not counted.

// Fresh memory exactly as the system hands it out (4 KB pages, each
// faulted in on first touch): what std::malloc gives for a block this size
// in a process whose heap has nothing free to reuse.
class FreshBuffer {
public:
    explicit FreshBuffer(std::size_t size) : size_(size)
    {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<std::uint8_t*>(p);
    }
    ~FreshBuffer() { ::munmap(data_, size_); }
    FreshBuffer(const FreshBuffer&) = delete;
    FreshBuffer& operator=(const FreshBuffer&) = delete;
    std::uint8_t* data() { return data_; }

private:
    std::uint8_t* data_;
    std::size_t size_;
};

// What any open must at least do: the file into a fresh buffer, and one
// copy of it into fresh memory.
void BM_Baseline_LoadAndCopy(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TMemoryStream file;
        file.LoadFromFile(g_files.archive);
        FreshBuffer copy(file.Size());
        std::memcpy(copy.data(), file.Memory(), file.Size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
        // Both buffers are released here, outside the measured time.
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// For reference only: the same with the copy going into a second
// TMemoryStream, i.e. into memory allocated the way this program allocates
// large buffers.
void BM_Baseline_LoadAndCopyToStream(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TMemoryStream file;
        file.LoadFromFile(g_files.archive);
        TMemoryStream copy;
        copy.WriteBuffer(file.Memory(), file.Size());
        benchmark::DoNotOptimize(copy.Memory());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_Open(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TDocument doc = LoadArchive(g_files.archive);
        benchmark::DoNotOptimize(doc);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
        // doc is destroyed here, outside the measured time.
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_Save(benchmark::State& state)
{
    TDocument& doc = SaveDocument();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

[[noreturn]] void Fail(const char* what, const fs::path& path)
{
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// The steps of a save, each timed: re-encoding the rows, assembling the
// archive, and replacing the file as SaveArchive does (new file beside the
// target, write, fsync, close, rename, fsync of the folder). With
// `syncToDisk` false the two fsyncs are left out, which shows what the save
// costs without waiting for the disk.
void SavePhases(benchmark::State& state, bool syncToDisk)
{
    TDocument& doc = SaveDocument();
    double encode = 0, write = 0, fsync = 0, replace = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::unique_ptr<TMemoryStream> archive = EncodeArchive(doc);
        const auto t2 = Clock::now();

        const fs::path temp = g_files.dir / ".phases.tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            Fail("cannot create", temp);
        const std::uint8_t* p = archive->Memory();
        std::size_t left = archive->Size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0)
                Fail("cannot write", temp);
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        const auto t3 = Clock::now();
        if (syncToDisk && ::fsync(fd) != 0)
            Fail("cannot fsync", temp);
        const auto t4 = Clock::now();
        ::close(fd);
        fs::rename(temp, g_files.phases);
        if (syncToDisk) {
            const int dirFd = ::open(g_files.dir.c_str(), O_RDONLY);
            if (dirFd >= 0) {
                ::fsync(dirFd);
                ::close(dirFd);
            }
        }
        const auto t5 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t5));

        encode += SecondsBetween(t0, t2);
        write += SecondsBetween(t2, t3);
        fsync += SecondsBetween(t3, t4);
        replace += SecondsBetween(t4, t5);
        // The assembled archive is released here, outside the measured time
        // (SaveArchive releases it inside; see the README).
    }
    const auto ms = [&](double seconds) {
        return benchmark::Counter(seconds * 1e3 / static_cast<double>(state.iterations()));
    };
    state.counters["encode_ms"] = ms(encode);
    state.counters["write_ms"] = ms(write);
    if (syncToDisk)
        state.counters["fsync_ms"] = ms(fsync);
    state.counters["close_rename_ms"] = ms(replace);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_SavePhases(benchmark::State& state) { SavePhases(state, true); }
void BM_SaveWithoutFsync(benchmark::State& state) { SavePhases(state, false); }

// ---------------------------------------------------------------------------
// quillmark-cli's dump and build, as the program runs them: dump opens the
// archive, writes the text into memory and replaces the output file with it;
// build reads the text file, builds the document and saves it with
// SaveArchive. Compared with BM_Open and BM_Save.

text::TextFormat FormatOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? text::TextFormat::Json : text::TextFormat::Csv;
}

// The synthetic archive as text, written once per format.
const fs::path& TextFile(text::TextFormat format)
{
    static std::map<text::TextFormat, fs::path> files;
    auto it = files.find(format);
    if (it == files.end()) {
        const fs::path path = g_files.dir / (format == text::TextFormat::Json ? "fonts.json" : "fonts.csv");
        const TDocument doc = LoadArchive(g_files.archive);
        TMemoryStream out;
        text::DumpText(doc, format, text::TextCodePage(), out);
        out.SaveToFile(path);
        std::fprintf(stderr, "%s: %.1f MB\n", path.filename().c_str(), out.Size() / 1e6);
        it = files.emplace(format, path).first;
    }
    return it->second;
}

void BM_Dump(benchmark::State& state)
{
    const text::TextFormat format = FormatOf(state);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const TDocument doc = LoadArchive(g_files.archive);
        TMemoryStream out;
        text::DumpText(doc, format, text::TextCodePage(), out);
        out.SaveToFile(g_files.dumped);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_Build(benchmark::State& state)
{
    const text::TextFormat format = FormatOf(state);
    const fs::path& input = TextFile(format);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TMemoryStream file;
        file.LoadFromFile(input);
        TDocument doc = text::BuildDocument(std::string_view(reinterpret_cast<const char*>(file.Memory()), file.Size()),
                                            format, text::TextCodePage());
        SaveArchive(doc, g_files.built);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// ---------------------------------------------------------------------------
// Peak memory of an open, in a fresh process (this program started again
// with --peak-open=PATH), so that nothing measured before counts.

long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

int PeakOpenChild(const char* path)
{
    const long rssBefore = StatusKb("VmRSS");
    const long hwmBefore = StatusKb("VmHWM");
    const auto t0 = Clock::now();
    TDocument doc = LoadArchive(path);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(doc);
    const long hwmAfter = StatusKb("VmHWM");
    std::printf("%ld %ld %ld %.9f\n", rssBefore, hwmBefore, hwmAfter, SecondsBetween(t0, t1));
    std::fflush(stdout);
    std::_Exit(0);  // the document need not be taken apart
}

struct PeakResult {
    long rssBeforeKb = 0, hwmBeforeKb = 0, hwmAfterKb = 0;
    double openSeconds = 0;
};

PeakResult RunPeakChild()
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string arg = "--peak-open=" + g_files.archive.string();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl("/proc/self/exe", "quillmark_bench", arg.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    PeakResult r;
    std::istringstream in(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !(in >> r.rssBeforeKb >> r.hwmBeforeKb >> r.hwmAfterKb >> r.openSeconds))
        throw std::runtime_error("the peak-memory child failed: " + out);
    return r;
}

void BM_OpenPeakMemory(benchmark::State& state)
{
    PeakResult last;
    for (auto _ : state) {
        last = RunPeakChild();
        state.SetIterationTime(last.openSeconds);
    }
    const double file = static_cast<double>(g_files.archiveSize);
    const double peak = static_cast<double>(last.hwmAfterKb - last.rssBeforeKb) * 1024.0;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_ratio"] = peak / file;
    state.counters["process_peak_ratio"] = static_cast<double>(last.hwmAfterKb) * 1024.0 / file;
}

// ---------------------------------------------------------------------------
// Font table benchmarks.

void BM_ReadRowStream100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        TDocument doc;
        doc.FontRows.resize(1);
        const auto t0 = Clock::now();
        ReadRowStream(table.stream, doc, 0);
        benchmark::DoNotOptimize(doc.FontRows[0].data());
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

void BM_CommitShow100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        TFontRows scratch;
        const auto t0 = Clock::now();
        CommitGrid(table.grid, scratch);
        ShowRows(table.grid, scratch);
        benchmark::DoNotOptimize(scratch.data());
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

// The two halves alone, to see where the time of the pair goes.
void BM_Commit100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        TFontRows scratch;
        const auto t0 = Clock::now();
        CommitGrid(table.grid, scratch);
        benchmark::DoNotOptimize(scratch.data());
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

void BM_Show100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ShowRows(table.grid, table.rows);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

// Times one call of `step` as the iteration's time.
template <class Step>
void TimeStep(benchmark::State& state, Step&& step)
{
    const auto t0 = Clock::now();
    step();
    state.SetIterationTime(SecondsBetween(t0, Clock::now()));
}

// The font of 60,000 property names. The show builds a grid of 21 rows and
// 60,005 columns; the names find their columns through an index, so the time
// grows with the number of names, not with its square.
void BM_Show60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state)
        TimeStep(state, [&] { ShowRows(m.grid, m.rows); });
    // "#", the four known properties and every other name: one column each.
    if (m.grid.ColCount() != static_cast<int>(1 + 4 + kManyNamesRows * kNamesPerRow))
        state.SkipWithError("the show did not give every property name a column");
    state.counters["file_KB"] = static_cast<double>(m.fileSize) / 1e3;
}

// Outside the timing: the grid shows the small font, whatever it showed
// before (dropped, not committed), and the many-names font has the rows it
// was read with.
void ShowSmallFont(ManyNamesData& m)
{
    m.doc.ShownFont = -1;
    SelectFont(m.doc, m.grid, 1);
    m.doc.FontRows[0] = m.rows;
}

// Clicking the font in the list: commits the small font shown so far and
// shows the many-names font.
void BM_SelectFont60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state) {
        ShowSmallFont(m);
        TimeStep(state, [&] { SelectFont(m.doc, m.grid, 0); });
    }
}

// Clicking another font while the many-names font is shown: commits its
// grid of 60,005 columns and shows the small font.
void BM_LeaveFont60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state) {
        ShowSmallFont(m);
        SelectFont(m.doc, m.grid, 0);
        TimeStep(state, [&] { SelectFont(m.doc, m.grid, 1); });
    }
}

// Each benchmark first runs unmeasured for a second: on a virtual machine the
// first touches of memory (and of page cache) the process has not used yet
// can cost several times what later ones do, which would make the first
// repetitions outliers. The fresh-process figure of BM_OpenPeakMemory shows
// the cold case.
// The archive benchmarks also run for at least two seconds per repetition, so
// that every repetition averages several opens or saves.
#define QM_BENCH(fn) BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0)
QM_BENCH(BM_Baseline_LoadAndCopy)->MinTime(2.0);
QM_BENCH(BM_Baseline_LoadAndCopyToStream)->MinTime(2.0);
QM_BENCH(BM_Open)->MinTime(2.0);
QM_BENCH(BM_Save)->MinTime(2.0);
QM_BENCH(BM_SavePhases)->MinTime(2.0);
QM_BENCH(BM_SaveWithoutFsync)->MinTime(2.0);
QM_BENCH(BM_Dump)->ArgName("csv")->Arg(0)->Arg(1)->MinTime(2.0);
QM_BENCH(BM_Build)->ArgName("csv")->Arg(0)->Arg(1)->MinTime(2.0);
BENCHMARK(BM_OpenPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
QM_BENCH(BM_ReadRowStream100k);
QM_BENCH(BM_CommitShow100k);
QM_BENCH(BM_Commit100k);
QM_BENCH(BM_Show100k);
QM_BENCH(BM_Show60kNames);
QM_BENCH(BM_SelectFont60kNames);
QM_BENCH(BM_LeaveFont60kNames);

// ---------------------------------------------------------------------------
// Console output as usual, plus a summary of medians and target ratios.

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& args = run.run_name.args;
            Result& r = results_[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    r.medianMs = run.GetAdjustedRealTime();
                    r.medianCounters.clear();
                    for (const auto& [name, counter] : run.counters)
                        r.medianCounters[name] = counter.value;
                }
            } else {
                r.timesMs.push_back(run.GetAdjustedRealTime());
                for (const auto& [name, counter] : run.counters)
                    r.counters[name].push_back(counter.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary(std::ostream& out) const
    {
        const auto time = [&](const char* name) -> std::optional<double> {
            auto it = results_.find(name);
            if (it == results_.end())
                return std::nullopt;
            if (it->second.medianMs)
                return it->second.medianMs;
            return Median(it->second.timesMs);
        };
        const auto counter = [&](const char* name, const char* counterName) -> std::optional<double> {
            auto it = results_.find(name);
            if (it == results_.end())
                return std::nullopt;
            if (auto c = it->second.medianCounters.find(counterName); c != it->second.medianCounters.end())
                return c->second;
            if (auto c = it->second.counters.find(counterName); c != it->second.counters.end())
                return Median(c->second);
            return std::nullopt;
        };
        char line[256];
        const auto row = [&](const char* label, std::optional<double> ms) {
            if (!ms)
                return;
            std::snprintf(line, sizeof line, "  %-40s %10.1f ms\n", label, *ms);
            out << line;
        };
        const auto ratio = [&](const char* label, std::optional<double> a, std::optional<double> b, double target) {
            if (!a || !b || *b <= 0)
                return;
            const double r = *a / *b;
            std::snprintf(line, sizeof line, "  %-40s %10.2f x   target <= %.0fx: %s\n", label, r, target,
                          r <= target ? "met" : "MISSED");
            out << line;
        };

        out << "\nSummary (medians; archive " << kFonts << " fonts x " << kRowsPerFont << " rows, "
            << g_files.archiveSize / 1000000.0 << " MB)\n";
        const auto baseline = time("BM_Baseline_LoadAndCopy");
        const auto open = time("BM_Open");
        const auto save = time("BM_Save");
        row("baseline (load file + one copy)", baseline);
        row("  for reference: copy into a TMemoryStream", time("BM_Baseline_LoadAndCopyToStream"));
        row("open (LoadArchive)", open);
        row("open in a fresh process", time("BM_OpenPeakMemory"));
        row("save (SaveArchive)", save);
        row("  save phases: encode and assemble", counter("BM_SavePhases", "encode_ms"));
        row("  save phases: write file", counter("BM_SavePhases", "write_ms"));
        row("  save phases: fsync", counter("BM_SavePhases", "fsync_ms"));
        row("  save phases: close, rename, fsync folder", counter("BM_SavePhases", "close_rename_ms"));
        row("save without fsync", time("BM_SaveWithoutFsync"));
        const auto dumpJson = time("BM_Dump/csv:0");
        const auto dumpCsv = time("BM_Dump/csv:1");
        const auto buildJson = time("BM_Build/csv:0");
        const auto buildCsv = time("BM_Build/csv:1");
        row("dump to JSON (quillmark-cli dump)", dumpJson);
        row("dump to CSV", dumpCsv);
        row("build from JSON (quillmark-cli build)", buildJson);
        row("build from CSV", buildCsv);
        const auto readRows = time("BM_ReadRowStream100k");
        const auto commitShow = time("BM_CommitShow100k");
        row("ReadRowStream, 100k rows", readRows);
        row("CommitGrid + ShowRows, 100k rows", commitShow);
        row("  CommitGrid alone", time("BM_Commit100k"));
        row("  ShowRows alone", time("BM_Show100k"));
        row("ShowRows, 60,000 property names", time("BM_Show60kNames"));
        row("  SelectFont to that font", time("BM_SelectFont60kNames"));
        row("  SelectFont away from it", time("BM_LeaveFont60kNames"));
        out << "\n";
        ratio("open / baseline", open, baseline, 2);
        ratio("open in a fresh process / baseline", time("BM_OpenPeakMemory"), baseline, 2);
        ratio("save / baseline", save, baseline, 2);
        ratio("save without fsync / baseline", time("BM_SaveWithoutFsync"), baseline, 2);
        if (auto peak = counter("BM_OpenPeakMemory", "peak_ratio")) {
            std::snprintf(line, sizeof line, "  %-40s %10.2f x   target <= 5x: %s  (%.0f MB; whole process %.2f x)\n",
                          "peak memory of an open / file size", *peak, *peak <= 5 ? "met" : "MISSED",
                          counter("BM_OpenPeakMemory", "peak_MB").value_or(0),
                          counter("BM_OpenPeakMemory", "process_peak_ratio").value_or(0));
            out << line;
        }
        ratio("commit + show / ReadRowStream", commitShow, readRows, 2);
        ratio("dump JSON / open", dumpJson, open, 3);
        ratio("dump CSV / open", dumpCsv, open, 3);
        ratio("build JSON / save", buildJson, save, 3);
        ratio("build CSV / save", buildCsv, save, 3);
        ratio("build JSON / open", buildJson, open, 3);
        ratio("build CSV / open", buildCsv, open, 3);
    }

private:
    struct Result {
        std::optional<double> medianMs;
        std::map<std::string, double> medianCounters;
        std::vector<double> timesMs;
        std::map<std::string, std::vector<double>> counters;
    };
    static std::optional<double> Median(std::vector<double> v)
    {
        if (v.empty())
            return std::nullopt;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    std::map<std::string, Result> results_;
};

struct RemoveBenchDir {
    ~RemoveBenchDir()
    {
        if (!g_files.dir.empty()) {
            std::error_code ec;
            fs::remove_all(g_files.dir, ec);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Helpers for profiling by hand: write the synthetic archive to a file,
    // or open a file once and print its memory figures.
    if (argc == 2 && std::strncmp(argv[1], "--make-archive=", 15) == 0) {
        TDocument doc = bench::MakeDocument(kFonts, kRowsPerFont, kSeed);
        SaveArchive(doc, argv[1] + 15);
        return 0;
    }
    if (argc == 2 && std::strncmp(argv[1], "--peak-open=", 12) == 0)
        return PeakOpenChild(argv[1] + 12);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        RemoveBenchDir cleanup;
        PrepareArchive();
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintSummary(std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmark_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
