// The team daily report, its distribution dialog, the daily order list and the SVIP reward pool
// against the sandbox in both themes, with their empty and failed states.
#include "features/ai/controller/ai_team_daily_order_list_controller.h"
#include "features/ai/controller/svip_reward_pool_controller.h"
#include "features/ai/controller/team_daily_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/repository/svip_reward_pool_repository.h"

#include "common/constant/router_name.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/theme/theme_page_hook_test.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/models/authorize_token.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <QQuickItem>

using test_tasks::await;

namespace {

const QString pages = QStringLiteral("qrc:/App/features/ai/pages/");
const QString widgets = QStringLiteral("qrc:/App/features/ai/widgets/");

class AiTeamPagesTest : public AiPageTest
{
protected:
    void SetUp() override
    {
        AiPageTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(signIn());
    }
};

} // namespace

TEST_P(AiTeamPagesTest, TheDailyReportShowsItsTabsAndDistribution)
{
    auto* c = new TeamDailyPageController();
    c->readArguments(QVariantMap());
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "TeamDailyPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 1 && c->userCount() > 0 && !c->distributionList().isEmpty()
                                         && !c->newTopUserList().isEmpty(); }, 8000));
    page().settle();
    EXPECT_EQ(page().text("teamDailyProfitCardAmount"), "18.40");
    EXPECT_EQ(page().text("teamDailyPerformanceCardAmount"), "12.5K");
    EXPECT_EQ(page().text("teamDailyProfitCardChange"), "-3.2%");
    page().screenshot(shotName("team_daily_new"));
    c->setTabIndex(2);
    page().settle();
    ASSERT_TRUE(page().item("teamDailyLoadMore")->isVisible());
    page().screenshot(shotName("team_daily_users"));

    // The page's controller goes with the page: the dialog gets one of its own.
    auto* d = Get::put(new TeamDailyPageController(), QStringLiteral("dialog"));
    await(d->newOrdersDistribution());
    ASSERT_FALSE(d->distributionList().isEmpty());
    ASSERT_TRUE(page().load(widgets + "VevozTeamDailyPerformanceDistributionDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(d)}}));
    page().settle();
    const QString first = page().text("teamDailyDistributionCentre");
    d->selectDistribution(1);
    page().settle();
    EXPECT_NE(page().text("teamDailyDistributionCentre"), first);
    page().screenshot(shotName("team_daily_distribution"));
}

TEST_P(AiTeamPagesTest, TheDailyReportOfAFailedSummaryIsEmpty)
{
    sandbox.server().injectHttpFault(AiRepository::teamYestRptInfoPath, SandboxHttpFault::withStatus(500));
    auto* c = new TeamDailyPageController();
    c->readArguments(QVariantMap());
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "TeamDailyPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 2; }, 8000));
    page().settle();
    page().screenshot(shotName("team_daily_failed"));
}

TEST_P(AiTeamPagesTest, TheOrderListShowsRowsAndItsEmptyState)
{
    auto* c = new AITeamDailyOrderListPageController();
    c->readArguments(QVariantMap{{"isAddOrder", true}, {"time", QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch()}});
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "AITeamDailyOrderListPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->count() == 20; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiTeamDailyOrderRow0")->isVisible());
    page().screenshot(shotName("team_daily_orders"));
    c->search(QStringLiteral("999999999999"));
    ASSERT_TRUE(page().waitFor([c] { return c->count() == 0; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiTeamDailyOrderEmpty")->isVisible());
    page().screenshot(shotName("team_daily_orders_empty"));
}

TEST_P(AiTeamPagesTest, TheRewardPoolShowsItsRecordsAndTheRetryView)
{
    auto* c = new SvipRewardPoolController();
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "SvipRewardPoolPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return !c->isLoading(); }, 8000));
    c->setInjectRulesExpanded(true);
    c->toggleRecord(0, 0);
    page().settle();
    EXPECT_EQ(page().text("svipPoolLevel"), "SVIP2");
    EXPECT_TRUE(page().item("svipPoolRecord0")->isVisible());
    page().screenshot(shotName("svip_pool"));
    c->setTabIndex(1);
    page().settle();
    page().screenshot(shotName("svip_pool_claims"));

    sandbox.server().injectHttpFault(SvipRewardPoolRepository::settleOutPath, SandboxHttpFault::withStatus(500));
    await(c->fetchEdgePoolData());
    sandbox.server().clearHttpFaults();
    page().settle();
    EXPECT_TRUE(page().item("svipPoolRetry")->isVisible());
    page().screenshot(shotName("svip_pool_retry"));
    c->retry();
    ASSERT_TRUE(page().waitFor([c] { return !c->isLoading() && !c->showRetry(); }, 8000));
}

TEST_P(AiTeamPagesTest, TheTipsDialogShowsYesterdaysEarnings)
{
    ASSERT_TRUE(page().load(widgets + "VevozTeamDailyTipsDialog.qml", {{"amount", "1,234.56"}}));
    page().settle();
    EXPECT_EQ(page().text("teamDailyTipsAmount"), "$1,234.56");
    page().screenshot(shotName("team_daily_tips"));
}

INSTANTIATE_PAGE_THEMES(AiTeamPagesTest);
