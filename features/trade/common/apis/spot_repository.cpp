/*
 * Sends the spot requests for market data, orders, starred symbols and coin details, and turns
 * each JSON payload into typed records. A method builds its query, awaits Request and hands the
 * payload to listPayload or objectPayload; the latter turns a missing or non-object payload into
 * nothing, which the caller passes on, except that time() throws. Inside a payload of the right
 * shape, a field of the wrong type can still throw RecordParseError. The unfiltered 24-hour
 * tickers come from MarketLists instead of a request of their own.
 */
#include "features/trade/common/apis/spot_repository.h"

#include "features/trade/common/apis/query_value.h"
#include "platform/core/url_path.h"
#include "common/service/market_data/market_repositories.h"

#include <QJsonArray>

namespace {
std::optional<QJsonObject> objectPayload(const Request::Response& r)
{
    if (!r || !r->isObject())
        return std::nullopt;
    return r->toObject();
}
} // namespace

SpotTradeInfo SpotTradeInfo::fromJson(const QJsonObject& j)
{
    SpotTradeInfo t;
    t.symbol = record::text(j, "symbol");
    t.orderId = record::text(j, "orderId");
    t.orderSide = record::text(j, "orderSide");
    t.time = record::integer(j, "time");
    t.price = record::text(j, "price");
    // These ten keys are not kept; they are read so that a value of the wrong type rejects the
    // fill, as it does for the kept ones.
    for (const char* k : {"tradeId", "orderType", "bizType", "quantity", "quoteQty", "baseCurrency", "quoteCurrency",
                          "fee", "feeCurrency", "takerMaker"})
        record::text(j, k);
    return t;
}

SpotTradeInfoPaging SpotTradeInfoPaging::fromJson(const QJsonObject& j)
{
    SpotTradeInfoPaging p;
    const QJsonValue items = j.value(QStringLiteral("items"));
    // A missing or non-array items leaves the member unset, while an empty array gives an empty
    // list, so the two can be told apart.
    if (items.isArray()) {
        p.items = QList<SpotTradeInfo>();
        for (const QJsonValue& v : items.toArray()) {
            if (!v.isObject())
                throw RecordParseError("fill is not an object");
            p.items->append(SpotTradeInfo::fromJson(v.toObject()));
        }
    }
    // The flags are checked but not stored: missing, null, true and false pass, and a value such
    // as 1 or "true" throws.
    for (const char* k : {"hasPrev", "hasNext"}) {
        const QJsonValue v = j.value(QLatin1String(k));
        if (!v.isUndefined() && !v.isNull() && !v.isBool())
            throw RecordParseError("paging flag is not a boolean");
    }
    return p;
}

QCoro::Task<std::optional<QList<SpotKline>>> SpotRepository::kline(QString interval, QString symbol,
                                                                   std::optional<qint64> startTime,
                                                                   std::optional<qint64> endTime, int limit)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), symbol},
                {QStringLiteral("interval"), interval},
                {QStringLiteral("startTime"), queryValue(startTime)},
                {QStringLiteral("endTime"), queryValue(endTime)},
                {QStringLiteral("limit"), limit}});
    const auto r = co_await Request::instance().get(market + QStringLiteral("/public/kline"), args);
    co_return listPayload<SpotKline>(r, [](const QJsonObject& o) { return SpotKline::fromJson(o); });
}

QCoro::Task<std::optional<SpotDepth>> SpotRepository::depth(int limit, QString symbol)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), symbol}, {QStringLiteral("limit"), limit}});
    const auto r = objectPayload(co_await Request::instance().get(market + QStringLiteral("/public/depth"), args));
    if (!r)
        co_return std::nullopt;
    // The parser gets the symbol from the request, separately from the payload.
    co_return SpotDepth::fromJson(*r, symbol);
}

QCoro::Task<std::optional<QList<SpotTrade>>> SpotRepository::tradeRecent(QString symbol)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), symbol}, {QStringLiteral("limit"), 30}});
    const auto r = co_await Request::instance().get(market + QStringLiteral("/public/trade/recent"), args);
    // The lambda may hold symbol by reference because a coroutine's by-value parameter lives in
    // its frame, across the await and until the coroutine ends.
    co_return listPayload<SpotTrade>(r, [&](const QJsonObject& o) { return SpotTrade::fromJson(o, symbol); });
}

QCoro::Task<std::optional<QList<SpotTicker24h>>> SpotRepository::ticker24h(std::optional<QString> symbol,
                                                                            std::optional<QString> symbols)
{
    // All tickers are one shared list (the symbol sources load it too).
    if (!symbol && !symbols) {
        QCoro::Task<Request::Response> all = MarketLists::fetch(MarketList::SpotTickers);
        const Request::Response r = co_await all;
        co_return listPayload<SpotTicker24h>(r, [](const QJsonObject& o) { return SpotTicker24h::fromJson(o); });
    }
    // With either argument set, the request goes out on its own and the shared list is not used.
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), queryValue(symbol)}, {QStringLiteral("symbols"), queryValue(symbols)}});
    const auto r = co_await Request::instance().get(market + QStringLiteral("/public/ticker/24h"), args);
    co_return listPayload<SpotTicker24h>(r, [](const QJsonObject& o) { return SpotTicker24h::fromJson(o); });
}

