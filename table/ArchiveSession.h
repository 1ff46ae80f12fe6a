#pragma once
// The open archive, apart from any window: the document and the file it was
// read from, the font the table shows, the table that shows it, whether it
// holds edits that no save has written, and the places a find found. A
// window shows it and forwards the user's actions to it; a test drives it
// alone.
#include <cstddef>
#include <optional>
#include <string_view>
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
    FindResult Find(std::u16string_view text, FindStep step, std::optional<Cell> current);
    // The places that the last find found.
    const std::vector<Found>& FoundPlaces() const { return found_; }

private:
    void ForgetFound();

    Document doc_;
    RowTable table_;
    Path path_;
    History* history_ = nullptr;
    std::vector<Found> found_;
    std::optional<Found> foundAt_;  // the place gone to last
};

} // namespace qm
