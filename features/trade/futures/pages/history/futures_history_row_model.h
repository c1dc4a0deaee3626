#pragma once
// The history list's rows for its delegates, one role per text: a page's rows are worked out once
// when it arrives and each delegate reads its own fields, with no map built per row.
#include "features/trade/futures/pages/history/futures_history_rows.h"

#include <QAbstractListModel>

class FuturesHistoryRowModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        StatusRole,
        TimeRole,
        CoinRole,
        ShowStatusRole,
        TappableRole,
        TagTextsRole,
        TagRolesRole,
        LineTitlesRole,
        LineValuesRole,
        LineRolesRole,
        CurrentRole,
    };
    using Row = futures_history::HistoryRow;

    explicit FuturesHistoryRowModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(_rows.size()); }
    const QList<Row>& rows() const { return _rows; }
    /// A page added at the end: the rows before keep their delegates.
    void append(QList<Row> rows);
    /// Every row again (the contracts arrived, a new list): with the count unchanged only the rows
    /// that differ are told, so the delegates stay.
    void setRows(QList<Row> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> _rows;
};
