// Spot as a user trades it: the trade tab past its tour and notice, a limit buy through its
// confirmation, the order in the open list beside the one the account had, its cancel, then a market
// sell of the same amount.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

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

// A quantity typed at a price with cents stays as typed: in its field, beside the total it makes, on
// the confirmation and in the order that fills.
TEST_F(SpotJourneyTest, ATypedQuantityAtACentPriceIsConfirmedAndFilledAsTyped)
{
    const QString order = QStringLiteral("/v1/spot/order/order");
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();

    // 2 % over the last price, with cents: a buy the next price tick fills, short of the price warning.
    const auto* btc = sandbox().simulator().find(u"btc_usdt");
    ASSERT_TRUE(btc);
    const Decimal last = Decimal::fromUnscaled(btc->price, btc->priceScale);
    const Decimal price = (last * Decimal(102)).divide(Decimal(100), 0, Decimal::Rounding::Down) + Decimal::fromString("0.33");
    const Decimal quantity = Decimal::fromString("0.05");
    const Decimal total = price * quantity;
    type(QStringLiteral("priceField"), price.toPlainString());
    type(QStringLiteral("quantityField"), QStringLiteral("0.05"));
    EXPECT_EQ(text(QStringLiteral("quantityField")), QStringLiteral("0.05"));
    EXPECT_EQ(text(QStringLiteral("totalField")), total.stripTrailingZeros().toPlainString());

    tap(QStringLiteral("submitButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("orderConfirm")));
    const QString quantityRow = texts(QStringLiteral("rowQuantity")).join(QLatin1Char('|'));
    const QString fillRow = texts(QStringLiteral("rowFillAmount")).join(QLatin1Char('|'));
    EXPECT_TRUE(quantityRow.contains(QStringLiteral("|0.05 "))) << quantityRow.toStdString();
    EXPECT_EQ(figure(fillRow.section(QLatin1Char('|'), -1)), total.toDouble()) << fillRow.toStdString();
    tap(QStringLiteral("orderConfirm"));
    ASSERT_TRUE(waitRequests("POST", order, 1));
    const QJsonObject sent = QJsonDocument::fromJson(sandbox().requests(order).last().body).object();
    EXPECT_EQ(sent.value(QStringLiteral("quantity")).toString(), QStringLiteral("0.05"));
    EXPECT_EQ(sent.value(QStringLiteral("price")).toString(), price.toPlainString());

    SandboxSpotTrading& book = SandboxSpotTrading::of(sandbox());
    const auto filled = [&]() -> const SandboxSpotTrading::Order* {
        for (const QString& user : book.knownUsers())
            for (const SandboxSpotTrading::Order& o : book.account(user).history)
                if (o.type == QLatin1String("LIMIT") && o.price == price)
                    return &o;
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return filled() != nullptr; }, 20000)) << "the buy did not fill";
    EXPECT_EQ(filled()->state, QStringLiteral("FILLED"));
    EXPECT_EQ(filled()->executedQty, quantity);
    EXPECT_EQ(filled()->tradeQuote, total);
}

// A total typed, then a level tapped in the book: the tap reprices the order, and the quantity the
// typed total gave is the one that goes out.
TEST_F(SpotJourneyTest, ATypedTotalThenABookTapGoesOutAtTheTotalsQuantity)
{
    const QString order = QStringLiteral("/v1/spot/order/order");
    startRunner();
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();
    ASSERT_TRUE(waitShown(QStringLiteral("bidRow")));

    const auto* btc = sandbox().simulator().find(u"btc_usdt");
    ASSERT_TRUE(btc);
    const Decimal last = Decimal::fromUnscaled(btc->price, btc->priceScale);
    const Decimal typedPrice = last.divide(Decimal(1), 0, Decimal::Rounding::Down) + Decimal::fromString("0.33");
    type(QStringLiteral("priceField"), typedPrice.toPlainString());
    type(QStringLiteral("totalField"), QStringLiteral("1000"));
    const QString quantity = Decimal(1000).divide(typedPrice, 4, Decimal::Rounding::Down).stripTrailingZeros().toPlainString();
    ASSERT_EQ(text(QStringLiteral("quantityField")), quantity);

    tap(QStringLiteral("bidRow"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("priceField")) != typedPrice.toPlainString(); }, 10000))
        << "the book tap did not price the form";
    const QString price = text(QStringLiteral("priceField"));
    EXPECT_EQ(text(QStringLiteral("quantityField")), quantity);
    EXPECT_EQ(text(QStringLiteral("totalField")),
              (Decimal::fromString(price) * Decimal::fromString(quantity)).stripTrailingZeros().toPlainString());

    tap(QStringLiteral("submitButton"));
    if (waitShown(QStringLiteral("orderConfirm"), true, 3000))
        tap(QStringLiteral("orderConfirm"));
    ASSERT_TRUE(waitRequests("POST", order, 1));
    const QJsonObject sent = QJsonDocument::fromJson(sandbox().requests(order).last().body).object();
    EXPECT_EQ(sent.value(QStringLiteral("quantity")).toString(), quantity);
    EXPECT_EQ(sent.value(QStringLiteral("price")).toString(), price);
}

} // namespace
