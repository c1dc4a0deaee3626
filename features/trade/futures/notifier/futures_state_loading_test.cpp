/*
 * Exercises the futures state's loading at three depths: clearing a notifier on a contract change,
 * running the loader against the sandbox back end, and feeding socket events in. Tests seed the
 * notifier with values that are easy to recognise, run one operation, then read the state to see
 * what was replaced and what stayed. Notifiers and providers are shared by the whole process, so
 * both fixtures reset them after each test. Requests that run detached are waited for by polling,
 * and held or broken answers are injected by path before the load that meets them.
 */
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_copy_trade_providers.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

#include <QJsonDocument>
#include "common/utils/local_data_store.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "tests/support/submit_failure_cases.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Test contracts differ by symbol only unless told otherwise; the symbol is what
// clearLastSymbolData compares to decide whether there is a change.
FuturesSymbolModel listedContract(const char* symbol, const char* base = "btc", const char* quote = "usdt")
{
    FuturesSymbolModel m;
    m.symbol = QString::fromLatin1(symbol);
    m.baseCoin = QString::fromLatin1(base);
    m.quoteCoin = QString::fromLatin1(quote);
    return m;
}

// Works on notifiers without a sandbox behind them, so the tests put in by hand whatever an answer
// or a frame would bring.
class FuturesStateLoadingTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Providers go first: the joined order list among them holds subscriptions on the
        // notifiers that the next call drops.
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    // A notifier with a contract selected and everything the change clears filled in.
    static FuturesSateNotifier& filled(KlineMarketType kind)
    {
        auto& n = futuresStateProvider(kind);
        n.updateSymbol(listedContract("a_usdt"));
        // Each value differs from what clearing writes, so a field left out of the clearing shows
        // up. The quantity 3 and the slider at 40 are here for the opposite reason: they belong to
        // the form and must survive.
        n.apply({.triggerPriceInputValue = QStringLiteral("9"), .priceInputFillValue = QStringLiteral("10"),
                 .priceInputValue = QStringLiteral("11"), .countInputValue = QStringLiteral("3"), .isUserClick = true,
                 .sliderValue = 40, .isCanPlaceOrder = false,
                 .balanceM = FuturesBalanceModel{QStringLiteral("5"), QStringLiteral("usdt"), {}, {}, {}, QStringLiteral("5")},
                 .fundRateM = FuturesFundRateModel{QStringLiteral("a_usdt"), 0.01, 5},
                 .symbolLeverList = QList<FuturesLeverageModel>{{QStringLiteral("20"), QStringLiteral("1000"), QStringLiteral("0.01")}},
                 .validCouponList = QList<FuturesCouponModel>{{QStringLiteral("usdt"), QStringLiteral("x"), QStringLiteral("1")}}});
        // Goes through the updater and not apply(), because the updater also enters the price in
        // the account-wide map, which the change must leave alone.
        n.updateMarkPrice(FuturesPriceModel{QStringLiteral("a_usdt"), QStringLiteral("7"), 1, CoinSelectedPrice::MARK});
        return n;
    }
};

TEST_F(FuturesStateLoadingTest, AContractChangeClearsTheOldContractsValuesButKeepsTheForm)
{
    // The flag says whether the balance survives. USDT-margined contracts, live or demo, settle in
    // one coin and keep it; a coin-margined contract may settle in another coin, so its balance is
    // blanked.
    for (const auto& [kind, keepsBalance] : {std::pair{KlineMarketType::uType, true}, std::pair{KlineMarketType::simUType, true},
                                             std::pair{KlineMarketType::cType, false}, std::pair{KlineMarketType::simCType, false}}) {
        auto& n = filled(kind);
        int writes = 0;
        // Listens to the whole state and not to one field, so clearing field by field would count
        // as many writes and let watchers see a half-cleared contract.
        Subscription s = n.rx().listen([&](const FuturesState&) { ++writes; });
        n.clearLastSymbolData(listedContract("b_usdt"));
        EXPECT_EQ(writes, 1) << "one assignment";
        const FuturesState& st = n.state();
        EXPECT_TRUE(st.priceInputValue.isEmpty() && st.priceInputFillValue.isEmpty() && st.triggerPriceInputValue.isEmpty());
        EXPECT_FALSE(st.isUserClick);
        // Seeded as false: a block on placing orders that came from the old contract must not
        // carry over to the new one.
        EXPECT_TRUE(st.isCanPlaceOrder);
        EXPECT_TRUE(st.markPriceM.p.isEmpty());
        // The blanked prices are empty but keep their kind, so a mark price and an index price can
        // still be told apart before the first value arrives.
        EXPECT_EQ(st.markPriceM.priceType, CoinSelectedPrice::MARK);
        EXPECT_EQ(st.indexPriceM.priceType, CoinSelectedPrice::INDEX);
        EXPECT_TRUE(st.fundRateM.symbol.isEmpty());
        EXPECT_TRUE(st.symbolLeverList.isEmpty() && st.validCouponList.isEmpty());
        // For uType the balance is not empty and keepsBalance is true, so both sides are false;
        // for cType the balance is empty and both sides are true.
        EXPECT_EQ(st.balanceM.walletBalance.isEmpty(), !keepsBalance) << int(kind);
        EXPECT_EQ(st.countInputValue, QStringLiteral("3"));
        EXPECT_EQ(st.sliderValue, 40);
        EXPECT_EQ(st.symbolM.symbol, QStringLiteral("a_usdt")) << "selecting is updateSymbol's job";
        EXPECT_FALSE(st.allMarkPriceMap.isEmpty()) << "account-wide maps stay";
    }
}

