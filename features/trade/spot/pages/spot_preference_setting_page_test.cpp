// The spot preferences page: stored values shown on opening, every switch written through to its
// store (the chart switch through the shared controller the trade page listens to), the layout
// through the app's holder, the info rows' explanations, and the page in both themes.
#include "features/trade/spot/pages/spot_preference_setting_page.h"

#include "common/service/init_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/preference_util.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

class SpotPreferences : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        InitService::resetForTest();
        PreferenceUtil::setShowKChartOnTradePage(true);
        SpotTradePrefs::setClickInputPrice(true);
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        InitService::resetForTest();
    }
    bool openStack()
    {
        Router& router = Router::instance();
        router.reset();
        router.setRoutes({GetPage("/", QUrl("qrc:/App/app/router/ComingSoonPage.qml"), RouteTransition::None)});
        router.toNamed("/");
        return page().load(QUrl("qrc:/App/app/router/RouterStackView.qml"));
    }
};

TEST_P(SpotPreferences, EverySwitchIsWrittenThroughToItsStore)
{
    SpotTradePrefs::setContinuouslyPlacingOrders(true);
    SpotTradePrefs::setMarketOrderPopup(false);
    SpotPreferenceSettingPageState s;
    EXPECT_TRUE(s.limitOrderPopup());
    EXPECT_FALSE(s.marketOrderPopup());
    EXPECT_TRUE(s.clickInputPrice());
    EXPECT_TRUE(s.depthBringAmount());
    EXPECT_TRUE(s.continuousOrders());
    EXPECT_TRUE(s.showKChart());
    EXPECT_FALSE(s.layoutLeft());

    struct Case
    {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> stored;
    } cases[] = {
        {"limit", [&](bool v) { s.setLimitOrderPopup(v); }, &SpotTradePrefs::getLimitOrderPopup},
        {"market", [&](bool v) { s.setMarketOrderPopup(v); }, &SpotTradePrefs::getMarketOrderPopup},
        {"chart tap", [&](bool v) { s.setClickInputPrice(v); }, &SpotTradePrefs::getClickInputPrice},
        {"depth", [&](bool v) { s.setDepthBringAmount(v); }, &SpotTradePrefs::getDepthBringAmount},
        {"continuous", [&](bool v) { s.setContinuousOrders(v); }, &SpotTradePrefs::getContinuouslyPlacingOrders},
        {"chart on page", [&](bool v) { s.setShowKChart(v); }, &PreferenceUtil::getShowKChartOnTradePage},
    };
    for (const Case& c : cases) {
        for (bool v : {false, true, false}) {
            c.set(v);
            EXPECT_EQ(c.stored(), v) << c.name;
        }
    }

    // The trade page hears the chart switch and the layout at once.
    SpotTradePageState trade;
    trade.setChartSwitchOn(true);
    EXPECT_FALSE(trade.showMiniChart());
    s.setShowKChart(true);
    EXPECT_TRUE(trade.showMiniChart());
    s.setLayoutLeft(true);
    EXPECT_EQ(InitService::instance().spotOrderLayoutType(), OrderLayoutType::left);
    EXPECT_EQ(SpotTradePrefs::getSpotOrderLayout(), "left");
}

TEST_P(SpotPreferences, TheMoreMenuOpensThePageAndTheChartRowExplainsItself)
{
    ASSERT_TRUE(openStack());
    SpotTradePageState trade;
    trade.moreAction(2);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotPreferenceSettingPage"); }));
    ASSERT_TRUE(page().waitForStackIdle());
    page().settle();
    page().screenshot(shot("spot_preferences"));

    page().tap("spotPreferenceSwitch_clickChart");
    EXPECT_FALSE(SpotTradePrefs::getClickInputPrice());

    page().tap("spotPreferenceTab_1");
    page().settle();
    page().tap("spotPreferenceLayout_left");
    page().settle();
    EXPECT_EQ(SpotTradePrefs::getSpotOrderLayout(), "left");
    // The same key through the spot preferences' own setter.
    SpotTradePrefs::setSpotOrderLayout(QStringLiteral("right"));
    EXPECT_EQ(SpotTradePrefs::getSpotOrderLayout(), "right");
    SpotTradePrefs::setSpotOrderLayout(QStringLiteral("left"));
    page().screenshot(shot("spot_preferences_layout"));

    page().tap("spotPreferenceTab_0");
    page().settle();
    page().tap("spotPreferenceInfo_clickChart");
    ASSERT_TRUE(page().waitFor([&] {
        return page().exists("spotKlineAddPriceImage") && page().item("spotKlineAddPriceImage")->isVisible();
    }));
    Router::instance().back();
    page().settle();
}

INSTANTIATE_PAGE_THEMES(SpotPreferences);

} // namespace
