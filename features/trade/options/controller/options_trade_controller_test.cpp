/*
 * Runs OptionsTradeController against the sandbox server, then checks the ticker card texts and
 * the period countdown as plain functions with no network. A controller test usually signs in if
 * it needs an account, awaits _initData() so that symbol, period and balance are loaded, then acts
 * on the controller and compares its texts or the requests the sandbox received. Time is moved by
 * hand: advance() makes delays and poll intervals pass, and waitFor() then lets the answers come
 * in. Both are needed where a delay ends in a request, since moving the clock does not by itself
 * deliver the reply.
 */
#include "features/trade/options/controller/options_trade_controller.h"

#include "common/network/network_fixture_test.h"
#include "common/network/submit_failure.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/network/websocket/ws_connection_core.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_position_detail_controller.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include "features/trade/common/apis/spot_trade_repository.h"
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Text that is not valid JSON gives an empty object here, so a typing error in a test shows up as
// a period with no fields, not as a parse failure.
OptionsConfig period(const char* json)
{
    return OptionsConfig::fromJson(QJsonDocument::fromJson(json).object());
}

// The controller is a member, so it is already built when SetUp runs; resets done there must not
// count on coming before its constructor.
class OptionsTradeControllerTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The market data source is shared by the whole process, so symbols left by an earlier
        // test would otherwise be found by this one.
        SpotMarketDataSource::resetForTest();
    }
    void TearDown() override
    {
        // Closed while the network fixture still stands, before the base class takes it down. A
        // test may have closed the controller already, so onClose() has to bear a second call.
        ctl.onClose();
        NetworkTest::TearDown();
    }
    OptionsTradeController ctl;
};

// Three controllers are used in turn: the first makes the choices, the second shares nothing with
// it but what was stored, and the third starts from a stored period that does not exist.
TEST_F(OptionsTradeControllerTest, FirstStartAndRestoredChoices)
{
    signIn();
    await(ctl._initData());
    EXPECT_EQ(ctl.symbolName(), "btc_usdt");
    EXPECT_TRUE(ctl.orderTypeUp());
    ASSERT_TRUE(ctl.selectedTime());
    EXPECT_EQ(ctl.selectedTime()->id, 1) << "the first period";
    ASSERT_TRUE(ctl.spotSymbol());
    EXPECT_EQ(ctl.spotSymbol()->id, 1);
    EXPECT_EQ(ctl.availableText(), "10,000.00") << "the sandbox's starting USDT";

    ctl.setOrderType(false);
    // The argument is a position counted from zero, not an id: 2 picks the third period, and its
    // id 3 is what the next controller restores.
    ctl.selectPeriod(2);
    // Given in upper case on purpose: the name is restored as "eth_usdt".
    ctl.changeSymbol("ETH_USDT");
    OptionsTradeController again;
    await(again._initData());
    EXPECT_EQ(again.symbolName(), "eth_usdt");
    EXPECT_FALSE(again.orderTypeUp());
    EXPECT_EQ(again.selectedTime()->id, 3);

    KeyValueStorage::instance().putInt(OptionsTradeController::selectConfigKey, 77);
    OptionsTradeController gone;
    await(gone._initData());
    EXPECT_EQ(gone.selectedTime()->id, 1) << "a period no longer offered falls back to the first";
}

// Covers a token list that arrives after the controller has started; the controller must pick USDT
// out of it by itself, with no second _initData().
TEST_F(OptionsTradeControllerTest, TheUsdtTokenIsTakenOnceTheTokenListComes)
{
    auto* currency = Get::put(new CurrencyService(), {}, true);
    signIn();
    await(ctl._initData());
    // Proves that the list is still empty after the start, so the absent token below is due to
    // that and not to a failed search.
    ASSERT_TRUE(currency->tokenList().isEmpty());
    EXPECT_FALSE(ctl.usdtToken().has_value());
    // Attached before the refresh, or a signal sent early would go uncounted.
    QSignalSpy changed(&ctl, &OptionsTradeController::usdtTokenChanged);
    currency->refreshTokenList();
    ASSERT_TRUE(waitFor([&] { return ctl.usdtToken().has_value(); })) << "the logo follows a list that loads later";
    EXPECT_EQ(ctl.usdtToken()->currency.value_or(QString()).toLower(), "usdt");
    EXPECT_EQ(ctl.usdtTokenId(), int(ctl.usdtToken()->id.value_or(0)));
    EXPECT_EQ(ctl.usdtLogo(), ctl.usdtToken()->logo.value_or(QString()));
    EXPECT_GE(changed.count(), 1);
}

