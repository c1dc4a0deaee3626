// The earn team records and their display texts, as tables: what each reader keeps of odd JSON,
// the level and upgrade sentences per level, the quota bar, member shares and order card values.
#include "features/finance/finance_service_fixture_test.h"
#include "features/finance/models/finance_order_state.h"
#include "features/finance/models/finance_team_model.h"
#include "features/finance/models/page_model.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

QString dec(const std::optional<Decimal>& d) { return d ? d->toPlainString(true) : QStringLiteral("unset"); }
QString num(const std::optional<qint64>& v) { return v ? QString::number(*v) : QStringLiteral("unset"); }

using FinanceTeamModelTest = FinanceServiceTest;

constexpr const char* kLevelBase =
    R"("teamStakingValue":0,"teamRequireStakingValue":"3000","iconDividendRate":1.005,"iconMaxDividendRate":2)";

FinanceTeamLevelModel level(const QString& extra)
{
    const QByteArray text = "{" + QByteArray(kLevelBase) + (extra.isEmpty() ? "" : "," + extra.toUtf8()) + "}";
    return FinanceTeamLevelModel::fromJson(QJsonDocument::fromJson(text).object());
}

} // namespace

TEST_F(FinanceTeamModelTest, HomeRecordsInsistOnTheirDecimalsAndIgnoreOddCounts)
{
    // Required decimals: missing, null or not a number fails the record.
    struct Case { const char* json; bool overviewReads; bool levelReads; };
    const Case cases[] = {
        {"{}", false, false},
        {R"({"teamStakingValue":1234.5,"processOrderValue":"7"})", true, false},
        {R"({"teamStakingValue":"abc","processOrderValue":"7"})", false, false},
        {R"({"teamStakingValue":null,"processOrderValue":"7"})", false, false},
        {R"({"teamStakingValue":1,"teamRequireStakingValue":2,"iconDividendRate":3,"iconMaxDividendRate":4,"processOrderValue":1})", true, true},
        {R"({"teamStakingValue":1,"teamRequireStakingValue":2,"iconDividendRate":3,"iconMaxDividendRate":4,"nextLevelCode":5})", false, false},
        {R"({"teamStakingValue":1,"teamRequireStakingValue":2,"iconDividendRate":3,"iconMaxDividendRate":4,"nextLevelCode":null})", false, true},
    };
    for (const Case& c : cases) {
        bool overview = true, lvl = true;
        try { FinanceTeamOverviewModel::fromJson(obj(c.json)); } catch (const FinanceFormatError&) { overview = false; }
        try { FinanceTeamLevelModel::fromJson(obj(c.json)); } catch (const FinanceFormatError&) { lvl = false; }
        EXPECT_EQ(overview, c.overviewReads) << c.json;
        EXPECT_EQ(lvl, c.levelReads) << c.json;
    }

    const auto o = FinanceTeamOverviewModel::fromJson(
        obj(R"({"userCount":"12","directUserCount":3,"teamStakingValue":"1234.5","processOrderValue":1234.5})"));
    EXPECT_FALSE(o.userCount);
    EXPECT_EQ(num(o.directUserCount), "3");
    EXPECT_EQ(o.teamStakingValue, o.processOrderValue);

    const auto l = level(R"("showTips":"true","reckonLevelCode":3)");
    EXPECT_FALSE(l.showTips);
    EXPECT_EQ(l.reckonLevelCode, "3");
    EXPECT_EQ(level("").reckonLevelCode, "null");

    EXPECT_EQ(dec(FinanceTeamYesterdayStatisticModel::fromJson({}).userCount), "unset");
    EXPECT_EQ(dec(FinanceTeamYesterdayStatisticModel::fromJson(obj(R"({"userCount":2.50,"stakingValue":"9"})")).stakingValue), "9");
    EXPECT_THROW(FinanceTeamYesterdayStatisticModel::fromJson(obj(R"({"userCount":"x"})")), FinanceFormatError);
}

