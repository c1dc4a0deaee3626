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
#include "common/network/submit_guard.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/snack_texts.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <optional>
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

// The device's clock moved (set by hand, another zone taken for the home one); the back end's did not.
class MovedClock : public SystemClock
{
public:
    explicit MovedClock(qint64 byMs) : _byMs(byMs) { Clock::setInstance(this); }
    ~MovedClock() override { Clock::setInstance(nullptr); }
    QDateTime now() const override { return SystemClock::now().addMSecs(_byMs); }

private:
    qint64 _byMs;
};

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
    /// The withdrawals the sandbox paid under key (every one for an empty key): their earnings bills.
    int bookings(const QString& key)
    {
        int n = 0;
        for (SandboxAiLedger::Book* b : ledger().books())
            for (const SandboxAiLedger::Bill& bill : b->bills)
                n += bill.type == 11 && (key.isEmpty() || bill.relationId == key);
        return n;
    }
    QString bizId(int i)
    {
        return QJsonDocument::fromJson(sandbox().requests(path).at(i).body).object().value("bizId").toVariant().toString();
    }
    static QStringList errors()
    {
        return snack_test::textsOf(SnackBarState::instance().history(), SnackBarKind::error);
    }

    const QString path = AiRepository::earningsWithdrawPath;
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
// sheet stays, and a second tap of the same amount and kind, however the amount is typed, goes under the
// first bizId, so the pool pays once; answered, the next withdrawal of that amount is a new one.
TEST_F(AiWithdrawSheetTest, AWithdrawalOfUnknownOutcomeIsRepeatedUnderItsOwnKey)
{
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
        const char* first;
        const char* repeat;
    } rows[] = {
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1), "1", "1.0"},
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1), "1", "01"},
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1), "1", "1.00"},
        {"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1), "0.5", ".5"},
        {"connection reset after booking", SandboxHttpFault::resetAfterHandling(1), "5", "5"},
        {"booked, answer that does not read", SandboxHttpFault::failedAfterHandling(200, 1), "5", "5.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", " + row.first + " then " + row.repeat);
        int successes = 0;
        AiWithdrawController* w = open("other", [&successes] { ++successes; });
        w->amountChange(row.first);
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

        w->amountChange(row.repeat);
        EXPECT_TRUE(await(w->onWithdraw())) << "the repeat is answered as the first booking was";
        ASSERT_EQ(sandbox().requests(path).size(), 2);
        EXPECT_FALSE(bizId(0).isEmpty());
        EXPECT_EQ(bizId(1), bizId(0));
        EXPECT_EQ(bookings(bizId(0)), 1);
        EXPECT_EQ(successes, 1);
        {
            // The key goes as a JSON number a double holds exactly: read back as one, it is the digits sent.
            const QByteArray body = sandbox().requests(path).at(0).body;
            const auto sentDigits = QRegularExpression(QStringLiteral("\"bizId\":(\\d+)")).match(QString::fromUtf8(body)).captured(1);
            const QJsonValue asNumber = QJsonDocument::fromJson(body).object().value("bizId");
            EXPECT_TRUE(asNumber.isDouble());
            EXPECT_LE(asNumber.toInteger(), (qint64(1) << 53) - 1);
            EXPECT_EQ(QString::number(qint64(asNumber.toDouble())), sentDigits);
        }
        Get::remove<AiWithdrawController>();

        // Answered: the next withdrawal, even of the same amount, is a new one.
        w = open("other");
        w->amountChange(row.first);
        EXPECT_TRUE(await(w->onWithdraw()));
        ASSERT_EQ(sandbox().requests(path).size(), 3);
        EXPECT_NE(bizId(2), bizId(0));
        Get::remove<AiWithdrawController>();
    }
}

// The sheet went while a withdrawal was out (the app killed mid-submit): the next run's sheet finds no
// bill of it, and a repeat of the same amount, however typed, goes under the stored bizId; when the
// first arrives after all, the pool has paid once.
TEST_F(AiWithdrawSheetTest, AWithdrawalRepeatedAfterARestartGoesUnderItsStoredKey)
{
    const struct
    {
        const char* first;
        const char* repeat;
    } pairs[] = {{"1", "1.0"}, {"1", "01"}, {"1", "1.00"}, {"0.5", ".5"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " then " + p.repeat);
        sandbox().clearReceived();
        AiWithdrawController* w = open("other");
        w->amountChange(p.first);
        sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
        AppErrorZone::run([](AiWithdrawController* w) -> QCoro::Task<> { co_await w->onWithdraw(); }(w));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 1; }, 5000));
        Get::remove<AiWithdrawController>(); // the run ends with the request still out

        int successes = 0;
        w = open("other", [&successes] { ++successes; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->withdrawing(); }, 5000)) << "the bills were read";
        w->amountChange(p.repeat);
        EXPECT_TRUE(await(w->onWithdraw()));
        EXPECT_EQ(successes, 1);
        ASSERT_EQ(sandbox().requests(path).size(), 2);
        EXPECT_EQ(bizId(1), bizId(0));
        sandbox().releaseHeld(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(path) == 2; }, 5000));
        EXPECT_EQ(bookings(bizId(0)), 1);
        Get::remove<AiWithdrawController>();
    }
}

