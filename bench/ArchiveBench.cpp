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
#include <functional>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SyntheticData.h"
#include "archive/Format.h"
#include "fonts/FontFiles.h"
#include "fonts/RowFonts.h"
#include "merge/ArchiveValues.h"
#include "merge/Diff.h"
#include "merge/Merge.h"
#include "table/ArchiveSession.h"
#include "table/RowTable.h"
#include "table/TableEdits.h"
#include "table/Find.h"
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
// Runs `write` in a child process, so that the memory it touches is not
// this process's, which measures afterwards; `what` names what it writes.
void WriteInChild(const char* what, const std::function<void()>& write)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int code = 0;
        try {
            write();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cannot write %s: %s\n", what, e.what());
            code = 1;
        }
        std::fflush(nullptr);
        std::_Exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(what) + " could not be written");
}

void PrepareArchive()
{
    const auto t0 = Clock::now();
    g_files.dir = MakeBenchDir();
    g_files.archive = g_files.dir / "compiled_fonts.bin";
    g_files.saved = g_files.dir / "saved_fonts.bin";
    g_files.phases = g_files.dir / "phases_fonts.bin";
    g_files.dumped = g_files.dir / "dumped_fonts.txt";
    g_files.built = g_files.dir / "built_fonts.bin";
    WriteInChild("the synthetic archive", [] {
        Document doc = bench::MakeDocument(kFonts, kRowsPerFont, kSeed);
        SaveArchive(doc, g_files.archive);
    });
    g_files.archiveSize = static_cast<std::size_t>(fs::file_size(g_files.archive));
    std::fprintf(stderr, "Synthetic archive: %zu fonts x %zu rows, %.1f MB, written to %s in %.1f s\n", kFonts,
                 kRowsPerFont, g_files.archiveSize / 1e6, g_files.archive.c_str(),
                 SecondsBetween(t0, Clock::now()));
}

// The document the save benchmarks write: the synthetic archive as opened.
Document& SaveDocument()
{
    static std::unique_ptr<Document> doc;
    if (!doc)
        doc = std::make_unique<Document>(LoadArchive(g_files.archive));
    return *doc;
}

// One font of 100,000 rows, an archive of it alone, and a table showing it.
struct TableData {
    FontRowList rows;
    std::unique_ptr<ByteBuffer> archive;
    Document doc;  // the one font
    RowTable table;
};

TableData& Table()
{
    static std::unique_ptr<TableData> table = [] {
        auto t = std::make_unique<TableData>();
        t->rows = bench::MakeRows(kTableRows, 77);
        Document doc;
        Font& font = doc.Fonts.emplace_back();
        font.Name = "Table";
        font.Rows = t->rows;
        t->archive = EncodeArchive(doc);
        t->doc = std::move(doc);
        SelectFont(t->doc, t->table, 0);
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
    Document doc;
    FontRows rows;  // font 0's rows as read (a commit keeps only the known properties)
    RowTable table;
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
        ByteBuffer in(file.b.data(), file.size());
        d->doc = ReadArchive(in);
        d->rows = d->doc.Fonts[0].Rows;
        SelectFont(d->doc, d->table, 1);
        std::fprintf(stderr, "Many-names archive: %zu distinct property names, %.0f KB\n",
                     kManyNamesRows * kNamesPerRow, static_cast<double>(d->fileSize) / 1e3);
        return d;
    }();
    return *data;
}

// ---------------------------------------------------------------------------
// Measuring helpers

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

// The baseline: the file read into fresh memory and copied once into fresh
// memory, both under the page policy this program uses for large buffers
// (ByteBuffer: mapped directly, on huge pages). Returns its seconds; the
// buffers are released after the clock has stopped.
double TimeBaseline(const fs::path& path)
{
    ByteBuffer file;
    ByteBuffer copy;
    const auto t0 = Clock::now();
    file.ReadFile(path);
    copy.Write(file.Data(), file.Size());
    benchmark::DoNotOptimize(copy.Data());
    benchmark::ClobberMemory();
    return SecondsBetween(t0, Clock::now());
}

// Reading the file alone, into a ByteBuffer.
double TimeLoad(const fs::path& path)
{
    ByteBuffer file;
    const auto t0 = Clock::now();
    file.ReadFile(path);
    benchmark::DoNotOptimize(file.Data());
    benchmark::ClobberMemory();
    return SecondsBetween(t0, Clock::now());
}

// Times of several operations measured side by side, one of each per
// iteration, so that the load of a busy machine weighs on all of them
// alike. Reported as counters: the median of each operation (NAME_ms) and
// the median of the per-iteration ratios.
class SideBySide {
public:
    void Add(const std::string& name, double seconds) { ms_[name].push_back(seconds * 1e3); }
    // The ratio of `a` to the sum of the operations in `b`, iteration by iteration.
    void Ratio(const std::string& label, const std::string& a, std::initializer_list<std::string> b)
    {
        ratios_.push_back({label, a, std::vector<std::string>(b)});
    }
    void Report(benchmark::State& state) const
    {
        for (const auto& [name, values] : ms_)
            state.counters[name + "_ms"] = Median(values);
        for (const auto& r : ratios_) {
            const auto& top = ms_.at(r.a);
            std::vector<double> values;
            for (std::size_t i = 0; i < top.size(); ++i) {
                double bottom = 0;
                for (const auto& b : r.b)
                    bottom += ms_.at(b).at(i);
                values.push_back(top[i] / bottom);
            }
            state.counters[r.label] = Median(values);
        }
    }

private:
    struct RatioOf {
        std::string label, a;
        std::vector<std::string> b;
    };
    static double Median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    std::map<std::string, std::vector<double>> ms_;
    std::vector<RatioOf> ratios_;
};

