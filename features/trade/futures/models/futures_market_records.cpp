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

FuturesOrderModel FuturesOrderModel::fromMap(const QJsonObject& j)
{
    FuturesOrderModel m;
    m.id = intRule(j, "orderId");
    m.profitId = textRule(j, "profitId");
    m.entrustId = textRule(j, "entrustId");
    m.symbol = textRule(j, "symbol");
    m.orderSide = textRule(j, "orderSide");
    m.orderType = textRule(j, "orderType");
    m.positionSide = textRule(j, "positionSide");
    const QJsonValue pt = j.value(QStringLiteral("positionType"));
    m.positionType = pt.isUndefined() || pt.isNull() ? QString() : textForm(pt);
    m.price = textRule(j, "price");
    m.origQty = textRule(j, "origQty");
    m.executedQty = textRule(j, "executedQty");
    m.avgPrice = textRule(j, "avgPrice");
    m.state = textRule(j, "state");
    m.stopPrice = textRule(j, "stopPrice");
    m.marginFrozen = textRule(j, "marginFrozen");
    m.triggerPriceType = textRule(j, "triggerPriceType");
    m.activationPrice = textRule(j, "activationPrice");
    m.callback = textRule(j, "callback");
    m.type = textRule(j, "type");
    m.leverage = intRule(j, "leverage");
    m.createdTime = intRule(j, "createdTime");
    m.updatedTime = intRule(j, "updatedTime");
    m.closePosition = flagRule(j, "closePosition");
    m.welfareAccount = flagRule(j, "welfareAccount");
    return m;
}
