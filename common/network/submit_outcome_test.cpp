// A reward claim whose answer is a 5xx after the server booked it, never comes, or is a success the
// screen cannot read: the user reads "outcome unknown" once, the screen asks the server again and then shows the
// reward as claimed, its claim button is off until that answer is in, and the claim went on the wire
// once, also when tapped again meanwhile.
#include "common/network/network_fixture_test.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "features/activity/controller/activity_center_controller.h"
#include "features/activity/controller/coupons_manage_controller.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/invite/controller/reward_detail_page_controller.h"
#include "features/trade/coupons/controller/coupon_exchange_controller.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Claim;

class SubmitOutcomeTest : public NetworkTest
{
protected:
    /// Claims once, its answer replaced by fault (after booking): the outcome must read as unknown.
    void checkUnknownOutcome(const Claim& c, const SandboxHttpFault& fault);

    void SetUp() override
    {
        NetworkTest::SetUp();
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }
    void TearDown() override
    {
        Router::instance().reset();
        NetworkTest::TearDown();
    }
};

/// One claim: its screen opened and loaded, the reward it claims, its tap and how it reads as claimed.
struct Claim
{
    const char* name;
    QString path;
    /// A request of the screen's reload.
    QString reload;
    /// The screen's controller once loaded, and the reward to claim (still claimable).
    std::function<std::pair<QObject*, QVariant>()> open;
    std::function<void(QObject*, const QVariant&)> tap;
    std::function<bool(QObject*, const QVariant&)> claimed;
    /// The screen's property that keeps the claim off.
    const char* busy = "claiming";
};

/// The coupon centre of spot coupons with its Unclaimed list loaded.
CouponTabController* openSpotCoupons()
{
    auto* tab = Get::put(new CouponTabController());
    tab->setBizType(CouponBizType::spot);
    const int unclaimed = int(CouponTabController::tabStatuses().indexOf(UserCouponStatus::init));
    auto* list = static_cast<CouponListController*>(tab->list(unclaimed));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->loaded() && !list->couponList().isEmpty(); }, 8000));
    // The counts of spot, not those of the business it opened with.
    test_tasks::await(tab->couponStatusCount());
    return tab;
}

bool waitLoaded(const std::function<bool()>& loaded)
{
    return QTest::qWaitFor(loaded, 8000);
}


// The invite hub and the reward list claim alike: the first reward not claimed, a claim by its id, and
// whether it shows as claimed.
template <class C>
std::pair<QObject*, QVariant> firstUnclaimedReward(C* c)
{
    for (const InviteRewardItem& r : c->rewardList())
        if (!r.hasClaimed())
            return {c, r.id.value_or(0)};
    ADD_FAILURE() << "no reward to claim";
    return {c, {}};
}

template <class C>
void claimReward(QObject* o, const QVariant& id)
{
    auto* c = static_cast<C*>(o);
    for (qsizetype i = 0; i < c->rewardList().size(); ++i)
        if (c->rewardList().at(i).id == id.toLongLong())
            c->claim(int(i));
}

template <class C>
bool rewardClaimed(QObject* o, const QVariant& id)
{
    for (const InviteRewardItem& r : static_cast<C*>(o)->rewardList())
        if (r.id == id.toLongLong())
            return r.hasClaimed();
    return false;
}

