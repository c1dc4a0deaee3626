// Links through the URL router with the real tab shell on screen: tab words, the trade links, and
// nothing once the shell has gone.
#include "features/main/nav/shell_navigation.h"

#include "common/constant/router_name.h"
#include "common/service/deep_link_service.h"
#include "common/service/url_router_service.h"
#include "common/theme/app_theme_data.h"
#include "features/main/nav/check_update_controller.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/trade/common/apis/config_repositories.h"
#include "common/service/event_bus.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/spot/spot_listings_fixture_test.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/channels/method_channel.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"
#include "tests/support/scoped_instance.h"
#include "tests/support/page_theme.h"

#include <QQuickItem>

namespace {

using namespace sandbox_spot_listings;

class ShellLinks : public SpotListingsTest
{
protected:
    void SetUp() override
    {
        SpotListingsTest::SetUp();
        eventBus().resetForTest();
        CheckUpdateController::setVersionFetcher([]() -> QCoro::Task<std::optional<AppVersionInfo>> { co_return std::nullopt; });
        RouterName::resetForTest();
        Router::instance().reset();
        // The shell itself; the pages links open over it stay blank.
        const QUrl blank(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml"));
        std::vector<GetPage> routes{GetPage(QStringLiteral("/"), QUrl(QStringLiteral("qrc:/App/features/main/nav/NavBarPage.qml")),
                                            RouteTransition::None),
                                    GetPage(QStringLiteral("/splash"), blank, RouteTransition::None),
                                    GetPage(QStringLiteral("/login"), blank, RouteTransition::None),
                                    GetPage(QStringLiteral("/kyc/verifyPage"), blank, RouteTransition::None)};
        // The app's own futures routes (two of one name), so their binding is the app's.
        for (const GetPage& p : RouterName::routerNames()) {
            if (p.name == QLatin1String("/trade/future-u"))
                routes.push_back(p);
        }
        Router::instance().setRoutes(routes);
        URLRouterService::setNavigation({});
        URLRouterService::find();
        CustomURLRouterHandler::addHandler();
    }
    void TearDown() override
    {
        _page.reset();
        Router::instance().reset();
        URLRouterService::setNavigation({});
        setTradeTabSwitcher({});
        CheckUpdateController::setVersionFetcher({});
        eventBus().resetForTest();
        RouterName::resetForTest();
        SpotListingsTest::TearDown();
    }

    /// The app's navigator with the shell at its root, as after the start sequence (or the start
    /// route given, the shell to follow).
    bool openShell(const QString& route = QStringLiteral("/"))
    {
        _page = std::make_unique<PageHarness>();
        Router::instance().offAllNamed(route);
        if (!_page->load(QUrl(QStringLiteral("qrc:/App/app/router/RouterStackView.qml"))))
            return false;
        if (route != QLatin1String("/"))
            return true;
        return _page->waitFor([&] { return _page->exists(QStringLiteral("navBarPage")) && RavuBottomNavBarController::find(); });
    }
    QVariant handle(const QString& link) { return await(URLRouterService::find()->handle(link)); }
    int tab() const { return RavuBottomNavBarController::find()->currentIndex(); }
    QStringList stackNames() const { return Router::instance().stackNames(); }
    SpotTradePageState* spotState()
    {
        if (!_page->exists(QStringLiteral("spotTradePage")))
            return nullptr;
        return _page->find<QQuickItem>(QStringLiteral("spotTradePage"))->property("pageState").value<SpotTradePageState*>();
    }

    PageHarness& page() { return *_page; }
    std::unique_ptr<PageHarness> _page;
};

TEST_F(ShellLinks, TabWordsSwitchTheShellAndReturnToIt)
{
    ASSERT_TRUE(openShell());
    ASSERT_TRUE(ShellNavigation::isInstalled());
    struct Case
    {
        const char* link;
        int tab;
        QStringList stack;
    };
    const QStringList root{"/"};
    const Case cases[] = {
        {"ravuex://app.com/home/root?tab=market", 1, root},
        {"morventa://app.com/home/root?tab=contract", 2, root}, // a tab still coming soon is shown too
        {"ravuex://app.com/home/root?tab=trade", 3, root},
        {"ravuex://app.com/home/root?tab=home", 0, root},
        {"ravuex://app.com/home/root?tab=market", 1, root},
        {"ravuex://app.com/home/root?tab=mine", 1, root},   // no bar item
        {"ravuex://app.com/home/root?tab=wallet", 1, root}, // no such tab
        {"ravuex://app.com/home/root?tab=asset", 0, {"/", "/login"}}, // a guest signs in over home
        {"ravuex://app.com/trade/future-u?symbol=eth_usdt", 2, root},
        {"ravuex://app.com/trade/couponTabPage?type=spotTrade&symbol=eth_usdt", 3, root},
    };
    for (const Case& c : cases) {
        // A page over the shell closes for a tab switch.
        Router::instance().toNamed(QStringLiteral("/kyc/verifyPage"));
        page().settle();
        const QString link = QString::fromLatin1(c.link);
        EXPECT_EQ(handle(link), QVariant(true)) << c.link;
        EXPECT_EQ(tab(), c.tab) << c.link;
        EXPECT_EQ(stackNames(), c.stack) << c.link;
        Router::instance().popUntil(QStringLiteral("/"));
    }
    // A futures link also tells the futures tab which pair to show.
    QString futures;
    auto sub = eventBus().onSticky<FuturesTabSelectEvent>([&](const FuturesTabSelectEvent& e) { futures = e.symbol; });
    EXPECT_TRUE(page().waitFor([&] { return futures == "eth_usdt"; })) << futures.toStdString();
    EXPECT_EQ(RavuBottomTradeItemsController::find()->selectItemsId(), "spot_goods") << "the last trade link was spot";
}

TEST_F(ShellLinks, TheFuturesRouteGoesBackToTheShellOnItsTradeTabAndOpensTheContractPage)
{
    ASSERT_TRUE(openShell());
    Router::instance().toNamed(QStringLiteral("/kyc/verifyPage"));
    page().settle();
    Router::instance().toNamed(QStringLiteral("/trade/future-u"));
    EXPECT_EQ(stackNames(), (QStringList{"/", "/trade/future-u"}));
    EXPECT_EQ(tab(), 3);
    EXPECT_EQ(Router::instance().top()->page.component, QUrl("qrc:/App/features/trade/futures/pages/ContractPage.qml"));
    EXPECT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("homeFuturesPage")); }));
    Router::instance().popUntil(QStringLiteral("/"));
    page().settle();
}

