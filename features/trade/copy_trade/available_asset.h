#pragma once
// The spot balances the trade page can spend, by currency.
#include "common/market/spot_order_enums.h"
#include "features/trade/common/apis/spot_trade_repository.h"

#include <QHash>
#include <QString>

struct Available
{
    QString currency, available;
    // The record carries the pair twice; spot balances fill both alike.
    QString coin, amount;
    friend bool operator==(const Available&, const Available&) = default;
};

struct AvailableAsset
{
    QHash<QString, Available> assets;
    BizType bizType = BizType::spot;

    /// Balances without a currency are skipped; a later balance of a currency replaces an earlier one.
    static AvailableAsset fromBalances(const QList<SpotHttpBalance>& balances);
    /// Available amount per currency.
    QHash<QString, QString> amounts() const;
};
