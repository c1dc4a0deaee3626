#include "features/trade/common/models/market_records.h"

#include "features/trade/common/utils/dateformat.h"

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
    text(json, "cv");
    return t;
}

QJsonObject SpotTicker24h::toJson() const
{
    QJsonObject o;
    auto put = [&](const char* k, const std::optional<QString>& v) {
        o.insert(QLatin1String(k), v ? QJsonValue(*v) : QJsonValue());
    };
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

SpotTrade SpotTrade::fromJson(const QJsonObject& json, const QString& symbol)
{
    SpotTrade t = fromWsJson(json);
    t.s = symbol;
    return t;
}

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
    for (const auto& [key, value] : {std::pair{"s", &s}, std::pair{"r", &r}, std::pair{"o", &o}, std::pair{"l", &l},
                                     std::pair{"h", &h}, std::pair{"c", &c}, std::pair{"a", &a}, std::pair{"v", &v}})
        out.insert(QLatin1String(key), record::orNull(*value));
    out.insert(QLatin1String("t"), record::orNull(t));
    return out;
}

FuturesMarkIndexPrice FuturesMarkIndexPrice::fromJson(const QJsonObject& json, MarkIndexKind kind)
{
    FuturesMarkIndexPrice p;
    p.s = text(json, "s");
    p.p = text(json, "p");
    p.t = integer(json, "t");
    p.kind = kind;
    return p;
}

FuturesFundRate FuturesFundRate::fromJson(const QJsonObject& json)
{
    FuturesFundRate r;
    r.s = text(json, "s");
    r.r = text(json, "r");
    r.t = integer(json, "t");
    return r;
}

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

TickerModel toTickerModel(const FuturesTicker& t)
{
    return TickerModel{t.s.value_or(QString()), t.r, t.l, t.h, t.c, t.a, t.v};
}

TradeModel toTradeRecordModel(const SpotTrade& t)
{
    return TradeModel{t.t.value_or(0), t.p.value_or(QString()), t.q.value_or(QString()), t.s.value_or(QString()), t.b.value_or(true)};
}

TradeModel toTradeRecordModel(const FuturesTrade& t)
{
    return TradeModel{t.t.value_or(0), t.p.value_or(QString()), t.a.value_or(QString()), t.s.value_or(QString()),
                      t.m.value_or(QString()) == QLatin1String("ASK")};
}
