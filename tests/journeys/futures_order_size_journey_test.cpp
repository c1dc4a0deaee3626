// The order size as a user types it: a market long of 1,000 USDT is confirmed as the whole contracts
// it comes to (never more than typed), exactly those contracts fill, and the position card reads them;
// a size first set with the slider and then typed goes out at the typed size.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

using Engine = SandboxFuturesEngine;

class FuturesOrderSizeJourneyTest : public JourneyTest
{
protected:
    static constexpr char kSymbol[] = "btc_usdt";

    static Decimal held()
    {
        const Engine::Position* p =
            sandboxFuturesEngine().position(Engine::Account::Ordinary, QLatin1String(kSymbol), Engine::Side::Long);
        return p ? p->size : Decimal();
    }
    static double mark() { return sandboxFuturesEngine().markPrice(QLatin1String(kSymbol)).toString().toDouble(); }
    // Opens the futures tab on BTC with a market order chosen; gives the contract's size, or 0 when the
    // form did not come up.
    double openMarketFormOnBtc()
    {
        startRunner();
        tap(QStringLiteral("bottomTab_contract"));
        if (!waitShown(QStringLiteral("futuresOrderForm"))) {
            ADD_FAILURE() << shownNames().toStdString();
            return 0;
        }
        passTourAndNotice();
        if (!QTest::qWaitFor([&] { return text(QStringLiteral("futuresHeadName")).contains(QLatin1String("BTC")); }, 10000))
            return 0;
        const Engine::Contract* c = sandboxFuturesEngine().contract(QLatin1String(kSymbol));
        if (!c)
            return 0;
        tap(QStringLiteral("futuresOrderTypeSelector"));
        tap(QStringLiteral("dropListCard1"));
        if (!waitShown(QStringLiteral("futuresMarketPrice")))
            return 0;
        return c->contractSize.toString().toDouble();
    }
    int card()
    {
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("positionName_%1").arg(i);
            if (ask({{"cmd", "reveal"}, {"name", name}}).value("ok").toBool() && text(name).contains(QLatin1String("BTC")))
                return i;
        }
        return -1;
    }
};

TEST_F(FuturesOrderSizeJourneyTest, ATypedValueIsConfirmedFilledAndHeldAsTheSameContracts)
{
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    const double size = openMarketFormOnBtc();
    ASSERT_GT(size, 0);
    const double bound = 0.05; // the contract's market bound: a market long is sized at the mark moved up by it
    type(QStringLiteral("futuresCountInputField"), QStringLiteral("1000"));
    const Decimal before = held();
    double low = mark(), high = low;
    tap(QStringLiteral("futuresBuyButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderConfirmSheet")));
    const QString confirmed = text(QStringLiteral("confirmLine_countValue"));
    const double figure = JourneyTest::figure(confirmed);
    ASSERT_TRUE(confirmed.endsWith(QLatin1String("USDT"))) << confirmed.toStdString();
    // Rounded down to the lot: never more than typed.
    EXPECT_LE(figure, 1000.0) << confirmed.toStdString();
    // The sheet holds its figure while the price moves under it.
    const double shownAt = mark();
    (void)QTest::qWaitFor([&] { return mark() != shownAt; }, 3000); // a quiet market leaves it as it was
    low = std::min({low, shownAt, mark()});
    high = std::max({high, shownAt, mark()});
    EXPECT_EQ(text(QStringLiteral("confirmLine_countValue")), confirmed);
    tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(waitRequests("POST", create, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held() > before; }, 10000)) << "no position opened";
    low = std::min(low, mark());
    high = std::max(high, mark());

    // Exactly the confirmed contracts filled: the confirmed figure is those contracts at the sizing
    // price, and one contract more would have gone over the typed value.
    const double filled = (held() - before).toString().toDouble();
    ASSERT_GT(filled, 0.0);
    EXPECT_EQ(filled, std::floor(filled)) << "whole contracts";
    const double perContractLow = size * low * (1 + bound), perContractHigh = size * high * (1 + bound);
    EXPECT_GE(figure, filled * perContractLow - 0.01) << confirmed.toStdString() << " for " << filled << " contracts";
    EXPECT_LE(figure, filled * perContractHigh + 0.01) << confirmed.toStdString() << " for " << filled << " contracts";
    EXPECT_GT((filled + 1) * perContractLow, 1000.0) << "a whole contract more would still have fitted";
    EXPECT_EQ(requests("POST", create), 1) << "sent once";

    // The card reads the position's contracts in USDT at the live price (no bound on a held position).
    const double total = held().toString().toDouble();
    int i = -1;
    QString shown;
    static const QRegularExpression number(QStringLiteral(R"(^[0-9][0-9,]*(\.[0-9]+)?$)"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        if ((i = card()) < 0)
            return false;
        const QStringList t = texts(QStringLiteral("positionCard_%1").arg(i));
        shown = t.join(QLatin1Char('|'));
        const double value = total * size * mark();
        return std::any_of(t.cbegin(), t.cend(), [&](const QString& s) {
            return number.match(s).hasMatch() && std::abs(JourneyTest::figure(s) - value) <= value * 0.01;
        });
    }, 15000)) << "the card reads " << shown.toStdString() << " for " << total << " contracts";
}

TEST_F(FuturesOrderSizeJourneyTest, ASizeSetWithTheSliderThenTypedGoesOutAtTheTypedSize)
{
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    const double size = openMarketFormOnBtc();
    ASSERT_GT(size, 0);
    // The middle of the slider is its 50 % node: the field shows the share.
    tap(QStringLiteral("futuresSlider"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("futuresCountInputField")) == QLatin1String("50%"); }, 5000))
        << text(QStringLiteral("futuresCountInputField")).toStdString();
    type(QStringLiteral("futuresCountInputField"), QStringLiteral("1000"));
    EXPECT_EQ(text(QStringLiteral("futuresCountInputField")), QStringLiteral("1000"));
    const Decimal before = held();
    tap(QStringLiteral("futuresBuyButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderConfirmSheet")));
    const double figure = JourneyTest::figure(text(QStringLiteral("confirmLine_countValue")));
    EXPECT_LE(figure, 1000.0);
    EXPECT_GT(figure, 1000.0 - size * mark() * 1.1) << "less than typed by under one contract";
    tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(waitRequests("POST", create, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held() > before; }, 10000)) << "no position opened";
    const double filled = (held() - before).toString().toDouble();
    // At the mark moved up by the market bound, 1,000 USDT is some fifteen 0.001 BTC contracts; half the
    // balance at the leverage would be thousands.
    EXPECT_LE(filled * size * mark(), 1000.0 * 1.1) << filled << " contracts";
    EXPECT_GE(filled * size * mark() * 1.1, 1000.0 - size * mark() * 1.1) << filled << " contracts";
    EXPECT_EQ(requests("POST", create), 1) << "sent once";
}

} // namespace
