// The reward layer against the sandbox: the sandbox's coupon rules, counters and draws; the
// controller's coupon selection and cash credit; the orchestrator's queue order, head sync,
// visibility gating and spacing; every way out of the gift panel; a draw of unknown outcome; the
// two reward pages' state; and the coupon ticket's outline in both directions.
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_reward_pages.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/event_contract/service/event_contract_service.h"
#include "features/event_contract/event_contract_test_support.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/utils/event_contract_coupon_ticket.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "common/constant/router_name.h"
#include "common/network/submit_failure.h"
#include "platform/router/router.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/sandbox_fixture.h"

#include <QSet>
#include <QSignalSpy>

namespace {

class EventContractRewardTest : public EventContractSandboxTest
{
protected:
    void TearDown() override
    {
        EventContractRewardUnlockFlow::resetForTest();
        if (controller)
            Get::remove<EventContractController>();
        controller = nullptr;
        Get::remove<EventContractLotteryOrchestrator>({}, true);
        resetEventContractWsChannelForTest();
        EventContractSandboxTest::TearDown();
    }
    void start()
    {
        signInDemo();
        controller = Get::put(new EventContractController());
        ASSERT_TRUE(waitFor([&] { return controller->bootstrapped(); }));
        ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("LOTTERY_TRIGGER"); }));
    }
    // The reward fund's winners page over the open routes, its first page loaded; null when it never loads.
    EventContractRewardFundDetailController* openFundDetail()
    {
        Router::instance().toNamed("/trade/event-contract/reward-fund-detail", QVariantMap{{"marquee_id", " "}});
        auto* detail = Get::put(new EventContractRewardFundDetailController());
        return waitFor([&] { return !detail->loading(); }) ? detail : nullptr;
    }
    qint64 userId()
    {
        SandboxRequest probe;
        probe.headers.append({QByteArray("Authorization"), "Bearer " + controller->_orderOpenSubscriptionListenKeyJwt()->toUtf8()});
        return sandboxSessionUserId(sandbox(), probe).value();
    }
    void order(const QString& stake)
    {
        controller->setQuantityText(stake);
        auto task = controller->submitOrder(true);
        if (controller->orderConfirmEnabled()) {
            ASSERT_TRUE(waitFor([&] { return controller->confirmationOpen(); }));
            controller->confirmOrder(stake, true);
        }
        await(std::move(task));
    }
    void settleAll()
    {
        sandbox().setNow([] { return QDateTime::currentMSecsSinceEpoch() + 31'000; });
        engine().settleDue();
        sandbox().setNow({});
    }
    EventContractCoupon couponOf(const char* type)
    {
        for (const auto& c : controller->coupons())
            if (c.type == QLatin1String(type) && c.minStake <= 10 && (c.maxStake == 0 || c.maxStake >= 10) &&
                (c.expireTime == 0 || c.expireTime > QDateTime::currentMSecsSinceEpoch()))
                return c;
        ADD_FAILURE() << type;
        return {};
    }
    EventContractRewardUnlockFlow& flow() { return EventContractRewardUnlockFlow::instance(); }
    EventContractLotteryOrchestrator& orchestrator() { return EventContractLotteryOrchestrator::find(); }
    /// Through the countdown into the gift panel.
    void toPicking()
    {
        ASSERT_TRUE(pump([&] { return flow().phase() == "countdown"; }));
        advance(3000);
        ASSERT_TRUE(waitFor([&] { return flow().phase() == "picking"; }));
    }

    EventContractController* controller = nullptr;
};

TEST_F(EventContractRewardTest, SandboxAppliesCouponsByTheirRulesAndCountsSettlements)
{
    start();
    const qint64 uid = userId();
    ASSERT_GE(controller->coupons().size(), 4);
    EXPECT_EQ(controller->rewards()->rewardCounter().completedCounter, 3);

    // A free order is not charged and pays stake x rate on a win; a double coupon pays twice the rate.
    for (const char* type : {"FREE_ORDER", "DOUBLE_PROFIT"}) {
        const EventContractCoupon coupon = couponOf(type);
        controller->setSelectedCoupon(coupon);
        order(QStringLiteral("10"));
        const auto placed = engine().orders(uid).first();
        EXPECT_EQ(placed.couponId, coupon.id) << type;
        bool used = false;
        for (const auto& c : engine().coupons(uid))
            used = used || (c.id == coupon.id && c.status == "USED");
        EXPECT_TRUE(used) << type;
        EXPECT_FALSE(controller->selectedCoupon()) << "the order took it";
    }
    settleAll();
    for (const auto& o : engine().orders(uid)) {
        if (!o.couponId || o.status != "SETTLED")
            continue;
        const bool free = o.couponType == "FREE_ORDER";
        if (o.result == "WIN") {
            EXPECT_NEAR(o.pnl, 10 * o.payoutRate * (free ? 1 : 2), 0.011) << o.couponType.toStdString();
        } else if (o.result == "LOSE") {
            EXPECT_EQ(o.pnl, free ? 0 : -10) << o.couponType.toStdString();
        }
    }
    // The fifth completed order granted a draw, pushed to the queue as the head.
    EXPECT_EQ(engine().counter(uid).completed, 0);
    ASSERT_TRUE(pump([&] { return controller->rewards()->lotteryPending().has_value(); }));
    EXPECT_EQ(controller->rewards()->lotteryPending()->trigger, "FIVE_GAMES");
    EXPECT_EQ(orchestrator().flowsOpened(), 0) << "no screen is showing the page";

    // A coupon that does not fit the stake is refused.
    const auto fit = std::find_if(controller->coupons().begin(), controller->coupons().end(),
                                  [](const auto& c) { return c.minStake == 20; });
    ASSERT_NE(fit, controller->coupons().end());
    controller->setSelectedCoupon(*fit);
    const int orders = engine().orders(uid).size();
    controller->setQuantityText("10");
    await(controller->submitOrder(true));
    EXPECT_EQ(engine().orders(uid).size(), orders);
}

TEST_F(EventContractRewardTest, SelectionStaysValidAfterReloadsAndSignOutClearsIt)
{
    start();
    EventContractCoupon selected = couponOf("DOUBLE_PROFIT");
    selected.typeName = "stale";
    controller->setSelectedCoupon(selected);
    await(controller->loadCoupons());
    ASSERT_TRUE(controller->selectedCoupon());
    EXPECT_EQ(controller->selectedCoupon()->typeName, "Double Coupon") << "the fresh entry";

    // The Used list leaves coupons and the selection alone.
    const auto used = await(controller->loadCoupons("USED"));
    EXPECT_FALSE(used.isEmpty());
    EXPECT_TRUE(controller->selectedCoupon());

    // Used elsewhere: gone from the list, so the selection goes.
    EventContractCoupon missing = selected;
    missing.id = 999999;
    controller->setSelectedCoupon(missing);
    await(controller->loadCoupons());
    EXPECT_FALSE(controller->selectedCoupon());

    // Cash is credited once per record, whether it comes from the answer or the push.
    EventContractLotteryDrawResult cash;
    cash.lotteryRecordId = 42;
    cash.prizeType = "CASH_BIG";
    cash.prizeAmount = 12.345;
    const double base = controller->availableUsdt();
    controller->rewards()->applyLotteryCashToAvailableBalance(cash);
    controller->rewards()->applyLotteryCashToAvailableBalance(cash);
    EXPECT_DOUBLE_EQ(controller->availableUsdt(), eventContractTruncate2(base + 12.345));

    await(AuthorizeController::instance().logout());
    ASSERT_TRUE(waitFor([&] { return !controller->signedIn(); }));
    await(controller->loadCoupons());
    EXPECT_TRUE(controller->coupons().isEmpty());
    EXPECT_FALSE(controller->selectedCoupon());
    EXPECT_TRUE(waitFor([&] { return controller->rewards()->rewardCounterValues() == QStringList({"0/3", "0/5", "0/300", "0/100"}); }));

    // A visitor's welfare coupon row asks for sign-in, not for the coupon list, and counts no click.
    struct Pushes : RouteObserver
    {
        QStringList names;
        void didPush(const RouteInfo& route, const RouteInfo*) override { names << route.name; }
    } pushes;
    Router::instance().addObserver(&pushes);
    QStringList events;
    EventContractAnalytics::setSenderForTest([&](const QString& name, const QVariantMap&) { events << name; });
    controller->openCouponPicker();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pushes.names.contains(EventContractRoutes::couponList()));
    EXPECT_FALSE(events.contains("voucher_btn_click"));
    EventContractAnalytics::setSenderForTest({});
    Router::instance().removeObserver(&pushes);
}

