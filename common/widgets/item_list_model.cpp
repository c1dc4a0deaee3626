/*
 * Translates a new row count or a new item list into the model signals that views need, with
 * _count as the row count they see. Values come from the reader, which setItems points at the held
 * list if none is set. Growth and shrinkage happen at the end, so earlier rows keep their place.
 */
#include "common/widgets/item_list_model.h"

#include <algorithm>

ItemListModel::ItemListModel(QObject* parent) : QAbstractListModel(parent) {}

void ItemListModel::appended(int newCount)
{
    // A smaller count cannot be an append, so the list is reset.
    if (newCount < _count) {
        reset(newCount);
        return;
    }
    if (newCount == _count)
        return;
    // The last row is inclusive: going from 3 to 5 inserts rows 3 to 4.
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

void ItemListModel::resized(int newCount)
{
    if (newCount >= _count) {
        appended(newCount);
        return;
    }
    beginRemoveRows({}, newCount, _count - 1);
    _count = newCount;
    endRemoveRows();
    Q_EMIT countChanged();
}

void ItemListModel::rowsChanged(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, _count - 1);
    if (first > last)
        return;
    Q_EMIT dataChanged(index(first), index(last), {ItemRole});
}

void ItemListModel::setItems(QVariantList items)
{
    // A reader set earlier stays in use.
    if (!_reader)
        _reader = [this](int row) { return row < _items.size() ? _items.at(row) : QVariant(); };
    const int kept = int(std::min(_items.size(), items.size()));
    int first = -1, last = -1;
    for (int i = 0; i < kept; ++i) {
        if (_items.at(i) == items.at(i))
            continue;
        if (first < 0)
            first = i;
        // One range covers all differences: [1,2,3,4] against [1,5,3,6] reports rows 1 to 3, the
        // equal row 2 included.
        last = i;
    }
    const int count = int(items.size());
    if (count < _count)
        resized(count); // rows past the new end leave while the held list still has them
    _items = std::move(items);
    if (first >= 0)
        rowsChanged(first, last);
    // Growth is told only once _items holds the new rows, so a view that reads them at once finds
    // them. After a shrink the counts already match and this does nothing.
    resized(count);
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