TEST_F(ShellLinks, NothingHappensOnceTheShellHasGone)
{
    ASSERT_TRUE(openShell());
    EXPECT_EQ(handle("ravuex://app.com/home/root?tab=market"), QVariant(true));
    ASSERT_EQ(tab(), 1);
    QPointer<RavuBottomNavBarController> bar = RavuBottomNavBarController::find();

    _page.reset(); // the shell's window and page go
    ScopedVirtualClock::pumpEvents(); // their deferred deletes
    EXPECT_FALSE(ShellNavigation::isInstalled());
    EXPECT_FALSE(hasTradeTabSwitcher());

    QStringList spots;
    auto spot = eventBus().onSticky<TradeTabSelectEvent>([&](const TradeTabSelectEvent& e) { spots << e.symbol; });
    auto futures = eventBus().onSticky<FuturesTabSelectEvent>([&](const FuturesTabSelectEvent& e) { spots << e.symbol; });
    EXPECT_EQ(handle("ravuex://app.com/home/root?tab=trade"), QVariant(true));
    EXPECT_EQ(handle("/trade/spot?symbol=eth_usdt"), QVariant(true));
    EXPECT_EQ(handle("ravuex://app.com/trade/future-u"), QVariant(true));
    ScopedVirtualClock::pumpEvents(); // the bus delivers on the event loop
    EXPECT_TRUE(spots.isEmpty()) << "no trade page is asked for";
    if (bar) {
        EXPECT_EQ(bar->currentIndex(), 1) << "the old selection is not touched";
    }
}

TEST_F(ShellLinks, LinkGivenAtStartOpensOnTheShellOnceItIsShown)
{
    MethodChannelRegistry channels;
    ScopedInstance<MethodChannelRegistry> useChannels(channels);
    channels.setHostHandler(DeepLinkService::channelName, [](const MethodCall& call) -> QVariant {
        return call.method == "getInitialLink" ? QVariant("ravuex://app.com/home/root?tab=market") : QVariant();
    });
    ASSERT_TRUE(openShell(QStringLiteral("/splash")));
    DeepLinkService* service = DeepLinkService::registerService();
    advance(1000);
    ASSERT_TRUE(page().waitFor([&] { return !service->pendingLink().isEmpty(); })) << "waits behind the splash";
    page().settle();

    Router::instance().offAllNamed(QStringLiteral("/"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("navBarPage")); }));
    ASSERT_TRUE(RavuBottomNavBarController::find());
    EXPECT_EQ(tab(), 0);
    clock().runFrame();
    page().settle();
    EXPECT_EQ(tab(), 1) << "the start link switched the shell's tab";
    EXPECT_TRUE(service->pendingLink().isEmpty());

    _page.reset();
    Get::reset(); // the service leaves before the registry it answers on
}

// The spot tab opened by a link on the pair that is announced but not open yet.
class ShellLinkScreens : public ShellLinks, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        ShellLinks::SetUp();
        usePageTheme(GetParam());
    }
};

TEST_P(ShellLinkScreens, SpotLinkOpensThePreOpeningPairWithItsCountdown)
{
    ASSERT_TRUE(openShell());
    clock().runFrame();
    Router::instance().toNamed(QStringLiteral("/kyc/verifyPage"));
    page().settle();
    EXPECT_EQ(handle("/trade/spot?symbol=nova_usdt"), QVariant(true));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_EQ(tab(), 3);
    EXPECT_EQ(RavuBottomTradeItemsController::find()->selectItemsId(), "spot_goods");

    ASSERT_TRUE(page().waitFor([&] { return spotState() != nullptr; }));
    SpotTradePageState* state = spotState();
    ASSERT_TRUE(page().waitFor([&] { return state->symbol() == kPreOpenSymbol && !state->hideOpening(); }, 5000))
        << state->symbol().toStdString();
    EXPECT_EQ(state->countdown()->remainingSeconds(), kOpensInMs / 1000);
    EXPECT_TRUE(state->form()->tradingDisabled()) << "not open for trading yet";
    page().settle();
    EXPECT_TRUE(page().item(QStringLiteral("spotAdvanceOpenWidget"))->isVisible());
    page().screenshot(QStringLiteral("shell_link_pre_opening_") + pageThemeName(GetParam()) + QStringLiteral(".png"));
}

INSTANTIATE_PAGE_THEMES(ShellLinkScreens);

} // namespace