TEST_F(EventContractRewardTest, QueueOrderHeadSyncAndVisibilityGating)
{
    start();
    auto& o = orchestrator();
    const auto pending = [](qint64 id, const char* trigger, qint64 time, qint64 position = 0) {
        return EventContractLotteryPending{id, position, QString::fromLatin1(trigger), time};
    };
    o.enqueue(pending(0, "POINTS", 1));
    o.enqueue(pending(11, "POINTS", 100));
    o.enqueue(pending(12, "CONSECUTIVE_WIN", 200));
    o.enqueue(pending(13, "LOTTERY", 50));
    o.enqueue(pending(14, "FIVE_GAMES", 10, 2));
    EXPECT_EQ(o.queue().size(), 4) << "an id of 0 is not queued";
    ASSERT_TRUE(controller->rewards()->lotteryPending());
    EXPECT_EQ(controller->rewards()->lotteryPending()->lotteryRecordId, 12) << "consecutive wins before points, whatever the time";
    EXPECT_EQ(o.flowsOpened(), 0) << "neither screen is on";
    EXPECT_EQ(o.drawableReadyCount(), 3);

    o.removeRecord(12);
    EXPECT_EQ(controller->rewards()->lotteryPending()->lotteryRecordId, 11);
    o.removeRecord(11);
    EXPECT_EQ(controller->rewards()->lotteryPending()->lotteryRecordId, 13) << "unknown triggers last; waiting ones never";

    // A refresh after a flow promotes the waiting entry.
    await(o._refreshQueueAfterDraw());
    EXPECT_EQ(controller->rewards()->lotteryPending()->lotteryRecordId, 14);

    // The contract home switches to the event-contract view; when the page does not appear, no
    // flow opens and the record stays.
    o.onContractBusinessHomeVisible();
    for (int i = 0; i < 60; ++i)
        advance(16);
    EXPECT_EQ(o.flowsOpened(), 0);
    EXPECT_EQ(o.queue().size(), 2);
    o.onContractBusinessHomeHidden();

    o.clearQueue();
    EXPECT_FALSE(controller->rewards()->lotteryPending());
}

