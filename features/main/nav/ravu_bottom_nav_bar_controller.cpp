#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "common/service/user_session.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/haptics/haptics.h"

namespace {

const bool kRavuBottomNavBarControllerRegistered = PageControllerRegistry::add<RavuBottomNavBarController>() &&
                        PageControllerRegistry::add<RavuBottomTradeItemsController>();

struct Item
{
    const char* image;
    bool imageFollowsTheme;
    const char* imageFocus;
    bool tinted;
    const char* text;
    BottomTabId id;
};

// Bar positions: home, markets, futures, spot, assets.
constexpr Item kItems[] = {
    {"tab_home_1", true, "tab_home_0", false, "tab_home", BottomTabId::home},
    {"tab_market_1", false, "tab_market_0", true, "tab_market", BottomTabId::market},
    {"tab_contract_1", false, "tab_contract_0", true, "tab_contract", BottomTabId::contract},
    {"tab_spot_1", false, "tab_spot_0", true, "asset_spot_account", BottomTabId::trade},
    {"tab_asset_1", true, "tab_asset_0", false, "tab_asset", BottomTabId::asset},
};

} // namespace

RavuBottomNavBarController* RavuBottomNavBarController::find()
{
    return Get::tryFind<RavuBottomNavBarController>();
}

QVariantList RavuBottomNavBarController::bottomItems()
{
    QVariantList out;
    for (const Item& item : kItems) {
        out.append(QVariantMap{
            {QStringLiteral("image"), QString::fromLatin1(item.image)},
            {QStringLiteral("imageFollowsTheme"), item.imageFollowsTheme},
            {QStringLiteral("imageFocus"), QString::fromLatin1(item.imageFocus)},
            {QStringLiteral("tinted"), item.tinted},
            {QStringLiteral("text"), QString::fromLatin1(item.text)},
            {QStringLiteral("id"), bottomTabKey(item.id)},
        });
    }
    return out;
}

QVariantList RavuBottomNavBarController::bottomItemData() const
{
    if (!Get::isRegistered<HomeController>()) {
        logger.d(QStringLiteral("无法获取 HomeController: HomeController is not registered"));
        return {};
    }
    return bottomItems();
}

int RavuBottomNavBarController::positionOf(BottomTabId id)
{
    for (int i = 0; i < int(std::size(kItems)); ++i)
        if (kItems[i].id == id)
            return i;
    return -1;
}

void RavuBottomNavBarController::setIndex(int index)
{
    if (index == _currentIndex)
        return;
    const bool toHome = index == 0 && _currentIndex != 0;
    _currentIndex = index;
    Q_EMIT currentIndexChanged();
    // Home's market list and AI order lists reload on this event.
    if (toHome)
        EventBus::eventBus().fire(MessageEvent{229, {}});
}

void RavuBottomNavBarController::showPosition(int position)
{
    if (position < 0 || position >= int(std::size(kItems)))
        return;
    _currentKey = bottomTabKey(kItems[position].id);
    setIndex(position);
}

void RavuBottomNavBarController::switchTabWithId(BottomTabId id, bool showTradePopup)
{
    Haptics::instance().lightImpact();
    logger.d(QStringLiteral("bottom nav id:%1  showTradePopup:%2")
                 .arg(bottomTabKey(id), showTradePopup ? QStringLiteral("true") : QStringLiteral("false")));
    const int position = positionOf(id);
    if (position < 0)
        return;
    _currentKey = bottomTabKey(id);
    if (position == _currentIndex)
        return;
    if (_currentKey == idAsset && !UserSession::signedIn()) {
        Router::instance().push(kLoginRoute);
        _currentKey = idHome;
        setIndex(0);
        return;
    }
    setIndex(position);
}

void RavuBottomNavBarController::goToTradeTabWidthId(BottomTradeId id)
{
    if (RavuBottomTradeItemsController* items = RavuBottomTradeItemsController::find())
        items->setSelectItemsId(bottomTradeKey(id));
    else
        RavuNavTradePage::saveLocalBottomNavSelectTradeKey(bottomTradeKey(id));
    switchTabWithId(id == BottomTradeId::spot_goods ? BottomTabId::trade : BottomTabId::contract, false);
}

void RavuBottomNavBarController::switchQvAssetTab()
{
    if (UserSession::signedIn()) {
        if (AssetController* assets = AssetController::find())
            assets->goToRavuCardAssetTab();
        _currentKey = idAsset;
        setIndex(positionOf(BottomTabId::asset));
        return;
    }
    Router::instance().push(kLoginRoute);
    _currentKey = idHome;
    setIndex(0);
}

void RavuBottomNavBarController::onItemTap(int position)
{
    if (position < 0 || position >= int(std::size(kItems)))
        return;
    const BottomTabId id = kItems[position].id;
    MvtLog::logBusiness(QStringLiteral("_RavuMainBottomNaviBarState [Bottom Tab] onTap: name=") + bottomTabKey(id));
    if (id == BottomTabId::home) {
        HomeController* home = Get::tryFind<HomeController>();
        if (!home)
            logger.d(QStringLiteral("点击时无法获取 HomeController: HomeController is not registered"));
        if (home && _currentIndex == position && !home->anchorBelowFold()) {
            Q_EMIT scrollHomeToThird();
            // The home page hears it on the app bus and scrolls to its top.
            eventBus().fire(MessageEvent{234, QVariant()});
            return;
        }
        switchTabWithId(id);
        return;
    }
    static const QHash<BottomTabId, QString> events{
        {BottomTabId::market, QStringLiteral("market_tab_click")},
        {BottomTabId::trade, QStringLiteral("spot_tab_click")},
        {BottomTabId::contract, QStringLiteral("contract_tab_click")},
        {BottomTabId::asset, QStringLiteral("asset_tab_click")},
    };
    AnalyticsService::instance().logEvent(events.value(id));
    switchTabWithId(id);
}

void RavuBottomNavBarController::onInit()
{
    BaseController::onInit();
    if (UserService* user = Get::tryFind<UserService>()) {
        _login = user->isLoginStream().listen([this](const bool& isLogin) {
            if (!isLogin && _currentKey == idAsset)
                switchTabWithId(BottomTabId::home);
        });
    }
}

void RavuBottomNavBarController::onClose()
{
    _login.cancel();
    BaseController::onClose();
}

RavuBottomTradeItemsController::RavuBottomTradeItemsController(QObject* parent)
    : QObject(parent), _id(KeyValueStorage::instance().getString(storageKey, QStringLiteral("spot_goods")))
{
}

RavuBottomTradeItemsController* RavuBottomTradeItemsController::find()
{
    return Get::tryFind<RavuBottomTradeItemsController>();
}

void RavuBottomTradeItemsController::setSelectItemsId(const QString& id)
{
    RavuNavTradePage::saveLocalBottomNavSelectTradeKey(id);
    updateProperty(this, _id, id, &RavuBottomTradeItemsController::selectItemsIdChanged);
}

void RavuNavTradePage::saveLocalBottomNavSelectTradeKey(const QString& key)
{
    KeyValueStorage::instance().putString(RavuBottomTradeItemsController::storageKey, key);
}
