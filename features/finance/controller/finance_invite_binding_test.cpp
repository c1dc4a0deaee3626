// One inviter per account: a code bound on the way to an earn stake is the inviter AI hosting
// reads, and one bound for AI hosting counts as bound for earn.
#include "features/account/account_fixture_test.h"
#include "features/ai/repository/ai_repository.h"
#include "features/finance/apis/finance_common_repository.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"

namespace {

using account_test::AccountSandboxTest;
using test_tasks::await;

class FinanceInviteBindingTest : public AccountSandboxTest
{
};

} // namespace

TEST_F(FinanceInviteBindingTest, ACodeBoundForEarnIsTheInviterOfAiHostingAndBack)
{
    // A fresh account has no inviter anywhere.
    ASSERT_TRUE(demo_session::useToken(demo_session::kFresh));
    EXPECT_EQ(await(AiRepository::getUserInviteFather()), QString());
    EXPECT_FALSE(await(FinanceCommonRepository::fetchFinanceEarnUserInfo()).hasParent);
    const auto bound = await(FinanceCommonRepository::fetchFinanceBindInviteCode(SandboxFinance::kInviteCode));
    ASSERT_TRUE(bound && bound->code == 0);
    EXPECT_EQ(await(AiRepository::getUserInviteFather()), SandboxFinance::kInviteCode) << "AI hosting does not ask again";

    // The other way round, on the demo account.
    signInDemo();
    ASSERT_TRUE(await(AiRepository::changeUserParentFather(QStringLiteral("AB12CD34"))));
    EXPECT_TRUE(await(FinanceCommonRepository::fetchFinanceEarnUserInfo()).hasParent) << "earn does not ask again";
}
