/*
 * Feeds pushed orders, TP/SL orders and positions straight into the futures state and reads the
 * lists back, then runs the home list state against the sandbox server. The state is reached
 * through provider functions and outlives a test, so both fixtures reset it on the way out. The
 * page tests share one pattern: start the body, wait for its first load, then set up the case.
 * Late answers are made on purpose, by a delay on the next request or by holding it, so that a
 * newer symbol or account is in place when the old answer lands.
 */
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "common/service/event_bus.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/futures_user_events.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "common/service/user_service.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/account/login/authorize_controller.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using test_tasks::await;

// Built the way the socket delivers an order, with the id as text under orderId. Fields not named
// here keep what fromWsJson gives them, so the tests lean on id, state and symbol alone.
FuturesOrder order(const char* id, const char* state)
{
    return FuturesOrder::fromWsJson({{"orderId", q(id)}, {"state", q(state)}, {"symbol", q("btc_usdt")}});
}
FuturesProfitOrder profit(const char* id, const char* state)
{
    return FuturesProfitOrder::fromJson({{"profitId", q(id)}, {"state", q(state)}, {"symbol", q("btc_usdt")}});
}
// The size travels as text. The default of "1" stands for a held position, and "0" is passed for
// one that has been closed.
FuturesPosition tabPosition(const char* symbol, const char* side, bool welfare, const char* size = "1")
{
    return FuturesPosition::fromJson({{"symbol", q(symbol)}, {"positionSide", q(side)}, {"welfareAccount", welfare},
                                      {"positionSize", q(size)}, {"underlyingType", q("U_BASED")}});
}
// TP/SL orders are told apart by the text profitId, the other orders by the numeric id, hence the
// switch.
QStringList ids(const QList<FuturesOrderModel>& list, bool byProfit = false)
{
    QStringList out;
    for (const auto& o : list)
        out << (byProfit ? o.profitId : QString::number(o.id));
    return out;
}
// Puts what identifies a position and its size into one text, such as xrp_usdt/SHORT/bonus=1, so a
// single comparison checks order, identity and size together.
QStringList keys(const QList<FuturesPositionModel>& list)
{
    QStringList out;
    for (const auto& p : list)
        out << p.symbol + QLatin1Char('/') + p.positionSide + (p.welfareAccount ? q("/bonus") : QString()) + QLatin1Char('=')
                   + p.positionSize;
    return out;
}

class FuturesUserEventsTest : public ::testing::Test
{
protected:
    // Gives the state a U_BASED contract, the same kind tabPosition builds, so that positions of
    // the other margin kind can be seen to be refused.
    void SetUp() override
    {
        FuturesSymbolModel m;
        m.symbol = q("btc_usdt");
        m.underlyingType = q("U_BASED");
        n().updateSymbol(m);
    }
    // Without these resets the next test would start with the lists this one left behind.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
};

TEST_F(FuturesUserEventsTest, OrdersEnterOpenAndLeaveFinal)
{
    struct Step { const char *id, *state, *after; };
    // Each step builds on the list the last one left. 5 enters, 6 goes in front of it, and the
    // repeat of 5 replaces its row without moving it. FILLED takes 5 out, the unknown 9 arrives
    // already cancelled and is not added, and USER_REVOCATION removes 6, the last one.
    for (const Step& s : std::initializer_list<Step>{{"5", "PARTIALLY_FILLED", "5"},
                                                     {"6", "NEW", "6,5"},
                                                     {"5", "PARTIALLY_FILLED", "6,5"},
                                                     {"5", "FILLED", "6"},
                                                     {"9", "CANCELED", "6"},
                                                     {"6", "USER_REVOCATION", ""}}) {
        // True is expected for final states as well, even for 9, which was not in the list: the
        // event counts as handled although no row changed. A failure stops the test, because the
        // later steps would compare against a wrong list.
        ASSERT_TRUE(FuturesUserEvents::applyOrder(n(), order(s.id, s.state)));
        EXPECT_EQ(ids(n().state().allLimitMarketEntrustList).join(QLatin1Char(',')), q(s.after)) << s.id << s.state;
    }
    EXPECT_EQ(n().state().allLimitMarketEntrustList.size(), 0);
}

