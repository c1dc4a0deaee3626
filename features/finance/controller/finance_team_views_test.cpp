// What the earn team screens draw, from records: header fade, the team header, the statistics
// rows, tab titles and the member and order cards.
#include "features/finance/controller/finance_my_team_logic.h"
#include "features/finance/controller/finance_team_views.h"
#include "features/finance/finance_service_fixture_test.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

QString at(const QVariantList& rows, int i, const char* key) { return rows.at(i).toMap().value(key).toString(); }

using FinanceTeamViewsTest = FinanceServiceTest;

} // namespace

TEST_F(FinanceTeamViewsTest, HeaderFadesWithinItsBounds)
{
    struct Case { double offset, factor, opacity; };
    const Case cases[] = {{0, 1, 1}, {70, 1, 0.5}, {140, 1, 0}, {500, 1, 0}, {-40, 1, 1}, {0, 1.25, 0.8}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(finance_team::toolbarOpacity(c.offset, c.factor), c.opacity) << c.offset << " " << c.factor;
}

TEST_F(FinanceTeamViewsTest, TeamHeaderFollowsTheLevel)
{
    const auto none = finance_team::header(std::nullopt);
    EXPECT_TRUE(none.persons.isEmpty());
    EXPECT_EQ(none.chip, "Team's Direct Referrals");
    EXPECT_EQ(none.quotaLabel, "0.00/0 USDT");

    const char* base = R"("teamStakingValue":1,"teamRequireStakingValue":2,"iconDividendRate":1,"iconMaxDividendRate":2)";
    struct Case { QString extra; int icons; int highlighted; QString chip; };
    const Case cases[] = {
        {R"("level":5)", 3, 0, "Team's Direct Referrals"},
        {R"("level":5,"iconDirectMaxCount":4,"subCount":2)", 4, 2, "Team's Direct Referrals"},
        {R"("level":3,"subRequireCount":2,"subCount":5)", 2, 2, "Team Members"},
        {R"("level":1,"subRequireCount":3,"subCount":1)", 3, 1, "Team Members"},
        {R"("level":0,"subRequireCount":3)", 3, 0, "Team's Direct Referrals"},
    };
    for (const Case& c : cases) {
        const QByteArray json = "{" + QByteArray(base) + "," + c.extra.toUtf8() + "}";
        const auto h = finance_team::header(FinanceTeamLevelModel::fromJson(QJsonDocument::fromJson(json).object()));
        const QVariantList& persons = h.persons;
        EXPECT_EQ(persons.size(), c.icons) << c.extra.toStdString();
        EXPECT_EQ(std::count_if(persons.begin(), persons.end(), [](const QVariant& v) { return v.toBool(); }), c.highlighted)
            << c.extra.toStdString();
        EXPECT_EQ(h.chip, c.chip) << c.extra.toStdString();
    }
}

// The badge: the level it is given, else its record's level, else 0; only a badge with the record
// opens the level sheet.
TEST_F(FinanceTeamViewsTest, TheBadgeDrawsTheGivenLevelElseTheRecordsElseLevelZero)
{
    const auto record = [](const QString& extra) {
        const QString json = R"({"teamStakingValue":1,"teamRequireStakingValue":2,"iconDividendRate":1,"iconMaxDividendRate":2)" + extra + "}";
        return QVariant::fromValue(FinanceTeamLevelModel::fromJson(obj(json.toUtf8().constData())));
    };
    struct Case { QVariant level, levelModel; int icon; };
    const Case cases[] = {
        {3, {}, 3},
        {{}, record(R"(,"level":2)"), 2},
        {1, record(R"(,"level":2)"), 1},
        {{}, record({}), 0},
        {{}, {}, 0},
        {QVariant::fromValue(nullptr), {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FinanceTeamLevelBadge::icon(c.level, c.levelModel), finance_team::financeVipLevelRes.at(c.icon))
            << c.level.toString().toStdString() << " " << c.levelModel.isValid();
}

TEST_F(FinanceTeamViewsTest, StatisticsRowsWithAndWithoutFigures)
{
    const auto o = FinanceTeamOverviewModel::fromJson(obj(
        R"({"userCount":3,"directUserCount":1,"indirectUserCount":2,"otherUserCount":0,"earnUserCount":3,"teamStakingValue":0,"processOrderValue":0})"));
    const QVariantList types = finance_team::userTypeRows(o);
    EXPECT_EQ(at(types, 0, "percentage"), "33.33%");
    EXPECT_EQ(at(types, 1, "percentage"), "66.67%");
    EXPECT_EQ(at(types, 2, "percentage"), "0.00%");
    EXPECT_EQ(at(types, 1, "amount"), "2");
    const QVariantList stages = finance_team::userStageRows(o);
    EXPECT_EQ(at(stages, 0, "percentage"), "100%");
    EXPECT_EQ(at(stages, 1, "percentage"), "100.00%");
    EXPECT_EQ(at(stages, 2, "amount"), "0");

    const auto empty = FinanceTeamOverviewModel::fromJson(obj(R"({"teamStakingValue":0,"processOrderValue":0})"));
    for (const QVariantList& rows : {finance_team::userTypeRows(empty), finance_team::userStageRows(empty)})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(at(rows, i, "percentage"), "0%");
    EXPECT_EQ(at(finance_team::userStageRows(empty), 0, "amount"), "0");

    const auto y = FinanceTeamYesterdayStatisticModel::fromJson(obj(R"({"stakingOrderCount":3,"stakingValue":1234.5,"expiredOrderCount":2.5})"));
    const QVariantList orders = finance_team::orderRows(y);
    EXPECT_EQ(at(orders, 0, "percentage"), "3");
    EXPECT_EQ(at(orders, 0, "amount"), "1,234.50");
    EXPECT_EQ(at(orders, 1, "percentage"), "0");
    EXPECT_EQ(at(orders, 1, "amount"), "0.00");
    EXPECT_EQ(at(orders, 2, "percentage"), "3");
    EXPECT_EQ(at(orders, 2, "amount"), "1,234.50");
    EXPECT_EQ(at(finance_team::expiredOrderRows(y), 0, "percentage"), "3");
    EXPECT_EQ(at(finance_team::orderRows(std::nullopt), 2, "amount"), "0");
}

TEST_F(FinanceTeamViewsTest, TabTitlesCapTheirCounts)
{
    EXPECT_EQ(finance_team::memberListTitles(std::nullopt), QStringList({"Direct•0", "Indirect•0", "Other•0"}));
    const auto search = FinanceTeamSearchModel::fromJson(obj(R"({"directUserCount":999,"otherUserCount":1000})"));
    EXPECT_EQ(finance_team::memberListTitles(search), QStringList({"Direct•999", "Indirect•0", "Other•999+"}));
    EXPECT_EQ(finance_team::stakingUserTitles(std::nullopt),
              QStringList({"Current Staker(s)(0)", "Cumulative Staking Users(0)", "Non-Staking User(0)"}));
    const auto info = FinanceTeamStakingInfoModel::fromJson(obj(R"({"currentStakingUserCount":1000,"unstakedUserCount":7})"));
    EXPECT_EQ(finance_team::stakingUserTitles(info).first(), "Current Staker(s)(999)");
    EXPECT_EQ(finance_team::stakingUserTitles(info).last(), "Non-Staking User(7)");
}

TEST_F(FinanceTeamViewsTest, MemberAndOrderCards)
{
    struct Case { const char* json; QString remark; QString name; QString stake; QString earning; QString uid; QString registered; };
    const Case cases[] = {
        {R"({"nickname":"Ann","uid":123456,"stakingAmount":1234.5,"stakingEarning":2})", "", "Ann", "1,234.50 USDT", "2.00 ROZIVU",
         "UID: 123456", "Registration Time:"},
        {R"({"nickname":"Ann","stakingAmount":0.0,"registerTime":"soon"})", "Bob", "Bob", "0.00 USDT", "0 ROZIVU", "UID: 0",
         "Registration Time:soon"},
        {R"({})", "", "", "0 USDT", "0 ROZIVU", "UID: 0", "Registration Time:"},
    };
    for (const Case& c : cases) {
        const auto card = finance_team::memberCard(FinanceTeamSearchMemberModel::fromJson(obj(c.json)), c.remark);
        EXPECT_EQ(card.value("name").toString(), c.name) << c.json;
        EXPECT_EQ(card.value("stakeValue").toString(), c.stake) << c.json;
        EXPECT_EQ(card.value("earning").toString(), c.earning) << c.json;
        EXPECT_EQ(card.value("uid").toString(), c.uid) << c.json;
        EXPECT_EQ(card.value("registerTime").toString(), c.registered) << c.json;
    }
    EXPECT_EQ(finance_team::stakingUser(FinanceTeamSearchMemberModel::fromJson(obj(R"({"stakingValue":0})")), 1).value("value").toString(),
              "0.00 USDT");

    const auto order = FinanceTeamStakingContentModel::fromJson(obj(
        R"({"status":"COMPLETE","coin":"BTC","baseCoin":"RAVU","stakeDays":30,"dailyRate":0.3,"floatingRate":0.05,)"
        R"("settlementTime":"2024-05-01T00:00:00Z","coinPrice":"x"})"));
    const auto card = finance_team::orderCard(order);
    EXPECT_EQ(card.value("chip").toMap().value("title").toString(), "Pending Redemption");
    EXPECT_EQ(card.value("chip").toMap().value("color").value<QColor>(), QColor("#FFA216"));
    EXPECT_EQ(card.value("settleTime").toString(), "") << "the card shows only the first settlement time";
    EXPECT_EQ(card.value("value").toString(), "0.00 USDT");
    const auto sheet = finance_team::orderSheet(order);
    EXPECT_EQ(sheet.value("stakeDays").toString(), "30D");
    EXPECT_EQ(sheet.value("rate").toString(), "/0.35%");
    EXPECT_EQ(sheet.value("autoMake").toString(), "Close");
    EXPECT_EQ(sheet.value("prices").toStringList(), QStringList({"0.00 USDT/BTC", "0.00 USDT/RAVU"}));
    EXPECT_EQ(sheet.value("settleTime").toString(),
              QDateTime(QDate(2024, 5, 1), QTime(0, 0), QTimeZone::utc()).toLocalTime().toString("yyyy/MM/dd HH:mm:ss"));

    struct Status { FinanceOrderStatus s; QString p; };
    for (const Status& s : {Status{FinanceOrderStatus::all, ""}, Status{FinanceOrderStatus::staking, "2"},
                            Status{FinanceOrderStatus::repeatedPledge, "4"}, Status{FinanceOrderStatus::redeemed, "5"}})
        EXPECT_EQ(finance_team::statusParameter(s.s), s.p);
}
