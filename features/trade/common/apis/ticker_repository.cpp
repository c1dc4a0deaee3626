/*
 * Runs one follow at a time: stop the old one, await the snapshot, then subscribe. Because the
 * await can outlast a stop or the object itself, the generation, the shared flag and the weak
 * pointer decide whether a resumed coroutine may continue.
 */
#include "features/trade/common/apis/ticker_repository.h"

#include "common/base/error_zone.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"

TickerRepository::~TickerRepository()
{
    _alive.reset();
}

void TickerRepository::startTickerFollow(const QString& symbol)
{
    stopTickerFollow();
    AppErrorZone::run(_start(_follow.supersede(), symbol));
}

void TickerRepository::stopTickerFollow()
{
    _follow.dropAll();
    if (_current)
        *_current = false;
    // The symbol is set only at subscription, so without one there is no channel to leave.
    if (!_symbol)
        return;
    _unsubscribe();
    _symbol.reset();
}

QCoro::Task<> TickerRepository::_start(quint64 generation, QString symbol)
{
    std::weak_ptr<int> alive = _alive;
    auto current = std::make_shared<bool>(true);
    _current = current;
    try {
        co_await _snapshot(symbol, current);
    } catch (const std::exception&) {
        co_return; // snapshot failures are silent and leave the channel unsubscribed
    }
    // Checked first, since _follow is a member and cannot be read once the object is gone.
    if (alive.expired() || !_follow.isCurrent(generation))
        co_return;
    // Set before subscribing so that _isFollowed already accepts the first ticker.
    _symbol = symbol;
    _subscribe(symbol);
}

SpotTickerRepository::~SpotTickerRepository()
{
    // Must happen here, as _unsubscribe no longer reaches this class from the base destructor.
    stopTickerFollow();
}

QCoro::Task<> SpotTickerRepository::_snapshot(QString symbol, std::shared_ptr<bool> current)
{
    SpotRepository repo;
    const auto list = co_await repo.ticker24h(symbol);
    // The flag is tested before any member is touched.
    if (!*current || !list)
        co_return;
    for (const SpotTicker24h& t : *list) {
        if (t.s && *t.s == symbol) {
            _delegate->didReceiveTickerData(toTickerModel(t));
            break;
        }
    }
}

void SpotTickerRepository::didReceiveTickerData(const SpotTicker24h& ticker)
{
    // Tickers of other symbols are cached too.
    SpotTickerCacheManager::tickersUpdate({ticker});
    if (!ticker.s || !_isFollowed(*ticker.s))
        return;
    _delegate->didReceiveTickerData(toTickerModel(ticker));
}

void SpotTickerRepository::_subscribe(const QString& symbol)
{
    _channel = web_socket::SpotPublicWsManager::instance().follow(
        web_socket::SpotPublicTopic(web_socket::SpotPublicEvent::ticker, {symbol}), this);
}

void SpotTickerRepository::_unsubscribe()
{
    web_socket::SpotPublicWsManager::instance().unfollow(_channel, this);
}
