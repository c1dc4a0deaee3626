// An AI subscription as a user makes one from the home's product card: through the guide (with an
// invitation code), an amount, the success dialog; then the order's detail ends its custody through
// the confirmation that says what the next tier would pay. The sandbox holds the order, in custody
// and then ended.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include <QTest>

namespace {

class AiJourneyTest : public JourneyTest
{
protected:
    /// The orders of every book, as the sandbox holds them.
    QList<SandboxAiLedger::Order> orders()
    {
        QList<SandboxAiLedger::Order> out;
        for (SandboxAiLedger::Book* b : SandboxAiLedger::of(sandbox()).books())
            out += b->orders;
        return out;
    }
    int inCustody()
    {
        int n = 0;
        for (const SandboxAiLedger::Order& o : orders())
            n += o.status == 1;
        return n;
    }
};

TEST_F(AiJourneyTest, ASubscriptionFromTheHomeAndItsEndOfCustody)
{
    startRunner();
    // The second card is the flexible product: its orders are held in custody until the user ends it.
    ASSERT_NO_FATAL_FAILURE(walkAiGuidanceBinding(1, QStringLiteral("RAVU2026")));
    const QString product = text(QStringLiteral("aiOrderProductName"));
    const int before = int(orders().size());
    const int heldBefore = inCustody();

    type(QStringLiteral("aiOrderAmountInput"), QStringLiteral("150"));
    tap(QStringLiteral("aiOrderSubmit"));
    ASSERT_TRUE(waitShown(QStringLiteral("aiSubmitSuccessDialog"))) << shownNames().toStdString();
    EXPECT_EQ(text(QStringLiteral("aiSuccessProduct")), product);
    EXPECT_EQ(text(QStringLiteral("aiSuccessAmount")), QStringLiteral("150 USDT"));
    ASSERT_EQ(orders().size(), before + 1);
    EXPECT_EQ(inCustody(), heldBefore + 1);

    // Its detail, and the end of its custody.
    tap(QStringLiteral("aiSuccessDetails"));
    // The order's status is on the detail's second tab.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ask({{"cmd", "reveal"}, {"name", "aiDetailsTab1"}}).value("ok").toBool(); }, 10000));
    tap(QStringLiteral("aiDetailsTab1"));
    const auto status = [&] {
        ask({{"cmd", "reveal"}, {"name", "aiOrderStatus"}});
        return texts(QStringLiteral("aiOrderStatus"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains(QStringLiteral("In Custody")); }, 10000))
        << texts(QStringLiteral("aiOrderStatus")).join(u'|').toStdString();
    tap(QStringLiteral("aiEndHosting"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitShown(QStringLiteral("endHostingOneDialog"), true, 200)
                                          || waitShown(QStringLiteral("endHostingTowDialog"), true, 200); }, 10000))
        << shownNames().toStdString();
    EXPECT_EQ(text(QStringLiteral("endHostingTitle")), QStringLiteral("End Custody Confirmation"));
    EXPECT_TRUE(text(QStringLiteral("endHostingCurrent")).startsWith(QStringLiteral("Current Earnings: Tier ")))
        << text(QStringLiteral("endHostingCurrent")).toStdString();
    EXPECT_EQ(inCustody(), heldBefore + 1) << "custody ended before the user chose to end it";
    tap(QStringLiteral("endHostingEnd"));
    ASSERT_TRUE(waitShown(QStringLiteral("endHostingThreeDialog"))) << shownNames().toStdString();
    EXPECT_EQ(inCustody(), heldBefore);
    EXPECT_FALSE(text(QStringLiteral("endHostingEarnings")).isEmpty());
    tap(QStringLiteral("endHostingThreeCloseButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("endHostingThreeDialog"), false));
    // The detail reads the ended order, not the custody it left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status().contains(QStringLiteral("Completed")); }, 10000))
        << texts(QStringLiteral("aiOrderStatus")).join(u'|').toStdString();
    EXPECT_TRUE(waitShown(QStringLiteral("aiEndHosting"), false, 5000)) << "an ended order still offers to end its custody";
}

} // namespace
