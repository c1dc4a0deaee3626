// The AI pledge card of the futures trade body against the sandbox: the demo's pledge shows, and an
// overview still on its way when the card is cleared (a sign-out, another account) never shows.
#include "features/ai/controller/futures_pledge_card_state.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "features/ai/ai_sandbox_fixture_test.h"

#include <QTest>

namespace {

using FuturesPledgeCardStateTest = AiSandboxTest;

TEST_F(FuturesPledgeCardStateTest, AnOverviewThatComesAfterAClearNeverShows)
{
    // The demo has signed the notice and pledged before: its card shows.
    for (qint64 id = 10000000000LL; id < 10000000100LL; ++id) {
        if (sandboxIsDemoUser(sandbox(), id)) {
            SandboxAiLedger::Book& demo = SandboxAiLedger::of(sandbox()).book(id);
            demo.pledgeSignature = true;
            demo.everPledged = true;
        }
    }
    FuturesPledgeCardState card;
    card.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.shown(); }, 8000));
    card.clear();
    EXPECT_FALSE(card.shown());

    const QString overview = QStringLiteral("/v1/invest-pledge/account/overview");
    const qsizetype asked = sandbox().requests(overview).size();
    sandbox().injectHttpFault(overview, SandboxHttpFault::held(1));
    card.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(overview).size() == asked + 1; }, 8000));
    card.clear();

    const int answered = sandbox().answered(overview);
    EXPECT_EQ(sandbox().releaseHeld(overview), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(overview) == answered + 1; }, 8000));
    drainRequests();
    EXPECT_FALSE(card.shown()) << "the overview belongs to what was cleared";
    EXPECT_EQ(card.texts(), PledgeCardTexts());
}

} // namespace
