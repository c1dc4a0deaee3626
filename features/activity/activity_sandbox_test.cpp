// The activity centre, the coupon page and the coupon chooser against the in-process sandbox:
// what each request yields, claims and reloads, task jumps, stale coupon answers and the choice.
#include "common/models/authorize_token.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "features/activity/api/activity_repository.h"
#include "features/activity/controller/activity_center_controller.h"
#include "features/ai/controller/choose_coupons_controller.h"
#include "features/activity/controller/coupons_manage_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_app_fixture.h"
#include "tests/support/snack_texts.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QJsonArray>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using test_tasks::await;

namespace {

class ActivitySandboxTest : public SandboxAppTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since everything after builds on it. Signing in comes last, so its
        // requests already run with the recorded connectivity and the routes in place, and the
        // snack bar history is cleared before it.
        SandboxAppTest::SetUp();
        useConnectivity.emplace(connectivity);
        sandbox_app::useAppRoutes();
        SnackBarState::instance().resetForTest();
        signIn();
    }
    void TearDown() override
    {
        // The base is torn down while the recorded connectivity is still installed; ending the
        // override first would let whatever runs during the tear-down see another connectivity
        // vendor.
        SandboxAppTest::TearDown();
        useConnectivity.reset();
    }
    // Requests pile up over a whole test, so most checks take this number as a baseline and
    // compare the difference rather than the total.
    qsizetype count(const QString& path) { return sandbox().requests(path).size(); }
    bool snackShown(const QString& text)
    {
        // Snack bars are raised from coroutines, so the text may appear only after the event loop
        // has run; the wait gives it 3 s. The filter matches parts of a text, so a longer message
        // that contains the wanted one passes too.
        return QTest::qWaitFor([&] { return !snack_test::shown().filter(text).isEmpty(); }, 3000);
    }

    // Declared before the override that is built from it. Members are destroyed in reverse order,
    // so the override ends before this object does, even if the tear-down did not reset it.
    RecordingConnectivity connectivity;
    std::optional<ScopedVendor<Connectivity>> useConnectivity;
};

QList<qint64> couponIds(const QList<ActivityAwaitCouponItem>& list)
{
    QList<qint64> out;
    // Keeps the order of the list. A coupon without an id becomes -1 instead of being skipped, so
    // the result has as many entries as the list and a missing id shows up in a comparison.
    for (const auto& c : list)
        out << c.couponId.value_or(-1);
    return out;
}

} // namespace

TEST_F(ActivitySandboxTest, RepositoryReadsRecordsListsAndClaims)
{
    const auto tasks = await(ActivityRepository::getMyActivity());
    ASSERT_TRUE(tasks.has_value());
    QSet<qint64> types;
    // The set counts distinct kinds, not tasks: two tasks of one type add one entry, and all tasks
    // without a type share the single entry -1.
    for (const auto& t : *tasks)
        types.insert(t.taskType.value_or(-1));
    EXPECT_GE(types.size(), 10) << "tasks of every kind";
    const auto asset = await(ActivityRepository::getMyActInfoAsset());
    ASSERT_TRUE(asset && asset->totalValue);

    // Null data: records with every field absent, a claim that succeeded, lists that are nothing.
    for (const char* path : {"/v1/activity/act/info/asset", "/v1/activity/act/info/receive", "/v1/activity/act/info/can/use/coupon"})
        sandbox().addRoute("GET", path, [](const SandboxRequest&) { return SandboxReply::ok(); });
    // The same null reply ends differently by call. The asset call builds a record from whatever
    // object came, so it exists with no fields; the claim takes the arrival of data as booked; the
    // list call needs an array under "data" and finds none.
    const auto empty = await(ActivityRepository::getMyActInfoAsset());
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->totalValue.has_value());
    EXPECT_TRUE(await(ActivityRepository::checkInfoReceive(1)).booked());
    EXPECT_FALSE(await(ActivityRepository::getCanUseCoupon()).has_value());

    // Registering the path again replaces the null reply. The empty array reaches the repository
    // as {"data": []}, which passes its array check and so gives a list of size 0 rather than
    // nothing.
    sandbox().addRoute("GET", "/v1/activity/act/info/can/use/coupon", [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    const auto none = await(ActivityRepository::getCanUseCoupon());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty()) << "an empty list is a list";

    // The refusal reaches the caller through the claim's error callback, which keeps the server's
    // text in the outcome. The repository raises no snack bar itself; the one expected here comes
    // from the network client.
    sandbox().injectHttpFault("/v1/activity/act/info/receive", SandboxHttpFault::refused(30021, "Already claimed", 1));
    const SubmitOutcome refused = await(ActivityRepository::checkInfoReceive(7001));
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.serverText, "Already claimed");
    EXPECT_TRUE(snackShown("Already claimed"));

    const auto used = sandbox().requests("/v1/activity/act/info/all/coupon");
    (void)await(ActivityRepository::getMyAllTasksCoupon(2));
    const auto query = sandbox().requests("/v1/activity/act/info/all/coupon").last().query;
    // The status is the argument handed in, while "bizType" is fixed inside the repository. Both
    // are compared as text, the form they have in a query.
    EXPECT_EQ(query.queryItemValue("status"), "2");
    EXPECT_EQ(query.queryItemValue("bizType"), "9");
    (void)used;
}

