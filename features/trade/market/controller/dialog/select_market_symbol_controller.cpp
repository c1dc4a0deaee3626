#include "features/trade/market/controller/dialog/select_market_symbol_controller.h"

#include "common/network/websocket/market_web_sockets.h"
#include "common/service/market_data/market_data_source.h"
#include "platform/core/app_lifecycle.h"

SelectMarketSymbolController::SelectMarketSymbolController(QString symbol, MarketSymbolType marketType, bool fromKline,
                                                           QObject* parent)
    : BaseController(parent), _symbol(std::move(symbol)), _marketType(marketType), _fromKline(fromKline)
{
    _lifecycle = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, [this] { updateFollowing(); });
}

SelectMarketSymbolController::~SelectMarketSymbolController()
{
    _unsubscribeSpotPairsTicker();
    _unsubscribeFuturePairsTicker();
}

void SelectMarketSymbolController::onClose()
{
    disconnect(_lifecycle);
    // A sheet closed before it was ever entirely on screen leaves nothing subscribed either.
    onWidgetInvisible();
    BaseController::onClose();
}

void SelectMarketSymbolController::setSearchText(const QString& text)
{
    const QString trimmed = text.left(kSearchMaxLength).trimmed();
    if (trimmed == _searchText)
        return;
    _searchText = trimmed;
    emit searchTextChanged();
}

void SelectMarketSymbolController::setSheetVisible(bool visible)
{
    _sheetVisible = visible;
    updateFollowing();
}

void SelectMarketSymbolController::updateFollowing()
{
    const bool active = _sheetVisible && AppLifecycle::instance().state() == AppLifecycleState::resumed;
    if (active == _active)
        return;
    _active = active;
    if (active)
        onWidgetCreateOrVisible();
    else
        onWidgetInvisible();
}

void SelectMarketSymbolController::onWidgetCreateOrVisible()
{
    const bool was = followingTickers();
    _unsubscribeSpotPairsTicker();
    _unsubscribeFuturePairsTicker();
    SpotMarketDataSource::get();
    FutureMarketDataSource::get();
    _spotTickersSubscription = SpotPublicWs::instance().subscribeTickers(
        [](const QList<SpotSymbolTicker>& tickers) { SpotMarketDataSource::instance().updateMarketList(tickers); }, {});
    _futureTickersSubscription = FuturePublicWs::instance().subscribeTickers(
        [](const QList<FutureSymbolTicker>& tickers) { FutureMarketDataSource::instance().updateMarketList(tickers); }, {});
    if (!was)
        emit followingTickersChanged();
}

void SelectMarketSymbolController::onWidgetInvisible()
{
    const bool was = followingTickers();
    _unsubscribeSpotPairsTicker();
    _unsubscribeFuturePairsTicker();
    if (was)
        emit followingTickersChanged();
}

void SelectMarketSymbolController::_unsubscribeSpotPairsTicker()
{
    if (_spotTickersSubscription)
        SpotPublicWs::instance().unsubscribe(std::exchange(_spotTickersSubscription, nullptr));
}

void SelectMarketSymbolController::_unsubscribeFuturePairsTicker()
{
    if (_futureTickersSubscription)
        FuturePublicWs::instance().unsubscribe(std::exchange(_futureTickersSubscription, nullptr));
}

bool SelectMarketSymbolController::isCurrent(const QString& rowSymbol, MarketSymbolType rowType) const
{
    return rowType == _marketType && !rowSymbol.isEmpty() && rowSymbol.compare(_symbol, Qt::CaseInsensitive) == 0;
}

SelectMarketSymbolHeaderSortController::SelectMarketSymbolHeaderSortController(QObject* parent)
    : MarketSymbolHeaderSortController(QStringLiteral("SelectMarketSymbolHeaderSortController"), parent)
{
}

SelectMarketSymbolListController::SelectMarketSymbolListController(Kind kind, Source source, QObject* parent)
    : MarketSymbolListController(kind, source, SelectMarketSymbolHeaderSortController::storeKey, std::nullopt, parent)
{
}

SelectMarketSymbolController* SelectMarketSymbolListController::picker() const
{
    if (!_picker)
        _picker = Get::tryFind<SelectMarketSymbolController>();
    return _picker;
}

QString SelectMarketSymbolListController::currentSearchText() const
{
    SelectMarketSymbolController* p = picker();
    return p ? p->searchText() : QString();
}

void SelectMarketSymbolListController::connectSearchText(QList<QMetaObject::Connection>& connections)
{
    if (SelectMarketSymbolController* p = picker())
        connections << connect(p, &SelectMarketSymbolController::searchTextChanged, this, [this] { schedule(); });
}

MarketSymbolHeaderSortController* SelectMarketSymbolListController::findSortController()
{
    return Get::tryFind<SelectMarketSymbolHeaderSortController>();
}

bool SelectMarketSymbolListController::isChecked(const MarketListRow& row) const
{
    SelectMarketSymbolController* p = picker();
    return p && p->isCurrent(row.symbol, isFuture() ? MarketSymbolType::future : MarketSymbolType::spot);
}
