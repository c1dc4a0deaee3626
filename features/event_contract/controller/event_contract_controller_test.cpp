// The event-contract controller against the sandbox: start-up, the price throttle and batch on the
// app clock, the fund balance's time order, settlement removal with one reload, the order checks,
// and the channels bound again after a 499 stop and after a token change.
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/event_contract_test_support.h"
#include "common/network/submit_failure.h"
#include "common/service/user_service.h"
#include "tests/support/submit_failure_cases.h"

#include <QSignalSpy>

namespace {

class EventContractControllerTest : public EventContractSandboxTest
{
protected:
    void TearDown() override
    {
        if (controller)
            Get::remove<EventContractController>();
        controller = nullptr;
        resetEventContractWsChannelForTest();
        EventContractSandboxTest::TearDown();
    }
    void start(bool signIn)
    {
        if (signIn)
            signInDemo();
        controller = Get::put(new EventContractController());
        ASSERT_TRUE(waitFor([&] { return controller->bootstrapped(); }));
    }
    EventContractWsPricePush price(qint64 id, const char* symbol, double p) { return {id, QString::fromLatin1(symbol), p}; }
    EventContractController* controller = nullptr;
};

TEST_F(EventContractControllerTest, TheStartUpLoadsRunSideBySide)
{
    signInDemo();
    // The positions are held: the balance, the exchange status and the reward pool are asked for
    // all the same, and the page counts as started only once every load has answered.
    const QString positions = QString::fromLatin1(event_contract_paths::historyOrders);
    holdNext(sandbox(), {positions});
    controller = Get::put(new EventContractController());
    ASSERT_TRUE(waitFor([&] { return !sent(positions).isEmpty(); }));
    for (const QString& path : {QStringLiteral("/v1/spot/balance/balances"), QString::fromLatin1(event_contract_paths::exchangeStatus),
                                QString::fromLatin1(event_contract_paths::fundBalance)})
        EXPECT_TRUE(waitFor([&] { return !sent(path).isEmpty(); })) << path.toStdString() << " waited for the positions";
    EXPECT_FALSE(controller->bootstrapped());
    EXPECT_EQ(sandbox().releaseHeld(positions), 1);
    ASSERT_TRUE(waitFor([&] { return controller->bootstrapped(); }));
}

TEST_F(EventContractControllerTest, StartsOnTheFirstSymbolAndThrottlesThePrice)
{
    start(false);
    EXPECT_EQ(controller->apiSymbol(), "btc_usdt");
    EXPECT_EQ(controller->displaySymbol(), "BTC/USDT");
    EXPECT_EQ(controller->selectedPeriodIndex(), 0);
    EXPECT_EQ(controller->periodLabels().value(0), "30 seconds");
    EXPECT_EQ(controller->quantityOrderRangeLabel(), "Amount: 5-5000 USDT");
    const qint64 id = controller->currentSymbolItem()->id;

    // Ten pushes inside 300 ms: one update with the last price.
    const int before = controller->snapshotUpdates();
    for (int i = 0; i < 10; ++i)
        controller->_onEventContractPricePush(price(id, "btc_usdt", 65000 + i));
    advance(299);
    EXPECT_EQ(controller->snapshotUpdates(), before);
    advance(1);
    EXPECT_EQ(controller->snapshotUpdates(), before + 1);
    EXPECT_DOUBLE_EQ(controller->snapshot().indexPrice, 65009);
    EXPECT_EQ(controller->indexPriceText(), "65,009.00");

    // Another id but the same symbol still counts; a locale change drops pushes for 900 ms.
    controller->_onEventContractPricePush(price(999, "BTCUSDT", 1.5));
    advance(300);
    EXPECT_DOUBLE_EQ(controller->snapshot().indexPrice, 1.5);
    controller->_pauseUiBurstFor();
    controller->_onEventContractPricePush(price(id, "btc_usdt", 7));
    advance(300);
    EXPECT_DOUBLE_EQ(controller->snapshot().indexPrice, 1.5);
    advance(600);
    controller->_onEventContractPricePush(price(id, "btc_usdt", 8));
    advance(300);
    EXPECT_DOUBLE_EQ(controller->snapshot().indexPrice, 8);

    // A pending price of a symbol left meanwhile is dropped.
    controller->_onEventContractPricePush(price(id, "btc_usdt", 9));
    controller->selectSymbol("xau_usdt");
    ASSERT_TRUE(waitFor([&] { return controller->displaySymbol() == "XAU/USDT"; }));
    advance(300);
    EXPECT_NE(controller->snapshot().indexPrice, 9);

    // Estimates: stake 10 at 0.85 pays 18.50 back.
    controller->selectSymbol("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return controller->apiSymbol() == "btc_usdt" && !controller->effectivePeriods().isEmpty(); }));
    controller->selectPeriod(1); // the 60 s period has no rate of its own: the symbol's 0.85
    EXPECT_DOUBLE_EQ(controller->estimatedBonusUsdt(true, 10), 18.50);
    EventContractCoupon doubled;
    doubled.id = 3;
    doubled.type = "DOUBLE_PROFIT";
    doubled.status = "AVAILABLE";
    controller->setSelectedCoupon(doubled);
    EXPECT_DOUBLE_EQ(controller->estimatedBonusUsdt(true, 10), 27.00);
    doubled.type = "FREE_ORDER";
    controller->setSelectedCoupon(doubled);
    EXPECT_DOUBLE_EQ(controller->estimatedBonusUsdt(true, 10), 8.50);
    EXPECT_DOUBLE_EQ(controller->estimatedBonusUsdt(true, 0), 0);
}

TEST_F(EventContractControllerTest, FundBalanceKeepsTheNewestAndOrderChecksComeFirst)
{
    start(true);
    const qint64 t = controller->rewards()->rewardFundBalanceTs() + 1000; // after the REST load's time stamp
    controller->rewards()->applyFundBalance(t + 200, 10);
    controller->rewards()->applyFundBalance(t + 100, 11); // older: ignored
    EXPECT_DOUBLE_EQ(controller->rewards()->rewardFundBalance(), 10);
    controller->rewards()->applyFundBalance(t + 200, 12);
    controller->rewards()->applyFundBalance(0, 13);
    EXPECT_DOUBLE_EQ(controller->rewards()->rewardFundBalance(), 13);
    EXPECT_EQ(controller->rewards()->rewardFundBalanceTs(), t + 200);

    const int orders = sent(event_contract_paths::order).size();
    for (const char* stake : {"", "abc", "0", "-3"}) {
        controller->setQuantityText(QString::fromLatin1(stake));
        EXPECT_EQ(controller->orderRefusal(), QStringLiteral("Please enter a valid amount")) << stake;
        await(controller->submitOrder(true));
    }
    EXPECT_TRUE(shownErrors().contains("Please enter a valid amount"));
    controller->setQuantityText(QStringLiteral("5"));
    EXPECT_EQ(controller->orderRefusal(), std::nullopt) << "a stake above 0 passes the first checks";

    // The contract account refuses a stake above 80 % of what is available.
    controller->setAccountType(1);
    ASSERT_TRUE(waitFor([&] { return controller->availableUsdt() > 0; }));
    controller->setQuantityText(QString::number(controller->availableUsdt() * 0.9, 'f', 2));
    await(controller->submitOrder(false));
    EXPECT_TRUE(shownErrors().contains("Account margin ratio risk is high, trading is not allowed"));
    EXPECT_EQ(sent(event_contract_paths::order).size(), orders);

    // A one-sided coupon (20 and up) on a stake of 10 is refused with the coupon's own name and
    // usage line, whatever its raw type name says.
    controller->setAccountType(0);
    EventContractCoupon atLeast20;
    atLeast20.id = 5;
    atLeast20.type = "DOUBLE_PROFIT";
    atLeast20.typeName = "";
    atLeast20.status = "AVAILABLE";
    atLeast20.minStake = 20;
    controller->setSelectedCoupon(atLeast20);
    controller->setQuantityText("10");
    auto refused = controller->submitOrder(true);
    if (waitFor([&] { return controller->confirmationOpen(); }, 2000))
        controller->confirmOrder("10", false);
    await(std::move(refused));
    EXPECT_TRUE(shownErrors().contains(QString::fromUtf8(
        "Selected \"Double Coupon\" Usage limit: For orders ≥20 USDT, please adjust the order amount or change the welfare coupon")))
        << shownErrors().join(" | ").toStdString();
    EXPECT_EQ(sent(event_contract_paths::order).size(), orders);
}

TEST_F(EventContractControllerTest, OrderOpensSettlesAndTheChannelsComeBack)
{
    start(true);
    ASSERT_TRUE(controller->hasPrivateBindings());
    ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("USER_SETTLEMENT"); }));
    controller->setQuantityText("10");
    auto order = controller->submitOrder(true);
    ASSERT_TRUE(waitFor([&] { return controller->confirmationOpen(); }));
    // Once booked, the positions, the balance and the coupons are read again side by side: the
    // balance and the coupons are asked for while the positions are still unanswered.
    const QString balances = QStringLiteral("/v1/spot/balance/balances");
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    const qsizetype balancesBefore = sent(balances).size();
    const qsizetype couponsBefore = sent(event_contract_paths::couponList).size();
    holdNext(sandbox(), {QString::fromLatin1(event_contract_paths::openOrders)});
    controller->confirmOrder("10", false);
    ASSERT_TRUE(waitFor([&] {
        return sent(balances).size() > balancesBefore && sent(event_contract_paths::couponList).size() > couponsBefore;
    }));
    EXPECT_EQ(sandbox().releaseHeld(event_contract_paths::openOrders), 1) << "the positions were still on their way";
    await(std::move(order));
    ASSERT_EQ(controller->openPositions()->count(), 1);
    EXPECT_EQ(sent(event_contract_paths::order).size(), 1);
    const auto body = sent(event_contract_paths::order).first().json().toObject();
    EXPECT_FALSE(body.value("clientOrderId").toString().isEmpty());
    // The opening price arrives on ORDER_OPEN.
    ASSERT_TRUE(pump([&] { return controller->openPositions()->rows().first().strikePrice > 0 && !controller->backfillListening(); }));

    // Settled at expiry: the card goes at once, the list reloads once 450 ms later.
    sandbox().setNow([] { return QDateTime::currentMSecsSinceEpoch() + 31'000; });
    engine().settleDue();
    ASSERT_TRUE(waitFor([&] { return controller->openPositions()->count() == 0; }));
    const int reloads = sent(event_contract_paths::openOrders).size();
    advance(449);
    EXPECT_EQ(sent(event_contract_paths::openOrders).size(), reloads);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return sent(event_contract_paths::openOrders).size() == reloads + 1; }));
    sandbox().setNow({});

    // The 499 stop empties the channel registry; after the back-off everything is bound again.
    sandbox().send499(SandboxSocketKind::EventContract);
    ASSERT_TRUE(waitFor([&] { return eventContractWsChannel().registeredChannels().isEmpty(); }));
    advance(AppWebSocket::default499DelaySeconds * 1000);
    ASSERT_TRUE(pump([&] {
        const auto subs = sandbox().subscriptions(SandboxSocketKind::EventContract);
        return subs.contains("PRICE") && subs.contains("USER_SETTLEMENT");
    }));
    EXPECT_TRUE(controller->hasPrivateBindings());

    // A refreshed token: the private channels move to the new key and the old one leaves the wire.
    auto* user = Get::find<UserService>();
    const QString oldKey = user->authToken().accessToken().value_or(QString());
    QJsonObject json = user->authToken().toJsonObject();
    json.insert("accessToken", oldKey + "-refreshed");
    user->setAuthToken(AuthorizeToken::fromJson(json));
    const auto keysOf = [&](const QString& key) {
        QStringList keys;
        for (const auto& c : sandbox().connections(SandboxSocketKind::EventContract))
            for (const auto& s : c.subscriptions)
                if (s.first == key)
                    keys << s.second;
        return keys;
    };
    ASSERT_TRUE(pump([&] { return keysOf("USER_SETTLEMENT") == QStringList{oldKey + "-refreshed"}; }))
        << keysOf("USER_SETTLEMENT").join(',').toStdString();
}

