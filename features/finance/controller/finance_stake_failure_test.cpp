// What a failed coupon stake, reinvestment or bonus claim tells the user, for each way its request
// fails: the server's reason, else "outcome unknown" with what shows the outcome asked again, and
// nothing resent.
#include "common/network/submit_failure.h"
#include "features/account/account_fixture_test.h"
#include "features/finance/apis/finance_answer.h"
#include "features/finance/apis/finance_bonus_repository.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/finance/controller/finance_coupon_order_logic.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/finance_service.h"
#include "l10n/lt.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "tests/support/submit_failure_cases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using account_test::AccountSandboxTest;

class FinanceStakeFailureTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        Get::put(new FinanceService(), {}, true);
        SandboxFinance::of(sandbox()).bindParent(user().getUserId());
    }
    SandboxFinance::Book& book() { return SandboxFinance::of(sandbox()).book(user().getUserId()); }
    /// An unused 100 USDT staking bonus of product 1001 in the user's book, and the coupon the app holds
    /// for it (the caller says whether that coupon names its product by id).
    FinanceBonusModel bookUnusedBonus(const QString& id, const QString& code)
    {
        SandboxFinance::Bonus bonus;
        bonus.id = id;
        bonus.code = code;
        bonus.productId = QStringLiteral("1001");
        bonus.price = Decimal(100);
        book().bonuses.prepend(bonus);
        FinanceBonusModel coupon;
        coupon.status = FinanceBonusStatus::unused;
        coupon.id = bonus.id;
        coupon.code = bonus.code;
        coupon.price = QStringLiteral("100");
        return coupon;
    }
    /// A money request's transport failure reads as an unknown outcome; a refusal says the server's reason.
    static QString shownForMoney(const SubmitFailureCase& f)
    {
        return f.shown == Lt::of().network_exception_tip() ? submit_failure::outcomeUnknownText() : f.shown;
    }
    /// After one failed tap: the request went once and is not sent again, the user read one text, and what
    /// shows the outcome was asked again exactly when that outcome is unknown.
    void expectSaidOnceAndRefreshedWhenUnknown(const QString& path, const QString& shown, const SubmitFailureCase& f)
    {
        const bool unknown = shownForMoney(f) != f.shown;
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(path) == 1 && (!unknown || sandbox().answered(shown) == 1); }));
        drainRequests();
        EXPECT_EQ(shownErrors(), QStringList{shownForMoney(f)});
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        EXPECT_EQ(sandbox().requests(shown).size(), unknown ? 1 : 0);
    }
};

} // namespace

TEST_F(FinanceStakeFailureTest, AFailedCouponStakeSaysItsOutcomeAndAsksTheBalancesAgain)
{
    FinanceBonusModel coupon = bookUnusedBonus(QStringLiteral("B7"), QStringLiteral("STAKE7"));
    coupon.productId = QStringLiteral("1001");
    FinanceCouponOrderLogic form;
    form.readArguments(coupon.toJson().toVariantMap());

    const QString path = QStringLiteral("/v1/earn/stakCoupon/stakingCoupon");
    const QString summary = QStringLiteral("/v1/earn/stakCoupon/summary");
    for (const SubmitFailureCase& f : submitFailureCases(QStringLiteral("Bonus has been claimed."), true)) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        await(form.orderNow());
        ASSERT_NO_FATAL_FAILURE(expectSaidOnceAndRefreshedWhenUnknown(path, summary, f));
        EXPECT_FALSE(form.isOrdering()) << "the form takes a tap again";
    }
    EXPECT_TRUE(book().orders.isEmpty() || book().orders.first().couponCode != coupon.code);
}

// A bonus that names its product only inside "product": the summary asks for that product, the order
// carries the bonus's own (empty) product id and its code, and the stake lands in the product.
TEST_F(FinanceStakeFailureTest, ACouponWithoutItsOwnProductIdSummarisesTheProductAndOrdersByItsCode)
{
    FinanceBonusModel coupon = bookUnusedBonus(QStringLiteral("B8"), QStringLiteral("STAKE8"));
    FinanceProductItemModel product;
    product.id = QStringLiteral("1001");
    coupon.product = product;
    FinanceCouponOrderLogic form;
    form.readArguments(coupon.toJson().toVariantMap());

    await(form.fetchCouponOrderSummery());
    const auto summaries = sandbox().requests(QStringLiteral("/v1/earn/stakCoupon/summary"));
    ASSERT_FALSE(summaries.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(summaries.last().body).object().value("productId").toString(), "1001");

    await(form.orderNow());
    const auto orders = sandbox().requests(QStringLiteral("/v1/earn/stakCoupon/stakingCoupon"));
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(orders.last().body).object();
    EXPECT_EQ(sent.value("productId").toString(), "");
    EXPECT_EQ(sent.value("codeId").toString(), "B8");
    // The body lists its keys in the server's order, not sorted.
    const QByteArray body = orders.last().body;
    EXPECT_TRUE(body.indexOf("\"coin\"") < body.indexOf("\"amount\"") && body.indexOf("\"amount\"") < body.indexOf("\"codeId\"")
                && body.indexOf("\"codeId\"") < body.indexOf("\"productId\""))
        << body.toStdString();
    ASSERT_FALSE(book().orders.isEmpty());
    EXPECT_EQ(book().orders.first().couponCode, coupon.code);
    EXPECT_EQ(book().orders.first().productId, "1001");
}

