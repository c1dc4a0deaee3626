/*
 * Drives the sandbox futures engine through the server's registered handlers, and for pushes
 * through private sockets, with a fixed clock and a btc_usdt price set by hand. A test usually
 * places orders with call(), moves a price, runs step() and then reads the outcome back from a
 * route or straight from the engine. Setting a price and stepping are separate on purpose: fills,
 * triggers and liquidations are asserted after the step. Routes and direct engine calls work on
 * the same engine object, so a position opened on the engine is visible to the routes and the
 * other way round.
 */
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"
#include "sandbox/src/kline/sandbox_kline.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using Engine = SandboxFuturesEngine;
using A = Engine::Account;
using S = Engine::Side;
// Amounts are written as text so that they reach Decimal without passing through a double; the
// tests compare them for exact equality.
Decimal d(const char* t) { return Decimal::fromString(t); }

// The trading routes called in-process, prices set by hand.
class SandboxFuturesTradingTest : public SandboxHttpTest
{
protected:
    // Replaces the server's clock with a constant, so time read from it does not advance between
    // steps and what changes in a test comes from its own calls.
    void beforeStart(SandboxServer& sandbox) override { sandbox.setNow([] { return qint64(1'800'000'000'000LL); }); }
    // The expected amounts in the tests rest on this start: 10000 usdt in the ordinary wallet, and
    // both the last price and the mark at 60000.
    void SetUp() override
    {
        SandboxHttpTest::SetUp();
        e().setWallet(A::Ordinary, q("usdt"), Decimal(10000));
        price("60000");
    }
    // The price setter takes no server or fixture, so the pin is lifted here instead of being left
    // to whichever test runs next in the process.
    void TearDown() override { setSandboxFuturesPrice(q("btc_usdt"), std::nullopt); }
    static Engine& e() { return sandboxFuturesEngine(); }
    // Finds the handler by method and full path and runs it directly, with no connection in
    // between. Parameters travel as query items for POST as well as GET. An unknown route is
    // recorded as a failure and gives a null JSON value, so the handler is not invoked when empty.
    nlohmann::ordered_json call(const char* method, const char* path, std::initializer_list<std::pair<const char*, QString>> params)
    {
        SandboxRequest r;
        r.method = method;
        r.path = QStringLiteral("/v1/future-u/trade") + q(path);
        for (const auto& [k, v] : params)
            r.query.addQueryItem(q(k), v);
        const SandboxHandler h = server->route(method, r.path);
        EXPECT_TRUE(bool(h)) << path;
        return h ? *h(r).json : nlohmann::ordered_json();
    }
    // The default of -1 makes a reply object without a code count as refused.
    static bool ok(const nlohmann::ordered_json& reply) { return reply.value("code", -1) == 0; }
    // The last price and the mark together.
    void price(const char* p) { setSandboxFuturesPrice(q("btc_usdt"), d(p)); }
    // Resting orders are matched first, so the trading step sees the positions as those fills left
    // them.
    void step()
    {
        matchSandboxFuturesOrders(*server);
        stepSandboxFuturesTrading(*server);
    }
    // Reads the position as a client would get it, through the list route and not the engine. A
    // side with no position yields a null value, for which empty() is true.
    nlohmann::ordered_json positionRecord(const char* side = "LONG")
    {
        const auto list = call("GET", "/position/list", {});
        for (const auto& p : list["data"])
            if (p["positionSide"] == side)
                return p;
        return {};
    }
    // One contract is 0.001 btc, so "100" at 60000 is 0.1 btc worth 6000, with 300 of margin at
    // 20x. The ASSERT returns from this helper alone; the calling test continues after a failure.
    void openLong(const char* qty)
    {
        ASSERT_TRUE(ok(call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("BUY")}, {"positionSide", q("LONG")},
                                                       {"orderType", q("MARKET")}, {"origQty", q(qty)}})));
    }
};

