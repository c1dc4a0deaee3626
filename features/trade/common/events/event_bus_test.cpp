/*
 * Checks sticky event delivery, the navigation helpers that build on it, and the interval, market
 * and naming functions. The helpers select a tab through an installed hook and post a sticky
 * event, so a page created later can still pick up the request. The bus and the hooks outlive a
 * single test, so they are cleared at its end. Delivery is asynchronous, so the tests pump events
 * before they check what a listener received.
 */
#include "common/service/routing_fixture_test.h"
#include "common/service/event_bus.h"
#include "features/trade/common/utils/trade_route_helper.h"

#include <QTest>

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

class EventBusTest : public ::testing::Test
{
protected:
    // Sticky events left on the bus would otherwise be replayed to the sticky listeners of the
    // next test.
    void TearDown() override { eventBus().resetForTest(); }
};

TEST_F(EventBusTest, ALateStickyListenerGetsEveryEventOfItsTypeInOrder)
{
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("eth_usdt"), std::nullopt}, true);
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("btc_usdt"), QStringLiteral("SELL")}, true);
    // A sticky event of another type, which must not show up in seen.
    eventBus().fire(FuturesTabSelectEvent{KlineMarketType::uType, QStringLiteral("sol_usdt")}, true);
    QStringList seen;
    // A missing side becomes empty text, so the first event reads "eth_usdt/" and the second
    // "btc_usdt/SELL".
    Subscription sub = eventBus().onSticky<TradeTabSelectEvent>(
        [&](const TradeTabSelectEvent& e) { seen << e.symbol + u'/' + e.side.value_or(QString()); });
    EXPECT_TRUE(seen.isEmpty()) << "delivery waits for the next loop turn";
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("eth_usdt/"), QStringLiteral("btc_usdt/SELL")}));

    // New sticky events still arrive; plain ones do not reach sticky listeners and the other way round.
    int plain = 0;
    Subscription plainSub = eventBus().on<TradeTabSelectEvent>([&](const TradeTabSelectEvent&) { ++plain; });
    // Fired without the sticky argument, this one reaches only plainSub. The sticky sol_usdt event
    // reaches only sub, so plain ends at 1 and seen grows from 2 to 3.
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("xrp_usdt"), std::nullopt});
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("sol_usdt"), std::nullopt}, true);
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(seen.last(), QStringLiteral("sol_usdt/"));
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(plain, 1);

    // After the cancel a further sticky event must leave seen at 3.
    sub.cancel();
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("x"), std::nullopt}, true);
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(EventBusTest, NavigationPostsStickyTabEvents)
{
    setTradeTabSwitcher({});
    // With an empty switcher the helper posts no event either; a sticky one would reach the
    // listener below and make futures 1.
    goFutureUTradePage(QStringLiteral("btc_usdt")); // no tab shell: nothing
    int futures = 0;
    Subscription f = eventBus().onSticky<FuturesTabSelectEvent>([&](const FuturesTabSelectEvent&) { ++futures; });
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(futures, 0);

    QList<TradeTabItem> tabs;
    setTradeTabSwitcher([&](TradeTabItem t) { tabs << t; });
    goSpotTradePage(QStringLiteral("eth_usdt"));
    goSpotTradePage(QStringLiteral("btc_usdt"), QStringLiteral("BUY"));
    goFutureUTradePage(QStringLiteral("btc_usdt"));
    QString symbol;
    // Subscribed after both spot calls, so it receives eth_usdt and then btc_usdt, and the second
    // overwrites the first.
    Subscription s = eventBus().onSticky<TradeTabSelectEvent>([&](const TradeTabSelectEvent& e) { symbol = e.symbol; });
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(symbol, QStringLiteral("btc_usdt")) << "a page created later ends on the last requested symbol";
    EXPECT_EQ(futures, 1);
    EXPECT_EQ(tabs, (QList<TradeTabItem>{TradeTabItem::spot, TradeTabItem::spot, TradeTabItem::contract}));
    // The installed hook captures the local tabs by reference, so it has to go before the test
    // returns.
    setTradeTabSwitcher({});

    EXPECT_EQ(TradeRoutes::kLineMainNamed(QStringLiteral("btc_usdt"), KlineMarketType::spot),
              QStringLiteral("/trade/kline-main?type=SPOT&symbol=btc_usdt"));
}

