/*
 * Checks the shared futures state notifiers, the providers derived from them and the open-futures
 * flags. Lookup functions return these objects by reference, so a value left by one case would be
 * visible to the next, and the fixture resets them after its cases. A case drives a notifier
 * through its update methods, then reads state() or counts calls to its subscriptions. The two
 * in-flight cases depend on call order: read the push counter, apply the push, then deliver the
 * list together with the counter read earlier.
 */
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
class FuturesStateTest : public ::testing::Test
{
protected:
    // GoogleTest runs this even when an ASSERT has left the test body early, so a failing case
    // does not hand its state to the next one.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
};

// The kind defaults to MARK, so index price cases must pass INDEX themselves.
FuturesPriceModel price(const char* s, const char* p, CoinSelectedPrice kind = CoinSelectedPrice::MARK)
{
    return FuturesPriceModel{QString::fromLatin1(s), QString::fromLatin1(p), 0, kind};
}

TEST_F(FuturesStateTest, EachMarketKindFindsItsState)
{
    // record is the kind whose notifier the lookup must return. Note that deCType lands on the
    // uType notifier, not on the cType one, while simUType and simCType keep notifiers of their
    // own.
    const struct { KlineMarketType kind; KlineMarketType record; } cases[] = {
        {KlineMarketType::uType, KlineMarketType::uType},       {KlineMarketType::deUType, KlineMarketType::uType},
        {KlineMarketType::forceType, KlineMarketType::uType},   {KlineMarketType::spot, KlineMarketType::uType},
        {KlineMarketType::margin, KlineMarketType::uType},      {KlineMarketType::cType, KlineMarketType::cType},
        {KlineMarketType::deCType, KlineMarketType::uType},     {KlineMarketType::simUType, KlineMarketType::simUType},
        {KlineMarketType::simCType, KlineMarketType::simCType},
    };
    for (const auto& c : cases) {
        // Addresses are compared because two separate notifiers with equal contents would pass a
        // comparison by value. The printed number names the failing row.
        EXPECT_EQ(&futuresStateProvider(c.kind), &futuresStateProvider(c.record)) << int(c.kind);
        EXPECT_EQ(futuresStateProvider(c.kind).state().marketType, c.record) << int(c.kind);
    }
    // Called without a kind, the lookup gives the uType notifier, still untouched here, so the
    // checks below pin its starting values.
    const FuturesState& s = futuresStateProvider().state();
    EXPECT_EQ(s.orderType, FuturesOrderType::MARKET);
    EXPECT_EQ(s.unitType, UnitType::usdtValue);
    EXPECT_TRUE(s.isCanPlaceOrder);
    EXPECT_EQ(s.markPriceM.priceType, CoinSelectedPrice::MARK);
    EXPECT_EQ(s.indexPriceM.priceType, CoinSelectedPrice::INDEX);
    EXPECT_FALSE(s.isOptional());
}

TEST_F(FuturesStateTest, FieldWatchersHearOnlyTheirField)
{
    FuturesSateNotifier& n = futuresStateProvider();
    int marks = 0, markM = 0, tickers = 0, units = 0, whole = 0;
    // The subscriptions are held in named variables because dropping one ends its callbacks, as
    // the end of this case shows.
    Subscription a = n.select(FuturesStateField::allMarkPriceMap, [&](const FuturesState&) { ++marks; });
    Subscription b = n.select(FuturesStateField::markPriceM, [&](const FuturesState&) { ++markM; });
    Subscription c = n.select(FuturesStateField::allCoinTickersMap, [&](const FuturesState&) { ++tickers; });
    Subscription d = n.select(FuturesStateField::unitType, [&](const FuturesState&) { ++units; });
    Subscription e = n.rx().listen([&](const FuturesState&) { ++whole; });

    // One call makes two changes, to the map and to markPriceM. Each field watcher hears its own
    // change once, while the listener on the whole state hears both.
    n.updateMarkPrice(price("btc_usdt", "100"));
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(markM, 1);
    EXPECT_EQ(whole, 2) << "the map, then the selected price";
    EXPECT_EQ(tickers, 0);
    EXPECT_EQ(units, 0);

    // A price for another symbol is added to the map beside btc_usdt but replaces markPriceM, and
    // brings marks to 2.
    n.updateMarkPrice(price("eth_usdt", "5"));
    EXPECT_EQ(n.state().allMarkPriceMap.size(), 2);
    EXPECT_EQ(n.state().markPriceM.s, QStringLiteral("eth_usdt")) << "filtering is the caller's";

    // usdtValue is already the starting unit, so this must be silent; the change to cont is the
    // first one heard.
    n.updateUnitType(UnitType::usdtValue);
    EXPECT_EQ(units, 0) << "same value: no change";
    n.updateUnitType(UnitType::cont);
    EXPECT_EQ(units, 1);

    // Unlike unitType, the map is not compared before notifying: an empty list still raises marks
    // from 2 to 3.
    n.updateAllMarkPriceList({});
    EXPECT_EQ(marks, 3) << "an equal copy still notifies";

    // Assigning an empty Subscription releases the old one. The next update must leave marks at 3
    // and still store the new price 101.
    a = Subscription();
    n.updateMarkPrice(price("btc_usdt", "101"));
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(n.state().allMarkPriceMap.value(QStringLiteral("btc_usdt")).p, QStringLiteral("101"));
}