// The TP/SL an opening order carries is the filled position's: on its record, in the TP/SL list, and
// fired like one set on the position.
TEST_F(SandboxFuturesTradingTest, TheTpSlOfAnOpeningOrderIsThePositionsOwn)
{
    // No create-profit call is made in this test: whatever TP/SL shows up later can come only from
    // the trigger fields of this order.
    ASSERT_TRUE(ok(call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("BUY")}, {"positionSide", q("LONG")},
                                                   {"orderType", q("MARKET")}, {"origQty", q("100")},
                                                   {"triggerPriceType", q("MARK_PRICE")}, {"triggerProfitPrice", q("70000")},
                                                   {"triggerStopPrice", q("55000")}})));
    const auto held = positionRecord();
    ASSERT_FALSE(held.empty());
    // An id as well as the two prices shows that the TP/SL exists as an entry of its own, the one
    // the list below returns.
    EXPECT_FALSE(held.value("profitId", std::string()).empty());
    EXPECT_EQ(held.value("triggerProfitPrice", std::string()), "70000");
    EXPECT_EQ(held.value("triggerStopPrice", std::string()), "55000");
    const auto listed = call("GET", "/entrust/profit-list", {});
    ASSERT_EQ(listed["data"]["items"].size(), 1u);
    EXPECT_EQ(listed["data"]["items"][0]["closeType"], "ALL");

    // 56000 lies between the stop at 55000 and the target at 70000, so neither side may fire;
    // 54900 then crosses the stop.
    price("56000");
    step();
    EXPECT_TRUE(e().position(A::Ordinary, q("btc_usdt"), S::Long)) << "short of the stop-loss it stands";
    price("54900");
    step();
    EXPECT_FALSE(e().position(A::Ordinary, q("btc_usdt"), S::Long));
    // The TP/SL must leave the list together with the position it belonged to.
    EXPECT_TRUE(call("GET", "/entrust/profit-list", {})["data"]["items"].empty());
}

