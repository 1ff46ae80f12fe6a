#include "FontTableView.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "MarkColour.h"
#include "table/FontTable.h"
#include "table/TabSeparated.h"

namespace qm {
namespace {

QString ToQString(const std::u16string& s) { return QString::fromStdU16String(s); }

// The open editor shows its cell's mark as the cell does.
void ShowMark(QLineEdit* editor, const QModelIndex& index)
{
    const QString tip = index.data(Qt::ToolTipRole).toString();
    QPalette palette = editor->parentWidget() ? editor->parentWidget()->palette() : editor->palette();
    if (!tip.isEmpty())
        palette.setColor(QPalette::Base, index.data(Qt::BackgroundRole).value<QBrush>().color());
    editor->setPalette(palette);
    editor->setAutoFillBackground(!tip.isEmpty());
    editor->setToolTip(tip);
}

// Whether the text of a character may be cut before it, or drawn on its
// own after such a cut, exactly as within the whole text: a printable
// character of Latin-1, one of those whose advance was measured.
bool IsPlainLatin1(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
}

// More characters than fit into `width` pixels at the narrowest advance,
// and two more: a text cut after them still overflows that width, and the
// cut lies beyond what it shows.
qsizetype CharsBeyond(int width, int narrowestAdvance)
{
    return std::max(width, 0) / narrowestAdvance + 2;
}

// The in-place editor: a line edit whose every change is written into the
// grid at once, and which is only refreshed from the grid when the texts
// differ, so that typing never moves the cursor.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = qobject_cast<const FontTableModel*>(index.model());
        auto* editor = new CellEditor(parent, model ? model->NarrowestAdvance() : 0, option.rect.width());
        editor->setFrame(false);
        editor->setMaxLength(std::numeric_limits<int>::max());
        const QPersistentModelIndex cell(index);
        QObject::connect(editor, &QLineEdit::textEdited, editor, [cell, editor](const QString& text) {
            if (!cell.isValid())
                return;
            const_cast<QAbstractItemModel*>(cell.model())->setData(cell, text, Qt::EditRole);
            ShowMark(editor, cell);
        });
        ShowMark(editor, index);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<CellEditor*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->CellText() != text)
            line->SetCellText(text);
        ShowMark(line, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<CellEditor*>(editor)->CellText(), Qt::EditRole);
    }
    // A marked cell in a selected block (a block just pasted) keeps its
    // mark: drawn in the mark's colour tinted towards the selection's, with
    // the text colour the mark is drawn with.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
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
        const auto mix = [](int a, int b) { return (7 * a + 3 * b) / 10; };
        marked.palette.setColor(QPalette::Highlight,
                                QColor(mix(m.red(), h.red()), mix(m.green(), h.green()), mix(m.blue(), h.blue())));
        marked.palette.setColor(QPalette::HighlightedText, option.palette.color(QPalette::Text));
        QStyledItemDelegate::paint(painter, marked, index);
    }

protected:
    // The keys with which a delegate ends an edit are the view's: Tab and
    // Backtab leave the table, Enter and Escape leave the editor open (see
    // FontTableView::HandleNavigationKey), whichever of the two sees them
    // first.
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                return false;
            default:
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }
};

// The row header. Its sections are all alike: one height, none hidden,
// none moved, each showing its place. So a row inserted or removed
// anywhere is, to the header, a section added or taken away at the end.
// Qt's own handling of sections inserted and removed goes over every
// section, as many as the font has rows; this header changes only its
// count. Should Qt's handling stay connected (another Qt that connects it
// otherwise), it keeps the count right itself, and this does nothing.
class RowHeader final : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

    void setModel(QAbstractItemModel* model) override
    {
        for (const QMetaObject::Connection& c : followRows_)
            disconnect(c);
        QHeaderView::setModel(model);
        model = this->model();
        if (!model)
            return;
        disconnect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
                   SLOT(sectionsInserted(QModelIndex, int, int)));
        disconnect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                   SLOT(_q_sectionsRemoved(QModelIndex, int, int)));
        followRows_ = {connect(model, &QAbstractItemModel::rowsInserted, this, &RowHeader::FollowRowCount),
                       connect(model, &QAbstractItemModel::rowsRemoved, this, &RowHeader::FollowRowCount)};
    }

    // The view fixes the header's width (FitRowNumbers), which is then all
    // the view takes of the hint: no section need be measured for it. Qt's
    // own hint lays out the numbers of up to 200 sections, after every
    // change of the count.
    QSize sizeHint() const override
    {
        if (minimumWidth() == maximumWidth())
            return {minimumWidth(), defaultSectionSize()};
        return QHeaderView::sizeHint();
    }

private:
    void FollowRowCount()
    {
        const int rows = model()->rowCount(rootIndex());
        if (rows == count())
            return;
        if (rows == 0)
            initializeSections();
        else
            initializeSections(std::min(count(), rows - 1), rows - 1);
    }

    std::array<QMetaObject::Connection, 2> followRows_;
};

} // namespace