// The chart: the first delivery of a follow is drawn at once, later ones 800 ms after the last;
// deliveries for another symbol or interval change nothing; quick interval taps follow only the last.
TEST_F(EventContractControllerTest, KlineDeliveriesAreCoalescedAndIntervalTapsDebounced)
{
    start(false);
    const QString klinePath = QStringLiteral("/v1/future-u/market/public/q/kline");
    ASSERT_TRUE(pump([&] { return controller->chart()->klineCandleCount() > 0 && !controller->klineLoading(); }));
    const auto candles = [](int n) {
        QList<KLineEntityData> out;
        for (int i = 0; i < n; ++i) {
            KLineEntityData d;
            d.open = d.close = d.high = d.low = 65000 + i;
            d.time = 1'767'225'600'000 + i * 180'000;
            out << d;
        }
        return out;
    };
    const int shown = controller->chart()->klineCandleCount();
    controller->didReceiveKlineDatas(candles(2), "3m", "eth_usdt");
    controller->didReceiveKlineDatas(candles(2), "5m", "btc_usdt");
    controller->didReceiveKlineDatas(candles(2), "3m", "btc_usdt");
    advance(700);
    controller->didReceiveKlineDatas(candles(3), "3m", "btc_usdt"); // restarts the wait
    advance(799);
    EXPECT_EQ(controller->chart()->klineCandleCount(), shown);
    advance(1);
    EXPECT_EQ(controller->chart()->klineCandleCount(), 3);

    const int follows = sent(klinePath).size();
    controller->chart()->onKlineIntervalSelected(0); // 1m
    advance(100);
    controller->chart()->onKlineIntervalSelected(2); // 5m
    advance(100);
    controller->chart()->onKlineIntervalSelected(3); // 15m
    advance(219);
    EXPECT_EQ(sent(klinePath).size(), follows);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return sent(klinePath).size() == follows + 1; }));
    EXPECT_EQ(sent(klinePath).last().query.queryItemValue("interval"), "15m");
}