// Each round moves the wrong price kind past 61000 first, then the right one. Both rounds share
// one engine, which works because a round ends with its position closed.
TEST_F(SandboxFuturesTradingTest, APositionTpSlFiresAtItsOwnPriceKindAndClosesAtTheLast)
{
    struct Case
    {
        const char* kind;
        const char* moved; // the price that crosses the take-profit; the other stays short of it
    } cases[] = {{"MARK_PRICE", "mark"}, {"LATEST_PRICE", "last"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The previous round leaves the mark and the last price apart, so both go back to 60000
        // before opening.
        price("60000");
        openLong("100");
        ASSERT_TRUE(ok(call("POST", "/entrust/create-profit", {{"symbol", q("btc_usdt")}, {"positionSide", q("LONG")}, {"closeType", q("ALL")},
                                                                {"triggerPriceType", q(c.kind)}, {"triggerProfitPrice", q("61000")}})));
        // The other price kind past the trigger fires nothing.
        if (q(c.moved) == q("mark")) {
            // price() moves both kinds, so the mark has to be set back after it: the last price is
            // 61500 and the mark 60500, short of the trigger.
            price("61500");
            e().setMarkPrice(q("btc_usdt"), d("60500"));
        } else {
            e().setMarkPrice(q("btc_usdt"), d("61500"));
        }
        step();
        ASSERT_TRUE(e().position(A::Ordinary, q("btc_usdt"), S::Long)) << "fired at the wrong price kind";
        // Read after opening and just before the closing step, so that the difference holds the
        // close alone.
        const Decimal wallet = e().wallet(A::Ordinary, q("usdt"));
        if (q(c.moved) == q("mark"))
            e().setMarkPrice(q("btc_usdt"), d("61200"));
        else
            price("61200");
        step();
        // The last price is 61500 in the mark round and 61200 in the other, so the wallet gains
        // 0.1 × 1500 = 150 or 0.1 × 1200 = 120. A close at the trigger price would give 100 in
        // both.
        EXPECT_FALSE(e().position(A::Ordinary, q("btc_usdt"), S::Long));
        // Closed at market: 100 × 0.001 × (last − entry).
        const Decimal last = sandboxFuturesLastPrice(*server, q("btc_usdt"));
        EXPECT_EQ(e().wallet(A::Ordinary, q("usdt")) - wallet, Decimal::fromString(QStringLiteral("0.1")) * (last - d("60000")));
    }
}

TEST_F(SandboxFuturesTradingTest, RestingReduceOrdersHoldPartOfThePositionUntilTheyFillOrGo)
{
    openLong("100");
    // A sell limit above the last price of 60000 cannot fill at once, so it rests and holds its
    // quantity.
    auto closeAt = [&](const char* px, const char* qty) {
        return call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("SELL")}, {"positionSide", q("LONG")},
                                               {"orderType", q("LIMIT")}, {"price", q(px)}, {"origQty", q(qty)}, {"timeInForce", q("GTC")}});
    };
    const auto first = closeAt("61000", "40");
    ASSERT_TRUE(ok(first));
    EXPECT_EQ(positionRecord()["availableCloseSize"], "60");
    EXPECT_EQ(positionRecord()["closeOrderSize"], "40");
    // 40 of the 100 are held, which leaves 60. An order for 61 is one too many even though the
    // position itself is larger.
    EXPECT_FALSE(ok(closeAt("62000", "61"))) << "more than is left to close";
    ASSERT_TRUE(ok(call("POST", "/order/cancel", {{"orderId", QString::fromStdString(first["data"].get<std::string>())}})));
    EXPECT_EQ(positionRecord()["availableCloseSize"], "100");

    // A partial close fills when the price crosses it; the rest stays open.
    ASSERT_TRUE(ok(closeAt("61000", "30")));
    // Reaching the limit price exactly is enough for the fill.
    price("61000");
    step();
    // The filled 30 come off the position and stop being held: both figures are 70, where counting
    // the hold twice would leave 40 available.
    EXPECT_EQ(positionRecord()["positionSize"], "70");
    EXPECT_EQ(positionRecord()["availableCloseSize"], "70");
}

TEST_F(SandboxFuturesTradingTest, RestingOpeningOrdersFreezeMargin)
{
    // The buy at 50000 rests below the last price of 60000, so no position opens and the drop in
    // the available balance is the freeze alone.
    const Decimal before = e().availableBalance(A::Ordinary, q("usdt"));
    const auto placed = call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("BUY")}, {"positionSide", q("LONG")},
                                                        {"orderType", q("LIMIT")}, {"price", q("50000")}, {"origQty", q("200")}});
    ASSERT_TRUE(ok(placed));
    // 200 × 0.001 × 50000 = 10000 at 20x: 500, and the taker fee of 5.
    EXPECT_EQ(before - e().availableBalance(A::Ordinary, q("usdt")), d("505"));
    // Cancelling gives back the reserved fee along with the margin, so the balance returns to the
    // exact starting figure.
    ASSERT_TRUE(ok(call("POST", "/order/cancel", {{"orderId", QString::fromStdString(placed["data"].get<std::string>())}})));
    EXPECT_EQ(e().availableBalance(A::Ordinary, q("usdt")), before);
}

