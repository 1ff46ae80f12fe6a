#include "FontTableView.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <utility>

#include "CellDelegate.h"
#include "MarkColour.h"
#include "RowHeader.h"
#include "table/FontTable.h"
#include "table/TabSeparated.h"

namespace qm {
namespace {

// The table's sizes at 100 %, in pixels.
constexpr int kRowHeight = 24;
constexpr int kDefaultColumnWidth = 64;
constexpr int kRowNumbersWidth = 20;
constexpr int kWideColumnWidth = 150;  // the first and third properties (FileName, RefPhysicalHeight)

} // namespace

FontTableView::FontTableView(RowTable& table, QWidget* parent)
    : QTableView(parent), model_(new FontTableModel(table, this))
{
    setVerticalHeader(new RowHeader(this));
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // the current cell's editor is always open
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    QHeaderView* top = horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setSectionsMovable(false);
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setMinimumSectionSize(4);
    top->setDefaultSectionSize(kDefaultColumnWidth);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setFixedHeight(kRowHeight);

    QHeaderView* side = verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setSectionsMovable(false);
    side->setSectionsClickable(false);
    side->setHighlightSections(false);
    side->setMinimumSectionSize(4);
    side->setDefaultSectionSize(kRowHeight);
    side->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(this);
        corner->setAccessibleName(tr("Row number"));  // the heading of the row numbers
    }

    model_->SetShownWidth([this](int property) { return columnWidth(property); });
    connect(model_, &QAbstractItemModel::modelReset, this, &FontTableView::LayOut);
    // The row numbers' width follows the rows as a show fits it.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &FontTableView::FitRowNumbers);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FontTableView::FitRowNumbers);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FontTableView::KeepPlaceOfRemoved);

    MeasureFont();
    FollowPalette();
    LayOut();
}

void FontTableView::FollowPalette()
{
    const QPalette& p = palette();
    model_->SetMarkColour(MarkColour(p.color(QPalette::Active, QPalette::Base), p.color(QPalette::Active, QPalette::Text)));
    viewport()->update();
    // The open editor once the viewport, its parent, has the new palette too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (CellEditor* editor = CurrentEditor())
                ShowMark(editor, editorIndex_);
        },
        Qt::QueuedConnection);
}

void FontTableView::MeasureFont()
{
    const QFontMetrics metrics(font());
    int narrowest = 0;
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        if (!IsPlainLatin1(QChar(c)))
            continue;
        const int advance = metrics.horizontalAdvance(QChar(c));
        narrowest = narrowest == 0 ? advance : std::min(narrowest, advance);
    }
    model_->SetNarrowestAdvance(std::max(narrowest, 0));
    viewport()->update();
}

void FontTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MeasureFont();
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

CellEditor* FontTableView::CurrentEditor() const
{
    return editorIndex_.isValid() ? dynamic_cast<CellEditor*>(indexWidget(editorIndex_)) : nullptr;
}

void FontTableView::LayOut()
{
    // A font's table widens its first and third properties; the empty
    // cells before any open are all of the default width.
    const bool font = ShowsFont(Table());
    for (int p = 0; p < model_->columnCount(); ++p)
        horizontalHeader()->resizeSection(p, font && (p == 0 || p == 2) ? kWideColumnWidth : kDefaultColumnWidth);
    FitRowNumbers();
    if (auto* corner = findChild<QAbstractButton*>())
        corner->update();
    anchorRow_ = 0;
    anchorProperty_ = 0;
    if (model_->rowCount() > 0 && model_->columnCount() > 0)
        MoveTo(0, 0, false);
    emit CellEditEnded();
}

void FontTableView::FitRowNumbers()
{
    // The number column's width, widened where the row numbers would not
    // fit in it. Numbers grow down the table, so the first and last rows tell.
    int widest = 0;
    const QFontMetrics metrics = verticalHeader()->fontMetrics();
    const int rows = model_->rowCount();
    if (rows > 0)
        for (int r : {0, rows - 1})
            widest = std::max(widest, metrics.horizontalAdvance(model_->headerData(r, Qt::Vertical, Qt::DisplayRole).toString()));
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader()) + 2;
    const int numbers = ShowsFont(Table()) ? kRowNumbersWidth : kDefaultColumnWidth;
    const int width = std::max(numbers, widest + margin);
    if (width == verticalHeader()->minimumWidth() && width == verticalHeader()->maximumWidth())
        return;
    verticalHeader()->setFixedWidth(width);
    // The cells move right with it, rather than slipping under the header.
    updateGeometries();
}

int FontTableView::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int FontTableView::CurrentProperty() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

