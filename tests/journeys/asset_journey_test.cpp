// Assets as a user moves money between accounts: the Overview's total is what the sandbox holds for
// the user, before and after a transfer, and the transfer goes once. The list shows the spot,
// futures, AI and card accounts; the total also counts the earn and prepaid-card accounts.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"

#include <QTest>

namespace {

class AssetJourneyTest : public JourneyTest
{
protected:
    // What the total holds beyond the listed rows, as the sandbox books it.
    double unlisted()
    {
        constexpr qint64 demo = 10000000001;
        EXPECT_TRUE(sandboxIsDemoUser(sandbox(), demo));
        return overviewUnlisted(demo);
    }
};

TEST_F(AssetJourneyTest, TheOverviewAddsUpBeforeAndAfterATransfer)
{
    const QString transfer = QStringLiteral("/v1/spot/fund/balance/transfer");
    startRunner();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
    std::pair<double, double> figures;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (figures = overviewTotalAndRows()).second > 0; }, 20000)) << shownNames().toStdString();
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
        figures = overviewTotalAndRows();
        return figures.second > 0 && qAbs(figures.first - figures.second - unlisted()) < 0.011;
    }, 15000);
    EXPECT_TRUE(addsUp) << "after the transfer the total reads " << figures.first << " and the accounts "
                        << figures.second + unlisted();
    EXPECT_EQ(requests("POST", transfer), 1);
}

} // namespace
