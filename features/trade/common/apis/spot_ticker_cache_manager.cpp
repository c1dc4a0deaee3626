/*
 * Keeps one ticker map that the REST refill and the queued socket updates both feed through the
 * same merge, so either source can replace an entry by symbol.
 */
#include "features/trade/common/apis/spot_ticker_cache_manager.h"

#include "common/service/market_data/market_repositories.h"
#include "features/trade/common/apis/first_seen_map.h"
#include "features/trade/common/apis/spot_repository.h"

#include <QCoreApplication>

namespace {
using Cache = FirstSeenMap<SpotTicker24h>;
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
        // The symbol is the map key, so a ticker without one is skipped.
        if (t.s)
            c.put(*t.s, t);
    }
}

QList<SpotTicker24h> SpotTickerCacheManager::all()
{
    return cache().values();
}

std::optional<SpotTicker24h> SpotTickerCacheManager::find(const QString& symbol)
{
    return cache().find(symbol);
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
    // An empty answer leaves the cached tickers untouched.
    if (!list || list->isEmpty())
        co_return std::nullopt;
    _merge(*list);
    co_return all();
}

void SpotTickerCacheManager::tickersUpdate(const QList<SpotTicker24h>& tickers)
{
    // The lambda owns a copy of the list because it runs later, from the event loop of the
    // application object's thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [tickers] { _merge(tickers); }, Qt::QueuedConnection);
}
