/*
 * Checks the coupon calls end to end against the sandbox server: the numbers they return and the
 * queries they send. Tests that expect data sign in first; one stays signed out to prove that no
 * request leaves. Odd answers are produced by replacing the summary route with a handler for each
 * case.
 */
#include "features/trade/common/apis/coupon_repository.h"

#include "common/network/network_fixture_test.h"
#include "sandbox/src/sandbox_server.h"

#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace {

const QString kSummary = QStringLiteral("/v1/invite/bonus/status/summary");

class CouponCountTest : public NetworkTest
{
};

// The expected 2 and 1 come from the sandbox's own data. They differ, so mixing up the two
// businesses would show.
TEST_F(CouponCountTest, UnclaimedCountIsTheInitEntryOfTheAskedBusiness)
{
    signIn();
    EXPECT_EQ(await(CouponRepository::couponUnclaimedCount(CouponBizType::spot)), 2);
    EXPECT_EQ(await(CouponRepository::couponUnclaimedCount(CouponBizType::future)), 1);
    // Requests are recorded in the order sent, so index 0 is the spot call and index 1 the futures
    // call.
    const auto sent = sandbox().requests(kSummary);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].query.queryItemValue("bizType"), "SPOT");
    EXPECT_EQ(sent[1].query.queryItemValue("bizType"), "FUTURE");
    EXPECT_FALSE(sent[0].query.hasQueryItem("couponType"));
}

// Sorted by name, couponType would come before userCouponStatus. Finding it after shows that the
// request's own order is what goes out.
TEST_F(CouponCountTest, PageQueryKeepsItsOrder)
{
    signIn();
    CouponPageListReq expired;
    expired.userCouponStatus = UserCouponStatus::expire;
    expired.couponType = CouponType::deduction;
    expired.page = 2;
    ASSERT_TRUE(await(CouponRepository::couponPageList(expired, false)).has_value());
    const QUrlQuery sent = sandbox().requests(QStringLiteral("/v1/invite/bonus/page")).last().query;
    QStringList names;
    for (const auto& item : sent.queryItems())
        names << item.first;
    EXPECT_EQ(names, (QStringList{"biz", "userCouponStatus", "couponType", "page", "pageSize"}));
    // One status value can stand for several on the wire: expire is sent as two names joined by a
    // comma.
    EXPECT_EQ(sent.queryItemValue("userCouponStatus"), "EXPIRE,RISK");
}

// Leaves out signIn on purpose. The count reads 0 while the summary reads empty, and the empty
// request list shows that neither was asked of the server.
TEST_F(CouponCountTest, SignedOutSendsNothingAndReadsZero)
{
    EXPECT_EQ(await(CouponRepository::couponUnclaimedCount(CouponBizType::spot)), 0);
    EXPECT_FALSE(await(CouponRepository::couponStatusCount(CouponBizType::spot)).has_value());
    EXPECT_TRUE(sandbox().requests(kSummary).isEmpty());
}

TEST_F(CouponCountTest, FailuresAndOddAnswersReadZero)
{
    using json = nlohmann::ordered_json;
    // One answer of the summary route and the count it must lead to. The reply is a function so
    // that it is built anew for each request.
    struct Case
    {
        const char* name;
        std::function<SandboxReply()> reply;
        int expected;
    };
    // Shared by several cases with a count of 4, so a result of 4 can be told from the 9 of a USED
    // entry placed before it.
    const json good = json{{"cnt", 4}, {"userCouponStatus", "INIT"}};
    const std::vector<Case> cases{
        {"well formed", [&] { return SandboxReply::okJson(json::array({good})); }, 4},
        {"INIT after other statuses", [&] { return SandboxReply::okJson(json::array({json{{"cnt", 9}, {"userCouponStatus", "USED"}}, good})); }, 4},
        {"server error", [] { return SandboxReply::fail(5001, "busy"); }, 0},
        {"data is an object", [] { return SandboxReply::okJson(json{{"cnt", 4}, {"userCouponStatus", "INIT"}}); }, 0},
        {"data is null", [] { return SandboxReply::ok(); }, 0},
        {"no INIT entry", [] { return SandboxReply::okJson(json::array({json{{"cnt", 3}, {"userCouponStatus", "ACTIVE"}}})); }, 0},
        {"INIT without a count", [] { return SandboxReply::okJson(json::array({json{{"userCouponStatus", "INIT"}}})); }, 0},
        {"status in lower case", [] { return SandboxReply::okJson(json::array({json{{"cnt", 3}, {"userCouponStatus", "init"}}})); }, 0},
        {"count as text", [] { return SandboxReply::okJson(json::array({json{{"cnt", "3"}, {"userCouponStatus", "INIT"}}})); }, 0},
        {"one ill-typed entry fails the answer", [&] { return SandboxReply::okJson(json::array({good, json{{"cnt", 1}, {"userCouponStatus", 5}}})); }, 0},
        {"not JSON", [] { return SandboxReply::raw(200, "{oops", "application/json"); }, 0},
    };
    signIn();
    for (const auto& c : cases) {
        // Replaces the route of the previous case. The handler keeps a reference to c, so cases
        // must outlive the requests made here.
        sandbox().addRoute("GET", kSummary, [&c](const SandboxRequest&) { return c.reply(); });
        // The case name is printed on failure, since the line is the same for the whole table.
        EXPECT_EQ(await(CouponRepository::couponUnclaimedCount(CouponBizType::spot)), c.expected) << c.name;
    }
}

} // namespace
