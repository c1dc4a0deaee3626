/*
 * Drives the gallery page under a virtual clock and checks the chart against stored settings, then
 * checks the REST candle source and the gallery route separately. The page test swaps in a
 * generated candle source and clears the saved preferences before the page loads, so its pictures
 * don't depend on the network or on earlier tests. Settings are then changed through the shared
 * providers, and the chart is expected to follow without a reload.
 */
#include "common/network/network_fixture_test.h"
#include "candle_engine/renderer/main_renderer.h"
#include "features/trade/kline/gallery/kline_gallery_controller.h"
#include "features/trade/kline/gallery/kline_routes.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/kline/kline_routes.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The sandbox's candles, handed over without a network round trip.
CandleSource sandboxSource()
{
    // No captures, and the strings are taken by value, so the coroutine frame owns all it needs
    // after the caller returns. The interval is ignored: the same spacing is used whatever is
    // asked for.
    return [](QString symbol, QString, int limit) -> QCoro::Task<KLineList> {
        const auto json = sandboxCandles(symbol, 900000, limit, 1767225600000, 43000.5, 2);
        KLineList out;
        // Prices and quantity arrive as text, and std::stod throws on text that is no number, so a
        // malformed candle fails the test instead of turning into zero.
        for (const auto& c : json)
            out.push_back(KLineEntity::fromCustom(std::stod(c["o"].get<std::string>()), std::stod(c["h"].get<std::string>()),
                                                  std::stod(c["l"].get<std::string>()), std::stod(c["c"].get<std::string>()),
                                                  std::stod(c["q"].get<std::string>()), std::nullopt, c["t"].get<qint64>()));
        co_return out;
    };
}

class KlineGalleryPageTest : public ThemedPageTest
{
protected:
    // The source must be in place before a test loads the page, and the marks are switched on
    // after the clear, which would otherwise wipe them.
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        KlineGalleryController::setCandleSource(sandboxSource());
        Preferences::resetForTest();
        Preferences::instance()->clear();
        KlineSettingsLocalRepository::resetForTest();
        // Every mark on, so the picture shows them all.
        for (const char* key : {"countDownDisplay", "currentEntrustDisplay", "historyEntrustDisplay", "holdPosDisplay"})
            Preferences::instance()->setBool(key, true);
    }
    // Source, repository and preferences outlive the fixture, so they are put back here or the
    // next test in the process would inherit them.
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        KlineGalleryController::setCandleSource({});
        KlineSettingsLocalRepository::resetForTest();
        Preferences::instance()->clear();
    }
    // Built before SetUp and destroyed after TearDown, so the virtual time covers the page's whole
    // life.
    ScopedVirtualClock time;
};

} // namespace

TEST_P(KlineGalleryPageTest, ShowsCandlesWithEveryIndicatorAndTheDepthChart)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/kline/gallery/KlineGalleryPage.qml")));
    auto* chart = page().find<KChartWidget>("klineGalleryChart");
    time.advance(0);
    ASSERT_TRUE(page().waitFor([&] { return chart->candleCount() == 300; }));
    EXPECT_EQ(chart->lowerPanesHeight(), 7 * 56);
    // A missing average counts as 0 here, so absent and zero values both fail.
    EXPECT_TRUE(chart->datas()->back().stochRsiAverage.value_or(0) != 0) << "indicators computed";
    page().settle();
    page().screenshot(shotName("kline_gallery"));
    QQuickItem* scroll = page().item("klineGalleryScroll");
    // The furthest scroll position is content height less visible height: 2000 of content in a
    // view of 800 ends at 1200.
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    auto* depth = page().find<DepthChart>("klineGalleryDepth");
    depth->onLongPressStart(QPointF(100, 120));
    page().settle();
    page().screenshot(shotName("kline_gallery_depth"));

    // The chart follows the settings screens.
    // Only 1 and 2 pick a stroked style; any other stored value draws the default candles.
    for (const auto& [stored, drawn] : {std::pair{2, CandleType::downStroke}, std::pair{1, CandleType::upStroke},
                                        std::pair{3, CandleType::Default}, std::pair{2, CandleType::downStroke},
                                        std::pair{-1, CandleType::Default}, std::pair{0, CandleType::Default}}) {
        // The check follows with no wait, so the style has to reach the chart within this call.
        // Storing 2 again after 3 shows that the default is no dead end.
        klineParamsProvider()->updateKlineLandStyle(stored);
        EXPECT_EQ(chart->candleTypeInt(), int(drawn)) << "stored " << stored;
    }
    std::vector<ProxyData> off = DefaultKlineData::getDefaultMaEmaData();
    for (auto& l : off)
        l.isChecked = false;
    // With no line checked the style's list is empty at once, while the last candle keeps its
    // computed averages until new data comes.
    klineIndicatorParamsProvider()->updateMA(off);
    EXPECT_TRUE(chart->chartStyle().mainStyle.maSettings.empty());
    EXPECT_FALSE(chart->datas()->back().maValues->empty()) << "values wait for the next candles";
    time.advance(3000);
    EXPECT_TRUE(page().waitFor([&] { return chart->datas()->back().maValues->empty(); }))
        << "the next arrival computes with the stored parameters";
}

INSTANTIATE_PAGE_THEMES(KlineGalleryPageTest);

class KlineCandleRestTest : public NetworkTest
{
};

TEST_F(KlineCandleRestTest, TheRestSourceReadsTheSandboxCandles)
{
    const KLineList list = await(KlineGalleryController::restCandleSource()("btc_usdt", "1h", 120));
    ASSERT_EQ(list.size(), 120u);
    // One hour is 3600000 ms, and the positive difference also pins the order, oldest candle
    // first.
    EXPECT_EQ(*list[1].time - *list[0].time, 3600000);
    for (const auto& k : list) {
        EXPECT_GE(k.high, std::max(k.open, k.close));
        EXPECT_LE(k.low, std::min(k.open, k.close));
    }
    // An unknown symbol must surface as an exception from the awaited task, not as an empty list.
    EXPECT_THROW(await(KlineGalleryController::restCandleSource()("nope_usdt", "1h", 10)), std::exception);
}

TEST(KlineRoutesTest, TheGalleryHasItsRoute)
{
    Router router;
    addKlineRoutes(router);
    EXPECT_TRUE(router.hasRoute(kKlineGalleryRoute));
}
