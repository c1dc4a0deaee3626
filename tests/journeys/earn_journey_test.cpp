// A first stake as the demo account makes it: from the home's Earn shortcut, in the coin the form
// opens on, with the referrer's invitation code the README names, through to the success dialog;
// the sandbox books the order and the earn balance moves by it.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/finance/sandbox_finance.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

constexpr qint64 kDemo = 10000000001;

class EarnJourneyTest : public JourneyTest
{
protected:
    /// Taps the home shortcut whose name reads label.
    bool tapShortcut(const QString& label)
    {
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("functionItem%1").arg(i);
            if (texts(name).contains(label)) {
                tap(name);
                return true;
            }
        }
        return false;
    }
};

TEST_F(EarnJourneyTest, ANewcomersFirstStakeBindsTheReferrerAndCompletes)
{
    SandboxFinance& earn = SandboxFinance::of(sandbox());
    ASSERT_FALSE(earn.hasParent(kDemo)) << "the demo account starts without an inviter";
    const qsizetype orders = earn.book(kDemo).orders.size();

    startRunner();
    ASSERT_TRUE(waitShown(QStringLiteral("functionView"))) << shownNames().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tapShortcut(QStringLiteral("Earn")); }, 15000)) << shownNames().toStdString();
    ASSERT_TRUE(waitShown(QStringLiteral("financePledgeOrderPage2"))) << shownNames().toStdString();
    // Without an inviter the form asks for one under the amount.
    ASSERT_TRUE(waitShown(QStringLiteral("financeInviteBox")));
    QString coin;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(coin = text(QStringLiteral("financeSymbol"))).isEmpty(); }, 10000));
    const Decimal before = earn.balance(kDemo, coin);
    type(QStringLiteral("financeAmountField"), QStringLiteral("50"));
    type(QStringLiteral("financeInviteField"), QStringLiteral("RAVU8888"));
    ASSERT_EQ(SandboxFinance::kInviteCode, QStringLiteral("RAVU8888")) << "the README's demo section names another code";
    // The summary the stake needs comes a moment after the last keystroke, and shows the amount.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const SandboxRecord& r : sandbox().requests(QStringLiteral("/v1/earn/order/summary")))
            if (QJsonDocument::fromJson(r.body).object().value("coinAmount").toString() == QLatin1String("50"))
                return true;
        return false;
    }, 15000)) << "no summary for the typed amount";
    ASSERT_TRUE(QTest::qWaitFor([&] { return figure(text(QStringLiteral("financeSummaryQty"))) > 0; }, 10000))
        << text(QStringLiteral("financeSummaryQty")).toStdString();
    tap(QStringLiteral("financeStakeNow"));

    ASSERT_TRUE(waitShown(QStringLiteral("financePledgeSuccessDialog"))) << shownNames().toStdString();
    EXPECT_EQ(requests("POST", QStringLiteral("/v1/earn/welfare/rebate/bind")), 1);
    EXPECT_EQ(requests("POST", QStringLiteral("/v1/earn/order/staking")), 1);
    EXPECT_TRUE(earn.hasParent(kDemo));
    ASSERT_EQ(earn.book(kDemo).orders.size(), orders + 1);
    const SandboxFinance::Order& made = earn.book(kDemo).orders.first();
    EXPECT_EQ(made.coin, coin);
    // A RAVU stake is all QV; another coin's keeps its amount beside the QV it needs.
    EXPECT_EQ(coin == QLatin1String("RAVU") ? made.qvAmount : made.coinAmount, Decimal(50));
    EXPECT_EQ(earn.balance(kDemo, coin), before - Decimal(50));

    tap(QStringLiteral("financeSuccessLater"));
    ASSERT_TRUE(waitShown(QStringLiteral("financePledgeSuccessDialog"), false));
}

} // namespace