TEST_F(EventContractRewardTest, EveryWayOutOfTheGiftPanelAndFlowsAreSpaced)
{
    start();
    const qint64 uid = userId();
    auto& o = orchestrator();
    QList<qint64> openedAt;
    QObject::connect(&o, &EventContractLotteryOrchestrator::flowOpened, &o,
                     [&](qint64) { openedAt << clock().elapsedMs(); });
    int toTopBeforeFlow = 0;
    QObject::connect(controller, &EventContractController::scrollPageToTopRequested, &o,
                     [&] { toTopBeforeFlow += openedAt.isEmpty() ? 1 : 0; });

    // Hidden page: a granted draw waits in the queue.
    engine().setNextPrize("RANDOM_POINTS");
    engine().addPending(uid, "POINTS");
    engine().addPending(uid, "BIG_FEEDBACK");
    ASSERT_TRUE(pump([&] { return o.queue().size() == 2; }));
    EXPECT_EQ(o.flowsOpened(), 0);

    // On screen: the points draw first; a tap draws, flips, and the win dialog's close ends it.
    controller->onEventContractPageEntered();
    toPicking();
    EXPECT_EQ(toTopBeforeFlow, 1) << "the page goes back to its top before the first flow opens";
    EXPECT_FALSE(flow().community());
    EXPECT_FALSE(flow().canClose()) << "no way out while a draw can still succeed";
    flow().close();
    EXPECT_EQ(flow().phase(), "picking");
    flow().tapTile(2);
    EXPECT_FALSE(flow().tilesEnabled());
    ASSERT_TRUE(pump([&] { return flow().revealedIndex() == 2; }));
    flow().tapTile(4);
    EXPECT_EQ(flow().revealedIndex(), 2) << "one draw per panel";
    advance(EventContractRewardUnlockFlow::flipMs);
    ASSERT_TRUE(waitFor([&] { return flow().phase() == "win"; }));
    EXPECT_EQ(flow().winDialogParams().displayKind, EventContractRewardWinPrizeDisplayKind::points);
    const qint64 closedAt = clock().elapsedMs();
    flow().closeWin();

    // The grand reward was waiting behind it: it opens 150 ms later, with its own panel.
    ASSERT_TRUE(pump([&] { return o.flowsOpened() == 2; }));
    EXPECT_GE(openedAt.last() - closedAt, EventContractLotteryOrchestrator::flowGapMs);
    toPicking();
    EXPECT_TRUE(flow().community());
    EXPECT_EQ(flow().tileCount(), 6);
    ASSERT_TRUE(pump([&] { return !flow().prizeRows().isEmpty(); }));
    EXPECT_EQ(flow().prizeRows().first().toMap().value("item").toString(), "Lucky Reward Lv.1");

    // Drawn elsewhere (another device): its result push closes the panel.
    const qint64 shown = flow().recordId();
    EventContractService service;
    ASSERT_TRUE(await(service.drawLottery(nullptr, shown)));
    ASSERT_TRUE(pump([&] { return !flow().isOpen(); }));
    ASSERT_TRUE(pump([&] { return !o.processing(); }));

    // A failed draw brings a close control; closing drops the record, and the pending call that
    // still returns it does not reopen it.
    engine().setDrawsFail(true);
    engine().addPending(uid, "CONSECUTIVE_WIN");
    ASSERT_TRUE(pump([&] { return o.flowsOpened() == 3; }));
    toPicking();
    flow().tapTile(3);
    ASSERT_TRUE(pump([&] { return flow().failedDraws() == 1; }));
    EXPECT_TRUE(flow().canClose());
    EXPECT_TRUE(flow().tilesEnabled());
    flow().close();
    EXPECT_FALSE(flow().isOpen());
    ASSERT_TRUE(pump([&] { return !o.processing(); }));
    advance(1000);
    EXPECT_EQ(o.flowsOpened(), 3);
    EXPECT_TRUE(o.queue().isEmpty());

    // Two failed draws close the panel by themselves.
    o.enqueue({987654, 0, QStringLiteral("POINTS"), 1});
    ASSERT_TRUE(pump([&] { return o.flowsOpened() == 4; }));
    toPicking();
    flow().tapTile(0);
    ASSERT_TRUE(pump([&] { return flow().failedDraws() == 1; }));
    flow().tapTile(1);
    ASSERT_TRUE(pump([&] { return !flow().isOpen(); }));
    EXPECT_TRUE(o.queue().isEmpty());
}