TEST_F(OptionsTradeControllerTest, TheUsersOpenSpotOrdersReachTheMiniChartAndAGuestAsksForNone)
{
    // A guest has no orders: nothing is asked and the chart draws none.
    await(ctl.getTradeEntrust());
    // No value is not the same as an empty list: it tells "not asked" from "asked and none open".
    EXPECT_FALSE(ctl.miniKlineController()->spotOpenOrders().has_value());

    signIn();
    SpotTradeRepository repo;
    (void)await(repo.doOrder(QStringLiteral("btc_usdt"), std::nullopt, 0, QStringLiteral("30000"), QStringLiteral("0.01"),
                       std::nullopt, 0));
    // The order was placed through the repository, not through the controller, so this call is
    // what brings it to the mini chart.
    await(ctl.getTradeEntrust());
    const auto& orders = ctl.miniKlineController()->spotOpenOrders();
    ASSERT_TRUE(orders.has_value());
    ASSERT_EQ(orders->size(), 1);
    EXPECT_EQ(orders->first().symbol.value_or(QString()), "btc_usdt");
    EXPECT_EQ(orders->first().price.value_or(QString()).toDouble(), 30000);
}

// Each row types a text and expects both the verdict and its message. "5001" is above the maximum
// of 5000 and also above the balance of 1,234.56, yet reports the maximum, so the bounds come
// before the balance. "abc" counts as zero and falls below the minimum, while an empty text is
// invalid without any message.
TEST_F(OptionsTradeControllerTest, AmountChecks)
{
    struct Case
    {
        const char* text;
        bool valid;
        const char* error;
    };
    // bounds 10..5000 from the sandbox's first period, 1,234.56 available
    const Case cases[] = {
        {"", false, ""},
        {"5", false, "Minimum order amount 10USDT"},
        {"10", true, ""},
        {"1234.56", true, ""},
        {"1234.57", false, "Exceeding available balance"},
        {"5001", false, "Maximum order amount 5000USDT"},
        {"abc", false, "Minimum order amount 10USDT"},
    };
    await(ctl._initData());
    // Nobody is signed in here, so the balance comes from this push alone. The coin is in upper
    // case, while the next test sends it in lower case: both must match.
    ctl.onBalance(SpotBalanceWs{"USDT", "1234.56", "0"});
    EXPECT_EQ(ctl.availableText(), "1,234.56");
    for (const auto& c : cases) {
        ctl.handleAmountChanged(c.text);
        EXPECT_EQ(ctl.amountValid(), c.valid) << c.text;
        EXPECT_EQ(ctl.amountError(), c.error) << c.text;
    }
    // This period has an upper bound but no lower one, which is a different case from a minimum of
    // zero read from a bad text.
    ctl.setSelectedTime(period(R"({"id":9,"maxAmount":"100000"})"));
    ctl.handleAmountChanged("0.01");
    EXPECT_TRUE(ctl.amountValid()) << "no minimum: any amount of zero or more passes it";
}

// The available amount is the first figure less the second: 100.567 - 0.5 = 100.067, shown as
// 100.06. Rounding to nearest would give 100.07 and promise more than the account holds.
TEST_F(OptionsTradeControllerTest, BalancePushesAreFlooredAndRecheckTheAmount)
{
    await(ctl._initData());
    ctl.onBalance(SpotBalanceWs{"usdt", "100.567", "0.5"});
    EXPECT_EQ(ctl.availableText(), "100.06");
    ctl.onBalance(SpotBalanceWs{"btc", "9", "0"});
    EXPECT_EQ(ctl.availableText(), "100.06") << "another coin changes nothing";
    ctl.handleAmountChanged("50");
    EXPECT_TRUE(ctl.amountValid());
    // The typed 50 stays as it is; only the balance drops to 40, so the verdict has to change
    // without a new call to handleAmountChanged().
    ctl.onBalance(SpotBalanceWs{"usdt", "40", "0"});
    EXPECT_FALSE(ctl.amountValid()) << "a smaller balance re-checks the typed amount";
    EXPECT_EQ(ctl.amountError(), "Exceeding available balance");
    ctl.onBalance(SpotBalanceWs{"usdt", "0", "0"});
    EXPECT_EQ(ctl.availableText(), "0.00");
}

