#pragma once
// One spot order, from REST or from the private spot socket (short keys).
#include <QJsonObject>
#include <QString>
#include <optional>

enum class SpotBizType { SPOT, LEVER, FUTURES };

struct SpotOrderInfo
{
    std::optional<QString> symbol, orderId, clientOrderId, side, type, timeInForce, price, origQty, origQuoteQty,
        executedQty, leavingQty, tradeBase, tradeQuote, avgPrice, fee, feeCurrency, state;
    std::optional<qint64> time, updatedTime;
    std::optional<SpotBizType> bt;
    std::optional<QString> deductFeeAmount, realFeeAmount;

    static SpotOrderInfo fromJson(const QJsonObject& json);
    static SpotOrderInfo fromWsJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