CellBlock FontTableView::Block() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    return CellsOf(Table(), CellBlock::Spanning(anchorRow_, anchorProperty_, current.row(), current.column()));
}

void FontTableView::ShowBlock()
{
    const CellBlock block = Block();
    if (block.Empty()) {
        selectionModel()->clearSelection();
        return;
    }
    const QItemSelection cells(model_->index(block.top, block.left), model_->index(block.bottom, block.right));
    if (selectionModel()->selection() != cells)
        selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

void FontTableView::MoveTo(int row, int property, bool extend)
{
    const int rows = model_->rowCount();
    const int properties = model_->columnCount();
    if (rows == 0 || properties == 0)
        return;
    const QModelIndex target = model_->index(std::clamp(row, 0, rows - 1), std::clamp(property, 0, properties - 1));
    extending_ = extend;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    extending_ = false;
    if (!extend) {
        anchorRow_ = target.row();
        anchorProperty_ = target.column();
    }
    ShowBlock();
    OpenCurrentEditor();
    scrollTo(target);
}

void FontTableView::SetCurrentCell(int row, int property) { MoveTo(row, property, false); }

void FontTableView::SelectBlock(CellBlock block)
{
    block = CellsOf(Table(), block);
    if (block.Empty())
        return;
    MoveTo(block.top, block.left, false);
    anchorRow_ = block.bottom;
    anchorProperty_ = block.right;
    ShowBlock();
}

void FontTableView::ShowPlace(const CursorPlace& place)
{
    if (place.block.Empty()) {
        CollapseBlock();
        return;
    }
    if (place.keepsProperty) {
        SetCurrentCell(place.block.top, std::max(CurrentProperty(), 0));
        return;
    }
    SelectBlock(place.block);
}

void FontTableView::PrepareRows(int rows) { static_cast<RowHeader*>(verticalHeader())->PrepareSections(rows); }

void FontTableView::CollapseBlock()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || (anchorRow_ == current.row() && anchorProperty_ == current.column()))
        return;
    anchorRow_ = current.row();
    anchorProperty_ = current.column();
    ShowBlock();
}

void FontTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (removedCurrent_)
        return;  // the row goes; its place is taken once it is gone
    if (current.isValid() && !extending_)
        CollapseBlock();
    OpenCurrentEditor();
    if (current != previous)
        emit CellEditEnded();
}

void FontTableView::OpenCurrentEditor()
{
    const QModelIndex current = currentIndex();
    QLineEdit* open = CurrentEditor();
    if (open && editorIndex_ == current)
        return;
    const bool hadFocus = hasFocus() || (open && open->hasFocus());
    if (open)
        closePersistentEditor(editorIndex_);
    editorIndex_ = QPersistentModelIndex();
    if (!current.isValid())
        return;
    openPersistentEditor(current);
    editorIndex_ = current;
    if (QLineEdit* editor = CurrentEditor()) {
        editor->installEventFilter(this);
        // Typing makes the block the cell typed into.
        connect(editor, &QLineEdit::textEdited, this, &FontTableView::CollapseBlock);
        if (hadFocus)
            editor->setFocus(Qt::OtherFocusReason);
    }
}

void FontTableView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Qt moves the current cell off rows about to go, to the row above
    // them; the view keeps it at its row number instead.
    const QModelIndex current = currentIndex();
    if (!parent.isValid() && current.isValid() && current.row() >= start && current.row() <= end)
        removedCurrent_ = std::pair(start, current.column());
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void FontTableView::KeepPlaceOfRemoved()
{
    const auto place = std::exchange(removedCurrent_, std::nullopt);
    if (!place)
        return;
    if (model_->rowCount() == 0) {
        OpenCurrentEditor();
        return;
    }
    MoveTo(place->first, place->second, false);
    emit CellEditEnded();
}

void FontTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (QLineEdit* editor = CurrentEditor())
        editor->setFocus(event->reason());
}

void FontTableView::MoveCurrent(int dRow, int dProperty)
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        MoveTo(current.row() + dRow, current.column() + dProperty, false);
}

void FontTableView::ExtendBlock(int dRow, int dProperty)
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        MoveTo(current.row() + dRow, current.column() + dProperty, true);
}