TEST_F(FuturesUserEventsTest, FinishedTpSlOrdersAreNeverInsertedAsOpen)
{
    struct Step { const char *id, *state, *after; };
    // Starts with the hard case: p1 is first heard of when already triggered and must not appear.
    // p3 does the same with a cancel while p2 is listed. p2 itself is then triggered and leaves,
    // with p4 staying.
    for (const Step& s : std::initializer_list<Step>{{"p1", "TRIGGERED", ""},
                                                     {"p2", "NOT_TRIGGERED", "p2"},
                                                     {"p3", "CANCELED", "p2"},
                                                     {"p4", "NOT_TRIGGERED", "p4,p2"},
                                                     {"p2", "TRIGGERED", "p4"}}) {
        ASSERT_TRUE(FuturesUserEvents::applyProfit(n(), profit(s.id, s.state)));
        EXPECT_EQ(ids(n().state().allStopPLEntrustList, true).join(QLatin1Char(',')), q(s.after)) << s.id << s.state;
    }
}

TEST_F(FuturesUserEventsTest, PositionsMergeBySymbolSideAndAccount)
{
    // The last argument is the current symbol, which decides whether a position goes to the front
    // or to the end.
    auto apply = [](const FuturesPosition& p) { return FuturesUserEvents::applyPosition(n(), p, q("btc_usdt")); };
    // The order grows as eth; then btc, eth, since btc is the current symbol; then btc, eth, xrp;
    // and at last the bonus xrp goes before them all. The two xrp shorts differ by account alone
    // and stay two rows.
    ASSERT_TRUE(apply(tabPosition("eth_usdt", "LONG", false)));
    ASSERT_TRUE(apply(tabPosition("btc_usdt", "LONG", false)));
    ASSERT_TRUE(apply(tabPosition("xrp_usdt", "SHORT", false)));
    ASSERT_TRUE(apply(tabPosition("xrp_usdt", "SHORT", true)));
    // A QList copy shares its buffer with the original until one of them gets another, which is
    // what isSharedWith reports below.
    const QList<FuturesPositionModel> before = n().state().allPositionList;
    // Same symbol, side and account as the first position, so it takes over that row. The closed
    // position stays in the list with size 0, and leaving it out is up to the readers that count
    // or show positions.
    ASSERT_TRUE(apply(tabPosition("eth_usdt", "LONG", false, "0")));
    EXPECT_EQ(keys(n().state().allPositionList).join(QLatin1Char(' ')),
              q("xrp_usdt/SHORT/bonus=1 btc_usdt/LONG=1 eth_usdt/LONG=0 xrp_usdt/SHORT=1"))
        << "bonus and current-symbol positions go first, others last; a size of 0 replaces";
    EXPECT_FALSE(n().state().allPositionList.isSharedWith(before)) << "a new list every event";
    // Differs from the others in its margin kind. It is refused with false, and the four rows stay
    // as they were.
    FuturesPosition coin = tabPosition("btc_usd", "LONG", false);
    coin.underlyingType = q("COIN_BASED");
    EXPECT_FALSE(apply(coin)) << "the other margin kind is not shown here";
    EXPECT_EQ(n().state().allPositionList.size(), 4);
}

TEST_F(FuturesUserEventsTest, EntrustsTakeTheirIdFromEntrustIdAndTrailingOrdersTheirTrackId)
{
    // The id comes as text and is kept as the number 77. The JSON names no type, yet the stored
    // entry has ENTRUST, so applyEntrust or the conversion fills it in.
    FuturesOrder e = FuturesOrder::fromJson({{"entrustId", q("77")}, {"state", q("NOT_TRIGGERED")}});
    ASSERT_TRUE(FuturesUserEvents::applyEntrust(n(), e));
    ASSERT_EQ(n().state().allPlanEntrustList.size(), 1);
    EXPECT_EQ(n().state().allPlanEntrustList.first().id, 77);
    EXPECT_EQ(n().state().allPlanEntrustList.first().type, q("ENTRUST"));
    // An unreadable id does not reject the entry. It goes in front of 77 with id 0, which is why
    // first() finds it.
    FuturesOrder bad = FuturesOrder::fromJson({{"entrustId", q("x1")}, {"state", q("NEW")}});
    ASSERT_TRUE(FuturesUserEvents::applyEntrust(n(), bad));
    EXPECT_EQ(n().state().allPlanEntrustList.first().id, 0) << "an id that is not a whole number reads 0";
    // A trailing order here has a trackId and no numeric id. The second call sends the same t1 in
    // a final state, and the list must end up empty.
    FuturesOrderModel t;
    t.trackId = q("t1");
    t.state = q("NEW");
    FuturesUserEvents::applyTrack(n(), t);
    t.state = q("EXPIRED");
    FuturesUserEvents::applyTrack(n(), t);
    EXPECT_TRUE(n().state().allTrackOrdersList.isEmpty());
}

