// The K-line page state on its own: the route's symbol, late candles, indicators computed for a
// live push, and what the header and page are told.
#include "candle_engine/candle_engine_widget.h"
#include "common/service/currency_service.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "common/service/event_bus.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/kline/widgets/kline_orientation.h"
#include "features/trade/kline/widgets/open_quotation_countdown_widget_state.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "tests/support/page_harness.h"

#include <QDateTime>
#include <QFont>
#include <QPointer>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>

namespace kline_state_test {

// Builds a candle with no body and one unit of range on either side: candle(t0, 12) spans 11 to
// 13. A later trade at 30 therefore has to raise the high as well as the close.
KLineEntityData candle(qint64 time, double close)
{
    return KLineEntityData{close, close, close + 1, close - 1, 1, std::nullopt, time};
}

// As a base class this runs before the members of a derived fixture are built, so the page state
// in FifteenMinuteEth is constructed on settings that are already reset. Nothing is reset on
// destruction.
struct FreshSettings
{
    FreshSettings()
    {
        Preferences::resetForTest();
        KlineSettingsLocalRepository::resetForTest();
    }
};

/// A page made after the settings were reset, on eth_usdt's 15-minute candles; t0 opens a period.
struct FifteenMinuteEth : FreshSettings
{
    FifteenMinuteEth()
    {
        s.setSymbol("eth_usdt");
        klineDataParamsProvider()->updateSpotSelectedInterval(KlineInterval::minute15);
    }
    KLineMainPageState s;
    // The division drops any remainder, which puts t0 on a multiple of 15 minutes; the literal is
    // already 1'888'889 times 900'000 and comes out unchanged.
    const qint64 t0 = 1'700'000'100'000 / 900'000 * 900'000;
};

TEST(KLineMainPageState, HostileRouteSymbolsFallBackToTheDefaultMarket)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    for (const char* hostile : {"../../v1/user/info", "btc_usdt/../x", "btc_usdt?token=1", "<script>"}) {
        // Going back to eth_usdt makes the fallback a visible change. Without it the second string
        // would find btc_usdt already set and pass even if setSymbol ignored it.
        s.setSymbol("eth_usdt");
        s.setSymbol(hostile);
        EXPECT_EQ(s.symbol(), "btc_usdt") << hostile;
    }
    s.setSymbol("ETH_USDT");
    EXPECT_EQ(s.symbol(), "eth_usdt");
    // A route type that names no market leaves the page on spot.
    s.setType("anything");
    EXPECT_EQ(s.marketType(), KlineMarketType::spot);
}

