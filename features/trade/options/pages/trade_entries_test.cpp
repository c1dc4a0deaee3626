// The ways in, tapped as a user would in the app's navigator with the demo account: binary options
// from the service page's shortcut, a price alert from the K-line page's bell, and the spot coupon
// centre from the spot trade page with its unclaimed count.
#include "common/service/event_bus.h"
#include "common/service/url_router_service.h"
#include "common/utils/navigation.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/home/controller/home_function_controller.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "features/trade/options/controller/options_trade_controller.h"
#include "features/trade/options/pages/options_navigator_fixture_test.h"
#include "features/trade/pricewarning/controller/price_warning_create_logic.h"
#include "features/trade/spot/controller/trade_controller.h"
#include "platform/get/get.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// Each test opens a starting page, taps the entry on it and then checks the page that comes up,
// its title and the controller behind it. The route or what it carries is checked too, since the
// right page could open with the wrong pair or coupon type. SetUp has the market config requested
// and the demo account signed in before a page opens, and the tests share the helpers opened and
// titleOf.
class TradeEntries : public OptionsNavigatorTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        // Reset here and again in TearDown, so that nothing on the shared bus carries over from
        // one test to the next.
        eventBus().resetForTest();
        SpotMarketDataSource::resetForTest();
        // Awaited, so the request for the market config has finished before a page looks up a
        // pair.
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        signInDemo();
        // Ends SetUp when the sign-in failed, as the ASSERT in signInDemo leaves only that method.
        if (HasFatalFailure())
            return;
        openNavigator();
        page().waitForStackIdle();
    }
    void TearDown() override
    {
        eventBus().resetForTest();
        OptionsNavigatorTest::TearDown();
    }
    /// The title in the app bar of the page named pageName.
    QString titleOf(const QString& pageName)
    {
        // The search starts at the page itself, so the title of another page in the stack is not
        // picked up. When the page is not showing, the result is an empty string and the
        // comparison fails without a null being read.
        QQuickItem* shownPage = page().shown(pageName);
        // Either bar the page draws: the common app bar or the toolbar.
        const QObject* title = shownPage ? shownPage->findChild<QObject*>(QStringLiteral("commonAppBarTitle")) : nullptr;
        if (!title && shownPage)
            title = shownPage->findChild<QObject*>(QStringLiteral("appToolbarTitleText"));
        return title ? title->property("text").toString() : QString();
    }
    /// Waits until the page named pageName is on top, at rest.
    bool opened(const QString& pageName)
    {
        // Waits for the stack as well, because an item can already show while its page is still
        // sliding in, and a tap could then miss. Any item's name will do, not only a page's.
        return page().waitFor([&] { return shows(pageName); }) && page().waitForStackIdle();
    }
};

TEST_P(TradeEntries, TheServicePagesOptionsShortcutOpensOptionsTrading)
{
    URLRouterService::find();
    // Registered before the route is pushed, so that the page finds its controller when it is
    // built.
    Get::putIfAbsent(new HomeFunctionController());
    Router::instance().toNamed(QStringLiteral("/homeFunction"));
    QString tile;
    ASSERT_TRUE(page().waitFor([&] {
        // The back end decides the order of the tiles, so the first 40 places are searched for the
        // one named Options. The search stops at the first match, and exists is asked before item
        // for places that have no tile.
        for (int i = 0; i < 40 && tile.isEmpty(); ++i) {
            const QString name = QStringLiteral("homeFunctionTile%1").arg(i);
            if (page().exists(name) && page().item(name)->property("name").toString() == QStringLiteral("Options"))
                tile = name;
        }
        return !tile.isEmpty();
    })) << "the back end publishes the shortcut";
    ASSERT_TRUE(page().waitForStackIdle());
    page().tapShown(tile);
    ASSERT_TRUE(opened(QStringLiteral("optionsTradePage")));
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/trade/options/trade"));
    EXPECT_EQ(titleOf(QStringLiteral("optionsTradePage")), QStringLiteral("Options Trading"));
    // Waited for and not read at once, as the controller may be registered later than the page
    // shows.
    EXPECT_TRUE(page().waitFor([] { return Get::tryFind<OptionsTradeController>() != nullptr; }));
}

TEST_P(TradeEntries, TheKlineBellOpensANewAlertOnThatPair)
{
    goKlinePage(KlineMarketType::spot, QStringLiteral("btc_usdt"));
    // The bell stands for the K-line page here: once it shows and the stack is at rest, it can be
    // tapped.
    ASSERT_TRUE(opened(QStringLiteral("klinePriceAlert")));
    page().settle();
    page().screenshot(shot(QStringLiteral("kline_price_alert_entry")));
    page().tapShown(QStringLiteral("klinePriceAlert"));
    ASSERT_TRUE(opened(QStringLiteral("priceWarningCreatePage")));
    PriceWarningCreateLogic* logic = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (logic = Get::tryFind<PriceWarningCreateLogic>()) && logic->hasMarketItem(); }))
        << "the bell names a symbol id the market data knows";
    EXPECT_EQ(Router::instance().parameters().value(QStringLiteral("bizType")), QStringLiteral("SPOT"));
    EXPECT_EQ(titleOf(QStringLiteral("priceWarningCreatePage")), QStringLiteral("Price Alerts"));
    EXPECT_TRUE(page().text(QStringLiteral("priceWarningCreateHeaderPair")).contains(QStringLiteral("BTC")));
}

TEST_P(TradeEntries, TheSpotPagesCouponIconCountsUnclaimedCouponsAndOpensTheSpotCouponCentre)
{
    // Asked from the repository directly, so the number on the icon is compared with the server's
    // count and not with the page's own.
    const int unclaimed = await(CouponRepository::couponUnclaimedCount(CouponBizType::spot));
    ASSERT_GT(unclaimed, 0) << "the demo account has spot coupons to claim";
    if (!UserIntro::isContainStatus(QStringLiteral("spot")))
        UserIntro::saveStatus(QStringLiteral("spot")); // the spot tour would cover the icon
    auto* trade = Get::putIfAbsent(new TradeController());
    // The trade page is pushed as a route of its own, with the controller handed in as a property.
    RoutePage tab;
    tab.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/TradePage.qml"));
    // Stored as a plain QObject pointer, the form in which QML takes an object.
    tab.properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(trade));
    Navigation::run(QStringLiteral("trade"), Router::instance().to(tab, QStringLiteral("trade")));
    // The icon's count arrives after the page shows, so its text is awaited: 3 unclaimed coupons
    // must read as "3".
    ASSERT_TRUE(page().waitFor([&] {
        QQuickItem* count = page().shown(QStringLiteral("spotCouponsCount"));
        return count && count->property("text").toString() == QString::number(unclaimed);
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    page().settle();
    page().screenshot(shot(QStringLiteral("spot_trade_coupon_entry")));
    page().tapShown(QStringLiteral("spotCouponsEntry"));
    ASSERT_TRUE(opened(QStringLiteral("couponTabPage")));
    // The coupon type travels as a route argument in text form. The last check makes sure that the
    // controller has turned it into the matching enum value.
    EXPECT_EQ(Router::instance().arguments().toMap().value(QStringLiteral("coupon.bizType")).toString(), QStringLiteral("spot"));
    EXPECT_EQ(titleOf(QStringLiteral("couponTabPage")), QStringLiteral("Spot Coupon"));
    auto* coupons = Get::tryFind<CouponTabController>();
    ASSERT_TRUE(coupons);
    EXPECT_EQ(coupons->selectedBizType(), CouponBizType::spot);
}

INSTANTIATE_PAGE_THEMES(TradeEntries);

} // namespace
