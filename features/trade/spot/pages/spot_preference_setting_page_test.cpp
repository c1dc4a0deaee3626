// The spot preferences page: stored values shown on opening, every switch written through to its
// store (the chart switch through the shared controller the trade page listens to), the layout
// through the app's holder, the info rows' explanations, and the page in both themes.
#include "features/trade/spot/pages/spot_preference_setting_page.h"

#include "common/service/init_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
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

// Each test runs once per theme, and the base fixture supplies the harness and the theme's
// screenshot names. The stores are filled before the harness opens, so a page or state built later
// finds known values.
class SpotPreferences : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        // The side of the order panel lives in a service that outlasts a single test. The tests
        // here leave it on the left, and the first one expects layoutLeft() to be false, so it is
        // reset both before and after each test.
        InitService::resetForTest();
        PreferenceUtil::setShowKChartOnTradePage(true);
        // The second test taps this switch once and expects false, which holds only if it starts
        // on.
        SpotTradePrefs::setClickInputPrice(true);
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        InitService::resetForTest();
    }
    // Puts a plain root page under whatever the test opens. The routes must be set before
    // toNamed("/") can find the root, and the stack view is loaded last, when there is a page for
    // it to show. Returns whether that view loaded.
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
    // Both values are the opposite of the members' initial ones (_continuous false, _market true),
    // so the expectations below hold only if the constructor has read the store. That is also why
    // the state is built after these writes.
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

    // Pairs each setter of the page with the getter of the store behind it. Reading the store
    // rather than the page's own property catches a setter that changes only its member.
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
        // The switches start from different values, so one write could match what is already
        // stored. This sequence makes at least two real changes: market starts at false and
        // changes on true and on the last false, while limit starts at true and changes all three
        // times.
        for (bool v : {false, true, false}) {
            c.set(v);
            EXPECT_EQ(c.stored(), v) << c.name;
        }
    }

    // The trade page hears the chart switch and the layout at once.
    SpotTradePageState trade;
    // The loop above left the shared chart preference off, so the header switch alone must not
    // bring up the chart.
    trade.setChartSwitchOn(true);
    EXPECT_FALSE(trade.showMiniChart());
    // Nothing is called on the trade page here, so it can show the chart only by hearing the
    // change itself.
    s.setShowKChart(true);
    EXPECT_TRUE(trade.showMiniChart());
    s.setLayoutLeft(true);
    // The side has to reach two places: the live holder as an enum, and the preferences as the
    // text "left".
    EXPECT_EQ(InitService::instance().spotOrderLayoutType(), OrderLayoutType::left);
    EXPECT_EQ(SpotTradePrefs::getSpotOrderLayout(), "left");
}

TEST_P(SpotPreferences, TheMoreMenuOpensThePageAndTheChartRowExplainsItself)
{
    ASSERT_TRUE(openStack());
    SpotTradePageState trade;
    // Entry 2 of the menu opens this page through the router, so openStack() must have run first.
    trade.moreAction(2);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotPreferenceSettingPage"); }));
    // A tap during the push transition could miss its target, so the stack has to come to rest
    // first.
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
    // Reading back "right" after the page stored "left" shows that both ways of writing use one
    // key.
    EXPECT_EQ(SpotTradePrefs::getSpotOrderLayout(), "right");
    SpotTradePrefs::setSpotOrderLayout(QStringLiteral("left"));
    page().screenshot(shot("spot_preferences_layout"));

    page().tap("spotPreferenceTab_0");
    page().settle();
    page().tap("spotPreferenceInfo_clickChart");
    ASSERT_TRUE(page().waitFor([&] {
        return page().exists("spotKlineAddPriceImage") && page().item("spotKlineAddPriceImage")->isVisible();
    }));
    // Closes the explanation, so the test does not end with it still on the router's stack.
    Router::instance().back();
    page().settle();
}

TEST_P(SpotPreferences, ItsLengthsFollowTheScreen)
{
    // The screen size is shared by the whole process. A destructor restores it even when a failed
    // ASSERT leaves the test early.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth(), h = ScreenUtil::instance().scaleHeight();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotPreferenceSettingPage.qml"), {},
                            PageLoadOptions{{414, 600}, true}));
    page().settle();
    // The tab bar and the layout area take their heights from the height scale. The switches, the
    // icon and the layout picture use the width scale for both sides, so a switch keeps its 42 to
    // 24 shape on a screen of any proportions.
    const struct { const char* item; const char* property; double expected; } sizes[] = {
        {"spotPreferenceTabs", "height", 40 * h},          {"spotPreferenceSwitch_limitOrder", "width", 42 * w},
        {"spotPreferenceSwitch_limitOrder", "height", 24 * w}, {"spotPreferenceInfo_clickChart", "width", 14 * w},
        {"spotPreferenceLayout", "height", 200 * h},        {"spotPreferenceLayout_left", "width", 100 * w},
        {"spotPreferenceLayout_left", "height", 113 * w},
    };
    for (const auto& s : sizes)
        EXPECT_NEAR(page().item(s.item)->property(s.property).toDouble(), s.expected, 0.01) << s.item << " " << s.property;
    // The tab bar scrolls sideways (titles of another language may outgrow it); the underline spans its label.
    EXPECT_EQ(page().item("spotPreferenceTabs")->property("flickableDirection").toInt(), 1);
    EXPECT_DOUBLE_EQ(page().item("spotPreferenceTabIndicator_0")->width(), page().item("spotPreferenceTab_0")->width());
}

INSTANTIATE_PAGE_THEMES(SpotPreferences);

} // namespace
