// The Data tab against the in-process sandbox, in both themes: the cards and the three chart panels
// filled with the sandbox's indicators, a trackball, a pull to refresh; and the flash-sale card and
// banner as the AI-bot tab shows them.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/alert.h"
#include "features/trade/market/controller/market_data_page_controller.h"
#include "features/trade/market/seckill/seckill_banner_widget_state.h"
#include "features/trade/market/widgets/market_cap_chart.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <cstdlib>
#include <QTest>

namespace {

// Each test body runs once per theme, so a check that depends on colour picks its expected value
// from theme(). The tint choice goes through a static call, so it is set again before each test,
// after the base set-up.
class MarketDataPageTest : public SandboxPageTest
{
protected:
    void SetUp() override
    {
        SandboxPageTest::SetUp();
        AppThemeData::changeKlineTypeColor(false); // as the theme's start does: the rise and fall tints
    }
    // Reads the controller from the page root's ctrl property, so a page must be loaded first. A
    // property that is missing or of another type gives a null pointer, which loaded() checks for.
    MarketDataPageController* controller() { return page().root()->property("ctrl").value<MarketDataPageController*>(); }
    // One condition for each block the first test reads: three dominance shares, the fear and
    // greed index, eleven gain and loss buckets and three market cap details. The null check comes
    // first so that waitFor can poll it while the page has no controller yet.
    bool loaded()
    {
        auto* c = controller();
        return c && c->btcDominanceList().size() == 3 && c->hasFearGreedIndex() && c->gainersLosersChartData().size() == 11
               && c->marketCapDetailItems().size() == 3;
    }
};

} // namespace

