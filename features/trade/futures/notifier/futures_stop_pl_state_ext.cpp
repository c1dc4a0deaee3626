/*
 * Builds ordered JSON from the text typed in a take-profit/stop-loss form, with each value written
 * as a string. An empty map means there is nothing to send, so the price type is added with care:
 * orderTabParams and fixedTabParams write it only once a trigger is present. positionStopPLBody
 * picks the all or the fixed map, stops on an empty one, and otherwise appends it to the common
 * position fields.
 */
#include "features/trade/futures/notifier/futures_stop_pl_state_ext.h"

#include "common/market/decimal_ext.h"

namespace FuturesStopPLStateEx {
namespace {
void put(OrderedJson& m, const char* key, const QString& value) { m[key] = value.toStdString(); }
void putPriceType(OrderedJson& m, const FuturesStopPLState& s) { put(m, "triggerPriceType", CoinSelectedPriceEx::key(s.priceType)); }
/// The trigger, its order kind and time in force, and its price for a limit.
void putLeg(OrderedJson& m, const char* trigger, const char* type, const char* tif, const char* price,
            const QString& triggerText, bool atMarket, const QString& priceText)
{
    put(m, trigger, requestPrice(triggerText));
    put(m, type, atMarket ? QStringLiteral("MARKET") : QStringLiteral("LIMIT"));
    put(m, tif, atMarket ? QStringLiteral("IOC") : QStringLiteral("GTC"));
    // A market leg gets no price key, so a limit price still held in the state is not sent.
    if (!atMarket)
        put(m, price, requestPrice(priceText));
}
/// The bare triggers, each only when given.
void putTriggers(OrderedJson& m, const QString& profitText, const QString& stopText)
{
    if (!profitText.isEmpty())
        put(m, "triggerProfitPrice", requestPrice(profitText));
    if (!stopText.isEmpty())
        put(m, "triggerStopPrice", requestPrice(stopText));
}
} // namespace

QString requestPrice(const QString& text) { return StringDecimal::decimal(text).toPlainString(true); }

OrderedJson orderTabParams(const FuturesStopPLState& s)
{
    // Advanced settings read pTriggerPrice and lTriggerPrice, so the simple triggers are ignored
    // from here on.
    if (s.isHighSettings)
        return fixedTabParams(s);
    OrderedJson m = OrderedJson::object();
    // Must come before putPriceType, which would make the map non-empty with no trigger in it.
    if (s.pTriggerNormalPrice.isEmpty() && s.lTriggerNormalPrice.isEmpty())
        return m;
    putPriceType(m, s);
    putTriggers(m, s.pTriggerNormalPrice, s.lTriggerNormalPrice);
    return m;
}

OrderedJson fixedTabParams(const FuturesStopPLState& s)
{
    OrderedJson m = OrderedJson::object();
    if (!s.pTriggerPrice.isEmpty())
        putLeg(m, "triggerProfitPrice", "profitDelegateOrderType", "profitDelegateTimeInForce", "profitDelegatePrice",
               s.pTriggerPrice, s.isProfitDelegateMarket, s.pDelegatePrice);
    if (!s.lTriggerPrice.isEmpty())
        putLeg(m, "triggerStopPrice", "stopDelegateOrderType", "stopDelegateTimeInForce", "stopDelegatePrice",
               s.lTriggerPrice, s.isLossDelegateMarket, s.lDelegatePrice);
    if (!m.empty())
        putPriceType(m, s);
    return m;
}

OrderedJson allTabParams(const FuturesStopPLState& s)
{
    OrderedJson m = OrderedJson::object();
    // Written unconditionally, so this map is never empty and the all tab gets a request even
    // without triggers.
    putPriceType(m, s);
    putTriggers(m, s.pTriggerPrice, s.lTriggerPrice);
    return m;
}

std::optional<OrderedJson> positionStopPLBody(const FuturesStopPLState& s, FuturesStopPLSettingsTabType tab,
                                              const QString& symbol, const QString& positionSide)
{
    const bool all = tab == FuturesStopPLSettingsTabType::all;
    const OrderedJson fields = all ? allTabParams(s) : fixedTabParams(s);
    if (fields.empty())
        return std::nullopt;
    OrderedJson body = OrderedJson::object();
    put(body, "symbol", symbol);
    put(body, "origQty", s.amounts);
    put(body, "positionSide", positionSide);
    // Fixes the place of triggerPriceType ahead of closeType. The tab's map carries the same key,
    // and appending it rewrites the value here without moving it.
    putPriceType(body, s);
    put(body, "closeType", all ? QStringLiteral("ALL") : QStringLiteral("FIXED"));
    appendFields(body, fields);
    return body;
}

void appendFields(OrderedJson& body, const OrderedJson& extra)
{
    // On a shared key the value from extra wins.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body[it.key()] = it.value();
}
} // namespace FuturesStopPLStateEx
