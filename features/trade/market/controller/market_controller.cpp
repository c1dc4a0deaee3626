#include "features/trade/market/controller/market_controller.h"

#include "common/network/websocket/market_web_sockets.h"
#include "common/service/market_data/market_data_source.h"
#include "platform/core/app_lifecycle.h"

MarketController::MarketController(QObject* parent) : BaseController(parent)
{
    _lifecycle = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, [this] { updateFollowing(); });
}

MarketController::~MarketController()
{
    onWidgetInvisible();
}

void MarketController::onInit()
{
    BaseController::onInit();
    // The Data tab first, unless a request comes later.
    jumpTabToIndex(5);
}

void MarketController::onClose()
{
    disconnect(_lifecycle);
    onWidgetInvisible();
    BaseController::onClose();
}

void MarketController::setSearchText(const QString& text)
{
    const QString trimmed = text.left(kSearchMaxLength).trimmed();
    if (trimmed == _searchText)
        return;
    _searchText = trimmed;
    emit searchTextChanged();
}

void MarketController::setSearchFocused(bool focused)
{
    if (focused == _isSearchFocused)
        return;
    _isSearchFocused = focused;
    emit isSearchFocusedChanged();
}

void MarketController::jumpTabToIndex(int n)
{
    _tabRequest = n;
    emit tabRequested(n);
}

void MarketController::setPageVisible(bool visible)
{
    _pageVisible = visible;
    updateFollowing();
}

void MarketController::updateFollowing()
{
    const bool active = _pageVisible && AppLifecycle::instance().state() == AppLifecycleState::resumed;
    if (active == _active)
        return;
    _active = active;
    if (active)
        onWidgetCreateOrVisible();
    else
        onWidgetInvisible();
}

void MarketController::onWidgetCreateOrVisible()
{
    const bool wasFollowing = followingTickers();
    if (_spotTickerSubscription)
        SpotPublicWs::instance().unsubscribe(std::exchange(_spotTickerSubscription, nullptr));
    if (_futureTickerSubscription)
        FuturePublicWs::instance().unsubscribe(std::exchange(_futureTickerSubscription, nullptr));
    // Asking the sources first loads them when they are still empty.
    SpotMarketDataSource::get();
    FutureMarketDataSource::get();
    _spotTickerSubscription = SpotPublicWs::instance().subscribeTickers(
        [](const QList<SpotSymbolTicker>& tickers) { SpotMarketDataSource::instance().updateMarketList(tickers); }, {});
    _futureTickerSubscription = FuturePublicWs::instance().subscribeTickers(
        [](const QList<FutureSymbolTicker>& tickers) { FutureMarketDataSource::instance().updateMarketList(tickers); }, {});
    if (!wasFollowing)
        emit followingTickersChanged();
}

void MarketController::onWidgetInvisible()
{
    if (!followingTickers())
        return;
    if (_spotTickerSubscription)
        SpotPublicWs::instance().unsubscribe(std::exchange(_spotTickerSubscription, nullptr));
    if (_futureTickerSubscription)
        FuturePublicWs::instance().unsubscribe(std::exchange(_futureTickerSubscription, nullptr));
    emit followingTickersChanged();
}
