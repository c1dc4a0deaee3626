// Spot as a user trades it: the trade tab past its tour and notice, a limit buy through its
// confirmation, the order in the open list beside the one the account had, and its cancel.
#include "tests/journeys/journey_fixture.h"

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
}

} // namespace
