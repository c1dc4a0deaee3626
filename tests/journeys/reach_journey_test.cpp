// Screens a user reaches from the spot trade tab by tapping: the spot coupon centre from the coupon
// icon, then, back on the tab, a price alert on the pair from the K-line page's bell, created there
// and sent for that pair.
#include "tests/journeys/journey_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using ReachJourneyTest = JourneyTest;

TEST_F(ReachJourneyTest, TheSpotTabLeadsToTheCouponCentreAndToAPriceAlert)
{
    const QString summary = QStringLiteral("/v1/invite/bonus/status/summary");
    const QString add = QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/add");
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();

    // The coupon icon counts the coupons waiting and opens the spot centre.
    ASSERT_TRUE(ask({{"cmd", "reveal"}, {"name", "spotCouponsEntry"}}).value("ok").toBool()) << shownNames().toStdString();
    ASSERT_TRUE(waitShown(QStringLiteral("spotCouponsCount"))) << "the demo account has spot coupons to claim";
    const int asked = requests("GET", summary);
    tap(QStringLiteral("spotCouponsEntry"));
    ASSERT_TRUE(waitShown(QStringLiteral("couponTabPage"))) << shownNames().toStdString();
    EXPECT_TRUE(texts(QStringLiteral("couponTabAppBar")).contains(QStringLiteral("Spot Coupon")));
    EXPECT_TRUE(waitRequests("GET", summary, asked + 1)) << "the centre counts its tabs";
    tap(QStringLiteral("commonAppBarBack"));
    ASSERT_TRUE(waitShown(QStringLiteral("couponTabPage"), false));

    // The K-line page's bell: a new alert on the pair, created there.
    tap(QStringLiteral("klineLink"));
    ASSERT_TRUE(waitShown(QStringLiteral("kLineMainPage"))) << shownNames().toStdString();
    tap(QStringLiteral("klinePriceAlert"));
    ASSERT_TRUE(waitShown(QStringLiteral("priceWarningCreatePage"))) << shownNames().toStdString();
    EXPECT_TRUE(texts(QStringLiteral("priceWarningCreateAppBar")).contains(QStringLiteral("Price Alerts")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("priceWarningCreateHeaderPair")).contains(QLatin1String("BTC")); }, 10000))
        << "header: " << text(QStringLiteral("priceWarningCreateHeaderPair")).toStdString();
    type(QStringLiteral("priceWarningValueField"), QStringLiteral("12345"));
    tap(QStringLiteral("priceWarningCreateSubmit"));
    ASSERT_TRUE(waitRequests("POST", add, 1));
    EXPECT_EQ(requests("POST", add), 1);
    const QJsonObject sent = QJsonDocument::fromJson(sandbox().requests(add).last().body).object();
    EXPECT_EQ(sent.value(QStringLiteral("bizType")).toString(), QStringLiteral("SPOT"));
    EXPECT_GT(sent.value(QStringLiteral("symbolId")).toInteger(), 0) << "the bell named the pair";
    EXPECT_EQ(sent.value(QStringLiteral("price")).toDouble(), 12345.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("priceWarningValueField")).isEmpty(); }, 10000))
        << "a created alert empties the field";
}

} // namespace