TEST_F(SandboxFuturesTradingTest, LiquidationAtTheMaintenanceMarginTakesTheMarginAndTheReduceOrders)
{
    // Set before the position opens, so that it carries its own margin: 6000 / 20 = 300.
    e().setIsolatedMode(q("btc_usdt"), true);
    openLong("100");
    ASSERT_TRUE(ok(call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("SELL")}, {"positionSide", q("LONG")},
                                                   {"orderType", q("LIMIT")}, {"price", q("70000")}, {"origQty", q("50")}})));
    // A copy, which stays readable after the liquidation below removes the position from the
    // engine.
    const Engine::Position p = *e().position(A::Ordinary, q("btc_usdt"), S::Long);
    // 300 of margin, 24 of maintenance (0.004 of 6000): liquidated where margin + PnL reaches 24.
    ASSERT_EQ(p.isolatedMargin, d("300"));
    const Decimal wallet = e().wallet(A::Ordinary, q("usdt"));
    price("57241"); // PnL −275.9: 24.1 left
    step();
    ASSERT_TRUE(e().position(A::Ordinary, q("btc_usdt"), S::Long));
    // The loss is 276 and 24 is left, so equality already liquidates. The 24 is measured on the
    // entry value: 0.004 of the current 5724 would be 22.896, and the position would still stand.
    price("57240"); // exactly at the maintenance margin
    step();
    EXPECT_FALSE(e().position(A::Ordinary, q("btc_usdt"), S::Long));
    // The whole margin of 300 is lost, not just the 276 of loss at this price.
    EXPECT_EQ(wallet - e().wallet(A::Ordinary, q("usdt")), d("300"));
    EXPECT_TRUE(sandboxFuturesOpenOrders().empty()) << "the reduce order of a liquidated position is cancelled";
}

// Return on margin alone does not decide the rank. 60150 at 20x earns 15 on 300 and 60600 at 5x
// earns 60 on 1200, both 5%, yet they rank 2 and 1. A flat or losing position that is held still
// ranks 1, while 0 stands for a side not held.
TEST_F(SandboxFuturesTradingTest, AdlRanksFollowProfitAndLeverageForTheSideHeld)
{
    struct Case
    {
        const char* mark;
        qint64 leverage;
        int rank;
    } cases[] = {{"59000", 20, 1}, {"60000", 20, 1}, {"60150", 20, 2}, {"60600", 20, 3}, {"60600", 5, 1}, {"61000", 20, 4}, {"62000", 20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " x" + std::to_string(c.leverage));
        // Each case starts over. Wallet and leverage are set after the reset, and the leverage
        // before opening, so that the position takes it.
        e().reset();
        e().setWallet(A::Ordinary, q("usdt"), Decimal(10000));
        e().setLeverage(A::Ordinary, q("btc_usdt"), S::Long, c.leverage);
        ASSERT_TRUE(e().open(A::Ordinary, q("btc_usdt"), S::Long, Decimal(100), d("60000"), false));
        e().setMarkPrice(q("btc_usdt"), d(c.mark));
        SandboxRequest r;
        r.method = "GET";
        r.path = q("/v1/future-u/trade/position/adl");
        const auto reply = server->route("GET", r.path)(r);
        const auto items = (*reply.json)["data"]["items"];
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]["longQuantile"], c.rank);
        EXPECT_EQ(items[0]["shortQuantile"], 0) << "no short held";
    }
}

TEST_F(SandboxFuturesTradingTest, APinnedMarkStaysWhileTheSimulatorMoves)
{
    // Moves the mark alone; the last price keeps the 60000 from SetUp, and a tick must leave both
    // as they are.
    e().setMarkPrice(q("btc_usdt"), d("59000"));
    server->tick();
    EXPECT_EQ(e().markPrice(q("btc_usdt")), d("59000"));
    EXPECT_EQ(sandboxFuturesLastPrice(*server, q("btc_usdt")), d("60000"));
    // Releasing the pinned price also frees the mark that was set on its own.
    setSandboxFuturesPrice(q("btc_usdt"), std::nullopt);
    server->tick();
    EXPECT_NE(e().markPrice(q("btc_usdt")), d("59000")) << "released, the simulator drives it again";
}

