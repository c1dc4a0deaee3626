// The user's own invitation code is one code wherever a page shows it: the invite profile, the share
// poster, the rebate summary and the earn account all answer with the same one.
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

} // namespace
