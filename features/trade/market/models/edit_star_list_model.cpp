/*
 * Keeps an editable copy of the market rows, each with a tick, for a view that ticks, deletes and
 * reorders them. setRows loads the copy, the editing methods change only that copy, and names()
 * reads the result back in its current order. Each structural change sits between the matching
 * begin and end calls, and edited() follows once the list is consistent again.
 */
#include "features/trade/market/models/edit_star_list_model.h"

EditStarListModel::EditStarListModel(QObject* parent) : QAbstractListModel(parent) {}

int EditStarListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, which is itself a row, has no children.
    return parent.isValid() ? 0 : int(_items.size());
}

QVariant EditStarListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item& it = _items.at(index.row());
    switch (role) {
    case SymbolRole: return it.row.symbol;
    case BaseTextRole: return it.row.base;
    case QuoteTextRole: return it.row.quote;
    case DisplayPairRole: return it.row.displayPair();
    case IsPerpetualRole: return it.row.isPerpetual();
    case CheckedRole: return it.checked;
    default: return {};
    }
}

QHash<int, QByteArray> EditStarListModel::roleNames() const
{
    return {{SymbolRole, "symbol"},           {BaseTextRole, "baseText"},       {QuoteTextRole, "quoteText"},
            {DisplayPairRole, "displayPair"}, {IsPerpetualRole, "isPerpetual"}, {CheckedRole, "checked"}};
}

// Ticks play no part here. Rows without a symbol are left out, so the result can be shorter than
// rowCount.
QStringList EditStarListModel::names() const
{
    QStringList out;
    for (const Item& it : _items)
        if (!it.row.symbol.isEmpty())
            out.append(it.row.symbol);
    return out;
}

bool EditStarListModel::allChecked() const
{
    // An empty list doesn't count as fully ticked.
    if (_items.isEmpty())
        return false;
    for (const Item& it : _items)
        if (!it.checked)
            return false;
    return true;
}

bool EditStarListModel::anyChecked() const
{
    for (const Item& it : _items)
        if (it.checked)
            return true;
    return false;
}

void EditStarListModel::setRows(const QList<MarketListRow>& rows)
{
    // The sizes are compared before the old rows go. Swapping three rows for three others emits no
    // countChanged.
    const bool countChange = rows.size() != _items.size();
    beginResetModel();
    _items.clear();
    for (const MarketListRow& r : rows)
        _items.append(Item{r, false});
    endResetModel();
    if (countChange)
        emit countChanged();
    emit checkedChanged();
    emit edited();
}

void EditStarListModel::toggleChecked(int row)
{
    if (row < 0 || row >= _items.size())
        return;
    _items[row].checked = !_items[row].checked;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {CheckedRole});
    emit checkedChanged();
    emit edited();
}

void EditStarListModel::toggleCheckAll()
{
    if (_items.isEmpty())
        return;
    // The whole list is read before any tick is written: ticks [on, off, on] all become on, and a
    // second call turns them all off.
    bool all = true;
    for (const Item& it : std::as_const(_items))
        all = all && it.checked;
    for (Item& it : _items)
        it.checked = !all;
    emit dataChanged(index(0), index(int(_items.size()) - 1), {CheckedRole});
    emit checkedChanged();
    emit edited();
}

void EditStarListModel::deleteChecked()
{
    // Runs of ticked rows go in one removal each, from the end so indices stay valid.
    bool removed = false;
    // With rows 1, 2 and 4 of five ticked, row 4 goes first, then rows 1 to 2 together, and the
    // scan goes on at row 0.
    for (int i = int(_items.size()) - 1; i >= 0;) {
        if (!_items[i].checked) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && _items[first - 1].checked)
            --first;
        beginRemoveRows({}, first, i);
        _items.remove(first, i - first + 1);
        endRemoveRows();
        removed = true;
        i = first - 1;
    }
    if (!removed)
        return;
    emit countChanged();
    emit checkedChanged();
    emit edited();
}

void EditStarListModel::pinToTop(int row)
{
    moveRow(row, 0);
}

void EditStarListModel::reorder(int from, int to)
{
    // The target is a gap counted before the move: dragging row 1 to gap 4 lands it at index 3,
    // while dragging row 3 to gap 1 lands it at 1.
    moveRow(from, from < to ? to - 1 : to);
}

void EditStarListModel::moveRow(int from, int to)
{
    const int n = int(_items.size());
    if (from < 0 || from >= n)
        return;
    // The row check above guarantees at least one row, so the clamp's upper bound is never below
    // zero.
    to = std::clamp(to, 0, n - 1);
    if (from == to)
        return;
    // beginMoveRows counts the destination before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // This call takes the final index, so a move from 1 to 3 passes 3 here but 4 to beginMoveRows.
    _items.move(from, to);
    endMoveRows();
    emit edited();
}
