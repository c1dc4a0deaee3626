/*
 * Keeps finished history rows and tells the attached views the smallest change it can. New pages
 * go in through append as an insertion, while setRows compares a whole list with the held one and
 * picks between single row updates and a reset. Views then read the fields through data, by the
 * roles that roleNames publishes.
 */
#include "features/trade/futures/pages/history/futures_history_row_model.h"

void FuturesHistoryRowModel::append(QList<Row> rows)
{
    if (rows.isEmpty())
        return;
    const int first = count();
    // The range is inclusive and must be announced before the list changes: one row added to two
    // gives 2 to 2.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    if (_rows.isEmpty())
        _rows = std::move(rows); // the first page: its list as it is
    else
        _rows.append(std::move(rows));
    endInsertRows();
    Q_EMIT countChanged();
}

void FuturesHistoryRowModel::setRows(QList<Row> rows)
{
    // Rows are paired by position, which needs equal counts; otherwise the views start again.
    if (rows.size() != _rows.size()) {
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (int i = 0; i < count(); ++i) {
        if (_rows.at(i) == rows.at(i))
            continue;
        _rows[i] = std::move(rows[i]);
        Q_EMIT dataChanged(index(i), index(i));
    }
}

int FuturesHistoryRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FuturesHistoryRowModel::data(const QModelIndex& index, int role) const
{
    // Qt may ask with an index from before a shorter list came.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& r = _rows.at(index.row());
    switch (role) {
    case NameRole: return r.name;
    case StatusRole: return r.status;
    case TimeRole: return r.time;
    case CoinRole: return r.coin;
    case ShowStatusRole: return r.showStatus;
    case TappableRole: return r.tappable;
    case TagTextsRole: return r.tagTexts;
    case TagRolesRole: return r.tagRoles;
    case LineTitlesRole: return r.lineTitles;
    case LineValuesRole: return r.lineValues;
    case LineRolesRole: return r.lineRoles;
    case CurrentRole: return r.current;
    default: return {};
    }
}

QHash<int, QByteArray> FuturesHistoryRowModel::roleNames() const
{
    return {{NameRole, "contractName"}, {StatusRole, "status"},      {TimeRole, "time"},
            {CoinRole, "coin"},         {ShowStatusRole, "showStatus"}, {TappableRole, "tappable"},
            {TagTextsRole, "tagTexts"}, {TagRolesRole, "tagRoles"},  {LineTitlesRole, "lineTitles"},
            {LineValuesRole, "lineValues"}, {LineRolesRole, "lineRoles"},
            {CurrentRole, "current"}};
}
