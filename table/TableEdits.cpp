/*
 * Builds and replays the table's undoable changes. CellsEdit records, when it is made, a block,
 * the row count and the texts before and after. Apply and Revert write one set or the other
 * through RowTable::SetCells, after Fitting trims it to the cells the table has at that moment.
 * RowAddition and RowDeletion first check that the table still matches the place they were made,
 * and otherwise leave it alone. Every Apply and Revert works out its CursorPlace from the table
 * after the change, so that place lies on existing cells or is empty.
 */
#include "TableEdits.h"

#include <algorithm>
#include <climits>

namespace qm {

CellBlock CellBlock::Spanning(int row1, int property1, int row2, int property2)
{
    return {std::min(row1, row2), std::min(property1, property2), std::max(row1, row2), std::max(property1, property2)};
}

CellBlock CellsOf(const RowTable& table, CellBlock block)
{
    block.top = std::max(block.top, 0);
    block.left = std::max(block.left, 0);
    // On a table without rows bottom becomes -1, and without properties right does, so the block
    // is empty and a default CellBlock comes back; rows -3 to 10 on a 4-row table become 0 to 3.
    block.bottom = std::min(block.bottom, table.RowCount() - 1);
    block.right = std::min(block.right, table.PropertyCount() - 1);
    return block.Empty() ? CellBlock() : block;
}

CellTexts ReadCells(const RowTable& table, CellBlock block)
{
    block = CellsOf(table, block);
    CellTexts texts;
    texts.reserve(static_cast<std::size_t>(block.Rows()));
    for (int r = block.top; r <= block.bottom; ++r) {
        auto& line = texts.emplace_back();
        line.reserve(static_cast<std::size_t>(block.Properties()));
        for (int p = block.left; p <= block.right; ++p)
            line.push_back(table.Cell(r, p));
    }
    return texts;
}

bool CanDeleteRow(const RowTable& table, int row) { return row >= 1 && row < table.RowCount(); }

namespace {

// The rows of `texts` that lie on rows the table has, and the cells of them
// that lie on its properties, from (row, property).
CellTexts Fitting(const RowTable& table, int row, int property, const CellTexts& texts)
{
    CellTexts fitting;
    // The count is zero or negative when `row` is at or past the end, and then the loop adds
    // nothing: 5 lines from row 8 of a 10-row table keep 2.
    const int rows = std::min(static_cast<int>(texts.size()), table.RowCount() - row);
    const auto properties = static_cast<std::size_t>(std::max(table.PropertyCount() - property, 0));
    for (int i = 0; i < rows; ++i) {
        const auto& line = texts[static_cast<std::size_t>(i)];
        fitting.emplace_back(line.begin(),
                             line.begin() + static_cast<std::ptrdiff_t>(std::min(line.size(), properties)));
    }
    return fitting;
}

// The cell (row, property), moved into the table; none in a table without cells.
CellBlock CellNear(const RowTable& table, int row, int property)
{
    if (table.RowCount() == 0 || table.PropertyCount() == 0)
        return {};
    row = std::clamp(row, 0, table.RowCount() - 1);
    property = std::clamp(property, 0, table.PropertyCount() - 1);
    return {row, property, row, property};
}

// The row `row`, moved into the table, the property left to the cursor.
CursorPlace RowNear(const RowTable& table, int row)
{
    if (table.RowCount() == 0)
        return {};
    row = std::clamp(row, 0, table.RowCount() - 1);
    return {{row, 0, row, 0}, true};
}

// The block, where it lies on the table; else the cell nearest its corner.
CursorPlace BlockOrNear(const RowTable& table, CellBlock block)
{
    // When the block's rows are gone, the cursor falls back to the cell nearest its top left
    // corner.
    const CellBlock on = CellsOf(table, block);
    return {on.Empty() ? CellNear(table, block.top, block.left) : on};
}

} // namespace

CellsEdit CellsEdit::SetCell(const RowTable& table, int row, int property, std::u16string text)
{
    // A typed edit is a one-cell paste, so the same trimming and row-adding rules apply to it.
    return Paste(table, row, property, CellTexts{{std::move(text)}});
}

CellsEdit CellsEdit::Paste(const RowTable& table, int row, int property, const CellTexts& texts)
{
    CellsEdit edit;
    edit.rowCount_ = table.RowCount();
    std::size_t width = 0;
    for (const auto& line : texts)
        width = std::max(width, line.size());
    // With nothing to write (a start off the table, no rows, or only empty rows), block_ stays
    // empty and Apply and Revert do nothing.
    if (property < 0 || row < 0 || property >= table.PropertyCount() || texts.empty() || width == 0)
        return edit;
    // The width is cut at the last property: a widest row of 5 at property 3 of 6 properties
    // writes 3.
    const int properties =
        std::min(static_cast<int>(std::min<std::size_t>(width, INT_MAX)), table.PropertyCount() - property);
    if (texts.size() > static_cast<std::size_t>(INT_MAX - row))
        throw TableError(QM_TEXT("table", "Too many rows"));
    edit.block_ = {row, property, row + static_cast<int>(texts.size()) - 1, property + properties - 1};
    edit.after_.reserve(texts.size());
    for (const auto& line : texts) {
        auto& cells = edit.after_.emplace_back(
            line.begin(), line.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(line.size()), properties));
        cells.resize(static_cast<std::size_t>(properties));
    }
    // ReadCells clamps to the rows there are now, so before_ has no lines for the rows Apply will
    // add.
    edit.before_ = ReadCells(table, edit.block_);
    return edit;
}

