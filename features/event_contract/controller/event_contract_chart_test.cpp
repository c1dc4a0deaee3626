// The chart on its own, with a host the test steers: the first delivery at once and later ones 800 ms
// after the latest, deliveries of another symbol or interval, the page hidden and the locale pause,
// the interval choice, the entry lines' count and nothing after close. No follow is started: the
// host's symbol is empty when load() runs.
#include "features/event_contract/controller/event_contract_chart.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/event_contract_test_support.h"

#include <QSignalSpy>

namespace {

class EventContractChartTest : public EventContractSandboxTest
{
protected:
    void SetUp() override
    {
        EventContractSandboxTest::SetUp();
        chart = std::make_unique<EventContractChart>(EventContractChart::Host{
            .symbol = [this] { return symbol; },
            .burstPaused = [this] { return paused; },
            .pageOnScreen = [this] { return onScreen; },
            .lines = [this] { return std::vector<PositionEntity>(size_t(lines)); },
            .pricePrecision = [] { return 2; },
        });
        chart->load(); // no symbol yet: awaiting the first delivery, following nothing
        symbol = QStringLiteral("btc_usdt");
    }
    void TearDown() override
    {
        chart.reset();
        EventContractSandboxTest::TearDown();
    }
    static QList<KLineEntityData> candles(int n)
    {
        QList<KLineEntityData> out;
        for (int i = 0; i < n; ++i) {
            KLineEntityData d;
            d.open = d.close = d.high = d.low = 65000 + i;
            d.time = 1'767'225'600'000 + i * 180'000;
            out << d;
        }
        return out;
    }

