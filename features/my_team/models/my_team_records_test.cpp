// The team records by reader kind: strict (required keys and their kinds), optional (defaults, wrong
// kinds), tolerant (conversions), the member's hand-over text and its contribution texts.
#include "features/my_team/models/my_team_records.h"
#include "features/my_team/models/team_level_records.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

using namespace team_level;

namespace {
using test_text::obj;


// The baseline most cases start from. It holds 19 keys, enough for the strict reader to accept it,
// so a case that drops or replaces one key is refused because of that key alone. Amounts come both
// as numbers and as texts, such as "7.1" and "100".
QJsonObject member(int uid = 123)
{
    return QJsonObject{{"uid", uid},
                       {"username", "mia@x.com"},
                       {"nickName", "Mia"},
                       {"level", 3},
                       {"levelName", "VIP3"},
                       {"referralType", "DIRECT"},
                       {"vipDiff", "RATING"},
                       {"directContributionProfit", 1234.56789},
                       {"directContributionProfitDiff", -2.5},
                       {"indirectContributionProfit", "7.1"},
                       {"PeerContributionProfit", 0.00004},
                       {"PeerContributionProfitDiff", 1},
                       {"PeerContributionProfitDiffPercent", 3.456},
                       {"extremeContributionProfit", 9},
                       {"directContributionProfitPercent", 12.9},
                       {"previousLevel", 2},
                       {"previousLevelName", "VIP2"},
                       {"teamNum", 4},
                       {"selfPerformance", "100"}};
}

// Wraps the entries in a complete page. The counts and the empty flag are computed from the
// content, so they cannot disagree with it: page({}) has totalElements 0 and empty true,
// page({member()}) has 1 and false.
QJsonObject page(const QJsonArray& content)
{
    // Goes in twice, inside pageable and at the top level. The "page without sort" case removes
    // only the top-level one, so the one inside pageable does not make up for it.
    const QJsonObject sort{{"empty", true}, {"sorted", false}, {"unsorted", true}};
    return QJsonObject{{"content", content},
                       {"pageable", QJsonObject{{"sort", sort}, {"offset", 0}, {"pageNumber", 0}, {"pageSize", 10}, {"paged", true}, {"unpaged", false}}},
                       {"totalElements", content.size()}, {"totalPages", 1}, {"last", true}, {"size", 10}, {"number", 0},
                       {"sort", sort}, {"numberOfElements", content.size()}, {"first", true}, {"empty", content.isEmpty()}};
}

// Only a RecordParseError counts as a refusal. An exception of another type leaves this function
// and fails the test, so an unrelated error is not mistaken for a reader that turned its input
// down.
template<class T>
bool rejects(const QJsonObject& json)
{
    try {
        (void)T::fromJson(json);
        return false;
    } catch (const RecordParseError&) {
        return true;
    }
}

} // namespace

