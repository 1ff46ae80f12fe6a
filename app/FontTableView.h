#pragma once
// The font table on screen: a QTableView over the font's rows
// (FontTableModel). Its current cell is the table's one current cell: the
// row commands, undo, find and the window put the cursor here. The current
// cell always has its editor open, and every keystroke reaches the table at
// once.
#include <QKeySequence>
#include <QList>
#include <QPersistentModelIndex>
#include <QTableView>

#include <optional>

#include "CellEditor.h"
#include "FontTableModel.h"
#include "table/RowTable.h"
#include "table/TableEdits.h"

namespace qm {

// The key sequences of Redo: the system's, and Ctrl+Y.
QList<QKeySequence> RedoKeys();

// The view selects a block of cells: the cells between an anchor and the
// current cell, which Shift with the arrow keys, PageUp and PageDown,
// Shift+click and dragging with the mouse extend. Any other move of the
// current cell, and typing, make the block the current cell alone.
//
// Every show of a font (a reset of the model) lays the table out: the
// number column 20 pixels wide (wider where the numbers need it), the
// first and third properties 150, the others 64, rows 24 high; and the
// first cell current. Widths the user drags last until the next show.
class FontTableView final : public QTableView {
    Q_OBJECT
public:
    explicit FontTableView(RowTable& table, QWidget* parent = nullptr);

    RowTable& Table() const { return model_->Table(); }
    FontTableModel& Model() const { return *model_; }
    // The editor of the current cell, if one is open.
    CellEditor* CurrentEditor() const;
    void SetCellEditHandler(FontTableModel::CellEditHandler handler) { model_->SetCellEditHandler(std::move(handler)); }

    // The current cell's row and property; -1 when no cell is current.
    int CurrentRow() const;
    int CurrentProperty() const;
    // Makes the cell (row, property), moved into the table, current and the
    // block that cell alone; brought into view, its editor open.
    void SetCurrentCell(int row, int property);

    // The block selected (empty when the table has no cells).
    CellBlock Block() const;
    // Selects `block`, its top left cell current (and its editor open).
    void SelectBlock(CellBlock block);
    // Puts the cursor where a change of the table sends it; an empty place
    // makes the block the current cell alone.
    void ShowPlace(const CursorPlace& place);
    // The row numbers make room for `rows` rows now, so that a later show
    // of that many rows does not (see RowHeader::PrepareSections).
    void PrepareRows(int rows);

signals:
    // Tab or Backtab pressed in the table: the window moves the focus on.
    void TabOut(bool forward);
    // The edit typed into the current cell ended: the current cell moved,
    // the table was shown anew, or the editor lost the focus.
    void CellEditEnded();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A cell's icon came or went (a file's check arrived): the open editor
    // makes room for it, beside it.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tells the model the narrowest advance of the cells' font.
    void MeasureFont();
    // Tells the model the colour of marked cells, from the view's palette.
    void FollowPalette();
    // After a reset: the widths of a show, the first cell current.
    void LayOut();
    // The row header as wide as the number column, or wider where the row
    // numbers would not fit.
    void FitRowNumbers();
    // The current cell removed with its row: the cell of the same row
    // number (or the new last row) becomes current.
    void KeepPlaceOfRemoved();
    // The view's selection shows the block.
    void ShowBlock();
    void OpenCurrentEditor();
    // Makes the cell (row, property), moved into the table, current;
    // `extend`: the anchor stays, and the block grows or shrinks.
    void MoveTo(int row, int property, bool extend);
    void MoveCurrent(int dRow, int dProperty);
    void ExtendBlock(int dRow, int dProperty);
    // The block becomes the current cell alone.
    void CollapseBlock();
    bool HandleNavigationKey(QKeyEvent* event, QLineEdit* editor);
    // Whether a key sequence pressed in the editor is the window's (undo,
    // redo, and the block's copy, cut, paste and clear) rather than the
    // editor's own.
    bool LeavesToWindow(QKeyEvent* event, const QLineEdit* editor) const;

    FontTableModel* model_;
    QPersistentModelIndex editorIndex_;
    // The block's anchor; while extending_, a new current cell extends the
    // block instead of making it the current cell alone.
    int anchorRow_ = 0;
    int anchorProperty_ = 0;
    bool extending_ = false;
    bool dragging_ = false;  // the left button went down on a cell and is still down
    // While rows are removed: the place of the current cell, if it goes
    // with them (row, property).
    std::optional<std::pair<int, int>> removedCurrent_;
};

} // namespace qm