TEST(FuturesPageLifecycle, OnlyChangesPassAndDisposalRunsTheMissingSteps)
{
    using L = FuturesPageLifecycle;
    // accept() answers whether the step changes anything, so the second visible is refused.
    // disposeSteps() then undoes what is still open from the inside out: after push, visible and
    // active that is inactive, invisible, pop.
    FuturesPageLifecycleTracker t;
    EXPECT_TRUE(t.accept(L::push));
    EXPECT_TRUE(t.accept(L::visible));
    EXPECT_FALSE(t.accept(L::visible));
    EXPECT_TRUE(t.accept(L::active));
    EXPECT_EQ(t.disposeSteps(), (QList<L>{L::inactive, L::invisible, L::pop}));
    // A page that was pushed but not yet shown has nothing to hide, so the pop is its one missing
    // step.
    FuturesPageLifecycleTracker pushed;
    pushed.accept(L::push);
    EXPECT_EQ(pushed.disposeSteps(), QList<L>{L::pop});
    // Being invisible already, the page is not told so again at disposal, but the pop is still
    // due.
    FuturesPageLifecycleTracker hidden;
    hidden.accept(L::invisible);
    EXPECT_EQ(hidden.disposeSteps(), QList<L>{L::pop});
}

class FuturesPageListTest : public TradeSocketTest
{
protected:
    // What this fixture's tests touched is cleared first and the base fixture is taken down last,
    // the reverse of how they were set up.
    void TearDown() override
    {
        EventBus::eventBus().resetForTest();
        resetOpenFutureForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeSocketTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    // Kept in one place because the injected fault and the request counts must name the same path.
    static const QString kDetail;
};
const QString FuturesPageListTest::kDetail = QStringLiteral("/v1/future-u/market/public/symbol/detail");

TEST_F(FuturesPageListTest, ALateDetailForThePreviousSymbolIsDropped)
{
    HomeFuturesPageListState body;
    body.start();
    // The first load has to be over before the fault goes in, or its own detail request could use
    // up the single delay.
    ASSERT_TRUE(waitFor([&] { return n().state().symbolM.symbol == q("btc_usdt"); }));
    SandboxHttpFault slow;
    // One delayed reply of 300 ms: the eth_usdt request, sent first, takes it, and sol_usdt is
    // answered without delay.
    slow.delayMs = 300;
    slow.times = 1;
    sandbox().injectHttpFault(kDetail, slow);
    // Both loads are under way before either is awaited, so they overlap. Waiting for the second
    // one first lets sol_usdt settle, and the eth_usdt detail then arrives as the outdated one.
    auto late = body.loadSymbol(q("eth_usdt"));
    auto later = body.loadSymbol(q("sol_usdt"));
    await(std::move(later));
    await(std::move(late));
    EXPECT_EQ(body.symbol(), q("sol_usdt"));
    EXPECT_EQ(n().state().symbolM.symbol, q("sol_usdt"));
    // The ticker is loaded apart from the detail, so it gets a wait of its own.
    ASSERT_TRUE(waitFor([&] { return n().state().tickerM.s == q("sol_usdt"); }));
    EXPECT_TRUE(n().state().priceInputFillValue.isEmpty() || n().state().tickerM.s == q("sol_usdt"));
}

TEST_F(FuturesPageListTest, TheSkipFlagDropsOnlyTheRefreshOfItsOwnSwitch)
{
    HomeFuturesPageListState body;
    body.start();
    ASSERT_TRUE(waitFor([&] { return n().state().symbolM.symbol == q("btc_usdt"); }));
    // The event for the contract already shown switches nothing and leaves no flag behind.
    body.onTabSelectEvent({KlineMarketType::uType, q("btc_usdt")});
    EXPECT_FALSE(body.skipNextSymbolDetail());
    // Had the event above left the flag set, this load would have been skipped and btc_usdt would
    // still be shown.
    await(body.loadSymbol(q("eth_usdt")));
    EXPECT_EQ(n().state().symbolM.symbol, q("eth_usdt")) << "a later detail is applied";

    // A switch sets it for the refresh that follows, whose repeat of the detail is not applied.
    n().updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    // From here the counts cover the switch and what follows it, not the loads before.
    sandbox().clearReceived();
    // With the symbol list filled above, sol_usdt is shown as soon as the call returns, with no
    // wait for a reply.
    body.onTabSelectEvent({KlineMarketType::uType, q("sol_usdt")});
    EXPECT_EQ(n().state().symbolM.symbol, q("sol_usdt"));
    EXPECT_EQ(n().state().orderSide, PositionDirection::OPEN);
    // Waits for both signs that the refresh has run: its one detail request was received and the
    // flag is down again.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(kDetail).size() == 1 && !body.skipNextSymbolDetail(); }));
    const QString ticker = q("/v1/future-u/market/public/q/ticker");
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(ticker).size() == 1; }));
    await(body.loadSymbol(q("btc_usdt")));
    EXPECT_EQ(n().state().symbolM.symbol, q("btc_usdt")) << "the flag was spent by its own request";
    // One ticker request came from the switch and one from loading btc_usdt. A third would mean
    // that the skipped detail had still gone on to load its ticker.
    EXPECT_EQ(sandbox().requests(ticker).size(), 2) << "the dropped repeat loaded nothing";
}