// Behind the contract tab's other page nothing shown changes (a hidden item that changes still draws);
// once shown, the newest price, candles and fund balance appear at once.
TEST_F(EventContractControllerTest, LiveFiguresWaitWhileThePageIsHiddenAndShowTheNewestOnReturn)
{
    start(true);
    ASSERT_TRUE(pump([&] { return controller->chart()->klineCandleCount() > 0 && !controller->klineLoading(); }));
    const qint64 id = controller->currentSymbolItem()->id;
    const qint64 t = controller->rewards()->rewardFundBalanceTs() + 1000;
    QList<KLineEntityData> candles;
    for (int i = 0; i < 4; ++i) {
        KLineEntityData d;
        d.open = d.close = d.high = d.low = 65000 + i;
        d.time = 1'767'225'600'000 + i * 180'000;
        candles << d;
    }
    QSignalSpy snapshot(controller, &EventContractController::snapshotChanged);
    QSignalSpy kline(controller->chart(), &EventContractChart::klineDataChanged);
    QSignalSpy fund(controller->rewards(), &EventContractRewards::rewardFundBalanceChanged);
    const int shownCandles = controller->chart()->klineCandleCount();
    const double shownFund = controller->rewards()->rewardFundBalance();

    controller->setPageOnScreen(false);
    controller->_onEventContractPricePush(price(id, "btc_usdt", 64000));
    controller->_onEventContractPricePush(price(id, "btc_usdt", 64001));
    controller->didReceiveKlineDatas(candles, "3m", "btc_usdt");
    controller->rewards()->onFundBalancePush({20, t + 200});
    controller->rewards()->onFundBalancePush({21, t + 100}); // older: dropped
    advance(2000);
    EXPECT_EQ(snapshot.count(), 0);
    EXPECT_EQ(kline.count(), 0);
    EXPECT_EQ(fund.count(), 0);
    EXPECT_EQ(controller->chart()->klineCandleCount(), shownCandles);
    EXPECT_DOUBLE_EQ(controller->rewards()->rewardFundBalance(), shownFund);

    controller->setPageOnScreen(true);
    EXPECT_EQ(snapshot.count(), 1);
    EXPECT_EQ(controller->indexPriceText(), "64,001.00");
    EXPECT_EQ(kline.count(), 1);
    EXPECT_EQ(controller->chart()->klineCandleCount(), 4);
    EXPECT_EQ(fund.count(), 1);
    EXPECT_DOUBLE_EQ(controller->rewards()->rewardFundBalance(), 20);

    // Shown, the throttle is as before: nothing waits for the next return.
    controller->_onEventContractPricePush(price(id, "btc_usdt", 64002));
    advance(300);
    EXPECT_EQ(snapshot.count(), 2);
    EXPECT_EQ(controller->indexPriceText(), "64,002.00");
}