TEST_F(EventContractRewardTest, CountdownShowsThreeTwoOneAndCountsItsDialog)
{
    start();
    std::optional<QCoro::Task<>> run;
    run.emplace(EventContractRewardUnlockFlow::showFullLotteryFlow({}, EventContractRewardAchievementKind::pointsReward, true));
    EXPECT_EQ(flow().phase(), "countdown");
    EXPECT_EQ(EventContractRewardUnlockFlow::achievementCountdownOpenCount(), 1);
    EXPECT_EQ(flow().countdownSeconds(), 3);
    advance(1001);
    EXPECT_EQ(flow().countdownSeconds(), 2);
    advance(1000);
    EXPECT_EQ(flow().countdownSeconds(), 1);
    advance(1000);
    EXPECT_EQ(flow().phase(), "picking");
    EXPECT_EQ(EventContractRewardUnlockFlow::achievementCountdownOpenCount(), 0);
    EXPECT_EQ(flow().sectionTitle(), "AchievedPoints Reward");

    // The rules preview: a tap flips to the sample at once; the close control ends it.
    flow().tapTile(0);
    EXPECT_EQ(flow().revealedLabel(), "Tunai 20 USDT");
    EXPECT_EQ(flow().revealedImage(), "voucher");
    flow().close();
    await(std::move(*run));
    EXPECT_FALSE(flow().isOpen());
    EXPECT_EQ(EventContractRewardUnlockFlow::achievementCountdownOpenCount(), 0);
}

