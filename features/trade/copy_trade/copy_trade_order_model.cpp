#include "features/trade/copy_trade/copy_trade_order_model.h"

#include "common/utils/json_record.h"

#include <QJsonValue>
#include <cmath>

std::optional<double> CopyTradeJson::number(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    case QJsonValue::String: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    case QJsonValue::Bool:
        return v.toBool() ? 1.0 : 0.0;
    default:
        return std::nullopt;
    }
}

std::optional<qint64> CopyTradeJson::integer(const QJsonValue& v)
{
    // Ids are longer than a double holds exactly: whole-number texts are read as integers.
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    const auto d = number(v);
    if (!d || std::fabs(*d) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(*d));
}

std::optional<QString> CopyTradeJson::text(const QJsonValue& v)
{
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

namespace {

using json_record::custom;
using CopyTradeJson::integer;
using CopyTradeJson::number;
using CopyTradeJson::text;
using Order = CopyTradeOrderModel;
/// A spot copy order; its close time comes as "sellTime".
const json_record::Fields<Order> spotOrderFields{
    custom("id", &Order::id, &integer), custom("orderId", &Order::orderId, &integer),
    custom("symbol", &Order::symbol, &text), custom("buySize", &Order::buySize, &number),
    custom("buyTime", &Order::buyTime, &integer), custom("buyPrice", &Order::buyPrice, &number),
    custom("profit", &Order::profit, &number), custom("profitRate", &Order::profitRate, &number),
    custom("leaderOrderId", &Order::leaderOrderId, &integer), custom("price", &Order::price, &number),
    custom("triggerProfitPrice", &Order::triggerProfitPrice, &number),
    custom("triggerStopPrice", &Order::triggerStopPrice, &number),
    custom("leaderNickname", &Order::leaderNickname, &text), custom("sellTime", &Order::closeTime, &integer),
    custom("sellSize", &Order::sellSize, &number), custom("sellPrice", &Order::sellPrice, &number),
    custom("followCount", &Order::followCount, &integer)};

} // namespace

CopyTradeOrderModel CopyTradeOrderModel::fromSpotMap(const QJsonObject& j)
{
    return spotOrderFields.read(j);
}

std::optional<CopyTradeOrderWidgetModel> CopyTradeOrderWidgetModel::fromOrderModel(const CopyTradeOrderModel& o,
                                                                                    std::optional<QString> contractSymbol,
                                                                                    bool isShow)
{
    if (!o.id && !o.orderId)
        return std::nullopt;
    CopyTradeOrderWidgetModel r;
    r.buySize = o.buySize;
    r.currentPrice = o.price;
    r.symbol = o.symbol;
    r.buyPrice = o.buyPrice;
    r.orderId = o.orderId;
    r.id = o.id;
    r.closeTime = o.closeTime;
    r.isShow = isShow;
    r.contractSymbol = std::move(contractSymbol);
    return r;
}