TEST_F(FuturesStateTest, WatcherMayLeaveWhileBeingTold)
{
    FuturesSateNotifier& n = futuresStateProvider();
    int heard = 0;
    // Declared before it is assigned because the callback captures it by reference and must be
    // able to release it.
    Subscription self;
    self = n.select(FuturesStateField::sliderValue, [&](const FuturesState&) {
        ++heard;
        // The watcher removes itself during its own notification, so the notifier has to cope with
        // its watchers changing while it is calling them.
        self = Subscription();
    });
    n.apply({.sliderValue = 10});
    // 20 differs from 10, so silence here comes from the released subscription and not from an
    // unchanged value.
    n.apply({.sliderValue = 20});
    EXPECT_EQ(heard, 1);
}

TEST_F(FuturesStateTest, MergesKeepOrderAndEntries)
{
    FuturesSateNotifier& n = futuresStateProvider();
    const FuturesBalanceModel usdt{QStringLiteral("1"), QStringLiteral("usdt"), {}, {}, {}, QStringLiteral("1")};
    // This leaves one list entry, for usdt. The btc update must not add a second, and the later
    // usdt update with walletBalance 9 must rewrite the entry at index 0.
    n.updateBalanceM(usdt);
    ASSERT_EQ(n.state().balanceModelList.size(), 1);
    FuturesBalanceModel other = usdt;
    other.coin = QStringLiteral("btc");
    n.updateBalanceM(other);
    EXPECT_EQ(n.state().balanceM.coin, QStringLiteral("btc"));
    EXPECT_EQ(n.state().balanceModelList.size(), 1) << "an unknown coin changes balanceM only";
    FuturesBalanceModel more = usdt;
    more.walletBalance = QStringLiteral("9");
    n.updateBalanceM(more);
    EXPECT_EQ(n.state().balanceModelList.at(0).walletBalance, QStringLiteral("9"));

    // The same symbol comes twice in one list; the later entry wins, so the map holds "2".
    n.updateAllIndexPriceList({price("a", "1", CoinSelectedPrice::INDEX), price("a", "2", CoinSelectedPrice::INDEX)});
    EXPECT_EQ(n.state().allIndexPriceMap.value(QStringLiteral("a")).p, QStringLiteral("2"));
    // Grouping commas are removed before the text is stored.
    n.updateTriggerPriceInputValue(QStringLiteral("1,234.5"));
    EXPECT_EQ(n.state().triggerPriceInputValue, QStringLiteral("1234.5"));

    // copyWith keeps every field it is not given.
    const FuturesState next = n.state().copyWith({.countInputValue = QStringLiteral("3")});
    EXPECT_EQ(next.triggerPriceInputValue, QStringLiteral("1234.5"));
    EXPECT_EQ(next.countInputValue, QStringLiteral("3"));
    EXPECT_EQ(next.marketType, KlineMarketType::uType);
}

// The socket can overtake the reply of a list asked for before a push: the push must survive it.
TEST_F(FuturesStateTest, APositionPushedWhileAListIsInFlightSurvivesTheList)
{
    FuturesSateNotifier& n = futuresStateProvider();
    auto position = [](const char* symbol, const char* side, const char* size) {
        FuturesPositionModel p;
        p.symbol = QString::fromLatin1(symbol);
        p.positionSide = QString::fromLatin1(side);
        p.positionSize = QString::fromLatin1(size);
        return p;
    };
    // Stands for the moment the list is requested; pushes counted after this value are newer than
    // the reply.
    const quint64 asked = n.positionPushCount();
    const FuturesPositionModel opened = position("btc_usdt", "LONG", "100");
    n.applyPositionPush(opened, {opened});
    // The late reply still shows btc_usdt at 0. The push came after asked, so its 100 stays, while
    // eth_usdt, which no push touched, is taken from the list.
    n.updatePositionSnapshot({position("eth_usdt", "SHORT", "5"), position("btc_usdt", "LONG", "0")}, asked);
    ASSERT_EQ(n.state().allPositionList.size(), 2);
    // Sizes are matched by symbol, so the order of the merged list is left open.
    for (const auto& p : n.state().allPositionList)
        EXPECT_EQ(p.positionSize, p.symbol == QLatin1String("btc_usdt") ? QStringLiteral("100") : QStringLiteral("5"));

    // A list asked for after the push is the truth.
    n.updatePositionSnapshot({position("eth_usdt", "SHORT", "5")}, n.positionPushCount());
    ASSERT_EQ(n.state().allPositionList.size(), 1);
    EXPECT_EQ(n.state().allPositionList.first().symbol, QStringLiteral("eth_usdt"));
}

