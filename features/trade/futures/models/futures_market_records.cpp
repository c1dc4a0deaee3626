#include "features/trade/futures/models/futures_market_records.h"

#include "features/trade/common/models/market_records.h"
#include "features/trade/futures/models/json_fields.h"

#include <QJsonValue>

using namespace futures_json;

FuturesPriceModel FuturesPriceModel::fromMap(const QJsonObject& j)
{
    FuturesPriceModel m;
    m.s = textRule(j, "s");
    m.p = textRule(j, "p");
    m.t = numberRule(j, "t");
    const QJsonValue type = j.value(QStringLiteral("type"));
    m.priceType = type.isString() && type.toString() == QLatin1String("MARK") ? CoinSelectedPrice::MARK
                                                                             : CoinSelectedPrice::INDEX;
    return m;
}

FuturesPriceModel FuturesPriceModel::fromPrice(const FuturesMarkIndexPrice& price)
{
    // The map form carries no kind: the price comes out INDEX until copyWith names it.
    return fromMap(QJsonObject{{QStringLiteral("s"), price.s ? QJsonValue(*price.s) : QJsonValue()},
                               {QStringLiteral("p"), price.p ? QJsonValue(*price.p) : QJsonValue()},
                               {QStringLiteral("t"), price.t ? QJsonValue(*price.t) : QJsonValue()}});
}

FuturesFundRateModel FuturesFundRateModel::fromMap(const QJsonObject& j)
{
    FuturesFundRateModel m;
    m.symbol = textRule(j, "symbol");
    m.fundingRate = floatRule(j, "fundingRate");
    m.nextCollectionTime = intRule(j, "nextCollectionTime");
    return m;
}

FuturesUserStepRateModel FuturesUserStepRateModel::fromMap(const QJsonObject& j)
{
    for (const char* k : {"coinBasedTotalTradeVolume", "lackTradeVolume", "makerFee", "nextLvTradeVolume",
                          "totalTradeVolume"})
        testOnly(j, k, "text");
    testOnly(j, "specialType", "flag");
    return FuturesUserStepRateModel{textRule(j, "takerFee")};
}

FuturesBalanceModel FuturesBalanceModel::fromMap(const QJsonObject& j)
{
    testOnly(j, "bonus", "text");
    testOnly(j, "coupon", "text");
    return FuturesBalanceModel{textRule(j, "availableBalance"), textRule(j, "coin"), textRule(j, "isolatedMargin"),
                               textRule(j, "crossedMargin"), textRule(j, "openOrderMarginFrozen"),
                               textRule(j, "walletBalance")};
}

FuturesBalanceModel FuturesBalanceModel::fromBalance(const FuturesBalance& b) { return fromMap(b.toMap()); }

FuturesBalance FuturesBalance::fromJson(const QJsonObject& j)
{
    FuturesBalance b;
    b.availableBalance = optText(j, "availableBalance");
    b.coin = optText(j, "coin");
    b.underlyingType = optInteger(j, "underlyingType");
    b.isolatedMargin = optText(j, "isolatedMargin");
    b.crossedMargin = optText(j, "crossedMargin");
    b.openOrderMarginFrozen = optText(j, "openOrderMarginFrozen");
    b.walletBalance = optText(j, "walletBalance");
    b.bonus = optText(j, "bonus");
    b.coupon = optText(j, "coupon");
    return b;
}

QJsonObject FuturesBalance::toMap() const
{
    auto t = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    return QJsonObject{{QStringLiteral("availableBalance"), t(availableBalance)},
                       {QStringLiteral("coin"), t(coin)},
                       {QStringLiteral("underlyingType"), underlyingType ? QJsonValue(*underlyingType) : QJsonValue()},
                       {QStringLiteral("isolatedMargin"), t(isolatedMargin)},
                       {QStringLiteral("crossedMargin"), t(crossedMargin)},
                       {QStringLiteral("openOrderMarginFrozen"), t(openOrderMarginFrozen)},
                       {QStringLiteral("walletBalance"), t(walletBalance)},
                       {QStringLiteral("bonus"), t(bonus)},
                       {QStringLiteral("coupon"), t(coupon)}};
}

FuturesCoinAdlModel FuturesCoinAdlModel::fromMap(const QJsonObject& j)
{
    testOnly(j, "welfareAccount", "flag");
    return FuturesCoinAdlModel{intRule(j, "longQuantile"), intRule(j, "shortQuantile"), textRule(j, "symbol")};
}

