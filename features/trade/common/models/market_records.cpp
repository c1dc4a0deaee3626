/*
 * Reads market and order events from JSON and reshapes them for display and state. The small
 * records read their fields by key, and some keys that are not kept are still read so that a wrong
 * type is refused. Tickers and trades of either market then become one TickerModel or TradeModel.
 * The order events instead check their raw JSON in toMap, by a table of keys and rules, on the way
 * to a FuturesOrderModel.
 */
#include "features/trade/common/models/market_records.h"

#include "features/trade/common/utils/dateformat.h"

#include <cmath>
#include <cstdint>

using record::integer;
using record::text;

SpotTicker24h SpotTicker24h::fromJson(const QJsonObject& json)
{
    SpotTicker24h t;
    t.s = text(json, "s");
    t.cr = text(json, "cr");
    t.o = text(json, "o");
    t.h = text(json, "h");
    t.l = text(json, "l");
    t.c = text(json, "c");
    t.q = text(json, "q");
    t.v = text(json, "v");
    // Read for the type check alone: cv is not kept, but a value of another JSON type there
    // refuses the whole ticker.
    text(json, "cv");
    return t;
}

QJsonObject SpotTicker24h::toJson() const
{
    QJsonObject o;
    auto put = [&](const char* k, const std::optional<QString>& v) {
        o.insert(QLatin1String(k), v ? QJsonValue(*v) : QJsonValue());
    };
    // this->o is spelled out because the local object o hides the member. An absent value is
    // written as null, so its key is still present.
    put("s", s), put("cr", cr), put("o", this->o), put("h", h), put("l", l), put("c", c), put("q", q), put("v", v);
    return o;
}

SpotTrade SpotTrade::fromWsJson(const QJsonObject& json)
{
    SpotTrade t;
    t.s = text(json, "s");
    t.t = integer(json, "t");
    t.p = text(json, "p");
    t.q = text(json, "q");
    t.b = record::boolean(json, "b");
    return t;
}

// The symbol argument replaces any s in the object, but fromWsJson reads that s first, so a wrong
// type there still throws.
SpotTrade SpotTrade::fromJson(const QJsonObject& json, const QString& symbol)
{
    SpotTrade t = fromWsJson(json);
    t.s = symbol;
    return t;
}

// Keeps i alone. The nine texts and the flag w are read for their type check, so an event
// malformed in any of them is refused.
SpotCopyTradeOrder SpotCopyTradeOrder::fromJson(const QJsonObject& json)
{
    for (const char* key : {"s", "bs", "ss", "bp", "tp", "ts", "lo", "ln", "la"})
        text(json, key);
    record::boolean(json, "w");
    SpotCopyTradeOrder o;
    o.i = text(json, "i");
    return o;
}

FuturesTrade FuturesTrade::fromJson(const QJsonObject& json)
{
    FuturesTrade t;
    t.s = text(json, "s");
    t.t = integer(json, "t");
    t.p = text(json, "p");
    t.a = text(json, "a");
    t.m = text(json, "m");
    return t;
}

FuturesTicker FuturesTicker::fromJson(const QJsonObject& json)
{
    FuturesTicker t;
    t.s = text(json, "s");
    t.t = integer(json, "t");
    t.r = text(json, "r"), t.o = text(json, "o"), t.l = text(json, "l"), t.h = text(json, "h");
    t.c = text(json, "c"), t.a = text(json, "a"), t.v = text(json, "v");
    return t;
}

QJsonObject FuturesTicker::toMap() const
{
    QJsonObject out;
    // The list holds pointers so that the optionals are not copied. Its pairs must share one type,
    // so the integer t is inserted separately.
    for (const auto& [key, value] : {std::pair{"s", &s}, std::pair{"r", &r}, std::pair{"o", &o}, std::pair{"l", &l},
                                     std::pair{"h", &h}, std::pair{"c", &c}, std::pair{"a", &a}, std::pair{"v", &v}})
        out.insert(QLatin1String(key), record::orNull(*value));
    out.insert(QLatin1String("t"), record::orNull(t));
    return out;
}

