#include "features/trade/copy_trade/copy_trade_order_model.h"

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

CopyTradeOrderModel CopyTradeOrderModel::fromSpotMap(const QJsonObject& j)
{
    using namespace CopyTradeJson;
    CopyTradeOrderModel m;
    m.id = integer(j.value(QLatin1String("id")));
    m.orderId = integer(j.value(QLatin1String("orderId")));
    m.symbol = text(j.value(QLatin1String("symbol")));
    m.buySize = number(j.value(QLatin1String("buySize")));
    m.buyTime = integer(j.value(QLatin1String("buyTime")));
    m.buyPrice = number(j.value(QLatin1String("buyPrice")));
    m.profit = number(j.value(QLatin1String("profit")));
    m.profitRate = number(j.value(QLatin1String("profitRate")));
    m.leaderOrderId = integer(j.value(QLatin1String("leaderOrderId")));
    m.price = number(j.value(QLatin1String("price")));
    m.triggerProfitPrice = number(j.value(QLatin1String("triggerProfitPrice")));
    m.triggerStopPrice = number(j.value(QLatin1String("triggerStopPrice")));
    m.leaderNickname = text(j.value(QLatin1String("leaderNickname")));
    m.closeTime = integer(j.value(QLatin1String("sellTime")));
    m.sellSize = number(j.value(QLatin1String("sellSize")));
    m.sellPrice = number(j.value(QLatin1String("sellPrice")));
    m.followCount = integer(j.value(QLatin1String("followCount")));
    return m;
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