// ---------------------------------------------------------------- editor

CellEditor::CellEditor(QWidget* parent, int narrowestAdvance, int width)
    : QLineEdit(parent), narrowestAdvance_(narrowestAdvance), shownWidth_(std::max(width, 0))
{
}

void CellEditor::SetCellText(const QString& text)
{
    whole_ = QString();
    // The end: CharsBeyond the editor's width. Only where every one of its
    // characters is plain Latin-1 and nothing before it runs right to left
    // (U+0590 on), which could change how the end is laid out.
    shownWidth_ = std::max(shownWidth_, contentsRect().width());
    if (narrowestAdvance_ > 0) {
        const qsizetype length = CharsBeyond(shownWidth_, narrowestAdvance_);
        if (text.size() > 2 * length + 256) {
            const qsizetype cut = text.size() - length;
            const bool plain =
                std::all_of(text.begin() + cut, text.end(), IsPlainLatin1) &&
                std::all_of(text.begin(), text.begin() + cut, [](QChar c) { return c.unicode() < 0x0590; });
            if (plain) {
                setText(text.mid(cut));
                whole_ = text;
                return;
            }
        }
    }
    setText(text);
}

void CellEditor::TakeWholeText() { TakeWholeText(true); }

void CellEditor::TakeWholeText(bool forPointer)
{
    if (HoldsWholeText())
        return;
    // The cursor and the selection move with the end they were in; a
    // selection of all of it (as the editor opens) becomes all.
    const QString whole = std::exchange(whole_, QString());
    const int offset = static_cast<int>(whole.size() - text().size());
    const bool all = hasSelectedText() && selectedText().size() == text().size();
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const int cursor = cursorPosition();
    setText(whole);
    if (all)
        selectAll();
    else if (length > 0 && cursor == start)
        setSelection(offset + start + length, -length);
    else if (length > 0)
        setSelection(offset + start, length);
    else
        setCursorPosition(offset + cursor);
    // QLineEdit works out how far the text is scrolled when it paints: a
    // click or a drop must find the text where the user sees it. Keys go by
    // the cursor alone.
    if (forPointer && isVisible())
        repaint();
}

bool CellEditor::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        TakeWholeText(false);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        TakeWholeText(true);
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void CellEditor::resizeEvent(QResizeEvent* event)
{
    // Wider than the end it holds fills (the column widened).
    if (!HoldsWholeText() && contentsRect().width() > shownWidth_)
        TakeWholeText();
    QLineEdit::resizeEvent(event);
}

// ---------------------------------------------------------------- model

FontTableModel::FontTableModel(TableGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
{
    grid_.SetObserver(this);
}

FontTableModel::~FontTableModel() { grid_.SetObserver(nullptr); }

int FontTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.RowCount() - 1; }

int FontTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount() - 1;
}

QModelIndex FontTableModel::IndexOfCell(int col, int row) const { return index(row - 1, col - 1); }

QVariant FontTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return DisplayText(GridCol(index), GridRow(index));
    if (role == Qt::EditRole)  // the editor gets the whole text
        return ToQString(grid_.Cell(GridCol(index), GridRow(index)));
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        const auto mark = GridCellMark(grid_, GridCol(index), GridRow(index));
        if (!mark)
            return {};
        return role == Qt::ToolTipRole ? QVariant(ToQString(*mark)) : QVariant(QBrush(markColour_));
    }
    return {};
}

QString FontTableModel::DisplayText(int col, int row) const
{
    if (narrowestAdvance_ <= 0)
        return ToQString(grid_.Cell(col, row));
    // CharsBeyond the column's width: the text still overflows the cell, and
    // Qt elides it where it would elide the whole text.
    const auto length = static_cast<std::size_t>(CharsBeyond(grid_.ColWidth(col), narrowestAdvance_));
    std::u16string text = grid_.CellPrefix(col, row, length + 1);
    if (text.size() <= length)
        return ToQString(text);
    text.resize(length);
    // Only where every character is one whose advance was measured; any
    // other (a control or a character beyond Latin-1) may be narrower.
    if (!std::all_of(text.begin(), text.end(), [](char16_t c) { return IsPlainLatin1(QChar(c)); }))
        return ToQString(grid_.Cell(col, row));
    return ToQString(text);
}

bool FontTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    std::u16string text = value.toString().toStdU16String();
    if (cellEdited_)
        cellEdited_(GridCol(index), GridRow(index), std::move(text));
    else
        grid_.SetCell(GridCol(index), GridRow(index), text);
    return true;
}

Qt::ItemFlags FontTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant FontTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columnCount() ? ToQString(grid_.Cell(section + 1, 0)) : QVariant();
    return section < rowCount() ? ToQString(grid_.Cell(0, section + 1)) : QVariant();
}