// The same for open orders: a new order pushed while the list was in flight stays, a TP/SL order
// that fired meanwhile does not come back, and each list only takes its own kind's pushes.
TEST_F(FuturesStateTest, AnOrderPushedWhileAListIsInFlightSurvivesTheList)
{
    FuturesSateNotifier& n = futuresStateProvider();
    // Plain orders are told apart by id; the TP/SL orders here have id 0 and are told apart by
    // profitId.
    auto order = [](qint64 id, const char* profitId, const char* state) {
        FuturesOrderModel o;
        o.id = id;
        o.profitId = QString::fromLatin1(profitId);
        o.symbol = QStringLiteral("btc_usdt");
        o.state = QString::fromLatin1(state);
        return o;
    };
    const quint64 asked = n.orderPushCount();
    const FuturesOrderModel resting = order(7, "", "NEW");
    n.applyOrderPush(false, resting, {resting});
    const FuturesOrderModel fired = order(0, "p1", "TRIGGERED");
    // The second argument is the order that changed, the third the open list after the change:
    // empty, as p1 has fired.
    n.applyOrderPush(true, fired, {});
    n.updateOrderSnapshot(false, {order(3, "", "NEW")}, asked);
    // The stale reply still lists p1 as NOT_TRIGGERED and must not bring it back.
    n.updateOrderSnapshot(true, {order(0, "p1", "NOT_TRIGGERED")}, asked);
    QList<qint64> ids;
    for (const auto& o : n.state().allLimitMarketEntrustList)
        ids << o.id;
    // Sorted because the order of the merge is not under test: 3 comes from the list, 7 from the
    // push.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{3, 7}));
    EXPECT_TRUE(n.state().allStopPLEntrustList.isEmpty()) << "the fired TP/SL order stays gone";

    // A list asked for after the pushes is the truth.
    n.updateOrderSnapshot(false, {order(3, "", "NEW")}, n.orderPushCount());
    ASSERT_EQ(n.state().allLimitMarketEntrustList.size(), 1);
    EXPECT_EQ(n.state().allLimitMarketEntrustList.first().id, 3);
}

TEST_F(FuturesStateTest, ProvidersAndPulses)
{
    // The first call returns the provider, the second reads its value.
    EXPECT_EQ(priceTypeProvider()(), CoinSelectedPrice::NEW);
    EXPECT_EQ(longLiqPriceProvider()(), QStringLiteral("--"));
    // The all and fixed tabs share one provider across uType and deUType. The order tab has one
    // per market, and copyTrade has one for both uType and cType.
    EXPECT_EQ(&stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all),
              &stopPLProvider(KlineMarketType::deUType, FuturesStopPLSettingsTabType::fixed));
    EXPECT_NE(&stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order),
              &stopPLProvider(KlineMarketType::cType, FuturesStopPLSettingsTabType::order));
    EXPECT_EQ(&stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::copyTrade),
              &stopPLProvider(KlineMarketType::cType, FuturesStopPLSettingsTabType::copyTrade));
    EXPECT_EQ(stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order)().priceType,
              CoinSelectedPrice::MARK);

    int trues = 0;
    // An empty optional does not equal true, so this counts just the true values; two pulses in a
    // row must both be heard.
    Subscription s = refreshPositionDataProvoider().listen([&](const std::optional<bool>& v) { trues += v == true; });
    pulse(refreshPositionDataProvoider());
    pulse(refreshPositionDataProvoider());
    EXPECT_EQ(trues, 2);

    FuturesOrderModel limit, stop;
    limit.symbol = QStringLiteral("limit");
    stop.symbol = QStringLiteral("stop");
    auto& all = allEntrustProvider(KlineMarketType::uType);
    // The stop list is filled first, yet the combined list must put limit first: its order goes by
    // kind, not by arrival.
    futuresStateProvider().updateAllStopPLEntrustList({stop});
    futuresStateProvider().updateAllLimitMarketEntrustList({limit});
    ASSERT_EQ(all().size(), 2);
    EXPECT_EQ(all().at(0).symbol, QStringLiteral("limit"));
}
} // namespace

#include "features/trade/futures/notifier/open_future_notifier.h"

namespace {
// This case does not use the fixture, so it resets the flags itself at the end. The checks are
// EXPECT because a failed ASSERT would return before that reset.
TEST(OpenFutureTest, RealAndSimulatedTracks)
{
    using namespace KlineMarketTypeOpenFuture;
    EXPECT_FALSE(isOpenFuture(KlineMarketType::uType).has_value()) << "not asked yet";
    setIsRefuseOpenFuture(KlineMarketType::cType, true);
    EXPECT_TRUE(isRefuseOpenFuture(KlineMarketType::uType)) << "one real track";
    EXPECT_FALSE(isRefuseOpenFuture(KlineMarketType::simUType));
    setIsOpenFuture(KlineMarketType::simCType, true);
    EXPECT_EQ(isOpenFuture(KlineMarketType::simUType), true);
    setIsOpenFuture(KlineMarketType::simCType, std::nullopt);
    EXPECT_EQ(isOpenFuture(KlineMarketType::simUType), true) << "none keeps the flag";
    resetOpenFutureForTest();
}
} // namespace
