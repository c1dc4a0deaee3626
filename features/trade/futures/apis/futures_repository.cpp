#include "features/trade/futures/apis/futures_repository.h"

#include "features/trade/common/apis/spot_repository.h"

namespace {
bool swallow(const ApiException&)
{
    return true;
}
} // namespace

QString FuturesRepository::api() const
{
    const bool coin = _kind == KlineMarketType::cType || _kind == KlineMarketType::deCType ||
                      _kind == KlineMarketType::simCType;
    return coin ? QStringLiteral("v1/future-c") : QStringLiteral("v1/future-u");
}

QCoro::Task<std::optional<FuturesDepth>> FuturesRepository::depth(int limit, QString symbol)
{
    if (symbol.isEmpty())
        co_return std::nullopt;
    Request::GetArgs args;
    args.queryParameters = {{QStringLiteral("symbol"), symbol}, {QStringLiteral("level"), limit}};
    args.apiErrorHandler = swallow;
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/depth"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    FuturesDepth d = FuturesDepth::fromJson(r->toObject());
    if (!d.s)
        d.s = symbol;
    co_return d;
}

QCoro::Task<std::optional<QList<FuturesKline>>> FuturesRepository::kline(QString interval, QString symbol,
                                                                         std::optional<qint64> endTime, int limit)
{
    Request::GetArgs args;
    args.queryParameters = {{QStringLiteral("symbol"), symbol},
                            {QStringLiteral("interval"), interval},
                            {QStringLiteral("startTime"), QVariant()},
                            {QStringLiteral("endTime"), endTime ? QVariant(*endTime) : QVariant()},
                            {QStringLiteral("limit"), limit}};
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/kline"), args);
    co_return listPayload<FuturesKline>(r, [](const QJsonObject& o) { return FuturesKline::parse(o); });
}

QCoro::Task<std::optional<FuturesTicker>> FuturesRepository::ticker(QString symbol)
{
    Request::GetArgs args;
    args.queryParameters = {{QStringLiteral("symbol"), symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol}};
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/ticker"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return FuturesTicker::fromJson(r->toObject());
}

QCoro::Task<std::optional<QList<FuturesTrade>>> FuturesRepository::deal(QString symbol, int limit)
{
    Request::GetArgs args;
    args.queryParameters = {{QStringLiteral("symbol"), symbol}, {QStringLiteral("limit"), limit}};
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/deal"), args);
    co_return listPayload<FuturesTrade>(r, [](const QJsonObject& o) { return FuturesTrade::fromJson(o); });
}

QCoro::Task<std::optional<QList<FuturesMarkIndexPrice>>> FuturesRepository::markPrice(std::optional<QString> symbol)
{
    Request::GetArgs args;
    if (symbol)
        args.queryParameters = {{QStringLiteral("symbol"), *symbol}};
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/mark-price"), args);
    co_return listPayload<FuturesMarkIndexPrice>(
        r, [](const QJsonObject& o) { return FuturesMarkIndexPrice::fromJson(o, MarkIndexKind::markPrice); });
}

QCoro::Task<std::optional<FuturesMarkIndexPrice>> FuturesRepository::symbolIndexPrice(QString symbol)
{
    Request::GetArgs args;
    args.queryParameters = {{QStringLiteral("symbol"), symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol}};
    const auto r = co_await Request::instance().get(marketBase() + QStringLiteral("/q/symbol-index-price"), args);
    if (!r || !r->isObject())
        co_return std::nullopt;
    co_return FuturesMarkIndexPrice::fromJson(r->toObject(), MarkIndexKind::indexPrice);
}

QCoro::Task<std::optional<QString>> FuturesRepository::listenKey()
{
    Request::GetArgs args;
    args.apiErrorHandler = swallow;
    const auto r = co_await Request::instance().get(userBase() + QStringLiteral("/user/listen-key"), args);
    if (!r || !r->isString() || r->toString().isEmpty())
        co_return std::nullopt;
    co_return r->toString();
}

QCoro::Task<std::optional<QList<QJsonObject>>> FuturesRepository::plateList()
{
    const auto r = co_await Request::instance().get(QStringLiteral("/v1/future-u/market/public/plate/list"));
    co_return listPayload<QJsonObject>(r, [](const QJsonObject& o) { return o; });
}

QCoro::Task<std::optional<QStringList>> FuturesRepository::collectionList()
{
    Request::GetArgs args;
    args.apiErrorHandler = swallow;
    const auto r = co_await Request::instance().get(QStringLiteral("/v1/future-u/user/user/collection/list"), args);
    if (!r || !r->isArray())
        co_return std::nullopt;
    QStringList out;
    for (const QJsonValue& v : r->toArray())
        out << v.toString();
    co_return out;
}

QCoro::Task<std::optional<bool>> FuturesRepository::collectionAdd(QString symbol)
{
    Request::PostArgs args;
    args.data = QJsonValue(QJsonObject{{QStringLiteral("symbol"), symbol}});
    const auto r = co_await Request::instance().post(QStringLiteral("/v1/future-u/user/user/collection/add"), args);
    co_return r && r->isBool() ? std::optional<bool>(r->toBool()) : std::nullopt;
}

QCoro::Task<std::optional<bool>> FuturesRepository::collectionCancel(QString symbol)
{
    Request::PostArgs args;
    args.data = QJsonValue(QJsonObject{{QStringLiteral("symbol"), symbol}});
    Request::Response r;
    try {
        r = co_await Request::instance().post(QStringLiteral("/v1/future-u/user/user/collection/cancel"), args);
    } catch (const std::exception&) {
        co_return std::nullopt; // a cancel raises no failure
    }
    co_return r && r->isBool() ? std::optional<bool>(r->toBool()) : std::nullopt;
}
