// One inviter per account, whichever product binds it: a code bound in the AI subscription's guide
// lets the Earn form stake without asking again, and a code bound on the way to an Earn stake lets an
// AI subscription go without the guide asking for one. Each way books one stake.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/finance/sandbox_finance.h"

#include <QTest>

namespace {

constexpr qint64 kBindingDemoId = 10000000001;
const QString kChangeParent = QStringLiteral("/v1/invite/public/invite/changeParent");
const QString kEarnBind = QStringLiteral("/v1/earn/welfare/rebate/bind");
const QString kStake = QStringLiteral("/v1/earn/order/staking");

class InviteBindingJourneyTest : public JourneyTest
{
protected:
    /// Taps the home shortcut whose name reads label.
    bool tapShortcut(const QString& label)
    {
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("functionItem%1").arg(i);
            if (texts(name).contains(label)) {
                tap(name);
                return true;
            }
        }
        return false;
    }
    int aiOrders()
    {
        int n = 0;
        for (SandboxAiLedger::Book* b : SandboxAiLedger::of(sandbox()).books())
            n += int(b->orders.size());
        return n;
    }
    /// From the home: the Earn form, an amount of 50 (and the code, when given), its summary, the
    /// stake and the success dialog, closed again.
    void stakeOnEarn(const QString& code)
    {
        ASSERT_TRUE(waitShown(QStringLiteral("functionView"))) << shownNames().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tapShortcut(QStringLiteral("Earn")); }, 15000)) << shownNames().toStdString();
        ASSERT_TRUE(waitShown(QStringLiteral("financePledgeOrderPage2"))) << shownNames().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !text(QStringLiteral("financeSymbol")).isEmpty(); }, 10000));
        // The user record says whether a code is still wanted; the box follows it.
        ASSERT_TRUE(waitRequests("GET", QStringLiteral("/v1/earn/user/userInfo"), 1));
        EXPECT_TRUE(waitShown(QStringLiteral("financeInviteBox"), !code.isEmpty(), 10000)) << shownNames().toStdString();
        type(QStringLiteral("financeAmountField"), QStringLiteral("50"));
        if (!code.isEmpty())
            type(QStringLiteral("financeInviteField"), code);
        ASSERT_TRUE(QTest::qWaitFor([&] { return figure(text(QStringLiteral("financeSummaryQty"))) > 0; }, 15000))
            << text(QStringLiteral("financeSummaryQty")).toStdString();
        tap(QStringLiteral("financeStakeNow"));
        ASSERT_TRUE(waitShown(QStringLiteral("financePledgeSuccessDialog"))) << shownNames().toStdString();
        tap(QStringLiteral("financeSuccessLater"));
        ASSERT_TRUE(waitShown(QStringLiteral("financePledgeSuccessDialog"), false));
    }
};

TEST_F(InviteBindingJourneyTest, ACodeBoundForAiLetsTheEarnFormStakeWithoutAsking)
{
    SandboxFinance& earn = SandboxFinance::of(sandbox());
    ASSERT_FALSE(earn.hasParent(kBindingDemoId));
    const qsizetype stakes = earn.book(kBindingDemoId).orders.size();
    startRunner();
    // The AI subscription's guide asks for the code on its last step.
    ASSERT_NO_FATAL_FAILURE(walkAiGuidanceBinding(1, QStringLiteral("RAVU2026")));
    ASSERT_EQ(requests("GET", kChangeParent), 1);
    ASSERT_TRUE(earn.hasParent(kBindingDemoId));
    tap(QStringLiteral("commonAppBarBack"));

    stakeOnEarn(QString());
    EXPECT_EQ(requests("POST", kEarnBind), 0) << "earn asked for a code the account had bound";
    EXPECT_EQ(requests("POST", kStake), 1);
    EXPECT_EQ(earn.book(kBindingDemoId).orders.size(), stakes + 1);
}

TEST_F(InviteBindingJourneyTest, ACodeBoundForEarnLetsAnAiSubscriptionGoWithoutAsking)
{
    SandboxFinance& earn = SandboxFinance::of(sandbox());
    const qsizetype stakes = earn.book(kBindingDemoId).orders.size();
    startRunner();
    stakeOnEarn(SandboxFinance::kInviteCode);
    EXPECT_EQ(requests("POST", kEarnBind), 1);
    EXPECT_EQ(requests("POST", kStake), 1);
    EXPECT_EQ(earn.book(kBindingDemoId).orders.size(), stakes + 1);
    tap(QStringLiteral("commonAppBarBack"));

    // The AI order form reads the inviter and opens no guide that asks for one.
    const int before = aiOrders();
    tap(QStringLiteral("aiProductCard1"));
    ASSERT_TRUE(waitShown(QStringLiteral("aiOrderAmountInput"))) << shownNames().toStdString();
    // A guide or a bind dialog asking again would cover the form (the taps below fail) or stop the order.
    type(QStringLiteral("aiOrderAmountInput"), QStringLiteral("150"));
    tap(QStringLiteral("aiOrderSubmit"));
    ASSERT_TRUE(waitShown(QStringLiteral("aiSubmitSuccessDialog"))) << shownNames().toStdString();
    EXPECT_EQ(aiOrders(), before + 1);
    EXPECT_EQ(requests("GET", kChangeParent), 0);
}

} // namespace