FuturesCouponModel FuturesCouponModel::fromMap(const QJsonObject& j)
{
    for (const char* k : {"symbol", "positionType", "contractType"})
        testOnly(j, k, "text");
    return FuturesCouponModel{textRule(j, "coin"), textRule(j, "type"), textRule(j, "amount")};
}

namespace {
// A scalar's text form; lists and objects give the empty text.
QString lenientText(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isString() || v.isBool() || v.isDouble())
        return textForm(v);
    return {};
}

QString anyText(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isUndefined() || v.isNull() ? QString() : textForm(v);
}
} // namespace

FuturesOrderModel FuturesOrderModel::fromMap(const QJsonObject& j)
{
    FuturesOrderModel m;
    m.profitId = textRule(j, "profitId");
    m.entrustId = textRule(j, "entrustId");
    m.fee = lenientText(j, "fee");
    m.bonusFee = lenientText(j, "bonusFee");
    m.couponFee = lenientText(j, "couponFee");
    m.avgPrice = textRule(j, "avgPrice");
    m.closePosition = flagRule(j, "closePosition");
    m.closeProfit = textRule(j, "closeProfit");
    m.closeProfitForBonus = textRule(j, "closeProfitForBonus");
    m.createdTime = intRule(j, "createdTime");
    m.entrustOrderId = intRule(j, "entrustOrderId");
    m.entrustType = textRule(j, "entrustType");
    m.executedQty = textRule(j, "executedQty");
    m.forceClose = flagRule(j, "forceClose");
    m.id = intRule(j, "orderId");
    m.positionSize = textRule(j, "positionSize");
    m.nominalValue = textRule(j, "nominalValue");
    m.markPrice = textRule(j, "markPrice");
    m.coin = textRule(j, "coin");
    m.leverage = intRule(j, "leverage");
    m.marginFrozen = textRule(j, "marginFrozen");
    m.marketOrderLevel = intRule(j, "marketOrderLevel");
    m.orderSide = textRule(j, "orderSide");
    m.orderType = textRule(j, "orderType");
    m.origQty = textRule(j, "origQty");
    m.positionSide = textRule(j, "positionSide");
    m.positionType = anyText(j, "positionType");
    m.price = textRule(j, "price");
    m.entryPrice = textRule(j, "entryPrice");
    m.state = textRule(j, "state");
    m.stopPrice = textRule(j, "stopPrice");
    m.symbol = textRule(j, "symbol");
    m.timeInForce = textRule(j, "timeInForce");
    m.triggerPriceType = textRule(j, "triggerPriceType");
    m.triggerProfitPrice = textRule(j, "triggerProfitPrice");
    m.triggerStopPrice = textRule(j, "triggerStopPrice");
    m.profitDelegateOrderType = textRule(j, "profitDelegateOrderType");
    m.profitDelegateTimeInForce = textRule(j, "profitDelegateTimeInForce");
    m.profitDelegatePrice = floatRule(j, "profitDelegatePrice");
    m.stopDelegateOrderType = textRule(j, "stopDelegateOrderType");
    m.stopDelegateTimeInForce = textRule(j, "stopDelegateTimeInForce");
    m.stopDelegatePrice = floatRule(j, "stopDelegatePrice");
    m.closeType = textRule(j, "closeType");
    m.type = textRule(j, "type");
    m.openOrderSize = textRule(j, "openOrderSize");
    m.sourceType = textRule(j, "sourceType");
    m.updatedTime = intRule(j, "updatedTime");
    m.welfareAccount = flagRule(j, "welfareAccount");
    m.realizedProfit = textRule(j, "realizedProfit");
    m.quantity = textRule(j, "quantity");
    m.activationPrice = textRule(j, "activationPrice");
    m.callback = textRule(j, "callback");
    m.callbackVal = textRule(j, "callbackVal");
    m.configActivation = flagRule(j, "configActivation");
    m.currentPrice = textRule(j, "currentPrice");
    m.ordinary = flagRule(j, "ordinary");
    m.trackId = textRule(j, "trackId");
    m.desc = textRule(j, "desc");
    m.triggerPriceSide = textRule(j, "triggerPriceSide");
    m.delegatePrice = textRule(j, "delegatePrice");
    m.delegateQty = textRule(j, "delegateQty");
    m.openPrice = textRule(j, "openPrice");
    return m;
}

