/*
 * Starts the tab shell and decides when a back gesture leaves the app. initState fills the
 * registry that the tab pages and the three QML getters read, hooks the shell into navigation, and
 * leaves market loading and the consent request until after the next frame. The destructor
 * withdraws the navigation hook. The back rule is separate and keeps just the time of the last
 * gesture that did not exit.
 */
#include "features/main/nav/nav_bar_page_state.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/theme/screen_util.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/app_permission.h"
#include "features/account/controller/captcha_controller.h"
#include "features/asset/controller/asset_controller.h"
#include "features/finance/controller/finance_home_logic.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/home/controller/home_function_controller.h"
#include "features/main/nav/check_update_controller.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/main/nav/shell_navigation.h"
#include "features/trade/futures/controller/contract_controller.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "features/trade/spot/controller/trade_controller.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QCoreApplication>

namespace {
// Empty means the real application exit. The static is shared by all instances, so a replacement
// stays in place until it is set again.
std::function<void(int)>& exitSlot()
{
    static std::function<void(int)> exit;
    return exit;
}
} // namespace

NavBarPageState::NavBarPageState(QObject* parent) : QObject(parent) {}

NavBarPageState::~NavBarPageState()
{
    ShellNavigation::remove(this);
}

// This getter and the two below look the controller up on every read instead of keeping a pointer,
// so they follow whatever is registered at that moment.
QObject* NavBarPageState::bottomNav() const
{
    return RavuBottomNavBarController::find();
}

QObject* NavBarPageState::home() const
{
    return Get::tryFind<HomeController>();
}

QObject* NavBarPageState::trade() const
{
    return TradeController::find();
}

void NavBarPageState::initState()
{
    Get::putIfAbsent(new CheckUpdateController());
    Get::putIfAbsent(new NavController());
    if (!Get::isRegistered<StarSymbolController>())
        Get::put(new StarSymbolController(), {}, /*permanent=*/true);
    Get::putIfAbsent(new HomeMarketController());
    Get::putIfAbsent(new HomeController(), {}, true);
    Get::putIfAbsent(new HomeFunctionController());
    // The two trade tabs' controllers, each with its own cancel token.
    Get::putIfAbsent(new ContractController());
    Get::putIfAbsent(new TradeController());
    Get::putIfAbsent(new FinanceHomeLogic());
    // Before the assets page exists: links and other tabs switch its tab through it.
    Get::putIfAbsent(new AssetController());
    Get::putIfAbsent(new RavuBottomNavBarController());
    Get::putIfAbsent(new RavuBottomTradeItemsController());
    Get::putIfAbsent(new CaptchaController());
    registerMarketServices();
    logger.d(QStringLiteral("bottomHeight:%1").arg(ScreenUtil::instance().bottomSafeInset()));
    // Installed after the registrations above, so a link or trade route that arrives through the
    // shell finds the controllers it needs.
    ShellNavigation::install(this);
    // QML may have read the three properties before the controllers existed; this signal makes its
    // bindings read them again.
    Q_EMIT registeredChanged();
    // Once the shell is on screen: the market lists load, and the tracking-consent request (asked at
    // most once).
    Clock::instance().afterNextFrame([]() {
        SpotMarketDataSource::get();
        FutureMarketDataSource::get();
        registerMarketServices();
        MarketNotifier::instance().loadData();
        AppErrorZone::run([]() -> QCoro::Task<> { co_await IdfaUtils::requestPermission(); }());
    }, this);
}

bool NavBarPageState::onBackGesture()
{
    const qint64 now = Clock::instance().elapsedMs();
    // The limit is inclusive: after a gesture at 10000 ms, one at 12000 ms exits, while one at
    // 12001 ms becomes the new first gesture.
    if (_lastBack && now - *_lastBack <= 2000) {
        if (exitSlot())
            exitSlot()(0);
        else
            QCoreApplication::exit(0);
        return true;
    }
    _lastBack = now;
    return false;
}

void NavBarPageState::setExitForTest(std::function<void(int)> exit)
{
    exitSlot() = std::move(exit);
}
