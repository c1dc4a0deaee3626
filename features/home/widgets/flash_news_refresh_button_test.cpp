// The two flash-news refresh icons side by side, as the header bar and the list show them: a tap
// asks the registered home controller for a refresh, and every counted refresh spins both.
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/widget_page_test.h"
#include "features/home/controller/home_controller.h"
#include "features/home/widgets/refresh_button_state.h"
#include "platform/get/get.h"
#include "tests/support/virtual_time.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "tests/support/sandbox_fixture.h"

#include <QQuickItem>

namespace {

// The icons turn on ticks of the app clock, so a reading may lag by one tick.
constexpr double tickTurn = 360.0 * RefreshButtonState::tickMs / RefreshButtonState::durationMs;

class FlashNewsRefreshButtonTest : public WidgetPageTest
{
protected:
    void SetUp() override
    {
        WidgetPageTest::SetUp();
        sandbox.useAsBuildSettings();
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
        sandbox.server().addRoute("GET", "/v1/news/api/insight/biz/switch", [this](const SandboxRequest&) { return SandboxReply::ok(switchOn); });
    }
    /// The home controller with the back end's news switch as given. It asks at start: waiting for an
    /// "on" to land keeps a late answer from turning the switch under the test.
    void startHome(bool on)
    {
        switchOn = on;
        home = Get::put(new HomeController);
        if (on) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return home->flashNewsEnabled(); }, 8000));
        }
    }
    void TearDown() override
    {
        WidgetPageTest::TearDown();
        drainSandboxRequests();
        Get::remove<HomeController>({}, true);
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
    }
    ScopedSandbox sandbox;

    void loadBoth()
    {
        ASSERT_TRUE(loadHost("FlashNewsRefresh", R"(
            import App.features.home
            Rectangle {
                width: 120; height: 56
                color: AppThemeData.colors.bgCommonPrimary
                PageControllerBinding { id: binding; typeName: "HomeController"; createController: false; deleteOnClose: false }
                Row {
                    anchors.centerIn: parent
                    spacing: 16
                    FlashNewsHeaderBarRefreshButton { controller: binding.controller; onTap: controller.refreshFlashNewsAndScrollToTop() }
                    FlashNewsWidgetRefreshButton { controller: binding.controller; onTap: controller.refreshFlashNewsAndScrollToTop() }
                }
            })", QSize(120, 56)));
    }
    double headerTurn() { return page().item("flashNewsHeaderBarRefreshIcon")->rotation(); }
    double listTurn() { return page().item("flashNewsWidgetRefreshIcon")->rotation(); }

    HomeController* home = nullptr;
    bool switchOn = false;
};

TEST_P(FlashNewsRefreshButtonTest, ATapRefreshesAndSpinsBothIconsOnTheAppClock)
{
    ScopedVirtualClock time;
    startHome(true);
    loadBoth();
    EXPECT_DOUBLE_EQ(page().item("flashNewsHeaderBarRefreshIcon")->width(), ScreenUtil::instance().w(24));
    EXPECT_EQ(headerTurn(), 0);

    page().tap("flashNewsHeaderBarRefreshTap");
    EXPECT_EQ(home->flashNewsRefreshCount(), 1);
    time.advance(300);
    EXPECT_NEAR(headerTurn(), 180, tickTurn);
    EXPECT_NEAR(listTurn(), 180, tickTurn) << "the other button follows the count";
    page().screenshot(shotName("flash_news_refresh_spinning"));

    page().tap("flashNewsWidgetRefreshTap");
    EXPECT_EQ(home->flashNewsRefreshCount(), 2);
    EXPECT_EQ(listTurn(), 0) << "a tap mid-turn starts over";
    EXPECT_EQ(headerTurn(), 0);
    time.advance(599);
    EXPECT_GT(listTurn(), 340);
    time.advance(20);
    EXPECT_NEAR(headerTurn(), 360, 0.01) << "the header's turn rests at its end";
    EXPECT_EQ(listTurn(), 0) << "the list's turn goes back to the start";
    EXPECT_FALSE(page().item("flashNewsHeaderBarRefreshButton")->property("spinning").toBool());
    EXPECT_FALSE(page().item("flashNewsWidgetRefreshButton")->property("spinning").toBool());
    page().screenshot(shotName("flash_news_refresh"));
}

TEST_P(FlashNewsRefreshButtonTest, WithFlashNewsOffOnlyTheTappedIconSpins)
{
    ScopedVirtualClock time;
    startHome(false);
    loadBoth();
    page().tap("flashNewsWidgetRefreshTap");
    time.advance(300);
    EXPECT_EQ(home->flashNewsRefreshCount(), 0);
    EXPECT_NEAR(listTurn(), 180, tickTurn);
    EXPECT_EQ(headerTurn(), 0);
}

INSTANTIATE_PAGE_THEMES(FlashNewsRefreshButtonTest);

} // namespace
