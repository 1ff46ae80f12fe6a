#pragma once
// The font table on screen: a QTableView over the grid (TableGrid). The
// grid's header row is the view's column header, its number column the row
// header and its cell (0, 0) the corner; its data cells are the model's
// items. The current cell always has its editor open, and every keystroke
// reaches the grid at once.
#include <QAbstractTableModel>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <string>

#include "table/GridEdit.h"
#include "table/TableGrid.h"

namespace qm {

// The in-place editor of a cell. QLineEdit lays its whole text out when the
// text is set and again on every paint: for a text of many kilobytes that
// takes tens of milliseconds, too long for moving through the grid. So until
// the user works in it, the editor of a long plain text holds only the end
// of it, as much as it shows with the cursor at the end (where a new text
// puts the cursor); the first key, click or other input that reaches it
// puts the whole text in, the cursor still at the end, before it acts.
class CellEditor final : public QLineEdit {
public:
    // `narrowestAdvance`: the narrowest advance of a printable Latin-1
    // character of the font, in pixels (0: unknown, the text is held whole);
    // `width`: the cell's width, which the editor is about to take.
    CellEditor(QWidget* parent, int narrowestAdvance, int width);

    // The cell's text, whole, whatever the editor holds of it.
    QString CellText() const { return HoldsWholeText() ? text() : whole_; }
    // A new text for the editor, the cursor at its end.
    void SetCellText(const QString& text);
    // Whether the editor holds the whole text, not only its end.
    bool HoldsWholeText() const { return whole_.isNull(); }
    // Puts the whole text in, if the editor holds only its end.
    void TakeWholeText();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // `forPointer`: an event with a position in the editor follows, so the
    // editor paints at once to scroll its whole text as the end was.
    void TakeWholeText(bool forPointer);

    int narrowestAdvance_;
    QString whole_;  // while only the end is held: the whole text
    int shownWidth_;  // the width an end held fills
};

// The grid's data cells as a Qt model: item (i, j) is grid cell (j + 1,
// i + 1), the header row the horizontal header, the number column the
// vertical one. Every change reaches the view as what it is: rows inserted
// or removed, a cell's or a header's text; a grid rebuilt or given other
// columns as a reset. A row's number is its place: rows removed renumber
// the rows below without a change of header data.
class FontTableModel final : public QAbstractTableModel, public GridObserver {
    Q_OBJECT
public:
    explicit FontTableModel(TableGrid& grid, QObject* parent = nullptr);
    ~FontTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    TableGrid& Grid() const { return grid_; }
    // Where setData hands the texts typed into cells, instead of setting
    // them itself: the edit history (none: setData sets them).
    using CellEditHandler = std::function<void(int col, int row, std::u16string text)>;
    void SetCellEditHandler(CellEditHandler handler) { cellEdited_ = std::move(handler); }
    // The narrowest advance of a character of the cells' font, in pixels,
    // over the printable characters of Latin-1; 0 when unknown. With it the
    // display text of a long cell is cut to what the cell can show.
    void SetNarrowestAdvance(int pixels) { narrowestAdvance_ = pixels; }
    int NarrowestAdvance() const { return narrowestAdvance_; }
    // The background of a marked cell (see MarkColour).
    void SetMarkColour(const QColor& colour) { markColour_ = colour; }
    // What a cell shows: its text, or of a text too long for the cell a
    // part that still overflows it, so that the cell looks the same.
    QString DisplayText(int col, int row) const;
    // Grid cell <-> model index.
    QModelIndex IndexOfCell(int col, int row) const;
    static int GridCol(const QModelIndex& index) { return index.column() + 1; }
    static int GridRow(const QModelIndex& index) { return index.row() + 1; }

signals:
    void CornerChanged();
    void ColWidthChanged(int col);
    void CurrentChanged();

private:
    void GridAboutToBeReset() override;
    void GridReset() override;
    void GridRowsAboutToBeInserted(int first, int last) override;
    void GridRowsInserted(int first, int last) override;
    void GridRowsAboutToBeRemoved(int first, int last) override;
    void GridRowsRemoved(int first, int last) override;
    void GridHeaderChanged(int col) override;
    void GridCellChanged(int col, int row) override;
    void GridCellsChanged(int left, int top, int right, int bottom) override;
    void GridColWidthChanged(int col) override;
    void GridCurrentChanged() override;

    TableGrid& grid_;
    int narrowestAdvance_ = 0;
    QColor markColour_;
    CellEditHandler cellEdited_;
};

// The key sequences of Redo: the system's, and Ctrl+Y.
QList<QKeySequence> RedoKeys();

// The view selects a block of cells: the cells between an anchor and the
// current cell (the grid's), which Shift with the arrow keys, PageUp and
// PageDown, Shift+click and dragging with the mouse extend. Any other move
// of the current cell, and typing, make the block the current cell alone.
// The header row and the number column are never part of a block.
class FontTableView final : public QTableView {
    Q_OBJECT
public:
    explicit FontTableView(TableGrid& grid, QWidget* parent = nullptr);

    TableGrid& Grid() const { return model_->Grid(); }
    // The editor of the current cell, if one is open.
    CellEditor* CurrentEditor() const;
    void SetCellEditHandler(FontTableModel::CellEditHandler handler) { model_->SetCellEditHandler(std::move(handler)); }

    // The block selected: its data cells (empty when the grid has none).
    CellBlock Block() const;
    // Selects `block`, its top left cell current (and its editor open).
    void SelectBlock(CellBlock block);

signals:
    // Tab or Backtab pressed in the grid: the window moves the focus on.
    void TabOut(bool forward);
    // The edit typed into the current cell ended: the current cell moved or
    // the editor lost the focus.
    void CellEditEnded();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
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
    void SyncLayout();
    // The row header as wide as column 0, or wider where the row numbers
    // would not fit.
    void FitRowNumbers();
    void SyncCurrent();
    // The view's selection shows the block.
    void ShowBlock();
    void OpenCurrentEditor();
    void MoveCurrent(int dCol, int dRow);
    // Moves the current cell, keeping the anchor: the block grows or shrinks.
    void ExtendBlock(int dCol, int dRow);
    void ExtendBlockTo(int col, int row);
    // The block becomes the current cell alone.
    void CollapseBlock();
    bool HandleNavigationKey(QKeyEvent* event, QLineEdit* editor);
    // Whether a key sequence pressed in the editor is the window's (undo,
    // redo, and the block's copy, cut, paste and clear) rather than the
    // editor's own.
    bool LeavesToWindow(QKeyEvent* event, const QLineEdit* editor) const;

    FontTableModel* model_;
    QPersistentModelIndex editorIndex_;
    bool syncing_ = false;
    bool syncingBeforeRemoval_ = false;  // syncing_ until the rows being removed are gone
    // The block's anchor (grid cell); while keepAnchor_, moves of the
    // current cell extend the block instead of making it the current cell.
    int anchorCol_ = 0;
    int anchorRow_ = 0;
    bool keepAnchor_ = false;
    bool dragging_ = false;  // the left button went down on a cell and is still down
};

} // namespace qm
