#include "RowHeader.h"

#include <QPointer>

#include <array>

namespace qm {

// The rows of a model as sections at the end: rows inserted or removed
// anywhere are told as rows inserted or removed at the end; a reset as a
// reset. Its header data is the model's.
class RowHeader::Sections final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Follow(QAbstractItemModel* source)
    {
        beginResetModel();
        for (const QMetaObject::Connection& c : connections_)
            disconnect(c);
        source_ = source;
        count_ = source_ ? source_->rowCount() : 0;
        if (source_)
            connections_ = {
                connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
                connect(source, &QAbstractItemModel::modelReset, this,
                        [this] {
                            count_ = source_->rowCount();
                            endResetModel();
                        }),
                connect(source, &QAbstractItemModel::rowsInserted, this,
                        [this](const QModelIndex& parent, int first, int last) {
                            if (parent.isValid())
                                return;
                            beginInsertRows({}, count_, count_ + last - first);
                            count_ += last - first + 1;
                            endInsertRows();
                        }),
                connect(source, &QAbstractItemModel::rowsRemoved, this,
                        [this](const QModelIndex& parent, int first, int last) {
                            if (parent.isValid())
                                return;
                            beginRemoveRows({}, count_ - (last - first + 1), count_ - 1);
                            count_ -= last - first + 1;
                            endRemoveRows();
                        }),
                connect(source, &QAbstractItemModel::headerDataChanged, this,
                        [this](Qt::Orientation orientation, int first, int last) {
                            if (orientation == Qt::Vertical)
                                emit headerDataChanged(orientation, first, last);
                        }),
            };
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

QSize RowHeader::sizeHint() const
{
    if (minimumWidth() == maximumWidth())
        return {minimumWidth(), defaultSectionSize()};
    return QHeaderView::sizeHint();
}

} // namespace qm
