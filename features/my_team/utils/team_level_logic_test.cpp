// The team level rules: names and yields, target levels, update texts across zones, bar weights,
// the level table's rows, verdicts, expiry dates, the report's words and the reward amounts.
#include "features/my_team/utils/team_level_logic.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

using namespace team_level;

namespace {
using test_text::obj;


VipLevelNoticeData notice(qint64 current, qint64 future, bool up)
{
    VipLevelNoticeData n;
    n.currentLevel = current;
    n.futureLevel = future;
    n.isLevelUp = up;
    return n;
}

} // namespace

TEST(TeamLevelLogic, NamesAndYields)
{
    EXPECT_EQ(getVipName(0), "VIP0");
    EXPECT_EQ(getVipName(6), "VIP6");
    EXPECT_EQ(getVipName(7), "SVIP1");
    EXPECT_EQ(getVipName(10), "SVIP4");
    EXPECT_EQ(getVipName(11), "SVIP5");

    struct Case
    {
        AiAny value;
        const char* want;
    };
    const QList<Case> cases{{0.1, "10%"},    {0.66, "66%"},   {0.125, "12.50%"}, {0.07, "7.00%"}, {0.58, "58.00%"},
                            {"0.2", "20%"},  {0, "--"},       {-0.1, "--"},      {AiAny(), "--"}, {"abc", "--"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatRate(c.value), c.want) << c.value.text().toStdString();
}

TEST(TeamLevelLogic, TargetLevelsAreCappedInBothPlaces)
{
    struct Case
    {
        std::optional<VipLevelNoticeData> n;
        qint64 myLevel, load, progress;
    };
    const QList<Case> cases{
        {std::nullopt, 0, 1, 1},
        {std::nullopt, 10, 10, 10},
        {notice(10, 12, false), 9, 10, 10},
        {notice(9, 12, false), 9, 10, 10},
        {notice(9, 12, true), 9, 10, 10}, // the progress section once took 12 here
        {notice(8, 9, false), 8, 9, 9},
        {notice(8, 10, true), 8, 10, 10},
        {notice(3, 5, true), 3, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadTargetLevel(c.n, c.myLevel), c.load) << c.myLevel;
        EXPECT_EQ(progressTargetLevel(c.n, c.myLevel), c.progress) << c.myLevel;
    }
}

TEST(TeamLevelLogic, UpdateTextsAcrossZonesAndTheNextDay)
{
    const QDateTime at0700 = QDateTime(QDate(2025, 3, 7), QTime(7, 0), Qt::UTC);
    const QDateTime at0500 = QDateTime(QDate(2025, 3, 7), QTime(5, 0), Qt::UTC);
    const QDateTime at1000 = QDateTime(QDate(2025, 3, 7), QTime(10, 0), Qt::UTC);
    struct Case
    {
        int hour;
        bool showDate;
        QDateTime now;
        QTimeZone zone;
        const char* want;
    };
    const QList<Case> cases{
        {6, false, at0700, QTimeZone(8 * 3600), "14:00 (UTC+08)"},
        {6, true, at0700, QTimeZone(8 * 3600), "2025/03/08 14:00 (UTC+08)"}, // past today's: tomorrow
        {6, true, at0500, QTimeZone(8 * 3600), "2025/03/07 14:00 (UTC+08)"},
        {3, true, at1000, QTimeZone(-5 * 3600), "2025/03/07 22:00 (UTC-05)"},
        {6, false, at0700, QTimeZone(5 * 3600 + 1800), "11:30 (UTC+05)"},
        {6, false, at0700, QTimeZone(0), "06:00 (UTC+00)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatLocalUpdateTimeFromUtc(c.hour, c.showDate, c.now, c.zone), c.want);
    EXPECT_EQ(formatTimeZoneOffset(5 * 3600 + 45 * 60), "UTC+05");
    EXPECT_EQ(formatTimeZoneOffset(-(9 * 3600 + 30 * 60)), "UTC-09");
    EXPECT_EQ(formatTimeZoneOffset(-(3 * 3600 + 30 * 60)), "UTC-03");
}

TEST(TeamLevelLogic, BarWeights)
{
    EXPECT_EQ(profitBarWeights(0.5, 0.3, 0), (QList<BarSegment>{{0, 500}, {1, 300}}));
    EXPECT_EQ(profitBarWeights(0.0004, 0.9, 0), (QList<BarSegment>{{0, 1}, {1, 900}}));
    EXPECT_EQ(profitBarWeights(0.0005, 0, 0.0015), (QList<BarSegment>{{0, 1}, {2, 2}})) << "halves away from zero";
    EXPECT_TRUE(profitBarWeights(0, 0, 0).isEmpty());
    EXPECT_TRUE(profitBarWeights(-1, 0.5, 0).isEmpty()) << "a sum of 0 or less";
    EXPECT_EQ(profitBarWeights(5000, 0, 0), (QList<BarSegment>{{0, 1'000'000}}));
}

TEST(TeamLevelLogic, BuiltInAndConfiguredRows)
{
    const Translate t = appTranslate();
    const QList<VipUpgradeRow> built = buildVipUpgradeData({}, t);
    ASSERT_EQ(built.size(), 11);
    EXPECT_EQ(built[0].memberLines, QStringList{"Finish Registration"});
    EXPECT_EQ(built[0].rate, "--");
    EXPECT_EQ(built[3].name, "VIP3");
    EXPECT_EQ(built[3].rate, "30%");
    EXPECT_EQ(built[1].memberLines, QStringList{"Direct valid users ≥ 5"});
    EXPECT_EQ(built[2].memberLines, (QStringList{"Direct valid users ≥ 6", "Team has at least 2 VIP1and each on different lines"}))
        << "built-in team lines join directly";
    EXPECT_EQ(built[7].memberLines, QStringList{"Team has at least 3 VIP6and each on different lines"});
    EXPECT_EQ(built[10].teamResultLines, QStringList{"≥ 1,000,000,000 USDT"});
    EXPECT_EQ(built[5].custodyLines, QStringList{"≥ 1,600 USDT"});

    const QList<TeamVipConfigEntity> configs{
        TeamVipConfigEntity::fromJson(obj(R"({"level":"2","name":null,"profitRate":"0.2","cond2DirectUser":"6","cond1LevelVip":1,
                                               "cond3TeamScore":"150000","cond4SelfAsset":200})")),
        TeamVipConfigEntity::fromJson(obj(R"({"level":0,"profitRate":0.5})")),
        TeamVipConfigEntity::fromJson(obj(R"({"level":1,"name":"Starter","profitRate":0.07,"cond2DirectUser":0,"cond3TeamScore":1234.5})")),
        TeamVipConfigEntity::fromJson(obj(R"({"level":8,"profitRate":0.72,"cond1LevelVip":7})")),
    };
    const QList<VipUpgradeRow> rows = buildVipUpgradeData(configs, t);
    ASSERT_EQ(rows.size(), 4) << "only the configuration, no built-in rows";
    EXPECT_EQ(rows[0], (VipUpgradeRow{2, "VIP2", "20%", {"Direct valid users ≥ 6", "Team has at least  2 VIP1, and each on different lines"},
                                      {"≥ 150,000 USDT"}, {"≥ 200 USDT"}}));
    EXPECT_EQ(rows[1], (VipUpgradeRow{0, "VIP0", "--", {"Finish Registration"}, {"--"}, {"--"}}));
    EXPECT_EQ(rows[2].name, "Starter");
    EXPECT_EQ(rows[2].rate, "7.00%");
    EXPECT_TRUE(rows[2].memberLines.isEmpty()) << "level 1 without direct users asks for nothing";
    EXPECT_EQ(rows[2].teamResultLines, QStringList{"≥ 1,234.50 USDT"});
    EXPECT_EQ(rows[3].memberLines, QStringList{"Team has at least  3 SVIP1, and each on different lines"});

    EXPECT_TRUE(configOfLevel(configs, 8));
    EXPECT_FALSE(configOfLevel(configs, 2)) << "a level held as text never matches";
}

TEST(TeamLevelLogic, VerdictsProgressAndTemporaryConditions)
{
    EXPECT_FALSE(itemConditionFinished(false, 10, 5)) << "the server's verdict wins";
    EXPECT_TRUE(itemConditionFinished(std::nullopt, 5, 5));
    EXPECT_FALSE(itemConditionFinished(std::nullopt, 5, 0)) << "a target of 0 is never met";
    EXPECT_DOUBLE_EQ(calculateProgress(1234.5, 50000), 0.02469);
    EXPECT_EQ(calculateProgress(3, 0), 0);
    EXPECT_EQ(calculateProgress(9, 3), 1);
    EXPECT_EQ(progressRatioText(1234.5, 50000), "1.23K/50.00K");
    EXPECT_EQ(progressRatioText(3, 5), "3/5");

    const QJsonObject finsh = obj(R"({"cond1LevelVip":6,"cond5TeamDownLine":3,"isFinsh":false})");
    EXPECT_FALSE(svipLineFinished(finsh, 5, 3));
    EXPECT_TRUE(svipLineFinished(obj(R"({"cond1LevelVip":6,"cond5TeamDownLine":3,"isFinish":true})"), 0, 3));
    EXPECT_TRUE(svipLineFinished(obj(R"({"cond1LevelVip":6,"cond5TeamDownLine":3})"), 3, 3));
    EXPECT_FALSE(svipLineFinished(QJsonValue(), 0, 0));
    EXPECT_FALSE(elementUsesTemporaryCount(finsh, 7)) << "the level just below the target counts the regular users";
    EXPECT_TRUE(elementUsesTemporaryCount(obj(R"({"cond1LevelVip":5})"), 7));
    EXPECT_EQ(svipTeamLine(QJsonArray{finsh, QJsonValue()}, appTranslate()), "Team has at least  3 VIP6, 0 VIP0, and each on different lines");

    const QTimeZone utc(0);
    EXPECT_EQ(expiryDateText(AiAny(qint64(1743379200000)), utc), "2025.03.31");
    EXPECT_EQ(expiryDateText(AiAny("1743379200000"), utc), "2025.03.31");
    for (const AiAny& bad : {AiAny(0), AiAny(), AiAny("x"), AiAny(-5)})
        EXPECT_EQ(expiryDateText(bad, utc), "--");
    EXPECT_FALSE(parseToDouble(QJsonValue("abc")));
    EXPECT_EQ(parseToDouble(QJsonValue("1500.5")), 1500.5);
    EXPECT_EQ(tolerantInt(QJsonValue("7")), 7);
    EXPECT_EQ(tolerantInt(QJsonValue("x")), 0);
}

TEST(TeamLevelLogic, WordChoicesAtTheirBounds)
{
    struct Case
    {
        double percent;
        const char *grade, *direction, *trend;
    };
    const QList<Case> cases{
        {20.0001, "ai_team_excellent", "ai_team_increase", "ai_team_steady_growth"},
        {20, "ai_team_good", "ai_team_increase", "ai_team_steady_growth"},
        {0, "ai_team_good", "ai_team_flat", "ai_team_underperform"},
        {-0.5, "ai_team_average", "ai_team_decrease", "ai_team_underperform"},
        {-20, "ai_team_average", "ai_team_decrease", "ai_team_underperform"},
        {-20.5, "ai_team_poor", "ai_team_decrease", "ai_team_underperform"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(performanceKey(c.percent), c.grade) << c.percent;
        EXPECT_EQ(isIncreaseKey(c.percent), c.direction) << c.percent;
        EXPECT_EQ(isIncreaseDescribKey(c.percent), c.trend) << c.percent;
    }
    EXPECT_EQ(performanceCompareKey(10, 10), "ai_team_slightly_high");
    EXPECT_EQ(performanceCompareKey(9.99, 10), "ai_team_slightly_low");
}

TEST(TeamLevelLogic, ReportAndAssessmentTexts)
{
    MyTeamIncomeAnalysisData r;
    r.profitDiffPercent = 5;
    r.yesterdayTeamProfit = 12.5;
    r.yesterdayProfitAvg = 10;
    EXPECT_EQ(reportText(r, appTranslate()),
              "Dear user, hello! Your team's performance yesterdayGoodTotal earnings yesterday:12.5 USDQ,Day-over-dayIncrease USDQ(5.0)"
              "Your team's income is currentlySteady Growth。Compared to the market average, your performanceSlightly above average, "
              "please keep it up!");
    EXPECT_TRUE(reportText(std::nullopt, appTranslate()).contains("yesterday:0.0 USDQ"));
    EXPECT_EQ(assessmentText(r, appTranslate()),
              "Dear user, hello! Your team's performance yesterdayGood,Total earnings yesterday:12.5000 USDQ,Day-over-dayIncrease USDQ ......");
    r.yesterdayTeamProfit = 0;
    EXPECT_TRUE(assessmentText(r, appTranslate()).isEmpty()) << "no earnings: the empty card";

    EXPECT_EQ(fourDecimals(12.3), "12.3000");
    EXPECT_EQ(fourDecimals(-0.5), "-0.5000");
    EXPECT_EQ(fourDecimals(0), "0.00");
    EXPECT_EQ(fourDecimals(33.333333), "33.3333");
    EXPECT_EQ(plainNumber(33.333333), "33.333333");
    EXPECT_EQ(plainNumber(25), "25.0");
    EXPECT_EQ(ratingKey("10000000001"), "thumbsUp10000000001");
}

TEST(TeamLevelLogic, RewardAmountsAndAccounts)
{
    EXPECT_EQ(rewardAmountText(AiAny(0.004)), "0.00400000") << "8 decimals below 0.01";
    EXPECT_EQ(rewardAmountText(AiAny("1234.567")), "1,234.56");
    EXPECT_EQ(rewardAmountText(AiAny()), "0.00");
    EXPECT_EQ(rewardAmountText(AiAny("abc")), "0.00");
    EXPECT_EQ(rewardAmountText(AiAny("--")), "--");
    EXPECT_EQ(rewardAmountText(0.125), "0.12");
    EXPECT_EQ(accountTypeKey(AiAny(3)), "my_team_text_55");
    EXPECT_EQ(accountTypeKey(AiAny("3")), "") << "compared as a number";
    EXPECT_EQ(accountTypeKey(AiAny(6)), "");
}