// What "Save Changes" does once the file is chosen, step by step as
// MainWindow::saveChanges runs it (the dialogs and the font list left out):
// commit and show the shown font again, save, free the document, open the
// saved file again and show its first font.
void SaveLikeTheWindow(Document& doc, RowTable& table, const fs::path& target)
{
    SelectFont(doc, table, doc.ShownFont);
    SaveArchive(doc, target);
    CloseDocument(doc, table);
    doc = LoadArchive(target);
    SelectFont(doc, table, doc.FontCount() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------------------
// Baselines and the archive benchmarks. Every benchmark times itself, so
// that freeing what an iteration built is not counted.

void BM_Baseline_Load(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(TimeLoad(g_files.archive));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_Baseline_LoadAndCopy(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(TimeBaseline(g_files.archive));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// The baseline of the earlier figures, for comparison with them: the same
// with the copy going into fresh 4 KB pages, which this program never uses
// for a block this large.
void BM_Baseline_LoadAndCopy4K(benchmark::State& state)
{
    for (auto _ : state) {
        ByteBuffer file;
        const auto t0 = Clock::now();
        file.ReadFile(g_files.archive);
        FreshBuffer copy(file.Size());
        std::memcpy(copy.data(), file.Data(), file.Size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

void BM_Open(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Document doc = LoadArchive(g_files.archive);
        benchmark::DoNotOptimize(doc);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
        // doc is destroyed here, outside the measured time.
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// `step` (which returns its own time in seconds) side by side with the
// baseline and with reading the file alone; counters NAME_per_baseline and
// NAME_per_load.
//
// Each iteration first runs the baseline once unmeasured. The first large
// block on huge pages after a document was freed costs several times what
// later ones do (the kernel gathers free 2 MB blocks for it), so whatever
// comes first after the freeing would pay for the others; this way the
// baseline, the read and the step all run with huge pages at hand.
template <class Step>
void BesideTheBaseline(benchmark::State& state, const std::string& name, Step&& step)
{
    SideBySide pairs;
    for (auto _ : state) {
        TimeBaseline(g_files.archive);
        const double baseline = TimeBaseline(g_files.archive);
        const double load = TimeLoad(g_files.archive);
        const double seconds = step();
        pairs.Add("baseline", baseline);
        pairs.Add("load", load);
        pairs.Add(name, seconds);
        state.SetIterationTime(baseline + load + seconds);
    }
    pairs.Ratio(name + "_per_baseline", name, {"baseline"});
    pairs.Ratio(name + "_per_load", name, {"load"});
    pairs.Report(state);
}

// Open beside the baseline; the document is destroyed outside its time.
void BM_OpenVsBaseline(benchmark::State& state)
{
    BesideTheBaseline(state, "open", [] {
        const auto t0 = Clock::now();
        Document doc = LoadArchive(g_files.archive);
        benchmark::DoNotOptimize(doc);
        return SecondsBetween(t0, Clock::now());
    });
}

void BM_Save(benchmark::State& state)
{
    Document& doc = SaveDocument();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// SaveArchive beside the baseline.
void BM_SaveVsBaseline(benchmark::State& state)
{
    Document& doc = SaveDocument();
    BesideTheBaseline(state, "save", [&] {
        const auto t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        return SecondsBetween(t0, Clock::now());
    });
}

[[noreturn]] void Fail(const char* what, const fs::path& path)
{
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// The floor of a save: `size` bytes at `data` written to a new file and
// fsynced, then the file closed. Returns its seconds; the file is removed
// outside the clock.
// Writes all `size` bytes to `fd`, the file at `path`.
void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0)
            Fail("cannot write", path);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

double TimeWriteAndFsync(const std::uint8_t* data, std::size_t size)
{
    const fs::path temp = g_files.dir / ".write-fsync.tmp";
    const auto t0 = Clock::now();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        Fail("cannot create", temp);
    WriteAll(fd, data, size, temp);
    if (::fsync(fd) != 0)
        Fail("cannot fsync", temp);
    ::close(fd);
    const double seconds = SecondsBetween(t0, Clock::now());
    fs::remove(temp);
    return seconds;
}

// SaveArchive of the archive as opened, no edit, side by side with writing
// and fsyncing the file's own bytes (read once beforehand).
void BM_SaveUneditedVsWrite(benchmark::State& state)
{
    Document& doc = SaveDocument();
    ByteBuffer bytes;
    bytes.ReadFile(g_files.archive);
    SideBySide pairs;
    for (auto _ : state) {
        const double write = TimeWriteAndFsync(bytes.Data(), bytes.Size());
        const auto t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        const double save = SecondsBetween(t0, Clock::now());
        pairs.Add("write_fsync", write);
        pairs.Add("save", save);
        state.SetIterationTime(save);
    }
    pairs.Ratio("save_per_write_fsync", "save", {"write_fsync"});
    pairs.Report(state);
}

// The steps of a save, each timed: re-encoding the rows, assembling the
// archive, and replacing the file as SaveArchive does (new file beside the
// target, write, fsync, close, rename, fsync of the folder). With
// `syncToDisk` false the two fsyncs are left out, which shows what the save
// costs without waiting for the disk.
void SavePhases(benchmark::State& state, bool syncToDisk)
{
    Document& doc = SaveDocument();
    double encode = 0, write = 0, fsync = 0, replace = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::unique_ptr<ByteBuffer> archive = EncodeArchive(doc);
        const auto t2 = Clock::now();

        const fs::path temp = g_files.dir / ".phases.tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            Fail("cannot create", temp);
        WriteAll(fd, archive->Data(), archive->Size(), temp);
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

// The whole of "Save Changes" (see SaveLikeTheWindow) on the opened
// archive, side by side with what it is measured against: an open plus a
// SaveArchive. Each iteration opens the archive (timed: "open"), shows its
// first font, saves it (timed: "save_archive"), then runs the whole save
// over the same target (timed: "whole_save"); the document it leaves is
// destroyed outside the clock.
void BM_WholeSave(benchmark::State& state)
{
    SideBySide pairs;
    RowTable table;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Document doc = LoadArchive(g_files.archive);
        const double open = SecondsBetween(t0, Clock::now());
        SelectFont(doc, table, 0);
        t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        const double save = SecondsBetween(t0, Clock::now());
        t0 = Clock::now();
        SaveLikeTheWindow(doc, table, g_files.saved);
        const double whole = SecondsBetween(t0, Clock::now());
        pairs.Add("open", open);
        pairs.Add("save_archive", save);
        pairs.Add("whole_save", whole);
        state.SetIterationTime(whole);
        CloseDocument(doc, table);  // the table reads the document: it goes first
    }
    pairs.Ratio("whole_per_open_and_save", "whole_save", {"open", "save_archive"});
    pairs.Report(state);
}

// ---------------------------------------------------------------------------
// quillmark-cli's dump and build, as the program runs them: dump opens the
// archive and writes the text into a new file beside the output as it is
// made, which then replaces the output; build reads the text file, builds
// the document and saves it with SaveArchive. Compared with BM_Open and
// BM_Save, and side by side in BM_CliVsEditor.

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
        const Document doc = LoadArchive(g_files.archive);
        ByteBuffer out;
        text::DumpText(doc, format, text::TextCodePage(), out);
        out.WriteFile(path);
        std::fprintf(stderr, "%s: %.1f MB\n", path.filename().c_str(), out.Size() / 1e6);
        it = files.emplace(format, path).first;
    }
    return it->second;
}

void Dump(text::TextFormat format, const fs::path& output)
{
    const Document doc = LoadArchive(g_files.archive);
    SaveFileReplacing(output, [&](const ByteSink& write) { text::DumpText(doc, format, text::TextCodePage(), write); });
}

void Build(text::TextFormat format, const fs::path& input, const fs::path& output)
{
    ByteBuffer file;
    file.ReadFile(input);
    Document doc = text::BuildDocument(std::string_view(reinterpret_cast<const char*>(file.Data()), file.Size()),
                                        format, text::TextCodePage());
    SaveArchive(doc, output);
}

void BM_Dump(benchmark::State& state)
{
    const text::TextFormat format = FormatOf(state);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Dump(format, g_files.dumped);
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
        Build(format, input, g_files.built);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.archiveSize));
}

// Dump and build of JSON beside what they are measured against, taken in
// turn in every iteration: the open, the save of the unedited archive, and
// the least that writing each output takes (its bytes written and fsynced).
void BM_CliVsEditor(benchmark::State& state)
{
    const fs::path& json = TextFile(text::TextFormat::Json);
    ByteBuffer jsonBytes;
    jsonBytes.ReadFile(json);
    ByteBuffer archiveBytes;
    archiveBytes.ReadFile(g_files.archive);
    SideBySide pairs;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Document doc = LoadArchive(g_files.archive);
        pairs.Add("open", SecondsBetween(t0, Clock::now()));
        t0 = Clock::now();
        SaveArchive(doc, g_files.saved);
        pairs.Add("save", SecondsBetween(t0, Clock::now()));
        doc = Document();
        pairs.Add("write_json", TimeWriteAndFsync(jsonBytes.Data(), jsonBytes.Size()));
        pairs.Add("write_archive", TimeWriteAndFsync(archiveBytes.Data(), archiveBytes.Size()));
        t0 = Clock::now();
        Dump(text::TextFormat::Json, g_files.dumped);
        const double dump = SecondsBetween(t0, Clock::now());
        pairs.Add("dump", dump);
        t0 = Clock::now();
        Build(text::TextFormat::Json, json, g_files.built);
        pairs.Add("build", SecondsBetween(t0, Clock::now()));
        state.SetIterationTime(dump);
    }
    pairs.Ratio("dump_per_open", "dump", {"open"});
    pairs.Ratio("dump_per_open_and_write", "dump", {"open", "write_json"});
    pairs.Ratio("build_per_save", "build", {"save"});
    pairs.Ratio("build_per_write", "build", {"write_archive"});
    pairs.Report(state);
}

// Find over the whole 140 MB archive, its first font shown: a text found
// nowhere (every cell looked at), and one found in every row's file name.
void BM_FindAll(benchmark::State& state)
{
    Document& doc = SaveDocument();
    RowTable table;
    SelectFont(doc, table, 0);
    const std::u16string text = state.range(0) == 0 ? u"nowhere in it" : u".TTF";
    std::size_t found = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        found = FindAll(doc, table, text).size();
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
    }
    CloseShownFont(doc, table);
    state.counters["found"] = static_cast<double>(found);
}

// Typing a text into the find bar a letter at a time, in the 1,000,000-row
// archive (its first font shown) and in one of 100 rows: what each key
// costs the thread that takes the keys, and the search's own time until
// its places are in. Where a search takes a while (FindTakesAWhile) the
// key costs StartFind (a copy of what the archive holds), the search runs
// on its own thread, and TakeFound goes to the first place once it is in,
// as the window does; elsewhere the key costs the Find itself. Every search ends
// before the next key, so each one after the first narrows the one before.
// Counters: the first key of the first text typed (`first_*`) and the
// median over every key (`*_ms`); `go_ms`, TakeFound once the places are in.
void BM_FindTyped(benchmark::State& state)
{
    const bool big = state.range(0) != 0;
    const fs::path small = g_files.dir / "small_fonts.bin";
    if (!big && !fs::exists(small))
        SaveArchive(bench::MakeDocument(1, 100, kSeed), small);
    ArchiveSession session;
    session.Open(LoadArchive(big ? g_files.archive : small), big ? g_files.archive : small);
    const std::u16string texts[] = {u"nowhere in it", u".TTF"};
    std::vector<double> keys, searches, goes;
    double firstKey = -1, firstSearch = -1;
    for (auto _ : state) {
        double typed = 0;
        for (const std::u16string& text : texts) {
            for (std::size_t n = 1; n <= text.size(); ++n) {
                const std::u16string prefix = text.substr(0, n);
                double key = 0, search = 0;
                if (session.FindTakesAWhile()) {
                    auto done = std::make_shared<std::promise<void>>();
                    std::future<void> ready = done->get_future();
                    const auto t0 = Clock::now();
                    session.StartFind(prefix, [done] { done->set_value(); });
                    const auto t1 = Clock::now();
                    ready.wait();
                    const auto t2 = Clock::now();
                    session.TakeFound(prefix, ArchiveSession::Cell{0, 0});
                    const auto t3 = Clock::now();
                    key = SecondsBetween(t0, t1) * 1e3;
                    search = SecondsBetween(t0, t2) * 1e3;
                    goes.push_back(SecondsBetween(t2, t3) * 1e3);
                } else {
                    const auto t0 = Clock::now();
                    session.Find(prefix, ArchiveSession::FindStep::Here, ArchiveSession::Cell{0, 0});
                    key = search = SecondsBetween(t0, Clock::now()) * 1e3;
                }
                if (firstKey < 0) {
                    firstKey = key;
                    firstSearch = search;
                }
                keys.push_back(key);
                searches.push_back(search);
                typed += search / 1e3;
            }
            // The bar emptied before the next text, as select-all and typing does.
            session.Find(u"", ArchiveSession::FindStep::Here, std::nullopt);
        }
        state.SetIterationTime(typed);
    }
    const auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["first_key_ms"] = firstKey;
    state.counters["first_search_ms"] = firstSearch;
    state.counters["key_ms"] = median(keys);
    state.counters["max_key_ms"] = keys.empty() ? 0.0 : *std::max_element(keys.begin(), keys.end());
    state.counters["search_ms"] = median(searches);
    state.counters["go_ms"] = median(goes);
}

// Archives under version control: the synthetic archive as values, and two
// copies of it with 200 values changed each, on rows spread over the fonts
// (DrawScale flipped on one side, Language changed on the other).
struct VersionedValues {
    merge::ArchiveValues base;
    merge::ArchiveValues ours;
    merge::ArchiveValues theirs;
};

VersionedValues& Versions()
{
    static std::unique_ptr<VersionedValues> v;
    if (!v) {
        v = std::make_unique<VersionedValues>();
        v->base = merge::ValuesOf(SaveDocument());
        v->ours = v->base;
        v->theirs = v->base;
        const std::size_t fonts = v->base.fonts.size();
        for (std::size_t k = 0; k < 200; ++k) {
            merge::FontValues& o = v->ours.fonts[(k * 7919) % fonts];
            merge::FontValues& t = v->theirs.fonts[(k * 104729 + 3) % fonts];
            if (!o.rows.empty()) {
                merge::RowValues row = o.rows[(k * 31) % o.rows.size()];
                row[3].number ^= 1;
                o.rows.Set((k * 31) % o.rows.size(), row);
            }
            if (!t.rows.empty()) {
                merge::RowValues row = t.rows[(k * 37) % t.rows.size()];
                row[1].text += "x";
                t.rows.Set((k * 37) % t.rows.size(), row);
            }
        }
    }
    return *v;
}

// diff of the archive and the copy with DrawScale changed, as text.
void BM_Diff(benchmark::State& state)
{
    const VersionedValues& v = Versions();
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::string text = merge::FormatDiff(merge::Diff(v.base, v.ours), v.base, v.ours, text::TextCodePage());
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// merge of the two copies, and the bytes of the merged archive.
void BM_Merge(benchmark::State& state)
{
    const VersionedValues& v = Versions();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const merge::MergeResult result = merge::Merge(v.base, v.ours, v.theirs, merge::Side::Ours, text::TextCodePage());
        size = merge::EncodeValues(result.merged)->Size();
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
        benchmark::DoNotOptimize(result.conflicts.size());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// ---------------------------------------------------------------------------
// Fresh processes: this program started again with a --child-... argument,
// so that nothing measured before counts (memory, reused heap).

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

// Sets the process's peak resident size (VmHWM) back to its current size.
void ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// What a child process measured, printed for the parent: VmRSS and VmHWM
// before (kB), VmHWM now and the seconds. The child then ends at once:
// what it built need not be taken apart.
[[noreturn]] void ReportAndExit(long rssBefore, long hwmBefore, double seconds)
{
    std::printf("%ld %ld %ld %.9f\n", rssBefore, hwmBefore, StatusKb("VmHWM"), seconds);
    std::fflush(stdout);
    std::_Exit(0);
}

// --peak-open=PATH: one LoadArchive; prints VmRSS before, VmHWM before and
// after (kB) and the seconds.
int PeakOpenChild(const char* path)
{
    const long rssBefore = StatusKb("VmRSS");
    const long hwmBefore = StatusKb("VmHWM");
    const auto t0 = Clock::now();
    Document doc = LoadArchive(path);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(doc);
    ReportAndExit(rssBefore, hwmBefore, SecondsBetween(t0, t1));
}

// --peak-open-beside=PATH: opens PATH and keeps it, then opens it again
// beside it, as Open does while an archive is open; prints VmRSS before the
// first open, VmHWM before and after the second (kB) and its seconds.
int PeakOpenBesideChild(const char* path)
{
    const long rssBefore = StatusKb("VmRSS");
    const Document open = LoadArchive(path);
    benchmark::DoNotOptimize(open);
    const long hwmBefore = StatusKb("VmHWM");
    const auto t0 = Clock::now();
    Document doc = LoadArchive(path);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(doc);
    ReportAndExit(rssBefore, hwmBefore, SecondsBetween(t0, t1));
}

// --baseline-once=PATH: the baseline once; prints VmRSS before, VmHWM
// before and after (kB) and the seconds.
int BaselineChild(const char* path)
{
    const long rssBefore = StatusKb("VmRSS");
    const long hwmBefore = StatusKb("VmHWM");
    ByteBuffer file;
    ByteBuffer copy;
    const auto t0 = Clock::now();
    file.ReadFile(path);
    copy.Write(file.Data(), file.Size());
    benchmark::DoNotOptimize(copy.Data());
    const auto t1 = Clock::now();
    ReportAndExit(rssBefore, hwmBefore, SecondsBetween(t0, t1));
}

// --peak-save=PATH: opens PATH and shows its first font, then runs the whole
// save (SaveLikeTheWindow) onto PATH.saved; prints VmRSS before the save,
// VmHWM during it (kB) and its seconds.
int PeakSaveChild(const char* path)
{
    RowTable table;
    Document doc = LoadArchive(path);
    SelectFont(doc, table, 0);
    ResetPeak();
    const long rssBefore = StatusKb("VmRSS");
    const auto t0 = Clock::now();
    SaveLikeTheWindow(doc, table, std::string(path) + ".saved");
    const auto t1 = Clock::now();
    ReportAndExit(rssBefore, rssBefore, SecondsBetween(t0, t1));
}

// The CPU seconds this process has used, on all its threads.
double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// --cli=WHAT,FORMAT,INPUT,OUTPUT: one step of the command-line program in
// this fresh process: open (LoadArchive of INPUT), open-save (LoadArchive
// and SaveArchive onto OUTPUT), dump (as `quillmark-cli dump INPUT -o
// OUTPUT --format FORMAT` does it; dump-one-thread the same on one thread)
// or build (as `quillmark-cli build INPUT -o OUTPUT` does it; build-fully
// with nlohmann::json's reader alone, for JSON). Prints its
// CPU seconds (all threads), its wall seconds and VmHWM (kB).
int CliChild(const char* step)
{
    std::vector<std::string> parts;
    std::stringstream in(step);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    if (parts.size() != 4)
        return 2;
    const std::string& what = parts[0];
    const text::TextFormat format = parts[1] == "csv" ? text::TextFormat::Csv : text::TextFormat::Json;
    const fs::path input = parts[2], output = parts[3];
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    if (what == "open") {
        Document doc = LoadArchive(input);
        benchmark::DoNotOptimize(doc);
    } else if (what == "open-save") {
        Document doc = LoadArchive(input);
        SaveArchive(doc, output);
    } else if (what == "dump" || what == "dump-one-thread") {
        const Document doc = LoadArchive(input);
        const text::DumpPlan plan{what == "dump" ? 0u : 1u, 0};
        SaveFileReplacing(output, [&](const ByteSink& write) {
            if (format == text::TextFormat::Json)
                text::DumpJson(doc, text::TextCodePage(), write, plan);
            else
                text::DumpCsv(doc, text::TextCodePage(), write, plan);
        });
    } else if (what == "build") {
        Build(format, input, output);
    } else if (what == "build-fully") {  // by hand: JSON through nlohmann::json alone
        ByteBuffer file;
        file.ReadFile(input);
        Document doc = text::BuildFromJsonFully(
            std::string_view(reinterpret_cast<const char*>(file.Data()), file.Size()), text::TextCodePage());
        SaveArchive(doc, output);
    } else {
        return 2;
    }
    const double wall = SecondsBetween(t0, Clock::now());
    std::printf("%.9f %.9f %ld\n", CpuSeconds() - cpu0, wall, StatusKb("VmHWM"));
    std::fflush(stdout);
    std::_Exit(0);
}

struct ChildResult {
    long rssBeforeKb = 0, hwmBeforeKb = 0, hwmAfterKb = 0;
    double seconds = 0;
};

// What this program started again with the arguments `args` printed; it
// must end with 0.
std::string ChildOutput(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>("quillmark_bench")};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv("/proc/self/exe", argv.data());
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child " + (args.empty() ? std::string() : args[0]) + " failed: " + out);
    return out;
}

std::string ChildOutput(const std::string& arg) { return ChildOutput(std::vector<std::string>{arg}); }

ChildResult RunChild(const std::string& option)
{
    const std::string out = ChildOutput(option + "=" + g_files.archive.string());
    ChildResult r;
    std::istringstream in(out);
    if (!(in >> r.rssBeforeKb >> r.hwmBeforeKb >> r.hwmAfterKb >> r.seconds))
        throw std::runtime_error("the child " + option + " printed: " + out);
    return r;
}

struct CliResult {
    double cpu = 0, wall = 0;
    long hwmKb = 0;
};

CliResult RunCliChild(const std::string& what, text::TextFormat format, const fs::path& input, const fs::path& output)
{
    const std::string out = ChildOutput("--cli=" + what + "," + (format == text::TextFormat::Csv ? "csv" : "json") + "," +
                                        input.string() + "," + output.string());
    CliResult r;
    std::istringstream in(out);
    if (!(in >> r.cpu >> r.wall >> r.hwmKb))
        throw std::runtime_error("the child --cli=" + what + " printed: " + out);
    return r;
}

double FileRatio(long kb) { return static_cast<double>(kb) * 1024.0 / static_cast<double>(g_files.archiveSize); }

// An open in a fresh process, and its peak memory.
void BM_OpenPeakMemory(benchmark::State& state)
{
    ChildResult last;
    for (auto _ : state) {
        last = RunChild("--peak-open");
        state.SetIterationTime(last.seconds);
    }
    const double peak = static_cast<double>(last.hwmAfterKb - last.rssBeforeKb) * 1024.0;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_ratio"] = peak / static_cast<double>(g_files.archiveSize);
    state.counters["process_peak_ratio"] = FileRatio(last.hwmAfterKb);
}

// An open while another document is open, in a fresh process: the peak of
// the process above what it held before either open.
void BM_OpenBesidePeakMemory(benchmark::State& state)
{
    ChildResult last;
    for (auto _ : state) {
        last = RunChild("--peak-open-beside");
        state.SetIterationTime(last.seconds);
    }
    state.counters["peak_ratio"] = FileRatio(last.hwmAfterKb - last.rssBeforeKb);
    state.counters["process_peak_ratio"] = FileRatio(last.hwmAfterKb);
}

// The baseline and an open, each in a fresh process, side by side.
void BM_FreshProcessOpenVsBaseline(benchmark::State& state)
{
    SideBySide pairs;
    for (auto _ : state) {
        const ChildResult baseline = RunChild("--baseline-once");
        const ChildResult open = RunChild("--peak-open");
        pairs.Add("baseline", baseline.seconds);
        pairs.Add("open", open.seconds);
        state.SetIterationTime(open.seconds);
    }
    pairs.Ratio("open_per_baseline", "open", {"baseline"});
    pairs.Report(state);
}

// The whole save in a fresh process that has just opened the archive: the
// peak of the process during the save, against the file's size.
void BM_WholeSavePeakMemory(benchmark::State& state)
{
    ChildResult last;
    for (auto _ : state) {
        last = RunChild("--peak-save");
        state.SetIterationTime(last.seconds);
    }
    state.counters["before_ratio"] = FileRatio(last.rssBeforeKb);
    state.counters["process_peak_ratio"] = FileRatio(last.hwmAfterKb);
    state.counters["added_ratio"] = FileRatio(last.hwmAfterKb - last.rssBeforeKb);
}

// Dump and build, each in a fresh process, side by side with an open and
// with an open plus a save in fresh processes of their own: CPU time (all
// threads) and wall time of each step alone (the process's start left
// out), their ratios, and the peak of dump and build against the archive.
void BM_CliFreshProcess(benchmark::State& state)
{
    const text::TextFormat format = FormatOf(state);
    const fs::path& text = TextFile(format);
    SideBySide pairs;
    CliResult dump, build;
    for (auto _ : state) {
        const CliResult open = RunCliChild("open", format, g_files.archive, "-");
        const CliResult openSave = RunCliChild("open-save", format, g_files.archive, g_files.saved);
        dump = RunCliChild("dump", format, g_files.archive, g_files.dumped);
        const CliResult dumpOne = RunCliChild("dump-one-thread", format, g_files.archive, g_files.dumped);
        build = RunCliChild("build", format, text, g_files.built);
        pairs.Add("open_cpu", open.cpu);
        pairs.Add("open_wall", open.wall);
        pairs.Add("open_save_cpu", openSave.cpu);
        pairs.Add("open_save_wall", openSave.wall);
        pairs.Add("dump_cpu", dump.cpu);
        pairs.Add("dump_wall", dump.wall);
        pairs.Add("dump_one_thread_cpu", dumpOne.cpu);
        pairs.Add("dump_one_thread_wall", dumpOne.wall);
        pairs.Add("build_cpu", build.cpu);
        pairs.Add("build_wall", build.wall);
        state.SetIterationTime(build.wall);
    }
    pairs.Ratio("dump_cpu_per_open", "dump_cpu", {"open_cpu"});
    pairs.Ratio("dump_wall_per_open", "dump_wall", {"open_wall"});
    pairs.Ratio("dump_one_thread_cpu_per_open", "dump_one_thread_cpu", {"open_cpu"});
    pairs.Ratio("dump_one_thread_wall_per_open", "dump_one_thread_wall", {"open_wall"});
    pairs.Ratio("build_cpu_per_open_and_save", "build_cpu", {"open_save_cpu"});
    pairs.Ratio("build_wall_per_open_and_save", "build_wall", {"open_save_wall"});
    pairs.Report(state);
    state.counters["dump_peak_ratio"] = FileRatio(dump.hwmKb);
    state.counters["build_peak_ratio"] = FileRatio(build.hwmKb);
}

// ---------------------------------------------------------------------------
// check, diff and merge as a user runs them: quillmark-cli itself in a fresh
// process, side by side with opens of the same files in fresh processes.
// CPU time (user and system, all threads) and the peak resident size come
// from wait4.

// The synthetic archive as two sides change it under version control: 200
// values each, on rows spread over the fonts (DrawScale flipped on one side,
// Language changed on the other). Written in a child process, as the
// archive itself is.
struct SideFiles {
    fs::path ours, theirs, merged;
};

// Writes the two sides of `base` (see SideFiles).
void WriteSides(const fs::path& base, const fs::path& ours, const fs::path& theirs)
{
    for (int side = 0; side < 2; ++side) {
        Document doc = LoadArchive(base);
        const std::size_t fonts = doc.FontCount();
        for (std::size_t k = 0; k < 200; ++k) {
            FontRows& rows = doc.Fonts[side == 0 ? (k * 7919) % fonts : (k * 104729 + 3) % fonts].Rows;
            if (rows.empty())
                continue;
            const std::size_t r = side == 0 ? (k * 31) % rows.size() : (k * 37) % rows.size();
            FontRow row = rows.Row(r);
            for (Property& p : row) {
                if (side == 0 && p.Name == hash::kDrawScale)
                    p.Number ^= 1;
                if (side == 1 && p.Name == hash::kLanguage)
                    p.Text = ArchiveText(p.Text.str() + "x");
            }
            rows.Replace(r, std::move(row));
        }
        SaveArchive(doc, side == 0 ? ours : theirs);
    }
}

const SideFiles& Sides()
{
    static SideFiles sides;
    if (!sides.ours.empty())
        return sides;
    sides.ours = g_files.dir / "ours_fonts.bin";
    sides.theirs = g_files.dir / "theirs_fonts.bin";
    sides.merged = g_files.dir / "merged_fonts.bin";
    WriteInChild("the changed archives", [&] { WriteSides(g_files.archive, sides.ours, sides.theirs); });
    return sides;
}

struct ProcessCost {
    double cpuSeconds = 0;  // user and system
    double peakBytes = 0;   // the process's peak resident size
};

// --measure PROGRAM ARGS...: runs PROGRAM with ARGS, its output thrown
// away, and prints its CPU seconds (user and system), its peak resident
// size (kB) and its exit code. The measuring process is itself fresh and
// small: the peak that wait4 gives counts the memory of the process that
// forked, which Linux carries over an exec.
int MeasureChild(char** argv)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv);
        std::_Exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    std::printf("%.6f %ld %d\n", seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}

// Runs `program` with `args` in a fresh process (through --measure) and
// returns what it cost. Exit codes up to `okUpTo` count as done (check and
// diff end in 1 when they find changes).
ProcessCost RunProcess(const std::string& program, const std::vector<std::string>& args, int okUpTo)
{
    std::vector<std::string> measured{"--measure", program};
    measured.insert(measured.end(), args.begin(), args.end());
    const std::string out = ChildOutput(measured);
    ProcessCost cost;
    long peakKb = 0;
    int code = -1;
    std::istringstream in(out);
    if (!(in >> cost.cpuSeconds >> peakKb >> code) || code < 0 || code > okUpTo)
        throw std::runtime_error(program + " " + (args.empty() ? "" : args[0]) + " failed: " + out);
    cost.peakBytes = static_cast<double>(peakKb) * 1024.0;
    return cost;
}

// One open of `path` (LoadArchive) in a fresh process.
ProcessCost OpenProcess(const fs::path& path)
{
    return RunProcess("/proc/self/exe", {"--peak-open=" + path.string()}, 0);
}

// quillmark-cli as built beside this program, or another one that
// QM_BENCH_CLI names (to measure an earlier build the same way).
ProcessCost CliProcess(const std::vector<std::string>& args)
{
    const char* other = std::getenv("QM_BENCH_CLI");
    return RunProcess(other && *other ? other : QM_CLI_PATH, args, 1);
}

// Reports a command's CPU against the opens beside it and its peak against
// the file: both per iteration, medians; and the first iteration's ratio.
class ProcessFigures {
public:
    void Add(const ProcessCost& command, double opensCpu)
    {
        cpu_.push_back(command.cpuSeconds / opensCpu);
        peak_.push_back(command.peakBytes / static_cast<double>(g_files.archiveSize));
        commandMs_.push_back(command.cpuSeconds * 1e3);
        opensMs_.push_back(opensCpu * 1e3);
    }
    void Report(benchmark::State& state, const char* perOpens) const
    {
        state.counters[perOpens] = Median(cpu_);
        state.counters[std::string(perOpens) + "_first"] = cpu_.front();
        state.counters["peak_ratio"] = Median(peak_);
        state.counters["cpu_ms"] = Median(commandMs_);
        state.counters["opens_cpu_ms"] = Median(opensMs_);
    }

private:
    static double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    std::vector<double> cpu_, peak_, commandMs_, opensMs_;
};

// check of the archive beside one open of it.
void BM_CheckProcess(benchmark::State& state)
{
    ProcessFigures figures;
    for (auto _ : state) {
        const ProcessCost open = OpenProcess(g_files.archive);
        const ProcessCost check = CliProcess({"check", g_files.archive.string()});
        figures.Add(check, open.cpuSeconds);
        state.SetIterationTime(check.cpuSeconds);
    }
    figures.Report(state, "cpu_per_open");
}

// diff of the archive and one side beside an open of each.
void BM_DiffProcess(benchmark::State& state)
{
    const SideFiles& sides = Sides();
    ProcessFigures figures;
    for (auto _ : state) {
        const double opens = OpenProcess(g_files.archive).cpuSeconds + OpenProcess(sides.ours).cpuSeconds;
        const ProcessCost diff = CliProcess({"diff", g_files.archive.string(), sides.ours.string()});
        figures.Add(diff, opens);
        state.SetIterationTime(diff.cpuSeconds);
    }
    figures.Report(state, "cpu_per_two_opens");
}

// merge of both sides beside an open of each of the three files.
void BM_MergeProcess(benchmark::State& state)
{
    const SideFiles& sides = Sides();
    ProcessFigures figures;
    for (auto _ : state) {
        const double opens = OpenProcess(g_files.archive).cpuSeconds + OpenProcess(sides.ours).cpuSeconds +
                             OpenProcess(sides.theirs).cpuSeconds;
        const ProcessCost merge = CliProcess(
            {"merge", g_files.archive.string(), sides.ours.string(), sides.theirs.string(), "-o", sides.merged.string()});
        figures.Add(merge, opens);
        state.SetIterationTime(merge.cpuSeconds);
    }
    figures.Report(state, "cpu_per_three_opens");
}

// ---------------------------------------------------------------------------
// Font table benchmarks, 100,000 rows: reading the row stream, and the
// commit and the show as a font switch runs them.

// The archive of the 100,000-row font read and every row decoded, as an
// open and a show of the plain path decode them.
void BM_ReadRows100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const Document doc = ReadArchive(*table.archive);
        const FontRowList rows = doc.Fonts[0].Rows.Rows();
        benchmark::DoNotOptimize(rows.data());
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

// The shown font of 100,000 rows committed and shown again, as Save Changes
// does first; every row edited, so that every row is committed anew. The
// rows are put back outside the timing.
void EditEveryRow(TableData& table)
{
    table.doc.Fonts[0].Rows = table.rows;
    table.doc.ShownFont = -1;
    SelectFont(table.doc, table.table, 0);
    for (int r = 0; r < table.table.RowCount(); ++r)
        table.table.SetCell(r, 1, r % 2 ? u"en" : u"de");
}

void BM_CommitShow100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        EditEveryRow(table);
        const auto t0 = Clock::now();
        SelectFont(table.doc, table.table, 0);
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
        EditEveryRow(table);
        const auto t0 = Clock::now();
        SelectFont(table.doc, table.table, -1);
        const auto t1 = Clock::now();
        state.SetIterationTime(SecondsBetween(t0, t1));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTableRows));
}

