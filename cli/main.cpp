// quillmark-cli: the archive as text and back, what a save would keep,
// archives under version control (diff, merge), and the rows' font files
// (fonts). The work is done by the layers (text/, merge/, fonts/); this file
// reads the command line, the files and standard input, and writes the
// results.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

#include <nlohmann/json.hpp>

#include "archive/Format.h"
#include "fonts/FontFiles.h"
#include "fonts/RowFonts.h"
#include "merge/ArchiveValues.h"
#include "merge/Diff.h"
#include "merge/Merge.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/TextRoutines.h"
#include "text/Check.h"
#include "text/TextError.h"
#include "text/TextForms.h"
#include "text/TextInput.h"

namespace {

using namespace qm;

// Exit codes.
constexpr int kOk = 0;
constexpr int kFailed = 1;      // dump, build: nothing or nothing complete was written
constexpr int kChanges = 1;     // check: a save would change the file; diff: the archives differ
constexpr int kConflicts = 1;   // merge: the output holds one side's value for each conflict
constexpr int kUnreadable = 2;  // check, diff, merge: a file is not an archive the editor can open
constexpr int kNotMerged = 2;   // merge: nothing was written (an input unreadable, OUT an input or unwritable)
constexpr int kFontFaults = 1;  // fonts: a row's file is missing, unreadable or lacks letters
constexpr int kUsage = 64;      // the command line is wrong

constexpr const char* kProgram = "quillmark-cli";

// A failure whose message is complete as it is.
struct Failure {
    int code;
    std::string message;
};

Path PathFromUtf8(const std::string& text) { return Path(std::u8string(text.begin(), text.end())); }

bool EndsWithNoCase(const std::string& text, const char* suffix)
{
    const std::string lower = LowerCase(text);
    const std::string s = suffix;
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
}

// A name as messages give it: standard input, or the path with the
// system's separators.
std::string DisplayName(const std::string& name)
{
    return name == "-" ? std::string("standard input") : PathToUtf8(PathFromUtf8(name));
}

// The whole file, or standard input for "-". Standard input is refused as
// soon as it cannot be text, and beyond its limit.
void ReadAll(const std::string& name, std::optional<text::TextFormat> format, ByteBuffer& text)
{
    if (name != "-") {
        text.ReadFile(PathFromUtf8(name));
        return;
    }
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    text::ReadTextStream(stdin, DisplayName(name), text::kStandardInputLimit, format, text);
}

// Refuses, before anything is read or written, an output that is the input
// file itself, under whatever name: writing it would destroy the input.
// `output` "" or "-" is standard output, `input` "-" standard input.
void RefuseOutputOverInput(const std::string& input, const std::string& output)
{
    const bool toStandardOutput = output.empty() || output == "-";
    const auto in = input == "-" ? IdentityOf(StandardStream::Input) : IdentityOf(PathFromUtf8(input));
    const auto out = toStandardOutput ? IdentityOf(StandardStream::Output) : IdentityOf(PathFromUtf8(output));
    if (!in || !out || *in != *out)
        return;
    // Paths are given whole.
    const auto quoted = [](const std::string& name) { return "\"" + DisplayName(name) + "\""; };
    std::string what;
    if (toStandardOutput)
        what = "standard output goes to the input file " + quoted(input);
    else if (input == "-")
        what = "the output " + quoted(output) + " is the file that standard input reads";
    else
        what = "the output " + quoted(output) + " is the input file " + quoted(input) + " itself";
    throw Failure{kFailed, what + "; nothing was written"};
}

// Into the file, replacing it once complete, or to standard output for ""
// and "-".
void WriteOut(const std::string& name, const void* data, std::size_t size)
{
    if (!name.empty() && name != "-") {
        SaveFileReplacing(PathFromUtf8(name), data, size);
        return;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (std::fwrite(data, 1, size, stdout) != size || std::fflush(stdout) != 0)
        throw Failure{kFailed, "cannot write to standard output"};
}

text::TextCodePage CodePage(const std::string& name)
{
    return name.empty() ? text::TextCodePage::Default() : text::TextCodePage::Named(name);
}

std::string DefaultCodePageText()
{
#ifdef _WIN32
    return "the system's ANSI code page, here " + text::TextCodePage::Default().Name();
#else
    return "windows-1252";
#endif
}

// The file's first bytes, enough to tell what it looks like; fewer or none
// when it is shorter or cannot be read.
std::string HeadOfFile(const std::string& name)
{
    std::ifstream in(PathFromUtf8(name), std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

// For a file that an archive command cannot read: when it begins as JSON or
// CSV text does, a failure that says so and which command takes it. The
// file is called `shown`.
void RefuseTextAsArchive(const std::string& shown, std::string_view head, int code)
{
    const text::FileKind kind = text::KindOfFile(head);
    if (kind != text::FileKind::JsonText && kind != text::FileKind::CsvText)
        return;
    throw Failure{code, shown + " looks like " + (kind == text::FileKind::JsonText ? "JSON" : "CSV") +
                            " text, not an archive: build turns it into one"};
}

// A read error names the file so: `"PATH" ends at byte ...`.
std::string QuotedName(const std::string& name) { return "\"" + DisplayName(name) + "\""; }

Document OpenArchive(const std::string& name)
{
    try {
        return LoadArchive(PathFromUtf8(name));
    } catch (const FileError&) {
        throw;
    } catch (const Exception& e) {
        RefuseTextAsArchive(DisplayName(name), HeadOfFile(name), kFailed);
        throw Failure{kFailed, DisplayName(name) + " is not an archive the editor can open: " + e.what()};
    }
}

struct Options {
    std::string input;
    std::string output;
    std::string format;
    std::string codePage;
    std::vector<std::string> files;  // diff, merge
    std::string take;                // merge
    std::string path;                // merge: the archive's name for the messages
    std::string root;                // fonts
};

int Dump(const Options& o)
{
    RefuseOutputOverInput(o.input, o.output);
    const text::TextCodePage codePage = CodePage(o.codePage);
    const bool csv = o.format.empty() ? EndsWithNoCase(o.output, ".csv") : o.format == "csv";
    const text::TextFormat format = csv ? text::TextFormat::Csv : text::TextFormat::Json;
    Document doc = OpenArchive(o.input);
    if (!o.output.empty() && o.output != "-") {
        // Into the file as it is made; put in place only once complete.
        SaveFileReplacing(PathFromUtf8(o.output),
                          [&](const ByteSink& write) { text::DumpText(doc, format, codePage, write); });
        return kOk;
    }
    // Standard output gets the text only once it is complete.
    ByteBuffer out;
    text::DumpText(doc, format, codePage, out);
    WriteOut(o.output, out.Data(), out.Size());
    return kOk;
}

int Build(const Options& o)
{
    if (o.output == "-")
        throw Failure{kUsage, "build writes an archive file: name it with -o FILE"};
    RefuseOutputOverInput(o.input, o.output);
    const text::TextCodePage codePage = CodePage(o.codePage);
    ByteBuffer file;
    Document doc;
    try {
        // The form: as the user says, else as the name's extension says,
        // else as the text begins.
        std::optional<text::TextFormat> format;
        if (!o.format.empty())
            format = o.format == "csv" ? text::TextFormat::Csv : text::TextFormat::Json;
        else if (EndsWithNoCase(o.input, ".csv"))
            format = text::TextFormat::Csv;
        else if (EndsWithNoCase(o.input, ".json"))
            format = text::TextFormat::Json;
        ReadAll(o.input, format, file);
        const std::string_view input(reinterpret_cast<const char*>(file.Data()), file.Size());
        if (!format)
            format = text::FormatOfText(input);
        doc = text::BuildDocument(input, *format, codePage);
    } catch (const text::TextError& e) {
        // (As much of standard input as was read is in `file`.)
        const std::string_view head(reinterpret_cast<const char*>(file.Data()), file.Size());
        if (text::KindOfFile(head) == text::FileKind::Archive)
            throw Failure{kFailed, DisplayName(o.input) + " looks like an archive, not JSON or CSV text: dump turns it "
                                                           "into text"};
        throw Failure{kFailed, DisplayName(o.input) + ": " + e.what()};
    }
    SaveArchive(doc, PathFromUtf8(o.output));
    return kOk;
}

int Check(const Options& o)
{
    auto read = std::make_shared<ByteBuffer>();
    try {
        read->ReadFile(PathFromUtf8(o.input));
    } catch (const Exception& e) {
        throw Failure{kUnreadable, e.what()};
    }
    const ByteBuffer& file = *read;
    text::CheckReport report;
    try {
        report = text::CheckArchive(read, QuotedName(o.input));
    } catch (const Exception& e) {
        RefuseTextAsArchive(DisplayName(o.input), std::string_view(reinterpret_cast<const char*>(file.Data()), file.Size()),
                            kUnreadable);
        throw Failure{kUnreadable, DisplayName(o.input) + " is not an archive the editor can open: " + e.what()};
    }
    const std::string text = text::FormatCheckReport(report, o.input);
    WriteOut("-", text.data(), text.size());
    return report.unchanged ? kOk : kChanges;
}

// What a save of the archive would write, for diff and merge. git names a
// file that is not there (a side of an added or deleted file) /dev/null: an
// archive without fonts. Messages call the file `shown`, and a read error
// `subject` (its name, unless it stands for another).
merge::ArchiveValues ValuesOfArchive(const std::string& name, const std::string& shown, const std::string& subject)
{
    if (name == "/dev/null")
        return {};
    Document doc;
    try {
        doc = LoadArchive(PathFromUtf8(name), subject);
    } catch (const FileError& e) {
        throw Failure{kUnreadable, shown + " cannot be read: " + e.what()};
    } catch (const Exception& e) {
        RefuseTextAsArchive(shown, HeadOfFile(name), kUnreadable);
        throw Failure{kUnreadable, shown + " is not an archive the editor can open: " + e.what()};
    }
    try {
        return merge::ValuesOf(doc);
    } catch (const Exception& e) {
        throw Failure{kUnreadable, shown + ": " + e.what()};
    }
}

int Diff(const Options& o)
{
    // OLD NEW, or as git's diff driver: PATH OLD-FILE OLD-HEX OLD-MODE
    // NEW-FILE NEW-HEX NEW-MODE.
    const bool gitDriver = o.files.size() == 7;
    if (o.files.size() != 2 && !gitDriver)
        throw Failure{kUsage, "diff compares two archives: quillmark-cli diff OLD NEW"};
    const std::string& oldName = gitDriver ? o.files[1] : o.files[0];
    const std::string& newName = gitDriver ? o.files[4] : o.files[1];
    const text::TextCodePage codePage = CodePage(o.codePage);
    const merge::ArchiveValues from = ValuesOfArchive(oldName, DisplayName(oldName), QuotedName(oldName));
    const merge::ArchiveValues to = ValuesOfArchive(newName, DisplayName(newName), QuotedName(newName));
    const merge::ArchiveDiff diff = merge::Diff(from, to);
    std::string out;
    if (o.format == "json") {
        out = merge::FormatDiffJson(diff, from, to, codePage);
    } else if (!diff.Same()) {
        const std::string oldLabel = gitDriver ? "a/" + o.files[0] : DisplayName(oldName);
        const std::string newLabel = gitDriver ? "b/" + o.files[0] : DisplayName(newName);
        out = "--- " + oldLabel + "\n+++ " + newLabel + "\n" + merge::FormatDiff(diff, from, to, codePage);
    }
    WriteOut("-", out.data(), out.size());
    // git takes any other status of its diff driver for a failure.
    return diff.Same() || gitDriver ? kOk : kChanges;
}

int Merge(const Options& o)
{
    // git's merge driver writes the result over OURS (%A); every input is
    // read whole before the output is replaced. BASE and THEIRS stay.
    try {
        RefuseOutputOverInput(o.files[0], o.output);
        RefuseOutputOverInput(o.files[2], o.output);
    } catch (Failure& f) {
        f.code = kNotMerged;
        throw;
    }
    // Under git the files are temporary copies: messages name them by the
    // archive they stand for (--path).
    const auto valuesOf = [&](const std::string& name, const char* role) {
        if (o.path.empty())
            return ValuesOfArchive(name, DisplayName(name), QuotedName(name));
        const std::string shown = std::string(role) + " of " + QuotedName(o.path);
        return ValuesOfArchive(name, shown, shown);
    };
    const std::string out = o.path.empty() ? QuotedName(o.output) : QuotedName(o.path);
    const text::TextCodePage codePage = CodePage(o.codePage);
    // git gives an empty file as BASE when both branches added the archive.
    std::error_code error;
    const bool noBase = std::filesystem::is_regular_file(PathFromUtf8(o.files[0]), error) &&
                        std::filesystem::file_size(PathFromUtf8(o.files[0]), error) == 0 && !error;
    const merge::ArchiveValues base = noBase ? merge::ArchiveValues{} : valuesOf(o.files[0], "BASE");
    const merge::ArchiveValues ours = valuesOf(o.files[1], "OURS");
    const merge::ArchiveValues theirs = valuesOf(o.files[2], "THEIRS");
    const merge::Side take = o.take == "theirs" ? merge::Side::Theirs : merge::Side::Ours;
    merge::MergeResult result;
    try {
        result = merge::Merge(base, ours, theirs, take, codePage);
        merge::SaveValues(result.merged, PathFromUtf8(o.output));
    } catch (const Exception& e) {
        throw Failure{kNotMerged, out + " was not merged: " + e.what()};
    }
    if (result.conflicts.empty())
        return kOk;
    const std::size_t count = result.conflicts.size();
    std::cerr << merge::FormatConflicts(result.conflicts) << kProgram << ": " << count
              << (count == 1 ? " conflict; " : " conflicts; ") << DisplayName(o.path.empty() ? o.output : o.path)
              << " holds " << (take == merge::Side::Ours ? "ours" : "theirs") << " for "
              << (count == 1 ? "it" : "each") << '\n';
    return kConflicts;
}

std::string Utf8Of(std::u32string_view letters)
{
    std::string out;
    for (char32_t c : letters)
        AppendUtf8(out, c);
    return out;
}

int Fonts(const Options& o)
{
    Document doc;
    try {
        doc = LoadArchive(PathFromUtf8(o.input), QuotedName(o.input));
    } catch (const FileError& e) {
        throw Failure{kUnreadable, DisplayName(o.input) + " cannot be read: " + e.what()};
    } catch (const Exception& e) {
        RefuseTextAsArchive(DisplayName(o.input), HeadOfFile(o.input), kUnreadable);
        throw Failure{kUnreadable, DisplayName(o.input) + " is not an archive the editor can open: " + e.what()};
    }
    fonts::RowFontChecker checker(o.root.empty() ? fonts::DefaultRoots(PathFromUtf8(o.input))
                                                 : std::vector<Path>{PathFromUtf8(o.root)});
    const bool json = o.format == "json";
    std::string out = json ? "{\"Rows\": [" : "";
    bool faults = false;
    bool first = true;
    fonts::CheckRowFonts(doc, checker, [&](std::size_t font, std::size_t rowIndex, const fonts::RowFontCheck& check) {
        faults = faults || fonts::IsFault(check.status);
        const std::string lacks = Utf8Of(check.lacks);
        if (json) {
            nlohmann::ordered_json row;
            row["Font"] = font + 1;
            row["Row"] = rowIndex + 1;
            row["FileName"] = check.fileName;
            row["Language"] = check.language;
            row["Path"] = check.path ? nlohmann::ordered_json(PathToUtf8(*check.path)) : nlohmann::ordered_json();
            row["Status"] = fonts::StatusName(check.status);
            row["Lacks"] = lacks;
            out += (first ? "\n  " : ",\n  ") + row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            out += FontLabel(font, doc.Fonts[font].Name.view()) + " row " + std::to_string(rowIndex + 1) +
                   ": " + "\"" + check.fileName + "\" \"" + check.language + "\"" + ": " +
                   std::string(fonts::StatusName(check.status)) + (lacks.empty() ? "" : " " + lacks) + "\n";
        }
        first = false;
    });
    if (json)
        out += first ? "]}\n" : "\n]}\n";
    WriteOut("-", out.data(), out.size());
    return faults ? kFontFaults : kOk;
}

// Help as a person reads it: each command's usage line as written for it,
// and positionals without CLI11's type and count (`TEXT x 3 REQUIRED`), as
// the usage line names each of them and all are needed.
class HelpFormatter : public CLI::Formatter {
public:
    void SetUsage(const std::string& command, std::string line) { usage_[command] = std::move(line); }

    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        const auto it = usage_.find(app->get_name());
        if (it == usage_.end())
            return CLI::Formatter::make_usage(app, std::move(name));
        return get_label("Usage") + ": " + it->second + "\n";
    }
    std::string make_option_opts(const CLI::Option* option) const override
    {
        return option->get_positional() ? std::string() : CLI::Formatter::make_option_opts(option);
    }

private:
    std::map<std::string, std::string> usage_;  // by the command's name
};

// "dump, build, check, diff, merge and fonts".
std::string CommandList(const CLI::App& app)
{
    const std::vector<const CLI::App*> commands = app.get_subcommands({});
    std::string list;
    for (std::size_t i = 0; i < commands.size(); ++i)
        list += (i == 0 ? "" : i + 1 == commands.size() ? " and " : ", ") + commands[i]->get_name();
    return list;
}

// The message for a command line that names no command: the first word
// that is no option is taken for a mistyped command.
std::string NoCommandMessage(const CLI::App& app, int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!word.empty() && word[0] != '-')
            return "unknown command \"" + word + "\"; the commands are " + CommandList(app);
    }
    return "no command given; the commands are " + CommandList(app);
}

int Run(int argc, char** argv)
{
    CLI::App app{"Quillmark's archive as text: dump compiled_fonts.bin to JSON or CSV, build it back, check "
                 "what the editor's save would keep, diff and merge archives, and check the rows' font files.",
                 kProgram};
    // Options are -x and --xx on every system: a path such as /work/a.json
    // is a path, also on Windows.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", std::string(kProgram) + " " QM_VERSION);
    app.require_subcommand(1);
    // Set before the commands are added, which take them over.
    const auto help = std::make_shared<HelpFormatter>();
    app.formatter(help);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string(kProgram) + ": " + e.what() + "\nRun with --help for more information.\n";
    });
    help->SetUsage(kProgram, std::string(kProgram) + " [OPTIONS] COMMAND ...");
    app.footer("Run `quillmark-cli COMMAND --help` for a command's options.\n"
               "Exit codes: 0 success; 1 failure (dump, build), a save would change the file (check), the "
               "archives differ (diff), conflicts (merge) or a row's font file is missing, unreadable or lacks "
               "letters (fonts); 2 check, diff, merge, fonts: a file cannot be read as an archive (merge: or "
               "nothing was written); 64 wrong command line.");

    Options o;
    const std::string codePageHelp =
        "Code page of the archive's 8-bit texts (default: " + DefaultCodePageText() +
        "). 1252 carries every byte; on Windows any installed code page can be named by number.";

    CLI::App* dump = app.add_subcommand("dump", "Write the archive as JSON (default) or CSV.");
    dump->add_option("ARCHIVE", o.input, "The archive to read.")->required();
    help->SetUsage("dump", std::string(kProgram) + " dump [OPTIONS] ARCHIVE");
    dump->add_option("-o,--output", o.output, "Where to write the text; - or none: standard output. "
                                              "An existing file is replaced only once the text is complete.")
        ->type_name("FILE");
    dump->add_option("--format", o.format, "json or csv (default: csv for an output name ending in .csv, else json).")
        ->check(CLI::IsMember({"json", "csv"}));
    dump->add_option("--codepage", o.codePage, codePageHelp)->type_name("PAGE");
    dump->footer("Exit codes: 0 written; 1 the archive cannot be read, the editor could not save it either, or the "
                 "output cannot be written; 64 wrong command line.");

    CLI::App* build = app.add_subcommand("build", "Write an archive from JSON or CSV, as the editor saves it.");
    build->add_option("TEXT", o.input, "The JSON or CSV file to read; - for standard input.")->required();
    build->add_option("-o,--output", o.output, "The archive to write (replaced atomically, as the editor saves).")
        ->required()
        ->type_name("ARCHIVE");
    help->SetUsage("build", std::string(kProgram) + " build [OPTIONS] TEXT -o ARCHIVE");
    build->add_option("--format", o.format, "json or csv (default: by the name's extension, else by the content).")
        ->check(CLI::IsMember({"json", "csv"}));
    build->add_option("--codepage", o.codePage, codePageHelp)->type_name("PAGE");
    build->footer("Exit codes: 0 written; 1 the text has an error (named by line and column) or the archive "
                  "cannot be written, and nothing was written; 64 wrong command line.");

    CLI::App* check = app.add_subcommand(
        "check", "Report the archive's fonts and rows, and whether opening and saving it in the editor keeps it byte "
                 "for byte.");
    check->add_option("ARCHIVE", o.input, "The archive to check.")->required();
    help->SetUsage("check", std::string(kProgram) + " check [OPTIONS] ARCHIVE");
    check->footer("Exit codes: 0 a save keeps the file byte for byte; 1 a save would change it (the report says "
                  "how) or fail; 2 the file cannot be read as an archive; 64 wrong command line.");

    CLI::App* diff = app.add_subcommand(
        "diff", "Show what changed between two archives: fonts added, removed, renamed or moved, rows added and "
                "removed, and each value changed, old -> new.");
    diff->add_option("OLD NEW", o.files,
                     "The two archives; or the seven arguments of a git diff driver (PATH OLD-FILE OLD-HEX "
                     "OLD-MODE NEW-FILE NEW-HEX NEW-MODE).")
        ->required()
        ->expected(2, 7);
    help->SetUsage("diff", std::string(kProgram) + " diff [OPTIONS] OLD NEW");
    diff->add_option("--format", o.format, "text or json (default: text).")->check(CLI::IsMember({"text", "json"}));
    diff->add_option("--codepage", o.codePage, codePageHelp)->type_name("PAGE");
    diff->footer("Exit codes: 0 the archives save to the same bytes; 1 they differ (0 as a git diff driver); 2 an "
                 "archive cannot be read; 64 wrong command line.");

    CLI::App* merge = app.add_subcommand(
        "merge", "Merge the changes of OURS and THEIRS since BASE, font by font and row by row (a git merge "
                 "driver: merge %O %A %B -o %A --path %P).");
    merge->add_option("BASE OURS THEIRS", o.files, "The common ancestor and the two sides.")
        ->required()
        ->expected(3);
    merge->add_option("-o,--output", o.output, "The merged archive (replaced atomically; may be OURS).")
        ->required()
        ->type_name("OUT");
    help->SetUsage("merge", std::string(kProgram) + " merge [OPTIONS] BASE OURS THEIRS -o OUT");
    merge->add_option("--take", o.take, "ours or theirs: the side whose value the output takes for a conflict "
                                        "(default: ours).")
        ->check(CLI::IsMember({"ours", "theirs"}));
    merge->add_option("--path", o.path, "The archive's name in the repository, for the messages (git's %P).")
        ->type_name("NAME");
    merge->add_option("--codepage", o.codePage, codePageHelp)->type_name("PAGE");
    merge->footer("Exit codes: 0 merged; 1 conflicts, listed on standard error, with ours (or --take's side) for "
                  "each in the output; 2 nothing was written: an archive cannot be read, or OUT is BASE or THEIRS or "
                  "cannot be written; 64 wrong command line.");

    CLI::App* fontsCommand = app.add_subcommand(
        "fonts", "Check the font file of each row: whether it is there, is a font, and has the letters of the "
                 "row's language.");
    fontsCommand->add_option("ARCHIVE", o.input, "The archive whose rows are checked.")->required();
    help->SetUsage("fonts", std::string(kProgram) + " fonts [OPTIONS] ARCHIVE");
    fontsCommand->add_option("--root", o.root, "The folder the rows' FileName values start from (default: the "
                                               "archive's folder or the first folder above it that holds the file).")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    fontsCommand->add_option("--format", o.format, "text or json (default: text).")
        ->check(CLI::IsMember({"text", "json"}));
    fontsCommand->footer("Statuses: ok, missing, unreadable (not a TrueType or OpenType font), lacks (with the "
                         "letters lacking), unknown-language.\nExit codes: 0 every row is ok or of an unknown "
                         "language; 1 a row's file is missing, unreadable or lacks letters; 2 the archive cannot be "
                         "read; 64 wrong command line.");

    for (CLI::App* command : {dump, build, check, diff, merge, fontsCommand})
        command->group("Commands");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0 && app.get_subcommands().empty()) {
            std::cerr << kProgram << ": " << NoCommandMessage(app, argc, argv)
                      << "\nRun with --help for more information.\n";
            return kUsage;
        }
        const int code = app.exit(e);
        return code == 0 ? kOk : kUsage;
    }

    try {
        if (*dump)
            return Dump(o);
        if (*build)
            return Build(o);
        if (*diff)
            return Diff(o);
        if (*merge)
            return Merge(o);
        if (*fontsCommand)
            return Fonts(o);
        return Check(o);
    } catch (const Failure& f) {
        std::cerr << kProgram << ": " << f.message << '\n';
        return f.code;
    } catch (const std::bad_alloc&) {
        std::cerr << kProgram << ": out of memory\n";
        return *check || *diff || *merge || *fontsCommand ? kUnreadable : kFailed;
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return *check || *diff || *merge || *fontsCommand ? kUnreadable : kFailed;
    }
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The arguments as UTF-8, whatever the ANSI code page holds.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 0; wide && i < count; ++i)
        args.push_back(qm::Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(wide[i]))));
    if (wide)
        LocalFree(wide);
    std::vector<char*> pointers;
    for (std::string& a : args)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    if (!args.empty()) {
        argc = static_cast<int>(args.size());
        argv = pointers.data();
    }
#endif
    return Run(argc, argv);
}
