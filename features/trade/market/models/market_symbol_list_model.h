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
    /// priceText; changeText "+1.23%"; changeSign 1, 0 or -1; isStar; isPerpetual (futures); checked (the picker's current symbol);
    /// fiatText: the price in the user's valuation currency ("$0.00" without a price or a rate).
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
        FiatTextRole,
        IconUrlRole,
        ListingDateRole,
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
    /// The same from rows kept by the caller (texts computed, versions set): rows whose version is
    /// the one shown are passed over, the others copied.
    int setRows(const std::vector<const MarketListRow*>& rows);

    Q_INVOKABLE QString symbolAt(int row) const;
    /// The fiat value under a row's price, from the registered currency service's currency and rates.
    static QString fiatText(const MarketListRow& row);

Q_SIGNALS:
    void countChanged();

private:
    /// Another valuation currency or new rates redraw every row's fiat value.
    void _fiatChanged();

    QList<MarketListRow> _rows;
};