void BM_Show100k(benchmark::State& state)
{
    TableData& table = Table();
    for (auto _ : state) {
        table.doc.ShownFont = -1;
        const auto t0 = Clock::now();
        SelectFont(table.doc, table.table, 0);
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

// The font of 60,000 property names. The show builds a table of 20 rows and
// 60,004 properties; the names find their places through an index, so the
// time grows with the number of names, not with its square.
void BM_Show60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state) {
        m.doc.Fonts[0].Rows = m.rows;
        m.doc.ShownFont = -1;
        TimeStep(state, [&] { SelectFont(m.doc, m.table, 0); });
    }
    // The four known properties and every other name: one property each.
    if (m.table.PropertyCount() != static_cast<int>(4 + kManyNamesRows * kNamesPerRow))
        state.SkipWithError("the show did not give every property name a column");
    state.counters["file_KB"] = static_cast<double>(m.fileSize) / 1e3;
}

// Outside the timing: the table shows the small font, whatever it showed
// before (dropped, not committed), and the many-names font has the rows it
// was read with.
void ShowSmallFont(ManyNamesData& m)
{
    m.doc.ShownFont = -1;
    SelectFont(m.doc, m.table, 1);
    m.doc.Fonts[0].Rows = m.rows;
}

// Clicking the font in the list: commits the small font shown so far and
// shows the many-names font.
void BM_SelectFont60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state) {
        ShowSmallFont(m);
        TimeStep(state, [&] { SelectFont(m.doc, m.table, 0); });
    }
}

