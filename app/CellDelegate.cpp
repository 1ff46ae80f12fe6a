/*
 * Opens a CellEditor for a cell, sized from the model's narrowest advance and the cell's width,
 * and writes every edit straight into the model through a persistent index. The editor is
 * refreshed from the model only when the whole cell text differs from what it holds. ShowMark
 * copies the cell's background, tooltip and accessible texts onto the editor when it opens, after
 * each write and on each refresh. Selected marked cells are painted tinted, and the editing keys
 * are left to the view.
 */
#include "CellDelegate.h"

#include <QKeyEvent>

#include <limits>

#include "CellEditor.h"
#include "FontTableModel.h"

namespace qm {

void ShowMark(QLineEdit* editor, const QModelIndex& index)
{
    // A cell is marked by its background; a tooltip alone (the FileName
    // cell's font file) leaves the editor on the table's own base colour.
    const QVariant background = index.data(Qt::BackgroundRole);
    // A background that is no brush, or a brush without a style, leaves the cell unmarked.
    const bool marked = background.canConvert<QBrush>() && background.value<QBrush>().style() != Qt::NoBrush;
    // Starting from the parent's palette, not the editor's own, drops a colour an earlier mark
    // set, so an unmarked cell goes back to the view's base colour.
    QPalette palette = editor->parentWidget() ? editor->parentWidget()->palette() : editor->palette();
    if (marked)
        palette.setColor(QPalette::Base, background.value<QBrush>().color());
    editor->setPalette(palette);
    editor->setAutoFillBackground(marked);
    editor->setToolTip(index.data(Qt::ToolTipRole).toString());
    if (const auto* model = qobject_cast<const FontTableModel*>(index.model()))
        editor->setAccessibleName(model->EditorName(index));
    editor->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const FontTableModel*>(index.model());
    // A model that is no FontTableModel gives an advance of 0, and the editor then holds the whole
    // text.
    auto* editor = new CellEditor(parent, model ? model->NarrowestAdvance() : 0, option.rect.width());
    editor->setFrame(false);
    // QLineEdit's default limit of 32767 characters would cut long cell texts.
    editor->setMaxLength(std::numeric_limits<int>::max());
    const QPersistentModelIndex cell(index);
    // textEdited comes from the user's input alone, so the setText calls of SetCellText write
    // nothing back. The editor as context object ends the connection with it.
    QObject::connect(editor, &QLineEdit::textEdited, editor, [cell, editor](const QString& text) {
        // The persistent index turns invalid once its cell is removed while the editor is open.
        if (!cell.isValid())
            return;
        const_cast<QAbstractItemModel*>(cell.model())->setData(cell, text, Qt::EditRole);
        // The write may change the cell's mark, so it is shown again.
        ShowMark(editor, cell);
    });
    ShowMark(editor, index);
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<CellEditor*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // CellText is the whole text even while only its end is held, so a held end is not mistaken
    // for a change.
    if (line->CellText() != text)
        line->SetCellText(text);
    ShowMark(line, index);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The whole text, never only the end the editor may hold.
    model->setData(index, static_cast<CellEditor*>(editor)->CellText(), Qt::EditRole);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!(option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant mark = index.data(Qt::BackgroundRole);
    if (!mark.canConvert<QBrush>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem marked(option);
    const QColor m = mark.value<QBrush>().color();
    const QColor h = option.palette.color(QPalette::Highlight);
    // Seven parts mark to three parts selection, rounded down: a mark red of 255 and a highlight
    // red of 0 give 1785 / 10 = 178.
    const auto mix = [](int a, int b) { return (7 * a + 3 * b) / 10; };
    marked.palette.setColor(QPalette::Highlight,
                            QColor(mix(m.red(), h.red()), mix(m.green(), h.green()), mix(m.blue(), h.blue())));
    marked.palette.setColor(QPalette::HighlightedText, option.palette.color(QPalette::Text));
    QStyledItemDelegate::paint(painter, marked, index);
}

bool CellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // False, without the base class's handling of these keys, which would commit, close or
            // move the editor.
            return false;
        default:
            break;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace qm
