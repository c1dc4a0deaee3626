// What the AI team page, its lists and the team order detail show, from records alone.
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_team_order_detail_page_controller.h"
#include "features/ai/controller/team_share_invite_controller.h"

#include <QDateTime>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds one base member record and lays the given fields over it, so each test spells out only
// what differs. The base mixes plain numbers with numeric text, such as teamNum 12 and
// selfPerformance "1234.567", and so exercises the lenient reading of both.
MyTeamMemberBeanDataContent member(QJsonObject extra)
{
    QJsonObject j{{"uid", 8101}, {"username", "noah8101@ravu.test"}, {"nickName", ""}, {"level", 7}, {"referralType", "INDIRECT"},
                  {"contributionProfit", "12.345678"}, {"contributionProfitDiff", "-0.5"}, {"contributionProfitDiffPercent", "-3.1"},
                  {"teamNum", 12}, {"selfPerformance", "1234.567"}, {"teamPerformance", 0}};
    // Inserting an existing key replaces its value, so the extra fields win; new keys such as
    // vipDiff are added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        j.insert(it.key(), it.value());
    return MyTeamMemberBeanDataContent::fromJson(j, AiReadMode::lenient);
}

} // namespace

// A target of 0 must give 0 and not a division by zero. Only the upper end is limited: 300 of 200
// stops at 1, while -20 of 200 stays at -0.1.
TEST(AiTeamPageRules, ProgressIsTheShareOfTheTargetAtMostOne)
{
    const std::tuple<double, double, double> cases[] = {{50, 0, 0}, {50, 200, 0.25}, {300, 200, 1}, {200, 200, 1}, {-20, 200, -0.1}};
    for (const auto& [current, target, progress] : cases)
        EXPECT_DOUBLE_EQ(AIAssetController::calculateProgress(current, target), progress) << current << "/" << target;
}

// The inputs are chosen so that cutting and rounding differ: 1234.567 would round to 1,234.57 but
// must show 1,234.56.
TEST(AiTeamPageRules, PerformanceFiguresAreCutAndYesterdaysSumAddsBothKinds)
{
    const AiTeamPerformanceCard card = AIAssetController::performanceCard(
        QJsonObject{{"totalPerformance", "1234.567"}, {"demandFund", 0.005}, {"yesDemandFund", "1.105"}}, std::nullopt);
    EXPECT_EQ(card.totalPerformance, "1,234.56");
    EXPECT_EQ(card.demandFund, "0.00500000") << "below a cent the figure keeps 8 decimals";
    EXPECT_EQ(card.fixFund, "0.00") << "absent";
    // Only one of the two kinds is given, so the other counts as 0 and the sum of 1.105 is cut to
    // 1.10.
    EXPECT_EQ(card.yesterdayNew, "1.10");
    EXPECT_EQ(card.incomeTotal, "0.00") << "no balances yet";
    EXPECT_EQ(card.income30d, "0.00");

    // The balances also mix numbers and text, and the 30 day figure is left out to show that an
    // absent one reads 0.00.
    AIAssetResponse balances = AIAssetResponse::fromJson(QJsonObject{
        {"teamIncomeAnalysis", QJsonObject{{"total", "8800.129"}, {"yesterdayIncome", 18.4}, {"last7DaysIncome", "96"}}}});
    // With an empty performance object the income figures must still come through, since they
    // depend on the balances alone.
    const AiTeamPerformanceCard income = AIAssetController::performanceCard({}, balances);
    EXPECT_EQ(income.incomeTotal, "8,800.12");
    EXPECT_EQ(income.incomeYesterday, "18.40");
    EXPECT_EQ(income.income7d, "96.00");
    EXPECT_EQ(income.income30d, "0.00");
}