// Hidden, the page follows no candles at all (each push would only be decoded and put aside); shown
// again, it follows them once more and the newest candles show without waiting for the next push.
TEST_F(EventContractControllerTest, AHiddenPageFollowsNoCandlesAndShowsTheNewestOnReturn)
{
    start(false);
    const QString topic = QStringLiteral("kline@btc_usdt,3m");
    const QString klinePath = QStringLiteral("/v1/future-u/market/public/q/kline");
    ASSERT_TRUE(pump([&] { return controller->chart()->klineCandleCount() > 0 && !controller->klineLoading(); }));
    ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains(topic); }));

    controller->setPageOnScreen(false);
    ASSERT_TRUE(pump([&] { return !sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains(topic); }))
        << "the candles are still followed while hidden";
    // Meanwhile the newest candle moved: the snapshot on return carries it.
    const SandboxHandler own = sandbox().route("GET", klinePath);
    sandbox().addRoute("GET", klinePath, [own](const SandboxRequest& r) {
        SandboxReply reply = own(r);
        if (reply.json && (*reply.json)["data"].is_array() && !(*reply.json)["data"].empty())
            (*reply.json)["data"].back()["c"] = "70123.5";
        return reply;
    });
    QSignalSpy kline(controller->chart(), &EventContractChart::klineDataChanged);
    const int asked = sent(klinePath).size();
    advance(2000);
    EXPECT_EQ(kline.count(), 0);
    EXPECT_EQ(sent(klinePath).size(), asked) << "nothing is asked while hidden";

    controller->setPageOnScreen(true);
    ASSERT_TRUE(pump([&] { return !controller->klineData().isEmpty() && controller->klineData().last().close == 70123.5; }));
    EXPECT_FALSE(controller->klineLoading()) << "the candles shown stay until the new ones land";
    EXPECT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains(topic); }));
}

} // namespace