// The steps build on one loaded page and depend on their order: total market cap first, then the
// breakdown, then the trading volume, whose choice must still stand after the refresh at the end.
TEST_P(MarketDataPageTest, CardsAndChartsShowTheSandboxIndicators)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketDataPage.qml"), {}, PageLoadOptions{{375, 1150}, true}));
    ASSERT_TRUE(page().waitFor([&] { return loaded(); }, 5000));
    MarketDataPageController* c = controller();
    QQuickItem* gauge = page().item("fearGreedGauge");
    // Both halves are needed: a gauge that has not begun its sweep is not animating either, and
    // only equal values show that it has arrived. The value check and the screenshot below would
    // otherwise catch it part way.
    ASSERT_TRUE(page().waitFor([&] { return !gauge->property("animating").toBool() && gauge->property("shownValue") == gauge->property("value"); }))
        << "the gauge's sweep";
    page().settle();

    EXPECT_EQ(page().text("fearGreedValue"), QString::number(c->fearGreedValue()));
    EXPECT_EQ(page().text("fearGreedClassification"), c->fearGreedClassification());
    EXPECT_DOUBLE_EQ(page().item("fearGreedGauge")->property("shownValue").toDouble(), c->fearGreedValue());
    EXPECT_GT(page().item("dominanceSegment_BTC")->width(), page().item("dominanceSegment_ETH")->width());
    EXPECT_EQ(page().text("risingTotal"), "Rising " + c->gainersTotal());
    EXPECT_EQ(page().text("fallingTotal"), "Falling " + c->losersTotal());
    EXPECT_NEAR(page().item("bucketBar" + QString::number(4))->height(), 100, 0.01) << "the largest bucket is 100 high";
    {
        // Count, bar and label stack without gaps, the labels stay apart, and the totals sit right
        // under the split bar; the top row starts at the top of the page.
        auto bottom = [](QQuickItem* i) { return i->mapToScene({0, i->height()}).y(); };
        // The edges are taken in scene coordinates, so items can be compared whatever parents they
        // sit in.
        auto top = [](QQuickItem* i) { return i->mapToScene({0, 0}).y(); };
        QQuickItem* label = page().item("bucketLabel4");
        QQuickItem* bar = page().item("bucketBar4");
        EXPECT_EQ(label->property("color").value<QColor>(),
                  AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light).textSecondary());
        // Eleven labels make ten neighbouring pairs: i runs from 0 to 9, and the last pass
        // compares labels 9 and 10.
        for (int i = 0; i + 1 < 11; ++i) {
            QQuickItem* a = page().item("bucketLabel" + QString::number(i));
            QQuickItem* b = page().item("bucketLabel" + QString::number(i + 1));
            EXPECT_LT(a->mapToScene({a->width(), 0}).x(), b->mapToScene({0, 0}).x()) << "labels " << i << " and " << i + 1;
        }
        EXPECT_NEAR(top(label), bottom(bar), 0.5);
        EXPECT_NEAR(top(page().item("risingTotal")), bottom(page().item("gainersLosersBar")), 0.5);
        EXPECT_NEAR(top(page().item("fearGreedCard")), top(page().item("marketDataFlick")), 0.5);
    }
    EXPECT_EQ(page().item("singlePanelLatest")->property("text").toString(), c->totalMarketCapPanel().latestText);
    auto* chart = page().find<MarketCapChart>("singleChartChart");
    EXPECT_EQ(chart->seriesData().first().points.size(), 25);
    // The curve is the accent in either theme and either direction; only the badge tells the change.
    const QColor accent(0xFF00ADCBu);
    EXPECT_EQ(chart->property("lineColor").value<QColor>(), accent);
    QColor top = accent;
    top.setAlphaF(0.25);
    // rgba() brings both colours to 8 bits a channel, where an alpha of 0.25 is 64, so a finer
    // difference in how the alpha is stored does not count.
    EXPECT_EQ(chart->property("fillTopColor").value<QColor>().rgba(), top.rgba());
    EXPECT_FALSE(page().text("singleChartTime0").isEmpty());
    page().screenshot(shotName("market_data_page"));

    // The dominance header explains the figure in the basic alert.
    page().tap("dominanceHeader");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().isDialogOpen(); }));
    closeAlert();
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isDialogOpen(); }));

    // The trackball on the total market cap.
    chart->touch(chart->plotWidth() * 0.5);
    page().settle();
    EXPECT_TRUE(page().item("singleChartTooltip")->isVisible());
    EXPECT_TRUE(chart->tooltipText().contains("/"));
    page().screenshot(shotName("market_data_trackball"));

    page().tap("panelButton1");
    EXPECT_TRUE(c->showMarketCapBreakdown());
    page().settle();
    // The breakdown draws in a chart with its own object name, so the earlier chart pointer does
    // not serve here. The volume step looks the single chart up again instead of reusing that
    // pointer, which works whether the page hides or rebuilds it.
    auto* stacked = page().find<MarketCapChart>("breakdownChartChart");
    EXPECT_TRUE(stacked->stacked());
    EXPECT_EQ(stacked->seriesData().size(), 3);
    stacked->touch(stacked->plotWidth());
    page().settle();
    EXPECT_EQ(stacked->tooltipText().count('\n'), 2) << "one line per coin";
    page().screenshot(shotName("market_data_breakdown"));
    // The times stop 8 before a hidden copy of the widest coin figure, at the plot's right.
    const QFontMetricsF timeFont(page().item("breakdownChartTime0")->property("font").value<QFont>());
    // The expected width is worked out with the label's own font, so it follows the screen scale.
    // At a scale of 1, a chart 343 wide with a placeholder 40 wide leaves 343 - 8 - 40 = 295 for
    // the times.
    EXPECT_NEAR(page().item("breakdownChartTimes")->width(),
                stacked->width() - ScreenUtil::get().w(8) - timeFont.horizontalAdvance(c->breakdownPanel().placeholder), 0.5);
    EXPECT_NEAR(page().item("breakdownChartTooltip")->childItems().first()->property("lineHeight").toDouble(), 16, 0.01)
        << "the stacked tooltip's lines are 1.6 of its 10 px text";
    // The chosen panel's button is filled in the accent with a white label; the others are bare.
    const AppColors& colours = AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == 1;
        QQuickItem* fill = page().item("panelButtonFill" + QString::number(i));
        // Bare means a colour value of exactly 0, transparent black; a transparent white would not
        // pass.
        EXPECT_EQ(fill->property("color").value<QColor>().rgba(), chosen ? 0xFF00ADCBu : 0u) << i;
        EXPECT_EQ(fill->property("border").value<QObject*>()->property("color").value<QColor>(),
                  chosen ? QColor(0xFF00ADCBu) : colours.borderDefault()) << i;
        EXPECT_EQ(page().item("panelButtonLabel" + QString::number(i))->property("color").value<QColor>(),
                  chosen ? QColor(Qt::white) : colours.textSecondary()) << i;
    }

    page().tap("panelButton2");
    EXPECT_TRUE(c->showTradingVolume());
    page().settle();
    EXPECT_EQ(page().item("singlePanelLatest")->property("text").toString(), c->tradeVolumePanel().latestText);
    EXPECT_EQ(page().find<MarketCapChart>("singleChartChart")->property("lineColor").value<QColor>(), accent);
    page().screenshot(shotName("market_data_volume"));

    // Pull to refresh asks for everything again and ends the header.
    const int before = int(sandbox.server().requests("/v1/spot/market/public/market/btc-dominance").size());
    c->refreshController()->beginRefresh();
    ASSERT_TRUE(page().waitFor([&] { return c->refreshController()->headerStatus() == RefreshController::RefreshStatus::completed; }));
    EXPECT_EQ(sandbox.server().requests("/v1/spot/market/public/market/btc-dominance").size(), before + 1);
    EXPECT_TRUE(c->showTradingVolume()) << "the chosen panel stays";
}

