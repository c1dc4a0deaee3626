/*
 * Turns JSON objects and socket events into flat state records, and writes balances and orders
 * back to JSON objects. Each reader pulls its keys through a shared set of rules that supply a
 * default for a missing key and throw on a value of a refused kind. Event records take no path of
 * their own: they are first written as a map and then read by the same fromMap as server data, so
 * both sources obey one set of rules. Some keys are only checked and then dropped, yet a wrong
 * kind there still refuses the whole record.
 */
#include "features/trade/futures/models/futures_market_records.h"

#include "common/market/json_fields.h"
#include "features/trade/common/models/market_records.h"

#include <QJsonValue>

using namespace futures_json;

FuturesPriceModel FuturesPriceModel::fromMap(const QJsonObject& j)
{
    FuturesPriceModel m;
    m.s = textRule(j, "s");
    m.p = textRule(j, "p");
    // Unlike the funding times below, "t" must be a JSON number: {"t":"1"} throws.
    m.t = numberRule(j, "t");
    const QJsonValue type = j.value(QStringLiteral("type"));
    // The match is exact and a wrong kind does not throw here: "mark", a number or a missing
    // "type" all give INDEX.
    m.priceType = type.isString() && type.toString() == QLatin1String("MARK") ? CoinSelectedPrice::MARK
                                                                             : CoinSelectedPrice::INDEX;
    return m;
}

// Builds the three-key map that fromMap reads, so an event price and a JSON price end up the same.
// A caller that knows the price is a mark price has to follow with copyWith(MARK).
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
    // The rate and the time are accepted as a number or as its text, so 0.0001 and "0.0001" read
    // alike. A time that is not whole, such as 1.5, becomes 0 instead of throwing.
    m.fundingRate = floatRule(j, "fundingRate");
    m.nextCollectionTime = intRule(j, "nextCollectionTime");
    return m;
}

FuturesUserStepRateModel FuturesUserStepRateModel::fromMap(const QJsonObject& j)
{
    // These keys are checked for kind and then dropped, since the record keeps just takerFee. They
    // may be missing, but a wrong kind in one of them still refuses the record.
    for (const char* k : {"coinBasedTotalTradeVolume", "lackTradeVolume", "makerFee", "nextLvTradeVolume",
                          "totalTradeVolume"})
        testOnly(j, k, "text");
    testOnly(j, "specialType", "flag");
    return FuturesUserStepRateModel{textRule(j, "takerFee")};
}

FuturesBalanceModel FuturesBalanceModel::fromMap(const QJsonObject& j)
{
    // Checked but not kept. FuturesBalance does hold both values, so code that needs them must
    // read the event record and not this one.
    testOnly(j, "bonus", "text");
    testOnly(j, "coupon", "text");
    // Filled by position, so the order here must follow the declaration in the header. All six
    // fields are texts: two swapped lines would still compile and would show, say, the crossed
    // margin as the isolated one.
    return FuturesBalanceModel{textRule(j, "availableBalance"), textRule(j, "coin"), textRule(j, "isolatedMargin"),
                               textRule(j, "crossedMargin"), textRule(j, "openOrderMarginFrozen"),
                               textRule(j, "walletBalance")};
}

// The map also carries "underlyingType", "bonus" and "coupon"; the first is ignored by fromMap and
// the other two are only checked.
FuturesBalanceModel FuturesBalanceModel::fromBalance(const FuturesBalance& b) { return fromMap(b.toMap()); }

FuturesBalance FuturesBalance::fromJson(const QJsonObject& j)
{
    // Keeps absent apart from empty by leaving a field unset, a difference that is gone once the
    // balance becomes a FuturesBalanceModel, whose fields are plain texts.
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
    // An unset field becomes JSON null, and its key stays in the object. An undefined value would
    // make QJsonObject leave the key out.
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
    // Positional as well: the two quantiles share a type, so swapping them compiles and exchanges
    // the long and short ranks.
    return FuturesCoinAdlModel{intRule(j, "longQuantile"), intRule(j, "shortQuantile"), textRule(j, "symbol")};
}

FuturesCouponModel FuturesCouponModel::fromMap(const QJsonObject& j)
{
    // Checked and dropped. Keys not named in this reader, such as "leverage", are ignored whatever
    // they hold.
    for (const char* k : {"symbol", "positionType", "contractType"})
        testOnly(j, k, "text");
    // Three texts filled by position, in the declared order coin, type, amount.
    return FuturesCouponModel{textRule(j, "coin"), textRule(j, "type"), textRule(j, "amount")};
}