// A balance moved while the private socket was down was never pushed: once the channel is back,
// the available amount is read again.
TEST_F(OptionsTradeControllerTest, APairChangeReadsTheBalanceAgainWithOrWithoutAnAmount)
{
    signIn();
    await(ctl._initData());
    ASSERT_EQ(ctl.availableText(), "10,000.00");
    const QString token = Get::find<UserService>()->authToken().accessToken().value_or(QString());
    // Changed on the server only, for the account this token belongs to; the controller goes on
    // showing 10,000.00 until it reads again.
    SandboxSpotTrading::of(sandbox()).setBalance(token, "usdt", Decimal::fromString("2500.5"));
    ctl.changeSymbol("eth_usdt");
    // The clock stops one millisecond short of the delay and the next advance(1) reaches it, so
    // both a read that comes too early and one that never comes are caught.
    advance(OptionsTradeController::balanceRefreshDelayMs - 1);
    EXPECT_EQ(ctl.availableText(), "10,000.00") << "not before its delay";
    advance(1);
    EXPECT_TRUE(waitFor([&] { return ctl.availableText() == "2,500.50"; })) << ctl.availableText().toStdString();
    EXPECT_FALSE(ctl.amountValid()) << "nothing typed, nothing checked";
}

TEST_F(OptionsTradeControllerTest, TheBalanceIsReadAgainWhenThePrivateSocketIsBack)
{
    signIn();
    await(ctl._initData());
    ASSERT_EQ(ctl.availableText(), "10,000.00");
    ctl.onWidgetCreate();
    // Used twice, before the socket drops and after it returns, so it asks the sandbox afresh at
    // each call.
    const auto subscribed = [&] { return sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains("balance"); };
    ASSERT_TRUE(waitFor(subscribed));

    sandbox().closeSockets(SandboxSocketKind::SpotPrivate);
    // The balance may change only after the connection is gone. Changed earlier, it could still
    // reach the controller as a push, and the test would pass without any new read.
    ASSERT_TRUE(waitFor([&] { return sandbox().connections(SandboxSocketKind::SpotPrivate).isEmpty(); }));
    const QString token = Get::find<UserService>()->authToken().accessToken().value_or(QString());
    SandboxSpotTrading::of(sandbox()).setBalance(token, "usdt", Decimal::fromString("2500.5"));

    // Coming back takes two steps, each behind its own delay: first the connection opens again,
    // then the subscription is sent. Advancing once for both would start the second wait before
    // the first had ended.
    advance(WsConnectionCore::reconnectIntervalMs);
    ASSERT_TRUE(waitFor([&] { return !sandbox().connections(SandboxSocketKind::SpotPrivate).isEmpty(); }));
    // Subscribing again so soon after the first is put off by a gap.
    advance(AppWebSocketChannel::reSubscribeDelayMs);
    ASSERT_TRUE(waitFor(subscribed)) << "the socket came back and subscribed again";
    EXPECT_TRUE(waitFor([&] { return ctl.availableText() == "2,500.50"; })) << ctl.availableText().toStdString();
    // The controller lets go of the private socket before that shared socket is reset, so that the
    // next test starts without this connection.
    ctl.onClose();
    SpotPrivateWs::resetForTest();
}

TEST_F(OptionsTradeControllerTest, SameSymbolChangesNothingAndTheTickerFollowsVisibility)
{
    await(ctl._initData());
    ctl.onWidgetCreate();
    ctl.onWidgetCreateOrVisible();
    EXPECT_TRUE(ctl.isFollowingTicker());
    EXPECT_TRUE(ctl.isFollowingBalance());
    // Counted after the screen has started following, so that only requests caused by
    // changeSymbol() can raise it.
    const int symbolLoads = int(sandbox().requests().size());
    ctl.changeSymbol("btc_usdt");
    EXPECT_EQ(int(sandbox().requests().size()), symbolLoads);
    // Hiding and destroying differ: hiding stops the ticker only, and the balance subscription
    // ends with the widget.
    ctl.onWidgetInvisible();
    EXPECT_FALSE(ctl.isFollowingTicker());
    EXPECT_TRUE(ctl.isFollowingBalance()) << "the balance is followed for the screen's whole life";
    ctl.onWidgetDestroy();
    EXPECT_FALSE(ctl.isFollowingBalance());
}

