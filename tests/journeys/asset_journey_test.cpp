// Assets as a user moves money between accounts: the Overview's total is what the sandbox holds for
// the user, before and after a transfer, and the transfer goes once. The list shows the spot,
// futures, AI and card accounts; the total also counts the earn and prepaid-card accounts.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include <QRegularExpression>
#include <QTest>

namespace {

class AssetJourneyTest : public JourneyTest
{
protected:
    static double number(QString text)
    {
        text.remove(QLatin1Char(','));
        static const QRegularExpression figure(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
        const auto m = figure.match(text);
        return m.hasMatch() ? m.captured().toDouble() : qQNaN();
    }
    // The Overview's total beside the sum of its account rows.
    std::pair<double, double> totalAndSum()
    {
        const double total = number(text(QStringLiteral("overviewTotalFigure")));
        double sum = 0;
        for (const QString& name : shownNames().split(QLatin1Char(' ')))
            if (name.startsWith(QLatin1String("overviewRowAmount_")))
                sum += number(text(name));
        return {total, sum};
    }
    // What the total holds beyond the listed rows, as the sandbox books it.
    double unlisted()
    {
        constexpr qint64 demo = 10000000001;
        EXPECT_TRUE(sandboxIsDemoUser(sandbox(), demo));
        auto& accounts = SandboxAsset::of(sandbox()).book(demo).accountUsdt;
        return (accounts[QStringLiteral("FINANCE")] + accounts[QStringLiteral("ravu_CARD")]).toDouble();
    }
};

TEST_F(AssetJourneyTest, TheOverviewAddsUpBeforeAndAfterATransfer)
{
    const QString transfer = QStringLiteral("/v1/spot/fund/balance/transfer");
    startRunner();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
    std::pair<double, double> figures;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (figures = totalAndSum()).second > 0; }, 20000)) << shownNames().toStdString();
    EXPECT_NEAR(figures.first, figures.second + unlisted(), 0.011) << "the accounts do not add up to the total";
    // The account tour comes once the currency selector is drawn.
    passTourAndNotice();

    // Into the futures account, from its own tab (the overview's Transfer starts from futures, which the
    // demo's futures bonus with open positions holds).
    tap(QStringLiteral("assetTabLabel2"));
    tap(QStringLiteral("futureAction_transfer"));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(QStringLiteral("transferFromRow")).contains(QStringLiteral("Spot")); }, 10000));
    type(QStringLiteral("transferAmountField"), QStringLiteral("10"));
    tap(QStringLiteral("transferConfirm"));
    ASSERT_TRUE(waitRequests("POST", transfer, 1));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage"), false)) << "the transfer page stays: " << shownNames().toStdString();
    tap(QStringLiteral("assetTabLabel0"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure")));
    // The figures come back from the reload together; a moment in between may show the old total.
    const bool addsUp = QTest::qWaitFor([&] {
        figures = totalAndSum();
        return figures.second > 0 && qAbs(figures.first - figures.second - unlisted()) < 0.011;
    }, 15000);
    EXPECT_TRUE(addsUp) << "after the transfer the total reads " << figures.first << " and the accounts "
                        << figures.second + unlisted();
    EXPECT_EQ(requests("POST", transfer), 1);
}

} // namespace