TEST_F(SandboxFuturesTradingTest, TheBonusFastCloseReachesTheBonusPosition)
{
    // Opened on the engine directly, in the bonus account only. The ordinary account holds no long
    // here, so the close can succeed only if welfareClose leads it to the bonus position.
    ASSERT_TRUE(e().open(A::Bonus, q("btc_usdt"), S::Long, Decimal(10), d("60000"), false));
    ASSERT_TRUE(ok(call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("SELL")}, {"positionSide", q("LONG")},
                                                   {"orderType", q("MARKET")}, {"origQty", q("10")}, {"welfareClose", q("true")}})));
    EXPECT_FALSE(e().position(A::Bonus, q("btc_usdt"), S::Long));
}
} // namespace

namespace {
TEST_F(SandboxFuturesTradingTest, UnpinnedTheSimulatorMovesTheMarkAndTheProfitOfAHeldPosition)
{
    // SetUp pinned the price, so it is released and one tick run to get a first simulated mark.
    setSandboxFuturesPrice(q("btc_usdt"), std::nullopt);
    server->tick();
    const Decimal first = e().markPrice(q("btc_usdt"));
    ASSERT_TRUE(first.isPositive());
    // Opening at the mark itself starts the position at zero profit, so a later non-zero figure
    // comes from the mark moving.
    ASSERT_TRUE(e().open(A::Ordinary, q("btc_usdt"), S::Long, Decimal(100), first, false));
    const Engine::Position p = *e().position(A::Ordinary, q("btc_usdt"), S::Long);
    bool moved = false;
    // A tick may leave the mark unchanged, so up to 20 are allowed and the loop ends at the first
    // real move. The copied position is enough, since the engine values it at the current mark.
    for (int i = 0; i < 20 && !moved; ++i) {
        server->tick();
        moved = e().markPrice(q("btc_usdt")) != first && !e().unrealisedPnl(p).isZero();
    }
    EXPECT_TRUE(moved);
}
} // namespace

namespace {
TEST_F(SandboxFuturesTradingTest, PrivateEventsReachOnlyTheSocketsFollowingThem)
{
    const auto follower = connectTo(SandboxSocketKind::FuturesPrivate);
    const auto stranger = connectTo(SandboxSocketKind::FuturesPrivate);
    follower->send(R"({"method":"SUBSCRIBE","params":["profit@key","position@key","balance@key"]})");
    // The subscription is handled asynchronously, and an event pushed before it is in place would
    // not reach the follower.
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPrivate, q("profit@key")));
    ASSERT_TRUE(e().open(A::Ordinary, q("btc_usdt"), S::Long, Decimal(10), d("60000"), true));
    ASSERT_TRUE(ok(call("POST", "/entrust/create-profit", {{"symbol", q("btc_usdt")}, {"positionSide", q("LONG")}, {"closeType", q("ALL")},
                                                            {"triggerPriceType", q("MARK_PRICE")}, {"triggerProfitPrice", q("61000")}})));
    // The profit, position and balance events, then a ping's answer on both sockets.
    ASSERT_TRUE(follower->waitTexts(3));
    // The second socket is connected but subscribes to nothing, so any text it received is an
    // event sent too widely.
    const QStringList overheard = stranger->drain();
    EXPECT_TRUE(overheard.isEmpty()) << overheard.join(u'\n').toStdString();
    // Of the three events, the profit one must arrive first.
    const QString heard = follower->texts.front();
    EXPECT_TRUE(heard.startsWith(q(R"x({"event":"profit")x"))) << heard.toStdString();
}