TEST(MyTeamRecords, StrictReadersNeedTheirKeysOfTheirKinds)
{
    EXPECT_TRUE(MyTeamMemberBeanData::fromJson(page({})).content->isEmpty());
    EXPECT_EQ(MyTeamMemberBeanData::fromJson(page({member()})).content->first().uid, 123);

    struct Case
    {
        const char* what;
        // Kept as a callable so that the parse runs inside the loop below, where a failure is
        // reported under its own text.
        std::function<bool()> rejected;
    };
    // Both helpers take the object by value and change their copy, so the caller's object stays
    // whole.
    const auto without = [](QJsonObject o, const char* key) { o.remove(QLatin1String(key)); return o; };
    // insert() replaces the value of a key that is already there, so "uid" ends up once in the
    // object, with the new kind.
    const auto with = [](QJsonObject o, const char* key, QJsonValue v) { o.insert(QLatin1String(key), v); return o; };
    // Where a case gives several keys, the others are of the right kind, so the refusal comes from
    // the one named. The bar trend has both of its outer keys right, which shows that the entries
    // inside a list are read as strictly as the record around them.
    const QList<Case> cases{
        {"page without sort", [&] { return rejects<MyTeamMemberBeanData>(without(page({}), "sort")); }},
        {"content entry not an object", [&] { return rejects<MyTeamMemberBeanData>(page({1})); }},
        {"uid as a text", [&] { return rejects<MyTeamMemberBeanDataContent>(with(member(), "uid", "123")); }},
        {"nickName null", [&] { return rejects<MyTeamMemberBeanDataContent>(with(member(), "nickName", QJsonValue())); }},
        {"no previousLevelName", [&] { return rejects<MyTeamMemberBeanDataContent>(without(member(), "previousLevelName")); }},
        {"empty pie", [&] { return rejects<MyTeamPieChartData>({}); }},
        {"bar trend amount text", [&] { return rejects<MyTeamBarChart2Data>(obj(R"({"currentDailyProfit":1,"dailyEndDate":2,"dailyProfitTrend":[{"date":1,"amount":"3"}]})")); }},
        {"current order without currency", [&] { return rejects<AiCurrentListItemDataOrderInfoList>(obj(R"({"overPeriod":1,"recentDate":2,"totalQuantity":3,"createDate":4})")); }},
        {"select entry without type", [&] { return rejects<AiRegularSelectBeanData>(obj(R"({"id":1,"productName":"x"})")); }},
        {"level statistics empty", [&] { return rejects<LevelStatisticsData>({}); }},
        {"notice without currentLevel", [&] { return rejects<VipLevelNoticeData>(obj(R"({"futureLevel":3,"isLevelUp":false})")); }},
        {"notice futureLevel as a text", [&] { return rejects<VipLevelNoticeData>(obj(R"({"currentLevel":2,"futureLevel":"3","isLevelUp":false})")); }},
        {"notice isLevelUp as a number", [&] { return rejects<VipLevelNoticeData>(obj(R"({"currentLevel":2,"futureLevel":3,"isLevelUp":1})")); }},
        {"notice upgradeTime as a text", [&] { return rejects<VipLevelNoticeData>(obj(R"({"currentLevel":2,"futureLevel":3,"isLevelUp":false,"upgradeTime":"6"})")); }},
        {"notice upgradeTime not whole", [&] { return rejects<VipLevelNoticeData>(obj(R"({"currentLevel":2,"futureLevel":3,"isLevelUp":false,"upgradeTime":6.5})")); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.rejected()) << c.what;

    // JSON has a single number kind: 123.0 is the same value as 123 and reads as a uid, while the
    // text "123" is refused above.
    EXPECT_EQ(MyTeamMemberBeanDataContent::fromJson(with(member(), "uid", 123.0)).uid, 123);
    // A null upgradeTime reads as unset, although a text or a fraction in the same key is refused.
    EXPECT_FALSE(VipLevelNoticeData::fromJson(obj(R"({"currentLevel":2,"futureLevel":3,"isLevelUp":false,"upgradeTime":null})")).upgradeTime);
    EXPECT_EQ(VipLevelNoticeData::fromJson(obj(R"({"currentLevel":2,"futureLevel":3,"isLevelUp":true,"upgradeTime":7})")).upgradeTime, 7);
    EXPECT_EQ(MyTeamMemberBeanDataContent::fromJson(member()).directContributionProfitPercent, 12) << "cut, not rounded";
    // recentDateOrderCount may be missing without a refusal and stays unset, unlike currency in
    // the case above. The quantity 3.7 loses its fraction and reads as 3.
    const AiCurrentListItemDataOrderInfoList current =
        AiCurrentListItemDataOrderInfoList::fromJson(obj(R"({"currency":"usdt","overPeriod":1,"recentDate":2,"totalQuantity":3.7,"createDate":4})"));
    EXPECT_FALSE(current.recentDateOrderCount.has_value());
    EXPECT_EQ(current.totalQuantity, 3);

    // Integer against real fields of the same value.
    EXPECT_EQ(MyTeamPieChartData::fromJson(obj(R"({"directProfit":1,"indirectProfit":1,"teamProfit":1,"levelDiffProfit":1,"peerProfit":3.9,
        "directProfitPercent":1,"indirectProfitPercent":1,"teamProfitPercent":1,"levelDiffProfitPercent":1,"peerProfitPercent":1})")).peerProfit, 3);
    // The same JSON as above read into the member's record: 3.9 stays 3.9 here and became 3 there,
    // so one type cannot stand in for the other.
    EXPECT_EQ(MyTeamMemberPieChat2Data::fromJson(obj(R"({"directProfit":1,"indirectProfit":1,"teamProfit":1,"levelDiffProfit":1,"peerProfit":3.9,
        "directProfitPercent":1,"indirectProfitPercent":1,"teamProfitPercent":1,"levelDiffProfitPercent":1,"peerProfitPercent":1})")).peerProfit, 3.9);
    const MyTeamLineChart2Data line = MyTeamLineChart2Data::fromJson(obj(R"({"currentTotalProfit":1,"endDate":2,"totalProfitTrend":[{"date":5,"amount":10.6}]})"));
    const QList<QPointF> points = ChartDataProcessor::processTransactions(*line.totalProfitTrend);
    ASSERT_EQ(points.size(), 1);
    // A point is (date, amount). The trend amount 10.6 has lost its fraction by the time it is a
    // point, while the bar record below keeps 10.6.
    EXPECT_EQ(points[0], QPointF(5, 10.0));
    EXPECT_EQ(MyTeamBarChart2Data::fromJson(obj(R"({"currentDailyProfit":1,"dailyEndDate":2,"dailyProfitTrend":[{"date":5,"amount":10.6}]})"))
                  .dailyProfitTrend->first().amount, 10.6);
}

// toJsonText and fromJsonText have to undo each other, because a member is handed to the detail
// page as this text.
TEST(MyTeamRecords, MemberTravelsAsItsJsonText)
{
    const MyTeamMemberBeanDataContent m = MyTeamMemberBeanDataContent::fromJson(member());
    const QString text = m.toJsonText();
    // The capital P has to survive: JSON keys are case-sensitive, so a reader looking for these
    // names would not find lower-case ones.
    EXPECT_TRUE(text.contains(QLatin1String("\"PeerContributionProfit\":")));
    EXPECT_TRUE(text.contains(QLatin1String("\"PeerContributionProfitDiff\":")));
    // QJsonObject sorts its keys, which would put the Peer keys first. A text that opens with uid
    // and then username shows that the writer keeps an order of its own.
    EXPECT_TRUE(text.startsWith(QLatin1String("{\"uid\":123,\"username\"")));
    const std::optional<MyTeamMemberBeanDataContent> back = MyTeamMemberBeanDataContent::fromJsonText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    // 19 keys went in and 27 come out, so fields without a value are written too.
    EXPECT_EQ(m.toJson().size(), 27);

    // Text that cannot be read gives an empty optional and not an exception: nothing at all, no
    // JSON, an array where an object is needed, and an object that the strict reader refuses.
    for (const char* bad : {"", "not json", "[1]", R"({"uid":"1"})"})
        EXPECT_FALSE(MyTeamMemberBeanDataContent::fromJsonText(QString::fromUtf8(bad))) << bad;
}

TEST(MyTeamRecords, ContributionTextsFollowReferralTypeAndLevelDifference)
{
    struct Case
    {
        // QJsonValue and not a text, so that a case can hold null.
        QJsonValue referralType, vipDiff;
        const char *vip, *vipDiffText, *vipPercent, *contribution, *contributionPercent;
    };
    // DIRECT takes the direct amounts: 1234.56789 is cut to four places and grouped as
    // "1,234.5678", and 12.9 was already cut to 12 by the reader. Null and "direct" give the same
    // texts, INDIRECT takes 7.1, OTHER gets zeros. RATING takes the Peer values, where 0.00004
    // vanishes at four places and shows "0.00", and 3.456 shows "3.45%"; the other gap values take
    // the extreme amount 9 and have no percentage.
    const QList<Case> cases{
        {"DIRECT", "RATING", "1,234.5678", "-2.5000", "12.00%", "0.00", "3.45%"},
        {"INDIRECT", "RATING", "7.1000", "0.00", "0.00%", "0.00", "3.45%"},
        {"OTHER", "BURN_OUT", "0.00", "0.00", "0.00%", "9.0000", "0.00%"},
        {QJsonValue(), QJsonValue(), "1,234.5678", "-2.5000", "12.00%", "9.0000", "0.00%"},
        {"direct", "EXTREME_GAP", "1,234.5678", "-2.5000", "12.00%", "9.0000", "0.00%"},
    };
    for (const Case& c : cases) {
        QJsonObject j = member();
        // Only the two tags change from case to case, so a different text can come from nothing
        // but the tags.
        j.insert("referralType", c.referralType);
        j.insert("vipDiff", c.vipDiff);
        const MyTeamMemberBeanDataContent m = MyTeamMemberBeanDataContent::fromJson(j);
        // toString() of a null value is empty, so the null case is reported as "/".
        const QString what = c.referralType.toString() + "/" + c.vipDiff.toString();
        EXPECT_EQ(m.VipContributionProfit(), c.vip) << what.toStdString();
        EXPECT_EQ(m.VipContributionProfitDiff(), c.vipDiffText) << what.toStdString();
        EXPECT_EQ(m.VipContributionProfitPercent(), c.vipPercent) << what.toStdString();
        EXPECT_EQ(m.ContributionProfit(), c.contribution) << what.toStdString();
        EXPECT_EQ(m.ContributionProfitPercent(), c.contributionPercent) << what.toStdString();
    }
}

TEST(MyTeamRecords, OptionalReaderTakesDefaultsAndRefusesWrongKinds)
{
    const MyTeamUserProfitInfoData empty = MyTeamUserProfitInfoData::fromJson({});
    EXPECT_EQ(empty, MyTeamUserProfitInfoData{});
    const MyTeamUserProfitInfoData some = MyTeamUserProfitInfoData::fromJson(obj(R"({"uid":7.8,"levelName":"VIP2","totalEarnings":1.5,"level":null})"));
    EXPECT_EQ(some.uid, 7);
    EXPECT_EQ(some.level, 0);
    EXPECT_EQ(some.levelName, "VIP2");
    EXPECT_EQ(some.totalEarnings, 1.5);
    EXPECT_TRUE(rejects<MyTeamUserProfitInfoData>(obj(R"({"uid":"7"})")));
    EXPECT_TRUE(rejects<MyTeamUserProfitInfoData>(obj(R"({"levelName":2})")));
}

TEST(MyTeamRecords, TolerantReadersConvertAndNeverFail)
{
    using namespace team_tolerant;
    struct IntCase
    {
        QJsonValue in;
        qint64 out;
    };
    // A number is cut toward zero, so -7.9 gives -7 and not -8. A text has to be a whole number:
    // "7.5" gives 0 although the number 7.9 gives 7. The value is wrapped in an array for the
    // message because a QJsonDocument holds an array or an object, not a bare value.
    for (const IntCase& c : QList<IntCase>{{7, 7}, {7.9, 7}, {-7.9, -7}, {"7", 7}, {"7.5", 0}, {"abc", 0}, {true, 0}, {QJsonValue(), 0}})
        EXPECT_EQ(_toInt(c.in), c.out) << QJsonDocument(QJsonArray{c.in}).toJson().toStdString();
    EXPECT_EQ(_toDouble("12.5"), 12.5);
    EXPECT_EQ(_toDouble("x"), 0.0);
    EXPECT_EQ(_toDouble(QJsonValue()), 0.0);
    struct FlagCase
    {
        QJsonValue in;
        std::optional<bool> out;
    };
    // Three outcomes: true, false and unset. Case and surrounding spaces do not matter, but only
    // one and zero count as numeric flags, so 2 and "yes" are unset and not true.
    const QList<FlagCase> flags{{QJsonValue(), std::nullopt}, {true, true}, {1, true}, {1.0, true}, {0, false},
                                {"TRUE", true}, {" 1 ", true}, {"1.0", true}, {"false", false}, {"0.0", false},
                                {2, std::nullopt}, {"yes", std::nullopt}};
    for (const FlagCase& c : flags)
        EXPECT_EQ(_toBoolFlag(c.in), c.out) << QJsonDocument(QJsonArray{c.in}).toJson().toStdString();

    // One record with mixed kinds: "12" becomes 12, 9.9 becomes 9, the flag 2 stays unset, and a
    // key that is not there, such as vip3Num, becomes 0.
    const MyTeamUserMemberInfoData info =
        MyTeamUserMemberInfoData::fromJson(obj(R"({"directNum":"12","totalPerformance":"3.5","isUpDirectNum":"TRUE","isUpSelfFund":2,"selfFund":9.9})"));
    EXPECT_EQ(info.directNum, 12);
    EXPECT_EQ(info.totalPerformance, 3.5);
    EXPECT_EQ(info.isUpDirectNum, true);
    EXPECT_FALSE(info.isUpSelfFund.has_value());
    EXPECT_EQ(info.selfFund, 9);
    EXPECT_EQ(info.vip3Num, 0);
    EXPECT_EQ(info.toJson().size(), 24);
    // The unset flag has to come back as unset and not as false, or the two records would differ.
    EXPECT_EQ(MyTeamUserMemberInfoData::fromJson(info.toJson()), info);

    const MyTeamInviteDetailData invite = MyTeamInviteDetailData::fromJson(obj(R"({"isUpLine":1,"downUserNum":4.7})"));
    EXPECT_EQ(invite.isUpLine, true);
    EXPECT_EQ(invite.downUserNum, 4);
    EXPECT_FALSE(invite.isUpLine2.has_value());
}

TEST(MyTeamRecords, HandWrittenWritersKeepTheirTablesOrder)
{
    // Collects the keys in the order in which they are stored, so comparing the lists checks the
    // order as well as the presence of each key.
    const auto keysOf = [](const OrderedJson& o) {
        QStringList keys;
        for (auto it = o.begin(); it != o.end(); ++it)
            keys << QString::fromStdString(it.key());
        return keys;
    };
    struct Case
    {
        const char* what;
        OrderedJson json;
        QStringList keys;
    };
    // Default-built records are enough here, because the writers put out their whole table whether
    // a field is set or not.
    const QList<Case> cases{
        {"member statistics", MyTeamUserMemberInfoData{}.toOrderedJson(),
         {"vip4Num", "vip5Num", "directNum", "openAiNum", "lastDirectNum", "userId", "duringAiNum", "lastInDirectNum",
          "totalPerformance", "lastTotalNum", "joinAiNum", "teamVipNum", "totalNum", "inDirectNum", "selfFund", "vip6Num",
          "vip0Num", "vip3Num", "vip1Num", "vip2Num", "teamDirectNum", "isUpDirectNum", "isUpSelfFund", "isUpTotalPerformance"}},
        {"invite detail", MyTeamInviteDetailData{}.toOrderedJson(),
         {"isUpLine", "downUserNum", "totalDownUserNum", "isUpLine2", "downUserNum2", "totalDownUserNum2"}},
        {"profit summary", MyTeamUserProfitInfoData{}.toOrderedJson(),
         {"uid", "level", "levelName", "yesterdayEarnings", "thirtyDayEarnings", "totalEarnings"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(c.json), c.keys) << c.what;
    EXPECT_TRUE(MyTeamInviteDetailData{}.toOrderedJson().at("isUpLine").is_null()) << "an unset flag is written, as null";
    MyTeamUserMemberInfoData info;
    info.isUpSelfFund = false;
    // A flag set to false is written as false, which keeps it apart from the null of an unset one.
    EXPECT_EQ(info.toOrderedJson().at("isUpSelfFund"), false);
}
