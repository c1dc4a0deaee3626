// The income analysis in the app's navigator: the demo account opens it from the AI tab, picks
// "Last 180D" and then "Last 30D" while the sandbox holds the long answers back, sees only the
// 30-day figures on all three tabs, and goes on from a day sheet to the team daily report.
#include "features/ai/pages/ai_navigator_fixture_test.h"
#include "common/constant/router_name.h"
#include "common/network/network_fixture_test.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_income_analyze_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/core/clock.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

class AiIncomeFlowTest : public AiNavigatorTest
{
protected:
    Brightness brightness() const override { return Brightness::dark; }
};

} // namespace

TEST_F(AiIncomeFlowTest, ALateLongPeriodNeverShowsAndADayLeadsToTheTeamReport)
{
    // The AI tab's shortcut, once the account says the analysis is on.
    auto tab = std::make_unique<AIAssetController>();
    await(tab->getAiAccountInfo(true));
    ASSERT_TRUE(tab->isProfitAnalysisEnabled());
    // The once-per-user tips dialog of the tab is not what this test is about.
    if (Router::instance().isDialogOpen())
        Router::instance().closeDialog();
    ASSERT_TRUE(page->waitForStackIdle());
    tab->openIncomeAnalysis();
    ASSERT_TRUE(at(AiIncomeAnalyzePageController::routeName));
    auto* c = Get::tryFind<AiIncomeAnalyzePageController>();
    ASSERT_NE(c, nullptr);
    const auto days = [c] { return std::array<qsizetype, 3>{c->totalDailyIncome().getFlSpotList().size(),
                                                            c->personDailyIncome().getFlSpotList().size(),
                                                            c->teamUserProfit().getFlSpotList().size()}; };
    ASSERT_TRUE(page->waitFor([&] { return c->loadState() == 1 && days() == std::array<qsizetype, 3>{7, 7, 7} && c->revision() == 14; }));

    SandboxAiLedger::of(sandbox()).setSlowRange(60, 1500);
    ASSERT_TRUE(tapped("aiIncomePeriod0_3"));
    ASSERT_TRUE(tapped("aiIncomePeriod0_2"));
    ASSERT_TRUE(page->waitFor([&] { return days() == std::array<qsizetype, 3>{30, 30, 30} && c->balanceHistorySpots().size() == 30; }));
    ASSERT_TRUE(page->waitFor([&] { return c->staleAnswers() == 13; })) << "the held 180-day answers land and are dropped";
    page->settle();
    EXPECT_EQ(days(), (std::array<qsizetype, 3>{30, 30, 30}));
    EXPECT_EQ(c->teamCumulativeSpots().size(), 30);
    EXPECT_EQ(c->personCumulativeSpots().size(), 30);
    EXPECT_EQ(c->timePeriod(), 2);
    for (int t : {0, 1, 2}) {
        ASSERT_TRUE(tapped(QStringLiteral("aiIncomeTab%1").arg(t)));
        ASSERT_TRUE(page->waitFor([&] { return c->tabIndex() == t; }));
        EXPECT_EQ(c->statistics(t).value("days").toInt(), 30) << t;
    }

    // Yesterday on the Team calendar opens its sheet, whose button opens that day's report.
    const QDate yesterday = Clock::instance().now().toLocalTime().date().addDays(-1);
    if (yesterday.month() != Clock::instance().now().toLocalTime().date().month()) {
        ASSERT_TRUE(tapped("calendarPrevious2"));
    }
    ASSERT_TRUE(page->waitFor([&] { return c->teamMonth() == yesterday.toString("yyyy-MM"); }));
    page->settle();
    ASSERT_TRUE(tapped(QStringLiteral("calendarDay2_%1").arg(yesterday.day())));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiIncomeDayRows") != nullptr; }));
    ASSERT_TRUE(tapped("alertPositive"));
    ASSERT_TRUE(at(QStringLiteral("/ravu/features/ai/teamDaily/page")));
    EXPECT_TRUE(Router::instance().arguments().toMap().contains("time"));
}