// kind comes from the caller, not from the JSON, and toMap leaves it out, so reading a written map
// back needs it given again.
FuturesMarkIndexPrice FuturesMarkIndexPrice::fromJson(const QJsonObject& json, MarkIndexKind kind)
{
    FuturesMarkIndexPrice p;
    p.s = text(json, "s");
    p.p = text(json, "p");
    p.t = integer(json, "t");
    p.kind = kind;
    return p;
}

QJsonObject FuturesMarkIndexPrice::toMap() const
{
    return QJsonObject{{QStringLiteral("s"), record::orNull(s)},
                       {QStringLiteral("p"), record::orNull(p)},
                       {QStringLiteral("t"), record::orNull(t)}};
}

FuturesFundRate FuturesFundRate::fromJson(const QJsonObject& json)
{
    FuturesFundRate r;
    r.s = text(json, "s");
    r.r = text(json, "r");
    integer(json, "t");
    return r;
}

FuturesTradeOrder FuturesTradeOrder::fromJson(const QJsonObject& json)
{
    FuturesTradeOrder o;
    o.orderId = text(json, "orderId");
    o.price = text(json, "price");
    // quantity, marginUnfrozen and timestamp are checked but not kept.
    text(json, "quantity");
    text(json, "marginUnfrozen");
    integer(json, "timestamp");
    return o;
}

// Checks five texts, then keeps the whole object as it came, so other keys travel along unchecked.
FuturesNotify FuturesNotify::fromJson(const QJsonObject& json)
{
    for (const char* key : {"symbol", "positionType", "positionSide", "positionSize", "notifyType"})
        record::text(json, key);
    return {{json}};
}

// An absent rate gives "0" without decimals. Otherwise the fraction becomes a percentage before it
// is formatted, so the two digits belong to the percentage: "0.0123" × 100 = 1.23.
QString TickerModel::getCrValue() const
{
    if (!changeRate)
        return QStringLiteral("0");
    const Decimal rate = Decimal::fromString(*changeRate) * Decimal(100);
    DecimalFormat f;
    f.scale = 2;
    f.minDigits = 2;
    return StringExt::toDecimalString(rate, f).value_or(QStringLiteral("0"));
}

TickerModel toTickerModel(const SpotTicker24h& t)
{
    return TickerModel{t.s.value_or(QString()), t.cr, t.l, t.h, t.c, t.q, t.v};
}

// Fills the same slots as the spot version, by position: r stands where cr does, and a where q
// does. The values after the symbol are all optional texts, so a swapped pair would still compile.
// Absent ones stay absent, but an absent symbol becomes empty.
TickerModel toTickerModel(const FuturesTicker& t)
{
    return TickerModel{t.s.value_or(QString()), t.r, t.l, t.h, t.c, t.a, t.v};
}

TradeModel toTradeRecordModel(const SpotTrade& t)
{
    return TradeModel{t.t.value_or(0), t.p.value_or(QString()), t.q.value_or(QString()), t.s.value_or(QString()), t.b.value_or(true)};
}

// The side is a text here, and only exactly ASK gives true. An absent m gives false, whereas an
// absent b in the spot version gives true.
TradeModel toTradeRecordModel(const FuturesTrade& t)
{
    return TradeModel{t.t.value_or(0), t.p.value_or(QString()), t.a.value_or(QString()), t.s.value_or(QString()),
                      t.m.value_or(QString()) == QLatin1String("ASK")};
}

namespace {
enum class EventRule : std::uint8_t { text, integer, flag, floatText };

QJsonValue eventValue(const QJsonObject& json, const char* key, EventRule rule)
{
    switch (rule) {
    case EventRule::text:
        return record::orNull(text(json, key));
    case EventRule::integer:
        return record::orNull(integer(json, key));
    case EventRule::flag:
        return record::orNull(record::boolean(json, key));
    case EventRule::floatText: {
        // Any value whose text form is a number; absent when it is none.
        const QJsonValue v = json.value(QLatin1String(key));
        if (v.isDouble())
            return v;
        bool ok = false;
        const double d = (v.isString() ? v.toString() : v.toVariant().toString()).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? QJsonValue(d) : QJsonValue(QJsonValue::Null);
    }
    }
    return QJsonValue(QJsonValue::Null);
}

struct EventField
{
    const char* key;
    EventRule rule;
};
} // namespace