TEST_F(ActivitySandboxTest, ActivityCentreLoadsClaimsAndLeavesOddTasksOut)
{
    auto* centre = Get::put(new ActivityCenterController());
    // Putting the controller starts its loads and nothing here awaits them, so the test polls. The
    // coupons are asked one at a time after the task list has arrived, which is why both sizes are
    // awaited and the limit is long.
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre->myActivityTasks().size() == 12 && centre->taskCoupons().size() == 12; }, 8000));
    EXPECT_EQ(count("/v1/activity/act/info/coupon/info"), 12) << "one request per task, one after the other";
    EXPECT_TRUE(centre->newUserCardShown());
    EXPECT_EQ(centre->newUserAmountText(), "100");
    const QVariantMap first = centre->taskCards().first().toMap();
    EXPECT_EQ(first.value("buttonText"), "Claim");
    EXPECT_EQ(first.value("couponName"), "30-Day VeVoz Trial Investment Coupon");

    // Offline: the red snack bar and no request.
    connectivity.setKinds({ConnectivityKind::none});
    // With the kind "none", claimTask ends right after the connectivity check, before it looks at
    // the task id, so awaiting it covers the whole path.
    await(centre->claimTask("7001"));
    // Finds the first message with a title and passes over untitled ones. A default message, whose
    // title is empty, means that none has been raised yet, which is what the wait below tests.
    const auto titled = [] {
        for (const SnackBarMessage& m : SnackBarState::instance().history())
            if (!m.title.isEmpty())
                return m;
        return SnackBarMessage{};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !titled().title.isEmpty(); }, 3000));
    {
        // Titled, white on red, for 2 s.
        const SnackBarMessage shown = titled();
        EXPECT_EQ(shown.title, "Network Error");
        EXPECT_EQ(shown.text, "Please try again");
        EXPECT_EQ(shown.background, QColor::fromRgba(0xFFEF454A));
        EXPECT_EQ(shown.shownMs, 2000);
        EXPECT_TRUE(shown.icon.isEmpty());
    }
    EXPECT_EQ(count("/v1/activity/act/info/receive"), 0);

    // Online: the claim, then tasks, new-user state and totals again, but not the invite window.
    connectivity.setKinds({ConnectivityKind::wifi});
    const qsizetype windows = count("/v1/activity/public/act/get/invite/time");
    const qsizetype totals = count("/v1/activity/act/info/asset");
    // This await ends once the claim has been started, not when it is answered, because claimTask
    // does not wait for the request. The success text, the totals and the new button label are
    // therefore each waited for.
    await(centre->claimTask("7001"));
    EXPECT_TRUE(snackShown("Claimed Successfully"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/asset") == totals + 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre->taskCards().first().toMap().value("buttonText") == "Claimed"; }, 5000));
    // Absence can only be checked once nothing is in flight: after the drain, a request for the
    // invite window would have been counted.
    drainRequests();
    EXPECT_EQ(count("/v1/activity/public/act/get/invite/time"), windows);

    // Two taps on a claim while its answer is held: one claim on the wire.
    const qsizetype claims = count("/v1/activity/act/info/receive");
    // Holding the answer keeps the first claim open, and with it the controller's submit hold. The
    // second tap passes the connectivity and id checks and is stopped at that hold.
    sandbox().injectHttpFault("/v1/activity/act/info/receive", SandboxHttpFault::held(1));
    await(centre->claimTask("7002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/receive") == claims + 1; }, 5000));
    await(centre->claimTask("7002"));
    drainRequests();
    EXPECT_EQ(count("/v1/activity/act/info/receive"), claims + 1);
    const qsizetype totalsBefore = count("/v1/activity/act/info/asset");
    EXPECT_EQ(sandbox().releaseHeld("/v1/activity/act/info/receive"), 1);
    // The totals are asked again only after the claim has been answered, so one more asset request
    // shows that the held claim ran to its end and was not lost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/asset") == totalsBefore + 1; }, 5000)) << "the claim went through";
    drainRequests();
    EXPECT_EQ(count("/v1/activity/act/info/receive"), claims + 1);

    // Every task is listed as sent; one whose id is not a number asks no coupon and its claim sends nothing.
    sandbox().addRoute("GET", "/v1/activity/act/info/task", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"taskId", "7001"}, {"taskType", 1}}, QJsonObject{{"taskId", "x-9"}, {"taskType", 2}},
                                           QJsonObject{{"taskType", 3}}});
    });
    const qsizetype couponAsks = count("/v1/activity/act/info/coupon/info");
    // Awaited directly, this covers the task list and the coupon requests that follow it, so the
    // counts below are final without polling.
    await(centre->_getMyActivity());
    ASSERT_EQ(centre->myActivityTasks().size(), 3);
    EXPECT_EQ(centre->myActivityTasks().at(1).taskId, QString("x-9"));
    EXPECT_EQ(centre->myActivityTasks().at(2).taskType, 3);
    // The coupon of task 7001 replaces its earlier entry in place and the other eleven are not
    // touched: 12 entries before, 12 after, although only three tasks are listed now.
    EXPECT_EQ(centre->taskCoupons().size(), 12) << "entries of the earlier load stay";
    EXPECT_EQ(count("/v1/activity/act/info/coupon/info"), couponAsks + 1) << "only the numbered task asks its coupon";
    const qsizetype claimsBefore = count("/v1/activity/act/info/receive");
    await(centre->claimTask("x-9"));
    drainRequests();
    EXPECT_EQ(count("/v1/activity/act/info/receive"), claimsBefore);
}

