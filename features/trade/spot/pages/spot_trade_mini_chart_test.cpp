// The trade page's mini price chart: shown only with the header switch and the chart preference on,
// fed with the traded symbol's prices, book and open orders, and a chart tap filling a limit price
// when the preference allows it; the explanation sheet and the chart on the page in both themes.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/preference_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_chart_fixture_test.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/common/widgets/mini_k_line_widget.h"
#include "features/trade/spot/pages/dialogs/spot_kline_addprice.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/sandbox_server.h"
#include "common/theme/screen_util.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"
#include "tests/support/sandbox_fixture.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Both preferences are switched on before each test, so a chart that stays hidden or a tap that
// does nothing is due to what the test itself changed.
class SpotMiniChart : public KlineChartSocketTest
{
protected:
    void SetUp() override
    {
        KlineChartSocketTest::SetUp();
        PreferenceUtil::setShowKChartOnTradePage(true);
        SpotTradePrefs::setClickInputPrice(true);
    }
};

TEST_F(SpotMiniChart, ShownOnlyWithTheSwitchAndTheSharedChartPreferenceOn)
{
    SpotTradePageState page;
    QSignalSpy changes(&page, &SpotTradePageState::chartChanged);
    EXPECT_FALSE(page.showMiniChart()); // the switch starts off, whatever the preference
    page.setChartSwitchOn(true);
    EXPECT_TRUE(page.showMiniChart());
    // The preferences' switch goes through the shared controller and reaches the page at once.
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(false);
    EXPECT_FALSE(PreferenceUtil::getShowKChartOnTradePage());
    // Turning the preference off hides the header switch along with the chart, but does not turn
    // the switch off: the chart is back as soon as the preference is on again.
    EXPECT_FALSE(page.showChartSwitch());
    EXPECT_FALSE(page.showMiniChart());
    // One signal for the header switch and one for the preference is the minimum; more would do no
    // harm.
    EXPECT_GE(changes.size(), 2);
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(true);
    EXPECT_TRUE(page.showMiniChart());
    page.setChartSwitchOn(false);
    EXPECT_FALSE(page.showMiniChart());
}

TEST_F(SpotMiniChart, AChartTapFillsTheLimitPriceOnlyWhileThePreferenceIsOn)
{
    SpotTradePageState page;
    page.form()->editPrice("100");
    page.onChartPriceTap("65123.45");
    EXPECT_EQ(page.form()->priceText(), "65123.45");

    page.form()->selectOrderType(1); // market: the tap changes nothing
    // Read after the order type has changed, since that change may itself alter the text. The tap
    // must then leave it as it is.
    const QString marketPrice = page.form()->priceText();
    page.onChartPriceTap("1.5");
    EXPECT_EQ(page.form()->priceText(), marketPrice);

    page.form()->selectOrderType(0);
    page.form()->editPrice("100");
    // Written straight to the store while the page already exists, so the page must go by the
    // value at the time of the tap.
    SpotTradePrefs::setClickInputPrice(false);
    page.onChartPriceTap("2.5");
    EXPECT_EQ(page.form()->priceText(), "100");
}

TEST_F(SpotMiniChart, TheChartGetsTheSymbolPricesBookAndOpenOrdersOfTheTradedPair)
{
    // Open orders belong to a user, so without the sign-in the last wait of this test could not be
    // met.
    signIn();
    SpotTradePageState page;
    // Taken before the start: the same controller is then fed by the page, so the pointer stays
    // good for the whole test.
    MiniKlineMarketController* chart = page.miniKline();
    page.start("eth_usdt");
    EXPECT_EQ(chart->symbol(), "eth_usdt");
    EXPECT_EQ(chart->marketType(), "1");
    ASSERT_TRUE(waitFor([&] { return chart->newPrice().has_value() && chart->firstAsk() && chart->firstBid(); }));
    // Catches the two sides of the book being swapped, which the check for mere presence would
    // miss.
    EXPECT_GT(*chart->firstAsk(), *chart->firstBid());
    // Waits for an answer, not for orders: an empty list also counts as a value.
    ASSERT_TRUE(waitFor([&] { return chart->spotOpenOrders().has_value(); }));

    // A ticker of another pair does not move this chart.
    const double before = *chart->newPrice();
    // Handed to the page directly. No events are processed between reading the price and checking
    // it, so no real ticker can come in and the values can be compared exactly.
    TickerModel other;
    other.symbol = "btc_usdt";
    other.lastPrice = QString("1");
    page.didReceiveTickerData(other);
    EXPECT_EQ(*chart->newPrice(), before);

    // A pushed open order reaches the chart's order lines.
    SpotOrderInfo o;
    o.orderId = QString("m-1");
    o.symbol = QString("eth_usdt");
    o.side = QString("BUY");
    o.state = QString("NEW");
    o.price = QString("1000");
    o.origQty = QString("2");
    page.didReceiveOrderChange(o);
    ASSERT_TRUE(chart->spotOpenOrders().has_value());
    // Compared with the page's own list instead of a fixed number, because the account may have
    // orders besides the pushed one.
    EXPECT_EQ(chart->spotOpenOrders()->size(), page.openOrderList().size());
    page.stop();
}