TEST_F(FuturesStateLoadingTest, TheSameContractChangesNothing)
{
    auto& n = filled(KlineMarketType::uType);
    int writes = 0;
    Subscription s = n.rx().listen([&](const FuturesState&) { ++writes; });
    // The same symbol returns before anything is applied, so selecting the current contract again
    // does not wipe a price the user has typed.
    n.clearLastSymbolData(listedContract("a_usdt"));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(n.state().priceInputValue, QStringLiteral("11"));
}

// Adds the signed-in user, the sandbox and its sockets to the resets above. Loaders are locals of
// the tests, so they are gone before the state they write to is reset.
class FuturesDemoLoadingTest : public TradeSocketTest
{
protected:
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        // The base comes last, so the futures objects are dropped before it takes down anything of
        // its own.
        TradeSocketTest::TearDown();
    }
};

TEST_F(FuturesDemoLoadingTest, ADemoContractLoadsEveryFieldAndFollowsItsMarkPrice)
{
    signIn();
    auto& engine = sandboxFuturesEngine();
    // Demo trading's wallet is its own, apart from the live account's.
    engine.setWallet(SandboxFuturesEngine::Account::Ordinary, SandboxFuturesEngine::Contract::ledgerCoin(QStringLiteral("usdt"), true),
                     Decimal(5000));
    sandbox().tick();
    engine.syncFromSimulator(sandbox().simulator());
    // Opened at the engine's own mark price, read after the simulator has ticked and been synced
    // into the engine.
    ASSERT_TRUE(engine.open(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("sim_btc_usdt"), SandboxFuturesEngine::Side::Long,
                            Decimal(3), engine.markPrice(QStringLiteral("sim_btc_usdt")), false));

    FuturesHomeLoader loader(KlineMarketType::simUType);
    // The contract comes first: its detail is what selects it, and the contract's own fields are
    // loaded as part of that change. The account-wide lists are a separate load.
    ASSERT_TRUE(await(loader.changeSymbol(QStringLiteral("sim_btc_usdt"))));
    await(loader.loadAccountData());
    auto& n = loader.notifier();
    // fetchCoinBalance starts its request detached, so neither awaited call above waits for it and
    // the balance has to be polled for.
    ASSERT_TRUE(waitFor([&] { return !n.state().balanceM.coin.isEmpty(); })) << "the balance lands on its own";

    const FuturesState& s = n.state();
    EXPECT_EQ(s.symbolM.symbol, QStringLiteral("sim_btc_usdt"));
    EXPECT_EQ(s.tickerM.s, QStringLiteral("sim_btc_usdt"));
    EXPECT_FALSE(s.tickerM.c.isEmpty());
    EXPECT_EQ(s.markPriceM.s, QStringLiteral("sim_btc_usdt"));
    EXPECT_EQ(s.markPriceM.priceType, CoinSelectedPrice::MARK);
    EXPECT_FALSE(s.indexPriceM.p.isEmpty());
    EXPECT_GT(s.fundRateM.fundingRate, 0);
    EXPECT_GT(s.fundRateM.nextCollectionTime, 0);
    EXPECT_FALSE(s.symbolLeverList.isEmpty());
    EXPECT_EQ(s.balanceM.coin, QStringLiteral("usdt"));
    // The amount set above, unchanged by opening the position: the wallet balance is not reduced
    // by what the position ties up.
    EXPECT_EQ(s.balanceM.walletBalance, QStringLiteral("5000"));
    ASSERT_EQ(s.allPositionList.size(), 1);
    EXPECT_EQ(s.allPositionList.first().symbol, QStringLiteral("sim_btc_usdt"));
    EXPECT_FALSE(s.priceInputFillValue.isEmpty()) << "the ticker fills the price input";
    // One contract change reads the detail once; the loads that follow work from the model it
    // returned.
    EXPECT_EQ(sandbox().requests(QStringLiteral("/fapp-mock/fapi/market/public/symbol/detail")).size(), 1);

    // The live mark price arrives over the demo socket.
    auto& m = web_socket::wsManager(KlineMarketType::simUType);
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    // A connection alone brings no prices for the contract. Its follow must also be registered,
    // once, before a tick can reach the loader.
    ASSERT_TRUE(waitFor([&] { return m.count(QStringLiteral("sim_btc_usdt")) == 1; }));
    int marks = 0;
    // Watched only from here on, so the mark price written by the loads above is not taken for a
    // socket update.
    Subscription watch = n.select(FuturesStateField::markPriceM, [&](const FuturesState&) { ++marks; });
    // Ticks on every poll, since a single tick could pass before the server has handled the
    // follow.
    ASSERT_TRUE(waitFor([&] {
        sandbox().tick();
        return marks > 0;
    }));
    EXPECT_EQ(n.state().markPriceM.s, QStringLiteral("sim_btc_usdt"));
    EXPECT_TRUE(n.state().allMarkPriceMap.contains(QStringLiteral("sim_btc_usdt")));
}

