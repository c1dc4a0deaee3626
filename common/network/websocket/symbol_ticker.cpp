#include "common/network/websocket/symbol_ticker.h"

#include "common/utils/json_record.h"

namespace {

OrderedJson toJsonValue(const std::optional<Decimal>& d)
{
    return d ? OrderedJson(d->toStdString()) : OrderedJson(nullptr);
}

/// One decimal figure of a ticker: its key and its member.
template <class Ticker>
struct TickerFigure
{
    const char* key;
    std::optional<Decimal> Ticker::*member;
};

// Each ticker's decimal figures in the order they are written.
constexpr TickerFigure<SpotSymbolTicker> kSpotTickerFigures[] = {
    {"cv", &SpotSymbolTicker::cv}, {"cr", &SpotSymbolTicker::cr}, {"o", &SpotSymbolTicker::o},
    {"c", &SpotSymbolTicker::c},   {"h", &SpotSymbolTicker::h},   {"l", &SpotSymbolTicker::l},
    {"q", &SpotSymbolTicker::q},   {"v", &SpotSymbolTicker::v}};
constexpr TickerFigure<FutureSymbolTicker> kFutureTickerFigures[] = {
    {"r", &FutureSymbolTicker::r}, {"o", &FutureSymbolTicker::o}, {"c", &FutureSymbolTicker::c},
    {"h", &FutureSymbolTicker::h}, {"l", &FutureSymbolTicker::l}, {"a", &FutureSymbolTicker::a},
    {"v", &FutureSymbolTicker::v}};

/// The symbol, the time and the figures.
template <class Ticker, std::size_t N>
Ticker tickerFromJson(const QJsonObject& json, const TickerFigure<Ticker> (&figures)[N])
{
    Ticker t;
    t.s = json_record::stringValue(json.value(QLatin1String("s")));
    t.t = json_record::integerValue(json.value(QLatin1String("t")));
    for (const TickerFigure<Ticker>& f : figures) {
        // Figures come as decimal texts only; a number here is of another kind.
        const std::optional<QString> figure = json_record::stringValue(json.value(QLatin1String(f.key)));
        t.*f.member = figure ? Decimal::parse(*figure) : std::nullopt;
    }
    return t;
}

} // namespace

SpotSymbolTicker SpotSymbolTicker::fromJson(const QJsonObject& json)
{
    return tickerFromJson(json, kSpotTickerFigures);
}

OrderedJson SpotSymbolTicker::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["s"] = s ? OrderedJson(s->toStdString()) : OrderedJson(nullptr);
    j["t"] = t ? OrderedJson(*t) : OrderedJson(nullptr);
    for (const TickerFigure<SpotSymbolTicker>& f : kSpotTickerFigures)
        j[f.key] = toJsonValue(this->*f.member);
    return j;
}

FutureSymbolTicker FutureSymbolTicker::fromJson(const QJsonObject& json)
{
    return tickerFromJson(json, kFutureTickerFigures);
}

