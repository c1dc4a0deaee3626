// Two accounts on one phone: signed in as the demo account, the user adds a second account from the
// account switcher, then switches back and forth. After each switch the Assets Overview is the
// account's own (its total is its rows plus what that account holds beyond them), and the spot tab,
// opened before the first switch, still shows the balances the server pushes for the account now
// signed in.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QTest>

namespace {

constexpr qint64 kDemoId = 10000000001;

class AccountSwitchJourneyTest : public JourneyTest
{
protected:
    // Prices hold still: the demo's earn coins are valued at them, and the Overview the app read is
    // compared with the sandbox's books a moment later.
    SandboxServer::Options sandboxOptions() const override
    {
        SandboxServer::Options o = JourneyTest::sandboxOptions();
        o.tickMs = 0;
        return o;
    }
    void SetUp() override
    {
        JourneyTest::SetUp();
        ASSERT_TRUE(sandboxIsDemoUser(sandbox(), kDemoId));
        // The second account holds far more beyond its rows than the demo does, so neither account's
        // Overview adds up with the other's figures; with a first deposit it shows the total.
        SandboxAsset& asset = SandboxAsset::of(sandbox());
        asset.book(sandbox_accounts::kFriendUserId).firstDeposit = true;
        asset.setAccount(sandbox_accounts::kFriendUserId, QStringLiteral("FINANCE"), Decimal::fromString("50000"));
    }

    // The Overview adds up for the user, waited for: a moment after a switch may show the reload's
    // figures coming in.
    void expectOwnOverview(qint64 userId, const char* who)
    {
        tap(QStringLiteral("bottomTab_asset"));
        ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << who << ": " << shownNames().toStdString();
        const double unlisted = overviewUnlisted(userId);
        std::pair<double, double> figures;
        const bool own = QTest::qWaitFor([&] {
            figures = overviewTotalAndRows();
            return figures.second > 0 && qAbs(figures.first - figures.second - unlisted) < 0.011;
        }, 20000);
        EXPECT_TRUE(own) << who << ": the Overview reads " << figures.first << " over rows of " << figures.second
                         << "; the account holds " << unlisted << " beyond its rows";
    }

    // The listen key under which the server holds the user's spot balance channel, or "".
    QString balanceKey(qint64 userId)
    {
        for (const auto& c : sandbox().connections(SandboxSocketKind::SpotPrivate))
            for (const auto& [name, key] : c.subscriptions)
                if (name == QLatin1String("balance") && sandboxTokenUserId(sandbox(), key) == userId)
                    return key;
        return {};
    }

    // The server books and pushes a new USDT balance for the user; the spot form shows it as available.
    void expectPushedBalance(qint64 userId, const char* amount, const char* who)
    {
        tap(QStringLiteral("bottomTab_trade"));
        ASSERT_TRUE(waitShown(QStringLiteral("availableText")));
        QString key;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(key = balanceKey(userId)).isEmpty(); }, 20000))
            << who << ": the balance channel is never followed";
        // The book agrees with the push, so a reload of the balances reads the same.
        SandboxSpotTrading::Holding& usdt = SandboxSpotTrading::of(sandbox()).account(key).coins[QStringLiteral("usdt")];
        usdt.total = Decimal::fromString(amount) + usdt.frozen;
        sandbox().pushSpotBalance(QStringLiteral("usdt"), usdt.total.toPlainString(true), usdt.frozen.toPlainString(true), key);
        const double expected = QString::fromLatin1(amount).toDouble();
        EXPECT_TRUE(QTest::qWaitFor([&] { return figure(text(QStringLiteral("availableText"))) == expected; }, 15000))
            << who << ": the pushed balance never shows; the form reads " << text(QStringLiteral("availableText")).toStdString();
    }

    void openSwitcher(const QString& signedIn)
    {
        tap(QStringLiteral("bottomTab_home"));
        tap(QStringLiteral("homeUserButton"));
        tap(QStringLiteral("userHomeSwitchAccount"));
        ASSERT_TRUE(waitShown(QStringLiteral("switchAccountPage"))) << "shown: " << shownNames().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("currentAccountName")) == signedIn; }, 10000))
            << "the switcher names " << text(QStringLiteral("currentAccountName")).toStdString();
    }

    void switchToOther()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return count(QStringLiteral("otherAccountRow")) == 1; }, 10000))
            << "shown: " << shownNames().toStdString();
        tap(QStringLiteral("otherAccountRow"));
        ASSERT_TRUE(waitShown(QStringLiteral("switchAccountPage"), false)) << "the switcher stays";
        ASSERT_TRUE(waitShown(QStringLiteral("bottomTab_home")));
    }
};

TEST_F(AccountSwitchJourneyTest, EachAccountSeesItsOwnAssetsAndBalancePushesAfterASwitch)
{
    using namespace sandbox_accounts;
    startRunner();
    // The spot tab first, so it lives through the switches.
    tap(QStringLiteral("bottomTab_trade"));
    ASSERT_TRUE(waitShown(QStringLiteral("spotTradeLeftWidget")));
    passTourAndNotice();
    expectPushedBalance(kDemoId, "4321.5", "the demo");
    expectOwnOverview(kDemoId, "the demo");
    passTourAndNotice();

    // Add Account: the second account signs in over the first, with its e-mail code.
    openSwitcher(kDemoEmail);
    EXPECT_TRUE(waitShown(QStringLiteral("noOtherAccounts")));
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
    expectOwnOverview(kFriendUserId, "the second account");
    expectPushedBalance(kFriendUserId, "5432.25", "the second account");

    // Back to the demo from the switcher's list, then to the second account again.
    openSwitcher(kFriendEmail);
    switchToOther();
    expectOwnOverview(kDemoId, "the demo, switched back to");
    expectPushedBalance(kDemoId, "6543.75", "the demo, switched back to");

    openSwitcher(kDemoEmail);
    switchToOther();
    expectPushedBalance(kFriendUserId, "7654.5", "the second account, switched to again");
    expectOwnOverview(kFriendUserId, "the second account, switched to again");
}

} // namespace