// A positions, open-orders, TP/SL-orders, ranks or leverage-tiers answer that does not read, or whose
// data is of another shape, says nothing of them: what the screen shows stays; an answer that reads
// (data null included: none) replaces it.
TEST_F(FuturesDemoLoadingTest, AnAccountListThatDoesNotReadKeepsWhatIsShown)
{
    signIn();
    FuturesHomeLoader loader(KlineMarketType::uType);
    ASSERT_TRUE(await(loader.changeSymbol(QStringLiteral("btc_usdt"))));
    auto& n = loader.notifier();
    FuturesPositionModel held;
    held.symbol = QStringLiteral("btc_usdt");
    held.positionSide = QStringLiteral("LONG");
    held.positionSize = QStringLiteral("10");
    // The two kinds of order carry their id under different keys: orderId for limit and market
    // orders, entrustId for TP/SL orders.
    const FuturesOrderModel resting = FuturesOrderModel::fromMap({{"orderId", "7"}, {"symbol", "btc_usdt"}});
    const FuturesOrderModel stop = FuturesOrderModel::fromMap({{"entrustId", "8"}, {"symbol", "btc_usdt"}});
    FuturesLeverageResult tiers;
    // A symbol the sandbox's own tiers do not have, so finding it means the seeded list is still
    // in place, and missing it means an answer has replaced the list.
    tiers.symbol = QStringLiteral("zzz_usdt");
    const QString positions = QStringLiteral("/v1/future-u/trade/position/list");
    const QString orders = QStringLiteral("/v1/future-u/trade/order/list");
    const QString stops = QStringLiteral("/v1/future-u/trade/entrust/profit-list");
    const QString brackets = QStringLiteral("/v1/future-u/market/public/leverage/bracket/list");
    const auto holdsTiers = [&] {
        return std::any_of(n.state().allLeverList.begin(), n.state().allLeverList.end(),
                           [](const FuturesLeverageResult& r) { return r.symbol == QStringLiteral("zzz_usdt"); });
    };
    const QString ranks = QStringLiteral("/v1/future-u/trade/position/adl");
    FuturesCoinAdlModel rank;
    rank.symbol = QStringLiteral("btc_usdt");
    auto cases = brokenAnswerCases();
    // Marks where the shared broken answers end. Cases from this index on are well-formed
    // envelopes whose data has the wrong shape, and they are not sent to the tiers' path.
    const size_t broken = cases.size();
    // Wraps raw JSON in a successful envelope: withData("3.5") gives
    // {"code":0,"msg":"","data":3.5}. Status and code both report success, so only the shape of
    // data can make the loader refuse it.
    const auto withData = [](const char* data) {
        SandboxHttpFault f = SandboxHttpFault::withStatus(200);
        f.body = QByteArray(R"({"code":0,"msg":"","data":)") + data + "}";
        return f;
    };
    cases.emplace_back("a text for data", withData(R"("surprise")"));
    cases.emplace_back("a number for data", withData("3.5"));
    // Shaped like a page with a total but without the list itself; it must not be read as a page
    // of no entries.
    cases.emplace_back("an object without items for data", withData(R"({"total":3})"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, fault] = cases[i];
        SCOPED_TRACE(what);
        // Seeded again in every round, so a list emptied by one case cannot affect the verdict on
        // the next.
        n.updateAllPositionList({held});
        n.updateAllLimitMarketEntrustList({resting});
        n.updateAllStopPLEntrustList({stop});
        n.updatePositionAdlList({rank});
        n.updateAllLeverList({tiers});
        for (const QString& path : {positions, orders, stops, ranks})
            sandbox().injectHttpFault(path, fault);
        // The tiers' answer is a list of records: only the broken answers are faults for it.
        if (i < broken)
            sandbox().injectHttpFault(brackets, fault);
        await(loader.loadAccountData());
        // Shows that the faulty answers were really delivered. Without these counts the lists
        // would also stay as they are if no request had been sent.
        EXPECT_GE(sandbox().answered(positions), 1);
        EXPECT_GE(sandbox().answered(stops), 1);
        EXPECT_GE(sandbox().answered(ranks), 1);
        EXPECT_EQ(n.state().allPositionList.size(), 1) << "not \"no positions\"";
        EXPECT_EQ(n.state().allLimitMarketEntrustList.size(), 1) << "not \"no orders\"";
        EXPECT_EQ(n.state().allStopPLEntrustList.size(), 1) << "not \"no TP/SL orders\"";
        EXPECT_EQ(n.state().positionAdlList.size(), 1) << "not \"no ranks\"";
        // In the wrong-shape rounds the tiers got their normal answer, which rightly replaces the
        // seeded list, so there is nothing to check then.
        if (i < broken) {
            EXPECT_TRUE(holdsTiers()) << "not \"no leverage tiers\"";
        }
        sandbox().clearHttpFaults();
        // The answered counts must start from nothing in the next round, or an earlier round's
        // requests would satisfy them.
        sandbox().clearReceived();
    }
    // The account holds none: a readable answer says so, and so does data null.
    await(loader.loadAccountData());
    EXPECT_TRUE(n.state().allPositionList.isEmpty());
    EXPECT_TRUE(n.state().allLimitMarketEntrustList.isEmpty());
    EXPECT_TRUE(n.state().allStopPLEntrustList.isEmpty());
    // The load just above emptied the positions, so both lists are filled again; otherwise an
    // ignored null would look the same as one read as none.
    n.updateAllPositionList({held});
    n.updatePositionAdlList({rank});
    for (const QString& path : {positions, ranks})
        sandbox().injectHttpFault(path, withData("null"));
    await(loader.loadAccountData());
    EXPECT_TRUE(n.state().allPositionList.isEmpty());
    EXPECT_TRUE(n.state().positionAdlList.isEmpty());
    sandbox().clearHttpFaults();
    EXPECT_FALSE(holdsTiers()) << "the tiers read replace the ones held";
}