QCoro::Task<qint64> SpotRepository::time()
{
    const auto r = objectPayload(co_await Request::instance().get(market + QStringLiteral("/public/time")));
    // The return type has no room for "unknown": a reply that is no object and one without
    // serverTime both throw, so a caller has to be ready to catch. A fallback of 0 would pass for
    // a real time.
    if (!r)
        throw RecordParseError("no server time");
    const auto t = record::integer(*r, "serverTime");
    if (!t)
        throw RecordParseError("no server time");
    co_return *t;
}

QCoro::Task<std::optional<QList<PlateConfig>>> SpotRepository::plate()
{
    const auto r = co_await Request::instance().get(market + QStringLiteral("/public/plate"));
    co_return listPayload<PlateConfig>(r, [](const QJsonObject& o) { return PlateConfig::fromJson(o); });
}

QCoro::Task<std::optional<SpotTradeInfoPaging>> SpotRepository::getTrade(QString bizType, QString symbol,
                                                                          qint64 startTime, qint64 endTime)
{
    Request::GetArgs args;
    // The filters this method does not offer go in as null values. It makes one request with a
    // limit of 100 and does not loop over further pages.
    args.query({{QStringLiteral("symbol"), symbol},      {QStringLiteral("bizType"), bizType},
                {QStringLiteral("orderSide"), QVariant()}, {QStringLiteral("orderType"), QVariant()},
                {QStringLiteral("orderId"), QVariant()},   {QStringLiteral("fromId"), QVariant()},
                {QStringLiteral("direction"), QVariant()}, {QStringLiteral("limit"), 100},
                {QStringLiteral("startTime"), startTime},  {QStringLiteral("endTime"), endTime}});
    const auto r = objectPayload(co_await Request::instance().get(order + QStringLiteral("/trade"), args));
    if (!r)
        co_return std::nullopt;
    co_return SpotTradeInfoPaging::fromJson(*r);
}

QCoro::Task<std::optional<QList<SpotOrderInfo>>> SpotRepository::getOpenOrder(QString bizType, QString symbol)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), symbol},
                {QStringLiteral("bizType"), bizType},
                {QStringLiteral("side"), QVariant()}});
    const auto r = co_await Request::instance().get(order + QStringLiteral("/open-order"), args);
    co_return listPayload<SpotOrderInfo>(r, [](const QJsonObject& o) { return SpotOrderInfo::fromJson(o); });
}

QCoro::Task<std::optional<QList<SpotSymbolStar>>> SpotRepository::getSymbolStar()
{
    const auto r = co_await Request::instance().get(account + QStringLiteral("/symbol-star/list"));
    // A payload that is no list gives nothing, and an account without stars gives an empty list;
    // QuotaRepository::getOptionalList() relies on the difference.
    if (!r || !r->isArray())
        co_return std::nullopt;
    QList<SpotSymbolStar> out;
    // An element that is not a string becomes an empty symbol here; it is not skipped.
    for (const QJsonValue& v : r->toArray())
        out.append(SpotSymbolStar{v.toString()});
    co_return out;
}

QCoro::Task<std::optional<CurrencyInfo>> SpotRepository::getCurrencyInfo(QString currency)
{
    // A coin name from a route or a link goes into the path as one encoded segment.
    const auto coin = url_path::segment(currency);
    // A name that cannot become a segment ends the call before a request is sent.
    if (!coin)
        co_return std::nullopt;
    const auto r = objectPayload(
        co_await Request::instance().get(balance + QStringLiteral("/public/currency-info/") + *coin));
    if (!r)
        co_return std::nullopt;
    co_return CurrencyInfo::fromJson(*r);
}

QCoro::Task<std::optional<CoinIntroductionModel>> SpotRepository::getCurrencyDetail(QString currency, QString vsCurrency)
{
    // The coin is part of the path and so needs encoding as a segment; vsCurrency travels in the
    // query.
    const auto coin = url_path::segment(currency);
    if (!coin)
        co_return std::nullopt;
    Request::GetArgs args;
    // Lower-casing makes USDT and usdt send the same query.
    args.query({{QStringLiteral("vsCurrency"), vsCurrency.toLower()}});
    const auto r = objectPayload(
        co_await Request::instance().get(QStringLiteral("/v1/price/public/currency/price/") + *coin, args));
    if (!r)
        co_return std::nullopt;
    co_return CoinIntroductionModel::fromMap(*r);
}

// Three answers are possible: true, false, and nothing when the payload is no JSON boolean, which
// includes 1 and "true". A caller that folds nothing into false would treat an unreadable reply as
// an unsupported coin.
QCoro::Task<std::optional<bool>> SpotRepository::currencySupported(QString currency)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("currency"), currency}});
    const auto r = co_await Request::instance().get(QStringLiteral("/exapi/price/public/currency/supported"), args);
    if (!r || !r->isBool())
        co_return std::nullopt;
    co_return r->toBool();
}

QCoro::Task<std::optional<CurrencyOverview>> SpotRepository::currencyOverview(QString currency)
{
    const auto coin = url_path::segment(currency);
    if (!coin)
        co_return std::nullopt;
    // The path ends like the one in getCurrencyDetail() but starts with /exapi instead of /v1, and
    // no quote currency goes along; the two replies are read into different types.
    const auto r = objectPayload(
        co_await Request::instance().get(QStringLiteral("/exapi/price/public/currency/price/") + *coin));
    if (!r)
        co_return std::nullopt;
    co_return CurrencyOverview::fromJson(*r);
}