TEST_F(EventContractRewardTest, TheWinDialogShowsItsFiguresAndEndsWhenClosed)
{
    start();
    auto run = EventContractRewardUnlockFlow::showFullLotteryFlow({}, EventContractRewardAchievementKind::pointsReward, true);
    ASSERT_TRUE(waitFor([&] { return flow().fireworksReady(); })) << "the flow loads the fireworks";
    advance(3000);
    ASSERT_EQ(flow().phase(), "picking");
    auto win = EventContractRewardUnlockFlow::showRewardWinDialog(
        EventContractRewardWinDialogParams::fromFlipPlaceholder(Lt::of(), QStringLiteral("Sample prize")));
    EXPECT_EQ(flow().phase(), "win");
    EXPECT_EQ(flow().winDialogParams().amountText, "Sample prize");
    flow().closeWin();
    await(std::move(win));
    await(std::move(run));
    EXPECT_FALSE(flow().isOpen());
    // Once the flow has ended there is nothing to show a win over.
    await(EventContractRewardUnlockFlow::showRewardWinDialog({}));
    EXPECT_FALSE(flow().isOpen());
}

TEST_F(EventContractRewardTest, CouponListPickerAndFundDetailPaging)
{
    start();
    Router::instance().setRoutes(RouterName::routerNames());
    // Picker mode with a stake of 60: only coupons without a maximum below it can be used.
    Router::instance().toNamed("/trade/event-contract/coupon-list", QVariantMap{{"stakeAmount", "60"}, {"pickerMode", true}});
    auto* list = Get::put(new EventContractCouponListController());
    ASSERT_TRUE(waitFor([&] { return !list->loading(); }));
    EXPECT_TRUE(list->pickerMode());
    EXPECT_DOUBLE_EQ(list->stakeAmount(), 60);
    EXPECT_EQ(list->availableCount(), int(controller->coupons().size()));
    for (const auto& c : list->items())
        EXPECT_EQ(list->canUse(c), c.maxStake <= 0 || c.maxStake >= 60) << c.id;
    list->selectTab(1);
    ASSERT_TRUE(waitFor([&] { return !list->loading() && list->tab() == 1; }));
    for (const auto& c : list->items())
        EXPECT_FALSE(list->canUse(c));
    for (const QVariant& row : list->itemsForView())
        EXPECT_FALSE(row.toMap().value("expiringSoon").toBool());
    Get::remove<EventContractCouponListController>();

    // 130 winners: 50, 50, then 30, and paging ends.
    auto* detail = openFundDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->marqueeId(), "marquee_list");
    EXPECT_EQ(detail->items().size(), 50);
    EXPECT_TRUE(detail->hasMore());
    await(detail->_loadMore());
    await(detail->_loadMore());
    EXPECT_EQ(detail->items().size(), 130);
    EXPECT_FALSE(detail->hasMore());
    EXPECT_GT(detail->items().first().publishTime, detail->items().last().publishTime);

    QList<QVariantMap> events;
    EventContractAnalytics::setSenderForTest([&](const QString& name, const QVariantMap& p) {
        if (name == "marquee_inner_view")
            events << p;
    });
    advance(1500);
    detail->onAppActive(false);
    detail->onAppActive(false);
    detail->onAppActive(true);
    advance(200);
    Get::remove<EventContractRewardFundDetailController>();
    EventContractAnalytics::setSenderForTest({});
    ASSERT_EQ(events.size(), 2) << "one span per foreground period";
    EXPECT_GE(events[0].value("duration_ms").toLongLong(), 1500);
    EXPECT_EQ(events[1].value("duration_ms").toLongLong(), 200);
    Router::instance().reset();
    Router::instance().setRoutes({});
}

