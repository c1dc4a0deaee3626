/*
 * Follows one symbol's trades in two stages: a snapshot goes to the delegate first, then a live
 * channel opens for later trades. Each start stops the previous follow and passes a new generation
 * to the coroutine, which checks it after the wait. The symbol is stored only when the
 * subscription is made, so it also tells stopTradeFollow() whether there is anything to
 * unsubscribe.
 */
#include "features/trade/common/apis/trade_repository.h"

#include "common/base/error_zone.h"
#include "features/trade/common/apis/spot_repository.h"

namespace trade_follow {

TradeRepository::~TradeRepository()
{
    _alive.reset();
}

void TradeRepository::startTradeFollow(const QString& symbol)
{
    stopTradeFollow();
    AppErrorZone::run(_start(_follow.supersede(), symbol));
}

void TradeRepository::stopTradeFollow()
{
    _follow.dropAll();
    if (!_symbol)
        return;
    _unsubscribe();
    _symbol.reset();
}

QCoro::Task<> TradeRepository::_start(quint64 generation, QString symbol)
{
    // Only this local weak pointer may be read after the wait until it proves the object still
    // exists; that is why expired() is tested before _follow.
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<TradeModel>> trades;
    try {
        trades = co_await _getTrade(tradeCount, symbol);
    } catch (const std::exception&) {
        co_return;
    }
    if (alive.expired() || !_follow.isCurrent(generation))
        co_return;
    // A missing list skips the snapshot but still opens the live channel, whereas an exception
    // ends the follow.
    if (trades && _delegate)
        _delegate->didReceiveTradeRecentDatas(*trades, true, symbol);
    _symbol = symbol;
    _subscribe(symbol);
}

void TradeRepository::_live(const TradeModel& trade, const QString& symbol)
{
    // The frame's own symbol goes with it: the delegate keeps only the one it shows.
    if (!_delegate)
        return;
    _delegate->didReceiveTradeRecentDatas({trade}, false, symbol);
}

SpotTradeRepository::~SpotTradeRepository()
{
    // Stopping must happen here, because in the base destructor the override of _unsubscribe() can
    // no longer be reached.
    stopTradeFollow();
}

void SpotTradeRepository::didReceiveTradeData(const SpotTrade& trade, const QString& symbol)
{
    _live(toTradeRecordModel(trade), symbol);
}

QCoro::Task<std::optional<QList<TradeModel>>> SpotTradeRepository::_getTrade(int /*count: tradeRecent always asks for 30*/, QString symbol)
{
    SpotRepository repo;
    const auto list = co_await repo.tradeRecent(symbol);
    co_return snapshotAs<TradeModel>(list, [](const SpotTrade& t) { return toTradeRecordModel(t); });
}

void SpotTradeRepository::_subscribe(const QString& symbol)
{
    _channel = web_socket::SpotPublicWsManager::instance().follow(
        web_socket::SpotPublicTopic(web_socket::SpotPublicEvent::trade, {symbol}), this);
}

void SpotTradeRepository::_unsubscribe()
{
    web_socket::SpotPublicWsManager::instance().unfollow(_channel, this);
}

} // namespace trade_follow