// The demo account holds isolated positions: the contract is in isolated mode, so the side it does
// not hold is isolated too (its orders' records, which read the same mode, say so).
TEST_F(SandboxFuturesTradingTest, TheDemoContractIsInTheModeOfItsSeededPositions)
{
    seedSandboxKlineDemo(*server);
    ASSERT_EQ(positionRecord("LONG").value("positionType", std::string()), "ISOLATED");
    // This route lies outside the trade prefix that call() adds, so the request is built by hand.
    SandboxRequest detail;
    detail.method = "GET";
    detail.path = q("/v1/future-u/market/public/symbol/detail");
    detail.query.addQueryItem(q("symbol"), q("btc_usdt"));
    const SandboxHandler h = server->route("GET", detail.path);
    ASSERT_TRUE(bool(h));
    EXPECT_EQ((*h(detail).json)["data"].value("initPositionType", std::string()), "ISOLATED");
    ASSERT_TRUE(ok(call("POST", "/order/create", {{"symbol", q("btc_usdt")}, {"orderSide", q("SELL")}, {"positionSide", q("SHORT")},
                                                   {"orderType", q("MARKET")}, {"origQty", q("10")}})));
    EXPECT_EQ(positionRecord("SHORT").value("positionType", std::string()), "ISOLATED");
}

// Demo trading is an account of its own: its wallet, its balance reads and its pushes never meet
// the live account's, and a live order moves the live balance its listeners hear.
TEST_F(SandboxFuturesTradingTest, LiveAndDemoAccountsKeepTheirOwnWalletsAndListeners)
{
    // The demo wallet belongs to the same ordinary account but sits under the coin sim_usdt. The
    // different amounts, 10000 and 5000, show which wallet a read came from.
    e().setWallet(A::Ordinary, q("sim_usdt"), Decimal(5000));
    const auto get = [&](const QString& path) {
        SandboxRequest r;
        r.method = "GET";
        r.path = path;
        r.query.addQueryItem(q("coin"), q("usdt"));
        r.headers.append({QByteArray("authorization"), QByteArray("Bearer demo")});
        const SandboxHandler h = server->route("GET", path);
        EXPECT_TRUE(bool(h)) << path.toStdString();
        return h ? (*h(r).json)["data"] : nlohmann::ordered_json();
    };
    const auto wallet = [&](const char* api) {
        return get(QStringLiteral("/%1/user/balance/detail").arg(q(api))).value("walletBalance", std::string());
    };
    // Both requests ask for usdt; the path alone selects the wallet, and the demo reply names its
    // coin usdt too, not sim_usdt.
    EXPECT_EQ(wallet("v1/future-u"), "10000");
    EXPECT_EQ(wallet("fapp-mock/fapi"), "5000");
    EXPECT_EQ(get(q("/fapp-mock/fapi/user/balance/detail")).value("coin", std::string()), "usdt");
    const std::string liveKey = get(q("/v1/future-u/user/user/listen-key")).get<std::string>();
    const std::string demoKey = get(q("/fapp-mock/fapi/user/user/listen-key")).get<std::string>();
    EXPECT_NE(liveKey, demoKey);

    const auto live = connectTo(SandboxSocketKind::FuturesPrivate);
    const auto demo = connectTo(SandboxSocketKind::FuturesPrivate);
    live->send(R"({"method":"SUBSCRIBE","params":["balance@)" + QByteArray(liveKey.c_str()) + R"("]})");
    demo->send(R"({"method":"SUBSCRIBE","params":["balance@)" + QByteArray(demoKey.c_str()) + R"("]})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPrivate, q("balance@") + q(demoKey.c_str())));
    const Decimal before = e().availableBalance(A::Ordinary, q("usdt"));
    // The order goes to the live trade route, so the live socket must hear a lower available
    // balance while the demo wallet stays at 5000 and its socket silent.
    openLong("100");
    ASSERT_TRUE(live->waitTexts(1));
    const auto heard = nlohmann::ordered_json::parse(live->texts.front().toStdString());
    EXPECT_EQ(heard["event"], "balance");
    EXPECT_LT(d(heard["data"].value("availableBalance", std::string("0")).c_str()), before) << "the margin left the available";
    EXPECT_EQ(e().wallet(A::Ordinary, q("sim_usdt")), Decimal(5000));
    const QStringList overheard = demo->drain();
    EXPECT_TRUE(overheard.isEmpty()) << overheard.join(u'\n').toStdString();
}

} // namespace