TEST_F(EventContractControllerTest, ASecondTapWhileTheOrderIsOnItsWaySendsNothing)
{
    start(true);
    controller->setQuantityText("10");
    // A tap is confirmed in its sheet when the sheet is on.
    const auto confirmIfAsked = [&] {
        if (pump([&] { return controller->confirmationOpen() || sent(event_contract_paths::order).size() > 0; }) &&
            controller->confirmationOpen())
            controller->confirmOrder("10", false);
    };
    const QString path = QString::fromLatin1(event_contract_paths::order);
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    // Flags the taps set when done; shared, so a tap still running after a failed check writes to no dead frame.
    const auto firstDone = std::make_shared<bool>(false), secondDone = std::make_shared<bool>(false);
    auto run = [](QPointer<EventContractController> c, std::shared_ptr<bool> done) -> QCoro::Task<> {
        if (c)
            co_await c->submitOrder(true);
        *done = true;
    };
    auto first = run(controller, firstDone);
    confirmIfAsked();
    ASSERT_TRUE(pump([&] { return sent(event_contract_paths::order).size() == 1; }));
    auto second = run(controller, secondDone);
    ASSERT_TRUE(pump([&] { return *secondDone || sent(event_contract_paths::order).size() > 1; }));
    EXPECT_EQ(sent(event_contract_paths::order).size(), 1) << "the second tap, while the first was pending, sent nothing";
    EXPECT_FALSE(*firstDone) << "the first order is still unanswered";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(pump([&] { return *firstDone && *secondDone; }));

    // Answered: the form takes a tap again, as a new order with a key of its own.
    controller->setQuantityText("10");
    const auto thirdDone = std::make_shared<bool>(false);
    const int before = int(sent(event_contract_paths::order).size());
    auto third = run(controller, thirdDone);
    if (pump([&] { return controller->confirmationOpen() || int(sent(event_contract_paths::order).size()) > before; }) &&
        controller->confirmationOpen())
        controller->confirmOrder("10", false);
    ASSERT_TRUE(pump([&] { return *thirdDone; }));
    ASSERT_EQ(sent(event_contract_paths::order).size(), 2);
    EXPECT_NE(sent(event_contract_paths::order)[1].json().toObject().value("clientOrderId"),
              sent(event_contract_paths::order)[0].json().toObject().value("clientOrderId"));
}

