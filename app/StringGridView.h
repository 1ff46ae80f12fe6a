#pragma once
// The font table on screen: a QTableView over the TStringGrid model. Fixed
// row 0 is the column header, fixed column 0 the row header and cell (0, 0)
// the corner. The current cell always has its editor open, and every
// keystroke reaches the grid model at once.
#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include "platform/StringGrid.h"

class QLineEdit;

namespace qm {

class TStringGridModel final : public QAbstractTableModel, public IGridObserver {
    Q_OBJECT
public:
    explicit TStringGridModel(TStringGrid& grid, QObject* parent = nullptr);
    ~TStringGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    TStringGrid& Grid() const { return grid_; }
    // The narrowest advance of a character of the cells' font, in pixels,
    // over the printable characters of Latin-1; 0 when unknown. With it the
    // display text of a long cell is cut to what the cell can show.
    void SetNarrowestAdvance(int pixels) { narrowestAdvance_ = pixels; }
    // What a cell shows: its text, or of a text too long for the cell a
    // part that still overflows it, so that the cell looks the same.
    QString DisplayText(int col, int row) const;
    // Grid cell <-> model index.
    QModelIndex IndexOfCell(int col, int row) const;
    int GridCol(const QModelIndex& index) const { return index.column() + grid_.FixedCols(); }
    int GridRow(const QModelIndex& index) const { return index.row() + grid_.FixedRows(); }

signals:
    void CornerChanged();
    void ColWidthChanged(int col);
    void CurrentChanged();
    void FocusRequested();

private:
    void GridLayoutAboutToChange() override;
    void GridLayoutChanged() override;
    void GridCellChanged(int col, int row) override;
    void GridColWidthChanged(int col) override;
    void GridCurrentChanged() override;
    void GridFocusRequested() override;

    TStringGrid& grid_;
    int narrowestAdvance_ = 0;
};

class TStringGridView final : public QTableView {
    Q_OBJECT
public:
    explicit TStringGridView(TStringGrid& grid, QWidget* parent = nullptr);

    TStringGrid& Grid() const { return model_->Grid(); }
    // The editor of the current cell, if one is open.
    QLineEdit* CurrentEditor() const;

signals:
    // Tab or Backtab pressed in the grid: the window moves the focus on.
    void TabOut(bool forward);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tells the model the narrowest advance of the cells' font.
    void MeasureFont();
    void SyncLayout();
    // Widens column 0 where the numbers of the given rows would not fit;
    // narrows it back only when `mayShrink`.
    void FitRowNumbers(int firstRow, int lastRow, bool mayShrink);
    void SyncCurrent();
    void OpenCurrentEditor();
    void MoveCurrent(int dCol, int dRow);
    bool HandleNavigationKey(QKeyEvent* event, QLineEdit* editor);

    TStringGridModel* model_;
    QPersistentModelIndex editorIndex_;
    bool syncing_ = false;
};

} // namespace qm