// Two detail requests overlap and the older answer lands last. The ticket taken by the second
// change makes the first one stale, so it may not touch the selection.
TEST_F(FuturesDemoLoadingTest, ADetailThatComesAfterALaterChangeNeverSwitchesBack)
{
    FuturesHomeLoader loader(KlineMarketType::uType);
    const QString detail = QStringLiteral("/v1/future-u/market/public/symbol/detail");
    // Holds back one answer, the first to be asked for, so the second contract's detail goes
    // through at once.
    sandbox().injectHttpFault(detail, SandboxHttpFault::held(1));
    QCoro::Task<bool> first = loader.changeSymbol(QStringLiteral("btc_usdt"));
    // The first request must have reached the sandbox before the second change starts; otherwise
    // the hold could fall on the wrong contract.
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(detail).isEmpty(); }));
    ASSERT_TRUE(await(loader.changeSymbol(QStringLiteral("eth_usdt"))));

    EXPECT_EQ(sandbox().releaseHeld(detail), 1);
    EXPECT_FALSE(await(std::move(first))) << "the earlier contract's detail is dropped";
    // Checked as well as the return value: a change could report failure and still have switched
    // the contract.
    EXPECT_EQ(loader.notifier().state().symbolM.symbol, QStringLiteral("eth_usdt"));
}