TEST_F(OptionsTradeControllerTest, NoOrderIsSentBeforeTheSymbolHasLoaded)
{
    // Signed in, so that the refusal comes from the symbol not being loaded (_initData() is not
    // called here) and not from a guest trying to order.
    signIn();
    // Taken after signing in, so requests sent by that step do not blur the comparison.
    const int before = int(sandbox().requests().size());
    EXPECT_FALSE(await(ctl.createOrder("20", OptionsConfig{})));
    EXPECT_EQ(int(sandbox().requests().size()), before);
}

TEST_F(OptionsTradeControllerTest, AnOrderIsPolledUntilSettledAndClosingStopsThePoll)
{
    signIn();
    // Settles 30 s after it was placed; the poll reads after 1 s, then every 3 s.
    sandbox().setNow([] { return Clock::instance().nowMs(); });
    await(ctl._initData());
    ctl.handleAmountChanged("20");
    ASSERT_TRUE(ctl.amountValid());
    const auto order = await(ctl.createOrder("20", *ctl.selectedTime()));
    ASSERT_TRUE(order);
    OptionsPositionDetailController poll(order->id);
    auto task = poll.queryOrder();
    std::optional<OptionsOrder> result;
    bool finished = false;
    // The lambda is a coroutine that outlives the statement it is written in, while its closure
    // object does not. It therefore captures nothing and takes the task and the two pointers as
    // parameters, which are kept in the coroutine frame. The locals they point to must live until
    // the task has ended.
    [](QCoro::Task<std::optional<OptionsOrder>> t, std::optional<OptionsOrder>* out, bool* done) -> QCoro::Task<> {
        *out = co_await std::move(t);
        *done = true;
    }(std::move(task), &result, &finished);
    // With reads at 1, 4, 7 and so on up to 31 s, the first one past the 30 s settlement is at 31
    // s, well inside the 40 steps. The short wait in each step lets the reply arrive before the
    // clock moves again, and the cap ends the loop if the order does not settle.
    for (int i = 0; i < 40 && !finished; ++i) {
        advance(1000);
        waitFor([&] { return finished; }, 200);
    }
    ASSERT_TRUE(finished);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isSettled());

    OptionsPositionDetailController closed(order->id);
    // Closed before the query even starts, which makes the outcome the same on each run: one read
    // is made and the closed state is seen after it.
    closed.onClose();
    bool closedDone = false;
    [](QCoro::Task<std::optional<OptionsOrder>> t, bool* done) -> QCoro::Task<> {
        co_await std::move(t);
        *done = true;
    }(closed.queryOrder(), &closedDone);
    advance(1000);
    waitFor([&] { return closedDone; }, 2000);
    EXPECT_TRUE(closedDone);
    // Longer than the 3 s between reads, so a poll that was still alive would have raised the
    // count to 2.
    advance(4000);
    EXPECT_EQ(closed.reads(), 1) << "closed while confirming: the read under way ends the poll, none follows";
}

// An order answered as placed but without the order may be placed all the same: the user is told the
// outcome is unknown, once, the balance is read again, no position opens and nothing is sent again.
TEST_F(OptionsTradeControllerTest, AnOrderAnsweredOkWithoutTheOrderIsUnknownAndReadsTheBalanceAgain)
{
    const QString kBalances = QStringLiteral("/v1/spot/balance/balances");
    signIn();
    await(ctl._initData());
    const struct
    {
        const char* name;
        QByteArray data;
    } rows[] = {
        {"no data", "null"},
        {"no order id", R"({"symbol":"btc_usdt","amount":"20"})"},
    };
    // One spy covers both rows, so its count must still be zero after the second.
    QSignalSpy opened(&ctl, &OptionsTradeController::orderCreated);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ctl.handleAmountChanged("20");
        ASSERT_TRUE(ctl.amountValid());
        // The sandbox books the order although its answer does not describe it, so the balance
        // read afterwards differs from this text; that difference is the sign of a new read.
        const QString before = ctl.availableText();
        // Requests still under way are let through before the record is cleared, or a late one
        // from the previous row would be counted in this one.
        drainRequests();
        SnackBarState::instance().resetForTest();
        sandbox().clearReceived();
        sandbox().injectHttpFault(OptionsRepository::orderPath, SandboxHttpFault::bookedAnswering(row.data, 1));
        // Holding back the balance answer keeps the first submit unfinished, which opens the gap
        // in which the second submit() is tried.
        sandbox().injectHttpFault(kBalances, SandboxHttpFault::held(1));
        ctl.submit();
        // Once the balance is asked for, the order has already been answered, so the next submit()
        // falls exactly between the two.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(kBalances).size() == 1; }));
        ctl.submit();
        drainRequests();
        EXPECT_EQ(sandbox().requests(OptionsRepository::orderPath).size(), 1) << "no second order while the balance is read";
        sandbox().releaseHeld(kBalances);
        EXPECT_TRUE(waitFor([&] { return ctl.availableText() != before; })) << "the balance is read again";
        drainRequests();
        // Comparing the whole list checks the number as well: a second message, or another one
        // beside it, would fail.
        EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
        EXPECT_EQ(sandbox().requests(OptionsRepository::orderPath).size(), 1) << "never sent again by itself";
        EXPECT_EQ(opened.count(), 0) << "no position of an order it did not describe";
    }
}