TEST_P(MarketDataPageTest, WithoutAnswersTheCardsShowTheirEmptyForms)
{
    // The faults have to be in place before the load, because the page sends its requests as it
    // starts.
    for (const char* name : {"btc-dominance", "fear-greed-index", "gainers-losers-range", "market-cap-volume", "etf-flow"})
        sandbox.server().injectHttpFault(QString("/v1/spot/market/public/market/") + name, SandboxHttpFault::withStatus(404));
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketDataPage.qml")));
    // A recorded request says only that the server was asked, not that the page has dealt with the
    // 404. The drain and the settling come after it for that reason.
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests("/v1/spot/market/public/market/etf-flow").size() == 1; }));
    drainSandboxRequests();
    page().settle();
    EXPECT_TRUE(page().item("fearGreedEmpty")->isVisible());
    EXPECT_FALSE(page().item("dominanceBar")->isVisible());
    EXPECT_EQ(page().text("risingTotal"), "Rising 0.0");
    EXPECT_EQ(page().item("marketCapVolumeSection")->height(), 0) << "no total market cap: an empty card";
    page().screenshot(shotName("market_data_page_empty"));
}

// ---- the flash-sale card and banner --------------------------------------------------------------

TEST_P(MarketDataPageTest, FlashSaleCardInEachStatusAndSize)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // For a sale that has not started, the test looks for the time box itself; for the other
    // statuses it compares box with the countdown's hours, "00" while the sale runs and "--" once
    // it is sold out or over.
    struct Case
    {
        const char* name;
        int status;
        const char* type;
        const char* statusText;
        const char* box;
    };
    const Case cases[] = {{"not_started", 0, "watchlist", "Join now", "00"},
                          {"ongoing", 1, "watchlist", "Ongoing", "00"},
                          {"sold_out", 2, "vevoz", "Sold out", "--"},
                          {"ended", 3, "vevoz", "Ended", "--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageHarness& harness = page();
        // The start lies 3 h 25 min 7 s after nowTime, which is 10,800,000 + 1,500,000 + 7,000 =
        // 12,307,000 ms. Both times are handed over together, so the gap between them is set by
        // the data.
        const QVariantMap activity{{"startTime", now + 3 * 3600 * 1000 + 25 * 60 * 1000 + 7000}, {"nowTime", now}};
        ASSERT_TRUE(harness.load(QUrl("qrc:/App/features/trade/market/widgets/VevozCountdownBanner.qml"),
                                 {{"title", "20:00  Double earnings"}, {"subtitle", "VeVoz Quant Flash Sale"},
                                  {"description", "Time until next flash sale"}, {"activity", activity},
                                  {"saleStatus", c.status}, {"bannerType", c.type}, {"width", 343}},
                                 PageLoadOptions{{375, 160}, false}));
        EXPECT_EQ(harness.text("vevozBannerStatusText"), c.statusText);
        EXPECT_EQ(harness.item("vevozBannerCaret")->isVisible(), c.status < 2);
        EXPECT_EQ(harness.item("vevozBannerDescription")->isVisible(), c.status == 0);
        if (c.status == 0)
            EXPECT_EQ(harness.findAll("vevozTimeBox0").size(), 1);
        else
            EXPECT_EQ(harness.root()->property("countdown").value<QObject*>()->property("hoursText").toString(), c.box);
        // The background runs from the theme's tint at the top left to black or white at the bottom right.
        if (c.status == 0) {
            const QImage shot = harness.grab();
            const QRgb from = theme() == PageTheme::Dark ? 0xFF0A5E6D : 0xFFD1F8FF;
            const QRgb to = theme() == PageTheme::Dark ? 0xFF000000 : 0xFFFFFFFF;
            // Adds up the distances of red, green and blue and ignores alpha. Being 7 off in each
            // channel gives 21 and passes, 8 in each gives 24 and fails. The slack is needed
            // because the sampled pixels lie a little inside the corners, where the gradient has
            // already moved on.
            const auto near = [](QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 24; };
            // The width is the one passed in, while the height is read back from the banner. The
            // points fit only if the banner starts at the image's origin and one image pixel is
            // one item unit.
            const int w = 343, h = qRound(harness.root()->property("height").toReal());
            EXPECT_TRUE(near(shot.pixel(4, 8), from)) << std::hex << shot.pixel(4, 8);
            EXPECT_TRUE(near(shot.pixel(w - 4, h - 8), to)) << std::hex << shot.pixel(w - 4, h - 8);
        }
        harness.screenshot(shotName(QString("vevoz_countdown_banner_") + c.name));
    }
}

