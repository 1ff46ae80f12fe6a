#pragma once
// How the font table's cells are drawn and edited: the editor of the
// current cell (CellEditor), written into the table at every change.
#include <QLineEdit>
#include <QModelIndex>
#include <QStyledItemDelegate>

namespace qm {

// The open editor shows its cell's mark as the cell does.
void ShowMark(QLineEdit* editor, const QModelIndex& index);

// The in-place editor: a line edit whose every change is written into the
// table at once, and which is only refreshed from the table when the texts
// differ, so that typing never moves the cursor.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A marked cell in a selected block (a block just pasted) keeps its
    // mark: drawn in the mark's colour tinted towards the selection's, with
    // the text colour the mark is drawn with.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The keys with which a delegate ends an edit are the view's: Tab and
    // Backtab leave the table, Enter and Escape leave the editor open (see
    // FontTableView), whichever of the two sees them first.
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace qm
