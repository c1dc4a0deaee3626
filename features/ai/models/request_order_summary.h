/*
 * Turns three strings and an optional usdtAmount into a JSON request body, leaving that last key
 * out altogether when it has no value.
 */
#pragma once
// The body of the earn order-summary requests.
#include <QJsonObject>
#include <QString>
#include <optional>

struct RequestOrderSummary
{
    QString productId, coinAmount, coin;
    std::optional<QString> usdtAmount;

    QJsonObject toJson() const
    {
        QJsonObject o{{"productId", productId}, {"coinAmount", coinAmount}, {"coin", coin}};
        if (usdtAmount)
            o.insert(QLatin1String("usdtAmount"), *usdtAmount);
        return o;
    }
};