// A next page asked for before a pull-down continues the old list: after the new first page it
// would leave a gap and, short as the last page is, end the paging there.
TEST_F(EventContractRewardTest, AFundDetailPageAskedForBeforeARefreshIsDropped)
{
    start();
    Router::instance().setRoutes(RouterName::routerNames());
    auto* detail = openFundDetail();
    ASSERT_TRUE(detail);
    await(detail->_loadMore());
    ASSERT_EQ(detail->items().size(), 100);

    const QString path = event_contract_paths::marqueeList;
    const int asked = sent(path).size();
    holdNext(sandbox(), {path});
    QCoro::Task<> more = detail->_loadMore();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    QSignalSpy refreshed(detail, &EventContractRewardFundDetailController::refreshFinished);
    detail->refresh();
    ASSERT_TRUE(waitFor([&] { return refreshed.size() == 1; }));
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(more));
    EXPECT_EQ(detail->items().size(), 50) << "the late page is not added after the new first page";
    EXPECT_TRUE(detail->hasMore());

    await(detail->_loadMore());
    await(detail->_loadMore());
    QSet<qint64> ids;
    for (const auto& m : detail->items())
        ids.insert(m.id);
    EXPECT_EQ(detail->items().size(), 130);
    EXPECT_EQ(ids.size(), 130);
    Get::remove<EventContractRewardFundDetailController>();
}

// A second reach of the end while the next page is on its way asks nothing: the same page twice
// would show its winners twice had the ids not been seen.
TEST_F(EventContractRewardTest, AFundDetailPageIsAskedForOnce)
{
    start();
    Router::instance().setRoutes(RouterName::routerNames());
    auto* detail = openFundDetail();
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->items().size(), 50);

    const QString path = event_contract_paths::marqueeList;
    const int asked = sent(path).size();
    holdNext(sandbox(), {path});
    detail->refreshController()->beginLoading(); // the user lets go of a pull-up
    QCoro::Task<> more = detail->_loadMore();
    ASSERT_TRUE(waitFor([&] { return sent(path).size() == asked + 1; }));
    await(detail->_loadMore());
    EXPECT_EQ(detail->refreshController()->footerStateName(), "loading") << "the page on its way keeps the footer";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(more));
    EXPECT_EQ(sent(path).size(), asked + 1);
    EXPECT_EQ(detail->items().size(), 100);
    EXPECT_EQ(detail->refreshController()->footerStateName(), "idle");
    Get::remove<EventContractRewardFundDetailController>();
    Router::instance().reset();
    Router::instance().setRoutes({});
}

TEST(EventContractCouponTicket, PanelOutlineInBothDirections)
{
    const QSizeF size(98, 100);
    for (bool seamOnRight : {true, false}) {
        const QPainterPath path = EventContractCouponTicketPanel::panelPath(size, 4, 5, seamOnRight);
        const qreal seam = seamOnRight ? 97.5 : 0.5;
        const qreal outer = seamOnRight ? 0.3 : 97.7;
        EXPECT_FALSE(path.contains(QPointF(seam, 1))) << "top notch " << seamOnRight;
        EXPECT_FALSE(path.contains(QPointF(seam, 99))) << "bottom notch " << seamOnRight;
        EXPECT_TRUE(path.contains(QPointF(seam, 50))) << seamOnRight;
        EXPECT_FALSE(path.contains(QPointF(outer, 0.3))) << "rounded outer corner " << seamOnRight;
        EXPECT_TRUE(path.contains(QPointF(outer, 50))) << seamOnRight;
    }
    EXPECT_TRUE(EventContractCouponTicketPanel::panelPath(QSizeF(0, 40), 4, 5, true).isEmpty());
    // A low panel limits the notch to 0.45 of its height: the middle of the seam stays.
    EXPECT_TRUE(EventContractCouponTicketPanel::panelPath(QSizeF(98, 8), 4, 50, true).contains(QPointF(97.5, 4)));
    EXPECT_FALSE(EventContractCouponTicketPanel::shouldReclip(4, 5, 4, 5));
    EXPECT_TRUE(EventContractCouponTicketPanel::shouldReclip(4, 5, 4, 6));
}

} // namespace

