#pragma once
// The window's edit history: every change to the document is one step of a
// QUndoStack, made, undone and made again through the table's undoable
// changes (table/TableEdits.h). A step knows the font it was made in;
// undoing or redoing it while another font is shown first shows that font,
// as selecting it in the list does (committing the one shown), and then
// puts the cursor where the change sends it.
//
// The steps: a finished cell edit (the keystrokes typed into one cell until
// the current cell moves, the editor loses the focus, or any other step or
// an undo comes between), a paste, a block cleared, Add Row, Delete Row.
// Font switches and saves are no steps. A table that shows no font reaches
// no document: its changes are made without a step.
//
// The history is where the window learns whether the archive holds unsaved
// edits (the ArchiveSession follows it): a save marks the stack clean, an open
// starts it afresh.
#include <QObject>

#include <functional>
#include <string>

#include "table/ArchiveSession.h"
#include "table/FontTable.h"
#include "table/RowTable.h"
#include "table/TableEdits.h"

class QUndoStack;

namespace qm {

class EditHistory final : public QObject, public ArchiveSession::History {
    Q_OBJECT
public:
    // What the steps need of the window.
    struct Window {
        // The font the table shows, -1 for none.
        std::function<int()> shownFont;
        // Shows a font as selecting it in the list does.
        std::function<void(int font)> showFont;
        // Puts the cursor where a change sends it.
        std::function<void(const CursorPlace& place)> showPlace;
    };

    EditHistory(RowTable& table, Window window, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& Stack() const { return *stack_; }

    // A cell's text as the user types it, keystroke by keystroke: one step
    // with the keystrokes before it in the same cell (see EndCellEdit).
    void EditCell(int row, int property, std::u16string text);
    // The edit typed into a cell is finished: the next keystroke starts a
    // new step.
    void EndCellEdit() { ++session_; }
    // A paste (CellsEdit::Paste), a clear (CellsEdit::Clear), Add Row and
    // Delete Row (of a row CanDeleteRow allows), each one step.
    void Paste(int row, int property, const CellTexts& texts);
    void Clear(CellBlock block);
    void AddRow();
    void DeleteRow(int row);

    void Undo();
    void Redo();
    // An open: a new history, at the saved state.
    void Restart();

    bool AtSaved() const override;
    void MarkSaved() override;

private:
    class Step;
    class CellStep;
    class CellsStep;
    class AddRowStep;
    class DeleteRowStep;

    // Makes the change of a step of the font shown and pushes the step; a
    // table that shows no font gets the change alone.
    void Push(Step* step);
    // Shows `font` if it is not shown; whether it is shown now.
    bool Bring(int font);

    RowTable& table_;
    Window window_;
    QUndoStack* stack_;
    int session_ = 0;  // counts the cell edits ended
};

} // namespace qm
