// The user's own invitation code is one code wherever a page shows it: the invite profile, the share
// poster, the rebate summary and the earn account all answer with the same one. So are the counts of
// the people it brought in and the team's level.
#include "sandbox/src/accounts/sandbox_referrals.h"
#include "sandbox/src/invite/sandbox_invite.h"

#include "sandbox/src/sandbox_http_fixture_test.h"

#include <gtest/gtest.h>

namespace {

class SandboxInviteCodeTest : public SandboxHttpTest
{
protected:
    QByteArray demoToken()
    {
        return call("GET", "/sandbox/demo/session").value("data").toObject().value("accessToken").toString().toUtf8();
    }
};

TEST_F(SandboxInviteCodeTest, EveryPageOfTheDemoReadsOneInvitationCode)
{
    const QByteArray token = demoToken();
    ASSERT_FALSE(token.isEmpty());
    const char* const paths[] = {"/v1/invite/profile/info", "/v1/invite/invite-code/share",
                                 "/v1/incentive/invite/rebate/basicInfo", "/v1/earn/user/userInfo"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const QJsonObject data = call("GET", QString::fromLatin1(path), {}, token).value("data").toObject();
        EXPECT_EQ(data.value("inviteCode").toString(), sandbox_invite::kDemoCode);
    }
}

TEST_F(SandboxInviteCodeTest, EveryPageOfTheDemoCountsOneTeamAtOneLevel)
{
    const QByteArray token = demoToken();
    ASSERT_FALSE(token.isEmpty());
    const auto data = [&](const char* path) { return call("GET", QString::fromLatin1(path), {}, token).value("data").toObject(); };
    const auto number = [](const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toVariant().toInt(); };
    using namespace sandbox_referrals;

    // Direct invitees: the codes' sign-ups, the team pages, the Earn team.
    const struct { const char* path; const char* key; int expected; } counts[] = {
        {"/v1/invite/commission-data/summary", "inviteesNum", kDemoDirect},
        {"/v1/invite/team/get/info", "directNum", kDemoDirect},
        {"/v1/invite/team/get/info", "inDirectNum", kDemoIndirect},
        {"/v1/invite/team/get/info", "totalNum", kDemoTeamSize},
        {"/v1/earn/team/overview", "directUserCount", kDemoDirect},
        {"/v1/earn/team/overview", "indirectUserCount", kDemoIndirect},
        {"/v1/earn/team/overview", "userCount", kDemoTeamSize},
        {"/v1/invite/userInvitation/totalInvitedUser", "totalCount", kDemoDirect + kDemoIndirect},
        {"/v1/invite/public/user-team/profit/user", "level", kDemoTeamLevel},
        {"/v1/invite/team/team/info", "currentVipLevel", kDemoTeamLevel},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(std::string(c.path) + " " + c.key);
        EXPECT_EQ(number(data(c.path), c.key), c.expected);
    }
    EXPECT_EQ(data("/v1/invite/public/user-team/profit/user").value("levelName").toString(), "SVIP2");
}

} // namespace