TEST_F(ActivitySandboxTest, TaskJumpsOpenTheirRoutes)
{
    auto* centre = Get::put(new ActivityCenterController());
    // The argument is a task type, not a task id. Type 203 opens the order page with a product id
    // among its arguments, type 200 the invite page.
    centre->completeTask(203);
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().currentRoute() == "/ravu/ai/createOrder"; }, 3000));
    EXPECT_EQ(Router::instance().top()->arguments.toMap().value("mProductId"), QVariant(5));
    centre->completeTask(200);
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().currentRoute() == "/home/inviteCommissionPage"; }, 3000));
    // These types have no jump, so completeTask returns without touching the router and the page
    // opened for type 200 stays current.
    for (qint64 nothing : {1, 21, 204}) {
        centre->completeTask(nothing);
        EXPECT_EQ(Router::instance().currentRoute(), "/home/inviteCommissionPage") << nothing;
    }
}

TEST_F(ActivitySandboxTest, CouponTabsDropAnswersOfAnEarlierRequest)
{
    auto* coupons = Get::put(new CouponsManageController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return coupons->couponList().size() == 15; }, 5000)) << "All";

    // The "Used" answer comes late; the "Unused" tab asked after it must keep its own coupons.
    const QString used = QStringLiteral("/v1/activity/act/info/all/coupon");
    const qsizetype asked = count(used);
    sandbox().injectHttpFault(used, SandboxHttpFault::held(1));
    coupons->switchTab(3);
    EXPECT_TRUE(coupons->couponList().isEmpty()) << "a switch clears the list at once";
    // Both tabs ask the same path and only the first request is held. Waiting until the "Used"
    // request has arrived makes sure that it is the held one, and that the "Unused" request after
    // it is answered at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(used) == asked + 1; }, 5000));
    coupons->switchTab(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !coupons->couponList().isEmpty(); }, 5000));
    EXPECT_EQ(couponIds(coupons->couponList()), QList<qint64>({88005, 87001}));
    // The late "Used" answer arrives now and is dropped.
    const int answered = sandbox().answered(used);
    EXPECT_EQ(sandbox().releaseHeld(used), 1);
    // Waits until the late answer has really gone out, then drains so that the controller has had
    // its chance to act on it. Only then does an unchanged list prove that the answer was dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(used) == answered + 1; }, 5000));
    drainRequests();
    EXPECT_EQ(couponIds(coupons->couponList()), QList<qint64>({88005, 87001}));
    EXPECT_EQ(coupons->tabIndex(), 2);

    // A failed "Pending Claim" request leaves that tab empty.
    sandbox().injectHttpFault("/v1/activity/act/info/await/coupon", SandboxHttpFault::refused(30001, "Busy", 1));
    coupons->switchTab(1);
    drainRequests();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/await/coupon") >= 1; }, 3000));
    EXPECT_TRUE(coupons->couponList().isEmpty());

    // Claiming: a coupon not in the list, then a real one; a new AI-bot order reloads the tab.
    coupons->switchTab(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !coupons->couponList().isEmpty(); }, 5000));
    await(coupons->claimReward(424242));
    EXPECT_TRUE(snackShown(QString::fromUtf8("优惠券不存在")));
    {
        // The plain snack bar: titled, no icon, 3 s.
        const SnackBarMessage shown = SnackBarState::instance().calls().constLast();
        EXPECT_EQ(shown.title, QString::fromUtf8("提示"));
        EXPECT_TRUE(shown.icon.isEmpty());
        EXPECT_EQ(shown.shownMs, 3000);
    }
    // A booked claim takes its coupon out of the open list, so exactly one entry fewer is
    // expected; the unknown id just before it must not have changed the list.
    const qsizetype before = coupons->couponList().size();
    await(coupons->claimReward(7002));
    EXPECT_EQ(coupons->couponList().size(), before - 1);
    // The baseline is taken with the "Pending Claim" tab still open, so the reload caused by the
    // event shows as one more request on that tab's path.
    const qsizetype loads = count("/v1/activity/act/info/await/coupon");
    installActivityFeature();
    eventBus().fire(MessageEvent{227, QVariant()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/await/coupon") == loads + 1; }, 3000));
}

TEST_F(ActivitySandboxTest, CouponCardsFollowTheirState)
{
    auto* coupons = Get::put(new CouponsManageController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return coupons->couponList().size() == 15; }, 5000));
    // List and cards run in parallel, so index i pairs a coupon with its card. Keying the cards by
    // coupon id frees the checks below from the order of the list.
    QHash<qint64, QVariantMap> cards;
    for (qsizetype i = 0; i < coupons->couponList().size(); ++i)
        cards.insert(coupons->couponList()[i].couponId.value_or(0), coupons->couponCards()[i].toMap());
    EXPECT_EQ(cards[88005].value("actionText"), "Use Now") << "unused, two days left";
    EXPECT_EQ(cards[88005].value("expiringTag"), "Expires in 2 days");
    // Only the start and the end of the countdown are compared; the hours and smaller units
    // between them are left open.
    EXPECT_TRUE(cards[88005].value("countdown").toString().startsWith("2 D "));
    EXPECT_TRUE(cards[88005].value("countdown").toString().endsWith("Maturity"));
    EXPECT_EQ(cards[87001].value("expiringTag"), "") << "hours left: no tag, a countdown";
    EXPECT_FALSE(cards[87001].value("countdown").toString().isEmpty());
    EXPECT_EQ(cards[87002].value("actionText"), "Details");
    EXPECT_TRUE(cards[87002].value("fullWidthAction").toBool());
    EXPECT_FALSE(cards[87004].value("showAction").toBool()) << "expired: no buttons";
    EXPECT_EQ(cards[87003].value("expireText"), "Permanently Valid");
    EXPECT_EQ(cards[88001].value("actionText"), "Claim");
}

