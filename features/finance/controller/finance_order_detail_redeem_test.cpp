// The order detail's redemption and reinvestment against the sandbox: a tap again while the first is on
// its way asks nothing and sends nothing, and the order is redeemed or reinvested once.
#include "common/utils/confirming_dialogs_test.h"
#include "features/account/account_fixture_test.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/finance_service.h"
#include "sandbox/src/finance/sandbox_finance.h"

namespace {

using account_test::AccountSandboxTest;

class FinanceRedeemTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        Get::put(new FinanceService(), {}, true);
    }
    SandboxFinance::Book& book() { return SandboxFinance::of(sandbox()).book(user().getUserId()); }
};

} // namespace

// A redemption (behind its confirmation) and a reinvestment, each tapped again while its answer is slow.
TEST_F(FinanceRedeemTest, ARedemptionOrReinvestmentTappedTwiceWhileItsAnswerIsSlowIsSentOnce)
{
    const struct
    {
        const char* name;
        QString path;
        void (FinanceOrderDetailLogic::*tap)();
        int dialogs;
        const char* status;
    } cases[] = {
        {"redeem", QStringLiteral("/v1/earn/order/recycle"), &FinanceOrderDetailLogic::redeem, 1, "REDEEM"},
        {"reinvest", QStringLiteral("/v1/earn/order/renew"), &FinanceOrderDetailLogic::reorder, 0, "RENEW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ended = std::find_if(book().orders.begin(), book().orders.end(),
                                        [](const SandboxFinance::Order& o) { return o.status == QLatin1String("COMPLETE"); });
        ASSERT_NE(ended, book().orders.end()) << "the demo account has an ended order";
        const QString id = ended->id;
        ConfirmingDialogs dialogs;
        FinanceOrderDetailLogic detail;
        detail.readRoute(QVariant(), id);
        await(detail.onRefresh());
        ASSERT_TRUE(detail.showButtons());

        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        (detail.*c.tap)();
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(c.path).size() == 1; })) << "the first tap sends";
        EXPECT_TRUE(detail.busy());
        (detail.*c.tap)();
        drainRequests();
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_TRUE(detail.busy()) << "the first is still unanswered";
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        ASSERT_TRUE(waitFor([&] { return !detail.busy() && sandbox().answered(c.path) == 1; }));
        await(detail.onRefresh());
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_EQ(dialogs.shown, c.dialogs) << "nor asked again";
        const auto after = std::find_if(book().orders.begin(), book().orders.end(), [&](const SandboxFinance::Order& o) { return o.id == id; });
        ASSERT_NE(after, book().orders.end());
        EXPECT_EQ(after->status, c.status);
    }
}