    QString symbol;
    bool paused = false, onScreen = true;
    int lines = 0;
    std::unique_ptr<EventContractChart> chart;
};

TEST_F(EventContractChartTest, ShowsTheFirstDeliveryAtOnceAndCoalescesTheRest)
{
    QSignalSpy data(chart.get(), &EventContractChart::klineDataChanged);
    // Another symbol or interval changes nothing, however it is delivered.
    chart->didReceiveKlineDatas(candles(2), "3m", "eth_usdt");
    chart->didReceiveHistoryKlineDatas(candles(2), "5m", "btc_usdt");
    EXPECT_EQ(data.count(), 0);

    chart->didReceiveHistoryKlineDatas(candles(2), "3m", "BTC_USDT");
    EXPECT_EQ(data.count(), 1) << "the first, at once";
    EXPECT_EQ(chart->klineCandleCount(), 2);
    EXPECT_FALSE(chart->klineLoading());

    chart->didReceiveKlineDatas(candles(3), "3m", "btc_usdt");
    advance(700);
    chart->didReceiveKlineDatas(candles(4), "3m", "btc_usdt"); // restarts the wait
    advance(799);
    EXPECT_EQ(chart->klineCandleCount(), 2);
    advance(1);
    EXPECT_EQ(chart->klineCandleCount(), 4);
    EXPECT_EQ(data.count(), 2);

    chart->loadKlineDatasFailure();
    EXPECT_EQ(chart->klineCandleCount(), 0);
    EXPECT_FALSE(chart->klineLoading());
}

TEST_F(EventContractChartTest, WaitsWhileHiddenDropsDuringThePauseAndAfterClose)
{
    chart->didReceiveKlineDatas(candles(2), "3m", "btc_usdt");
    QSignalSpy data(chart.get(), &EventContractChart::klineDataChanged);

    // Hidden: the newest waits with no timer and shows at once on the return.
    onScreen = false;
    chart->didReceiveKlineDatas(candles(3), "3m", "btc_usdt");
    chart->didReceiveKlineDatas(candles(5), "3m", "btc_usdt");
    advance(2000);
    EXPECT_EQ(data.count(), 0);
    onScreen = true;
    chart->applyPending();
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(chart->klineCandleCount(), 5);
    chart->applyPending();
    EXPECT_EQ(data.count(), 1) << "nothing waits any more";

    // The locale pause drops deliveries, and drops what waited when it began.
    chart->didReceiveKlineDatas(candles(6), "3m", "btc_usdt");
    paused = true;
    chart->cancelThrottle();
    chart->didReceiveKlineDatas(candles(7), "3m", "btc_usdt");
    advance(1000);
    paused = false;
    EXPECT_EQ(chart->klineCandleCount(), 5);

    chart->close();
    chart->didReceiveKlineDatas(candles(8), "3m", "btc_usdt");
    chart->loadKlineDatasFailure();
    advance(1000);
    EXPECT_EQ(chart->klineCandleCount(), 5);
    EXPECT_EQ(data.count(), 1);
}

TEST_F(EventContractChartTest, IntervalChoiceAndEntryLinesHaveTheirOwnSignals)
{
    QSignalSpy interval(chart.get(), &EventContractChart::klineIntervalChanged);
    QSignalSpy positions(chart.get(), &EventContractChart::klinePositionsChanged);
    EXPECT_EQ(chart->klineIntervalLabels().size(), 7);
    EXPECT_EQ(chart->klineIntervalIndex(), 1) << "3 minutes first";
    for (int index : {-1, 7, 1})
        chart->onKlineIntervalSelected(index);
    EXPECT_EQ(interval.count(), 0) << "out of range, or the one chosen";
    chart->onKlineIntervalSelected(4);
    EXPECT_EQ(interval.count(), 1);
    EXPECT_EQ(chart->klineInterval(), KlineInterval::minute30);
    chart->didReceiveKlineDatas(candles(2), "3m", "btc_usdt");
    EXPECT_EQ(chart->klineCandleCount(), 0) << "a delivery of the interval left";

    lines = 2;
    chart->positionsChanged();
    EXPECT_EQ(positions.count(), 1);
    EXPECT_EQ(chart->klinePositionCount(), 2);
    chart->positionsChanged(false); // the index price moved: the chart item only
    EXPECT_EQ(positions.count(), 1);
}

// One line per open prediction of the shown pair, labelled by its strike and stake; a pair matched
// by id when its name is missing; nothing for another pair or without any price.
TEST_F(EventContractChartTest, EntryLinesCarryTheStrikeAndTheStake)
{
    EventContractSymbolListItem btc;
    btc.id = 7;
    btc.symbol = QStringLiteral("btc_usdt");
    btc.pricePrecision = 2;
    struct Case { const char* symbol; const char* symbolId; double strike; double stake; bool higher; const char* amount; };
    const Case cases[] = {
        {"btc_usdt", "", 65000.5, 12.5, true, "12.50 USDT"},
        {"", "7", 1234.567, 12, false, "12 USDT"},
        {"BTC_USDT", "", 3, -1, true, "-- USDT"},
        {"eth_usdt", "", 3000, 10, true, nullptr},
        {"btc_usdt", "", 0, 10, true, nullptr}, // neither strike nor index price yet
    };
    QList<EventContractPosition> open;
    for (const Case& c : cases) {
        EventContractPosition p;
        p.id = QString::number(open.size() + 1);
        p.symbol = QString::fromLatin1(c.symbol);
        p.symbolId = QString::fromLatin1(c.symbolId);
        p.strikePrice = c.strike;
        p.stakeAmount = c.stake;
        p.isHigher = c.higher;
        p.expireTime = Clock::instance().nowMs() + 3'600'000;
        open << p;
    }
    EventContractController controller;
    controller.seedForTest({btc}, QStringLiteral("btc_usdt"), open);
    const auto lines = controller.eventContractKlinePositions();
    ASSERT_EQ(lines.size(), 3u);
    const char* prices[] = {"65000.50", "1234.56", "3.00"};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].labelText, "Entry price line :");
        EXPECT_EQ(lines[i].pnlText, prices[i]);
        EXPECT_EQ(lines[i].amountText, cases[i].amount);
        EXPECT_EQ(lines[i].pnlSign, 0);
        EXPECT_EQ(lines[i].direction, cases[i].higher ? OrderDirection::buy : OrderDirection::sell);
    }
}

} // namespace