// Clicking another font while the many-names font is shown: commits its
// table of 60,004 properties and shows the small font.
void BM_LeaveFont60kNames(benchmark::State& state)
{
    ManyNamesData& m = ManyNames();
    for (auto _ : state) {
        ShowSmallFont(m);
        SelectFont(m.doc, m.table, 0);
        TimeStep(state, [&] { SelectFont(m.doc, m.table, 1); });
    }
}

// ---------------------------------------------------------------------------
// The font table as the window drives it, on a font of 1,000,000 rows: font
// switches (SelectFont, which commits the shown font and shows the selected
// one) and the row commands.

constexpr std::size_t kBigRows = 1000000;
constexpr int kEditedRow = 500000;

struct BigFontData {
    Document doc;  // font 0 "Big": kBigRows rows; font 1 "Small": 100 rows
    RowTable table;
};

// A document of two fonts: `big` (kBigRows rows) and "Small" (100 rows).
std::unique_ptr<BigFontData> TwoFonts(const char* big, std::uint64_t seed)
{
    auto b = std::make_unique<BigFontData>();
    b->doc.Fonts.push_back({big, {}, {}, bench::MakeRows(kBigRows, seed)});
    b->doc.Fonts.push_back({"Small", {}, {}, bench::MakeRows(100, seed + 1)});
    return b;
}

