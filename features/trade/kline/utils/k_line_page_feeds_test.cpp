// The K-line page's rules on their own: a trade on the last candle, accepted symbols, merge steps,
// the positions' floored profit at the page's own price, and order-book rows that never go back.
#include "features/trade/kline/utils/k_line_page_feeds.h"

#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/kline/widgets/open_quotation_countdown_widget_state.h"
#include "common/service/event_bus.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace KlinePageFeeds;

namespace {

// The candle's high is 110, its low 90 and its close 105, the figures a refused trade has to leave
// untouched.
KLineList oneCandle(qint64 time)
{
    return {KLineEntity::fromCustom(100, 110, 90, 105, 1, std::nullopt, time)};
}

// A period holds its first millisecond and not its end: with t0 = 1,000,000 and a span of 60,000,
// trades from 1,000,000 to 1,059,999 count, and 1,060,000 belongs to the next candle. An accepted
// trade sets the close and can only widen the high and low.
TEST(KlineTradeOnCandle, OnlyTradesInsideTheLastPeriodMoveIt)
{
    constexpr qint64 t0 = 1'000'000, span = 60'000;
    struct Case
    {
        qint64 time;
        double price;
        bool changes;
        double close, high, low;
    } cases[] = {
        {t0, 107, true, 107, 110, 90},               // at the period's start
        {t0 + span - 1, 120, true, 120, 120, 90},     // above the high: the high widens
        {t0 + 30'000, 80, true, 80, 110, 80},         // below the low
        {t0 + span, 130, false, 105, 110, 90},        // the next period's first trade
        {t0 - 1, 130, false, 105, 110, 90},           // an older trade
    };
    for (const Case& c : cases) {
        // The function edits the list in place, so each case needs a fresh candle; otherwise the
        // 120 of one case would still be the high in the next.
        KLineList candles = oneCandle(t0);
        EXPECT_EQ(applyTradeToLastCandle(candles, c.price, c.time, span), c.changes) << c.time;
        EXPECT_EQ(candles.back().close, c.close) << c.time;
        EXPECT_EQ(candles.back().high, c.high) << c.time;
        EXPECT_EQ(candles.back().low, c.low) << c.time;
    }
    // With no candle at all there is nothing to move, and the call answers false instead of
    // reading a last element.
    KLineList none;
    EXPECT_FALSE(applyTradeToLastCandle(none, 1, t0, span));
}

TEST(KlineRouteSymbol, OnlyPlainOrKnownSymbolsAreTaken)
{
    // Both market configs are reset so that the outcome rests on the text alone, not on symbols
    // another test loaded.
    SpotMarketConfigRepository::resetForTest();
    FuturesMarketConfigRepository::resetForTest();
    // An accepted text comes back trimmed and in lower case. One with a path, query, percent or
    // inner-space character is refused whole rather than cut down to its good part.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"BTC_USDT", QString("btc_usdt")},
        {" eth_usdt ", QString("eth_usdt")},
        {"1000pepe_usdt", QString("1000pepe_usdt")},
        {"../btc_usdt", std::nullopt},
        {"btc_usdt/../../v1/user", std::nullopt},
        {"btc_usdt?x=1", std::nullopt},
        {"btc usdt", std::nullopt},
        {"btc%2fusdt", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, want] : cases) {
        EXPECT_EQ(acceptedSymbol(text, KlineMarketType::spot), want) << text.toStdString();
        EXPECT_EQ(acceptedSymbol(text, KlineMarketType::uType), want) << text.toStdString();
    }
}

// The first argument is the exponent of the finest step and the second the number of steps, each
// ten times the one before: (2, 3) gives 0.01, 0.1 and 1. A negative exponent goes above one, so
// -2 is 100, and an exponent as large as 40 yields a dash.
TEST(KlineDepthSteps, TenToTheMinusExponent)
{
    EXPECT_EQ(depthStepTexts(4, 5), (QStringList{"0.0001", "0.001", "0.01", "0.1", "1"}));
    EXPECT_EQ(depthStepTexts(2, 3), (QStringList{"0.01", "0.1", "1"}));
    EXPECT_EQ(depthStepText(0), "1");
    EXPECT_EQ(depthStepText(-2), "100");
    EXPECT_EQ(depthStepText(40), "-");
}

TEST(KlinePositionPnl, ProfitTextsAreFlooredWithTheirSign)
{
    EXPECT_EQ(profitText(Decimal::fromString("-1.234"), 2), "-1.24");
    EXPECT_EQ(profitText(Decimal::fromString("1.239"), 2), "+1.23");
    EXPECT_EQ(profitText(Decimal(), 2), "+0.00");
    EXPECT_EQ(profitText(Decimal::fromString("12.9"), 0), "+12");
}

// One contract is 0.001 of the base coin, so 1000 contracts make exactly 1 coin and the expected
// figures can be worked out by hand.
FuturesSymbolModel feedContract()
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.contractSize = 0.001;
    m.contractSizeString = "0.001";
    m.quoteCoinDisplayPrecision = 2;
    m.pricePrecision = 1;
    return m;
}

