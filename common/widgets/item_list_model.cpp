#include "common/widgets/item_list_model.h"

ItemListModel::ItemListModel(QObject* parent) : QAbstractListModel(parent) {}

void ItemListModel::appended(int newCount)
{
    if (newCount < _count) {
        reset(newCount);
        return;
    }
    if (newCount == _count)
        return;
    beginInsertRows({}, _count, newCount - 1);
    _count = newCount;
    endInsertRows();
    Q_EMIT countChanged();
}

void ItemListModel::reset(int newCount)
{
    const bool changed = newCount != _count;
    beginResetModel();
    _count = newCount;
    endResetModel();
    if (changed)
        Q_EMIT countChanged();
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : _count;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != ItemRole || !_reader)
        return {};
    return _reader(index.row());
}

QHash<int, QByteArray> ItemListModel::roleNames() const
{
    return {{ItemRole, "item"}};
}

QVariant ItemListModel::get(int row) const
{
    if (row < 0 || row >= _count || !_reader)
        return {};
    return _reader(row);
}
