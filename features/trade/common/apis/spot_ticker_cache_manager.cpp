#include "features/trade/common/apis/spot_ticker_cache_manager.h"

#include "common/service/market_data/market_repositories.h"
#include "features/trade/common/apis/spot_repository.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {
struct Cache
{
    QStringList order;
    QHash<QString, SpotTicker24h> map;
};
Cache& cache()
{
    static Cache c;
    return c;
}
} // namespace

void SpotTickerCacheManager::_merge(const QList<SpotTicker24h>& tickers)
{
    auto& c = cache();
    for (const SpotTicker24h& t : tickers) {
        if (!t.s)
            continue;
        if (!c.map.contains(*t.s))
            c.order.append(*t.s);
        c.map.insert(*t.s, t);
    }
}

QList<SpotTicker24h> SpotTickerCacheManager::all()
{
    QList<SpotTicker24h> out;
    for (const QString& s : cache().order)
        out.append(cache().map.value(s));
    return out;
}

std::optional<SpotTicker24h> SpotTickerCacheManager::find(const QString& symbol)
{
    const auto it = cache().map.constFind(symbol);
    return it == cache().map.cend() ? std::nullopt : std::optional<SpotTicker24h>(*it);
}

void SpotTickerCacheManager::resetForTest()
{
    cache() = Cache();
    MarketLists::resetForTest();
}

QCoro::Task<std::optional<QList<SpotTicker24h>>> SpotTickerCacheManager::refresh24HTickers()
{
    SpotRepository repo;
    const auto list = co_await repo.ticker24h();
    if (!list || list->isEmpty())
        co_return std::nullopt;
    _merge(*list);
    co_return all();
}

void SpotTickerCacheManager::tickersUpdate(const QList<SpotTicker24h>& tickers)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [tickers] { _merge(tickers); }, Qt::QueuedConnection);
}
