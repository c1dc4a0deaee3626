/*
 * Builds what the market page needs and takes it down again. Two controllers are shared and
 * permanent, the four lists are children of the page state, and the two sector controllers are
 * registered under a tag and removed with the page. The constructor registers the shared
 * controllers before it looks them up; the destructor closes the lists while they still exist. Tab
 * changes start and end the timing of a VeVoz stay.
 */
#include "features/trade/market/pages/market_page_state.h"

#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/utils/navigation.h"
#include "features/trade/market/controller/market_plate_controllers.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"


namespace {

void initList(MarketSymbolListController* list)
{
    list->onInit();
}

} // namespace

void registerMarketServices()
{
    // The check lets a second call keep the first instances, so pointers already handed out stay
    // valid.
    if (!Get::isRegistered<StarSymbolController>())
        Get::put(new StarSymbolController(), {}, /*permanent=*/true);
    if (!Get::isRegistered<MarketController>())
        Get::put(new MarketController(), {}, /*permanent=*/true);
}

MarketPageState::MarketPageState(QObject* parent) : QObject(parent)
{
    registerMarketServices();
    _market = Get::find<MarketController>();
    _star = Get::find<StarSymbolController>();
    // The list pages own their controllers; they are not in the service locator.
    _starSpot = new StarSpotSubTabController(this);
    _starFuture = new StarFutureSubTabController(this);
    _spot = new MarketSpotPlateSubTabController(std::nullopt, this);
    _future = new MarketFuturePlateSubTabController(std::nullopt, this);
    for (MarketSymbolListController* list : {_starSpot, _starFuture, _spot, _future})
        initList(list);
    // The sector lists are loaded and kept; the tab shows the sector "All".
    if (!Get::isRegistered<SpotMarketPlateController>(SpotMarketPlateController::marketPageTag))
        Get::put(new SpotMarketPlateController(), SpotMarketPlateController::marketPageTag);
    if (!Get::isRegistered<FutureMarketPlateController>(FutureMarketPlateController::marketPageTag))
        Get::put(new FutureMarketPlateController(), FutureMarketPlateController::marketPageTag);
}

MarketPageState::~MarketPageState()
{
    if (_isRecordingVevozStay)
        _reportVevozTabStayDuration();
    // The lists are deleted as children by the QObject destructor, which runs after this body, so
    // they can still be closed here.
    for (MarketSymbolListController* list : {_starSpot, _starFuture, _spot, _future})
        list->onClose();
    // A QPointer turns null if the controller was deleted earlier.
    if (_market)
        _market->setPageVisible(false);
    Get::remove<SpotMarketPlateController>(SpotMarketPlateController::marketPageTag);
    Get::remove<FutureMarketPlateController>(FutureMarketPlateController::marketPageTag);
}

void MarketPageState::openKline(const QString& symbol, bool future)
{
    // The route reads the market type's wire text: "2" for USDT-margined futures, "SPOT" for spot.
    const KlineMarketType type = future ? KlineMarketType::uType : KlineMarketType::spot;
    Navigation::open(TradeRoutes::kLineMainNamed(symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol, type));
}

void MarketPageState::_handleTabChange(int tab)
{
    // Tapping the tab again while a stay is being timed matches neither branch, so the start time
    // and the view count are left alone.
    if (tab == vevozTab && !_isRecordingVevozStay) {
        _isRecordingVevozStay = true;
        _vevozTabEnterTime = Clock::instance().nowMs();
        logger.d(QStringLiteral("开始记录VEvoz tab停留时间"));
        AnalyticsService::instance().logEvent(QStringLiteral("market_vevoz_view"));
    } else if (tab != vevozTab && _isRecordingVevozStay) {
        _isRecordingVevozStay = false;
        _reportVevozTabStayDuration();
    }
}

void MarketPageState::_reportVevozTabStayDuration()
{
    if (!_vevozTabEnterTime)
        return;
    const qint64 ms = Clock::instance().nowMs() - *_vevozTabEnterTime;
    logger.d(QStringLiteral("VEvoz tab停留时间: ") + QString::number(ms) + QStringLiteral(" ms"));
    AnalyticsService::instance().logEvent(QStringLiteral("market_vevoz_stay_duration"),
                                          {{QStringLiteral("duration_milliseconds"), ms}});
    // Clearing the start time makes any further call return at the top until the tab is entered
    // again.
    _vevozTabEnterTime.reset();
}
