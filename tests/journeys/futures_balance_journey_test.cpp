// The futures balance as a user watches it: the form's "Available" is the account's figure and
// follows an order and a margin change; the margin sheet's maximum is the same figure and an amount
// typed over it reads as that maximum before anything is sent; the assets tab shows the same wallet.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/futures/sandbox_futures.h"

#include <QJsonDocument>
#include <QTest>
#include <cmath>

namespace {

using Engine = SandboxFuturesEngine;

class FuturesBalanceJourneyTest : public JourneyTest
{
protected:
    static double available()
    {
        return sandboxFuturesEngine().availableBalance(Engine::Account::Ordinary, QStringLiteral("usdt")).toString().toDouble();
    }
    // The form's figure is the account's (to the cent it is shown at) for the whole of waitMs.
    bool formFollows(int waitMs)
    {
        // The position cards may have scrolled the form away.
        return QTest::qWaitFor([&] {
            ask({{"cmd", "reveal"}, {"name", "futuresBalance"}});
            return std::abs(figure(text(QStringLiteral("futuresBalance"))) - available()) < 0.01;
        }, waitMs);
    }
    const Engine::Position* btcLong()
    {
        return sandboxFuturesEngine().position(Engine::Account::Ordinary, QStringLiteral("btc_usdt"), Engine::Side::Long);
    }
    int btcCard()
    {
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("positionName_%1").arg(i);
            if (ask({{"cmd", "reveal"}, {"name", name}}).value("ok").toBool() && text(name).contains(QLatin1String("BTC")))
                return i;
        }
        return -1;
    }
};

TEST_F(FuturesBalanceJourneyTest, TheFormMarginSheetAndAssetsReadOneBalanceThatMovesWithOrdersAndMargin)
{
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    const QString margin = QStringLiteral("/v1/future-u/trade/position/margin");
    startRunner();
    tap(QStringLiteral("bottomTab_contract"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderForm"))) << shownNames().toStdString();
    passTourAndNotice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("futuresHeadName")).contains(QLatin1String("BTC")); }, 10000));
    ASSERT_TRUE(formFollows(15000)) << "the form reads " << text(QStringLiteral("futuresBalance")).toStdString() << " against "
                                    << available();
    const double first = available();

    // A market long: the margin it takes leaves the form's figure, and the figure stays the account's
    // through the balance pushes that follow.
    tap(QStringLiteral("futuresOrderTypeSelector"));
    tap(QStringLiteral("dropListCard1"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresMarketPrice")));
    type(QStringLiteral("futuresCountInputField"), QStringLiteral("600"));
    tap(QStringLiteral("futuresBuyButton"));
    tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(waitRequests("POST", create, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return available() < first - 1; }, 10000)) << "the order took no margin";
    ASSERT_TRUE(formFollows(10000)) << "after the order the form reads " << text(QStringLiteral("futuresBalance")).toStdString()
                                    << " against " << available();
    const bool strayed = QTest::qWaitFor([&] { return std::abs(figure(text(QStringLiteral("futuresBalance"))) - available()) >= 0.01; }, 6000);
    EXPECT_FALSE(strayed) << "the form moved off the account to " << text(QStringLiteral("futuresBalance")).toStdString();

    // The margin sheet of the BTC long: its maximum to add is the same figure.
    const int card = btcCard();
    ASSERT_GE(card, 0);
    ASSERT_TRUE(btcLong() && btcLong()->isolated);
    const Decimal before = btcLong()->isolatedMargin;
    tap(QStringLiteral("positionMarginPlus"), card);
    ASSERT_TRUE(waitShown(QStringLiteral("futuresAdjustMarginDialog")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(figure(text(QStringLiteral("marginMax"))) - available()) < 0.01; }, 10000))
        << "Max. Open reads " << text(QStringLiteral("marginMax")).toStdString() << " against " << available();

    // Far more than that, as a slip of the finger types it: the field reads the maximum and nothing goes out.
    type(QStringLiteral("marginAmountInput"), QStringLiteral("99999999"));
    const QString most = text(QStringLiteral("marginMax")).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','));
    EXPECT_EQ(text(QStringLiteral("marginAmountInput")), most);
    EXPECT_EQ(requests("POST", margin), 0);

    // Ten added: the position holds ten more and the form's figure is ten less.
    type(QStringLiteral("marginAmountInput"), QStringLiteral("10"));
    const double beforeMargin = available();
    tap(QStringLiteral("marginConfirm"));
    ASSERT_TRUE(waitRequests("POST", margin, 1));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresAdjustMarginDialog"), false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return btcLong() && btcLong()->isolatedMargin == before + Decimal(10); }, 10000));
    EXPECT_NEAR(available(), beforeMargin - 10, 0.5);
    EXPECT_TRUE(formFollows(10000)) << "after the margin change the form reads " << text(QStringLiteral("futuresBalance")).toStdString()
                                    << " against " << available() << "; shown: " << shownNames().toStdString();

    // The assets tab's futures wallet is the account's wallet.
    const double wallet = sandboxFuturesEngine().wallet(Engine::Account::Ordinary, QStringLiteral("usdt")).toString().toDouble();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("assetTabBar")));
    passTourAndNotice(3000);
    tap(QStringLiteral("assetTabLabel2"));
    ASSERT_TRUE(waitShown(QStringLiteral("futureWallet0"))) << shownNames().toStdString();
    double shown = qQNaN();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (const QString& t : texts(QStringLiteral("futureWallet0")))
            if (!std::isnan(figure(t)))
                shown = figure(t);
        return std::abs(shown - wallet) < 0.01;
    }, 10000)) << "the assets tab's wallet reads " << shown << " against " << wallet;
}

} // namespace
