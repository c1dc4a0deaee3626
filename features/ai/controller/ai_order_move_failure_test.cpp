// What a failed strategy upgrade, reinvestment or auto-reinvest switch tells the user, for each way its
// request fails: the server's reason, else "outcome unknown" once, with the orders asked again and
// nothing resent.
#include "common/base/error_zone.h"
#include "common/network/submit_failure.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/snack_texts.h"
#include "tests/support/virtual_time.h"

#include <optional>

#include <QTest>

using test_tasks::await;

namespace {

class AiOrderMoveFailureTest : public AiSandboxTest
{
protected:
    static QString shownForMoney(const SubmitFailureCase& f)
    {
        return f.shown == Lt::of().network_exception_tip() ? submit_failure::outcomeUnknownText() : f.shown;
    }
    /// Taps once against failure f on path and checks what is said and what is asked again.
    /// refusalNote: what the screen adds after a refusal's reason.
    void expectSaid(const SubmitFailureCase& f, const QString& path, const QString& shows, const std::function<void()>& tap,
                    const std::function<bool()>& idle, const QString& refusalNote = QString())
    {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        SnackBarState::instance().resetForTest();
        tap();
        const bool unknown = shownForMoney(f) != f.shown;
        QStringList said{shownForMoney(f)};
        if (!unknown && !refusalNote.isEmpty())
            said.append(refusalNote);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return sandbox().answered(path) == 1 && idle() && snack_test::asked(SnackBarKind::error).size() >= said.size()
                   && (!unknown || sandbox().answered(shows) >= 1);
        }, 8000));
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), said);
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        if (!unknown) {
            EXPECT_TRUE(sandbox().requests(shows).isEmpty());
        }
    }
};

} // namespace

TEST_F(AiOrderMoveFailureTest, AFailedBoostSaysItsOutcomeOnceAndShowsTheOrdersAgain)
{
    auto* page = Get::put(new AIStrategyBoostPageController());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->loadState() == 1 && !page->upgradeBody().isEmpty(); }, 5000));
    for (const SubmitFailureCase& f : submitFailureCases(QStringLiteral("Not now"), true))
        expectSaid(f, AiRepository::upgradePath, AiRepository::orderSummaryPath,
                   [page] { AppErrorZone::run(page->upgrade()); }, [page] { return !page->busy(); },
                   Lt::of().finance_order_op_error());
}

TEST_F(AiOrderMoveFailureTest, AFailedReinvestmentSaysItsOutcomeOnceAndShowsTheOrderAgain)
{
    auto* c = new AiCommissionDetailsPageController();
    c->readArguments(QVariantMap{{"orderId", "900102"}, {"productId", "2"}});
    Get::put(c);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadState() == LoadState::State_Success && !c->isContractListLoading(); }, 8000));
    const QString path = AiRepository::reorderPath + QStringLiteral("/900102");
    for (const SubmitFailureCase& f : submitFailureCases(QStringLiteral("Not now"), true))
        expectSaid(f, path, AiRepository::orderInfoPath, [c] { c->startReorder(); }, [c] { return !c->reorderBusy(); });
}

// The auto-reinvest switch taken by the server and then left without an answer it can read: the
// user reads "outcome unknown" once, the switch stays off until the order is read again, and then
// shows the position the server holds; nothing is sent again.
TEST_F(AiOrderMoveFailureTest, ARenewalSwitchOfUnknownOutcomeShowsWhatTheOrderHolds)
{
    std::vector<SubmitFailureCase> rows = bookedUnansweredCases();
    rows.push_back({"booked, an answer of another shape", SandboxHttpFault::bookedAnswering(R"({"hasPrev":"yes"})", 1),
                    submit_failure::outcomeUnknownText()});
    auto* c = new AiCommissionDetailsPageController();
    c->readArguments(QVariantMap{{"orderId", "900102"}, {"productId", "2"}});
    Get::put(c);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadState() == LoadState::State_Success && !c->isContractListLoading(); }, 8000));
    const QString path = AiRepository::cancelRenewalPath;
    const auto held = [&] { return await(AiRepository::getAiOrderinfo("900102", "2", false))->autoRenewal; };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const bool wanted = !c->isAutoRenewal();
        SnackBarState::instance().resetForTest();
        sandbox().clearReceived();
        sandbox().injectHttpFault(path, row.fault);
        // Only the held row runs out the client's clock.
        std::optional<ScopedVirtualClock> time;
        if (row.fault.hold)
            time.emplace(QDateTime::currentDateTimeUtc());
        // The order's read is held, so the switch can be seen waiting for it.
        sandbox().injectHttpFault(AiRepository::orderInfoPath, SandboxHttpFault::held(1));
        c->flipAutoRenewal();
        const auto reread = [&] { return !sandbox().requests(AiRepository::orderInfoPath).isEmpty(); };
        for (int round = 0; time && round < 3 && !reread(); ++round) {
            time->advance(25'000);
            (void)QTest::qWaitFor(reread, 2000);
        }
        ASSERT_TRUE(QTest::qWaitFor(reread, 8000)) << "the order is read again";
        EXPECT_TRUE(c->renewalBusy()) << "the switch takes no tap until the order answers";
        c->flipAutoRenewal();
        EXPECT_EQ(sandbox().releaseHeld(AiRepository::orderInfoPath), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c->renewalBusy(); }, 8000));
        time.reset();
        sandbox().releaseHeld(path);
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{row.shown});
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again, not even by a tap while it was out";
        EXPECT_EQ(held(), std::optional<bool>(wanted)) << "the server took it";
        EXPECT_EQ(c->isAutoRenewal(), wanted) << "the switch shows what the server holds";
    }
}

// The same unanswered switch whose order read then fails: the page stays as it was, the switch
// takes no tap and the row offers the read again, which settles the switch on what the server holds.
TEST_F(AiOrderMoveFailureTest, AFailedReadAfterAnUnansweredSwitchKeepsThePageAndOffersTheReadAgain)
{
    auto* c = new AiCommissionDetailsPageController();
    c->readArguments(QVariantMap{{"orderId", "900102"}, {"productId", "2"}});
    Get::put(c);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->loadState() == LoadState::State_Success && !c->isContractListLoading(); }, 8000));
    const QString path = AiRepository::cancelRenewalPath;
    const bool wanted = !c->isAutoRenewal();
    sandbox().clearReceived();
    sandbox().injectHttpFault(path, SandboxHttpFault::failedAfterHandling(500, 1));
    sandbox().injectHttpFault(AiRepository::orderInfoPath, SandboxHttpFault::withStatus(500, 1));
    c->flipAutoRenewal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->renewalRetry(); }, 8000));
    EXPECT_EQ(c->loadState(), LoadState::State_Success) << "the order page is kept";
    EXPECT_TRUE(c->renewalBusy());
    c->flipAutoRenewal();
    c->requestAutoRenewal(!wanted);
    EXPECT_EQ(sandbox().requests(path).size(), 1) << "no tap sends while the outcome is unknown";
    c->retryRenewalRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->renewalBusy(); }, 8000));
    EXPECT_FALSE(c->renewalRetry());
    EXPECT_EQ(sandbox().requests(AiRepository::orderInfoPath).size(), 2);
    EXPECT_EQ(c->isAutoRenewal(), wanted) << "the switch shows what the server holds";
    EXPECT_EQ(c->loadState(), LoadState::State_Success);
    EXPECT_EQ(sandbox().requests(path).size(), 1);
}