// An isolated long; the size is a number of contracts, not of coins.
FuturesPosition longOf(const char* size, const char* entry)
{
    FuturesPosition p;
    p.symbol = QString("btc_usdt");
    p.positionSide = QString("LONG");
    p.positionType = QString("ISOLATED");
    p.positionSize = QString(size);
    p.entryPrice = QString(entry);
    p.isolatedMargin = QString("10");
    return p;
}

// The long is 1000 × 0.001 = 1 coin entered at 50000. The mark price of 49000 gives -1000.00 and
// the latest price of 50500 gives +500.00, so the sign alone shows which price was used.
TEST(KlinePositionPnl, TakenAtThePagesOwnPriceOfTheStoredKind)
{
    PnlInputs in;
    in.marketType = KlineMarketType::uType;
    in.symbol = "btc_usdt";
    in.config = feedContract();
    in.lastPrice = Decimal::fromString("50500");
    in.markPrice = Decimal::fromString("49000");
    in.labelText = "Unrealized PnL";
    QList<FuturesPosition> positions{longOf("1000", "50000")};
    // A position in another symbol, there to be filtered out: the result keeps one entry until
    // asServed is set.
    FuturesPosition other = longOf("5", "1");
    other.symbol = QString("eth_usdt");
    positions.append(other);

    // 0 and nothing stored mean the mark price; 1 the latest price.
    struct Case
    {
        std::optional<qint64> code;
        QString pnl;
        int sign;
    } cases[] = {{std::nullopt, "-1000.00", -1}, {0, "-1000.00", -1}, {1, "+500.00", 1}};
    for (const Case& c : cases) {
        in.priceCode = c.code;
        const auto marks = positionEntities(positions, in);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].pnlText, c.pnl);
        EXPECT_EQ(marks[0].pnlSign, c.sign);
        EXPECT_EQ(marks[0].price, 50000);
        EXPECT_EQ(marks[0].direction, OrderDirection::buy);
    }
    // No mark price yet: the profit stays zero rather than taken at some other price.
    in.priceCode = 0;
    // The latest price is still set here, so a fallback to it would show up as +500.00.
    in.markPrice.reset();
    const auto marks = positionEntities(positions, in);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].pnlText, "+0.00");
    EXPECT_EQ(marks[0].pnlSign, 0);
    // The landscape page draws the positions as the server returned them.
    in.asServed = true;
    // With asServed the symbol filter is off, and the eth_usdt position is returned too.
    EXPECT_EQ(positionEntities(positions, in).size(), 2u);
    // The K-line pages give up on a size that is no whole number of contracts (their marks stay);
    // without a price to convert at, the size is shown as it came.
    positions.append(longOf("2.5", "50000"));
    // One fractional size withholds the whole result, not just its own entry: the other two
    // positions have whole counts and are still not returned.
    EXPECT_FALSE(positionEntitiesOfWholeCounts(positions, in).has_value());
    in.lastPrice.reset();
    ASSERT_TRUE(positionEntitiesOfWholeCounts(positions, in).has_value());
    // The order of the input is kept, so the last entry is the 2.5 position just appended.
    EXPECT_EQ(positionEntitiesOfWholeCounts(positions, in)->back().amountText, "2.5");
}

TEST(KlineDepthRows, AnOlderRecalculationNeverReplacesANewerOne)
{
    DepthRowsCalculator calc;
    std::vector<std::pair<std::function<QList<DepthItemWidgetModel>()>, std::function<void(QList<DepthItemWidgetModel>)>>> runs;
    // The runner only stores each job with its completion callback, so the test decides when, and
    // in which order, the calculations finish.
    calc.setRunner([&](auto work, auto done) { runs.emplace_back(std::move(work), std::move(done)); });
    QList<QString> shown;
    QObject::connect(&calc, &DepthRowsCalculator::rowsReady, [&](const QList<DepthItemWidgetModel>& rows) {
        // The first bid's price identifies the message a result came from, since each message
        // below has a different one.
        shown.append(rows.isEmpty() || !rows[0].buy ? QString() : rows[0].buy->price);
    });
    for (const char* price : {"1", "2", "3"}) {
        DepthRowsMessage m;
        m.bids = {DepthItemModel{price, "5", "5", 1, false}};
        calc.recalculate(m);
    }
    ASSERT_EQ(runs.size(), 3u);
    // Jobs finish in the order 2, 1, 3. Job 1 is older than what is already shown and is dropped;
    // job 3 is newer and gets through.
    runs[1].second(runs[1].first()); // the second finishes first
    runs[0].second(runs[0].first()); // then the first, late
    runs[2].second(runs[2].first());
    EXPECT_EQ(shown, (QList<QString>{"2", "3"}));
}