// Prices and changes are cut, not rounded: 43210.567 gives 43,210.56 and 120.129 gives +120.12.
// Only a rise gets a sign of its own; zero has none and is neutral. A missing ratio shows "-"
// inside the brackets while the change itself is still shown.
TEST(OptionsTickerCardTest, FiguresSignsAndMissingParts)
{
    auto ticker = [](const char* json) { return SpotSymbolTicker::fromJson(QJsonDocument::fromJson(json).object()); };
    SpotSymbol btc;
    btc.baseCurrency = "btc";
    btc.quoteCurrency = "usdt";
    btc.pricePrecision = 2;
    struct Case
    {
        const char* json;
        const char* price;
        const char* change;
        const char* color;
    };
    const Case cases[] = {
        {R"({"c":"43210.567","cv":"120.129","cr":"0.0123"})", "43,210.56", "+120.12 (1.23%)", "positive"},
        {R"({"c":"100","cv":"-3.5","cr":"-0.034"})", "100.00", "-3.50 (-3.40%)", "negative"},
        {R"({"c":"100","cv":"0"})", "100.00", "0.00 (-)", "neutral"},
        {R"({})", "-", "- (-)", "neutral"},
    };
    for (const auto& c : cases) {
        const OptionsTickerTexts card = optionsTickerCard(ticker(c.json), btc);
        EXPECT_EQ(card.price, c.price) << c.json;
        EXPECT_EQ(card.change, c.change) << c.json;
        EXPECT_EQ(card.changeColor, c.color) << c.json;
    }
    // Price fields and volumes treat absence differently: the missing low shows "-", the missing
    // volume "0.00". The "q" figure is the one that ends up as the base volume.
    const OptionsTickerTexts vols = optionsTickerCard(ticker(R"({"h":"5","q":"1234567"})"), btc);
    EXPECT_EQ(vols.high, "5.00");
    EXPECT_EQ(vols.low, "-");
    EXPECT_EQ(vols.baseVol, "1.23M");
    EXPECT_EQ(vols.quoteVol, "0.00") << "a missing volume counts as zero";
    EXPECT_EQ(vols.baseVolTitle, "24H Vol. (BTC)");
    const OptionsTickerTexts none = optionsTickerCard(std::nullopt, std::nullopt);
    EXPECT_EQ(none.price, "-");
    EXPECT_EQ(none.quoteVolTitle, "24H Vol. (-)");
    // The ninth decimal is dropped: 0.123456789 gives 0.12345678, where rounding would end in 79.
    EXPECT_EQ(optionsTickerCard(ticker(R"({"c":"0.123456789"})"), std::nullopt).price, "0.12345678")
        << "8 decimals without a pair";
}

// A period without seconds counts down from 30, and one without a time type is labelled by its
// seconds, so 45 gives "45s".
TEST(OptionsPeriodTest, CountdownAndLabels)
{
    EXPECT_EQ(OptionsTradeController::countdownSeconds(period(R"({"id":1})")), 30);
    EXPECT_EQ(OptionsTradeController::countdownSeconds(period(R"({"id":1,"secondsNum":60})")), 60);
    EXPECT_EQ(period(R"({"secondsNum":45})").label(), "45s");
}

} // namespace
