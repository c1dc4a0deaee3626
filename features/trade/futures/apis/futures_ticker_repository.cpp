/*
 * Feeds one delegate with ticker, mark price and index price data, first from a REST snapshot and
 * then from socket pushes. _subscribe keeps one channel handle per event in _channels and
 * registers this object as listener, and _unsubscribe undoes both with those handles. Pushes carry
 * their symbol and are dropped unless _isFollowed accepts it.
 */
#include "features/trade/futures/apis/futures_ticker_repository.h"

#include "features/trade/futures/apis/futures_repository.h"

FuturesTickerRepository::~FuturesTickerRepository()
{
    // This has to run here: from the base destructor a virtual call would no longer reach this
    // class's _unsubscribe, and _channels would already be destroyed.
    stopTickerFollow();
}

QCoro::Task<> FuturesTickerRepository::_snapshot(QString symbol, std::shared_ptr<bool> current)
{
    FuturesRepository repo(_marketType);
    const auto ticker = co_await repo.ticker(symbol);
    // The shared flag lives in the coroutine's own frame, so it can be read after each wait before
    // _delegate or another member is touched.
    if (!*current)
        co_return;
    if (ticker)
        _delegate->didReceiveTickerData(toTickerModel(*ticker));
    const auto marks = co_await repo.markPrice(symbol);
    if (!*current)
        co_return;
    if (marks && !marks->isEmpty()) {
        // Passes on the entry with the smallest t: of times 300, 100 and 200 it picks 100. A
        // missing time counts as 0, and on a tie the earlier entry stays.
        const FuturesMarkIndexPrice* oldest = &marks->first();
        for (const auto& p : *marks) {
            if (p.t.value_or(0) < oldest->t.value_or(0))
                oldest = &p;
        }
        _delegate->didReceiveMarkIndexPriceData(*oldest);
    }
    const auto index = co_await repo.symbolIndexPrice(symbol);
    if (*current && index)
        _delegate->didReceiveMarkIndexPriceData(*index);
}

void FuturesTickerRepository::didReceiveFuturesTickerData(const FuturesTicker& ticker, const QString& symbol)
{
    if (_isFollowed(symbol))
        _delegate->didReceiveTickerData(toTickerModel(ticker));
}

void FuturesTickerRepository::didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice& price, const QString& symbol)
{
    if (_isFollowed(symbol))
        _delegate->didReceiveMarkIndexPriceData(price);
}

void FuturesTickerRepository::didReceiveFuturesIndexPriceData(const FuturesMarkIndexPrice& price,
                                                              const QString& symbol)
{
    if (_isFollowed(symbol))
        _delegate->didReceiveMarkIndexPriceData(price);
}

void FuturesTickerRepository::_subscribe(const QString& symbol)
{
    auto& m = web_socket::wsManager(_marketType);
    using web_socket::FuturesEvent;
    for (FuturesEvent e : {FuturesEvent::ticker, FuturesEvent::indexPrice, FuturesEvent::markPrice})
        _channels.push_back(m.addChannel(web_socket::FuturesTopic(e, {symbol})));
    m.addListener(this);
}

void FuturesTickerRepository::_unsubscribe()
{
    auto& m = web_socket::wsManager(_marketType);
    for (auto& c : _channels)
        m.removeChannel(c);
    _channels.clear();
    m.removeListener(this);
}