// An order booked whose answer is lost or a 5xx: the positions are read again and show it, the user
// is told once that its outcome is unknown, and the same order tapped again carries the same id, so
// the server answers it with the first order instead of booking a second.
struct UnknownOrder
{
    const char* name;
    SandboxHttpFault answer;
};

class EventContractUnknownOrderTest : public EventContractControllerTest, public ::testing::WithParamInterface<UnknownOrder>
{
protected:
    void order()
    {
        controller->setQuantityText("10");
        auto tap = controller->submitOrder(true);
        ASSERT_TRUE(waitFor([&] { return controller->confirmationOpen(); }));
        controller->confirmOrder("10", false);
        await(std::move(tap));
    }
};

INSTANTIATE_TEST_SUITE_P(Answers, EventContractUnknownOrderTest,
                         ::testing::Values(UnknownOrder{"Http500", SandboxHttpFault::failedAfterHandling(500, 1)},
                                           UnknownOrder{"Lost", SandboxHttpFault::lostAfterHandling(1)}),
                         [](const ::testing::TestParamInfo<UnknownOrder>& info) { return std::string(info.param.name); });

TEST_P(EventContractUnknownOrderTest, ShowsTheBookedOrderSaysSoOnceAndARepeatBooksNothing)
{
    start(true);
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    ASSERT_EQ(controller->openPositions()->count(), 0);
    SnackBarState::instance().resetForTest();
    const QString path = QString::fromLatin1(event_contract_paths::order);
    sandbox().injectHttpFault(path, GetParam().answer);

    order();
    EXPECT_EQ(controller->openPositions()->count(), 1) << "the positions were read again and show the booked order";
    EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});

    order();
    ASSERT_EQ(sent(path).size(), 2);
    EXPECT_EQ(sent(path)[1].json().toObject().value("clientOrderId"), sent(path)[0].json().toObject().value("clientOrderId"));
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    EXPECT_EQ(controller->openPositions()->count(), 1) << "booked once";
}