TEST_F(FinanceTeamModelTest, ListRecordsReadLenientlyAndTakeWholeNumbersAsAmounts)
{
    const auto m = FinanceTeamSearchMemberModel::fromJson(obj(
        R"({"uid":"5","nickname":7,"levelInt":2,"stakingEarning":0,"stakingEarningVal":0.0,"stakingAmount":"1234.5",)"
        R"("teamStakingAmount":"n/a","stakingValue":100,"registerTime":"2024-05-01T08:00:00Z"})"));
    EXPECT_FALSE(m.uid);
    EXPECT_FALSE(m.nickname);
    EXPECT_EQ(num(m.levelInt), "2");
    // A whole number is an amount like any other; a text only when it reads as a number.
    EXPECT_EQ(dec(m.stakingEarning), "0");
    EXPECT_EQ(dec(m.stakingEarningVal), "0");
    EXPECT_EQ(dec(m.stakingAmount), "1234.5");
    EXPECT_EQ(dec(m.teamStakingAmount), "unset");
    EXPECT_EQ(dec(m.stakingValue), "100");
    EXPECT_FALSE(FinanceTeamSearchMemberModel::fromJson(toQJsonValue(m.toJson()).toObject()).stakingValue);
    EXPECT_EQ(dec(FinanceTeamSearchMemberModel::fromJson(toQJsonValue(m.toJson()).toObject()).stakingAmount), "1234.5");

    const auto search = FinanceTeamSearchModel::fromJson(obj(R"({"directUserCount":999,"otherUserCount":1000})"));
    ASSERT_TRUE(search.records);
    EXPECT_TRUE(search.records->isEmpty());
    EXPECT_EQ(search.formatDirectUserCount(), "999");
    EXPECT_EQ(search.formatIndirectUserCount(), "0");
    EXPECT_EQ(search.formatOtherUserCount(), "999+");

    const auto info = FinanceTeamStakingInfoModel::fromJson(
        obj(R"({"records":"x","currentStakingUserCount":1000,"historyStakingUserCount":999})"));
    EXPECT_FALSE(info.records);
    EXPECT_EQ(info.formatCurrentStakingUserCount(), "999");
    EXPECT_EQ(info.formatHistoryStakingUserCount(), "999");
    EXPECT_EQ(info.formatUnstakedUserCount(), "0");
}

TEST_F(FinanceTeamModelTest, RecordsAreWrittenInTheirKeyOrder)
{
    const auto keys = [](const OrderedJson& j) {
        QStringList out;
        for (auto it = j.begin(); it != j.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    };
    const auto staking = FinanceTeamStakingInfoModel::fromJson(obj(R"({"pages":2,"total":15,"records":[{"uid":5,"stakingValue":1.5}]})"));
    EXPECT_EQ(keys(staking.toJson()), (QStringList{"records", "total", "size", "current", "currentStakingUserCount",
                                                   "historyStakingUserCount", "unstakedUserCount", "pages"}));
    EXPECT_EQ(keys(staking.toJson().at("records").at(0)),
              (QStringList{"avatar", "nickname", "uid", "userId", "levelInt", "level", "stakingEarning", "stakingEarningVal",
                           "teamUserCount", "stakingAmount", "teamStakingAmount", "registerTime", "earnOpenTime"}))
        << "no stakingValue";
    EXPECT_EQ(dumpCompactString(staking.toJson().at("total")), "15") << "a count stays whole";
    EXPECT_EQ(keys(FinanceTeamSearchModel::fromJson(obj(R"({"pages":1})")).toJson()).mid(0, 3), (QStringList{"records", "total", "size"}));
    const auto user = FinanceTeamStakingUserInfoModel::fromJson(obj(R"({"historyOrders":[],"userId":3,"currentOrders":[]})"));
    EXPECT_EQ(keys(user.toJson()), (QStringList{"nickname", "level", "userId", "currentStakingValue", "currentOrders",
                                                "historyStakingValue", "historyOrders"}));
    const auto overview = FinanceTeamOverviewModel::fromJson(obj(R"({"processOrderValue":"2","teamStakingValue":"1","userCount":4})"));
    EXPECT_EQ(keys(overview.toJson()).first(), "userCount");
    EXPECT_EQ(keys(overview.toJson()).last(), "processOrderValue");
    const QStringList yesterday = keys(FinanceTeamYesterdayStatisticModel::fromJson({}).toJson());
    ASSERT_EQ(yesterday.size(), 20);
    EXPECT_EQ(yesterday.first(), "userCount");
    EXPECT_EQ(yesterday.at(7), "stakingOrderChangeRete");
    EXPECT_EQ(yesterday.last(), "indirectEarningVal");
}

TEST_F(FinanceTeamModelTest, AnOddOrderKeepsTheRestOfItsPage)
{
    const QJsonObject page = obj(R"({"current":1,"pages":2,"records":[
        {"id":"a","status":"PROCESS","stakingValue":100,"buySellFee":"x"},
        {"id":"b","status":"DONE","stakingValue":100.0},
        {"id":"c","status":3,"buySellFee":0.5,"sellCoinAmount":"2","buyQvAmount":1.5,"isShowBuySellFee":true},
        {"id":"d","isShowBuySellFee":true}]})");
    const auto p = Page<FinanceTeamStakingContentModel>::fromJson(page, &FinanceTeamStakingContentModel::fromJson);
    ASSERT_TRUE(p.records);
    ASSERT_EQ(p.records->size(), 4);
    const auto& r = *p.records;
    EXPECT_EQ(r[0].status, FinanceOrderStatus::staking);
    EXPECT_EQ(dec(r[0].stakingValue), "100");
    EXPECT_FALSE(r[0].buySellFee);
    EXPECT_EQ(r[1].status, FinanceOrderStatus::all);
    EXPECT_FALSE(r[2].status);
    EXPECT_EQ(r[2].shownStatus(), FinanceOrderStatus::all);
    EXPECT_EQ(dec(r[2].sellCoinAmount), "2");
    EXPECT_EQ(r[2].isShowBuySellFee, true);
    EXPECT_FALSE(r[3].isShowBuySellFee);
}