// Adds to the routing fixture the two pages these tests open and clears the hooks they install.
class TradeNavigationTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        Router::instance().addRoute(GetPage(QStringLiteral("/trade/event-contract"), QUrl(QStringLiteral("qrc:/p.qml"))));
        Router::instance().addRoute(GetPage(QStringLiteral("/a"), QUrl(QStringLiteral("qrc:/p.qml"))));
    }
    void TearDown() override
    {
        // The hooks may hold lambdas that refer to locals of the finished test, so they are
        // emptied before the base fixture is torn down.
        setTradeTabSwitcher({});
        setEventContractEntryRefresher({});
        setEventContractEntryHooks({});
        setDepositSheetOpener({});
        eventBus().resetForTest();
        RoutingTest::TearDown();
    }
    // Lets an asynchronous navigation finish: the first pump runs what is already queued, the
    // second what became due when the clock advanced.
    void settle()
    {
        runFrame();
        pumpEvents();
        advance(10);
        pumpEvents();
    }
};

TEST_F(TradeNavigationTest, EventContractEntryEmbedsOrOpensTheStandalonePage)
{
    // This subscription lives through all the cases below, so posted is set back to 0 at the start
    // of each.
    int posted = 0;
    Subscription sub = eventBus().onSticky<FuturesEventContractTabSelectEvent>(
        [&](const FuturesEventContractTabSelectEvent&) { ++posted; });

    goEventContractEmbeddedInContractTab(); // no tab shell yet: nothing
    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("/")});

    QList<TradeTabItem> tabs;
    setTradeTabSwitcher([&](TradeTabItem t) { tabs << t; });
    goEventContractEmbeddedInContractTab();
    EXPECT_EQ(top(), QStringLiteral("/login")) << "a guest signs in first";
    EXPECT_TRUE(tabs.isEmpty());

    // Removes the login page, so the cases start from the root.
    Router::instance().popUntil(QStringLiteral("/"));
    signIn();
    struct Case
    {
        // Names the case in the failure messages.
        const char* what;
        std::function<QCoro::Task<bool>()> refresher;
        bool shownBefore; // the entry flag as the last refresh left it
        bool embedded;
    };
    // The co_return is never reached, but it makes the lambda a coroutine. Without it the
    // exception would leave the call itself instead of arriving through the awaited task.
    const auto failing = []() -> QCoro::Task<bool> { throw std::runtime_error("offline"); co_return true; };
    // A refresh that succeeds decides alone, whatever the flag was. One that fails falls back to
    // the flag, and with no refresher the standalone page opens even though the flag is true.
    const Case cases[] = {
        {"entry on", []() -> QCoro::Task<bool> { co_return true; }, false, true},
        {"entry off", []() -> QCoro::Task<bool> { co_return false; }, true, false},
        {"refresh fails, the entry was on", failing, true, true},
        {"refresh fails, the entry was off", failing, false, false},
        {"no event-contract module", {}, true, false},
    };
    for (const auto& c : cases) {
        // Puts a page above the root, so the stack checks below also prove that the helper removes
        // it in both outcomes.
        Router::instance().toNamed(QStringLiteral("/a"));
        tabs.clear();
        posted = 0;
        setEventContractEntryRefresher(c.refresher);
        // Copied into a local so that the hook can capture the value itself.
        const bool shown = c.shownBefore;
        setEventContractEntryHooks(EventContractEntry{[shown] { return shown; }, {}});
        goEventContractEmbeddedInContractTab();
        settle();
        // The contract tab is selected in both outcomes; only the sticky event and the page stack
        // differ.
        EXPECT_EQ(tabs, QList<TradeTabItem>{TradeTabItem::contract}) << c.what;
        EXPECT_EQ(posted, c.embedded ? 1 : 0) << c.what;
        if (c.embedded) {
            EXPECT_EQ(stackNames(), QStringList{QStringLiteral("/")}) << c.what;
        } else {
            EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/trade/event-contract")})) << c.what;
            // The standalone page is told where it was opened from.
            EXPECT_EQ(Router::instance().top()->arguments.toMap().value(QStringLiteral("source")).toString(),
                      QStringLiteral("deep_link"))
                << c.what;
        }
        Router::instance().popUntil(QStringLiteral("/"));
    }
}

