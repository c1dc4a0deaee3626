/*
 * Derives what an order list shows and holds from the text fields of an order. One half names an
 * order's kind and side and merges a pushed order into an open list, where the order's state
 * decides whether it is added, replaced or removed. The other half deals with trigger prices:
 * which price an order watches, that price's present value and the captions around it. Unknown
 * field values give a default or empty text, not an error.
 */
#include "features/trade/futures/extensions/futures_order_ext.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "l10n/lt.h"
#include "l10n/lt_text.h"

namespace FuturesOrderModelEx {
namespace {
// The side alone does not tell opening from closing: SELL opens with SHORT but closes with LONG.
// Any other pair gives empty text.
QString sideText(const FuturesOrderModel& o)
{
    const bool buy = o.orderSide == QLatin1String("BUY"), sell = o.orderSide == QLatin1String("SELL");
    const bool lng = o.positionSide == QLatin1String("LONG"), sht = o.positionSide == QLatin1String("SHORT");
    if (buy && lng)
        return Lt::of().futures_open_long();
    if (sell && sht)
        return Lt::of().futures_open_short();
    if (sell && lng)
        return Lt::of().futures_close_long();
    if (buy && sht)
        return Lt::of().futures_close_short();
    return {};
}

// The order of the tests sets the priority: a trailing order of type MARKET is named as tracking,
// and a forced close is named as such whatever its type.
QString kindText(const FuturesOrderModel& o)
{
    if (!o.trackId.isEmpty())
        return Lt::of().futures_tracking();
    if (o.forceClose)
        return Lt::of().futures_forceClose_price();
    if (o.orderType == QLatin1String("MARKET"))
        return Lt::of().market_price();
    return Lt::of().limit_price();
}

// Each list identifies its rows by a different id, so kind must be the list's own; otherwise an
// update would be matched on the wrong field.
bool sameOrder(const FuturesOrderModel& a, const FuturesOrderModel& b, OpenListKind kind)
{
    switch (kind) {
    case OpenListKind::trailing:
        return a.trackId == b.trackId;
    case OpenListKind::stopPL:
        return a.profitId == b.profitId;
    default:
        return a.id == b.id;
    }
}
} // namespace

QString getSideColorRole(const FuturesOrderModel& o)
{
    return o.orderSide == QLatin1String("BUY") ? QStringLiteral("positive") : QStringLiteral("negative");
}

bool isCloseSide(const FuturesOrderModel& o)
{
    return (o.orderSide == QLatin1String("SELL") && o.positionSide == QLatin1String("LONG"))
           || (o.orderSide == QLatin1String("BUY") && o.positionSide == QLatin1String("SHORT"));
}

QString getTypeSideText(const FuturesOrderModel& o) { return kindText(o) + QLatin1Char('/') + sideText(o); }
QStringList getTypeSideText2(const FuturesOrderModel& o) { return {kindText(o), sideText(o)}; }

// A list of accepted states, so an order in an unknown state is not added by this test.
bool neeAdd(const FuturesOrderModel& o)
{
    for (const char* s : {"NEW", "PARTIALLY_FILLED", "TRIGGERING", "NOT_TRIGGERED"}) {
        if (o.state == QLatin1String(s))
            return true;
    }
    return false;
}

bool needRemove(const FuturesOrderModel& o)
{
    // Every state after which the order cannot fill any more leaves the list; a partly cancelled or
    // failed order would otherwise stay listed as open for ever.
    return OrderStateEx::isTerminal(OrderStateEx::fromValue(o.state));
}

QList<FuturesOrderModel> applyArrival(const QList<FuturesOrderModel>& list, const FuturesOrderModel& order,
                                      OpenListKind kind)
{
    // Works on a copy and leaves the caller's list unchanged.
    QList<FuturesOrderModel> out = list;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (!sameOrder(out.at(i), order, kind))
            continue;
        // The first match settles the arrival: a finished order removes its row, any other state
        // replaces it in place, so the row keeps its position. Returning at once also means the
        // loop never goes on over a list it has just shortened.
        if (needRemove(order))
            out.removeAt(i);
        else
            out[i] = order;
        return out;
    }
    // A new order goes to the top. Stop orders are let in with any state that is not final, since
    // neeAdd's four states are not required of them; a finished order that was never listed
    // changes nothing.
    if (neeAdd(order) || (kind == OpenListKind::stopPL && !needRemove(order)))
        out.prepend(order);
    return out;
}
} // namespace FuturesOrderModelEx

namespace FuturesOrderModelExt {
// Reads the present market price that the order's trigger watches; a type other than mark or index
// uses the latest price.
Decimal typePrice(const FuturesOrderModel& o, KlineMarketType market)
{
    const FuturesState& s = futuresStateProvider(market).state();
    CoinSelectedPrice kind = CoinSelectedPrice::NEW;
    if (o.triggerPriceType == QLatin1String("MARK_PRICE"))
        kind = CoinSelectedPrice::MARK;
    else if (o.triggerPriceType == QLatin1String("INDEX_PRICE"))
        kind = CoinSelectedPrice::INDEX;
    return StringDecimal::decimal(FuturesDataCenter::getMathPrice(s, o.symbol, kind));
}

// Anything but PROFIT is titled as a stop loss.
QString triggerPriceSideTitle(const FuturesOrderModel& o)
{
    return o.triggerPriceSide == QLatin1String("PROFIT") ? Lt::of().futures_take_profit() : Lt::of().futures_stop_loss();
}

QString triggerPriceKindTitle(const QString& triggerPriceType)
{
    if (triggerPriceType == QLatin1String("LATEST_PRICE"))
        return lt("latest");
    if (triggerPriceType == QLatin1String("MARK_PRICE"))
        return lt("mark");
    if (triggerPriceType == QLatin1String("INDEX_PRICE"))
        return lt("index");
    return {};
}

// A market order has no price of its own to show, so price is ignored for it.
QString delegatePriceText(const QString& orderType, double price)
{
    return orderType == QLatin1String("MARKET") ? lt("market_price") : DoubleDecimal::shortestText(price);
}

QString activatePrice(const FuturesOrderModel& o, qint64 pricePrecision)
{
    // Without activation, a symbol or a reference price there is no condition to show, and the
    // dashes stand in.
    if (!o.configActivation || o.symbol.isEmpty() || o.currentPrice.isEmpty())
        return QStringLiteral("--");
    const Decimal price = StringDecimal::decimal(o.activationPrice);
    // An unknown type counts as the mark price here, whereas coinSelectedPrice falls back to the
    // latest one.
    const CoinSelectedPrice kind = CoinSelectedPriceEx::fromType(o.triggerPriceType).value_or(CoinSelectedPrice::MARK);
    const QString title = kind == CoinSelectedPrice::MARK    ? Lt::of().mark()
                          : kind == CoinSelectedPrice::INDEX ? Lt::of().index()
                                                             : Lt::of().latest();
    // The sign tells from which side the price must arrive, judged against the order's
    // currentPrice: activation at 30000 with 29000 gives ≥, while 28000, or an equal price, gives
    // ≤.
    const QString sign = price > StringDecimal::decimal(o.currentPrice) ? QStringLiteral("≥") : QStringLiteral("≤");
    return title + sign + DecimalEx::formatString(price, int(pricePrecision));
}

CoinSelectedPrice coinSelectedPrice(const FuturesOrderModel& o)
{
    return CoinSelectedPriceEx::fromType(o.triggerPriceType).value_or(CoinSelectedPrice::NEW);
}
} // namespace FuturesOrderModelExt