TEST(AiTeamPageRules, MemberCardsNameTagAndSignTheirFigures)
{
    const QVariantMap fall = AIAssetController::teamMemberRow(member({}));
    EXPECT_EQ(fall.value("name"), "noah8101@ravu.test") << "no remark: the account name";
    EXPECT_TRUE(fall.value("tags").toList().isEmpty()) << "no level difference: no tags";
    // Profit keeps four decimals and is cut: 12.345678 would round to 12.3457.
    EXPECT_EQ(fall.value("profit"), "12.3456");
    EXPECT_EQ(fall.value("change"), "-0.5000(-3.1%)");
    EXPECT_TRUE(fall.value("fall").toBool());
    EXPECT_EQ(fall.value("selfPerformance"), "1,234.56 USDT");
    EXPECT_EQ(fall.value("teamPerformance"), "0.00 USDT");
    EXPECT_EQ(fall.value("uid"), "8101");

    // A nickname replaces the account name. A change of exactly zero is not a fall, and it shows
    // two decimals where -0.5 shows four.
    const QVariantMap flat = AIAssetController::teamMemberRow(
        member({{"nickName", "cousin"}, {"vipDiff", "RATING"}, {"contributionProfitDiff", 0}, {"contributionProfitDiffPercent", 0}}));
    EXPECT_EQ(flat.value("name"), "cousin");
    EXPECT_EQ(flat.value("change"), "0.00(0%)");
    EXPECT_FALSE(flat.value("fall").toBool());
    // The base record already carries the INDIRECT referral type yet had no tags above, so it is
    // the level difference that brings both tags out.
    EXPECT_EQ(flat.value("tags").toList().size(), 2) << "the referral type and the level difference";
}

TEST(AiTeamPageRules, OrderCardsShowMintedOrPaidAmountsStatusAndLocalTime)
{
    // The empty remark makes the card fall back to the user name. Product type 1 takes its amount
    // from quantity, in USDQ and cut to four decimals.
    const TeamOrderItems minted = TeamOrderItems::fromJson(QJsonObject{{"userId", 8102}, {"userName", "liam"}, {"remark", ""},
                                                                       {"productType", 1}, {"quantity", 1234.56789}, {"orderStatus", 1},
                                                                       {"overPeriod", 12}, {"hostingPeriod", 30}},
                                                           AiReadMode::lenient);
    const QVariantMap m = AIAssetController::teamOrderRow(minted);
    EXPECT_EQ(m.value("name"), "liam");
    EXPECT_EQ(m.value("amount"), "1,234.5678 USDQ");
    EXPECT_EQ(m.value("status"), AIAssetController::teamOrderStatusText(1));
    EXPECT_EQ(m.value("period"), "12/30");
    // Other product types show the paid amount with the currency in capitals, and a remark serves
    // as the name.
    const TeamOrderItems paid = TeamOrderItems::fromJson(
        QJsonObject{{"remark", "cousin"}, {"productType", 0}, {"currencyQuantity", 0.5}, {"currency", "btc"}}, AiReadMode::lenient);
    const QVariantMap p = AIAssetController::teamOrderRow(paid);
    EXPECT_EQ(p.value("name"), "cousin");
    EXPECT_EQ(p.value("amount"), "0.5 BTC");
    // Every status tried here other than 1 must read like status 0.
    for (qint64 status : {0, 2, -1})
        EXPECT_EQ(AIAssetController::teamOrderStatusText(status), AIAssetController::teamOrderStatusText(0)) << status;
    // Without this check the loop above would also pass if all statuses shared one text.
    EXPECT_NE(AIAssetController::teamOrderStatusText(1), AIAssetController::teamOrderStatusText(0));

    // The moment is built from local time, so the expected text does not depend on the time zone
    // of the machine running the test.
    const qint64 ms = QDateTime(QDate(2023, 11, 4), QTime(2, 3, 9)).toMSecsSinceEpoch();
    EXPECT_EQ(AIAssetController::formatTimestamp(QString::number(ms)), "2023/11/04 02:03:09");
    // Text that is no number, or a number too large for a date, comes back unchanged.
    EXPECT_EQ(AIAssetController::formatTimestamp("abc"), "abc");
    EXPECT_EQ(AIAssetController::formatTimestamp("99999999999999999"), "99999999999999999") << "beyond any date";
}

