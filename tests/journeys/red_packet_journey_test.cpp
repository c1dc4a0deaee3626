// A red packet as a user sends and opens one: from the user centre, three shares of 30 through the
// confirmation and the two-factor sheet, then claimed by its code. The screens show the amounts the
// sandbox booked, and the spot balance moves by them.
#include "tests/journeys/journey_fixture.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/red_packet/sandbox_red_packet.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QTest>

namespace {

// Past the 32-bit range, hence qint64. It must be the id of the account startRunner() signs in:
// spotFree() finds the balance by it and the claim is looked up under it.
constexpr qint64 kDemo = 10000000001;

// Reads the sandbox's own books directly, to set them beside what the Runner shows. Amounts stay
// Decimal throughout, so they can be compared for equality with no tolerance.
class RedPacketJourneyTest : public JourneyTest
{
protected:
    /// What the demo account holds of coin in spot, free, as the sandbox books it.
    Decimal spotFree(const QString& coin)
    {
        // Spot accounts are kept by session token, not by user id, so each known token is resolved
        // to its user until one is the demo account's.
        SandboxSpotTrading& spot = SandboxSpotTrading::of(sandbox());
        for (const QString& token : spot.knownUsers()) {
            SandboxRequest probe;
            probe.headers.append({QByteArray("authorization"), ("Bearer " + token).toUtf8()});
            if (sandboxSessionUserId(sandbox(), probe) == kDemo) {
                // The screen gives the coin in capitals and the book keys it in lower case: "USDT"
                // is looked up as "usdt".
                const auto& held = spot.account(token).coins[coin.toLower()];
                return held.total - held.frozen;
            }
        }
        // ADD_FAILURE, since the ASSERT macros cannot be used in a function that returns a value.
        // The test is marked failed but runs on with the default Decimal.
        ADD_FAILURE() << "the demo account holds no spot";
        return Decimal();
    }
    /// The first figure of a text ("10.37 MVT" -> 10.37).
    static Decimal figure(const QString& text)
    {
        // Hides the fixture's figure(), which returns a double. The text is cut at its first
        // space, then loses its grouping commas: "1,234.5 USDT" gives 1234.5.
        return Decimal::fromString(text.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')));
    }
};

TEST_F(RedPacketJourneyTest, APacketIsCreatedAndClaimedWithTheBookedAmountsOnScreen)
{
    startRunner();
    tap(QStringLiteral("homeUserButton"));
    tap(QStringLiteral("userHomeEntry_redPackage"));
    tap(QStringLiteral("redPackageCreateButton"));
    type(QStringLiteral("createCountField"), QStringLiteral("3"));
    type(QStringLiteral("createAmountField"), QStringLiteral("30"));
    QString coin;
    // The predicate assigns coin on each poll, so it holds the text that ended the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(coin = text(QStringLiteral("createCoinText"))).isEmpty(); }, 10000));
    ASSERT_TRUE(coin == QLatin1String("USDT") || coin == QLatin1String("MVT")) << coin.toStdString();
    // The baseline for both later balance checks, so it has to be read before the packet is
    // confirmed.
    const Decimal before = spotFree(coin);

    tap(QStringLiteral("createContinueButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("confirmAmount")) == "30 " + coin; }, 10000))
        << text(QStringLiteral("confirmAmount")).toStdString();
    tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(waitShown(QStringLiteral("redPacketSecuritySubmit")));
    // Only the factors the sheet shows are filled in; one that does not appear within a second is
    // passed over.
    for (const char* factor : {"redPacketEmailCode", "redPacketMobileCode", "redPacketGoogleCode"})
        if (waitShown(QString::fromLatin1(factor), true, 1000))
            type(QString::fromLatin1(factor) + QStringLiteral("FieldTextInput"), QStringLiteral("123456"));
    tap(QStringLiteral("redPacketSecuritySubmit"));
    ASSERT_TRUE(waitRequests("POST", QStringLiteral("/v1/redpacket/digital-bonus/create"), 1));
    ASSERT_TRUE(waitShown(QStringLiteral("successCode"))) << shownNames().toStdString();
    const QString code = text(QStringLiteral("successCode"));
    const SandboxRedPacket::Packet* packet = SandboxRedPacket::of(sandbox()).packet(code);
    ASSERT_NE(packet, nullptr) << "the sheet shows a code the sandbox does not know: " << code.toStdString();
    EXPECT_EQ(packet->total, Decimal(30));
    EXPECT_EQ(packet->totalCount, 3);
    // The whole 30 leaves spot at creation, before anyone claims a share.
    EXPECT_EQ(spotFree(coin), before - Decimal(30));

    // Its detail in the general view: nothing claimed yet.
    tap(QStringLiteral("successViewDetails"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(QStringLiteral("detailAmountLabel")) == QLatin1String("Amount Claimed"); }, 10000))
        << text(QStringLiteral("detailAmountLabel")).toStdString();
    EXPECT_EQ(figure(text(QStringLiteral("detailAmount"))), Decimal()) << text(QStringLiteral("detailAmount")).toStdString();
    tap(QStringLiteral("commonAppBarBack"));
    ASSERT_TRUE(waitShown(QStringLiteral("redPackageDetailPage"), false));

    // Claimed by its code: the share shown is the share booked.
    type(QStringLiteral("redPackageCodeField"), code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ask({{"cmd", "prop"}, {"name", "redPackageConfirmButton"}, {"prop", "active"}}).value("value").toBool(); }, 5000))
        << "Confirm stays off for " << code.toStdString() << "; the field reads " << text(QStringLiteral("redPackageCodeField")).toStdString();
    tap(QStringLiteral("redPackageConfirmButton"));
    tap(QStringLiteral("openButton"));
    ASSERT_TRUE(waitRequests("GET", "/v1/redpacket/digital-bonus/receive/" + code, 1));
    ASSERT_TRUE(waitShown(QStringLiteral("openAmount"))) << shownNames().toStdString();
    // The test does not fix how the 30 is split, so the share comes from the book: with 19.63
    // remaining it is 10.37.
    const Decimal share = packet->total - packet->remaining;
    // shares holds those still unclaimed: three less the one just opened.
    EXPECT_EQ(packet->shares.size(), 2);
    EXPECT_TRUE(packet->claimers.contains(kDemo));
    EXPECT_EQ(figure(text(QStringLiteral("openAmount"))), share) << text(QStringLiteral("openAmount")).toStdString();
    // The sender claims from their own packet, so the share returns to the same balance: from 100,
    // a share of 10.37 leaves 80.37.
    EXPECT_EQ(spotFree(coin), before - Decimal(30) + share);
    EXPECT_EQ(requests("GET", "/v1/redpacket/digital-bonus/receive/" + code), 1);
}

} // namespace
