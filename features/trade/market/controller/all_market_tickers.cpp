/*
 * Feeds all-market ticker batches from the spot and future sockets into the market data sources.
 * Visibility reports and app-state changes meet in update(), which starts or stops the feeds only
 * when the combined condition flips. start() and stop() can also be called directly; they leave
 * that condition's flag alone.
 */
#include "features/trade/market/controller/all_market_tickers.h"

#include "common/network/websocket/market_web_sockets.h"
#include "common/service/market_data/market_data_source.h"
#include "platform/core/app_lifecycle.h"

AllMarketTickers::AllMarketTickers(QObject* owner, std::function<void()> followingChanged)
    : _followingChanged(std::move(followingChanged))
{
    _lifecycle = QObject::connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, owner, [this] { update(); });
}

AllMarketTickers::~AllMarketTickers()
{
    // The owner may outlive this object, and the connected lambda holds this. Calling
    // unsubscribe() instead of stop() keeps the callback from running during destruction.
    QObject::disconnect(_lifecycle);
    unsubscribe();
}

void AllMarketTickers::setShown(bool shown)
{
    _shown = shown;
    update();
}

void AllMarketTickers::update()
{
    const bool active = _shown && AppLifecycle::instance().state() == AppLifecycleState::resumed;
    // Without this, a repeated report would make start() drop and renew both subscriptions.
    if (active == _active)
        return;
    _active = active;
    if (active)
        start();
    else
        stop();
}

void AllMarketTickers::start()
{
    // Read before unsubscribing, so a restart of running feeds is not reported as a flip.
    const bool was = following();
    unsubscribe();
    // Asking the sources first loads them when they are still empty.
    SpotMarketDataSource::get();
    FutureMarketDataSource::get();
    _spot = SpotPublicWs::instance().subscribeTickers(
        [](const QList<SpotSymbolTicker>& tickers) { SpotMarketDataSource::instance().updateMarketList(tickers); }, {});
    _future = FuturePublicWs::instance().subscribeTickers(
        [](const QList<FutureSymbolTicker>& tickers) { FutureMarketDataSource::instance().updateMarketList(tickers); }, {});
    if (!was && _followingChanged)
        _followingChanged();
}

void AllMarketTickers::stop()
{
    const bool was = following();
    unsubscribe();
    if (was && _followingChanged)
        _followingChanged();
}

void AllMarketTickers::close()
{
    // Otherwise a later return to the foreground could subscribe again, as _shown may still be
    // true.
    QObject::disconnect(_lifecycle);
    stop();
}

void AllMarketTickers::unsubscribe()
{
    // The member is emptied before the socket is called, so a second call finds nothing to drop.
    if (_spot)
        SpotPublicWs::instance().unsubscribe(std::exchange(_spot, nullptr));
    if (_future)
        FuturePublicWs::instance().unsubscribe(std::exchange(_future, nullptr));
}
