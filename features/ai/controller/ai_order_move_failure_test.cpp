// What a failed strategy upgrade or reinvestment tells the user, for each way its request fails: the
// server's reason, else "outcome unknown" once, with the orders asked again and nothing resent.
#include "common/base/error_zone.h"
#include "common/network/submit_failure.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "l10n/lt.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/snack_texts.h"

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
    void expectSaid(const SubmitFailureCase& f, const QString& path, const QString& shows, const std::function<void()>& tap,
                    const std::function<bool()>& idle)
    {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        SnackBarState::instance().resetForTest();
        tap();
        const bool unknown = shownForMoney(f) != f.shown;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return sandbox().answered(path) == 1 && idle() && !snack_test::asked(SnackBarKind::error).isEmpty()
                   && (!unknown || sandbox().answered(shows) >= 1);
        }, 8000));
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{shownForMoney(f)});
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
                   [page] { AppErrorZone::run(page->upgrade()); }, [page] { return !page->busy(); });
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