TEST(KLineMainPageState, LateCandlesOfAnOldIntervalAreDroppedAndTradesStayInTheirPeriod)
{
    FifteenMinuteEth page;
    KLineMainPageState& s = page.s;
    const qint64 t0 = page.t0;
    s.didReceiveKlineDatas({candle(t0 - 900'000, 10), candle(t0, 11)}, "15m", "eth_usdt");
    ASSERT_EQ(s.candleCount(), 2);
    EXPECT_FALSE(s.isLoading());

    // Another pair's or another interval's candles change nothing.
    s.didReceiveKlineDatas({candle(t0, 99)}, "15m", "btc_usdt");
    // The tab's position is looked up, so the test does not depend on the order of the tabs.
    s.selectIntervalTab(int(s.intervals().indexOf(KlineInterval::hour1)));
    EXPECT_TRUE(s.isLoading());
    s.didReceiveKlineDatas({candle(t0, 99)}, "15m", "eth_usdt");
    // Covers both rejected pushes: had either one-candle list been taken as a load, the count
    // would be 1, as it is after the 1h push. The old candles stay until that push arrives.
    EXPECT_EQ(s.candleCount(), 2);
    EXPECT_TRUE(s.isLoading());
    s.didReceiveKlineDatas({candle(t0, 12)}, "1h", "eth_usdt");
    EXPECT_EQ(s.candleCount(), 1);
    EXPECT_FALSE(s.isLoading());

    // Inside the period a trade moves the close and widens the high; at its end it belongs to the next.
    TickerModel quote;
    // A trade moves the last price only once a ticker has set one, so this quote has to come
    // before the trades for the "20" expected below.
    quote.symbol = "eth_usdt";
    quote.lastPrice = "12";
    s.didReceiveTickerData(quote);
    // The hour is counted from the candle's own time, not from the clock: t0 lies 15 minutes past
    // a full hour, yet t0 + 3'599'999 is still inside and t0 + 3'600'000 is the first moment
    // outside.
    TradeModel inside{t0 + 3'599'999, "30", "1", "eth_usdt", true};
    s.didReceiveTradeRecentDatas({inside}, true, "eth_usdt");
    EXPECT_EQ(s.candles()->back().close, 30);
    EXPECT_EQ(s.candles()->back().high, 30);
    TradeModel next{t0 + 3'600'000, "20", "1", "eth_usdt", false};
    s.didReceiveTradeRecentDatas({next}, false, "eth_usdt");
    // This also shows that the trade opens no candle of its own, since back() would then read 20.
    // It still counts for the header price and the trade list.
    EXPECT_EQ(s.candles()->back().close, 30);
    EXPECT_EQ(s.lastPrice(), "20");
    EXPECT_EQ(s.tradeRows().size(), 2);
    // The settings repository outlives the page, and the tests that build a page without
    // FreshSettings do not reset it themselves.
    KlineSettingsLocalRepository::resetForTest();
}

// Checks the page's indicators against a calculation over the whole list. The flag alone would not
// show that a tail-only pass left the right numbers, and the numbers alone would not show which
// pass ran.
TEST(KLineMainPageState, ALivePushComputesOnlyTheNewestIndicatorsAndACorrectionAllOfThem)
{
    FifteenMinuteEth page;
    KLineMainPageState& s = page.s;
    const qint64 t0 = page.t0;
    QList<KLineEntityData> history;
    for (int i = 0; i < 40; ++i)
        history << candle(t0 + i * 900'000, 10 + i % 7);
    s.didReceiveKlineDatas(history, "15m", "eth_usdt");

    struct Case
    {
        const char* what;
        std::function<void(QList<KLineEntityData>&)> change;
        // True when the push touches just the end of the list: the indicators look backwards, so
        // earlier values stay valid. A change at index 5 reaches the MACD of the candles after it,
        // because its exponential averages carry old closes forward.
        bool tailOnly;
    } cases[] = {
        {"the newest candle moves", [](auto& h) { h.last().close = 13.5; }, true},
        {"a new candle opens", [&](auto& h) { h << candle(t0 + 40 * 900'000, 12); }, true},
        {"an older candle is corrected", [](auto& h) { h[5].close = 30; }, false},
    };
    // The changes pile up on one history. The first moves the last close from 14 to 13.5, the
    // second adds a 41st candle behind it, and the third raises close 5 from 15 to 30 in that
    // longer list.
    for (const Case& c : cases) {
        c.change(history);
        s.didReceiveKlineDatas(history, "15m", "eth_usdt");
        EXPECT_EQ(s.indicatorsTailOnly(), c.tailOnly) << c.what;
        KLineList whole = KlineChartData::toCandles(history);
        IndicatorCalculator().calculate(whole, KlineChartData::storedParams());
        const KLineList& shown = *s.candles();
        // Ends the test on a mismatch, because the loop indexes shown by the size of whole.
        ASSERT_EQ(shown.size(), whole.size()) << c.what;
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(shown[i].close, whole[i].close) << c.what << " " << i;
            // Both optionals are dereferenced below, so a candle without them has to end the test.
            // Even the earliest candles must carry them.
            ASSERT_TRUE(shown[i].maValues && shown[i].macdDif) << c.what << " " << i;
            // Indicators get a tolerance because continuing from stored values and computing
            // afresh can differ in the last floating-point digits. The close is not computed and
            // is compared exactly.
            for (size_t k = 0; k < whole[i].maValues->size(); ++k)
                EXPECT_NEAR(shown[i].maValues->at(k), whole[i].maValues->at(k), 1e-9) << c.what << " " << i;
            EXPECT_NEAR(*shown[i].macdDif, *whole[i].macdDif, 1e-9) << c.what << " " << i;
        }
    }
    KlineSettingsLocalRepository::resetForTest();
}

// A live candle moves the chart only: the page's state (tabs, loading, favourite) is told again only
// when loading ends or fails.
TEST(KLineMainPageState, OnlyTheEndOfALoadTellsThePageStateNotEachLiveCandle)
{
    FifteenMinuteEth page;
    KLineMainPageState& s = page.s;
    const qint64 t0 = page.t0;
    // The spies are attached after the page has its symbol and interval, so signals from that
    // setup are not counted.
    QSignalSpy state(&s, &KLineMainPageState::stateChanged);
    QSignalSpy candles(&s, &KLineMainPageState::candlesChanged);
    struct Case
    {
        const char* what;
        std::function<void()> push;
        int stateNotes;
        bool loading, failed;
    } cases[] = {
        {"the first candles end the load", [&] { s.didReceiveKlineDatas({candle(t0, 10)}, "15m", "eth_usdt"); }, 1, false, false},
        {"the newest candle moves", [&] { s.didReceiveKlineDatas({candle(t0, 11)}, "15m", "eth_usdt"); }, 0, false, false},
        {"a new candle opens", [&] { s.didReceiveKlineDatas({candle(t0, 11), candle(t0 + 900'000, 12)}, "15m", "eth_usdt"); }, 0, false, false},
        {"a load fails", [&] { s.loadKlineDatasFailure(); }, 1, false, true},
        {"candles after the failure", [&] { s.didReceiveKlineDatas({candle(t0, 13)}, "15m", "eth_usdt"); }, 1, false, false},
    };
    // The rows share one page and depend on their order: the second is quiet because the first has
    // already ended the load, and the last tells the state because it clears the failure before
    // it.
    for (const Case& c : cases) {
        state.clear();
        candles.clear();
        c.push();
        EXPECT_EQ(state.size(), c.stateNotes) << c.what;
        // Holds for the failed load too, although that row brings no candles.
        EXPECT_EQ(candles.size(), 1) << c.what;
        EXPECT_EQ(s.isLoading(), c.loading) << c.what;
        EXPECT_EQ(s.isLoadFailed(), c.failed) << c.what;
    }
    KlineSettingsLocalRepository::resetForTest();
}

TEST(KLineMainPageState, OnlyATradeAtANewPriceTellsTheHeader)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    // Before the first ticker a trade moves nothing: the header has no value to change.
    s.didReceiveTradeRecentDatas({TradeModel{1000, "10", "1", "eth_usdt", false}}, true, "eth_usdt");
    EXPECT_EQ(s.lastPrice(), "--");
    TickerModel first;
    first.symbol = "eth_usdt";
    first.lastPrice = "10";
    s.didReceiveTickerData(first);
    // Attached after the first ticker, so the step from "--" to "10" is not counted and the rows
    // start from a price of 10.
    QSignalSpy header(&s, &KLineMainPageState::lastPriceChanged);
    struct Case
    {
        qint64 time;
        const char* price;
        int told;
        const char* shown;
        int sign;
    } cases[] = {
        {2000, "10", 0, "10", 0},
        {3000, "11", 1, "11", 1},
        {4000, "11", 0, "11", 1},
        {5000, "9", 1, "9", -1},
    };
    // The sign keeps the direction of the last real move: 11 after 11 stays at 1, and 9 after 11
    // gives -1. The trades' last field is false throughout, so the sign cannot come from it.
    for (const Case& c : cases) {
        header.clear();
        s.didReceiveTradeRecentDatas({TradeModel{c.time, c.price, "1", "eth_usdt", false}}, false, "eth_usdt");
        EXPECT_EQ(header.count(), c.told) << c.time;
        EXPECT_EQ(s.lastPrice(), c.shown) << c.time;
        EXPECT_EQ(s.priceSign(), c.sign) << c.time;
        // The newest trade heads the list even when its price is unchanged and the header was told
        // nothing.
        EXPECT_EQ(s.tradeRows().first().toMap().value("price").toString(), c.shown) << c.time;
    }
}

// Each header figure tells only its own change: a ticker wakes the bindings of the figures it moved and
// no others. (The fiat line depends on the currency service, which the page test covers.)
TEST(KLineMainPageState, AHeaderFigureIsToldOnlyWhenItsTextChanges)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    // The names found below are gathered in this order, not in the order of emission, so the
    // expected lists have to follow it.
    const char* figures[] = {"lastPrice", "priceSign",   "changeText", "changeSign", "high",
                             "low",       "quoteVolume", "baseVolume", "markPrice"};
    const QMetaObject* meta = s.metaObject();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Spies on the notify signal behind each property. This works while no two figures share a
    // signal: with a common one, the step from 11 to 11.5 would report priceSign beside lastPrice.
    // The pointers are needed because a spy cannot be copied or moved.
    for (const char* name : figures)
        spies.push_back(std::make_unique<QSignalSpy>(&s, meta->property(meta->indexOfProperty(name)).notifySignal()));
    // The low and the closing "500" are fixed, so low and quoteVolume are expected from the first
    // ticker alone.
    const auto ticker = [](const char* close, const char* rate, const char* high, const char* volume) {
        return TickerModel{"eth_usdt", QString(rate), QString("8"), QString(high), QString(close), QString(volume), QString("500")};
    };
    FuturesMarkIndexPrice mark{QString("eth_usdt"), QString("10.5"), 0, MarkIndexKind::markPrice};
    struct Case
    {
        const char* what;
        std::function<void()> push;
        QStringList told;
    } cases[] = {
        {"the first ticker", [&] { s.didReceiveTickerData(ticker("10", "0.005", "12", "40")); },
         {"lastPrice", "changeText", "changeSign", "high", "low", "quoteVolume", "baseVolume"}},
        {"the same ticker again", [&] { s.didReceiveTickerData(ticker("10", "0.005", "12", "40")); }, {}},
        {"the price moves", [&] { s.didReceiveTickerData(ticker("11", "0.005", "12", "40")); }, {"lastPrice", "priceSign"}},
        {"it moves on the same way", [&] { s.didReceiveTickerData(ticker("11.5", "0.005", "12", "40")); }, {"lastPrice"}},
        {"more is traded", [&] { s.didReceiveTickerData(ticker("11.5", "0.005", "12", "41")); }, {"baseVolume"}},
        {"the rate moves", [&] { s.didReceiveTickerData(ticker("11.5", "0.006", "12", "41")); }, {"changeText"}},
        {"the rate turns negative", [&] { s.didReceiveTickerData(ticker("11.5", "-0.006", "12", "41")); },
         {"changeText", "changeSign"}},
        {"a new high", [&] { s.didReceiveTickerData(ticker("11.5", "-0.006", "13", "41")); }, {"high"}},
        {"a mark price", [&] { s.didReceiveMarkIndexPriceData(mark); }, {"markPrice"}},
    };
    // From the third row on, each ticker differs from the one before in a single value, so the
    // rows cannot be reordered. Going from 10 to 11 turns the sign from 0 to 1; going on to 11.5
    // leaves it there.
    for (const Case& c : cases) {
        for (auto& spy : spies)
            spy->clear();
        c.push();
        QStringList told;
        // A figure signalled twice is listed twice and fails the comparison, so repeated signals
        // are caught as well as needless ones.
        for (size_t i = 0; i < spies.size(); ++i)
            for (int n = 0; n < spies[i]->count(); ++n)
                told << figures[i];
        EXPECT_EQ(told.join(u','), c.told.join(u',')) << c.what;
    }
    // The mark price came last and must have left the ticker's figures alone; the rate -0.006
    // reads as -0.60%.
    EXPECT_EQ(s.lastPrice(), "11.5");
    EXPECT_EQ(s.changeText(), "-0.60%");
    EXPECT_EQ(s.high(), "13");
    EXPECT_EQ(s.markPriceText(), "10.5");
}

} // namespace kline_state_test
