/*
 * Joins the two sources of futures candles, history from the REST read and live candles from the
 * futures socket, and hands both on as KLineEntityData. _subscribe stores the channel handle that
 * _unsubscribe later gives back.
 */
#include "features/trade/futures/apis/futures_kline_repository.h"

#include "features/trade/futures/apis/futures_repository.h"

FuturesKlineRepository::~FuturesKlineRepository()
{
    // Stopped here because a virtual call made from the base destructor would no longer reach this
    // class's _unsubscribe.
    stopKlineFollow();
}

void FuturesKlineRepository::didReceiveFuturesKlineData(const FuturesKline& kline, const QString& symbol,
                                                        const QString& interval)
{
    _live(kline.toKLineEntity(), symbol, interval);
}

QCoro::Task<std::optional<QList<KLineEntityData>>> FuturesKlineRepository::getKline(QString interval, QString symbol,
                                                                                    std::optional<qint64> endTime)
{
    FuturesRepository repo(_marketType);
    const auto list = co_await repo.kline(interval, symbol, endTime);
    co_return snapshotAs<KLineEntityData>(list, [](const FuturesKline& k) { return k.toKLineEntity(); });
}

void FuturesKlineRepository::_subscribe(const QString& interval, const QString& symbol)
{
    _channel = web_socket::wsManager(_marketType).follow(
        web_socket::FuturesTopic(web_socket::FuturesEvent::kline, {symbol, interval}), this);
}

void FuturesKlineRepository::_unsubscribe()
{
    web_socket::wsManager(_marketType).unfollow(_channel, this);
}
