/*
 * Supplies a trade list with a REST snapshot and then with pushed trades, both turned into rows by
 * toTradeRecordModel so the two sources look alike. One channel handle is kept from _subscribe for
 * _unsubscribe to give back.
 */
#include "features/trade/futures/apis/futures_trade_repository.h"

#include "features/trade/futures/apis/futures_repository.h"

namespace trade_follow {

FuturesTradeRepository::~FuturesTradeRepository()
{
    // Stopping in this destructor keeps _channel and the _unsubscribe override usable while the
    // follow ends.
    stopTradeFollow();
}

void FuturesTradeRepository::didReceiveFuturesTradeData(const FuturesTrade& trade, const QString& symbol)
{
    _live(toTradeRecordModel(trade), symbol);
}

QCoro::Task<std::optional<QList<TradeModel>>> FuturesTradeRepository::_getTrade(int /*count: the back end's default applies*/, QString symbol)
{
    FuturesRepository repo(_marketType);
    const auto list = co_await repo.deal(symbol);
    co_return snapshotAs<TradeModel>(list, [](const FuturesTrade& t) { return toTradeRecordModel(t); });
}

void FuturesTradeRepository::_subscribe(const QString& symbol)
{
    _channel = web_socket::wsManager(_marketType).follow(
        web_socket::FuturesTopic(web_socket::FuturesEvent::trade, {symbol}), this);
}

void FuturesTradeRepository::_unsubscribe()
{
    web_socket::wsManager(_marketType).unfollow(_channel, this);
}

} // namespace trade_follow