// The order groups sort by their codes, the code being what the list request sends.
TEST_F(FinanceTeamModelTest, OrderGroupsCompareByTheirCodes)
{
    using S = FinanceOrderState;
    EXPECT_EQ(FinanceOrderStateEx::compareTo(S::inProgress, S::finished), -1);
    EXPECT_EQ(FinanceOrderStateEx::compareTo(S::finished, S::inProgress), 1);
    EXPECT_EQ(FinanceOrderStateEx::compareTo(S::finished, S::finished), 0);
}

TEST_F(FinanceTeamModelTest, LevelSentencesFollowTheLevel)
{
    struct Case { const char* extra; QString tips; QString title; QString content1; QString content2; };
    const Case cases[] = {
        {R"("level":0,"subCount":4,"subRequireCount":3,"nextLevelCode":"V1")",
         "The team currently has 4 directly referred users.",
         "You will automatically be upgraded to V1 once you meet the following criteria:",
         "1. Team must have at least 3 direct referral(s)", "2. Team's stake value is at least 3,000.00 USDT"},
        {R"("level":0,"subCount":1,"subRequireCount":3)",
         "The team currently has 1 directly referred users. Invite 2 more directly referred users to meet the upgrade requirement.",
         "You will automatically be upgraded to  once you meet the following criteria:",
         "1. Team must have at least 3 direct referral(s)", "2. Team's stake value is at least 3,000.00 USDT"},
        {R"("level":2,"subCount":3,"subRequireCount":5,"levelCode":"V2")",
         "The team currently has 3 V2 users. 2 more V2 users are needed to meet the upgrade requirement.",
         "You will automatically be upgraded to  once you meet the following criteria:",
         "Each of the team's two groups must have at least 5 users at V2 level.",
         "2. Team's stake value is at least 3,000.00 USDT"},
        {R"("level":2,"subCount":5,"subRequireCount":5,"levelCode":"V2")", "The team currently has 5 V2 users.", "", "", ""},
        {R"("level":5,"subCount":1,"subRequireCount":5,"levelCode":"V5","iconDirectMaxCount":4)",
         "The team currently has 1 V5 users.",
         "Congratulations! You have reached the highest level. When your team meets the following criteria, you will "
         "receive platform dividends at a rate of 1.01% to 2.00%, based on the total staked value of all team users:",
         "1. Have at least 5 direct V5 referral(s)",
         "2. Have up to 4 direct V5 referral(s). Referrals exceeding this will not be counted."},
    };
    for (const Case& c : cases) {
        const FinanceTeamLevelModel m = level(QString::fromUtf8(c.extra));
        EXPECT_EQ(m.teamMemberTips(), c.tips) << c.extra;
        if (!c.title.isEmpty()) {
            EXPECT_EQ(m.standardsHintTitle2(), c.title) << c.extra;
            EXPECT_EQ(m.standardsHintContent1(), c.content1) << c.extra;
            EXPECT_EQ(m.standardsHintContent2(), c.content2) << c.extra;
        }
    }
    const auto notice = level(R"("enjoyedDay":10,"leftDay":20,"levelCode":"V3","reckonLevelCode":"V2")").upgradeTips();
    EXPECT_TRUE(notice.startsWith("You have enjoyed 10 days of V3 membership benefits. After 20 days")) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith("updated to V2 upon expiration.")) << notice.toStdString();
}

