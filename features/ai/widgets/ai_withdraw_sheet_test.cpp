// The earnings withdrawal sheet: rate display, the received estimate and the amount checks as
// tables; against the sandbox the pre-check's conditions, the tier of the principal, an estimate
// that follows a tier arriving after the typing, and one withdrawal per sheet at a time.
#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/base/error_zone.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/submit_failure.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <tuple>

using test_tasks::await;

TEST(AiWithdrawRules, RatesEstimatesAndAmountChecks)
{
    for (const auto& [rate, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"0.05", "5.0%"}, {"0.005", "0.50%"}, {"0.1", "10%"}, {"0", "0.0%"}, {"x", "0.0%"}})
        EXPECT_EQ(AiWithdrawController::rateDisplay(rate), text) << rate;
    for (const auto& [amount, rate, text] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"100", "0.05", "95.00"}, {"10.555", "0.02", "10.34"}, {"", "0.05", "0.00"}, {"1234567", "0", "1,234,567.00"}})
        EXPECT_EQ(AiWithdrawController::received(amount, rate), text) << amount;
    for (const auto& [amount, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "ai_p2_text29"}, {"0", "ai_p2_text29"}, {"0.00", "ai_p2_text29"}, {"1.2.3", "ai_p2_text29"},
             {"86.42", ""}, {"86.43", "ai_p2_text30"}})
        EXPECT_EQ(AiWithdrawController::amountError(amount, "86.42"), key) << amount;
    EXPECT_EQ(aiWithdrawTypeFromArguments(QVariant()), "other");
    EXPECT_EQ(aiWithdrawTypeFromArguments(QVariantMap{{"type", ""}}), "other");
    EXPECT_EQ(aiWithdrawTypeFromArguments(QVariantMap{{"type", "coupon"}}), "coupon");
}

namespace {

class AiWithdrawSheetTest : public AiSandboxTest
{
protected:
    AiWithdrawController* open(const QString& type, std::function<void()> onSuccess = {})
    {
        auto* c = new AiWithdrawController(std::move(onSuccess));
        c->setRouteType(type);
        Get::put(c);
        EXPECT_TRUE(QTest::qWaitFor([c] { return c->poolAmount() != "0.00" && !c->feeTiers().isEmpty(); }, 8000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests(AiRepository::withdrawCheckPath).isEmpty(); }, 5000));
        return c;
    }
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox()); }
};

} // namespace

TEST_F(AiWithdrawSheetTest, ThePreCheckSendsTheKindAndListsUnmetConditions)
{
    struct Case { const char* type; bool kyc, order; int code; bool canWithdraw, showKycRow; };
    for (const Case& c : {Case{"other", true, true, 1, true, false}, Case{"coupon", false, true, 2, false, true},
                          Case{"other", true, false, 1, false, false}, Case{"odd", true, true, 1, true, true}}) {
        ledger().setWithdrawConditions(c.kyc, c.order);
        AiWithdrawController* w = open(c.type);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->kycUnmet() == !c.kyc && w->orderUnmet() == !c.order; }, 5000)) << c.type;
        EXPECT_EQ(sandbox().requests(AiRepository::withdrawCheckPath).constLast().query.queryItemValue("withdrawType"),
                  QString::number(c.code)) << c.type;
        EXPECT_EQ(w->canWithdraw(), c.canWithdraw) << c.type;
        EXPECT_EQ(w->showConditions(), !c.canWithdraw) << c.type;
        EXPECT_EQ(w->showKycRow(), c.showKycRow) << c.type;
        Get::remove<AiWithdrawController>();
    }
}