// The contract page stays open in its tab across a switch of account. The last account's orders
// and balance go at once, and what it still had on its way (answered, or failed) lands on nothing
// of the next account's: its orders, its balance, the reward pool.
// The settled list asks for a next page once; one asked for before a reload (an order, a settlement)
// that lands after it continued the old list and is dropped.
TEST_F(EventContractControllerTest, TheSettledListAsksForANextPageOnceAndDropsOneOfTheListBeforeAReload)
{
    start(true);
    ASSERT_TRUE(pump([&] { return controller->closedPositions()->rowCount() > 0; }));
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    ASSERT_TRUE(controller->closedHasMore());
    const int first = controller->closedPositions()->rowCount();
    const QString path = QString::fromLatin1(event_contract_paths::historyOrders);
    const qsizetype asked = sent(path).size();
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    QCoro::Task<> next = controller->loadMoreClosedPositions();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    EXPECT_TRUE(controller->closedLoadingMore());
    await(controller->loadMoreClosedPositions()); // a second reach of the end while the page is on its way
    EXPECT_EQ(sent(path).size(), asked + 1);
    await(controller->_loadPositions());
    EXPECT_EQ(controller->closedPositions()->rowCount(), first);
    EXPECT_FALSE(controller->closedLoadingMore()) << "the reload's list has no page on its way";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(next));
    EXPECT_EQ(controller->closedPositions()->rowCount(), first) << "the old list's next page is dropped";
    await(controller->loadMoreClosedPositions());
    EXPECT_GT(controller->closedPositions()->rowCount(), first) << "the reloaded list pages on";

    // An empty page ends the paging, whatever its flag says; the rows stay.
    const int shown = controller->closedPositions()->rowCount();
    sandbox().injectHttpFault(path, SandboxHttpFault::bookedAnswering(R"({"items":[],"hasNext":true})", 1));
    await(controller->loadMoreClosedPositions());
    EXPECT_FALSE(controller->closedHasMore());
    EXPECT_EQ(controller->closedPositions()->rowCount(), shown);

    // The pull-up's footer: "no more" on "Completed" once the paging ended, done on the other tab.
    RefreshController* footer = controller->refreshController();
    controller->onPositionTabChanged(1);
    footer->beginLoading();
    controller->pullUp();
    ASSERT_TRUE(waitFor([&] { return footer->footerStateName() == QLatin1String("noMore"); }));
    // A pull-down on "Completed" whose first page says more exist lets the pull-up work again.
    footer->beginRefresh();
    controller->refresh();
    ASSERT_TRUE(waitFor([&] { return footer->footerStateName() == QLatin1String("idle"); }));
    EXPECT_TRUE(controller->closedHasMore());
    EXPECT_NE(footer->headerStateName(), "failed");
    EXPECT_NE(footer->headerStateName(), "refreshing");
    controller->onPositionTabChanged(0);
    footer->resetNoData();
    footer->beginLoading();
    controller->pullUp();
    EXPECT_EQ(footer->footerStateName(), "idle");
}

TEST_F(EventContractControllerTest, OneAccountsOrdersAndBalanceNeitherStayNorLandOnTheNextOne)
{
    start(true);
    const auto demoShown = [&] {
        return controller->closedPositions()->rowCount() > 0 && controller->availableUsdt() > 0
               && controller->rewards()->rewardFundBalance() > 0;
    };
    ASSERT_TRUE(pump(demoShown));
    ASSERT_TRUE(demo_session::switchTo(demo_session::kFresh));
    EXPECT_TRUE(pump([&] { return controller->closedPositions()->rowCount() == 0 && controller->availableUsdt() == 0; }))
        << "a new account has no orders and no balance of the demo account's";

    const QStringList held{QString::fromLatin1(event_contract_paths::historyOrders), QStringLiteral("/v1/spot/balance/balances"),
                           QString::fromLatin1(event_contract_paths::fundBalance)};
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        if (failure) {
            ASSERT_TRUE(demo_session::switchTo(demo_session::kFresh));
            ASSERT_TRUE(pump([&] { return controller->closedPositions()->rowCount() == 0; }));
        }
        ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
        sandbox().clearReceived();
        holdNext(sandbox(), held, failure);
        QCoro::Task<> positions = controller->_loadPositions();
        QCoro::Task<> balance = controller->_loadAvailableUsdt();
        QCoro::Task<> pool = controller->refreshRewardFundBalance();
        for (const QString& path : held)
            ASSERT_TRUE(waitFor([&] { return !sent(path).isEmpty(); })) << path.toStdString();

        ASSERT_TRUE(demo_session::switchTo(demo_session::kDemo));
        ASSERT_TRUE(pump(demoShown));
        const int closed = controller->closedPositions()->rowCount();
        const double available = controller->availableUsdt();
        for (const QString& path : held)
            EXPECT_EQ(sandbox().releaseHeld(path), 1) << path.toStdString();
        await(std::move(positions));
        await(std::move(balance));
        await(std::move(pool));
        ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
        EXPECT_EQ(controller->closedPositions()->rowCount(), closed) << "the demo account's orders stay";
        EXPECT_DOUBLE_EQ(controller->availableUsdt(), available) << "the demo account's balance stays";
        EXPECT_GT(controller->rewards()->rewardFundBalance(), 0) << "the pool is not read as empty";
    }
}