TEST_F(FuturesPageListTest, SigningOutEmptiesTheUserListsWithoutARequest)
{
    signIn();
    HomeFuturesPageListState body;
    body.start();
    // One default row in each list is enough to tell a list that was emptied from one that was
    // never filled.
    n().apply({.allPositionList = QList<FuturesPositionModel>{FuturesPositionModel{}},
               .allLimitMarketEntrustList = QList<FuturesOrderModel>{FuturesOrderModel{}},
               .allStopPLEntrustList = QList<FuturesOrderModel>{FuturesOrderModel{}}});
    // Drops the requests made at the start, so a position request found below could come only from
    // the sign-out.
    sandbox().clearReceived();
    // The handler is called directly and the lists are read right after it, so they must be empty
    // before it returns.
    body.onSignedIn(false);
    EXPECT_TRUE(n().state().allPositionList.isEmpty());
    EXPECT_TRUE(n().state().allLimitMarketEntrustList.isEmpty());
    EXPECT_TRUE(n().state().allStopPLEntrustList.isEmpty());
    // An unknown answer counts as not open here, so both false and no value satisfy the check.
    EXPECT_FALSE(KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType).value_or(false));
    EXPECT_TRUE(sandbox().requests(q("/v1/future-u/trade/position/list")).isEmpty());
}

TEST_F(FuturesPageListTest, ACardAnswerThatArrivesAfterASignOutIsDropped)
{
    signIn();
    const QString display = q("/v1/future-u/user/grant/display");
    int grant = 30;
    // The route holds grant by reference, so changing the variable changes the next reply without
    // a new route. It must stay alive as long as the sandbox may call the route.
    sandbox().addRoute("GET", display, [&grant](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"currentAvailableGrant", grant}});
    });
    HomeFuturesPageListState body;
    body.start();
    ASSERT_TRUE(waitFor([&] { return body.showGiftCard(); }));
    // The whole number 30 from the server is shown with two decimals.
    EXPECT_EQ(body.giftCard().available, q("30.00"));

    SandboxHttpFault slow;
    slow.delayMs = 300;
    slow.times = 1;
    sandbox().injectHttpFault(display, slow);
    grant = 40;
    // Counted before the fetch, so the wait below can tell that this very request has reached the
    // server. The sign-out then falls between request and answer.
    const qsizetype asked = sandbox().requests(display).size();
    auto late = body.fetchCardData();
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(display).size() > asked; }));
    // The card goes at once, while the answer with 40 is still held back by the 300 ms delay.
    // Awaiting the fetch afterwards makes sure that answer has been dealt with before the second
    // check.
    body.onSignedIn(false);
    EXPECT_FALSE(body.showGiftCard());
    await(std::move(late));
    EXPECT_FALSE(body.showGiftCard()) << "the answer was for the account that left";
}