/// Every claim screen, each with the reward it claims.
std::vector<Claim> claims()
{
    return {
        {"activity task reward", QStringLiteral("/v1/activity/act/info/receive"), QStringLiteral("/v1/activity/act/info/task"),
         [] {
             auto* c = Get::put(new ActivityCenterController());
             EXPECT_TRUE(waitLoaded([&] { return c->taskCards().size() == 12 && c->taskCoupons().size() == 12; }));
             EXPECT_EQ(c->taskCards().value(0).toMap().value("buttonText"), "Claim");
             return std::pair<QObject*, QVariant>(c, 0);
         },
         [](QObject* o, const QVariant& i) { static_cast<ActivityCenterController*>(o)->pressTaskButton(i.toInt()); },
         [](QObject* o, const QVariant& i) {
             return static_cast<ActivityCenterController*>(o)->taskCards().value(i.toInt()).toMap().value("buttonText") == "Claimed";
         }},
        {"coupon centre", QStringLiteral("/v1/activity/act/info/receive"), QStringLiteral("/v1/activity/act/info/await/coupon"),
         [] {
             auto* c = Get::put(new CouponsManageController());
             c->switchTab(1);
             EXPECT_TRUE(waitLoaded([&] { return c->tabIndex() == 1 && !c->couponList().isEmpty(); }));
             return std::pair<QObject*, QVariant>(c, c->couponList().value(0).taskId.value_or(0));
         },
         [](QObject* o, const QVariant& task) {
             auto* c = static_cast<CouponsManageController*>(o);
             for (qsizetype i = 0; i < c->couponList().size(); ++i)
                 if (c->couponList().at(i).taskId == task.toLongLong())
                     c->pressAction(int(i));
         },
         [](QObject* o, const QVariant& task) {
             // Claimed coupons leave the pending tab.
             for (const ActivityAwaitCouponItem& i : static_cast<CouponsManageController*>(o)->couponList())
                 if (i.taskId == task.toLongLong())
                     return false;
             return true;
         }},
        {"invite rebate", QStringLiteral("/v1/invite/fund-retention-rebate/receive"), QStringLiteral("/v1/invite/fund-retention-rebate/list"),
         [] {
             auto* c = Get::put(new InvitePageController());
             c->changeTab(2);
             EXPECT_TRUE(waitLoaded([&] { return !c->rewardList().isEmpty(); }));
             return firstUnclaimedReward(c);
         },
         claimReward<InvitePageController>, rewardClaimed<InvitePageController>},
        {"invite reward list, opened by a link", QStringLiteral("/v1/invite/fund-retention-rebate/receive"),
         QStringLiteral("/v1/invite/fund-retention-rebate/list"),
         [] {
             // Without the hub underneath the list claims by itself.
             Get::remove<InvitePageController>();
             auto* c = Get::put(new RewardDetailPageController());
             EXPECT_TRUE(waitLoaded([&] { return c->rewardCount() > 0; }));
             return firstUnclaimedReward(c);
         },
         claimReward<RewardDetailPageController>, rewardClaimed<RewardDetailPageController>},
        {"staking bonus by code", QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), QStringLiteral("/v1/earn/stakCoupon/myCoupon"),
         [] {
             auto* c = Get::put(new FinanceBonusLogic());
             test_tasks::await(c->onRefresh());
             return std::pair<QObject*, QVariant>(c, SandboxFinance::kBonusCode);
         },
         [](QObject* o, const QVariant& code) {
             // The list's button opens the sheet; the sheet's button claims the typed code.
             static_cast<FinanceBonusLogic*>(o)->claimBonus();
             if (!Router::instance().isBottomSheetOpen())
                 return;
             auto* sheet = new FinanceBonusGetLogic(o);
             sheet->setCode(code.toString());
             sheet->get();
         },
         [](QObject* o, const QVariant& code) {
             for (const FinanceBonusModel& b : static_cast<FinanceBonusLogic*>(o)->full())
                 if (b.code == code.toString())
                     return true;
             return false;
         }},
        {"trade coupon from its list", QStringLiteral("/v1/invite/bonus/grant"), QStringLiteral("/v1/invite/bonus/page"),
         [] {
             auto* list = openSpotCoupons()->listOf(UserCouponStatus::init);
             return std::pair<QObject*, QVariant>(list, list->couponList().value(0).couponNo.value_or(QString()));
         },
         [](QObject* o, const QVariant& no) {
             auto* l = static_cast<CouponListController*>(o);
             for (qsizetype i = 0; i < l->couponList().size(); ++i)
                 if (l->couponList().at(i).couponNo == no.toString())
                     l->claim(int(i));
         },
         [](QObject* o, const QVariant& no) {
             // Claimed coupons leave the Unclaimed list.
             for (const CouponPageItem& i : static_cast<CouponListController*>(o)->couponList())
                 if (i.couponNo == no.toString())
                     return false;
             return true;
         }},
        {"trade coupon by typed code", QStringLiteral("/v1/invite/bonus/grant"), QStringLiteral("/v1/invite/bonus/status/summary"),
         [] {
             // The redeem sheet's controller, as the sheet makes it; the centre owns it here.
             auto* tab = openSpotCoupons();
             auto* exchange = new CouponExchangeController(tab, tab);
             return std::pair<QObject*, QVariant>(exchange, tab->count(UserCouponStatus::active));
         },
         [](QObject* o, const QVariant&) { static_cast<CouponExchangeController*>(o)->redeem(SandboxCoupons::kSpotRedeemCode); },
         [](QObject* o, const QVariant& inUse) {
             // The redeemed coupon is in use at once.
             return static_cast<CouponTabController*>(o->parent())->count(UserCouponStatus::active) == inUse.toLongLong() + 1;
         },
         "redeeming"},
    };
}

} // namespace