void FontTableModel::GridAboutToBeReset() { beginResetModel(); }
void FontTableModel::GridReset() { endResetModel(); }
void FontTableModel::GridRowsAboutToBeInserted(int first, int last) { beginInsertRows({}, first - 1, last - 1); }
void FontTableModel::GridRowsInserted(int, int) { endInsertRows(); }
void FontTableModel::GridRowsAboutToBeRemoved(int first, int last) { beginRemoveRows({}, first - 1, last - 1); }
void FontTableModel::GridRowsRemoved(int, int) { endRemoveRows(); }

void FontTableModel::GridHeaderChanged(int col)
{
    if (col == 0)
        emit CornerChanged();
    else
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

void FontTableModel::GridCellChanged(int col, int row)
{
    const QModelIndex i = IndexOfCell(col, row);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void FontTableModel::GridCellsChanged(int left, int top, int right, int bottom)
{
    emit dataChanged(IndexOfCell(left, top), IndexOfCell(right, bottom), {Qt::DisplayRole, Qt::EditRole});
}

void FontTableModel::GridColWidthChanged(int col) { emit ColWidthChanged(col); }
void FontTableModel::GridCurrentChanged() { emit CurrentChanged(); }

// ---------------------------------------------------------------- view

FontTableView::FontTableView(TableGrid& grid, QWidget* parent)
    : QTableView(parent), model_(new FontTableModel(grid, this))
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
    top->setDefaultSectionSize(TableGrid::kDefaultColWidth);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setFixedHeight(grid.DefaultRowHeight());

    QHeaderView* side = verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setSectionsMovable(false);
    side->setSectionsClickable(false);
    side->setHighlightSections(false);
    side->setMinimumSectionSize(4);
    side->setDefaultSectionSize(grid.DefaultRowHeight());
    side->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);

    connect(top, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!syncing_)
            Grid().SetColWidth(section + 1, size);
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &FontTableView::SyncLayout);
    // The row numbers' width follows the rows as a reset fits it.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &FontTableView::FitRowNumbers);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FontTableView::FitRowNumbers);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { syncing_ = syncingBeforeRemoval_; });
    connect(model_, &FontTableModel::ColWidthChanged, this, [this](int) { SyncLayout(); });
    connect(model_, &FontTableModel::CornerChanged, this, [this] {
        if (auto* corner = findChild<QAbstractButton*>())
            corner->update();
    });
    connect(model_, &FontTableModel::CurrentChanged, this, &FontTableView::SyncCurrent);
    connect(model_, &FontTableModel::CurrentChanged, this, &FontTableView::CellEditEnded);

    MeasureFont();
    FollowPalette();
    SyncLayout();
    SyncCurrent();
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

void FontTableView::SyncLayout()
{
    const TableGrid& g = Grid();
    syncing_ = true;
    for (int c = 1; c < g.ColCount(); ++c)
        horizontalHeader()->resizeSection(c - 1, g.ColWidth(c));
    FitRowNumbers();
    syncing_ = false;
}

void FontTableView::FitRowNumbers()
{
    const TableGrid& g = Grid();
    // Column 0's width, widened where the row numbers would not fit in it.
    // Numbers grow down the grid, so the first and last rows tell.
    int widest = 0;
    const QFontMetrics metrics = verticalHeader()->fontMetrics();
    if (g.RowCount() > 1)
        for (int r : {1, g.RowCount() - 1})
            widest = std::max(widest, metrics.horizontalAdvance(ToQString(g.Cell(0, r))));
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader()) + 2;
    const int width = std::max(g.ColWidth(0), widest + margin);
    if (width == verticalHeader()->minimumWidth() && width == verticalHeader()->maximumWidth())
        return;
    verticalHeader()->setFixedWidth(width);
    // The cells move right with it, rather than slipping under the header.
    updateGeometries();
}

void FontTableView::SyncCurrent()
{
    if (syncing_)
        return;
    const TableGrid& g = Grid();
    if (!keepAnchor_) {
        anchorCol_ = g.Col();
        anchorRow_ = g.Row();
    }
    const QModelIndex target = model_->IndexOfCell(g.Col(), g.Row());
    syncing_ = true;
    if (target.isValid()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        ShowBlock();
    } else {
        selectionModel()->clear();
    }
    syncing_ = false;
    OpenCurrentEditor();
    if (target.isValid())
        scrollTo(target);
}

CellBlock FontTableView::Block() const
{
    const TableGrid& g = Grid();
    return DataCellsOf(g, CellBlock::Spanning(anchorCol_, anchorRow_, g.Col(), g.Row()));
}