QJsonObject FuturesOrderModel::toMap() const
{
    QJsonObject o;
    o.insert(QStringLiteral("profitId"), profitId);
    o.insert(QStringLiteral("entrustId"), entrustId);
    o.insert(QStringLiteral("fee"), fee);
    o.insert(QStringLiteral("bonusFee"), bonusFee);
    o.insert(QStringLiteral("couponFee"), couponFee);
    o.insert(QStringLiteral("avgPrice"), avgPrice);
    o.insert(QStringLiteral("closePosition"), closePosition);
    o.insert(QStringLiteral("closeProfit"), closeProfit);
    o.insert(QStringLiteral("closeProfitForBonus"), closeProfitForBonus);
    o.insert(QStringLiteral("createdTime"), createdTime);
    o.insert(QStringLiteral("entrustOrderId"), entrustOrderId);
    o.insert(QStringLiteral("entrustType"), entrustType);
    o.insert(QStringLiteral("executedQty"), executedQty);
    o.insert(QStringLiteral("forceClose"), forceClose);
    o.insert(QStringLiteral("orderId"), id);
    o.insert(QStringLiteral("positionSize"), positionSize);
    o.insert(QStringLiteral("nominalValue"), nominalValue);
    o.insert(QStringLiteral("markPrice"), markPrice);
    o.insert(QStringLiteral("coin"), coin);
    o.insert(QStringLiteral("leverage"), leverage);
    o.insert(QStringLiteral("marginFrozen"), marginFrozen);
    o.insert(QStringLiteral("marketOrderLevel"), marketOrderLevel);
    o.insert(QStringLiteral("orderSide"), orderSide);
    o.insert(QStringLiteral("orderType"), orderType);
    o.insert(QStringLiteral("origQty"), origQty);
    o.insert(QStringLiteral("positionSide"), positionSide);
    o.insert(QStringLiteral("positionType"), positionType);
    o.insert(QStringLiteral("price"), price);
    o.insert(QStringLiteral("entryPrice"), entryPrice);
    o.insert(QStringLiteral("state"), state);
    o.insert(QStringLiteral("stopPrice"), stopPrice);
    o.insert(QStringLiteral("symbol"), symbol);
    o.insert(QStringLiteral("timeInForce"), timeInForce);
    o.insert(QStringLiteral("triggerPriceType"), triggerPriceType);
    o.insert(QStringLiteral("triggerProfitPrice"), triggerProfitPrice);
    o.insert(QStringLiteral("triggerStopPrice"), triggerStopPrice);
    o.insert(QStringLiteral("profitDelegateOrderType"), profitDelegateOrderType);
    o.insert(QStringLiteral("profitDelegateTimeInForce"), profitDelegateTimeInForce);
    o.insert(QStringLiteral("profitDelegatePrice"), profitDelegatePrice);
    o.insert(QStringLiteral("stopDelegateOrderType"), stopDelegateOrderType);
    o.insert(QStringLiteral("stopDelegateTimeInForce"), stopDelegateTimeInForce);
    o.insert(QStringLiteral("stopDelegatePrice"), stopDelegatePrice);
    o.insert(QStringLiteral("closeType"), closeType);
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("openOrderSize"), openOrderSize);
    o.insert(QStringLiteral("sourceType"), sourceType);
    o.insert(QStringLiteral("updatedTime"), updatedTime);
    o.insert(QStringLiteral("welfareAccount"), welfareAccount);
    o.insert(QStringLiteral("realizedProfit"), realizedProfit);
    o.insert(QStringLiteral("quantity"), quantity);
    o.insert(QStringLiteral("activationPrice"), activationPrice);
    o.insert(QStringLiteral("callback"), callback);
    o.insert(QStringLiteral("callbackVal"), callbackVal);
    o.insert(QStringLiteral("configActivation"), configActivation);
    o.insert(QStringLiteral("currentPrice"), currentPrice);
    o.insert(QStringLiteral("ordinary"), ordinary);
    o.insert(QStringLiteral("trackId"), trackId);
    o.insert(QStringLiteral("desc"), desc);
    o.insert(QStringLiteral("triggerPriceSide"), triggerPriceSide);
    o.insert(QStringLiteral("delegatePrice"), delegatePrice);
    o.insert(QStringLiteral("delegateQty"), delegateQty);
    o.insert(QStringLiteral("openPrice"), openPrice);
    return o;
}
