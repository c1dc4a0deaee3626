#include "features/main/nav/shell_navigation.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/url_router_service.h"
#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/futures/pages/history/futures_history_state.h"

#include "platform/router/router.h"

#include <QPointer>

namespace {

QPointer<const QObject>& ownerSlot()
{
    static QPointer<const QObject> owner;
    return owner;
}

bool& installedSlot()
{
    static bool installed = false;
    return installed;
}

void switchBottomTab(const QString& word)
{
    RavuBottomNavBarController* bar = RavuBottomNavBarController::find();
    const std::optional<BottomTabId> id = bottomTabFromKey(word);
    if (bar && id)
        bar->switchTabWithId(*id);
}

// The futures route opened over the shell: back to the shell first, its trade tab underneath.
const QString kFuturesRouteBinding = QStringLiteral("FuturesRouteOverShell");
constexpr int kTradeTabIndex = 3;

void futuresRouteOverShell()
{
    Router::instance().popUntilFirst();
    if (NavController* nav = NavController::find())
        nav->switchTab(kTradeTabIndex);
}

void switchTradeTab(TradeTabItem item)
{
    if (RavuBottomNavBarController* bar = RavuBottomNavBarController::find())
        bar->goToTradeTabWidthId(item == TradeTabItem::spot ? BottomTradeId::spot_goods : BottomTradeId::contract);
}

} // namespace

void ShellNavigation::install(QObject* owner)
{
    URLRouterNavigation nav;
    nav.switchBottomTab = switchBottomTab;
    nav.switchTabAt = [](int index) {
        if (NavController* tabs = NavController::find())
            tabs->switchTab(index);
    };
    nav.selectAssetTab = [](const QString& word) {
        if (AssetController* assets = AssetController::find())
            assets->selectTabByWord(word);
    };
    nav.openFuturesHistory = [](int tab, const QString&) { FuturesHistoryPageState::open(KlineMarketType::uType, tab); };
    nav.goSpotTradePage = [](const QString& symbol) { goSpotTradePage(symbol); };
    nav.goFutureUTradePage = [](const QString& symbol) { goFutureUTradePage(symbol); };
    nav.goEventContractEmbeddedInContractTab = []() { AppErrorZone::run(goEventContractEmbeddedInContractTab()); };
    nav.customerServiceAgentId = []() { return VipCustomerServiceEntryController::find()->agentUserId(); };
    nav.refreshImChatBotInfo = []() -> QCoro::Task<> {
        if (HomeController* home = HomeController::find())
            co_await home->refreshImChatBotInfo(true);
    };
    URLRouterService::setNavigation(std::move(nav));
    setTradeTabSwitcher(switchTradeTab);
    RouterName::registerBinding(kFuturesRouteBinding, futuresRouteOverShell);
    ownerSlot() = owner;
    installedSlot() = true;
}

void ShellNavigation::remove(const QObject* owner)
{
    // A shell destroyed after another took over leaves the newer one's navigation alone; the
    // owner pointer is already null when the newer shell has gone too.
    if (!installedSlot() || (ownerSlot() && ownerSlot() != owner))
        return;
    URLRouterService::setNavigation({});
    setTradeTabSwitcher({});
    RouterName::registerBinding(kFuturesRouteBinding, {});
    ownerSlot() = nullptr;
    installedSlot() = false;
}

bool ShellNavigation::isInstalled()
{
    return installedSlot();
}
