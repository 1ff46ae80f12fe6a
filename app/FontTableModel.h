#pragma once
// The font table as a Qt model: its rows are the font's rows and its
// columns the font's properties (RowTable). The property names are the
// horizontal header, the row numbers the vertical one, and "#" the corner,
// while the table shows a font. Every change reaches the view as what it is:
// rows inserted or removed, the exact block of cells changed, a property's
// name; a table rebuilt as a reset.
#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <string>

#include "table/RowTable.h"

namespace qm {

class FontFileChecks;

class FontTableModel final : public QAbstractTableModel, public RowTableObserver {
    Q_OBJECT
public:
    explicit FontTableModel(RowTable& table, QObject* parent = nullptr);
    ~FontTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    RowTable& Table() const { return table_; }
    // The corner's text: "#" while the table shows a font, else none.
    // What a screen reader calls the editor of the cell at `index`: its
    // column and its row ("FileName, row 3"); the text is its value.
    QString EditorName(const QModelIndex& index) const;
    QString CornerText() const;

    // Where setData hands the texts typed into cells, instead of setting
    // them itself: the edit history (none: setData sets them).
    using CellEditHandler = std::function<void(int row, int property, std::u16string text)>;
    void SetCellEditHandler(CellEditHandler handler) { cellEdited_ = std::move(handler); }
    // The narrowest advance of a character of the cells' font, in pixels,
    // over the printable characters of Latin-1; 0 when unknown. With it and
    // the widths the view shows the cells in, the display text of a long
    // cell is cut to what the cell can show.
    void SetNarrowestAdvance(int pixels) { narrowestAdvance_ = pixels; }
    int NarrowestAdvance() const { return narrowestAdvance_; }
    // The width in pixels that the view shows a property's cells in.
    using ShownWidth = std::function<int(int property)>;
    void SetShownWidth(ShownWidth width) { shownWidth_ = std::move(width); }
    // The background of a marked cell (see MarkColour).
    void SetMarkColour(const QColor& colour) { markColour_ = colour; }
    // The checks of the rows' font files: each FileName cell then shows
    // its row's check as an icon and a tooltip (after the tooltip of the
    // cell's own mark, if it has one), and shows it anew once it arrives.
    void SetFileChecks(FontFileChecks* checks);
    // What a cell shows: its text, or of a text too long for the cell a
    // part that still overflows it, so that the cell looks the same.
    QString DisplayText(int row, int property) const;

private:
    void TableAboutToBeReset() override;
    void TableReset() override;
    void RowsAboutToBeInserted(int first, int last) override;
    void RowsInserted(int first, int last) override;
    void RowsAboutToBeRemoved(int first, int last) override;
    void RowsRemoved(int first, int last) override;
    void PropertyNameChanged(int property) override;
    void CellsChanged(int top, int left, int bottom, int right) override;

    // The FileName cell's icon or tooltip from its row's file check; none
    // while the check is being done.
    QVariant FileMark(int row, int role) const;

    RowTable& table_;
    FontFileChecks* fileChecks_ = nullptr;
    int narrowestAdvance_ = 0;
    ShownWidth shownWidth_;
    QColor markColour_;
    CellEditHandler cellEdited_;
};

} // namespace qm