TEST_F(ActivitySandboxTest, ChooserKeepsAFittingChoiceAndClaimsAll)
{
    auto* chooser = Get::put(new ChooseCouponsController());
    // The second argument is the id of a coupon chosen earlier; 0 stands for no choice.
    chooser->setProductId("1", 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser->isLoading(); }, 5000));
    drainRequests();
    EXPECT_EQ(sandbox().requests("/v1/activity/act/info/await/coupon").last().query.queryItemValue("bizType"), "9");
    EXPECT_GT(chooser->claimableCount(), 0);
    EXPECT_EQ(chooser->claimableTabText(), QString("Pending Coupons(%1)").arg(chooser->claimableCount()));

    // A choice is kept only for a usable coupon of the product; otherwise the first fitting one.
    CouponItemEntity usable, other, unusable;
    usable.couponId = 11;
    usable.status = 1;
    usable.productId = 1;
    other = usable;
    other.couponId = 12;
    other.productId = 2;
    unusable = usable;
    unusable.couponId = 13;
    unusable.status = 0;
    const auto choose = [&](qint64 given, QList<CouponItemEntity> list) {
        // The tag keeps this instance apart from the untagged chooser above. It is removed at the
        // end of each call, so every case starts with a fresh controller.
        auto* c = Get::put(new ChooseCouponsController(), "case");
        c->setProductId("1", given);
        // The sandbox's answer is replaced by the case's list.
        sandbox().addRoute("GET", "/v1/invest/coupon/list", [list](const SandboxRequest&) {
            QJsonArray a;
            for (const auto& e : list)
                a.append(e.toJson());
            return SandboxReply::ok(a);
        });
        await(c->_loadAvailableCoupons());
        const qint64 id = c->selectedCouponId();
        Get::remove<ChooseCouponsController>("case");
        return id;
    };
    // Coupon 11 is given and fits, so it is kept, although 13 stands before it in the list.
    EXPECT_EQ(choose(11, {unusable, usable}), 11);
    // Nothing is given: 13 is skipped for its status and the first fitting coupon is taken. Two
    // entries with the same id do no harm to that choice.
    EXPECT_EQ(choose(0, {unusable, usable, CouponItemEntity(usable)}), 11);
    EXPECT_EQ(choose(12, {other, usable}), 11) << "another product's coupon is not kept";
    // Coupon 12 belongs to product 2 and 13 has status 0, so nothing fits and the choice falls
    // back to 0.
    EXPECT_EQ(choose(12, {other, unusable}), 0);
    chooser->setProductId("1", 0);
    chooser->selectCoupon(5);
    chooser->selectCoupon(5);
    EXPECT_EQ(chooser->selectedCouponId(), 0) << "tapping the chosen card takes it back";

    // Claim All: one refused claim still reads as a success.
    sandbox().injectHttpFault("/v1/activity/act/info/receive", SandboxHttpFault::refused(30022, "expired", 1));
    // Each pending coupon gets its own claim even after a refusal. With 3 pending, 3 claims would
    // be sent, 2 booked and 1 left.
    const int pending = chooser->claimableCount();
    await(chooser->claimAllCouponsTask());
    EXPECT_EQ(count("/v1/activity/act/info/receive"), pending);
    EXPECT_TRUE(snackShown("All coupons claimed successfully"));
    EXPECT_EQ(chooser->claimableCount(), 1) << "the refused one stays pending";
    EXPECT_FALSE(chooser->isLoading());

    // A claim tapped again while it is on its way sends nothing; Claim All waits for it too.
    const qint64 left = chooser->claimableCoupons().first().taskId.value_or(0);
    const int claims = count("/v1/activity/act/info/receive");
    sandbox().injectHttpFault("/v1/activity/act/info/receive", SandboxHttpFault::held(1));
    // The task starts running when it is created, so the claim is sent without an await. It is
    // kept in a variable because awaiting it here would wait for an answer that is still held.
    auto first = chooser->claimCouponTask(left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("/v1/activity/act/info/receive") == claims + 1; }, 5000));
    await(chooser->claimCouponTask(left));
    await(chooser->claimAllCouponsTask());
    drainRequests();
    EXPECT_EQ(count("/v1/activity/act/info/receive"), claims + 1);
    EXPECT_TRUE(chooser->isLoading()) << "the first claim is still on its way";
    EXPECT_EQ(sandbox().releaseHeld("/v1/activity/act/info/receive"), 1);
    await(std::move(first));
    EXPECT_EQ(count("/v1/activity/act/info/receive"), claims + 1);
}