// Adds the theme parameter and a harness for the tests that draw. The tests above need no page and
// run only once, on the plain fixture.
class SpotMiniChartScreens : public SpotMiniChart, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        SpotMiniChart::SetUp();
        // The theme is chosen before the harness is made, so the first page already appears in it.
        usePageTheme(GetParam());
        _page = std::make_unique<PageHarness>();
    }
    void TearDown() override
    {
        // The router lets go of open sheets before the harness that shows them is destroyed, and
        // the sandbox behind both goes last.
        Router::instance().reset();
        _page.reset();
        SpotMiniChart::TearDown();
    }
    PageHarness& page() { return *_page; }
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }

private:
    std::unique_ptr<PageHarness> _page;
};

TEST_P(SpotMiniChartScreens, TheSwitchShowsTheChartAndATapOnItFillsThePrice)
{
    // Best prices and order lines drawn, as a user who turned them on in the chart settings sees them.
    klineParamsProvider()->updateDepthPrice(true);
    klineParamsProvider()->updateCurrentEntrust(true);
    SpotTradePageState state;
    QObject* root = page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                                {{"pageState", QVariant::fromValue(&state)}, {"autoStart", false}});
    ASSERT_TRUE(root);
    state.start("btc_usdt");
    // The page needs its first price before the chart is opened, so that what follows depends on
    // the candles alone.
    ASSERT_TRUE(waitFor([&] { return state.form()->lastPrice().has_value(); }));
    QQuickItem* mini = page().item("spotMiniKline");
    EXPECT_FALSE(mini->isVisible());
    // Until its first candles arrive the chart area shows the loading animation, and nothing after.
    const QString candles = QStringLiteral("/v1/spot/market/public/kline");
    // The hold must be in place before the tap, because showing the chart sends the request. Set
    // later, the answer could arrive before the loading look is checked.
    holdNext(sandbox(), {candles});
    page().tap("chartSwitch");
    page().settle();
    EXPECT_TRUE(mini->isVisible());
    auto* chartState = mini->property("state").value<MiniKlineWidgetState*>();
    ASSERT_TRUE(chartState);
    // The loading look is checked once the request has reached the server. The answer is held, so
    // the look cannot vanish during the checks.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(candles).size() == 1; }));
    QQuickItem* loading = page().item("miniKlineLoading");
    QQuickItem* spinner = page().item("klineLoadingIndicator");
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->property("running").toBool());
    EXPECT_EQ(spinner->width(), 60);
    // (30, 30) is the middle of the spinner, which is 60 wide. Mapped into the chart it must lie
    // within one pixel of half the chart's width.
    const QPointF centre = spinner->mapToItem(page().item("miniKlineChart"), QPointF(30, 30));
    EXPECT_NEAR(centre.x(), page().item("miniKlineChart")->width() / 2, 1);
    EXPECT_EQ(chartState->candleCount(), 0);
    page().screenshot(shot("spot_trade_mini_chart_loading"));
    EXPECT_EQ(sandbox().releaseHeld(candles), 1);
    // Candles can be present while the loading flag is still set, so both are waited for before
    // the animation is expected to be gone.
    ASSERT_TRUE(waitFor([&] { return chartState->candleCount() > 0 && !chartState->loading(); }));
    EXPECT_FALSE(loading->isVisible());
    SpotOrderInfo o;
    o.orderId = QString("shot-1");
    o.symbol = QString("btc_usdt");
    o.side = QString("BUY");
    o.state = QString("NEW");
    // 0.2 % under the last close, so the order's line lies just below the newest candle: a close
    // of 65000 gives 64870.00.
    o.price = QString::number(chartState->candles().back().close * 0.998, 'f', 2);
    o.origQty = QString("0.01");
    // Given to the chart's controller directly, so the drawing does not depend on an account or an
    // order push.
    state.miniKline()->updateSpotOpenOrders(QList<SpotOrderInfo>{o});
    page().settle();
    page().screenshot(shot("spot_trade_mini_chart"));

    // A tap in the candle area writes the price there into the limit order's price.
    state.form()->editPrice("1");
    QQuickItem* chart = page().item("miniKlineChart");
    // The middle of the chart is mapped to the scene because the click is sent to the window, not
    // to the item.
    const QPointF at = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2));
    QTest::mouseClick(page().window(), Qt::LeftButton, {}, at.toPoint());
    // Which price lies under that pixel depends on the candles, so the test asks only that the "1"
    // is replaced by a positive number.
    ASSERT_TRUE(waitFor([&] { return state.form()->priceText() != "1"; }));
    EXPECT_GT(state.form()->priceText().toDouble(), 0);
    state.stop();
}

