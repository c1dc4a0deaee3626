// Spot as a user trades it: the trade tab past its tour and notice, a limit buy through its
// confirmation, the order in the open list beside the one the account had, its cancel, then a market
// sell of the same amount.
#include "tests/journeys/journey_fixture.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using SpotJourneyTest = JourneyTest;

TEST_F(SpotJourneyTest, ALimitBuyIsListedOnceAndCancelled)
{
    const QString order = QStringLiteral("/v1/spot/order/order");
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    // The first visit shows the trading tour over the maintenance notice.
    passTourAndNotice();
    ASSERT_TRUE(waitShown(QStringLiteral("openOrderRow")));
    const int before = count(QStringLiteral("openOrderRow"));

    type(QStringLiteral("priceField"), QStringLiteral("30000"));
    type(QStringLiteral("quantityField"), QStringLiteral("0.01"));
    tap(QStringLiteral("submitButton"));
    tap(QStringLiteral("orderConfirm"));
    ASSERT_TRUE(waitRequests("POST", order, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(QStringLiteral("openOrderRow")) == before + 1; }, 20000));
    EXPECT_EQ(requests("POST", order), 1);

    int row = -1;
    for (int i = 0; i <= before && row < 0; ++i) {
        const QString texts = this->texts(QStringLiteral("openOrderRow"), i).join(QLatin1Char('|'));
        if (texts.contains(QStringLiteral("30,000")) || texts.contains(QStringLiteral("30000")))
            row = i;
    }
    ASSERT_GE(row, 0) << "no open order at 30,000";
    tap(QStringLiteral("cancelOrder"), row);
    // Cancelling may ask first.
    if (waitShown(QStringLiteral("okDialogOk"), true, 3000))
        tap(QStringLiteral("okDialogOk"));
    ASSERT_TRUE(waitRequests("DELETE", order, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(QStringLiteral("openOrderRow")) == before; }, 20000))
        << "the cancelled order stays listed";

    // A market sell: the side, then the type from its sheet; the order goes out once with no price.
    tap(QStringLiteral("sideSell"));
    tap(QStringLiteral("orderTypeBox"));
    tap(QStringLiteral("orderTypeRow1"));
    ASSERT_TRUE(waitShown(QStringLiteral("orderTypeSelectDialog"), false));
    // The market form takes the amount in USDT: 100 of it is a sell of about 0.0015 BTC.
    type(QStringLiteral("quantityField"), QStringLiteral("100"));
    tap(QStringLiteral("submitButton"));
    if (waitShown(QStringLiteral("orderConfirm"), true, 3000))
        tap(QStringLiteral("orderConfirm"));
    ASSERT_TRUE(waitRequests("POST", order, 2));
    EXPECT_EQ(requests("POST", order), 2);
    const QList<SandboxRecord> sent = sandbox().requests(order);
    QByteArray body;
    for (const SandboxRecord& r : sent)
        if (r.method == "POST")
            body = r.body;
    const QJsonObject sell = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(sell.value(QStringLiteral("side")).toString(), QStringLiteral("SELL")) << body.constData();
    EXPECT_EQ(sell.value(QStringLiteral("type")).toString(), QStringLiteral("MARKET")) << body.constData();
    const double sold = sell.value(QStringLiteral("quantity")).toString().toDouble();
    EXPECT_TRUE(sold > 0.0014 && sold < 0.0017) << body.constData();
    EXPECT_EQ(count(QStringLiteral("openOrderRow")), before) << "a market order fills at once";
}

// The Confirm of the order sheet sits over the bottom tabs: the second tap of a double tap on it
// comes while the sheet closes and lands on nothing, so no tab opens and one order goes out.
TEST_F(SpotJourneyTest, ADoubleTapOnTheClosingConfirmLandsNowhere)
{
    const QString order = QStringLiteral("/v1/spot/order/order");
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();
    type(QStringLiteral("priceField"), QStringLiteral("30000"));
    type(QStringLiteral("quantityField"), QStringLiteral("0.01"));
    tap(QStringLiteral("submitButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("orderConfirm")));
    // The double tap comes once the sheet is up: ticking the box and clearing it again waits out the
    // sheet's opening guard as a user does.
    tap(QStringLiteral("noTipsReset"));
    tap(QStringLiteral("noTipsReset"));
    const QJsonObject answer = ask({{"cmd", "doubleTap"}, {"name", "orderConfirm"}, {"until", "futuresOrderForm"}});
    ASSERT_TRUE(answer.value("ok").toBool()) << QJsonDocument(answer).toJson().constData();
    ASSERT_TRUE(waitRequests("POST", order, 1));
    EXPECT_FALSE(waitShown(QStringLiteral("futuresOrderForm"), true, 3000)) << "the second tap opened the futures tab";
    EXPECT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    EXPECT_EQ(requests("POST", order), 1);
}

} // namespace
