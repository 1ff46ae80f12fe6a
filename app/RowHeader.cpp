#include "RowHeader.h"

#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

namespace qm {

// The rows of a model as the header's sections. Only the header reads it,
// and the header lays its sections out itself when rows come or go
// (initializeSections, at the end): so the count follows the model's rows
// without row signals, to which Qt's header answers by going over every
// section. A reset is told as a reset; the header data is the model's.
class RowHeader::Sections final : public QAbstractTableModel {
public:
    explicit Sections(RowHeader* header) : QAbstractTableModel(header), header_(header) {}

    void Follow(QAbstractItemModel* source)
    {
        beginResetModel();
        for (const QMetaObject::Connection& c : connections_)
            disconnect(c);
        source_ = source;
        count_ = source_ ? source_->rowCount() : 0;
        if (source_) {
            const auto followRows = [this](const QModelIndex& parent) {
                if (!parent.isValid())
                    FollowRowCount();
            };
            connections_ = {
                connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
                connect(source, &QAbstractItemModel::modelReset, this,
                        [this] {
                            count_ = source_->rowCount();
                            endResetModel();
                        }),
                connect(source, &QAbstractItemModel::rowsInserted, this, followRows),
                connect(source, &QAbstractItemModel::rowsRemoved, this, followRows),
                connect(source, &QAbstractItemModel::headerDataChanged, this,
                        [this](Qt::Orientation orientation, int first, int last) {
                            if (orientation == Qt::Vertical)
                                emit headerDataChanged(orientation, first, last);
                        }),
            };
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() || !source_ ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return source_ ? source_->headerData(section, orientation, role) : QVariant();
    }

private:
    // The sections added or taken away at the end, as many as the rows that
    // came or went.
    void FollowRowCount()
    {
        const int rows = source_->rowCount();
        if (rows == count_)
            return;
        count_ = rows;
        header_->FollowSectionCount();
    }

    RowHeader* header_;
    QPointer<QAbstractItemModel> source_;
    int count_ = 0;
    std::array<QMetaObject::Connection, 5> connections_;
};

RowHeader::RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent), sections_(new Sections(this)) {}

void RowHeader::setModel(QAbstractItemModel* model)
{
    sections_->Follow(model);
    if (this->model() != sections_)
        QHeaderView::setModel(sections_);
}

void RowHeader::setSelectionModel(QItemSelectionModel* selectionModel)
{
    if (selectionModel && selectionModel->model() == sections_)
        QHeaderView::setSelectionModel(selectionModel);
}

void RowHeader::FollowSectionCount()
{
    const int rows = sections_->rowCount();
    if (rows == 0)
        initializeSections();
    else if (rows != count())
        initializeSections(std::min(count(), rows - 1), rows - 1);
}

void RowHeader::PrepareSections(int rows)
{
    const int shown = count();
    if (rows <= std::max(shown, prepared_) || !model())
        return;
    // The sections grow and go back to the count, unseen: the view hears
    // of neither. Qt keeps the room once made.
    const QSignalBlocker block(this);
    initializeSections(shown, rows - 1);
    if (shown == 0)
        initializeSections();
    else
        initializeSections(shown - 1, shown - 1);
    prepared_ = rows;
}

QSize RowHeader::sizeHint() const
{
    if (minimumWidth() == maximumWidth())
        return {minimumWidth(), defaultSectionSize()};
    return QHeaderView::sizeHint();
}

} // namespace qm