TEST_F(FinanceTeamModelTest, QuotaBarAndSharesHandleMissingAndZeroValues)
{
    using D = std::optional<Decimal>;
    struct Case { D staked; D required; std::optional<qint64> level; double fraction; QString label; };
    const Case cases[] = {
        {Decimal(1500), Decimal(3000), 1, 0.5, "1,500.00/3,000.00 USDT"},
        {Decimal(4000), Decimal(3000), 1, 1.0, "4,000.00/3,000.00 USDT"},
        {std::nullopt, std::nullopt, std::nullopt, 0.0, "0.00/0 USDT"},
        {Decimal(0), Decimal(3000), 2, 0.0, "0.00/3,000.00 USDT"},
        {Decimal(5), Decimal(0), 3, 1.0, "5.00/0.00 USDT"},
        {Decimal::fromString("12345.678"), Decimal(1), 5, 1.0, "12,345.67 USDT"},
        {std::nullopt, Decimal(1), 5, 1.0, "0.00 USDT"},
    };
    for (const Case& c : cases) {
        const auto q = finance_team::quota(c.staked, c.required, c.level);
        EXPECT_DOUBLE_EQ(q.fraction, c.fraction) << c.label.toStdString();
        EXPECT_EQ(q.label, c.label);
    }

    struct Share { std::optional<qint64> count, total; QString text; };
    const Share shares[] = {{1, 3, "33.33%"}, {2, 3, "66.67%"}, {0, 3, "0.00%"}, {3, 3, "100.00%"},
                            {5, 0, "0%"}, {std::nullopt, std::nullopt, "0%"}, {1, 8, "12.50%"}};
    for (const Share& s : shares)
        EXPECT_EQ(finance_team::share(s.count, s.total), s.text) << s.text.toStdString();

    EXPECT_EQ(finance_team::quantity(Decimal::fromString("2.5")), "3");
    EXPECT_EQ(finance_team::quantity(std::nullopt), "0");
    EXPECT_EQ(finance_team::levelIcon(3), "assets/images/finance/level/ic_finance_level3.svg");
    EXPECT_EQ(finance_team::levelIcon(9), "assets/images/finance/level/ic_finance_level0.svg");
}

TEST_F(FinanceTeamModelTest, OrderCardValues)
{
    struct Case { const char* json; QString coinFormat; QString rate; bool coinPrice; QString pledge; };
    const Case cases[] = {
        {R"({"coin":"RAVU","baseCoin":"USDT","coinAmount":5.0})", "RAVU+USDT", "0.00", false, "5.00 RAVU + 0.00 RAVU"},
        {R"({"coin":"USDT","baseCoin":"RAVU","coinAmount":0.0,"qvAmount":1000.5})", "RAVU", "0.00", false, "1,000.50 RAVU"},
        {R"({"coin":"USDT","baseCoin":"RAVU","coinAmount":50.0,"qvAmount":100.0})", "USDT+RAVU", "0.00", false,
         "50.00 USDT + 100.00 RAVU"},
        {R"({"coin":"BTC","coinPrice":0.0,"coinAmount":0.0,"dailyRate":0.3,"floatingRate":0.05})", "", "0.35", false, "0.00 RAVU"},
        {R"({"coin":"BTC","coinAmount":0.0,"dailyRate":0.125})", "", "0.13", true, "0.00 RAVU"},
    };
    for (const Case& c : cases) {
        const auto o = FinanceTeamStakingContentModel::fromJson(obj(c.json));
        EXPECT_EQ(o.coinFormat(), c.coinFormat) << c.json;
        EXPECT_EQ(o.dailyRateFormat(), c.rate) << c.json;
        EXPECT_EQ(o.isShowCoinPrice(), c.coinPrice) << c.json;
        EXPECT_EQ(o.pledgeAmount(), c.pledge) << c.json;
    }
}
