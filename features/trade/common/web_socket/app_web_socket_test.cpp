// The trade socket on the shared connection life: line changes, retries and a silent link, against
// the sandbox's spot socket with the app's timers in virtual time.
#include "tests/support/refusing_port.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"

#include <QTcpServer>

#include <gtest/gtest.h>

// Inside the namespace under test: its socket types read unqualified without a using-directive
// reaching the other sources of a unity batch.
namespace web_socket {
namespace {
using Kind = SandboxSocketKind;

struct Owner : SocketOwner
{
    int changes = 0;
    bool distributePacket(const QJsonObject&) override { return true; }
    void networkDidChanged(AppWebSocket*) override { ++changes; }
};

class TradeAppWebSocketTest : public TradeSocketTest
{
protected:
    /// A loopback URL nobody listens on.
    static QString deadUrl()
    {
        return QStringLiteral("ws://127.0.0.1:%1/spot/public").arg(refusingPort());
    }
    QString liveUrl() { return sandbox().wsUrl(Kind::SpotPublic).toString(); }
    int pings() { return int(sandbox().frames(Kind::SpotPublic).count(QStringLiteral("ping"))); }
};

TEST_F(TradeAppWebSocketTest, AFailedFirstAttemptOnANewLineIsRetriedEveryTwoSeconds)
{
    QString url = liveUrl();
    Owner owner;
    AppWebSocket ws([&] { return url; }, &owner);
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connected && owner.changes == 1; }));
    EXPECT_FALSE(ws.isRetrying());

    // The new line is down: the rebind fails, and the connection must not stay down for good.
    url = deadUrl();
    ws.rebindServer();
    ASSERT_TRUE(waitFor([&] { return owner.changes == 2; }));
    EXPECT_EQ(ws.status(), WSConnectStatus::connectFailed);
    EXPECT_TRUE(ws.isRetrying());
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return owner.changes == 3; })) << "the next attempt on the 2 s tick";
    EXPECT_EQ(ws.status(), WSConnectStatus::connectFailed);

    url = liveUrl();
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connected; }));
    EXPECT_FALSE(ws.isRetrying());
    EXPECT_TRUE(waitFor([&] { return sandbox().connections(Kind::SpotPublic).size() == 1; }));
}

TEST_F(TradeAppWebSocketTest, ALinkSilentForTwoPingIntervalsIsReplaced)
{
    Owner owner;
    AppWebSocket ws([&] { return liveUrl(); }, &owner);
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connected; }));
    sandbox().setAnswerPing(false);
    advance(10000);
    ASSERT_TRUE(waitFor([&] { return pings() == 1; }));
    ScopedVirtualClock::pumpEvents(); // only app time drops a silent link, and it stands still here
    EXPECT_EQ(ws.status(), WSConnectStatus::connected);

    advance(10000);
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connectFailed; }));
    EXPECT_EQ(owner.changes, 2) << "the manager hears of the loss";
    sandbox().setAnswerPing(true);
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connected && owner.changes == 3; }));
    EXPECT_TRUE(waitFor([&] { return sandbox().connections(Kind::SpotPublic).size() == 1; }));
}

TEST_F(TradeAppWebSocketTest, APingGoesOutOnlyOnAnOpenLink)
{
    Owner owner;
    AppWebSocket ws([&] { return liveUrl(); }, &owner);
    ws.sendPing(); // still opening: nothing to send on
    ASSERT_TRUE(waitFor([&] { return ws.status() == WSConnectStatus::connected; }));
    ws.sendPing();
    EXPECT_TRUE(waitFor([&] { return pings() == 1; }));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(pings(), 1);
}

} // namespace
} // namespace web_socket