TEST(AiTeamPageRules, TheOrderDetailShowsTheMintingRowsOnlyForMintingOrders)
{
    const AiOrderInfoEntity minting = AiOrderInfoEntity::fromJson(
        QJsonObject{{"productName", "AI Mint 30"}, {"productType", 1}, {"overPeriod", 12}, {"hostingPeriod", 30}, {"totalRate", "6.5"},
                    {"grade", 2}, {"currencyQuantity", "1234.567"}, {"currency", "usdt"}, {"autoRenewal", true}, {"createTime", 0}},
        AiReadMode::lenient);
    // The order id is passed beside the record, because the view takes it from the route and not
    // from the answer.
    const AiTeamOrderView m = AITeamOrderDetailPageController::orderView(minting, "42");
    EXPECT_TRUE(m.minting);
    EXPECT_EQ(m.tag, "12/30");
    EXPECT_EQ(m.rate, "6.5% APY");
    EXPECT_EQ(m.managed, "1,234.56");
    EXPECT_EQ(m.currency, "USDT");
    EXPECT_TRUE(m.maturity.startsWith("1970/01/01 00:00:00 ")) << "an absent end reads as the epoch, in UTC";
    EXPECT_EQ(m.orderTime, "1970/01/01 00:00:00");

    // Leaves out the product name and uses a type other than 1, which leads to the substitute
    // title and the rate with the tier in front.
    const AiOrderInfoEntity flexible = AiOrderInfoEntity::fromJson(
        QJsonObject{{"hostingPeriod", 90}, {"overPeriod", 3}, {"productType", 0}, {"grade", 2}, {"totalRate", "1.2"},
                    {"createTime", 1'700'000'000'000LL}},
        AiReadMode::lenient);
    const AiTeamOrderView f = AITeamOrderDetailPageController::orderView(flexible, "0");
    EXPECT_FALSE(f.minting);
    EXPECT_EQ(f.title, "AI 90D") << "no product name";
    EXPECT_EQ(f.rate, QString::fromUtf8("\u7B2C2\u68631.2% APY")) << "the tier mark is fixed text in every language";
    EXPECT_EQ(f.orderTime, "2023/11/14 22:13:20");
}

// Calls readArguments directly and never onInit, so no router and no request is involved.
TEST(AiTeamPageRules, TheOrderDetailReadsItsRecordLeniently)
{
    AITeamOrderDetailPageController c;
    // Passes the record as a JSON object, with a numeric product id that must come back as text.
    c.readArguments(QVariantMap{{"mDetail", QJsonObject{{"productId", 3}, {"userName", "mia"}}}});
    EXPECT_EQ(c.orderId(), "0") << "no id";
    EXPECT_EQ(c.userId(), 0);
    EXPECT_EQ(c.productId(), "3");
    // The same controller now gets a variant map with ids as text; a second call must replace the
    // values of the first.
    c.readArguments(QVariantMap{{"mDetail", QVariantMap{{"id", "7300000000042"}, {"userId", "8100"}}}});
    EXPECT_EQ(c.orderId(), "7300000000042");
    EXPECT_EQ(c.userId(), 8100);
}

TEST(AiTeamPageRules, TeamPostersShowYesterdaysFiguresCutAndCompact)
{
    // The keys select the poster: the first and third figures are USDT amounts, the second is a
    // percentage.
    const QList<inviteBannerEntity> banners =
        TeamShareInviteController::teamBanners(QJsonObject{{"1", 1234.5}, {"2", "12.5"}, {"3", 2345678}});
    // Stops the test here on a wrong count, since the indexed reads below need three entries.
    ASSERT_EQ(banners.size(), 3);
    EXPECT_EQ(banners.at(0).numStr, "1.23K USDT");
    EXPECT_EQ(banners.at(1).numStr, "12.50%!");
    // Compact figures are cut too: 2345678 would round to 2.35M.
    EXPECT_EQ(banners.at(2).numStr, "2.34M USDT");
    EXPECT_EQ(banners.at(0).imgPath, "ai_team_share_1");
    EXPECT_NE(banners.at(0).globalKey, banners.at(1).globalKey);

    // Compact figures drop trailing zeros (10000 gives "10K") and go by magnitude, so -1500 is
    // shortened as well. Unreadable text becomes 0.00, but "--" passes through as it is.
    const std::pair<QJsonValue, const char*> figures[] = {
        {QJsonValue(10000), "10K"}, {QJsonValue(-1500), "-1.5K"}, {QJsonValue("abc"), "0.00"}, {QJsonValue(), "0.00"},
        {QJsonValue("--"), "--"}, {QJsonValue(5.256), "5.25"}};
    for (const auto& [value, shown] : figures) {
        QJsonObject o;
        // A null value in the table stands for a missing key, so nothing is inserted.
        if (!value.isNull())
            o.insert("1", value);
        EXPECT_EQ(TeamShareInviteController::figure(o, "1"), shown) << value.toVariant().toString().toStdString();
    }
}
