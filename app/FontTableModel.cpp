/*
 * Adapts a RowTable to Qt's table model: it registers itself as the table's observer and turns
 * each of the table's notices into the matching begin and end calls or changed signals. data
 * serves the display text (cut for long cells), the whole text for editing, and a cell's mark as
 * its background and tooltip. For the FileName column it adds the file check's icon and tooltip,
 * asking FontFileChecks through Find with the row, so the cell is refreshed once the result
 * arrives. Edits go to the edit handler when one is set, else straight into the table.
 */
#include "FontTableModel.h"

#include <QBrush>

#include <algorithm>

#include "CellEditor.h"
#include "FontFileChecks.h"
#include "QtText.h"
#include "table/FontTable.h"

namespace qm {

// The observer is set here and cleared in the destructor, so the table does not call into a model
// that is gone.
FontTableModel::FontTableModel(RowTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table)
{
    table_.SetObserver(this);
}

FontTableModel::~FontTableModel() { table_.SetObserver(nullptr); }

// A flat table: a valid parent has no rows and no columns.
int FontTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.RowCount(); }

int FontTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.PropertyCount();
}

QVariant FontTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return DisplayText(index.row(), index.column());
    if (role == Qt::EditRole)  // the editor gets the whole text
        return ToQString(table_.Cell(index.row(), index.column()));
    if (role == Qt::AccessibleTextRole)  // a screen reader says the column with the value
        return tr("%1: %2").arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                                DisplayText(index.row(), index.column()));
    // Asks this method again with ToolTipRole, so the description is the tooltip built below.
    if (role == Qt::AccessibleDescriptionRole)  // and the marks and the font file's status in words
        return data(index, Qt::ToolTipRole);
    // The file mark shows only in column 0, only once checks are set, and only while the table
    // shows a font.
    const bool fileCell = index.column() == 0 && fileChecks_ && ShowsFont(table_);
    if (role == Qt::DecorationRole && fileCell)
        return FileMark(index.row(), role);
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        const auto mark = TableCellMark(table_, index.row(), index.column());
        // The FileName cell's tooltip is its own mark, a line break, then the file check, or
        // either alone; while the check is pending FileMark gives none, so only the mark shows.
        if (role == Qt::ToolTipRole && fileCell) {
            const QString file = FileMark(index.row(), role).toString();
            if (mark && !file.isEmpty())
                return Translated(*mark) + QLatin1Char('\n') + file;
            if (!file.isEmpty())
                return file;
        }
        if (!mark)
            return {};
        return role == Qt::ToolTipRole ? QVariant(Translated(*mark)) : QVariant(QBrush(markColour_));
    }
    return {};
}

void FontTableModel::SetFileChecks(FontFileChecks* checks)
{
    fileChecks_ = checks;
    const auto marksChanged = [this](int first, int last) {
        // The rows Arrived names may have gone since they asked, so the range is clamped to the
        // rows there are now: first 5 and last 9 with 7 rows refresh rows 5 to 6.
        first = std::max(first, 0);
        last = std::min(last, rowCount() - 1);
        if (first <= last && columnCount() > 0)
            emit dataChanged(index(first, 0), index(last, 0), {Qt::DecorationRole, Qt::ToolTipRole});
    };
    connect(checks, &FontFileChecks::Arrived, this, [marksChanged](int first, int last) {
        if (first >= 0)
            marksChanged(first, last);
    });
    // Every row's column 0 is refreshed, and its check is asked for again when the view next draws
    // that row.
    connect(checks, &FontFileChecks::Reset, this, [this, marksChanged] { marksChanged(0, rowCount() - 1); });
}

QVariant FontTableModel::FileMark(int row, int role) const
{
    const QString language = ToQString(table_.Cell(row, 1));
    // Column 0 is read as the FileName and column 1 as the Language; passing the row makes it one
    // of the rows Arrived names.
    const FileCheck* check = fileChecks_->Find(ToQString(table_.Cell(row, 0)), language, row);
    if (!check)
        return {};
    if (role == Qt::DecorationRole) {
        const QIcon icon = fileChecks_->MarkIcon(*check);
        // The null icon of an ok check becomes no value, so the cell draws no icon.
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return fileChecks_->MarkText(*check, language);
}

QString FontTableModel::DisplayText(int row, int property) const
{
    // Without a measured advance or a width function, the whole text is shown.
    if (narrowestAdvance_ <= 0 || !shownWidth_)
        return ToQString(table_.Cell(row, property));
    // CharsBeyond the column's width: the text still overflows the cell, and
    // Qt elides it where it would elide the whole text.
    const auto length = static_cast<std::size_t>(CharsBeyond(shownWidth_(property), narrowestAdvance_));
    // One character more than can overflow is asked for, to learn whether the text is longer; a
    // text that comes back with no more than `length` characters is shown whole.
    std::u16string text = table_.CellPrefix(row, property, length + 1);
    if (text.size() <= length)
        return ToQString(text);
    text.resize(length);
    // Only where every character is one whose advance was measured; any
    // other (a control or a character beyond Latin-1) may be narrower.
    if (!std::all_of(text.begin(), text.end(), [](char16_t c) { return IsPlainLatin1(QChar(c)); }))
        return ToQString(table_.Cell(row, property));
    return ToQString(text);
}

bool FontTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole is taken; the text goes to the handler when one is set, else into the table
    // directly.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    std::u16string text = value.toString().toStdU16String();
    if (cellEdited_)
        cellEdited_(index.row(), index.column(), std::move(text));
    else
        table_.SetCell(index.row(), index.column(), text);
    return true;
}

Qt::ItemFlags FontTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is editable, selectable and enabled.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant FontTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columnCount() ? ToQString(table_.PropertyName(section)) : QVariant();
    // Row numbers only while the table shows a font; otherwise each row's header is an empty
    // string.
    if (section >= rowCount())
        return {};
    // A row's number is its place, counted from 1 as the user counts.
    return ShowsFont(table_) ? QString::number(section + 1) : QString();
}

QString FontTableModel::EditorName(const QModelIndex& index) const
{
    // The row is counted from 1, as the vertical header shows it.
    return tr("%1, row %2").arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString()).arg(index.row() + 1);
}

QString FontTableModel::CornerText() const { return ShowsFont(table_) ? QStringLiteral("#") : QString(); }

// Each notice the table sends before a change opens the matching begin call, and the notice after
// it closes that call.
void FontTableModel::TableAboutToBeReset() { beginResetModel(); }
void FontTableModel::TableReset() { endResetModel(); }
void FontTableModel::RowsAboutToBeInserted(int first, int last) { beginInsertRows({}, first, last); }
void FontTableModel::RowsInserted(int, int) { endInsertRows(); }
void FontTableModel::RowsAboutToBeRemoved(int first, int last) { beginRemoveRows({}, first, last); }
void FontTableModel::RowsRemoved(int, int) { endRemoveRows(); }
void FontTableModel::PropertyNameChanged(int property) { emit headerDataChanged(Qt::Horizontal, property, property); }

void FontTableModel::CellsChanged(int top, int left, int bottom, int right)
{
    // Example: a change of rows 4 to 6 in columns 1 to 3 also refreshes the icons and tooltips of
    // rows 4 to 6 in column 0.
    emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
    // A row's FileName or Language changed: its FileName cell's mark may have too.
    if (fileChecks_ && left > 0 && left <= 1)
        emit dataChanged(index(top, 0), index(bottom, 0), {Qt::DecorationRole, Qt::ToolTipRole});
}

} // namespace qm