BigFontData& BigFont()
{
    static std::unique_ptr<BigFontData> big = TwoFonts("Big", 91);
    return *big;
}

// Shows font `font` without committing what the table holds (as after an open).
void ShowAfresh(BigFontData& b, int font)
{
    b.doc.ShownFont = -1;
    SelectFont(b.doc, b.table, font);
}

// Small to Big: committing 100 rows, showing 1,000,000.
void BM_SwitchTo1M(benchmark::State& state)
{
    BigFontData& b = BigFont();
    ShowAfresh(b, 1);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SelectFont(b.doc, b.table, 0);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
        SelectFont(b.doc, b.table, 1);
    }
}

// Big to Small, Big not edited: committing 1,000,000 rows, showing 100.
void BM_SwitchFrom1M(benchmark::State& state)
{
    BigFontData& b = BigFont();
    for (auto _ : state) {
        SelectFont(b.doc, b.table, 0);
        const auto t0 = Clock::now();
        SelectFont(b.doc, b.table, 1);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
    }
}

// The same with one cell of Big edited (each time to another text).
void BM_SwitchFrom1MEdited(benchmark::State& state)
{
    BigFontData& b = BigFont();
    bool other = false;
    for (auto _ : state) {
        SelectFont(b.doc, b.table, 0);
        other = !other;
        b.table.SetCell(kEditedRow, 0, other ? u"fonts/latin/Edited_A.ttf" : u"fonts/latin/Edited_B.ttf");
        const auto t0 = Clock::now();
        SelectFont(b.doc, b.table, 1);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
    }
}