TEST_F(AiWithdrawSheetTest, ALateTierChangesTheEstimateAndOneWithdrawalGoesOutAtATime)
{
    // The fee tiers come after the typing: the estimate follows them.
    const SandboxHttpFault slow = SandboxHttpFault::delayed(300);
    sandbox().injectHttpFault(AiRepository::withdrawFeePath, slow);
    auto* w = new AiWithdrawController();
    w->setRouteType("other");
    Get::put(w);
    w->amountChange("100");
    EXPECT_EQ(w->receivedAmount(), "100.00") << "no tier yet";
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->tierIndex() == 1; }, 8000));
    EXPECT_EQ(w->principalAmount(), "2000") << "the 30-day order's principal";
    EXPECT_EQ(w->feeRateText(), "3.0%");
    EXPECT_EQ(w->receivedAmount(), "97.00");
    sandbox().clearHttpFaults();
    EXPECT_EQ(w->poolAmount(), "86.4213");
    w->fillMax();
    EXPECT_EQ(w->amountText(), "86.42");

    int successes = 0;
    Get::remove<AiWithdrawController>();
    w = open("other", [&successes] { ++successes; });
    w->amountChange("50");
    sandbox().injectHttpFault(AiRepository::earningsWithdrawPath, slow);
    bool first = false;
    AppErrorZone::run([](AiWithdrawController* w, bool* out) -> QCoro::Task<> { *out = co_await w->onWithdraw(); }(w, &first));
    EXPECT_TRUE(w->withdrawing());
    EXPECT_FALSE(w->canWithdraw()) << "Withdraw Now is disabled while one is answered";
    EXPECT_FALSE(await(w->onWithdraw())) << "a second tap sends nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return successes == 1; }, 5000));
    EXPECT_TRUE(first);
    EXPECT_EQ(sandbox().requests(AiRepository::earningsWithdrawPath).size(), 1);
    EXPECT_FALSE(w->withdrawing());
}

// A withdrawal booked and then left without a readable answer: the user reads "outcome unknown", the
// sheet stays, and a second tap of the same amount and kind goes under the first bizId, so the pool
// pays once; another amount is another withdrawal.
TEST_F(AiWithdrawSheetTest, AWithdrawalOfUnknownOutcomeIsRepeatedUnderItsOwnKey)
{
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
    } rows[] = {
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1)},
        {"connection reset after booking", SandboxHttpFault::resetAfterHandling(1)},
        {"booked, answer that does not read", SandboxHttpFault::failedAfterHandling(200, 1)},
    };
    const QString path = AiRepository::earningsWithdrawPath;
    const auto errors = [] {
        QStringList out;
        for (const auto& m : SnackBarState::instance().history())
            if (m.kind == SnackBarKind::error)
                out << m.text;
        return out;
    };
    const auto bizId = [&](int i) {
        return QJsonDocument::fromJson(sandbox().requests(path).at(i).body).object().value("bizId").toVariant().toString();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        int successes = 0;
        AiWithdrawController* w = open("other", [&successes] { ++successes; });
        w->amountChange("5");
        SnackBarState::instance().resetForTest();
        sandbox().clearReceived();
        SandboxHttpFault fault = row.fault;
        if (fault.status == 200)
            fault.body = QByteArray(R"({"code":0,"msg":"success","data":{"marketTr)");
        sandbox().injectHttpFault(path, fault);
        EXPECT_FALSE(await(w->onWithdraw()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return errors() == QStringList{submit_failure::outcomeUnknownText()}; }, 3000))
            << errors().join(" | ").toStdString();
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(w->withdrawing());
        EXPECT_FALSE(sandbox().requests(AiRepository::balancesPath).isEmpty()) << "the pool is read again";

        EXPECT_TRUE(await(w->onWithdraw())) << "the repeat is answered as the first booking was";
        ASSERT_EQ(sandbox().requests(path).size(), 2);
        EXPECT_FALSE(bizId(0).isEmpty());
        EXPECT_EQ(bizId(1), bizId(0));
        EXPECT_EQ(successes, 1);
        Get::remove<AiWithdrawController>();

        // Answered: the next withdrawal, even of the same amount, is a new one.
        w = open("other");
        w->amountChange("5");
        EXPECT_TRUE(await(w->onWithdraw()));
        ASSERT_EQ(sandbox().requests(path).size(), 3);
        EXPECT_NE(bizId(2), bizId(0));
        Get::remove<AiWithdrawController>();
    }
}