namespace {
// A scalar's text form; lists and objects give the empty text.
QString lenientText(const QJsonValue& v)
{
    // Accepts text, flag and number alike, so a fee sent as 0.5 or as "0.5" does not refuse the
    // order. Null, missing, list and object all fall through to the empty text.
    if (v.isString() || v.isBool() || v.isDouble())
        return textForm(v);
    return {};
}

// Differs from lenientText in one case: a list or an object is handed to textForm too, and not
// replaced by the empty text.
QString anyText(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull() ? QString() : textForm(v);
}
} // namespace

FuturesOrderModel FuturesOrderModel::fromMap(const QJsonObject& j)
{
    // Sixty-odd fields, a dozen of them sent: one pass over the members, then the rules in order.
    static const KeyTable keys{
        "profitId", "entrustId", "fee", "bonusFee", "couponFee", "avgPrice", "closePosition", "closeProfit",
        "closeProfitForBonus", "createdTime", "entrustOrderId", "entrustType", "executedQty", "forceClose",
        "orderId", "positionSize", "nominalValue", "markPrice", "coin", "leverage", "marginFrozen",
        "marketOrderLevel", "orderSide", "orderType", "origQty", "positionSide", "positionType", "price",
        "entryPrice", "state", "stopPrice", "symbol", "timeInForce", "triggerPriceType", "triggerProfitPrice",
        "triggerStopPrice", "profitDelegateOrderType", "profitDelegateTimeInForce", "profitDelegatePrice",
        "stopDelegateOrderType", "stopDelegateTimeInForce", "stopDelegatePrice", "closeType", "type",
        "openOrderSize", "sourceType", "updatedTime", "welfareAccount", "realizedProfit", "quantity",
        "activationPrice", "callback", "callbackVal", "configActivation", "currentPrice", "ordinary", "trackId",
        "desc", "triggerPriceSide", "delegatePrice", "delegateQty", "openPrice"};
    // The table above and the next() calls below name the same keys in the same order. Add, move
    // or remove a field in both places together, so that each rule keeps getting the value of the
    // key it names.
    Members f(j, keys);
    FuturesOrderModel m;
    m.profitId = textRule(f.next("profitId"), "profitId");
    m.entrustId = textRule(f.next("entrustId"), "entrustId");
    // The three fees use the lenient reader, so no JSON kind in them can refuse the order, while
    // avgPrice just below must be a text when it is sent.
    m.fee = lenientText(f.next("fee"));
    m.bonusFee = lenientText(f.next("bonusFee"));
    m.couponFee = lenientText(f.next("couponFee"));
    m.avgPrice = textRule(f.next("avgPrice"), "avgPrice");
    m.closePosition = flagRule(f.next("closePosition"), "closePosition");
    m.closeProfit = textRule(f.next("closeProfit"), "closeProfit");
    m.closeProfitForBonus = textRule(f.next("closeProfitForBonus"), "closeProfitForBonus");
    // Integer fields accept a number or its text and fall back to 0, so a 0 here can mean missing
    // or unreadable as well as a real zero.
    m.createdTime = intRule(f.next("createdTime"));
    m.entrustOrderId = intRule(f.next("entrustOrderId"));
    m.entrustType = textRule(f.next("entrustType"), "entrustType");
    m.executedQty = textRule(f.next("executedQty"), "executedQty");
    m.forceClose = flagRule(f.next("forceClose"), "forceClose");
    // The wire key is "orderId" but the field is id; toMap has to use the wire name again for the
    // record to read back.
    m.id = intRule(f.next("orderId"));
    m.positionSize = textRule(f.next("positionSize"), "positionSize");
    m.nominalValue = textRule(f.next("nominalValue"), "nominalValue");
    m.markPrice = textRule(f.next("markPrice"), "markPrice");
    m.coin = textRule(f.next("coin"), "coin");
    m.leverage = intRule(f.next("leverage"));
    m.marginFrozen = textRule(f.next("marginFrozen"), "marginFrozen");
    m.marketOrderLevel = intRule(f.next("marketOrderLevel"));
    m.orderSide = textRule(f.next("orderSide"), "orderSide");
    m.orderType = textRule(f.next("orderType"), "orderType");
    m.origQty = textRule(f.next("origQty"), "origQty");
    m.positionSide = textRule(f.next("positionSide"), "positionSide");
    // Any kind is accepted here, in contrast to positionSide above: a number becomes its text
    // form, and null or missing gives the empty text.
    m.positionType = anyText(f.next("positionType"));
    m.price = textRule(f.next("price"), "price");
    m.entryPrice = textRule(f.next("entryPrice"), "entryPrice");
    m.state = textRule(f.next("state"), "state");
    m.stopPrice = textRule(f.next("stopPrice"), "stopPrice");
    m.symbol = textRule(f.next("symbol"), "symbol");
    m.timeInForce = textRule(f.next("timeInForce"), "timeInForce");
    m.triggerPriceType = textRule(f.next("triggerPriceType"), "triggerPriceType");
    m.triggerProfitPrice = textRule(f.next("triggerProfitPrice"), "triggerProfitPrice");
    m.triggerStopPrice = textRule(f.next("triggerStopPrice"), "triggerStopPrice");
    m.profitDelegateOrderType = textRule(f.next("profitDelegateOrderType"), "profitDelegateOrderType");
    m.profitDelegateTimeInForce = textRule(f.next("profitDelegateTimeInForce"), "profitDelegateTimeInForce");
    // Read as a number although the other prices of the order stay text; the same holds for
    // stopDelegatePrice below.
    m.profitDelegatePrice = floatRule(f.next("profitDelegatePrice"));
    m.stopDelegateOrderType = textRule(f.next("stopDelegateOrderType"), "stopDelegateOrderType");
    m.stopDelegateTimeInForce = textRule(f.next("stopDelegateTimeInForce"), "stopDelegateTimeInForce");
    m.stopDelegatePrice = floatRule(f.next("stopDelegatePrice"));
    m.closeType = textRule(f.next("closeType"), "closeType");
    m.type = textRule(f.next("type"), "type");
    m.openOrderSize = textRule(f.next("openOrderSize"), "openOrderSize");
    m.sourceType = textRule(f.next("sourceType"), "sourceType");
    m.updatedTime = intRule(f.next("updatedTime"));
    m.welfareAccount = flagRule(f.next("welfareAccount"), "welfareAccount");
    m.realizedProfit = textRule(f.next("realizedProfit"), "realizedProfit");
    m.quantity = textRule(f.next("quantity"), "quantity");
    m.activationPrice = textRule(f.next("activationPrice"), "activationPrice");
    m.callback = textRule(f.next("callback"), "callback");
    m.callbackVal = textRule(f.next("callbackVal"), "callbackVal");
    m.configActivation = flagRule(f.next("configActivation"), "configActivation");
    m.currentPrice = textRule(f.next("currentPrice"), "currentPrice");
    m.ordinary = flagRule(f.next("ordinary"), "ordinary");
    m.trackId = textRule(f.next("trackId"), "trackId");
    m.desc = textRule(f.next("desc"), "desc");
    m.triggerPriceSide = textRule(f.next("triggerPriceSide"), "triggerPriceSide");
    m.delegatePrice = textRule(f.next("delegatePrice"), "delegatePrice");
    m.delegateQty = textRule(f.next("delegateQty"), "delegateQty");
    m.openPrice = textRule(f.next("openPrice"), "openPrice");
    return m;
}

// Writes every field under its wire key, so the result can be passed to fromMap again. Keys
// missing from the original input come out with their defaults, such as "", 0 or false, and not as
// absent or null. The order of the inserts has no effect, as QJsonObject keeps its keys sorted.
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
    // Times and ids are 64-bit integers and are stored as such, so large values do not lose digits
    // by passing through a double.
    o.insert(QStringLiteral("createdTime"), createdTime);
    o.insert(QStringLiteral("entrustOrderId"), entrustOrderId);
    o.insert(QStringLiteral("entrustType"), entrustType);
    o.insert(QStringLiteral("executedQty"), executedQty);
    o.insert(QStringLiteral("forceClose"), forceClose);
    // Stored under the key fromMap looks up; writing "id" would make the order read back with id
    // 0.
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
    // Always written as text: a positionType that arrived as a number does not go back out as one.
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