CellsEdit CellsEdit::Clear(const RowTable& table, CellBlock block)
{
    block = CellsOf(table, block);
    // A property of -1 sends this to Paste's early return, which gives an empty edit.
    if (block.Empty())
        return Paste(table, 0, -1, {});
    return Paste(table, block.top, block.left,
                 CellTexts(static_cast<std::size_t>(block.Rows()),
                           std::vector<std::u16string>(static_cast<std::size_t>(block.Properties()))));
}

bool CellsEdit::Changes() const
{
    // Added rows count as a change even when every text written is empty; otherwise before_ and
    // after_ are compared line by line over the rows that existed.
    if (AddedRows() > 0)
        return true;
    for (std::size_t i = 0; i < before_.size(); ++i)
        if (before_[i] != after_[i])
            return true;
    return false;
}

// A block ending at row 11 on a table of 10 rows adds 2.
int CellsEdit::AddedRows() const { return block_.Empty() ? 0 : std::max(block_.bottom + 1 - rowCount_, 0); }

CursorPlace CellsEdit::Apply(RowTable& table) const
{
    if (block_.Empty())
        return {};
    // Rows are added first because SetCells refuses cells outside the table.
    if (table.RowCount() < block_.bottom + 1)
        table.SetRowCount(block_.bottom + 1);
    table.SetCells(block_.top, block_.left, Fitting(table, block_.top, block_.left, after_));
    return BlockOrNear(table, block_);
}

CursorPlace CellsEdit::Revert(RowTable& table) const
{
    if (block_.Empty())
        return {};
    table.SetCells(block_.top, block_.left, Fitting(table, block_.top, block_.left, before_));
    // The texts go back before the added rows are dropped, and the row count test keeps
    // SetRowCount from growing the table here.
    if (AddedRows() > 0 && table.RowCount() > rowCount_)
        table.SetRowCount(rowCount_);
    return BlockOrNear(table, block_);
}

bool CellsEdit::SameCell(const CellsEdit& other) const
{
    return block_ == other.block_ && block_.Properties() == 1 && block_.Rows() == 1 &&
           rowCount_ == other.rowCount_ && AddedRows() == 0;
}

// before_ stays this edit's own, so Revert restores the text from before the first of the merged
// edits.
void CellsEdit::TakeOver(const CellsEdit& later) { after_ = later.after_; }

CursorPlace RowAddition::Apply(RowTable& table) const
{
    if (table.RowCount() != row_)
        return {};  // not where it was made
    table.SetRowCount(row_ + 1);
    return {CellNear(table, row_, 0)};
}

CursorPlace RowAddition::Revert(RowTable& table) const
{
    if (row_ < 0 || table.RowCount() != row_ + 1)
        return {};
    table.TakeRow(row_);
    return RowNear(table, row_ - 1);
}

CursorPlace RowDeletion::Apply(RowTable& table)
{
    if (!CanDeleteRow(table, row_))
        return {};
    // The texts are read through Cell, source texts included, before the row goes; Revert falls
    // back on them when the reference cannot be put back.
    texts_.clear();
    for (int p = 0; p < table.PropertyCount(); ++p)
        texts_.push_back(table.Cell(row_, p));
    taken_ = table.TakeRow(row_);
    removed_ = true;
    return RowNear(table, row_);
}

CursorPlace RowDeletion::Revert(RowTable& table)
{
    // A row number past the end means the row's place is gone, so nothing is put back.
    if (!removed_ || row_ > table.RowCount())
        return {};
    removed_ = false;
    if (table.CanPutBack(taken_)) {
        table.PutRow(row_, std::move(taken_));
    } else {
        // The table reads other rows now (the font was committed and shown
        // again): a row of the texts it showed.
        table.InsertRows(row_, 1);
        // Fitting drops texts of properties the table no longer has.
        table.SetCells(row_, 0, Fitting(table, row_, 0, CellTexts{texts_}));
    }
    taken_ = {};
    return RowNear(table, row_);
}

} // namespace qm