void FontTableView::ShowBlock()
{
    const CellBlock block = Block();
    if (block.Empty()) {
        selectionModel()->clearSelection();
        return;
    }
    const QItemSelection cells(model_->IndexOfCell(block.left, block.top),
                               model_->IndexOfCell(block.right, block.bottom));
    if (selectionModel()->selection() != cells)
        selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

void FontTableView::SelectBlock(CellBlock block)
{
    TableGrid& g = Grid();
    block = DataCellsOf(g, block);
    if (block.Empty())
        return;
    anchorCol_ = block.right;
    anchorRow_ = block.bottom;
    keepAnchor_ = true;
    g.SetRow(block.top);
    g.SetCol(block.left);
    SyncCurrent();
    keepAnchor_ = false;
}

void FontTableView::CollapseBlock()
{
    const TableGrid& g = Grid();
    if (anchorCol_ == g.Col() && anchorRow_ == g.Row())
        return;
    anchorCol_ = g.Col();
    anchorRow_ = g.Row();
    ShowBlock();
}

void FontTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!syncing_ && current.isValid()) {
        syncing_ = true;
        Grid().SetRow(model_->GridRow(current));
        Grid().SetCol(model_->GridCol(current));
        syncing_ = false;
        if (!keepAnchor_)
            CollapseBlock();
    }
    OpenCurrentEditor();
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
    // Qt moves the current cell off rows about to go (the view, and its
    // selection model after it). The grid keeps its own current cell, and
    // the view follows it once the rows are gone.
    syncingBeforeRemoval_ = std::exchange(syncing_, true);
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void FontTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (QLineEdit* editor = CurrentEditor())
        editor->setFocus(event->reason());
}

void FontTableView::MoveCurrent(int dCol, int dRow)
{
    TableGrid& g = Grid();
    if (g.RowCount() <= 1 || g.ColCount() <= 1)
        return;
    g.SetRow(std::clamp(g.Row() + dRow, 1, g.RowCount() - 1));
    g.SetCol(std::clamp(g.Col() + dCol, 1, g.ColCount() - 1));
    CollapseBlock();
}

void FontTableView::ExtendBlockTo(int col, int row)
{
    TableGrid& g = Grid();
    if (g.RowCount() <= 1 || g.ColCount() <= 1)
        return;
    keepAnchor_ = true;
    g.SetRow(std::clamp(row, 1, g.RowCount() - 1));
    g.SetCol(std::clamp(col, 1, g.ColCount() - 1));
    keepAnchor_ = false;
    ShowBlock();
}

void FontTableView::ExtendBlock(int dCol, int dRow) { ExtendBlockTo(Grid().Col() + dCol, Grid().Row() + dRow); }

bool FontTableView::HandleNavigationKey(QKeyEvent* event, QLineEdit* editor)
{
    const int page = std::max(1, viewport()->height() / Grid().DefaultRowHeight() - 1);
    const bool atStart = editor && !editor->hasSelectedText() && editor->cursorPosition() == 0;
    const bool atEnd = editor && !editor->hasSelectedText() && editor->cursorPosition() == editor->text().size();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With a block of several cells the arrows move between cells, whatever
    // the text. With one cell, Left and Right move in its text and leave the
    // cell at its ends; Shift+Left and Shift+Right select in the text and
    // extend the block at the cursor's end of it, or when the whole text is
    // selected (as the editor opens).
    const CellBlock block = Block();
    const bool several = block.Cols() > 1 || block.Rows() > 1;
    const bool whole = !editor || editor->text().isEmpty() ||
                       (editor->hasSelectedText() && editor->selectedText().size() == editor->text().size());
    const auto move = [&](int dCol, int dRow) {
        if (shift)
            ExtendBlock(dCol, dRow);
        else
            MoveCurrent(dCol, dRow);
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
        return move(0, -1);
    case Qt::Key_Down:
        return move(0, 1);
    case Qt::Key_PageUp:
        return move(0, -page);
    case Qt::Key_PageDown:
        return move(0, page);
    case Qt::Key_Left:
        if (several || (shift ? whole || editor->cursorPosition() == 0 : atStart))
            return move(-1, 0);
        return false;
    case Qt::Key_Right:
        if (several || (shift ? whole || editor->cursorPosition() == editor->text().size() : atEnd))
            return move(1, 0);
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
    const bool several = block.Cols() > 1 || block.Rows() > 1;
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
    if (event->modifiers() & Qt::ShiftModifier) {
        ExtendBlockTo(model_->GridCol(index), model_->GridRow(index));
    } else {
        Grid().SetRow(model_->GridRow(index));
        Grid().SetCol(model_->GridCol(index));
        CollapseBlock();
    }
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
        ExtendBlockTo(model_->GridCol(index), model_->GridRow(index));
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
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton*>(watched) &&
        watched->parent() == this) {
        // The corner shows cell (0, 0).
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
        option.text = ToQString(Grid().Cell(0, 0));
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

} // namespace qm
