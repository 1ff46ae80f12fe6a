#pragma once
// The open archive, apart from any window: the document and the file it was
// read from, the font the table shows, the table that shows it, whether it
// holds edits that no save has written, and the places a find found. A
// window shows it and forwards the user's actions to it; a test drives it
// alone.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "archive/Document.h"
#include "platform/Files.h"
#include "table/Find.h"
#include "table/RowTable.h"

namespace qm {

class ArchiveSession {
public:
    // Where the edit history stands against the last open or save: it is
    // the one answer to whether the archive holds unsaved edits. Undoing
    // back to where the last open or save left it leaves nothing unsaved;
    // redoing past it, or a new step, makes the edits unsaved again.
    // Opening and switching fonts are no change, and neither is the
    // commit's tidying of values the user did not touch.
    class History {
    public:
        virtual ~History() = default;
        virtual bool AtSaved() const = 0;
        // The document is the file now.
        virtual void MarkSaved() = 0;
    };

    // Nothing open: no fonts, and the table four empty rows of four unnamed
    // properties, showing no font (ShowsFont), as a window shows it before
    // any open.
    ArchiveSession();
    ArchiveSession(const ArchiveSession&) = delete;
    ArchiveSession& operator=(const ArchiveSession&) = delete;
    // Stops a search still running (StartFind) and waits for it.
    ~ArchiveSession();

    // From now on `history` (which outlives this) tells what is unsaved.
    void FollowHistory(History* history) { history_ = history; }

    bool IsOpen() const { return !path_.empty(); }
    // The file the document was read from; empty when none is open.
    const Path& FilePath() const { return path_; }
    const Document& Doc() const { return doc_; }
    RowTable& Table() { return table_; }
    const RowTable& Table() const { return table_; }
    // The font the table shows and will commit; -1 for none.
    int ShownFont() const { return doc_.ShownFont; }
    bool Unsaved() const { return history_ && !history_->AtSaved(); }

    // `loaded`, read from `path`, becomes the open archive, its first font
    // shown (if it has fonts), nothing unsaved. The caller reads the file
    // first, so that a file that cannot be read leaves the open archive as
    // it was.
    void Open(Document loaded, Path path);
    // Commits the table into the font shown so far and shows font `index`
    // (-1: none).
    void ShowFont(int index);
    // Commits the table into the shown font: the document holds every edit.
    void Commit() { ShowFont(ShownFont()); }
    // Writes the document, committed, to `path` (a temporary file that
    // replaces the file only once complete) and marks it saved. A failure
    // leaves the file as it was and the edits unsaved.
    void SaveTo(const Path& path);
    // Lets the archive go, all its memory freed: nothing open.
    void Close();

    // Find: where a find goes, given the text and the cell the view has
    // current in the shown font.
    enum class FindStep { Here, Next, Previous };
    struct Cell {
        int row = 0;
        int property = 0;
    };
    struct FindResult {
        std::optional<Found> place;  // none: the text is found nowhere
        std::size_t number = 0;      // the place's number among them, from 1
        std::size_t count = 0;       // the places found
    };
    // Looks for `text` (see FindAll) and goes to a place: Here, the first
    // place from where the last find went (while the view's current cell
    // is still there) or else from `current` on; Next and Previous, the
    // place after or before that, round the ends.
    // The search takes what a search started for the same text found, with
    // nothing changed since (waiting for it if it still runs), and for a
    // text that extends the one of the last search looks again only at
    // the places that one found.
    FindResult Find(std::u16string_view text, FindStep step, std::optional<Cell> current);
    // The places that the last find found.
    const std::vector<Found>& FoundPlaces() const;

    // Find as the user types, for an archive where a search takes a while
    // (FindTakesAWhile): looks for `text` on a thread of its own, in what
    // the archive holds now, and calls `ready` on that thread once the
    // places are in; a Find of the same text then takes them. A newer
    // StartFind or Find stops a search still running (without `ready`),
    // and so do Open and Close. Costs this thread a copy of the table's
    // row order, no search.
    void StartFind(std::u16string text, std::function<void()> ready);
    // Whether StartFind started a search for `text` that no Find, TakeFound,
    // StartFind, Open or Close has ended since.
    bool FindStarted(std::u16string_view text) const;
    // Whether the places of `text` that StartFind looks for are in, so
    // that a Find of it does not wait.
    bool FindDone(std::u16string_view text) const;
    // Find of `text`, Here, with the places that StartFind of it found:
    // the places as they were when it started, the first place to go to
    // from now on. (A Find looks again at what changed since.)
    FindResult TakeFound(std::u16string_view text, std::optional<Cell> current);
    // Whether the archive holds so many rows that a search may keep the
    // user waiting: more than kRowsFoundAtOnce, a few milliseconds of work.
    bool FindTakesAWhile() const;
    static constexpr std::size_t kRowsFoundAtOnce = 50000;

private:
    // A search and what it found.
    // What the document and the table held: the same pair, the same
    // archive and table.
    using Stamps = std::pair<std::uint64_t, std::uint64_t>;
    Stamps CurrentStamps() const { return {docStamp_, table_.Stamp()}; }
    struct Search {
        std::u16string text;
        std::shared_ptr<FindScope> scope;  // prepared
        std::shared_ptr<const std::vector<Found>> found;
        Stamps stamps;  // when the scope was taken
    };
    // A search on a thread of its own; what it reads belongs to it and is
    // released here, on this thread (the document's texts count their
    // users without atomics).
    struct Running {
        Search search;
        std::shared_ptr<const Search> base;  // found for a text `text` extends
        std::function<void()> ready;
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        bool complete = false;  // set before done: not stopped on the way
        std::thread thread;
    };
    static void RunSearch(Running& running);
    // Goes to a place of found_.
    FindResult GoTo(FindStep step, std::optional<Cell> current);
    // Ends the running search, if any: stopped unless it looks for
    // `wanted`, whose end it waits for; what it found completely becomes
    // the last search.
    void EndRunning(std::optional<std::u16string_view> wanted);
    void ForgetFound();

    Document doc_;
    RowTable table_;
    std::uint64_t docStamp_ = 0;  // counts what may have changed the document
    Path path_;
    History* history_ = nullptr;
    std::shared_ptr<const std::vector<Found>> found_;  // by the last Find
    std::optional<Found> foundAt_;  // the place gone to last
    std::shared_ptr<const Search> last_;  // the last search that looked through everything
    std::unique_ptr<Running> running_;
};

} // namespace qm