// Calls the loader's event handlers directly, with a contract selected but nothing loaded, so each
// value read back comes from the event just given.
TEST_F(FuturesDemoLoadingTest, SocketEventsReachTheSelectedContractAndTheAccountWideMaps)
{
    FuturesHomeLoader loader(KlineMarketType::uType);
    auto& n = loader.notifier();
    n.updateSymbol(listedContract("a_usdt"));
    const auto price = [](const char* s, const char* p) {
        return FuturesPriceModel{QString::fromLatin1(s), QString::fromLatin1(p), 1, CoinSelectedPrice::MARK};
    };

    // A price for a contract that is not selected goes to the map only, where positions in other
    // contracts can find it; the header's price stays empty.
    loader.didReceiveFuturesMarkPriceData(price("b_usdt", "2"), QStringLiteral("b_usdt"));
    EXPECT_TRUE(n.state().markPriceM.p.isEmpty()) << "another contract's mark price";
    EXPECT_EQ(n.state().allMarkPriceMap.value(QStringLiteral("b_usdt")).p, QStringLiteral("2"));
    loader.didReceiveFuturesMarkPriceData(price("a_usdt", "3"), QStringLiteral("a_usdt"));
    EXPECT_EQ(n.state().markPriceM.p, QStringLiteral("3"));
    EXPECT_EQ(n.state().allMarkPriceMap.value(QStringLiteral("a_usdt")).p, QStringLiteral("3"));

    FuturesPriceModel index = price("b_usdt", "4");
    // The helper builds mark prices, so the kind is changed for the index event.
    index.priceType = CoinSelectedPrice::INDEX;
    loader.didReceiveFuturesIndexPriceData(index, QStringLiteral("b_usdt"));
    EXPECT_TRUE(n.state().indexPriceM.p.isEmpty());

    FuturesFundRate rate;
    rate.s = QStringLiteral("a_usdt");
    // The socket sends the rate as text, and the state holds it as a number.
    rate.r = QStringLiteral("0.0003");
    loader.didReceiveFuturesFundRateData(rate, QStringLiteral("a_usdt"));
    EXPECT_DOUBLE_EQ(n.state().fundRateM.fundingRate, 0.0003);
    // An event with empty fields still overwrites: the 0.0003 held before does not stay on the
    // screen.
    loader.didReceiveFuturesFundRateData(FuturesFundRate{}, QStringLiteral("a_usdt"));
    EXPECT_EQ(n.state().fundRateM.fundingRate, 0) << "an absent rate reads as 0";
    EXPECT_TRUE(n.state().fundRateM.symbol.isEmpty()) << "and an absent symbol as empty";

    FuturesTrade trade;
    trade.s = QStringLiteral("a_usdt");
    loader.didReceiveFuturesTradeData(trade);
    // A trade without a price must not blank or invent the last price.
    EXPECT_TRUE(n.state().tickerM.c.isEmpty()) << "a trade without a price";
    trade.p = QStringLiteral("5.5");
    loader.didReceiveFuturesTradeData(trade);
    // The trade's price becomes the ticker's last price, so the header moves with trades between
    // ticker events.
    EXPECT_EQ(n.state().tickerM.c, QStringLiteral("5.5"));
    EXPECT_EQ(n.state().tickerM.s, QStringLiteral("a_usdt"));
    trade.s = QStringLiteral("b_usdt");
    trade.p = QStringLiteral("9");
    loader.didReceiveFuturesTradeData(trade);
    EXPECT_EQ(n.state().tickerM.c, QStringLiteral("5.5")) << "another contract's trade";
}

