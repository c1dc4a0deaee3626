// A transfer as a user starts it from the assets Overview: the page opens Futures → Spot, the user
// swaps it to Spot → Futures, types an amount and confirms once; the money lands in futures.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/asset/sandbox_asset.h"

#include <QTest>

namespace {

using TransferJourneyTest = JourneyTest;

TEST_F(TransferJourneyTest, ASwappedTransferFromTheOverviewConfirmsIntoFutures)
{
    const QString transfer = QStringLiteral("/v1/spot/fund/balance/transfer");
    constexpr qint64 demo = 10000000001;
    const auto futures = [&] { return SandboxAsset::of(sandbox()).futures(demo).wallet; };
    startRunner();
    tap(QStringLiteral("bottomTab_asset"));
    ASSERT_TRUE(waitShown(QStringLiteral("overviewTotalFigure"))) << shownNames().toStdString();
    passTourAndNotice();
    tap(QStringLiteral("overviewAction_transfer"));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("transferFromName")) == QLatin1String("Futures"); }, 10000))
        << "from: " << text(QStringLiteral("transferFromName")).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text(QStringLiteral("transferCoinName")).isEmpty(); }, 10000));

    tap(QStringLiteral("transferSwap"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("transferFromName")) == QLatin1String("Spot"); }, 5000));
    EXPECT_EQ(text(QStringLiteral("transferToName")), QStringLiteral("Futures"));
    type(QStringLiteral("transferAmountField"), QStringLiteral("10"));
    // The spot balance comes in after the swap; then Confirm takes the tap.
    const bool enabled = QTest::qWaitFor([&] {
        return ask({{"cmd", "find"}, {"name", "transferConfirm"}}).value("enabled").toBool();
    }, 10000);
    ASSERT_TRUE(enabled) << "Confirm stays disabled; the page reads: " << texts(QStringLiteral("transferPage")).join(QLatin1Char('|')).toStdString()
                     << "\nshown: " << shownNames().toStdString();

    const Decimal before = futures();
    tap(QStringLiteral("transferConfirm"));
    ASSERT_TRUE(waitRequests("POST", transfer, 1));
    ASSERT_TRUE(waitShown(QStringLiteral("transferPage"), false)) << shownNames().toStdString();
    EXPECT_EQ(requests("POST", transfer), 1);
    EXPECT_EQ(futures(), before + Decimal(10)) << "the futures account holds " << futures().toString().toStdString();
}

} // namespace