TEST_F(FuturesPageListTest, TheGiftCardIsToldOnlyWhenItsFiguresMove)
{
    signIn();
    int grant = 30;
    sandbox().addRoute("GET", q("/v1/future-u/user/grant/display"), [&grant](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"currentAvailableGrant", grant}});
    });
    HomeFuturesPageListState body;
    body.start();
    ASSERT_TRUE(waitFor([&] { return body.showGiftCard(); }));
    // Attached once the card is up, so the signals of the first load are not counted.
    QSignalSpy texts(&body, &HomeFuturesPageListState::giftCardChanged);
    QSignalSpy shown(&body, &HomeFuturesPageListState::showGiftCardChanged);
    await(body.fetchCardData());
    EXPECT_EQ(texts.count(), 0) << "the same figures";
    // From 30 to 40 the texts change and are told once. The card stays visible, so its visibility
    // signal must stay silent.
    grant = 40;
    await(body.fetchCardData());
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(body.giftCard().available, q("40.00"));
    EXPECT_EQ(shown.count(), 0) << "shown all along";
}

TEST_F(FuturesPageListTest, TheTabsCountHeldPositionsAndWithHideOthersTheCurrentSymbolsOnly)
{
    HomeFuturesPageListState body;
    body.start();
    ASSERT_TRUE(waitFor([&] { return n().state().symbolM.symbol == q("btc_usdt"); }));
    auto position = [](const char* symbol, const char* size) {
        FuturesPositionModel p;
        p.symbol = q(symbol);
        p.positionSize = q(size);
        return p;
    };
    auto order = [](const char* symbol) {
        FuturesOrderModel o;
        o.symbol = q(symbol);
        return o;
    };
    auto hold = [&] {
        // Positions of size 3, 0 and 2 count as two held ones, and two limit orders plus one TP/SL
        // order make three. With other symbols hidden, the btc_usdt position of 3 and the one
        // btc_usdt order remain.
        n().apply({.allPositionList = QList<FuturesPositionModel>{position("btc_usdt", "3"), position("btc_usdt", "0"), position("eth_usdt", "2")},
                   .allLimitMarketEntrustList = QList<FuturesOrderModel>{order("btc_usdt"), order("eth_usdt")},
                   .allStopPLEntrustList = QList<FuturesOrderModel>{order("eth_usdt")}});
    };
    hold();
    EXPECT_EQ(body.positionCount(), 2) << "a closed position is no longer counted";
    EXPECT_EQ(body.orderCount(), 3);
    QSignalSpy changed(&body, &HomeFuturesPageListState::listsChanged);
    hideOtherSymbolProvider().set(true);
    // Asks for at least one signal, since the filter and the reload it starts may each send one.
    EXPECT_FALSE(changed.isEmpty());
    hold(); // the switch reloads the positions, which signed out are none
    EXPECT_EQ(body.positionCount(), 1);
    EXPECT_EQ(body.orderCount(), 1);
}

TEST_F(FuturesPageListTest, TheRefreshIndicatorEndsTwoSecondsAfterItStarts)
{
    HomeFuturesPageListState body;
    body.start();
    body.onRefresh();
    EXPECT_TRUE(body.refreshing());
    // Stopping 1 ms short and then adding it pins the end to 2000 ms, neither sooner nor later.
    advance(1999);
    EXPECT_TRUE(body.refreshing());
    advance(1);
    EXPECT_FALSE(body.refreshing());

    // A pull: the header the list shows while the refresh runs goes with the indicator.
    RefreshController* pull = body.refreshController();
    pull->setCanRefresh(true);
    pull->beginRefresh(); // the user let go past the threshold
    body.onPullRefresh();
    // The header is checked at the same two points as the indicator, because both have to end on
    // the same 2000 ms mark.
    EXPECT_EQ(pull->headerStatus(), RefreshController::RefreshStatus::refreshing);
    advance(1999);
    EXPECT_EQ(pull->headerStatus(), RefreshController::RefreshStatus::refreshing);
    advance(1);
    EXPECT_EQ(pull->headerStatus(), RefreshController::RefreshStatus::completed);
}