TEST_F(TradeNavigationTest, RechargeOpensTheDepositSheetWhenOneIsInstalled)
{
    // Must neither fail nor be remembered: opened counts only the second call and ends at 1.
    goRechargePage(); // no deposit module: nothing happens
    int opened = 0;
    setDepositSheetOpener([&](qint64, const QString&) { ++opened; });
    goRechargePage();
    EXPECT_EQ(opened, 1);
}

TEST(KlineKinds, IntervalsAndMarketTypes)
{
    using namespace kline_interval;
    // Interval texts differ by case alone here, so a comparison that ignores case would mix up the
    // month and the minute.
    EXPECT_EQ(fromString(QStringLiteral("1M")), KlineInterval::month1);
    EXPECT_EQ(fromString(QStringLiteral("1m")), KlineInterval::minute1);
    EXPECT_EQ(fromString(QStringLiteral("15M")), KlineInterval::minute15);
    EXPECT_EQ(fromString(std::nullopt), KlineInterval::minute15);
    // Spot offers the 17 futures intervals without day2.
    EXPECT_EQ(spotCases().size(), 16);
    EXPECT_FALSE(spotCases().contains(KlineInterval::day2));
    EXPECT_EQ(futuresDefaultSortedCases().size(), 17);
    // 30 days of 86400000 ms; the result does not fit a signed 32-bit integer.
    EXPECT_EQ(millisecondsRefreshTime(KlineInterval::month1), 2592000000LL);
    // "1" is no wire text, although the route parser below accepts it as spot.
    EXPECT_FALSE(klineMarketTypeFromWire(QStringLiteral("1")).has_value());
    EXPECT_EQ(klineMarketTypeFromWire(QStringLiteral("5")), KlineMarketType::cType);
    // Routes and links name spot by either text; other kinds only by their wire text.
    for (const auto& [text, type] : std::vector<std::pair<QString, std::optional<KlineMarketType>>>{
             {"1", KlineMarketType::spot}, {"SPOT", KlineMarketType::spot}, {"2", KlineMarketType::uType},
             {"9", KlineMarketType::margin}, {"uType", std::nullopt}, {"spot", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(klineMarketTypeFromRoute(text), type) << text.toStdString();
    EXPECT_EQ(regularPriceUnit(KlineMarketType::simCType), QStringLiteral("USD"));
    EXPECT_EQ(regularPriceUnit(KlineMarketType::forceType), QStringLiteral("USDT"));
    // The key ends in the number of the market kind, 2 for uType, and the second argument, 7.
    EXPECT_EQ(appLocalKey(KlineMarketType::uType, 7), QStringLiteral("kFuturesAmountType-2-7"));
    // A delivery contract "btc_usdt 240628" shows its month and day.
    EXPECT_EQ(getPerpetualName(true, QStringLiteral("NEXT_QUARTER"), QStringLiteral("btc_usdt 240628"),
                               QStringLiteral("btc_usdt")),
              QStringLiteral("0628"));
    // The part after the symbol has five digits here and comes back whole, while the six digits
    // 240628 above lose their year.
    EXPECT_EQ(getPerpetualName(true, QStringLiteral("DELIVERY"), QStringLiteral("ab 12345"), QStringLiteral("ab")),
              QStringLiteral("12345"));
    EXPECT_TRUE(getPerpetualName(false).isEmpty());
    // Margin names get a slash between the upper-case coins, uType names are joined without one.
    EXPECT_EQ(getSliderViewShowName(KlineMarketType::margin, QStringLiteral("eth_usdt")), QStringLiteral("ETH/USDT"));
    EXPECT_EQ(getSliderViewShowName(KlineMarketType::uType, QStringLiteral("btc_usdt")), QStringLiteral("BTCUSDT"));
    // For "PREDICT" the name is the title in the last argument, and the symbol "x" is not used.
    EXPECT_EQ(getSliderViewShowName(KlineMarketType::uType, QStringLiteral("x"), std::nullopt, QStringLiteral("PREDICT"),
                                    std::nullopt, QStringLiteral("Will it")),
              QStringLiteral("Will it"));
}

} // namespace
