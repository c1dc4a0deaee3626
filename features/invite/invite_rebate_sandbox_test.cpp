// The referral and rebate figures the sandbox keeps per user, read through the repository.
#include "features/invite/apis/invite_repository.h"
#include "features/invite/invite_test_support.h"
#include "sandbox/src/invite/sandbox_invite_rebate.h"

namespace {

using RebateSandbox = InviteSandboxTest;

// Where rows are not spelled out, the checks use bounds or compare one call with another, so the
// demo rows can change in detail as long as these relations hold.
TEST_F(RebateSandbox, DemoHoldsEveryFigure)
{
    signInDemo();
    const auto basic = await(InviteRepository::getInviteRebateBasicInfo());
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->vipLevel, 7);
    EXPECT_EQ(basic->firstRebateRate, 45.0);
    EXPECT_TRUE(basic->inviterUserId);
    EXPECT_EQ(await(InviteRepository::getTotalInvitationEarnings())->totalRevenue, "1.2K");
    // The total must be the sum of both tabs, so changing either constant moves the expected value
    // with it.
    EXPECT_EQ(await(InviteRepository::getTotalInvitedUser())->totalCount,
              sandbox_invite::kDemoDirectInvitees + sandbox_invite::kDemoIndirectInvitees);
    EXPECT_EQ(await(InviteRepository::getInviteRebateVipLevel())->items->size(), 8);

    // Four pages of each referral tab, some users without a name or picture; a search by part of the uid.
    for (const char* type : {"DIRECT", "INDIRECT"}) {
        // With 20 users a page, a fourth page that is not empty means more than 60 users in the
        // tab.
        const auto fourth = await(InviteRepository::getInvitedUsersList(4, 20, type));
        ASSERT_TRUE(fourth);
        EXPECT_FALSE(fourth->isEmpty()) << type;
    }
    // Kept in a local so that begin() and end() below belong to the same list; two calls would
    // give iterators of two lists.
    const auto page1 = *await(InviteRepository::getInvitedUsersList(1, 20, "DIRECT"));
    EXPECT_TRUE(std::any_of(page1.begin(), page1.end(), [](const InvitedUser& u) { return !u.nickName; }));
    EXPECT_TRUE(std::any_of(page1.begin(), page1.end(), [](const InvitedUser& u) { return !u.headImg; }));
    const auto found = *await(InviteRepository::getInvitedUsersList(1, 20, "INDIRECT", "2000"));
    // Without this the loop below would pass on an empty result and prove nothing about the
    // search.
    ASSERT_FALSE(found.isEmpty());
    for (const InvitedUser& u : found)
        EXPECT_TRUE(QString::number(*u.userId).contains("2000"));

    // Level and period filters; the rebate list counts under "total" and some dates come as text.
    const auto sevenDaysL2 = await(InviteRepository::getInviteRebateRecord(2, 3, {}, 1, 20));
    ASSERT_TRUE(sevenDaysL2 && sevenDaysL2->items);
    // An absent page count becomes 0 and fails. At 20 rows a page, five pages mean at least 81
    // rows.
    EXPECT_GE(sevenDaysL2->pageCount.value_or(0), 5);
    EXPECT_TRUE(sevenDaysL2->totalCount);
    for (const auto& item : *sevenDaysL2->items)
        EXPECT_EQ(item.inviteLevel, 2);
    const auto all = await(InviteRepository::getInviteRebateRecord({}, 1, {}, 1, 20));
    // Dropping the level and widening the period must more than double the rows: 100 filtered rows
    // would need at least 201 here.
    EXPECT_GT(*all->totalCount, *sevenDaysL2->totalCount * 2);
    EXPECT_TRUE(std::any_of(all->items->begin(), all->items->end(), [](const auto& i) { return i.tradeDateText.has_value(); }));

    // The division turns milliseconds into seconds before one day of 86400 seconds comes off. With
    // day + 86399 as its end, the custom range spans that whole day, both ends included.
    const qint64 day = sandbox_invite::kRebateToday / 1000 - 86400;
    const auto yesterday = await(InviteRepository::getInviteRebateOverview(2));
    const auto custom = await(InviteRepository::getInviteRebateOverview(day, day + 86399));
    ASSERT_TRUE(yesterday && custom);
    EXPECT_EQ(yesterday->totalRebateAmount, custom->totalRebateAmount);
    // Two zero totals would also be equal, so this makes the comparison above meaningful.
    EXPECT_NE(yesterday->totalRebateAmount, "0.0000");

    const auto invites = await(InviteRepository::getInviteUserRecord(1, 4, {}, 1, 20));
    ASSERT_TRUE(invites && invites->items && !invites->items->isEmpty());
    EXPECT_TRUE(invites->items->first().tradeAmount);
}

// The invite page, the commission page and the rebate overview count the same people: the codes'
// invitees are the direct ones, and the total counts direct and indirect alike.
TEST_F(RebateSandbox, TheDemosPagesCountTheSamePeople)
{
    signInDemo();
    const auto commission = await(InviteRepository::getCommissionData());
    const auto node = await(InviteRepository::getNodeInfo());
    const auto total = await(InviteRepository::getTotalInvitedUser());
    const auto overview = await(InviteRepository::getInviteRebateOverview(1));
    ASSERT_TRUE(commission && node && total && overview);
    const qint64 direct = sandbox_invite::kDemoDirectInvitees;
    // The fallback of -1 can't match a head count, so an absent field fails instead of passing as
    // zero.
    EXPECT_EQ(qint64(commission->inviteesNum.value_or(-1)), direct);
    EXPECT_EQ(node->figure(QStringLiteral("directInvitedCount")), QString::number(direct));
    EXPECT_EQ(overview->firstInviteCount.value_or(-1), direct);
    // The fallbacks differ on purpose: with every count absent the sides are 0 and -1, which still
    // fails.
    EXPECT_EQ(overview->firstInviteCount.value_or(0) + overview->secondInviteCount.value_or(0), total->totalCount.value_or(-1));
}

// The signed-out checks must come before signInFresh(), as nothing in this test signs out again.
TEST_F(RebateSandbox, FreshAccountHasNoneAndSignedOutIsRefused)
{
    EXPECT_FALSE(await(InviteRepository::getInviteRebateBasicInfo()));
    // One request went out, so the empty result answers a real call and was not followed by a
    // second try.
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/basicInfo").size(), 1);
    EXPECT_TRUE(await(InviteRepository::getInviteRebateVipLevel())) << "the VIP table is public";

    signInFresh();
    // A fresh account does get a record, at level 0, unlike the signed-out call, which gets none.
    EXPECT_EQ(await(InviteRepository::getInviteRebateBasicInfo())->vipLevel, 0);
    EXPECT_TRUE(await(InviteRepository::getInvitedUsersList(1, 20, "DIRECT"))->isEmpty());
    EXPECT_TRUE(await(InviteRepository::getInviteRebateRecord({}, 1, {}, 1, 20))->items->isEmpty());
    // Having earned nothing shows as an absent text, not as "0".
    EXPECT_FALSE(await(InviteRepository::getTotalInvitationEarnings())->totalRevenue);
}

} // namespace
