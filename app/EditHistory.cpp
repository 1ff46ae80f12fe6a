#include "EditHistory.h"

#include <QUndoStack>

#include <memory>
#include <utility>

namespace qm {

// A step of the history: a change of the table that shows font `font`.
class EditHistory::Step : public QUndoCommand {
public:
    Step(EditHistory& history, int font) : history_(history), font_(font) {}

    // The change itself, on the table that shows the step's font; where the
    // cursor goes.
    virtual CursorPlace Make(RowTable& table) = 0;
    virtual CursorPlace Unmake(RowTable& table) = 0;
    // Whether the change, made the first time, puts the cursor where it
    // sends it (a typed edit leaves the cursor to the typing).
    virtual bool ShowsWhenPushed() const { return true; }

    // The first change, made as the step is pushed (see Push), and where
    // it sends the cursor.
    void MakeFirst() { place_ = Make(history_.table_); }
    void ShowFirst() const
    {
        if (ShowsWhenPushed())
            history_.window_.showPlace(place_);
    }

    void redo() override
    {
        if (std::exchange(pushed_, false)) {
            ShowFirst();
            return;
        }
        if (!history_.Bring(font_))
            return;
        history_.window_.showPlace(Make(history_.table_));
    }
    void undo() override
    {
        if (!history_.Bring(font_))
            return;
        history_.window_.showPlace(Unmake(history_.table_));
    }

protected:
    EditHistory& history_;
    const int font_;

private:
    bool pushed_ = true;  // the first redo is the push
    CursorPlace place_;  // where the first change sent the cursor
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
    CursorPlace Make(RowTable& table) override { return edit_.Apply(table); }
    CursorPlace Unmake(RowTable& table) override { return edit_.Revert(table); }
    bool ShowsWhenPushed() const override { return false; }

private:
    const int session_;
    CellsEdit edit_;
};

// A paste, or a block cleared.
class EditHistory::CellsStep final : public Step {
public:
    CellsStep(EditHistory& history, int font, CellsEdit edit) : Step(history, font), edit_(std::move(edit)) {}
    CursorPlace Make(RowTable& table) override { return edit_.Apply(table); }
    CursorPlace Unmake(RowTable& table) override { return edit_.Revert(table); }

private:
    CellsEdit edit_;
};

class EditHistory::AddRowStep final : public Step {
public:
    AddRowStep(EditHistory& history, int font, const RowTable& table) : Step(history, font), addition_(table) {}
    CursorPlace Make(RowTable& table) override { return addition_.Apply(table); }
    CursorPlace Unmake(RowTable& table) override { return addition_.Revert(table); }

private:
    RowAddition addition_;
};

class EditHistory::DeleteRowStep final : public Step {
public:
    DeleteRowStep(EditHistory& history, int font, int row) : Step(history, font), deletion_(row) {}
    CursorPlace Make(RowTable& table) override { return deletion_.Apply(table); }
    CursorPlace Unmake(RowTable& table) override { return deletion_.Revert(table); }

private:
    RowDeletion deletion_;
};

EditHistory::EditHistory(RowTable& table, Window window, QObject* parent)
    : QObject(parent), table_(table), window_(std::move(window)), stack_(new QUndoStack(this))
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
    owned->MakeFirst();
    if (window_.shownFont() < 0) {
        owned->ShowFirst();
        return;  // a table that shows no font: no document to change, no step
    }
    stack_->push(owned.release());
}

void EditHistory::EditCell(int row, int property, std::u16string text)
{
    if (table_.Cell(row, property) == text)
        return;
    Push(new CellStep(*this, window_.shownFont(), session_,
                      CellsEdit::SetCell(table_, row, property, std::move(text))));
}

void EditHistory::Paste(int row, int property, const CellTexts& texts)
{
    EndCellEdit();
    CellsEdit edit = CellsEdit::Paste(table_, row, property, texts);
    if (edit.Changes())
        Push(new CellsStep(*this, window_.shownFont(), std::move(edit)));
}

void EditHistory::Clear(CellBlock block)
{
    EndCellEdit();
    CellsEdit edit = CellsEdit::Clear(table_, block);
    if (edit.Changes())
        Push(new CellsStep(*this, window_.shownFont(), std::move(edit)));
}

void EditHistory::AddRow()
{
    EndCellEdit();
    Push(new AddRowStep(*this, window_.shownFont(), table_));
}

void EditHistory::DeleteRow(int row)
{
    if (!CanDeleteRow(table_, row))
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
