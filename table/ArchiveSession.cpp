/*
 * Keeps the open document, its table and the find state together. Open, ShowFont (and so Commit
 * and SaveTo) and Close bump docStamp_, which together with the table's own stamp tells whether a
 * stored search still describes what the archive holds. Find searches on the caller's thread and
 * keeps its result as last_. StartFind runs the same search on a thread owned by a Running, and
 * its result becomes last_ only when EndRunning joins it after it finished unstopped. Find and
 * TakeFound then put the chosen places in found_, and GoTo steps through them from foundAt_.
 */
#include "ArchiveSession.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

#include "archive/Format.h"
#include "table/FontTable.h"

namespace qm {

ArchiveSession::ArchiveSession()
{
    table_.SetPropertyCount(4);
    table_.SetRowCount(4);
}

ArchiveSession::~ArchiveSession() { EndRunning(std::nullopt); }

void ArchiveSession::Open(Document loaded, Path path)
{
    // Any stamp taken before this no longer equals CurrentStamps, so a stored search is not reused
    // as if unchanged.
    ++docStamp_;
    CloseShownFont(doc_, table_);  // the table reads the shown font where it is
    doc_ = std::move(loaded);
    path_ = std::move(path);
    ForgetFound();
    SelectFont(doc_, table_, doc_.Fonts.empty() ? -1 : 0);
    if (history_)
        history_->MarkSaved();
}

void ArchiveSession::ShowFont(int index)
{
    ++docStamp_;
    SelectFont(doc_, table_, index);
}

void ArchiveSession::SaveTo(const Path& path)
{
    Commit();
    SaveArchive(doc_, path);
    if (history_)
        history_->MarkSaved();
}

void ArchiveSession::Close()
{
    ++docStamp_;
    CloseDocument(doc_, table_);
    path_.clear();
    ForgetFound();
}

void ArchiveSession::ForgetFound()
{
    EndRunning(std::nullopt);
    found_.reset();
    foundAt_.reset();
    last_.reset();
}

const std::vector<Found>& ArchiveSession::FoundPlaces() const
{
    static const std::vector<Found> kNone;
    return found_ ? *found_ : kNone;
}

bool ArchiveSession::FindTakesAWhile() const
{
    // The shown font counts through the table, which holds its rows as edited; every other font
    // counts its stored rows.
    std::size_t rows = static_cast<std::size_t>(table_.RowCount());
    for (std::size_t f = 0; f < doc_.FontCount(); ++f)
        if (static_cast<std::int64_t>(f) != doc_.ShownFont)
            rows += doc_.Fonts[f].Rows.size();
    return rows > kRowsFoundAtOnce;
}

void ArchiveSession::RunSearch(Running& running)
{
    const Search& search = running.search;
    search.scope->Prepare(&running.stop);
    std::vector<Found> found;
    // Looking again at each place found costs about what looking at a row
    // does: worth it only for fewer places than rows.
    const Search* base = running.base.get();
    if (base && base->found->size() <= search.scope->RowCount() && base->scope->SameAs(*search.scope))
        found = NarrowFound(*search.scope, search.text, *base->found, &running.stop);
    else
        found = FindAll(*search.scope, search.text, &running.stop);
    // The places and complete are written before done is released, so FindDone, reading done with
    // acquire, sees both. A stopped search still stores its partial places, but EndRunning keeps
    // only complete ones.
    running.search.found = std::make_shared<const std::vector<Found>>(std::move(found));
    running.complete = !running.stop.load();
    running.done.store(true, std::memory_order_release);
    // ready runs on the search's own thread, and only when the search was not stopped on the way.
    if (running.complete && running.ready)
        running.ready();
}

void ArchiveSession::StartFind(std::u16string text, std::function<void()> ready)
{
    EndRunning(std::nullopt);
    auto running = std::make_unique<Running>();
    running->search.text = std::move(text);
    running->search.scope = std::make_shared<FindScope>(doc_, table_, FindScope::TableRows::Later);
    // Stamps are taken with the scope, so a later Find can tell whether anything changed since
    // this search began.
    running->search.stamps = CurrentStamps();
    const std::u16string& wanted = running->search.text;
    // Only a non-empty earlier text that the new one extends can serve as base: "ab" after "a"
    // rechecks only the places of "a".
    if (last_ && !last_->text.empty() && wanted.starts_with(last_->text))
        running->base = last_;
    running->ready = std::move(ready);
    // The thread keeps a raw pointer. The Running stays at its heap address when the unique_ptr
    // moves into running_, and EndRunning joins the thread before running_ frees it.
    Running* const r = running.get();
    try {
        running->thread = std::thread([r] { RunSearch(*r); });
    } catch (const std::system_error&) {
        RunSearch(*r);  // no thread to be had: the search keeps this one waiting
    }
    // After the inline fallback, running_ holds a finished search, and the next EndRunning keeps
    // it as last_.
    running_ = std::move(running);
}

bool ArchiveSession::FindStarted(std::u16string_view text) const
{
    return running_ && running_->search.text == text;
}

bool ArchiveSession::FindDone(std::u16string_view text) const
{
    if (running_)
        return running_->search.text == text && running_->done.load(std::memory_order_acquire);
    // With nothing running, the text is done only if it is the last completed search.
    return last_ && last_->text == text;
}

void ArchiveSession::EndRunning(std::optional<std::u16string_view> wanted)
{
    if (!running_)
        return;
    // A search for the wanted text is left to finish; any other is told to stop. Both are joined.
    if (!wanted || running_->search.text != *wanted)
        running_->stop.store(true);
    if (running_->thread.joinable())
        running_->thread.join();
    if (running_->complete)
        last_ = std::make_shared<const Search>(std::move(running_->search));
    running_.reset();
}

ArchiveSession::FindResult ArchiveSession::Find(std::u16string_view text, FindStep step, std::optional<Cell> current)
{
    // A running search for this same text is waited for and, if it completed, becomes last_ for
    // the check below.
    EndRunning(text);
    // Nothing changed since the last search of this text: its places, without
    // a look at every row to tell so.
    if (last_ && last_->text == text && last_->stamps == CurrentStamps()) {
        found_ = last_->found;
        return GoTo(step, current);
    }
    auto scope = std::make_shared<FindScope>(doc_, table_);
    const bool same = last_ && last_->scope->SameAs(*scope);
    // Same text over a scope SameAs the last: the last places are reused even though the stamps
    // moved, and last_ keeps its old stamps.
    if (same && last_->text == text) {
        found_ = last_->found;
    } else {
        // Example: "cat" after "ca", with 120 places among 50000 rows, rechecks just those 120
        // places instead of every row.
        if (same && !last_->text.empty() && text.starts_with(last_->text) && last_->found->size() <= scope->RowCount())
            found_ = std::make_shared<const std::vector<Found>>(NarrowFound(*scope, text, *last_->found));
        else
            found_ = std::make_shared<const std::vector<Found>>(FindAll(*scope, text));
        // Only a search made anew here replaces last_, stamped with the state now.
        last_ = std::make_shared<const Search>(Search{std::u16string(text), std::move(scope), found_, CurrentStamps()});
    }
    return GoTo(step, current);
}

ArchiveSession::FindResult ArchiveSession::TakeFound(std::u16string_view text, std::optional<Cell> current)
{
    EndRunning(text);
    // No finished search of this text to take, so an ordinary Find, Here.
    if (!last_ || last_->text != text)
        return Find(text, FindStep::Here, current);
    found_ = last_->found;
    return GoTo(FindStep::Here, current);
}

ArchiveSession::FindResult ArchiveSession::GoTo(FindStep step, std::optional<Cell> current)
{
    const std::vector<Found>& found = *found_;
    if (found.empty()) {
        foundAt_.reset();
        return {};
    }
    const int shown = ShownFont();
    // With no font shown (-1), positions compare as if in font 0.
    const auto font = static_cast<std::uint32_t>(std::max(shown, 0));
    Found from = current ? Found::Cell(font, static_cast<std::uint32_t>(current->row),
                                       static_cast<std::uint32_t>(current->property))
                         : Found::Name(font);
    // From the place gone to last while the view is still there.
    if (foundAt_ && static_cast<int>(foundAt_->font) == shown &&
        (foundAt_->place == Found::Place::Name ||
         (current && static_cast<int>(foundAt_->row) == current->row &&
          static_cast<int>(foundAt_->property) == current->property)))
        from = *foundAt_;
    std::size_t index = 0;
    if (step == FindStep::Here) {
        // Relies on found being sorted by Found's order. Here takes the first place at or after
        // `from`, and wraps to the first place when none follows.
        const auto it = std::lower_bound(found.begin(), found.end(), from);
        index = it == found.end() ? 0 : static_cast<std::size_t>(it - found.begin());
    } else {
        index = NextFound(found, from, step == FindStep::Previous);
    }
    foundAt_ = found[index];
    // number counts from 1: index 0 of 7 places gives 1 of 7.
    return {foundAt_, index + 1, found.size()};
}

} // namespace qm