void SubmitOutcomeTest::checkUnknownOutcome(const Claim& c, const SandboxHttpFault& fault)
{
    SCOPED_TRACE(c.name);
    const std::pair<QObject*, QVariant> opened = c.open();
    QObject* screen = opened.first;
    const QVariant reward = opened.second;
    ASSERT_TRUE(screen);
    ASSERT_FALSE(c.claimed(screen, reward));
    drainRequests();
    SnackBarState::instance().resetForTest();
    sandbox().clearReceived();
    sandbox().injectHttpFault(c.path, fault);
    sandbox().injectHttpFault(c.reload, SandboxHttpFault::held(1));

    c.tap(screen, reward);
    // A held answer never comes: the client's time-out (past connecting and answering) ends it.
    const auto claimEnded = [&] { return fault.hold ? !sandbox().requests(c.path).isEmpty() : sandbox().answered(c.path) == 1; };
    if (fault.hold && waitFor(claimEnded)) {
        for (int round = 0; round < 3 && sandbox().requests(c.reload).isEmpty(); ++round) {
            advance(25'000);
            waitFor([&] { return !sandbox().requests(c.reload).isEmpty(); }, 2000);
        }
    }
    if (!waitFor([&] { return claimEnded() && !sandbox().requests(c.reload).isEmpty(); })) {
        ADD_FAILURE() << "the screen does not ask the server again";
        sandbox().releaseHeld(c.reload);
        return;
    }
    // Tapped again while that answer is out: the button is off and nothing goes.
    EXPECT_TRUE(screen->property(c.busy).toBool());
    c.tap(screen, reward);
    drainRequests();
    EXPECT_EQ(sandbox().requests(c.path).size(), 1);
    EXPECT_EQ(sandbox().releaseHeld(c.reload), 1);
    ASSERT_TRUE(waitFor([&] { return c.claimed(screen, reward); })) << "the reload shows it claimed";
    EXPECT_TRUE(waitFor([&] { return !screen->property(c.busy).toBool(); })) << "the button is on again";
    drainRequests();
    EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
    EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "never sent again by itself";
    if (fault.hold)
        sandbox().releaseHeld(c.path);
}

TEST_F(SubmitOutcomeTest, AClaimBookedButAnsweredWith5xxReloadsAndShowsItClaimedWithoutASecondClaim)
{
    for (const Claim& c : claims())
        checkUnknownOutcome(c, SandboxHttpFault::failedAfterHandling(500, 1));
}

TEST_F(SubmitOutcomeTest, AClaimBookedButNeverAnsweredReloadsAndShowsItClaimedWithoutASecondClaim)
{
    // The claims that go without a body (a GET): once they timed out as never sent, and read as refused.
    for (const Claim& c : claims()) {
        if (c.path == QLatin1String("/v1/activity/act/info/receive") ||
            c.path == QLatin1String("/v1/invite/fund-retention-rebate/receive"))
            checkUnknownOutcome(c, SandboxHttpFault::heldAnswer(1));
    }
}

TEST_F(SubmitOutcomeTest, AClaimBookedButAnsweredOkInAShapeThatDoesNotReadIsUnknownNotRefused)
{
    // The claims that read what the answer says was granted.
    const struct
    {
        const char* claim;
        QByteArray data;
    } rows[] = {
        {"trade coupon from its list", R"({"couponNo":7,"distributeAmount":"a lot"})"},
        {"trade coupon by typed code", R"({"couponNo":["SPOT"]})"},
    };
    const std::vector<Claim> all = claims();
    for (const auto& row : rows) {
        const auto named = [&](const Claim& one) { return qstrcmp(one.name, row.claim) == 0; };
        const auto c = std::find_if(all.begin(), all.end(), named);
        ASSERT_NE(c, all.end()) << row.claim;
        checkUnknownOutcome(*c, SandboxHttpFault::bookedAnswering(row.data, 1));
    }
}
