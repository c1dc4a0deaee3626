#pragma once
// The AI account's balances, one entry per coin; amounts are decimal texts.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct AiBalancesAssets
{
    std::optional<QString> currency;
    std::optional<qint64> currencyId;
    std::optional<QString> frozenAmount, availableAmount, totalAmount, convertBtcAmount, convertUsdtAmount,
        convertAvailableUsdtAmount;
    static AiBalancesAssets fromJson(const QJsonObject& json);
};

struct AiBalancesEntity
{
    QList<AiBalancesAssets> assets;
    static AiBalancesEntity fromJson(const QJsonObject& json);
};
