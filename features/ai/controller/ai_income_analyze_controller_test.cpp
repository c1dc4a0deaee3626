// The income analysis controller against the sandbox: the opening requests, a late long period
// that must not overwrite the period chosen after it, a failed balances call, the custom range,
// the chart touches and a fresh account without history.
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/controller/ai_income_analyze_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/sandbox_types.h"
#include "tests/support/demo_session.h"

#include <QTest>

namespace {

class AiIncomeAnalyzeControllerTest : public AiSandboxTest
{
protected:
    // The constructor sends nothing: the requests start in onInit, which follows from the
    // registration with Get. Tokens, faults and slow ranges that are meant for the opening
    // requests must therefore be set before this call.
    AiIncomeAnalyzePageController* open()
    {
        auto* c = new AiIncomeAnalyzePageController();
        Get::put(c);
        return c;
    }
    // The length of the total daily series stands in for the length of the period on show.
    static int days(const AiIncomeAnalyzePageController* c) { return int(c->totalDailyIncome().getFlSpotList().size()); }
    // Waits up to ten seconds for the balances and for six per-day lists of n points. The custody,
    // cumulative total and team info answers are not looked at, so a test that needs all of them
    // waits on revision() as well. The wait only proves a reload when n differs from the period
    // before.
    bool settled(AiIncomeAnalyzePageController* c, int n)
    {
        return QTest::qWaitFor([&] {
            return c->loadState() == 1 && days(c) == n && c->personDailyIncome().getFlSpotList().size() == n
                && c->teamUserProfit().getFlSpotList().size() == n && c->balanceHistorySpots().size() == n
                && c->teamCumulativeSpots().size() == n && c->personCumulativeSpots().size() == n;
        }, 10000);
    }
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox()); }
};

// One path for each loader that getChartData starts. The report flag request is left out because
// it carries no startTime or endTime to compare.
const QStringList seriesPaths = {
    AiRepository::profitTotalDailyPath, AiRepository::profitTeamCustodyPath, AiRepository::profitTotalCumulativePath,
    AiRepository::profitPersonDailyPath, AiRepository::profitPersonCustodyPath, AiRepository::profitPersonCumulativePath,
    AiRepository::profitBalanceHistoryPath, AiRepository::teamProfitUserDetailPath, AiRepository::teamProfitUserTotalPath,
    AiRepository::teamProfitUserPath, AiRepository::teamProfitGetInfoPath, AiRepository::teamProfitIsLeaderPath,
    AiRepository::teamProfitListPath,
};

} // namespace

TEST_F(AiIncomeAnalyzeControllerTest, OpensOnTheLastSevenDaysWithBalancesAndThirteenSeries)
{
    AiIncomeAnalyzePageController* c = open();
    ASSERT_TRUE(settled(c, 7));
    // Thirteen series and the report flag, each applied once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->revision() == 14; }, 8000));
    EXPECT_EQ(c->timePeriod(), 1);
    // A single request here, and one per path below, shows that opening the page does not load
    // twice.
    EXPECT_EQ(sandbox().requests(AiRepository::balancesPath).size(), 1);
    for (const QString& path : seriesPaths) {
        const auto requests = sandbox().requests(path);
        ASSERT_EQ(requests.size(), 1) << path.toStdString();
        EXPECT_EQ(requests.first().query.queryItemValue("startTime").toLongLong(), c->startTime());
        EXPECT_EQ(requests.first().query.queryItemValue("endTime").toLongLong(), c->endTime());
    }
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(c->startTime());
    EXPECT_EQ(start.time(), QTime(0, 0));
    // Both end days count, so seven days lie six apart.
    EXPECT_EQ(start.date().daysTo(QDateTime::fromMSecsSinceEpoch(c->endTime()).date()), 6);
    EXPECT_EQ(c->overviewMonth(), c->currentMonth());
    EXPECT_EQ(c->teamMonth(), QDate::currentDate().toString("yyyy-MM"));
    EXPECT_EQ(c->tabTitles().size(), 3);
    EXPECT_TRUE(c->showTeamDailyReport());
    EXPECT_TRUE(c->teamLeader());
    EXPECT_NE(c->totalAssetAmount(), "--");
    EXPECT_EQ(c->statistics(2).value("shown").toBool(), true);
    EXPECT_EQ(c->allocation(1).value("rows").toList().size(), 8);
}

TEST_F(AiIncomeAnalyzeControllerTest, ALateLongPeriodNeverOverwritesThePeriodChosenAfterIt)
{
    AiIncomeAnalyzePageController* c = open();
    ASSERT_TRUE(settled(c, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->revision() == 14; }, 8000)) << "every first answer in";
    // The threshold of 60 lies between the 30 and the 180 days, so the first choice below is held
    // up and the second one answers first.
    ledger().setSlowRange(60, 1200);
    // Nothing waits between the two calls, so the thirteen requests of the long period are still
    // out when the second choice starts its own run.
    c->selectPeriod(3);
    c->selectPeriod(2);
    ASSERT_TRUE(settled(c, 30));
    // The 180-day answers arrive now and are dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->staleAnswers() == 13; }, 8000));
    EXPECT_EQ(days(c), 30);
    EXPECT_EQ(c->personDailyIncome().getFlSpotList().size(), 30);
    EXPECT_EQ(c->teamUserProfit().getFlSpotList().size(), 30);
    EXPECT_EQ(c->balanceHistorySpots().size(), 30);
    // The calendar's list is filled by the same answer as the daily chart, so it must have kept
    // the 30 days too.
    EXPECT_EQ(c->totalDailyEarnings().size(), 30);
}

