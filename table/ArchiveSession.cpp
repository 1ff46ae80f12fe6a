#include "ArchiveSession.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "archive/Format.h"
#include "table/FontTable.h"

namespace qm {

ArchiveSession::ArchiveSession()
{
    table_.SetPropertyCount(4);
    table_.SetRowCount(4);
}

void ArchiveSession::Open(Document loaded, Path path)
{
    CloseShownFont(doc_, table_);  // the table reads the shown font where it is
    doc_ = std::move(loaded);
    path_ = std::move(path);
    ForgetFound();
    SelectFont(doc_, table_, doc_.Fonts.empty() ? -1 : 0);
    if (history_)
        history_->MarkSaved();
}

void ArchiveSession::ShowFont(int index) { SelectFont(doc_, table_, index); }

void ArchiveSession::SaveTo(const Path& path)
{
    Commit();
    SaveArchive(doc_, path);
    if (history_)
        history_->MarkSaved();
}

void ArchiveSession::Close()
{
    CloseDocument(doc_, table_);
    path_.clear();
    ForgetFound();
}

void ArchiveSession::ForgetFound()
{
    found_.clear();
    foundAt_.reset();
}

ArchiveSession::FindResult ArchiveSession::Find(std::u16string_view text, FindStep step, std::optional<Cell> current)
{
    found_ = FindAll(doc_, table_, text);
    if (found_.empty()) {
        foundAt_.reset();
        return {};
    }
    const int shown = ShownFont();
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
        const auto it = std::lower_bound(found_.begin(), found_.end(), from);
        index = it == found_.end() ? 0 : static_cast<std::size_t>(it - found_.begin());
    } else {
        index = NextFound(found_, from, step == FindStep::Previous);
    }
    foundAt_ = found_[index];
    return {foundAt_, index + 1, found_.size()};
}

} // namespace qm