// Trades often repeat the last price, and each ticker write wakes the ticker's watchers, so an
// unchanged price must not cause a write.
TEST_F(FuturesDemoLoadingTest, ATradeAtTheLastPriceWritesNoTicker)
{
    FuturesHomeLoader loader(KlineMarketType::uType);
    auto& n = loader.notifier();
    n.updateSymbol(listedContract("a_usdt"));
    int writes = 0;
    Subscription watch = n.select(FuturesStateField::tickerM, [&](const FuturesState&) { ++writes; });
    struct Case
    {
        const char* what;
        const char* symbol;
        const char* price;
        int writes;
    };
    // The rows build on each other through one notifier, so their order matters: 5.5 is new
    // against an empty ticker, 5.5 again changes nothing, 5.6 is new once more.
    const Case cases[] = {
        {"the first trade", "a_usdt", "5.5", 1},
        {"a trade at the same price", "a_usdt", "5.5", 0},
        {"a trade at a new price", "a_usdt", "5.6", 1},
        {"another contract's trade", "b_usdt", "5.6", 0},
    };
    for (const Case& c : cases) {
        // Set to zero for each row, so the expected number is what this trade alone causes.
        writes = 0;
        FuturesTrade trade;
        trade.s = QString::fromLatin1(c.symbol);
        trade.p = QString::fromLatin1(c.price);
        loader.didReceiveFuturesTradeData(trade);
        EXPECT_EQ(writes, c.writes) << c.what;
    }
    EXPECT_EQ(n.state().tickerM.c, QStringLiteral("5.6"));
}

TEST_F(FuturesDemoLoadingTest, StoredUnitAndPriceKindAreReadAndUnknownOrMistypedCodesFallBack)
{
    signIn();
    FuturesHomeLoader loader(KlineMarketType::cType);
    // The unit is kept under a key made for the market kind, while the price kind's key below
    // names no market.
    const QString unitKey = appLocalKey(KlineMarketType::cType, 7);
    struct Case
    {
        const char* name;
        // Each row does its own storing because the rows differ in the type stored, a number or a
        // text, and not just in the value.
        std::function<void()> store;
        UnitType unit;
        CoinSelectedPrice price;
    };
    const std::vector<Case> cases{
        {"stored codes",
         [&] {
             await(LocalDataStore::setInt(unitKey, UnitTypeEx::code(UnitType::cont)));
             await(LocalDataStore::setInt(QStringLiteral("kCoinSelectedPrice"), 1));
         },
         UnitType::cont, CoinSelectedPrice::NEW},
        {"codes that name nothing",
         [&] {
             // Neither code names an entry of its enum, so the unit falls back to usdtValue and
             // the price kind to MARK.
             await(LocalDataStore::setInt(unitKey, 99));
             await(LocalDataStore::setInt(QStringLiteral("kCoinSelectedPrice"), 7));
         },
         UnitType::usdtValue, CoinSelectedPrice::MARK},
        {"codes stored as texts",
         [&] {
             // The texts would read as numbers, yet a value of the wrong type counts as nothing
             // stored and is not converted.
             await(LocalDataStore::setString(unitKey, QStringLiteral("0")));
             await(LocalDataStore::setString(QStringLiteral("kCoinSelectedPrice"), QStringLiteral("2")));
         },
         UnitType::usdtValue, CoinSelectedPrice::MARK},
    };
    for (const Case& c : cases) {
        // Amount and INDEX are expected by no row, so a load that writes nothing fails in every
        // row, the fallback rows included.
        loader.notifier().updateUnitType(UnitType::amount);
        priceTypeProvider().set(CoinSelectedPrice::INDEX);
        c.store();
        await(loader.loadStoredPreferences());
        EXPECT_EQ(loader.notifier().state().unitType, c.unit) << c.name;
        EXPECT_EQ(priceTypeProvider().value(), c.price) << c.name;
    }
}