TEST_F(AiIncomeAnalyzeControllerTest, AFailedBalancesCallShowsTheErrorViewAndLeavesTheSeries)
{
    // The fault has to be in place before open(), since the balances are asked for once, at the
    // start.
    sandbox().injectHttpFault(AiRepository::balancesPath, SandboxHttpFault::withStatus(500));
    AiIncomeAnalyzePageController* c = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->loadState() == 3 && days(c) == 7; }, 10000));
    // A failed call stores no balances, and without them both header amounts stay at the
    // placeholder.
    EXPECT_EQ(c->totalAssetAmount(), "--");
    EXPECT_EQ(c->totalAssetFiatCurrencyAmount(), "--");
}

TEST_F(AiIncomeAnalyzeControllerTest, ACustomRangeLabelsTheChipUntilAPresetIsChosen)
{
    AiIncomeAnalyzePageController* c = open();
    ASSERT_TRUE(settled(c, 7));
    const QDate today = QDate::currentDate();
    // Twenty to ten days back with both ends included makes the 11 points awaited below.
    const QDate first = today.addDays(-20), last = today.addDays(-10);
    c->applyCustomRange(QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(23, 59, 59, 999)));
    EXPECT_EQ(c->timePeriod(), -1);
    EXPECT_EQ(c->customDateText(), first.toString("yyyy-MM-dd") + " - " + last.toString("yyyy-MM-dd"));
    ASSERT_TRUE(settled(c, 11));
    c->selectPeriod(2);
    // The text is cleared within selectPeriod itself, before any answer, so no wait is needed.
    EXPECT_TRUE(c->customDateText().isEmpty());
    ASSERT_TRUE(settled(c, 30));
}

TEST_F(AiIncomeAnalyzeControllerTest, ChartTouchesOutsideTheDayListAreIgnoredAndOthersThrottled)
{
    AiIncomeAnalyzePageController* c = open();
    ASSERT_TRUE(settled(c, 7));
    // The debouncer reads this local through a reference, so adding to it moves the clock without
    // sleeping.
    qint64 now = 1'000'000;
    c->debouncer() = ai_income::ExDebouncer(500, [&now] { return now; });
    // Seven days have the indexes 0 to 6. Refused touches return before the debouncer, which is
    // why the touch at 6 is still accepted straight after them.
    EXPECT_FALSE(c->chartTouched(1, 7)) << "past the day list";
    EXPECT_FALSE(c->chartTouched(2, -1));
    EXPECT_TRUE(c->chartTouched(1, 6));
    // The personal chart has nine series: one report was accepted above, and these are the other
    // eight.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(c->chartTouched(1, 6)) << "the other series' reports of the same touch";
    // Exactly 500 ms later the next touch passes, so the end of the window is already open.
    now += 500;
    EXPECT_TRUE(c->chartTouched(0, 2));
    // The day sheet of a day: the Team sheet offers the report of a past day only.
    const qint64 yesterday = QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toMSecsSinceEpoch();
    const QVariantMap sheet = c->daySheet(2, yesterday);
    EXPECT_EQ(sheet.value("rows").toList().size(), 4);
    EXPECT_TRUE(sheet.value("teamReport").toBool());
    EXPECT_FALSE(c->daySheet(2, QDateTime::currentMSecsSinceEpoch()).value("teamReport").toBool());
    // Thirty days back lies outside the loaded week; without a record the sheet is an empty map.
    EXPECT_TRUE(c->daySheet(0, QDateTime(QDate::currentDate().addDays(-30), QTime(12, 0)).toMSecsSinceEpoch()).isEmpty());
}

TEST_F(AiIncomeAnalyzeControllerTest, AFreshAccountHasEmptyListsAndNoSigns)
{
    ASSERT_TRUE(demo_session::useToken(demo_session::kFresh));
    // The AI account is opened before the controller, so that its first requests already find one.
    ASSERT_TRUE(test_tasks::await(AiRepository::openAiAccount()));
    AiIncomeAnalyzePageController* c = open();
    // Thirteen steps are enough to go on; what may still be out is left to drainRequests.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->loadState() == 1 && c->revision() >= 13; }, 10000));
    drainRequests();
    EXPECT_FALSE(c->statistics(0).value("shown").toBool());
    EXPECT_FALSE(c->trendCard(1).value("shown").toBool());
    EXPECT_FALSE(c->teamLeader());
    // Without team custody figures the ring still gets a slice, the placeholder of this name.
    EXPECT_EQ(c->allocation(2).value("slices").toList().last().toMap().value("name"), "Null");
    EXPECT_EQ(c->yesterdayProfitText(), "+0.00") << "the header's plus comes before zero too";
    EXPECT_EQ(c->userOverview().value("registered"), "+0");
}