TEST(KlineDepthRows, FuturesAmountsAreConvertedOnceAPriceIsKnown)
{
    DepthRowsMessage m;
    m.marketType = KlineMarketType::uType;
    m.config = feedContract();
    m.unit = UnitType::amount;
    m.bids = {DepthItemModel{"50000.0", "2,000", "2,000", 0.5, true}};
    // Two asks against one bid: the longer side sets the row count, and the second row has no buy
    // side.
    m.asks = {DepthItemModel{"50001.0", "1000", "1000", 1, false}, DepthItemModel{"50002.0", "3", "3", 1, false}};
    QList<DepthItemWidgetModel> rows = recalculateDepthAmount(m);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].buy->amountAbbr, "2,000"); // no price yet: contracts as sent
    EXPECT_FALSE(rows[1].buy.has_value());
    // With a price set, contracts become coins: 2,000 × 0.001 = 2 and 1000 × 0.001 = 1. The comma
    // in the text is read as digit grouping.
    m.lastPrice = QString("50000");
    rows = recalculateDepthAmount(m);
    EXPECT_EQ(rows[0].buy->amountAbbr, "2");
    EXPECT_EQ(rows[0].sell->amountAbbr, "1");
    EXPECT_FALSE(rows[0].buy->isMine);
}

// ---- the opening countdown ------------------------------------------------------------------------

struct CountdownFixture : ::testing::Test
{
    ScopedVirtualClock time;
    // The server time is a sticky event, so without a reset before and after, one test's offset
    // would reach the countdowns of the next.
    void SetUp() override { EventBus::eventBus().resetForTest(); }
    void TearDown() override { EventBus::eventBus().resetForTest(); }
    qint64 now() { return time.clock().now().toMSecsSinceEpoch(); }
};

TEST_F(CountdownFixture, CountsOnTheServersClock)
{
    OpenQuotationCountdownWidgetState c;
    // 90,061 seconds are one day, one hour, one minute and one second, which puts 01 in each box.
    c.setOpenTime(now() + 90'061'000);
    EXPECT_EQ(c.boxes(), (QStringList{"01", "01", "01", "01"}));
    // The server is 5 s ahead of the device: the count drops by 5 at once.
    EventBus::eventBus().fire(SystemTimeNotification{now() + 5'000, 5'000}, true);
    // The event reaches the countdown only when events are pumped; the count is then 90,061 - 5 =
    // 90,056.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(c.seconds(), 90'056);
    time.advance(1'000);
    EXPECT_EQ(c.seconds(), 90'055);
    OpenQuotationCountdownWidgetState later; // made after the event, it still knows the offset
    later.setOpenTime(now() + 10'000);
    ScopedVirtualClock::pumpEvents();
    // Ten seconds on the device clock less the 5 second offset.
    EXPECT_EQ(later.seconds(), 5);
    OpenQuotationCountdownWidgetState far;
    far.setOpenTime(now() + 100LL * 86'400'000);
    // A box has two digits, so the day box stops at 99.
    EXPECT_EQ(far.boxes()[0], "99");
}

TEST_F(CountdownFixture, EndsOnceAndAtOnceWhenAlreadyDue)
{
    OpenQuotationCountdownWidgetState c;
    QSignalSpy finished(&c, &OpenQuotationCountdownWidgetState::finish);
    c.setOpenTime(now() + 3'000);
    // Ticks have come at 1,000 and 2,000 ms, the last leaving one second. The tick at 3,000 ms
    // falls in the next advance and ends the count.
    time.advance(2'999);
    EXPECT_EQ(finished.count(), 0);
    time.advance(1'000);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(c.timerRunning());
    time.advance(5'000);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(c.boxes(), (QStringList{"00", "00", "00", "00"}));

    for (qint64 openTime : {qint64(0), now() - 1}) {
        OpenQuotationCountdownWidgetState due;
        // The spy has to be attached before the time is set, because finish is emitted inside
        // setOpenTime when the time is already due.
        QSignalSpy ended(&due, &OpenQuotationCountdownWidgetState::finish);
        due.setOpenTime(openTime);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(due.seconds(), 0);
        EXPECT_FALSE(due.timerRunning());
    }
}

} // namespace