TEST_F(ActivitySandboxTest, AChooserClaimOfUnknownOutcomeSaysOnlyThatAndReloadsThePendingCoupons)
{
    const QString receive = QStringLiteral("/v1/activity/act/info/receive");
    struct Case
    {
        // The name serves twice, as the trace text of a failure and as the tag under which the
        // case's chooser is registered.
        const char* what;
        std::function<QCoro::Task<>(ChooseCouponsController*, qint64)> tap;
    };
    const Case cases[] = {
        {"one coupon", [](ChooseCouponsController* c, qint64 task) { return c->claimCouponTask(task); }},
        {"claim all", [](ChooseCouponsController* c, qint64) { return c->claimAllCouponsTask(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* chooser = Get::put(new ChooseCouponsController(), c.what);
        chooser->setProductId("1", 0);
        // The sandbox keeps its state between the two cases: the coupon booked by the first is
        // gone when the second starts, so each case needs at least one coupon still pending.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser->isLoading() && chooser->claimableCount() > 0; }, 5000));
        drainRequests();
        const qint64 task = chooser->claimableCoupons().first().taskId.value_or(0);
        SnackBarState::instance().resetForTest();
        // Clearing comes after the drain, so the requests and snack bars counted below belong to
        // the tap alone and not to the loading of the page.
        sandbox().clearReceived();
        // The first claim is booked, but its answer is a 5xx.
        sandbox().injectHttpFault(receive, SandboxHttpFault::failedAfterHandling(500, 1));
        await(c.tap(chooser, task));
        // Comparing the whole list, not searching it, also rules out a second error message beside
        // the expected one.
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{submit_failure::outcomeUnknownText()});
        EXPECT_TRUE(snack_test::asked(SnackBarKind::success).isEmpty()) << "nothing says how it went";
        EXPECT_EQ(count("/v1/activity/act/info/await/coupon"), 1) << "the pending coupons are asked again";
        for (const ActivityAwaitCouponItem& left : chooser->claimableCoupons())
            EXPECT_NE(left.taskId, task) << "the booked coupon is no longer pending";
        int sent = 0;
        // Counted by task id because Claim All may send claims for other coupons too; what matters
        // is that the claim of unknown outcome is not sent a second time.
        for (const SandboxRecord& r : sandbox().requests(receive))
            sent += r.query.queryItemValue("taskId") == QString::number(task) ? 1 : 0;
        EXPECT_EQ(sent, 1) << "its claim went once";
        EXPECT_FALSE(chooser->isLoading());
        Get::remove<ChooseCouponsController>(c.what);
    }
}