TEST_P(SpotMiniChartScreens, TheExplanationSheetOpensWithItsIllustration)
{
    // Loads the explanation by itself, without the sheet or a router, so its lengths can be
    // measured directly.
    QObject* root = page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/SpotKlineAddPriceWidget.qml"),
                                {}, PageLoadOptions{QSize(375, 420), false});
    ASSERT_TRUE(root);
    page().settle();
    EXPECT_TRUE(page().text("spotKlineAddPriceText").startsWith("Once enabled"));
    // The trade heading h4: 13 logical pixels, whatever the screen's width.
    ScreenUtil::instance().configure(430, 932);
    page().settle();
    // The font is turned back into logical pixels, which must still be 13 on this 430 wide screen.
    EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(page().item("spotKlineAddPriceText")->property("font").value<QFont>()), 13);
    // The measurements below use the usual screen again, and the next test must not inherit the
    // wide one.
    ScreenUtil::instance().resetForTest();
    page().settle();
    EXPECT_EQ(page().item("spotKlineAddPriceImage")->property("status").toInt(), 1); // Image.Ready
    // 13 regular over the picture, which follows the text directly, full width and 272 high.
    QQuickItem* text = page().item("spotKlineAddPriceText");
    QQuickItem* image = page().item("spotKlineAddPriceImage");
    EXPECT_DOUBLE_EQ(text->property("font").value<QFont>().pointSizeF(), ScreenUtil::instance().spFont(13));
    EXPECT_DOUBLE_EQ(image->y(), text->y() + text->height());
    // The height is scaled by the width factor, so it grows in step with the full-width picture.
    EXPECT_DOUBLE_EQ(image->height(), ScreenUtil::instance().w(272));
    EXPECT_DOUBLE_EQ(image->width(), text->width());
    page().screenshot(shot("spot_kline_addprice"));
}

TEST_P(SpotMiniChartScreens, TheOpenerShowsTheSheetWithItsTitle)
{
    Router& router = Router::instance();
    router.reset();
    // The sheet needs a page beneath it, so a plain root is set up and the stack view loaded
    // before the opener runs; it takes no arguments and works through the shared router.
    router.setRoutes({GetPage("/", QUrl("qrc:/App/app/router/ComingSoonPage.qml"), RouteTransition::None)});
    router.toNamed("/");
    ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    showSpotKlineAddPriceDialog();
    ASSERT_TRUE(page().waitFor([&] {
        // The name is looked up only once it exists, since the sheet's content appears some time
        // after the call. A status of 1 then means that the picture is loaded, so the screenshot
        // does not show a gap.
        auto* body = page().exists("spotKlineAddPriceImage") ? page().item("spotKlineAddPriceImage") : nullptr;
        return body && body->isVisible() && body->property("status").toInt() == 1;
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    page().settle();
    page().screenshot(shot("spot_kline_addprice_sheet"));
    // Closes the sheet by the ordinary way back, before the fixture resets the router.
    router.back();
    page().settle();
}

INSTANTIATE_PAGE_THEMES(SpotMiniChartScreens);

} // namespace