// A key an earlier run left ends once its outcome is known: its bill found at the next start (said as
// its answer would have been, and the opener's success run), whichever way the clock moved meanwhile, or
// the withdrawal refused. The same amount is then a new withdrawal under a new key. Bills that do not
// read at the start say nothing and keep the key for the repeat.
TEST_F(AiWithdrawSheetTest, AStoredWithdrawalKeyEndsWithItsOutcome)
{
    const qint64 day = SubmitGuard::keyLifetimeMs;
    const qint64 hour = 60 * 60 * 1000;
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
        qint64 clockMovesMs;
        bool billsGarbled;
        QStringList saidAtStart;
        bool sameKey;
        int withdrawals; // booked in all
    } rows[] = {
        {"booked, its answer lost", SandboxHttpFault::lostAfterHandling(1), 0, false, {"Withdrawn"}, false, 2},
        {"booked, the clock 25 h on", SandboxHttpFault::lostAfterHandling(1), day + hour, false, {"Withdrawn"}, false, 2},
        {"booked, the clock 25 h back", SandboxHttpFault::lostAfterHandling(1), -(day + hour), false, {"Withdrawn"}, false, 2},
        {"booked, the bills garbled", SandboxHttpFault::lostAfterHandling(1), 0, true, {}, true, 1},
        {"refused", SandboxHttpFault::refused(800013, QStringLiteral("Insufficient earnings"), 1), 0, false, {}, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        const int before = bookings({});
        AiWithdrawController* w = open("other");
        w->amountChange("2");
        sandbox().injectHttpFault(path, row.fault);
        EXPECT_FALSE(await(w->onWithdraw()));
        Get::remove<AiWithdrawController>();

        std::optional<MovedClock> moved;
        if (row.clockMovesMs != 0)
            moved.emplace(row.clockMovesMs);
        if (row.billsGarbled) {
            SandboxHttpFault garbled = SandboxHttpFault::failedAfterHandling(200);
            garbled.body = QByteArray("<html>busy</html>");
            sandbox().injectHttpFault(AiRepository::billsPath, garbled);
        }
        SnackBarState::instance().resetForTest();
        int successes = 0;
        w = open("other", [&successes] { ++successes; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->withdrawing(); }, 5000));
        EXPECT_EQ(snack_test::asked(SnackBarKind::success), row.saidAtStart);
        EXPECT_EQ(successes, row.saidAtStart.size());
        EXPECT_TRUE(errors().isEmpty()) << "a bills read at start says nothing of its own failure";
        w->amountChange("2");
        EXPECT_TRUE(await(w->onWithdraw()));
        ASSERT_EQ(sandbox().requests(path).size(), 2);
        EXPECT_EQ(bizId(1) == bizId(0), row.sameKey);
        EXPECT_EQ(bookings({}) - before, row.withdrawals);
        Get::remove<AiWithdrawController>();
        sandbox().clearHttpFaults();
    }
}

// A withdrawal of unknown outcome keeps its key whatever is tried in between: another amount refused by
// the server or by the sheet. The first amount again goes under the first key, in the same sheet and in
// the next run's, and the pool pays it once. A fresh key carries a random sub-millisecond tail.
TEST_F(AiWithdrawSheetTest, AnUnansweredKeyOutlivesTheAttemptsInBetween)
{
    const struct
    {
        const char* what;
        const char* middle;
        std::optional<SandboxHttpFault> refusal; // none: the sheet refuses it itself
    } rows[] = {
        {"another amount refused", "2", SandboxHttpFault::refused(800001, QStringLiteral("Refused"), 1)},
        {"a comma amount", "1,0", std::nullopt},
        {"another amount over the pool", "2", SandboxHttpFault::refused(800013, QStringLiteral("Insufficient earnings"), 1)},
    };
    for (const bool restart : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(restart ? "restart, " : "one run, ") + row.what);
            sandbox().clearReceived();
            sandbox().clearHttpFaults();
            const int before = bookings({});
            AiWithdrawController* w = open("other");
            w->amountChange("1");
            sandbox().injectHttpFault(path, SandboxHttpFault::failedAfterHandling(500, 1));
            EXPECT_FALSE(await(w->onWithdraw()));
            const QString first = bizId(0);
            EXPECT_EQ(first.size(), QString::number(Clock::instance().nowMs()).size() + 3) << "milliseconds and a random tail";

            w->amountChange(QString::fromLatin1(row.middle));
            if (row.refusal)
                sandbox().injectHttpFault(path, *row.refusal);
            EXPECT_FALSE(await(w->onWithdraw()));
            EXPECT_EQ(sandbox().requests(path).size(), row.refusal ? 2 : 1);
            if (restart) {
                Get::remove<AiWithdrawController>();
                // The bills cannot tell at the next start: the key waits for the repeat.
                SandboxHttpFault garbled = SandboxHttpFault::failedAfterHandling(200);
                garbled.body = QByteArray("<html>busy</html>");
                sandbox().injectHttpFault(AiRepository::billsPath, garbled);
                w = open("other");
                ASSERT_TRUE(QTest::qWaitFor([&] { return !w->withdrawing(); }, 5000));
            }
            w->amountChange("1");
            EXPECT_TRUE(await(w->onWithdraw()));
            const auto sent = sandbox().requests(path);
            EXPECT_EQ(bizId(int(sent.size()) - 1), first) << "the repeat goes under the first key";
            EXPECT_EQ(bookings({}) - before, 1) << "paid once";
            Get::remove<AiWithdrawController>();
        }
    }
}