TEST_P(MarketDataPageTest, FlashSaleBannerShowsTheFirstActivityFromTheSandbox)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/seckill/SeckillBannerWidget.qml"), {{"bannerType", "watchlist"}},
                            PageLoadOptions{{375, 200}, false}));
    page().root()->setProperty("width", 343);
    auto* state = page().root()->property("bannerState").value<SeckillBannerWidgetState*>();
    // The sandbox offers two activities, so waiting for a count of 2 makes sure the subtitle check
    // really has a second one to leave out.
    ASSERT_TRUE(page().waitFor([&] { return state->count() == 2; }, 5000));
    page().settle();
    EXPECT_EQ(page().text("vevozBannerSubtitle"), "VeVoz Quant Flash Sale") << "only the first activity";
    EXPECT_TRUE(page().text("vevozBannerTitle").endsWith(":00  Double earnings"));
    EXPECT_EQ(page().text("vevozBannerStatusText"), "Join now");
    EXPECT_GT(page().item("seckillBannerSwiper")->height(), 0);
    page().screenshot(shotName("seckill_banner_swiper"));
    state->dispose();
}

// The contract type brings its own leading space, so joining it to the symbol gives "BTCUSDT
// Perpetual". The tag texts are set after loading, which also checks that the grey tag's
// visibility follows later changes.
TEST_P(MarketDataPageTest, CalculatorHeaderKeepsItsColouredTagAndDropsAnEmptyGreyOne)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/widgets/CalculatorHeaderSymbol.qml"),
                            {{"symbolName", "BTCUSDT"}, {"contractType", " Perpetual"}, {"greyTagText", ""}},
                            PageLoadOptions{{375, 40}, false}));
    page().root()->setProperty("maxWidth", 343);
    EXPECT_EQ(page().text("calculatorHeaderName"), "BTCUSDT Perpetual");
    EXPECT_TRUE(page().item("calculatorHeaderTag")->isVisible()) << "laid out even without a text";
    EXPECT_FALSE(page().item("calculatorHeaderGreyTag")->isVisible());
    page().root()->setProperty("tagText", "Long");
    page().root()->setProperty("tagColor", QColor("#00BDDE"));
    page().root()->setProperty("greyTagText", "20x");
    page().settle();
    EXPECT_TRUE(page().item("calculatorHeaderGreyTag")->isVisible());
    page().screenshot(shotName("calculator_header_symbol"));
}

// Supplies the themes as parameters; GoogleTest does not run TEST_P bodies whose suite is never
// instantiated.
INSTANTIATE_PAGE_THEMES(MarketDataPageTest);