TEST_F(FinanceStakeFailureTest, AFailedReinvestmentSaysItsOutcomeAndShowsTheOrderAgain)
{
    const auto ended = std::find_if(book().orders.begin(), book().orders.end(),
                                    [](const SandboxFinance::Order& o) { return o.status == QLatin1String("COMPLETE"); });
    ASSERT_NE(ended, book().orders.end()) << "the demo account has an ended order";
    const QString id = ended->id;
    FinanceOrderDetailLogic detail;
    detail.readRoute(QVariant(), id);
    await(detail.onRefresh());
    ASSERT_TRUE(detail.showButtons());

    const QString path = QStringLiteral("/v1/earn/order/renew");
    const QString shown = QStringLiteral("/v1/earn/order/detail/") + id;
    for (const SubmitFailureCase& f : submitFailureCases(QStringLiteral("The order type does not support reinvestment"), true)) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        detail.reorder();
        ASSERT_NO_FATAL_FAILURE(expectSaidOnceAndRefreshedWhenUnknown(path, shown, f));
        EXPECT_FALSE(detail.busy());
        EXPECT_FALSE(detail.reordered());
    }
}

TEST_F(FinanceStakeFailureTest, AFailedBonusClaimShowsARefusalInItsSheetAndSaysAnUnknownOutcomeOnce)
{
    const QString path = QStringLiteral("/v1/earn/stakCoupon/receiveCoupon");
    for (const SubmitFailureCase& f : submitFailureCases(QStringLiteral("This redemption code has expired."), true)) {
        SCOPED_TRACE(f.what);
        FinanceBonusGetLogic sheet;
        const bool unknown = shownForMoney(f) != f.shown;
        armFailure(sandbox(), path, f);
        sheet.setCode(SandboxFinance::kBonusCode);
        await(sheet.onGet());
        drainRequests();
        EXPECT_EQ(shownErrors(), unknown ? QStringList{submit_failure::outcomeUnknownText()} : QStringList{});
        EXPECT_EQ(sheet.error(), unknown ? QString() : f.shown) << "a refusal stays in the sheet, an unknown outcome closes it";
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
    }
}

// Booked, then answered 200 without a code (no body, "{}", only a message): the stake, the redemption,
// the coupon stake and the bonus claim read "outcome unknown", never a refusal, and go once.
TEST_F(FinanceStakeFailureTest, AMoneySubmitAnsweredWithoutACodeIsOfUnknownOutcome)
{
    const QString claim = QStringLiteral("/v1/earn/stakCoupon/receiveCoupon");
    const QJsonValue body(QJsonObject{{"amount", "1"}});
    for (const auto& [what, fault] : codelessAnswerCases()) {
        for (const QString& path : {QStringLiteral("/v1/earn/order/staking"), QStringLiteral("/v1/earn/order/recycle"),
                                    QStringLiteral("/v1/earn/stakCoupon/stakingCoupon"), claim}) {
            SCOPED_TRACE(std::string(what) + " to " + path.toStdString());
            SnackBarState::instance().resetForTest();
            sandbox().clearReceived();
            sandbox().clearHttpFaults();
            sandbox().injectHttpFault(path, fault);
            std::optional<RepoError> error;
            if (path == claim) {
                const RepoResult<> r = await(FinanceBonusRepository::claimBonus(SandboxFinance::kBonusCode));
                if (!r)
                    error = r.error();
            } else {
                const RepoResult<QJsonValue> r = await(finance_answer::moneySubmit(path, body));
                if (!r)
                    error = r.error();
            }
            ASSERT_TRUE(error) << "booked is not what the app can tell";
            EXPECT_TRUE(error->unknown()) << "not a refusal";
            EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        }
    }
}

// The transfer screen's earn balances: the body names the coin before the asset kind.
TEST_F(FinanceStakeFailureTest, TheEarnBalanceListIsAskedWithItsKeysInOrder)
{
    const auto rows = await(FinanceCommonRepository::fetchFinanceTransCoinBalanceList(QStringLiteral("INVEST")));
    EXPECT_TRUE(rows.has_value());
    const auto asked = sandbox().requests(QStringLiteral("/v1/earn/account/v2/balanceList"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.last().body, QByteArray(R"({"coin":"","assetType":"INVEST"})"));
}

// The bonus list's refresh: an answer with a record that does not read ends it without a word, and the
// list of that step keeps what it showed (a failed request of the second step empties the shown list).
TEST_F(FinanceStakeFailureTest, ABonusAnswerThatDoesNotReadLeavesItsListAsItWas)
{
    const QString path = QStringLiteral("/v1/earn/stakCoupon/myCoupon");
    FinanceBonusLogic bonuses;
    await(bonuses.onRefresh());
    const qsizetype full = bonuses.full().size();
    const qsizetype shown = bonuses.shown().size();
    ASSERT_GT(shown, 0) << "the demo account holds bonuses";

    const SandboxHandler served = sandbox().route("GET", path);
    for (const int bad : {1, 2}) {
        SCOPED_TRACE(bad == 1 ? "the full list" : "the shown list");
        int call = 0;
        sandbox().addRoute("GET", path, [&call, bad, served](const SandboxRequest& r) {
            if (++call == bad)
                return SandboxReply::ok(QJsonArray{QJsonObject{{"id", "X"}, {"status", 9}}});
            return served(r);
        });
        SnackBarState::instance().resetForTest();
        await(bonuses.onRefresh());
        drainRequests();
        EXPECT_EQ(call, bad) << "an unreadable answer ends the refresh";
        EXPECT_EQ(bonuses.full().size(), full);
        EXPECT_EQ(bonuses.shown().size(), shown) << "the shown list is not cleared";
        EXPECT_TRUE(shownErrors().isEmpty());
    }
}