// An absent field comes out as null under its key. sourceId and clientOrderId have no member in
// FuturesOrderModel, so they go no further than this map.
QJsonObject FuturesOrder::toMap() const
{
    using R = EventRule;
    static const EventField fields[] = {
        {"entrustId", R::text},          {"fee", R::text},
        {"avgPrice", R::text},           {"closePosition", R::flag},
        {"closeProfit", R::text},        {"createdTime", R::integer},
        {"entrustOrderId", R::integer},  {"entrustType", R::text},
        {"executedQty", R::text},        {"forceClose", R::flag},
        {"positionSize", R::text},       {"positionType", R::text},
        {"nominalValue", R::text},       {"markPrice", R::text},
        {"coin", R::text},               {"leverage", R::integer},
        {"marginFrozen", R::text},       {"marketOrderLevel", R::integer},
        {"orderSide", R::text},          {"orderType", R::text},
        {"origQty", R::text},            {"positionSide", R::text},
        {"price", R::text},              {"state", R::text},
        {"stopPrice", R::text},          {"symbol", R::text},
        {"timeInForce", R::text},        {"triggerPriceType", R::text},
        {"triggerProfitPrice", R::text}, {"triggerStopPrice", R::text},
        {"profitDelegateOrderType", R::text}, {"profitDelegateTimeInForce", R::text},
        {"profitDelegatePrice", R::floatText}, {"stopDelegateOrderType", R::text},
        {"stopDelegateTimeInForce", R::text}, {"stopDelegatePrice", R::floatText},
        {"type", R::text},               {"openOrderSize", R::text},
        {"sourceType", R::text},         {"updatedTime", R::integer},
        {"welfareAccount", R::flag},     {"realizedProfit", R::text},
        {"quantity", R::text},           {"sourceId", R::text},
        {"clientOrderId", R::text}};
    QJsonObject out;
    // The id: "orderId" in the socket's order form, "id" in the REST form; the model keeps it under "orderId".
    out.insert(QStringLiteral("orderId"), eventValue(json, wsForm ? "orderId" : "id", R::text));
    for (const EventField& f : fields)
        out.insert(QLatin1String(f.key), eventValue(json, f.key, f.rule));
    return out;
}

QJsonObject FuturesProfitOrder::toMap() const
{
    // The delegate prices come as texts or as numbers (our back end sends 0): either is read as a price,
    // so a TP/SL change is never dropped for the form of a figure the model reads as a number anyway.
    using R = EventRule;
    // There is no orderId row, so a model made from this map keeps id 0 and carries profitId
    // instead. isolatedMargin has no member in FuturesOrderModel and stays in the map.
    static const EventField fields[] = {
        {"createdTime", R::integer},   {"entryPrice", R::text},           {"executedQty", R::text},
        {"origQty", R::text},          {"positionSide", R::text},         {"positionType", R::text},
        {"triggerPriceType", R::text}, {"leverage", R::integer},          {"profitId", R::text},
        {"state", R::text},            {"symbol", R::text},               {"triggerProfitPrice", R::text},
        {"triggerStopPrice", R::text}, {"isolatedMargin", R::text},       {"positionSize", R::text},
        {"avgPrice", R::text},         {"profitDelegatePrice", R::floatText}, {"stopDelegatePrice", R::floatText},
        {"triggerPriceSide", R::text}, {"delegatePrice", R::text},        {"delegateQty", R::text},
        {"updatedTime", R::integer},   {"profitDelegateTimeInForce", R::text}, {"stopDelegateOrderType", R::text},
        {"stopDelegateTimeInForce", R::text}, {"profitDelegateOrderType", R::text}, {"desc", R::text},
        {"closeType", R::text}};
    QJsonObject out;
    for (const EventField& f : fields)
        out.insert(QLatin1String(f.key), eventValue(json, f.key, f.rule));
    return out;
}

// Two sets of rules apply in turn: toMap checks by the event's, then fromMap reads by the model's,
// which also takes whole numbers from texts. An orderId sent as "123" passes the first as a text
// and becomes 123 in id.
FuturesOrderModel FuturesOrderModel::fromOrder(const FuturesOrder& order)
{
    return fromMap(order.toMap());
}

FuturesOrderModel FuturesOrderModel::fromProfitOrder(const FuturesProfitOrder& order)
{
    return fromMap(order.toMap());
}
