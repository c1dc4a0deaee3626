#include "features/trade/common/models/spot_order_info.h"

#include "common/market/depth_models.h"

using record::integer;
using record::text;

namespace {
std::optional<SpotBizType> bizType(const QJsonObject& json)
{
    const auto t = text(json, "bt");
    if (t == QLatin1String("SPOT"))
        return SpotBizType::SPOT;
    if (t == QLatin1String("LEVER"))
        return SpotBizType::LEVER;
    if (t == QLatin1String("FUTURES"))
        return SpotBizType::FUTURES;
    return std::nullopt;
}
} // namespace

SpotOrderInfo SpotOrderInfo::fromJson(const QJsonObject& j)
{
    SpotOrderInfo o;
    o.symbol = text(j, "symbol"), o.orderId = text(j, "orderId"), o.clientOrderId = text(j, "clientOrderId");
    o.side = text(j, "side"), o.type = text(j, "type"), o.timeInForce = text(j, "timeInForce");
    o.price = text(j, "price"), o.origQty = text(j, "origQty"), o.origQuoteQty = text(j, "origQuoteQty");
    o.executedQty = text(j, "executedQty"), o.leavingQty = text(j, "leavingQty");
    o.tradeBase = text(j, "tradeBase"), o.tradeQuote = text(j, "tradeQuote"), o.avgPrice = text(j, "avgPrice");
    o.fee = text(j, "fee"), o.feeCurrency = text(j, "feeCurrency"), o.state = text(j, "state");
    o.time = integer(j, "time"), o.updatedTime = integer(j, "updatedTime");
    o.bt = bizType(j);
    o.deductFeeAmount = text(j, "deductFeeAmount"), o.realFeeAmount = text(j, "realFeeAmount");
    text(j, "useCouponAmount"), text(j, "useCouponCurrency");
    return o;
}

SpotOrderInfo SpotOrderInfo::fromWsJson(const QJsonObject& j)
{
    SpotOrderInfo o;
    o.symbol = text(j, "s"), o.orderId = text(j, "i"), o.clientOrderId = text(j, "ci");
    o.side = text(j, "sd"), o.type = text(j, "tp"), o.price = text(j, "p"), o.origQty = text(j, "oq");
    o.origQuoteQty = text(j, "oqq"), o.executedQty = text(j, "eq"), o.leavingQty = text(j, "lq");
    o.tradeBase = text(j, "bc"), o.tradeQuote = text(j, "qc"), o.avgPrice = text(j, "ap"), o.fee = text(j, "f");
    o.state = text(j, "st"), o.time = integer(j, "ct"), o.updatedTime = integer(j, "t");
    o.bt = bizType(j);
    return o;
}

OrderedJson SpotOrderInfo::toJson() const
{
    OrderedJson o = OrderedJson::object();
    auto put = [&](const char* k, const std::optional<QString>& v) {
        if (v)
            o[k] = v->toStdString();
        else
            o[k] = nullptr;
    };
    auto putI = [&](const char* k, const std::optional<qint64>& v) {
        if (v)
            o[k] = *v;
        else
            o[k] = nullptr;
    };
    put("symbol", symbol), put("orderId", orderId), put("clientOrderId", clientOrderId), put("side", side);
    put("type", type), put("timeInForce", timeInForce), put("price", price), put("origQty", origQty);
    put("origQuoteQty", origQuoteQty), put("executedQty", executedQty), put("leavingQty", leavingQty);
    put("tradeBase", tradeBase), put("tradeQuote", tradeQuote), put("avgPrice", avgPrice), put("fee", fee);
    put("feeCurrency", feeCurrency), put("state", state), putI("time", time), putI("updatedTime", updatedTime);
    put("deductFeeAmount", deductFeeAmount), put("realFeeAmount", realFeeAmount);
    return o;
}