// Away from a 1,000,000-row font, not edited, whose first row holds a
// property beyond the schema's: every row has a fifth column to fill, so
// every row is committed anew. The font is put back outside the timing.
void BM_SwitchFrom1MWider(benchmark::State& state)
{
    static std::unique_ptr<BigFontData> wide = [] {
        auto b = TwoFonts("Wide", 93);
        FontRow first = b->doc.Fonts[0].Rows.Row(0);
        first.push_back(Property::OfUndecoded(0x0BADF00D, 0x10000000));
        b->doc.Fonts[0].Rows.Replace(0, std::move(first));
        return b;
    }();
    static const FontRows rows = wide->doc.Fonts[0].Rows;
    BigFontData& b = *wide;
    for (auto _ : state) {
        SelectFont(b.doc, b.table, 1);
        b.doc.Fonts[0].Rows = rows;
        ShowAfresh(b, 0);
        const auto t0 = Clock::now();
        SelectFont(b.doc, b.table, 1);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
    }
}

void BM_AddRow1M(benchmark::State& state)
{
    BigFontData& b = BigFont();
    ShowAfresh(b, 0);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        RowAddition(b.table).Apply(b.table);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
        RowDeletion(b.table.RowCount() - 1).Apply(b.table);
    }
    ShowAfresh(b, 0);  // the edits are not committed
}

// Deleting the second row: every row below it moves up.
void BM_DeleteRow1M(benchmark::State& state)
{
    BigFontData& b = BigFont();
    ShowAfresh(b, 0);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        RowDeletion(1).Apply(b.table);
        state.SetIterationTime(SecondsBetween(t0, Clock::now()));
        RowAddition(b.table).Apply(b.table);
    }
    ShowAfresh(b, 0);
}

// Add Row in a fresh process, right after the show of a font (as after an
// open): the row index has never grown, and nothing the benchmarks before
// did has warmed the heap or the pages. BM_AddRow1M above measures an Add
// Row that finds room made by the rows added and deleted before it.
constexpr int kRowsAdded = 10;

// --add-rows=ROWS: shows a font of ROWS rows, then adds kRowsAdded rows one
// by one as Add Row does; prints the seconds of the first and of the last.
int AddRowsChild(const char* rows)
{
    BigFontData b;
    b.doc.Fonts.push_back({"Font", {}, {}, bench::MakeRows(std::strtoull(rows, nullptr, 10), 97)});
    ShowAfresh(b, 0);
    double seconds[kRowsAdded] = {};
    for (double& s : seconds) {
        const auto t0 = Clock::now();
        RowAddition(b.table).Apply(b.table);
        s = SecondsBetween(t0, Clock::now());
    }
    std::printf("%.9f %.9f\n", seconds[0], seconds[kRowsAdded - 1]);
    std::fflush(stdout);
    std::_Exit(0);
}

// The first and the tenth Add Row after the show of a font of range(0) rows,
// each iteration in a fresh process; counters first_ms and tenth_ms
// (medians), the time the first.
void BM_AddRowAfterShow(benchmark::State& state)
{
    SideBySide steps;
    for (auto _ : state) {
        const std::string out = ChildOutput("--add-rows=" + std::to_string(state.range(0)));
        std::istringstream in(out);
        double first = 0, tenth = 0;
        if (!(in >> first >> tenth))
            throw std::runtime_error("the child --add-rows printed: " + out);
        steps.Add("first", first);
        steps.Add("tenth", tenth);
        state.SetIterationTime(first);
    }
    steps.Report(state);
}

// ---------------------------------------------------------------------------
// The rows' font files (quillmark-cli fonts)

// The synthetic archive's 1M rows, each naming one of 20 font files (DejaVu's,
// copied into fonts/ beside the archive), written once.
struct FontFilesData {
    fs::path archive;
    std::size_t size = 0;
};

FontFilesData& FontFilesArchive()
{
    static FontFilesData data;
    if (!data.archive.empty())
        return data;
    const fs::path dir = g_files.dir / "font-files";
    fs::create_directories(dir / "fonts");
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator("/usr/share/fonts/truetype/dejavu"))
        if (entry.path().extension() == ".ttf")
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    if (sources.size() < 20)
        throw std::runtime_error("the font files benchmark needs 20 DejaVu fonts (fonts-dejavu-core)");
    for (std::size_t i = 0; i < 20; ++i)
        fs::copy_file(sources[i], dir / "fonts" / ("font" + std::to_string(i) + ".ttf"),
                      fs::copy_options::overwrite_existing);
    Document doc = LoadArchive(g_files.archive);
    FontRow scratch;
    std::size_t n = 0;
    for (Font& font : doc.Fonts) {
        FontRowList rows;
        for (std::size_t r = 0; r < font.Rows.size(); ++r, ++n) {
            FontRow row = font.Rows.Row(r, scratch);
            row[0].Text = ArchiveText("fonts/font" + std::to_string(n * 7 % 20) + ".ttf");
            rows.push_back(std::move(row));
        }
        font.Rows = FontRows(std::move(rows));
    }
    data.archive = dir / "compiled_fonts.bin";
    SaveArchive(doc, data.archive);
    data.size = static_cast<std::size_t>(fs::file_size(data.archive));
    return data;
}

// Opening the archive and checking every row's font file, beside opening it
// alone: check_per_open is how many opens the whole check costs, and
// files_read how many font files it read.
void BM_CheckFontFiles(benchmark::State& state)
{
    const FontFilesData& data = FontFilesArchive();
    SideBySide pairs;
    std::size_t filesRead = 0, rows = 0, faults = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            Document opened = LoadArchive(data.archive);
            benchmark::DoNotOptimize(opened);
        }
        const double open = SecondsBetween(t0, Clock::now());
        t0 = Clock::now();
        Document doc = LoadArchive(data.archive);
        fonts::RowFontChecker checker(fonts::DefaultRoots(data.archive));
        rows = faults = 0;
        fonts::CheckRowFonts(doc, checker, [&](std::size_t, std::size_t, const fonts::RowFontCheck& check) {
            ++rows;
            faults += fonts::IsFault(check.status);
        });
        const double check = SecondsBetween(t0, Clock::now());
        filesRead = checker.FilesRead();
        pairs.Add("open", open);
        pairs.Add("check", check);
        state.SetIterationTime(check);
    }
    pairs.Ratio("check_per_open", "check", {"open"});
    pairs.Report(state);
    state.counters["files_read"] = static_cast<double>(filesRead);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["faulty_rows"] = static_cast<double>(faults);
}