TEST_F(FuturesDemoLoadingTest, HidingTheScreenUnfollowsEverythingAndShowingItFollowsAgain)
{
    auto& m = web_socket::wsManager(KlineMarketType::uType);
    FuturesHomeLoader loader(KlineMarketType::uType);
    auto& n = loader.notifier();
    // Hiding and showing with no contract and no positions must not register follows for empty
    // symbols.
    loader.setVisible(false);
    loader.setVisible(true);
    EXPECT_TRUE(m.registry().isEmpty()) << "nothing selected: nothing to follow";

    n.updateSymbol(listedContract("a_usdt"));
    // Selecting through updateSymbol only writes the state; the follow is started here by hand, as
    // a full contract change would do it.
    loader.subscriptions().startSymbolFollow(QStringLiteral("a_usdt"));
    FuturesPositionModel held;
    held.symbol = QStringLiteral("b_usdt");
    n.updateAllPositionList({held});
    // The second, equal list checks that the earlier follow is released first; otherwise the count
    // would reach 2 and one unfollow would leave the channel open.
    n.updateAllPositionList({held});
    EXPECT_EQ(m.count(QStringLiteral("positions_ticker")), 1) << "a new list replaces the follow";
    EXPECT_EQ(*loader.subscriptions().positionSymbols(), QStringList{QStringLiteral("b_usdt")});

    loader.setVisible(false);
    EXPECT_TRUE(m.registry().isEmpty());
    // No value, as opposed to an empty list: while hidden there is no position follow at all.
    EXPECT_FALSE(loader.subscriptions().positionSymbols().has_value());
    // Positions can still change while the screen is hidden. The state takes the new list, but no
    // follow may start from it.
    n.updateAllPositionList({held});
    EXPECT_TRUE(m.registry().isEmpty()) << "no follow while hidden";

    loader.setVisible(true);
    // Showing again restores the follows from the state alone: the selected contract, the
    // positions held and the market-wide tickers, each exactly once.
    EXPECT_EQ(m.count(QStringLiteral("a_usdt")), 1);
    EXPECT_EQ(m.count(QStringLiteral("positions_mark_price")), 1);
    EXPECT_EQ(m.count(QStringLiteral("tickers")), 1);
}

TEST_F(FuturesDemoLoadingTest, CopyTradingListsAskOnlyForASignedInUser)
{
    // Signed out, the list is empty without asking. The request check below is what tells this
    // from an answer that held no orders.
    EXPECT_TRUE(await(leaderListProvider(1)).isEmpty());
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/trade/copy-trade/leader-order-list")).isEmpty());
    signIn();
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/trade/copy-trade/leader-order-list"), [](const SandboxRequest&) {
        // The nested braces make an array with one object of two fields. The track number is sent
        // as text and must arrive in the model as the number 12.
        return SandboxReply::okJson(nlohmann::ordered_json::array({{{"symbolName", "btc_usdt"}, {"trackNo", "12"}}}));
    });
    const auto list = await(leaderListProvider(2));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().trackNo, 12);
    // The provider's argument travels as the type query parameter, so 2 must arrive as the text 2.
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/future-u/trade/copy-trade/leader-order-list")).first().query.queryItemValue(
                  QStringLiteral("type")),
              QStringLiteral("2"));
    // The route added above serves the leader list only; the follower list of the same user reads
    // as empty.
    EXPECT_TRUE(await(followerListProvider(2)).isEmpty());
}

} // namespace

namespace {

// The frame as the public socket sends it, through the manager that every screen listens to.
TEST_F(FuturesStateLoadingTest, AMarkPriceFrameFromTheSocketReachesTheSelectedContractsWatchers)
{
    FuturesHomeLoader loader(KlineMarketType::uType);
    // The contract is selected but not followed: the frame is handed to the manager below, so no
    // server has to send it.
    loader.notifier().updateSymbol(listedContract("btc_usdt"));
    // The order form, the liquidation line and the header each watch the mark price.
    int woken = 0;
    // Holds the subscriptions until the end of the test; a discarded one would no longer count.
    std::vector<Subscription> watchers;
    for (int i = 0; i < 3; ++i)
        watchers.push_back(loader.notifier().select(FuturesStateField::markPriceM, [&](const FuturesState&) { ++woken; }));
    auto& manager = web_socket::wsManager(KlineMarketType::uType);
    const QByteArray bytes = R"({"event":"mark_price@btc_usdt","data":{"s":"btc_usdt","p":"64123.45","t":1767225600000}})";
    // The manager is first offered the raw bytes. If it does not take them, the same frame goes in
    // as parsed JSON, so the frame is delivered by one way and not by both.
    if (!manager.distributeBytes(bytes))
        manager.parseData(QJsonDocument::fromJson(bytes).object());
    // Three watchers woken once each by one frame: fewer means a watcher was missed, more means
    // the price was written twice.
    EXPECT_EQ(woken, 3);
    // The price stays the text that was sent, so no digits are lost to a floating-point
    // conversion.
    EXPECT_EQ(loader.notifier().state().markPriceM.p, QStringLiteral("64123.45"));
}

} // namespace
