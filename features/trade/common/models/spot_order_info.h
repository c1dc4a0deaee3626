#pragma once
// One spot order, from REST or from the private spot socket (short keys).
#include "platform/core/ordered_json.h"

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
    /// The REST keys in their order, absent values as null; "bt" is not written.
    OrderedJson toJson() const;
    /// toJson() as a map, for QML and route arguments.
    QVariantMap toVariantMap() const { return toQJsonValue(toJson()).toObject().toVariantMap(); }
};
