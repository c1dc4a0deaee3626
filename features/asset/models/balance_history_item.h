#pragma once
// The daily totals of the user's balances ("/v1/spot/balance/fund/balance/total/history"), which the
// home page's balance chart draws.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/// One daily total of the user's balances.
struct BalanceFundBalanceTotalHistoryItem
{
    std::optional<qint64> id;
    std::optional<QString> statsDate;
    std::optional<qint64> userId;
    std::optional<double> usdtAmount;
    std::optional<QString> createTime, updateTime;

    static BalanceFundBalanceTotalHistoryItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const BalanceFundBalanceTotalHistoryItem&) const = default;
};
