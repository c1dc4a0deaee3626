// Futures as the contract list and a second account find them: every listed contract opens, the one
// without a price step keeps the limit price typed into it; and an account signed in after the demo
// sees its own empty futures account, not the demo's balance and positions.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/futures/sandbox_futures.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using Engine = SandboxFuturesEngine;

class FuturesAccountsJourneyTest : public JourneyTest
{
protected:
    void openFuturesTab()
    {
        tap(QStringLiteral("bottomTab_contract"));
        ASSERT_TRUE(waitShown(QStringLiteral("futuresOrderForm"))) << shownNames().toStdString();
        passTourAndNotice();
        ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("futuresHeadName")).contains(QLatin1String("BTC")); }, 10000));
    }
};

TEST_F(FuturesAccountsJourneyTest, TheContractWithoutAPriceStepOpensAndKeepsATypedLimitPrice)
{
    const QString xrp = QStringLiteral("xrp_usdt");
    startRunner();
    openFuturesTab();
    tap(QStringLiteral("futuresHeadSymbol"));
    ASSERT_TRUE(waitShown(QStringLiteral("selectMarketSymbolDialog"), true, 5000)) << "the picker did not open";
    const QString row = QStringLiteral("selectMarketFutureSymbolItem_") + xrp;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ask({{"cmd", "reveal"}, {"name", row}}).value("ok").toBool(); }, 10000))
        << "the picker does not list " << xrp.toStdString();
    tap(row);
    ASSERT_TRUE(waitShown(QStringLiteral("selectMarketSymbolDialog"), false));
    // The form follows only a contract whose detail it could load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("futuresHeadName")).contains(QLatin1String("XRP")); }, 10000))
        << "the form stays on " << text(QStringLiteral("futuresHeadName")).toStdString();

    // A limit price of four decimals, left for the quantity: it is the price the form keeps.
    // A limit order, the form's first kind.
    tap(QStringLiteral("futuresOrderTypeSelector"));
    tap(QStringLiteral("dropListCard0"));
    ASSERT_TRUE(waitShown(QStringLiteral("futuresPrice"))) << shownNames().toStdString();
    const QJsonObject typed = ask({{"cmd", "type"}, {"name", "futuresAmountInputField"}, {"index", 0}, {"text", "0.5123"}});
    ASSERT_TRUE(typed.value("ok").toBool()) << QJsonDocument(typed).toJson().toStdString();
    tap(QStringLiteral("futuresCountInputField"));
    type(QStringLiteral("futuresCountInputField"), QStringLiteral("20"));
    const auto price = [&] { return ask({{"cmd", "texts"}, {"name", "futuresPrice"}}).value("texts").toVariant().toStringList(); };
    // The price is rounded to its step as the focus leaves it, before the quantity is typed.
    EXPECT_TRUE(price().contains(QStringLiteral("0.5123"))) << "the typed price became " << price().join(u'|').toStdString();
}

TEST_F(FuturesAccountsJourneyTest, AnotherAccountsFuturesTabShowsItsOwnEmptyAccount)
{
    using namespace sandbox_accounts;
    // The second account has opened futures and never traded; the demo holds positions and a balance.
    SandboxAsset::of(sandbox()).book(kFriendUserId).futuresOpen = true;
    ASSERT_FALSE(sandboxFuturesEngine().positions().empty()) << "the demo account holds no positions to tell apart";
    const double demoAvailable = sandboxFuturesEngine().availableBalance(Engine::Account::Ordinary, QStringLiteral("usdt")).toString().toDouble();
    ASSERT_GT(demoAvailable, 1);

    startRunner();
    tap(QStringLiteral("homeUserButton"));
    tap(QStringLiteral("userHomeSwitchAccount"));
    ASSERT_TRUE(waitShown(QStringLiteral("switchAccountPage"))) << shownNames().toStdString();
    tap(QStringLiteral("addAccount"));
    ASSERT_TRUE(waitShown(QStringLiteral("loginFormPage")));
    type(QStringLiteral("loginAccountTextInput"), kFriendEmail);
    type(QStringLiteral("loginPasswordTextInput"), kFriendPassword);
    tap(QStringLiteral("loginNext"));
    tap(QStringLiteral("captchaSolve"));
    ASSERT_TRUE(waitShown(QStringLiteral("loginVerificationPage")));
    type(QStringLiteral("emailCodeTextInput"), kFixedCode);
    tap(QStringLiteral("verificationSubmit"));
    ASSERT_TRUE(waitShown(QStringLiteral("loginVerificationPage"), false));
    ASSERT_TRUE(waitShown(QStringLiteral("bottomTab_home")));
    const int positionReads = requests("GET", QStringLiteral("/v1/future-u/trade/position/list"));

    openFuturesTab();
    // Its positions are read (and are none), and its balance is its own 0.
    ASSERT_TRUE(waitRequests("GET", QStringLiteral("/v1/future-u/trade/position/list"), positionReads + 1));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        ask({{"cmd", "reveal"}, {"name", "futuresBalance"}});
        return figure(text(QStringLiteral("futuresBalance"))) == 0;
    }, 15000)) << "the form reads " << text(QStringLiteral("futuresBalance")).toStdString() << "; the demo has " << demoAvailable;
    EXPECT_EQ(count(QStringLiteral("positionCard_0")), 0) << "another account's positions are shown";
}

} // namespace
