/*
 * Connects the shared depth logic to one futures market: getDepth loads a full book on request,
 * the channel brings updates, and both are converted to DepthBook before the base class handles
 * them.
 */
#include "features/trade/futures/apis/futures_depth_repository.h"

#include "features/trade/futures/apis/futures_repository.h"

FuturesDepthRepository::FuturesDepthRepository(DepthListener* delegate, KlineMarketType marketType, Options options,
                                               QObject* parent)
    : DepthRepository(delegate, std::move(options), parent), _marketType(marketType)
{
}

FuturesDepthRepository::~FuturesDepthRepository()
{
    // Virtual calls made from here still reach this class's overrides; in the base destructor they
    // no longer would.
    stopDepthFollow();
    web_socket::wsManager(_marketType).removeListener(this);
}

void FuturesDepthRepository::didReceiveFuturesDepthUpdateData(const FuturesDepthUpdate& update, const QString& symbol)
{
    _receiveDepthUpdateData(DepthBook::fromFuturesDepthUpdate(update), symbol);
}

QCoro::Task<std::optional<DepthBook>> FuturesDepthRepository::getDepth(int limit, QString symbol)
{
    FuturesRepository repo(_marketType);
    const auto depth = co_await repo.depth(limit, symbol);
    if (!depth)
        co_return std::nullopt;
    co_return DepthBook::fromFuturesDepth(*depth);
}

void FuturesDepthRepository::_subscribe(const QString& symbol)
{
    // The handle has to be kept, since _unsubscribe gives it back to the same manager to end this
    // follow.
    _channel = web_socket::wsManager(_marketType).follow(
        web_socket::FuturesTopic(web_socket::FuturesEvent::depthUpdate, {symbol}), this);
}

void FuturesDepthRepository::_unsubscribe()
{
    web_socket::wsManager(_marketType).unfollow(_channel, this);
}