bool FontTableView::HandleNavigationKey(QKeyEvent* event, QLineEdit* editor)
{
    const int page = std::max(1, viewport()->height() / kRowHeight - 1);
    const bool atStart = editor && !editor->hasSelectedText() && editor->cursorPosition() == 0;
    const bool atEnd = editor && !editor->hasSelectedText() && editor->cursorPosition() == editor->text().size();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With a block of several cells the arrows move between cells, whatever
    // the text. With one cell, Left and Right move in its text and leave the
    // cell at its ends; Shift+Left and Shift+Right select in the text and
    // extend the block at the cursor's end of it, or when the whole text is
    // selected (as the editor opens).
    const CellBlock block = Block();
    const bool several = block.Properties() > 1 || block.Rows() > 1;
    const bool whole = !editor || editor->text().isEmpty() ||
                       (editor->hasSelectedText() && editor->selectedText().size() == editor->text().size());
    const auto move = [&](int dRow, int dProperty) {
        if (shift)
            ExtendBlock(dRow, dProperty);
        else
            MoveCurrent(dRow, dProperty);
        return true;
    };
    switch (event->key()) {
    case Qt::Key_Tab:
        emit TabOut(true);
        return true;
    case Qt::Key_Backtab:
        emit TabOut(false);
        return true;
    case Qt::Key_Up:
        return move(-1, 0);
    case Qt::Key_Down:
        return move(1, 0);
    case Qt::Key_PageUp:
        return move(-page, 0);
    case Qt::Key_PageDown:
        return move(page, 0);
    case Qt::Key_Left:
        if (several || (shift ? whole || editor->cursorPosition() == 0 : atStart))
            return move(0, -1);
        return false;
    case Qt::Key_Right:
        if (several || (shift ? whole || editor->cursorPosition() == editor->text().size() : atEnd))
            return move(0, 1);
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;  // the editor stays open; the text is already in the cell
    default:
        return false;
    }
}

QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y, as spreadsheets redo on every system.
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

bool FontTableView::LeavesToWindow(QKeyEvent* event, const QLineEdit* editor) const
{
    const QKeySequence pressed(event->keyCombination());
    if (event->matches(QKeySequence::Undo) || RedoKeys().contains(pressed))
        return true;  // the document's undo, never the editor's own
    const CellBlock block = Block();
    const bool several = block.Properties() > 1 || block.Rows() > 1;
    if (event->matches(QKeySequence::Copy))
        return several || !editor->hasSelectedText();  // else: the text selected in the cell
    if (event->matches(QKeySequence::Cut))
        return several;
    if (event->matches(QKeySequence::Paste)) {
        // Text without tabs and line breaks goes into the cell's text at
        // the cursor; cells as spreadsheets copy them are pasted as a block.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return several || (clipboard && HoldsCells(clipboard->text().toStdU16String()));
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
        return several;  // else: the character after the cursor
    return false;
}

void FontTableView::keyPressEvent(QKeyEvent* event)
{
    if (!HandleNavigationKey(event, nullptr))
        QTableView::keyPressEvent(event);
}

void FontTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A click makes the cell current, Shift+click extends the block to it,
    // and dragging from there extends it to the cell under the mouse.
    MoveTo(index.row(), index.column(), event->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    event->accept();
}

void FontTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        MoveTo(index.row(), index.column(), true);
    event->accept();
}

void FontTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    event->accept();
}

bool FontTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton*>(watched) && watched->parent() == this) {
        // The corner shows "#" over the row numbers.
        auto* corner = static_cast<QAbstractButton*>(watched);
        QStylePainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        // The button itself is disabled (it selects nothing); it looks like
        // the headers beside it.
        option.state.setFlag(QStyle::State_Enabled, isEnabled());
        option.palette = palette();
        option.palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
        option.state |= QStyle::State_Raised;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = model_->CornerText();
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    if (CellEditor* editor = CurrentEditor(); editor && watched == editor) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Left unaccepted, the key goes to the window's shortcuts.
            if (LeavesToWindow(static_cast<QKeyEvent*>(event), editor)) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // No shortcut took it (its action disabled): still not the editor's.
            if (LeavesToWindow(key, editor))
                return true;
            return HandleNavigationKey(key, editor);
        }
        case QEvent::MouseButtonPress: {
            // A plain click on a cell ends the block, this cell's too: the
            // click lands in its editor, which the view's own handling of
            // clicks never sees. The editor then puts its cursor there.
            const auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() == Qt::LeftButton && !(click->modifiers() & Qt::ShiftModifier))
                CollapseBlock();
            break;
        }
        case QEvent::FocusIn:
            // Qt's view makes the cell of an editor that takes the focus
            // current, selecting it alone; the editor is the current cell's
            // already, and the block stays.
            return false;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                emit CellEditEnded();
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void FontTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (roles.isEmpty() || roles.contains(Qt::DecorationRole))
        updateEditorGeometries();
}

} // namespace qm
