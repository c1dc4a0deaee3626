// The order detail's redemption against the sandbox: Redeem tapped again while the first is on its
// way asks nothing and sends nothing, and the order is redeemed.
#include "common/widgets/show_ok_dialog.h"
#include "features/account/account_fixture_test.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/finance_service.h"
#include "sandbox/src/finance/sandbox_finance.h"

namespace {

using account_test::AccountSandboxTest;

/// The user confirms every dialog at once.
class ConfirmingDialogs : public OkDialogPresenter
{
public:
    ConfirmingDialogs() { setOkDialogPresenter(this); }
    ~ConfirmingDialogs() override { setOkDialogPresenter(nullptr); }
    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        ++shown;
        if (options.onTapOk)
            options.onTapOk();
        co_return;
    }
    int shown = 0;
};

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

TEST_F(FinanceRedeemTest, ARedemptionTappedTwiceWhileItsAnswerIsSlowIsSentOnce)
{
    const QString path = QStringLiteral("/v1/earn/order/recycle");
    const auto redeemable = std::find_if(book().orders.begin(), book().orders.end(),
                                         [](const SandboxFinance::Order& o) { return o.status == QLatin1String("COMPLETE"); });
    ASSERT_NE(redeemable, book().orders.end()) << "the demo account has an ended order to redeem";
    const QString id = redeemable->id;
    ConfirmingDialogs dialogs;
    FinanceOrderDetailLogic detail;
    detail.readRoute(QVariant(), id);
    await(detail.onRefresh());
    ASSERT_TRUE(detail.showButtons());

    sandbox().injectHttpFault(path, SandboxHttpFault::delayed(400, 1));
    detail.redeem();
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; })) << "the first tap sends";
    EXPECT_TRUE(detail.busy());
    detail.redeem();
    ASSERT_TRUE(waitFor([&] { return !detail.busy() && !detail.showButtons(); }));
    EXPECT_EQ(sandbox().requests(path).size(), 1) << "the second tap, while the first was pending, sent nothing";
    EXPECT_EQ(dialogs.shown, 1) << "nor asked again";
    const auto redeemed = std::find_if(book().orders.begin(), book().orders.end(), [&](const SandboxFinance::Order& o) { return o.id == id; });
    ASSERT_NE(redeemed, book().orders.end());
    EXPECT_EQ(redeemed->status, "REDEEM");
}
