#include "EditHistory.h"

#include <QUndoStack>

#include <memory>
#include <utility>

namespace qm {

// A step of the history: a change of the grid that shows font `font`.
class EditHistory::Step : public QUndoCommand {
public:
    Step(EditHistory& history, int font) : history_(history), font_(font) {}

    // The change itself, on the grid that shows the step's font.
    virtual void Make(TableGrid& grid) = 0;
    virtual void Unmake(TableGrid& grid) = 0;
    // Whether the change, made the first time, selects what it changed (a
    // typed edit leaves the selection to the typing).
    virtual bool ShowsWhenPushed() const { return true; }
    // The block the change touched, as it stands now.
    virtual CellBlock Where(const TableGrid& grid) const { return Current(grid); }

    void redo() override
    {
        if (std::exchange(pushed_, false)) {
            // The push: the change is made already (see Push).
            if (ShowsWhenPushed())
                Show();
            return;
        }
        if (!history_.Bring(font_))
            return;
        Make(history_.grid_);
        Show();
    }
    void undo() override
    {
        if (!history_.Bring(font_))
            return;
        Unmake(history_.grid_);
        Show();
    }

protected:
    static CellBlock Current(const TableGrid& grid)
    {
        return DataCellsOf(grid, {grid.Col(), grid.Row(), grid.Col(), grid.Row()});
    }
    void Show()
    {
        CellBlock block = Where(history_.grid_);
        if (block.Empty())
            block = Current(history_.grid_);
        history_.window_.showBlock(block);
    }

    EditHistory& history_;
    const int font_;

private:
    bool pushed_ = true;  // the first redo is the push
};

// A cell edit typed: one step for the keystrokes typed into one cell in a row.
class EditHistory::CellStep final : public Step {
public:
    static constexpr int kId = 1;
    CellStep(EditHistory& history, int font, int session, CellsEdit edit)
        : Step(history, font), session_(session), edit_(std::move(edit))
    {
    }
    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* later = dynamic_cast<const CellStep*>(other);
        if (!later || later->font_ != font_ || later->session_ != session_ || !edit_.SameCell(later->edit_))
            return false;
        edit_.TakeOver(later->edit_);
        setObsolete(!edit_.Changes());  // typed back to what it was: no step
        return true;
    }
    void Make(TableGrid& grid) override { edit_.Apply(grid); }
    void Unmake(TableGrid& grid) override { edit_.Revert(grid); }
    bool ShowsWhenPushed() const override { return false; }
    CellBlock Where(const TableGrid& grid) const override { return DataCellsOf(grid, edit_.Block()); }

private:
    const int session_;
    CellsEdit edit_;
};

// A paste, or a block cleared.
class EditHistory::CellsStep final : public Step {
public:
    CellsStep(EditHistory& history, int font, CellsEdit edit) : Step(history, font), edit_(std::move(edit)) {}
    void Make(TableGrid& grid) override { edit_.Apply(grid); }
    void Unmake(TableGrid& grid) override { edit_.Revert(grid); }
    CellBlock Where(const TableGrid& grid) const override { return DataCellsOf(grid, edit_.Block()); }

private:
    CellsEdit edit_;
};

class EditHistory::AddRowStep final : public Step {
public:
    AddRowStep(EditHistory& history, int font, const TableGrid& grid) : Step(history, font), addition_(grid) {}
    void Make(TableGrid& grid) override { addition_.Apply(grid); }
    void Unmake(TableGrid& grid) override { addition_.Revert(grid); }

private:
    RowAddition addition_;
};

class EditHistory::DeleteRowStep final : public Step {
public:
    DeleteRowStep(EditHistory& history, int font, int row) : Step(history, font), deletion_(row) {}
    void Make(TableGrid& grid) override { deletion_.Apply(grid); }
    void Unmake(TableGrid& grid) override { deletion_.Revert(grid); }

private:
    RowDeletion deletion_;
};

EditHistory::EditHistory(TableGrid& grid, Window window, QObject* parent)
    : QObject(parent), grid_(grid), window_(std::move(window)), stack_(new QUndoStack(this))
{
}

// The stack, a child, goes after this with its steps, telling no one: its
// destructor clears it, which would tell the window (being destroyed too)
// that nothing can be undone.
EditHistory::~EditHistory() { stack_->blockSignals(true); }

void EditHistory::Push(Step* step)
{
    // Made before the stack takes it, so that a failure (too many rows, out
    // of memory) leaves the stack as it was.
    std::unique_ptr<Step> owned(step);
    owned->Make(grid_);
    if (window_.shownFont() < 0)
        return;  // a grid that shows no font: no document to change, no step
    stack_->push(owned.release());
}

void EditHistory::EditCell(int col, int row, std::u16string text)
{
    if (grid_.Cell(col, row) == text)
        return;
    Push(new CellStep(*this, window_.shownFont(), session_, CellsEdit::SetCell(grid_, col, row, std::move(text))));
}

void EditHistory::Paste(int col, int row, const CellTexts& texts)
{
    EndCellEdit();
    CellsEdit edit = CellsEdit::Paste(grid_, col, row, texts);
    if (edit.Changes())
        Push(new CellsStep(*this, window_.shownFont(), std::move(edit)));
}

void EditHistory::Clear(CellBlock block)
{
    EndCellEdit();
    CellsEdit edit = CellsEdit::Clear(grid_, block);
    if (edit.Changes())
        Push(new CellsStep(*this, window_.shownFont(), std::move(edit)));
}

void EditHistory::AddRow()
{
    EndCellEdit();
    Push(new AddRowStep(*this, window_.shownFont(), grid_));
}

void EditHistory::DeleteRow(int row)
{
    if (row < 2 || row >= grid_.RowCount())
        return;
    EndCellEdit();
    Push(new DeleteRowStep(*this, window_.shownFont(), row));
}

void EditHistory::Undo()
{
    EndCellEdit();
    stack_->undo();
    EndCellEdit();
}

void EditHistory::Redo()
{
    EndCellEdit();
    stack_->redo();
    EndCellEdit();
}

void EditHistory::Restart()
{
    EndCellEdit();
    stack_->clear();
}

bool EditHistory::AtSaved() const { return stack_->isClean(); }

void EditHistory::MarkSaved() { stack_->setClean(); }

bool EditHistory::Bring(int font)
{
    if (window_.shownFont() != font)
        window_.showFont(font);
    return window_.shownFont() == font;
}

} // namespace qm
