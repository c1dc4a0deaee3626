#include "common/network/websocket/symbol_ticker.h"

#include "common/utils/safe_convert.h"

namespace ws_json {

std::optional<QString> text(const QJsonObject& json, QLatin1String key)
{
    return optionalString(json, key);
}

std::optional<qint64> integer(const QJsonObject& json, QLatin1String key)
{
    const QJsonValue v = json.value(key);
    if (!v.isDouble())
        return std::nullopt;
    const qint64 i = v.toInteger();
    if (double(i) != v.toDouble())
        return std::nullopt;
    return i;
}

std::optional<Decimal> decimal(const QJsonObject& json, QLatin1String key)
{
    const QJsonValue v = json.value(key);
    if (!v.isString())
        return std::nullopt;
    return Decimal::parse(v.toString());
}

} // namespace ws_json

namespace {

OrderedJson toJsonValue(const std::optional<Decimal>& d)
{
    return d ? OrderedJson(d->toStdString()) : OrderedJson(nullptr);
}

} // namespace

SpotSymbolTicker SpotSymbolTicker::fromJson(const QJsonObject& json)
{
    using namespace ws_json;
    SpotSymbolTicker t;
    t.s = text(json, QLatin1String("s"));
    t.t = integer(json, QLatin1String("t"));
    t.cv = decimal(json, QLatin1String("cv"));
    t.cr = decimal(json, QLatin1String("cr"));
    t.o = decimal(json, QLatin1String("o"));
    t.c = decimal(json, QLatin1String("c"));
    t.h = decimal(json, QLatin1String("h"));
    t.l = decimal(json, QLatin1String("l"));
    t.q = decimal(json, QLatin1String("q"));
    t.v = decimal(json, QLatin1String("v"));
    return t;
}

OrderedJson SpotSymbolTicker::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["s"] = s ? OrderedJson(s->toStdString()) : OrderedJson(nullptr);
    j["t"] = t ? OrderedJson(*t) : OrderedJson(nullptr);
    j["cv"] = toJsonValue(cv);
    j["cr"] = toJsonValue(cr);
    j["o"] = toJsonValue(o);
    j["c"] = toJsonValue(c);
    j["h"] = toJsonValue(h);
    j["l"] = toJsonValue(l);
    j["q"] = toJsonValue(q);
    j["v"] = toJsonValue(v);
    return j;
}

FutureSymbolTicker FutureSymbolTicker::fromJson(const QJsonObject& json)
{
    using namespace ws_json;
    FutureSymbolTicker t;
    t.s = text(json, QLatin1String("s"));
    t.t = integer(json, QLatin1String("t"));
    t.r = decimal(json, QLatin1String("r"));
    t.o = decimal(json, QLatin1String("o"));
    t.c = decimal(json, QLatin1String("c"));
    t.h = decimal(json, QLatin1String("h"));
    t.l = decimal(json, QLatin1String("l"));
    t.a = decimal(json, QLatin1String("a"));
    t.v = decimal(json, QLatin1String("v"));
    return t;
}
