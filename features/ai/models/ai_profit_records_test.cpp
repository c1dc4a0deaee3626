// The AI income statistics: whole and fractional readings, the chart points, the custody shares and
// the sums whose order and integer arithmetic show in the last digit.
#include "features/ai/models/ai_profit_records.h"
#include "features/ai/models/ai_team_member_records.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


} // namespace

TEST(AiProfitRecords, ChartPointsAndReadings)
{
    const ProfitTotalDailyIncomeEntity total = ProfitTotalDailyIncomeEntity::fromJson(
        obj(R"({"dailyIncomes":[{"statDate":86400000,"investEarnings":1,"teamEarnings":2.5,"incomePoolEarnings":0}]})"));
    const QList<SeriesData> points = total.getFlSpotList();
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].date, QDateTime::fromMSecsSinceEpoch(86400000, Qt::LocalTime));
    EXPECT_EQ(points[0].amount1, 1.0);
    EXPECT_EQ(points[0].amount2, 2.5);
    EXPECT_EQ(points[0].amount3, 0.0);
    EXPECT_EQ(points[0].amount4, 1.3);
    EXPECT_TRUE(ProfitTotalDailyIncomeEntity::fromJson(obj("{}")).getFlSpotList().isEmpty());
    EXPECT_TRUE(ProfitPersonDailyIncomeEntity::fromJson(obj("{}")).getFlSpotList().isEmpty());

    struct Case { QJsonValue value; double expected; };
    const QList<Case> cases{{QJsonValue(), 0.0}, {3, 3.0}, {"2.50", 2.5}, {" 7 ", 7.0}, {"abc", 0.0}, {"1e2", 100.0}};
    for (const Case& c : cases)
        EXPECT_EQ(ProfitPersonDailyIncomeEntity::_toDouble(AiAny(c.value)), c.expected);

    EXPECT_EQ(ProfitTotalcumulativeIncomeEntity::fromJson(obj(R"({"cumulativeEarnings":12.9})")).cumulativeEarnings, 12);
    EXPECT_EQ(CumulativeIncomeInfoLastCumulativeIncome::fromJson(obj(R"({"cumulativeEarnings":12.9})")).cumulativeEarnings, 12.9);
    EXPECT_EQ(ProfitBalanceHistoryEntity::fromJson(obj(R"({"balance":99.99})")).balance, 99);
    EXPECT_THROW(ProfitBalanceHistoryEntity::fromJson(obj(R"({"balance":"99"})")), AiFormatError);
}

TEST(AiProfitRecords, CustodySharesAndSums)
{
    const ProfitPersonCustodyDistributionEntity person =
        ProfitPersonCustodyDistributionEntity::fromJson(obj(R"({"ai30Amount":50,"aiDailyAmount":150})"));
    EXPECT_EQ(person.totalAmount(), 200.0);
    const auto ratios = person.ratios();
    ASSERT_EQ(ratios.size(), 8);
    EXPECT_EQ(ratios[0], (QPair<QString, double>{"ai3", 0.0}));
    EXPECT_EQ(ratios[3], (QPair<QString, double>{"ai30", 0.25}));
    EXPECT_EQ(ratios[7], (QPair<QString, double>{"aiDaily", 0.75}));
    EXPECT_EQ(person.percentRatios()[7].second, 75.0);
    EXPECT_TRUE(ProfitTeamCustodyDistributionEntity::fromJson(obj(R"({"ai30Amount":0})")).ratios().isEmpty());
    EXPECT_TRUE(ProfitTeamCustodyDistributionEntity::fromJson(obj("{}")).percentRatios().isEmpty());

    const auto total = [](const char* json) { return ProfitPersonDailyIncomeTotalPersonIncome::fromJson(obj(json)).total(); };
    const AiAny whole = total(R"({"ai360Earnings":1,"ai30Earnings":2})");
    EXPECT_TRUE(whole.isNumber(3));
    EXPECT_EQ(whole.text(), "3");
    EXPECT_TRUE(total(R"({"ai360Earnings":1,"aiDailyEarnings":0.5})").isNumber(1.5));
    EXPECT_TRUE(ProfitPersonDailyIncomePersonIncomes::fromJson(obj(R"({"ai3Earnings":0.1,"ai7Earnings":0.2})")).totalEarnings().isNumber(0.1 + 0.2));
}

// A member's uid past 2^53 keeps its digits; one beyond 64 bits is no uid, never a converted one.
TEST(AiTeamMemberRecords, AProfitInfoUidIsReadWithoutAnOutOfRangeConversion)
{
    const struct
    {
        const char* json;
        qint64 uid;
    } cases[] = {{R"({"uid": 9007199254740993})", 9007199254740993LL}, {R"({"uid": 12.9})", 12},
                 {R"({"uid": 1e300})", 0}, {R"({"uid": -1e19})", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MyTeamUserProfitInfoData::fromJson(obj(c.json)).uid, c.uid) << c.json;
}