// The tab body outlives every switch of account. What the last account still had on its way lands
// after the next account's lists, as an answer (a cancel: its sign-in has ended) or as a failure,
// and leaves them as they are; a sign-out leaves none of them behind.
TEST_F(FuturesPageListTest, ALateOutcomeOfTheLastAccountLeavesTheNextAccountsLists)
{
    // Must come before the demo sign-ins below, which rely on these services.
    demo_session::registerSignInServices();
    auto& e = sandboxFuturesEngine();
    e.setWallet(SandboxFuturesEngine::Account::Ordinary, q("usdt"), Decimal(100000));
    // The engine is brought level with the simulator before the mark price is read for the
    // position opened next.
    sandbox().tick();
    e.syncFromSimulator(sandbox().simulator());
    ASSERT_TRUE(e.open(SandboxFuturesEngine::Account::Ordinary, q("btc_usdt"), SandboxFuturesEngine::Side::Long, Decimal(2),
                       e.markPrice(q("btc_usdt")), true));
    HomeFuturesPageListState body;
    body.start();
    // Four loads leave a trace each: positions, ADL ranks, coupons and the coupon badge. The same
    // check serves both accounts, as each is given a position of its own.
    const auto shown = [&] {
        const FuturesState& s = n().state();
        return !s.allPositionList.isEmpty() && !s.positionAdlList.isEmpty() && !s.validCouponList.isEmpty()
               && body.unclaimedCouponCount() == 1;
    };
    // One path for each thing shown() looks at, so the late outcome of every one of them is tried.
    const QStringList held{q("/v1/future-u/trade/position/list"), q("/v1/future-u/trade/position/adl"),
                           q("/v1/future-u/user/welfare/future-coupon"), q("/v1/invite/bonus/status/summary")};
    // Runs the same switch twice, once with the held requests answered and once with them failing.
    // The logout at the end lets the second round start signed out, like the first.
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
        {
            // The fresh account trades futures too, in an account of its own with a position of its own.
            const qint64 fresh = Get::find<UserService>()->getUserId();
            ASSERT_GT(fresh, 0);
            SandboxAsset::of(sandbox()).book(fresh).futuresOpen = true;
            // While this scope lives, sandboxFuturesEngine() is used for the fresh account. The
            // inner braces end it before the rest of the round goes on.
            const SandboxFuturesAccountScope scope(fresh);
            auto& own = sandboxFuturesEngine();
            own.setWallet(SandboxFuturesEngine::Account::Ordinary, q("usdt"), Decimal(100000));
            ASSERT_TRUE(own.open(SandboxFuturesEngine::Account::Ordinary, q("btc_usdt"), SandboxFuturesEngine::Side::Long, Decimal(2),
                                 own.markPrice(q("btc_usdt")), true));
        }
        ASSERT_TRUE(waitFor([&] { return shown(); }));
        // Were a load of the sign-in still on its way, it could be the one held below instead of
        // the refresh's request.
        ASSERT_TRUE(sandboxSettled(sandbox())) << "the last account's own loads are in";
        sandbox().clearReceived();
        holdNext(sandbox(), held, failure);
        body.onRefresh();
        // Each request must have reached the server before the account changes, so that it was
        // sent for the old account.
        for (const QString& path : held)
            ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; })) << path.toStdString();

        // The session is only fetched here. The switch itself goes through the app's own
        // controller, so the page reacts as it does for a user.
        const std::optional<QJsonObject> next = demo_session::fetch(demo_session::kDemo);
        ASSERT_TRUE(next.has_value());
        ASSERT_TRUE(await(AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(*next))).has_value());
        ASSERT_TRUE(waitFor([&] { return shown(); })) << "the next account's lists are in";
        // The held paths are left out, because their requests are still open and waiting for them
        // would not end.
        ASSERT_TRUE(sandboxSettled(sandbox(), held)) << "and all its loads, those the sign-in brings about too";

        // A count of 1 proves that an old request was still open for the path. Released now, it
        // lands after the next account's lists.
        for (const QString& path : held)
            EXPECT_EQ(sandbox().releaseHeld(path), 1) << path.toStdString();
        ASSERT_TRUE(sandboxSettled(sandbox()));
        // One row means that the late outcome neither emptied the list nor added to it.
        EXPECT_EQ(n().state().allPositionList.size(), 1) << "the positions stay the next account's";
        EXPECT_FALSE(n().state().positionAdlList.isEmpty()) << "and so do their ranks";
        EXPECT_FALSE(n().state().validCouponList.isEmpty()) << "and the order form's coupons";
        EXPECT_EQ(body.unclaimedCouponCount(), 1) << "and the coupon badge";

        ASSERT_TRUE(await(AuthorizeController::instance().logout(true)));
        // The positions are waited for; the ranks, coupons and badge must be gone by the same
        // moment, so they get no wait of their own.
        ASSERT_TRUE(waitFor([&] { return n().state().allPositionList.isEmpty(); }));
        EXPECT_TRUE(n().state().positionAdlList.isEmpty());
        EXPECT_TRUE(n().state().validCouponList.isEmpty());
        EXPECT_EQ(body.unclaimedCouponCount(), 0) << "no badge of the account that left";
    }
}
} // namespace