// The queue outlives the event-contract screens: a draw granted to one account must not be offered
// to the next, however that account came (a sign-out, or a switch to a saved account).
// A draw the server made whose answer leaves its outcome unknown.
struct UnknownDraw
{
    const char* name;
    SandboxHttpFault answer;
};

class EventContractUnknownDrawTest : public EventContractRewardTest, public ::testing::WithParamInterface<UnknownDraw>
{
};

INSTANTIATE_TEST_SUITE_P(
    Answers, EventContractUnknownDrawTest,
    ::testing::Values(UnknownDraw{"Http500", SandboxHttpFault::failedAfterHandling(500, 1)},
                      UnknownDraw{"OkWithDataNoObject", SandboxHttpFault::bookedAnswering(R"("drawn")", 1)},
                      UnknownDraw{"OkWithoutTheRecord",
                                  SandboxHttpFault::bookedAnswering(R"({"prizeType":"RANDOM_POINTS"})", 1)}),
    [](const ::testing::TestParamInfo<UnknownDraw>& info) { return std::string(info.param.name); });

TEST_P(EventContractUnknownDrawTest, ADrawBookedButAnsweredSoAsksWhatIsPendingAndClosesWithoutASecondDraw)
{
    start();
    engine().setNextPrize("RANDOM_POINTS");
    engine().addPending(userId(), "POINTS");
    controller->onEventContractPageEntered();
    toPicking();
    const qint64 record = flow().recordId();
    const QString draw = QString::fromLatin1(event_contract_paths::lotteryDraw);
    const QString pending = QString::fromLatin1(event_contract_paths::lotteryPending);
    drainRequests();
    SnackBarState::instance().resetForTest();
    sandbox().clearReceived();
    sandbox().injectHttpFault(draw, GetParam().answer);
    sandbox().injectHttpFault(pending, SandboxHttpFault::held(1));

    flow().tapTile(2);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(draw) == 1 && !sandbox().requests(pending).isEmpty(); }));
    // Until the server has said whether it is still pending, no tile takes a tap.
    EXPECT_FALSE(flow().tilesEnabled());
    flow().tapTile(3);
    EXPECT_EQ(sandbox().releaseHeld(pending), 1);
    ASSERT_TRUE(pump([&] { return !flow().isOpen(); })) << "drawn: the panel closes";
    EXPECT_EQ(flow().failedDraws(), 0) << "closed as drawn, its tiles never offered again";
    for (const auto& queued : orchestrator().queue())
        EXPECT_NE(queued.lotteryRecordId, record) << "a drawn record does not open again";
    drainRequests();
    EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
    EXPECT_EQ(sandbox().requests(draw).size(), 1) << "never drawn again by itself";
}

TEST_F(EventContractRewardTest, NoDrawOfTheLastAccountStaysQueuedForTheNextOne)
{
    demo_session::registerSignInServices(); // the app's session service is there before any screen
    auto& o = orchestrator();
    const struct { const char* name; std::function<void()> leave; } ways[] = {
        {"sign-out", [] { ASSERT_TRUE(await(AuthorizeController::instance().logout(true))); }},
        {"switch", [] {
             const auto data = demo_session::fetch(demo_session::kFresh);
             ASSERT_TRUE(data.has_value());
             ASSERT_TRUE(await(AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(*data))).has_value());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        signInDemo();
        // Granted while no event-contract screen is open (it was left before the draw).
        o.enqueue(EventContractLotteryPending{.lotteryRecordId = 77, .queuePosition = 0, .trigger = "FIVE_GAMES",
                                              .triggerTime = 1});
        ASSERT_EQ(o.queue().size(), 1);
        way.leave();
        EXPECT_TRUE(waitFor([&] { return o.queue().isEmpty(); })) << "the contract home would open it for whoever is signed in next";
    }
}