// Statistics of the repetitions besides mean, median and deviation: their
// spread.
void WithSpread(benchmark::internal::Benchmark* b)
{
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// Each benchmark first runs unmeasured for a second: on a virtual machine the
// first touches of memory (and of page cache) the process has not used yet
// can cost several times what later ones do, which would make the first
// repetitions outliers. The fresh-process benchmarks show the cold case.
// The archive benchmarks also run for at least two seconds per repetition, so
// that every repetition averages several opens or saves.
#define QM_BENCH(fn) \
    BENCHMARK(fn)->Apply(WithSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0)
#define QM_CHILD_BENCH(fn, n) \
    BENCHMARK(fn)->Apply(WithSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(n)
QM_BENCH(BM_Baseline_Load)->MinTime(2.0);
QM_BENCH(BM_Baseline_LoadAndCopy)->MinTime(2.0);
QM_BENCH(BM_Baseline_LoadAndCopy4K)->MinTime(2.0);
QM_BENCH(BM_Open)->MinTime(2.0);
QM_BENCH(BM_OpenVsBaseline)->MinTime(3.0);
QM_BENCH(BM_Save)->MinTime(2.0);
QM_BENCH(BM_SaveVsBaseline)->MinTime(2.0);
QM_BENCH(BM_SaveUneditedVsWrite)->MinTime(3.0);
QM_BENCH(BM_SavePhases)->MinTime(2.0);
QM_BENCH(BM_SaveWithoutFsync)->MinTime(2.0);
QM_BENCH(BM_Dump)->ArgName("csv")->Arg(0)->Arg(1)->MinTime(2.0);
QM_BENCH(BM_Build)->ArgName("csv")->Arg(0)->Arg(1)->MinTime(2.0);
QM_BENCH(BM_CliVsEditor)->MinTime(3.0);
QM_BENCH(BM_FindAll)->ArgName("common")->Arg(0)->Arg(1)->MinTime(2.0);
QM_BENCH(BM_FindTyped)->ArgName("rows1M")->Arg(0)->Arg(1)->MinTime(2.0);
QM_BENCH(BM_WholeSave)->MinTime(3.0);
QM_BENCH(BM_Diff)->MinTime(2.0);
QM_BENCH(BM_Merge)->MinTime(2.0);
QM_BENCH(BM_CheckFontFiles)->MinTime(2.0);
QM_CHILD_BENCH(BM_OpenPeakMemory, 1);
QM_CHILD_BENCH(BM_OpenBesidePeakMemory, 1);
QM_CHILD_BENCH(BM_FreshProcessOpenVsBaseline, 2);
QM_CHILD_BENCH(BM_WholeSavePeakMemory, 1);
QM_CHILD_BENCH(BM_CheckProcess, 5);
QM_CHILD_BENCH(BM_DiffProcess, 5);
QM_CHILD_BENCH(BM_MergeProcess, 5);
QM_CHILD_BENCH(BM_CliFreshProcess, 5)->ArgName("csv")->Arg(0)->Arg(1);
QM_BENCH(BM_ReadRows100k);
QM_BENCH(BM_CommitShow100k);
QM_BENCH(BM_Commit100k);
QM_BENCH(BM_Show100k);
QM_BENCH(BM_Show60kNames);
QM_BENCH(BM_SelectFont60kNames);
QM_BENCH(BM_LeaveFont60kNames);
QM_BENCH(BM_SwitchTo1M)->MinTime(1.0);
QM_BENCH(BM_SwitchFrom1M)->MinTime(1.0);
QM_BENCH(BM_SwitchFrom1MEdited)->MinTime(1.0);
QM_BENCH(BM_SwitchFrom1MWider)->MinTime(1.0);
QM_BENCH(BM_AddRow1M)->MinTime(1.0);
QM_BENCH(BM_DeleteRow1M)->MinTime(1.0);
QM_CHILD_BENCH(BM_AddRowAfterShow, 5)->ArgName("rows")->Arg(100)->Arg(1000000);

// ---------------------------------------------------------------------------
// Console output as usual, plus a summary: for every figure the median of
// the repetitions and their spread (lowest to highest), and the ratios
// against the targets.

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
                Stat& s = r.stats[run.aggregate_name];
                s.timeMs = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    s.counters[name] = counter.value;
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
        char line[320];
        // A figure: median and spread of a benchmark's time (counter empty)
        // or of one of its counters.
        struct Figure {
            double median = 0, min = 0, max = 0;
        };
        const auto figure = [&](const char* name, const char* counterName = nullptr) -> std::optional<Figure> {
            auto it = results_.find(name);
            if (it == results_.end())
                return std::nullopt;
            const Result& r = it->second;
            const auto stat = [&](const char* which) -> std::optional<double> {
                auto s = r.stats.find(which);
                if (s == r.stats.end())
                    return std::nullopt;
                if (!counterName)
                    return s->second.timeMs;
                auto c = s->second.counters.find(counterName);
                return c == s->second.counters.end() ? std::nullopt : std::optional<double>(c->second);
            };
            if (auto median = stat("median"))
                return Figure{*median, stat("min").value_or(*median), stat("max").value_or(*median)};
            std::vector<double> v = counterName ? std::vector<double>() : r.timesMs;
            if (counterName)
                if (auto c = r.counters.find(counterName); c != r.counters.end())
                    v = c->second;
            if (v.empty())
                return std::nullopt;
            std::sort(v.begin(), v.end());
            const std::size_t m = v.size() / 2;
            return Figure{v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2, v.front(), v.back()};
        };
        const auto row = [&](const char* label, std::optional<Figure> f, const char* unit = "ms") {
            if (!f)
                return;
            std::snprintf(line, sizeof line, "  %-52s %9.2f %-2s  (%.2f - %.2f)\n", label, f->median, unit, f->min,
                          f->max);
            out << line;
        };
        const auto target = [&](const char* label, std::optional<Figure> f, double limit, const char* unit) {
            if (!f)
                return;
            std::snprintf(line, sizeof line, "  %-52s %9.2f %-2s  (%.2f - %.2f)  target <= %g%s: %s\n", label,
                          f->median, unit, f->min, f->max, limit, unit, f->median <= limit ? "met" : "MISSED");
            out << line;
        };
        const auto quotient = [&](std::optional<Figure> a, std::optional<Figure> b) -> std::optional<Figure> {
            if (!a || !b || b->median <= 0)
                return std::nullopt;
            return Figure{a->median / b->median, a->min / b->max, a->max / b->min};
        };

        out << "\nSummary: medians of the repetitions (lowest - highest); archive " << kFonts << " fonts x "
            << kRowsPerFont << " rows, " << g_files.archiveSize / 1000000.0 << " MB\n";
        out << "Baselines\n";
        row("read the file (ReadFile)", figure("BM_Baseline_Load"));
        row("baseline: read the file + one copy (huge pages)", figure("BM_Baseline_LoadAndCopy"));
        row("earlier baseline: read + copy into 4 KB pages", figure("BM_Baseline_LoadAndCopy4K"));
        out << "Open and save\n";
        row("open (LoadArchive)", figure("BM_Open"));
        row("open in a fresh process", figure("BM_OpenPeakMemory"));
        row("save (SaveArchive)", figure("BM_Save"));
        row("  encode and assemble", figure("BM_SavePhases", "encode_ms"));
        row("  write file", figure("BM_SavePhases", "write_ms"));
        row("  fsync", figure("BM_SavePhases", "fsync_ms"));
        row("  close, rename, fsync folder", figure("BM_SavePhases", "close_rename_ms"));
        row("save without fsync", figure("BM_SaveWithoutFsync"));
        row("whole Save Changes, re-open included", figure("BM_WholeSave", "whole_save_ms"));
        row("  beside it: open", figure("BM_WholeSave", "open_ms"));
        row("  beside it: SaveArchive", figure("BM_WholeSave", "save_archive_ms"));
        out << "Ratios, measured side by side (median of the per-iteration ratios)\n";
        target("open / baseline", figure("BM_OpenVsBaseline", "open_per_baseline"), 1.5, "x");
        row("open / read the file", figure("BM_OpenVsBaseline", "open_per_load"), "x");
        row("open / baseline, each in a fresh process", figure("BM_FreshProcessOpenVsBaseline", "open_per_baseline"),
            "x");
        row("save / baseline", figure("BM_SaveVsBaseline", "save_per_baseline"), "x");
        row("save of the unedited archive", figure("BM_SaveUneditedVsWrite", "save_ms"));
        row("  beside it: write + fsync of the same bytes", figure("BM_SaveUneditedVsWrite", "write_fsync_ms"));
        target("save unedited / (write + fsync)", figure("BM_SaveUneditedVsWrite", "save_per_write_fsync"), 1.5, "x");
        row("save / read the file", figure("BM_SaveVsBaseline", "save_per_load"), "x");
        target("whole Save / (open + SaveArchive)", figure("BM_WholeSave", "whole_per_open_and_save"), 1.5, "x");
        row("open / earlier baseline (4 KB pages)", quotient(figure("BM_Open"), figure("BM_Baseline_LoadAndCopy4K")),
            "x");
        out << "Memory, against the file's size\n";
        target("peak of an open (added by it)", figure("BM_OpenPeakMemory", "peak_ratio"), 1.2, "x");
        row("peak of an open (whole process)", figure("BM_OpenPeakMemory", "process_peak_ratio"), "x");
        target("peak of an open beside an open document", figure("BM_OpenBesidePeakMemory", "peak_ratio"), 2.3,
               "x");
        row("before a whole Save (document open)", figure("BM_WholeSavePeakMemory", "before_ratio"), "x");
        target("peak during a whole Save (whole process)", figure("BM_WholeSavePeakMemory", "process_peak_ratio"),
               1.5, "x");
        out << "Font table, 100,000 rows (plain paths)\n";
        row("ReadArchive + every row decoded", figure("BM_ReadRows100k"));
        row("commit (every row edited) and show", figure("BM_CommitShow100k"));
        row("  the commit alone", figure("BM_Commit100k"));
        row("  the show alone", figure("BM_Show100k"));
        row("commit + show / read and decode", quotient(figure("BM_CommitShow100k"), figure("BM_ReadRows100k")),
            "x");
        row("Show, 60,000 property names", figure("BM_Show60kNames"));
        row("  SelectFont to that font", figure("BM_SelectFont60kNames"));
        row("  SelectFont away from it", figure("BM_LeaveFont60kNames"));
        out << "Font table, a font of 1,000,000 rows\n";
        target("switch to it (commit 100 rows, show it)", figure("BM_SwitchTo1M"), 100, "ms");
        target("switch away, not edited (commit it)", figure("BM_SwitchFrom1M"), 100, "ms");
        target("switch away, one cell edited", figure("BM_SwitchFrom1MEdited"), 200, "ms");
        row("switch away, a fifth column (every row anew)", figure("BM_SwitchFrom1MWider"));
        target("Add Row, the first after the show (fresh process)",
               figure("BM_AddRowAfterShow/rows:1000000", "first_ms"), 50, "ms");
        row("  the tenth", figure("BM_AddRowAfterShow/rows:1000000", "tenth_ms"));
        row("  the first, against the same on 100 rows",
            quotient(figure("BM_AddRowAfterShow/rows:1000000", "first_ms"),
                     figure("BM_AddRowAfterShow/rows:100", "first_ms")),
            "x");
        row("Add Row, more rows added and deleted before", figure("BM_AddRow1M"));
        target("Delete Row (the second row)", figure("BM_DeleteRow1M"), 50, "ms");
        out << "Find, the whole archive\n";
        target("a text found nowhere", figure("BM_FindAll/common:0"), 300, "ms");
        target("a text in every row", figure("BM_FindAll/common:1"), 300, "ms");
        out << "Find as the user types (a key's wait / the search), first key and median\n";
        target("1M rows: the first key's wait", figure("BM_FindTyped/rows1M:1", "first_key_ms"), 16, "ms");
        target("1M rows: a key's wait", figure("BM_FindTyped/rows1M:1", "key_ms"), 16, "ms");
        row("1M rows: the longest wait for a key", figure("BM_FindTyped/rows1M:1", "max_key_ms"));
        row("1M rows: the first key's search", figure("BM_FindTyped/rows1M:1", "first_search_ms"));
        row("1M rows: a key's search", figure("BM_FindTyped/rows1M:1", "search_ms"));
        row("1M rows: going to the first place once found", figure("BM_FindTyped/rows1M:1", "go_ms"));
        row("100 rows: the first key's wait (the search)", figure("BM_FindTyped/rows1M:0", "first_key_ms"));
        row("100 rows: a key's wait (the search)", figure("BM_FindTyped/rows1M:0", "key_ms"));
        out << "quillmark-cli\n";
        row("dump to JSON", figure("BM_Dump/csv:0"));
        row("dump to CSV", figure("BM_Dump/csv:1"));
        row("build from JSON", figure("BM_Build/csv:0"));
        row("build from CSV", figure("BM_Build/csv:1"));
        row("dump JSON / open", quotient(figure("BM_Dump/csv:0"), figure("BM_Open")), "x");
        row("dump CSV / open", quotient(figure("BM_Dump/csv:1"), figure("BM_Open")), "x");
        row("build JSON / save", quotient(figure("BM_Build/csv:0"), figure("BM_Save")), "x");
        row("build CSV / save", quotient(figure("BM_Build/csv:1"), figure("BM_Save")), "x");
        out << "quillmark-cli, side by side with the editor's open and save (JSON)\n";
        target("dump / open", figure("BM_CliVsEditor", "dump_per_open"), 2, "x");
        row("dump / (open + write and fsync of the text)", figure("BM_CliVsEditor", "dump_per_open_and_write"), "x");
        target("build / save of the unedited archive", figure("BM_CliVsEditor", "build_per_save"), 2, "x");
        row("build / write and fsync of the archive", figure("BM_CliVsEditor", "build_per_write"), "x");
        row("dump", figure("BM_CliVsEditor", "dump_ms"));
        row("build", figure("BM_CliVsEditor", "build_ms"));
        row("open", figure("BM_CliVsEditor", "open_ms"));
        row("save", figure("BM_CliVsEditor", "save_ms"));
        out << "quillmark-cli check, diff and merge, each in a fresh process beside opens in fresh processes (CPU)\n";
        target("check / open", figure("BM_CheckProcess", "cpu_per_open"), 3, "x");
        row("  the first run", figure("BM_CheckProcess", "cpu_per_open_first"), "x");
        target("  peak / file", figure("BM_CheckProcess", "peak_ratio"), 1.2, "x");
        target("diff / two opens", figure("BM_DiffProcess", "cpu_per_two_opens"), 3, "x");
        row("  the first run", figure("BM_DiffProcess", "cpu_per_two_opens_first"), "x");
        target("  peak / one file", figure("BM_DiffProcess", "peak_ratio"), 2.4, "x");
        target("merge / three opens", figure("BM_MergeProcess", "cpu_per_three_opens"), 5, "x");
        row("  the first run", figure("BM_MergeProcess", "cpu_per_three_opens_first"), "x");
        target("  peak / one file", figure("BM_MergeProcess", "peak_ratio"), 4, "x");
        for (const char* form : {"json", "csv"}) {
            const std::string name = std::string("BM_CliFreshProcess/csv:") + (form[0] == 'j' ? "0" : "1");
            const char* b = name.c_str();
            out << "quillmark-cli in fresh processes, " << form << " (CPU of all threads; wall)\n";
            row("open, CPU", figure(b, "open_cpu_ms"));
            row("open + save, CPU", figure(b, "open_save_cpu_ms"));
            row("dump, CPU / wall", figure(b, "dump_cpu_ms"));
            row("  wall", figure(b, "dump_wall_ms"));
            row("dump on one thread, CPU", figure(b, "dump_one_thread_cpu_ms"));
            row("  wall", figure(b, "dump_one_thread_wall_ms"));
            row("build, CPU", figure(b, "build_cpu_ms"));
            target("dump CPU / open CPU", figure(b, "dump_cpu_per_open"), 3, "x");
            row("dump wall / open wall", figure(b, "dump_wall_per_open"), "x");
            row("dump on one thread, CPU / open CPU", figure(b, "dump_one_thread_cpu_per_open"), "x");
            row("dump on one thread, wall / open wall", figure(b, "dump_one_thread_wall_per_open"), "x");
            target("build CPU / (open + save) CPU", figure(b, "build_cpu_per_open_and_save"), 3, "x");
            row("build wall / (open + save) wall", figure(b, "build_wall_per_open_and_save"), "x");
            row("dump peak / archive", figure(b, "dump_peak_ratio"), "x");
            row("build peak / archive", figure(b, "build_peak_ratio"), "x");
        }
    }

private:
    struct Stat {
        double timeMs = 0;
        std::map<std::string, double> counters;
    };
    struct Result {
        std::map<std::string, Stat> stats;  // by aggregate: "median", "min", "max", ...
        std::vector<double> timesMs;
        std::map<std::string, std::vector<double>> counters;
    };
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
    // Helpers for profiling by hand: write the synthetic archive to a file
    // (and its two sides, as PATH.ours and PATH.theirs), or open a file once
    // and print its memory figures.
    if (argc == 2 && std::strncmp(argv[1], "--make-archive=", 15) == 0) {
        Document doc = bench::MakeDocument(kFonts, kRowsPerFont, kSeed);
        SaveArchive(doc, argv[1] + 15);
        return 0;
    }
    if (argc == 2 && std::strncmp(argv[1], "--make-sides=", 13) == 0) {
        WriteSides(argv[1] + 13, std::string(argv[1] + 13) + ".ours", std::string(argv[1] + 13) + ".theirs");
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0)
        return MeasureChild(argv + 2);
    if (argc == 2 && std::strncmp(argv[1], "--peak-open=", 12) == 0)
        return PeakOpenChild(argv[1] + 12);
    if (argc == 2 && std::strncmp(argv[1], "--peak-open-beside=", 19) == 0)
        return PeakOpenBesideChild(argv[1] + 19);
    if (argc == 2 && std::strncmp(argv[1], "--baseline-once=", 16) == 0)
        return BaselineChild(argv[1] + 16);
    if (argc == 2 && std::strncmp(argv[1], "--peak-save=", 12) == 0)
        return PeakSaveChild(argv[1] + 12);
    if (argc == 2 && std::strncmp(argv[1], "--add-rows=", 11) == 0)
        return AddRowsChild(argv[1] + 11);
    if (argc == 2 && std::strncmp(argv[1], "--cli=", 6) == 0)
        return CliChild(argv[1] + 6);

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
