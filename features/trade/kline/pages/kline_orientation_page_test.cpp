// The K-line route page: reached from the trade header's link with its type and symbol, it shows the
// pair's live 24-hour figures over the candle chart, upright and turned, in both themes.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/kline/pages/kline_orientation_page_state.h"
#include "features/trade/kline/widgets/mini_k_line_widget.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/sandbox_server.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

class KlinePageScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        KlineSettingsLocalRepository::resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        KlineSettingsLocalRepository::resetForTest();
    }
    MiniKlineWidgetState* chart() { return page().item("klineChart")->property("state").value<MiniKlineWidgetState*>(); }
    bool loaded()
    {
        return page().text("klineLastPrice") != "--" && page().text("klineHigh") != "--" && chart()->candleCount() > 0
            && !chart()->loading();
    }
};

TEST_P(KlinePageScreens, TheHeaderLinkOpensThePairWithItsFiguresAndChart)
{
    Router& router = Router::instance();
    router.reset();
    router.setRoutes({GetPage("/trade/kline-main", QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                              RouteTransition::None)});
    goKlinePage(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineOrientationPage") && loaded(); }, 8000));
    EXPECT_EQ(page().item("klineNavBar")->property("title").toString(), "ETH/USDT");
    EXPECT_EQ(chart()->symbol(), "eth_usdt");
    EXPECT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains("kline@eth_usdt,15m"); }));
    page().settle();
    page().screenshot(shot("kline_page"));

    // Another period from the tabs.
    page().tap("miniKlinePeriod_" + QString::number(chart()->periods().indexOf(KlineInterval::hour4)));
    ASSERT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains("kline@eth_usdt,4h"); }));
    ASSERT_TRUE(page().waitFor([&] { return !chart()->loading(); }));

    // Turned sideways the same page stays, the chart taking the height left.
    page().window()->resize(812, 375);
    qobject_cast<QQuickItem*>(page().root())->setSize(QSizeF(812, 375));
    page().settle();
    ASSERT_TRUE(page().waitFor([&] { return page().item("klineOrientationPage")->width() == 812; }));
    page().settle();
    page().screenshot(shot("kline_page_landscape"));
    router.back();
    page().settle();
}

TEST(KlineOrientationPageState, TheRouteDefaultsToSpotBtcAndFollowsOnlyWhileShown)
{
    KlineOrientationPageState state;
    EXPECT_EQ(state.symbol(), "btc_usdt");
    EXPECT_EQ(state.marketType(), KlineMarketType::spot);
    state.setType("");
    state.setSymbol("ETH_USDT");
    EXPECT_EQ(state.symbol(), "eth_usdt");
    EXPECT_EQ(state.chartController()->symbol(), "eth_usdt");
    EXPECT_EQ(state.lastPrice(), "--");
    // A ticker of another pair is not shown.
    TickerModel t;
    t.symbol = "btc_usdt";
    t.lastPrice = QString("1");
    state.didReceiveTickerData(t);
    EXPECT_EQ(state.lastPrice(), "--");
    t.symbol = "eth_usdt";
    t.changeRate = QString("-0.0125");
    t.volume = QString("1234567.8");
    state.didReceiveTickerData(t);
    EXPECT_EQ(state.changeSign(), -1);
    EXPECT_EQ(state.changeText(), "-1.25%");
    EXPECT_EQ(state.quoteVolume(), "1.2M"); // the shared abbreviation keeps one decimal
    EXPECT_EQ(state.chartController()->newPrice(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Themes, KlinePageScreens, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) {
                             return pageThemeName(info.param).toStdString();
                         });

} // namespace