// Back in the foreground, signed in: the balance, the reward fund and the marquee are read again;
// another application state asks for nothing.
TEST_F(EventContractControllerTest, TheAppBackInTheForegroundReadsTheBalanceFundAndMarqueeAgain)
{
    start(true);
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    const QStringList paths{QStringLiteral("/v1/spot/balance/balances"), QString::fromLatin1(event_contract_paths::fundBalance),
                            QString::fromLatin1(event_contract_paths::rewardCounter), QString::fromLatin1(event_contract_paths::marqueeTop)};
    QList<qsizetype> before;
    for (const QString& path : paths)
        before << sent(path).size();
    controller->didChangeAppLifecycleState(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(sent(paths[i]).size(), before[i]) << paths[i].toStdString();
    controller->didChangeAppLifecycleState(Qt::ApplicationActive);
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(waitFor([&] { return sent(paths[i]).size() > before[i]; })) << paths[i].toStdString();
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
}

// An open-orders or symbol-list answer that does not read says nothing of them: the page keeps the
// orders and the symbols it shows.
TEST_F(EventContractControllerTest, AListThatDoesNotReadKeepsTheOrdersAndSymbolsShown)
{
    start(true);
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    controller->setQuantityText("10");
    auto tap = controller->submitOrder(true);
    ASSERT_TRUE(waitFor([&] { return controller->confirmationOpen(); }));
    controller->confirmOrder("10", false);
    await(std::move(tap));
    ASSERT_EQ(controller->openPositions()->count(), 1);
    const qsizetype symbols = controller->symbolList().size();
    ASSERT_GT(symbols, 0);
    for (const auto& [what, fault] : brokenAnswerCases()) {
        SCOPED_TRACE(what);
        sandbox().injectHttpFault(event_contract_paths::openOrders, fault);
        sandbox().injectHttpFault(event_contract_paths::symbolList, fault);
        await(controller->_loadPositions());
        await(controller->loadSymbolList());
        EXPECT_EQ(controller->openPositions()->count(), 1) << "not \"no open orders\"";
        EXPECT_EQ(controller->symbolList().size(), symbols) << "not \"no symbols\"";
        EXPECT_FALSE(controller->symbolListLoading());
        sandbox().clearHttpFaults();
    }
    // A list that reads but whose periods are no list: the symbols and their periods stay.
    const qsizetype periods = controller->effectivePeriods().size();
    ASSERT_GT(periods, 0);
    sandbox().injectHttpFault(event_contract_paths::symbolList,
                              SandboxHttpFault::bookedAnswering(R"([{"id":1,"symbol":"BTC_USDT","displaySymbol":"BTC/USDT","periods":"60"}])"));
    await(controller->loadSymbolList());
    EXPECT_EQ(controller->symbolList().size(), symbols) << "malformed periods are not \"no symbols\"";
    EXPECT_EQ(controller->effectivePeriods().size(), periods);
    EXPECT_FALSE(controller->symbolListLoading());
    sandbox().clearHttpFaults();
}
