#pragma once
// The rows of one market list for a ListView. A new list with the same symbols in the same order
// redraws only the rows whose shown texts changed, one dataChanged per run of changed rows, so a
// ticker frame touches each row at most once; any other change resets the model.
#include "features/trade/market/models/market_list_row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class MarketSymbolListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// symbol: the symbol id; pairText "BTC/USDT"; baseRich, quoteRich, pairRich: the pair with the
    /// search match highlighted (rich text, empty without a search); volumeText "VOL 1.23K";
    /// priceText; changeText "+1.23%"; changeSign 1, 0 or -1; isStar; isPerpetual (futures); checked (the picker's current symbol).
    enum Role {
        SymbolRole = Qt::UserRole + 1,
        PairTextRole,
        BaseTextRole,
        QuoteTextRole,
        HasSpansRole,
        BaseRichRole,
        QuoteRichRole,
        PairRichRole,
        VolumeTextRole,
        PriceTextRole,
        ChangeTextRole,
        ChangeSignRole,
        IsStarRole,
        IsPerpetualRole,
        CheckedRole,
    };
    Q_ENUM(Role)

    explicit MarketSymbolListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_rows.size()); }
    const QList<MarketListRow>& rows() const { return _rows; }

    /// Replaces the rows; returns how many rows were redrawn (all of them after a reset).
    int setRows(QList<MarketListRow> rows);

    Q_INVOKABLE QString symbolAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<MarketListRow> _rows;
};
