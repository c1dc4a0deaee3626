// The connection against the sandbox's socket endpoints: connect, heartbeat, retries, line changes
// and the 499 pause, with the app's timers in virtual time.
#include "common/network/websocket/socket_fixture_test.h"

#include <QJsonDocument>

namespace {

const QString kFail = QStringLiteral("\"connectionStatus\":\"fail\"");

class AppWebSocketTest : public SocketTest
{
protected:
    int failures() const { return consoleCount(kFail); }
    void fireLineChange() { SpeedTestDomainManager::instance().switcher().notifyNetworkLineChanged(NetworkLine{}); }
};

TEST_F(AppWebSocketTest, ConnectsToTheCurrentLineRecordsTheAttemptAndPingsEveryTenSeconds)
{
    EXPECT_EQ(SpotPublicWs::url(), wsUrl(SandboxSocketKind::SpotPublic));
    AppWebSocketChannel& channel = SpotPublicWs::instance().channel();
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 1);

    const QStringList records = console().lines().filter(QStringLiteral("\"eventName\":\"ws\""));
    ASSERT_EQ(records.size(), 1);
    const QString& record = records.first();
    EXPECT_TRUE(record.startsWith(QStringLiteral("{\"eventName\":\"ws\",\"time\":"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral(",\"url\":\"") + SpotPublicWs::url() + QStringLiteral("\",\"duration\":")));
    EXPECT_TRUE(record.endsWith(QStringLiteral("\"connectionStatus\":\"success\",\"errorReason\":null,\"errorCode\":null}")));
    const QJsonObject parsed = QJsonDocument::fromJson(record.toUtf8()).object();
    EXPECT_EQ(parsed.keys().size(), 10);

    advance(9999);
    ASSERT_TRUE(flushed(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(pings(SandboxSocketKind::SpotPublic), 0);
    advance(1);
    EXPECT_TRUE(waitFor([&] { return pings(SandboxSocketKind::SpotPublic) == 1; }));

    // A pong keeps the link: the next ping goes out as usual.
    sandbox().setAnswerPing(false);
    advance(10000);
    EXPECT_TRUE(waitFor([&] { return pings(SandboxSocketKind::SpotPublic) == 2; }));
    ScopedVirtualClock::pumpEvents(); // a drop is decided on the clock, which stands still
    EXPECT_TRUE(isConnected(channel));
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(console().errors().isEmpty()) << console().errors().join('\n').toStdString();
}

TEST_F(AppWebSocketTest, ALinkSilentForTwoPingIntervalsIsDroppedAndReconnected)
{
    AppWebSocketChannel channel([&] { return wsUrl(SandboxSocketKind::SpotPublic); });
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    sandbox().setAnswerPing(false);
    advance(10000);
    ASSERT_TRUE(waitFor([&] { return pings(SandboxSocketKind::SpotPublic) == 1; }));
    ScopedVirtualClock::pumpEvents(); // a drop is decided on the clock, which stands still
    EXPECT_TRUE(isConnected(channel));

    // Nothing arrived for 20 s: no second unanswered ping, the link is dropped...
    advance(10000);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel); }));
    // Frames sent before the close reach the sandbox before it sees the close.
    ASSERT_TRUE(waitFor([&] { return sandbox().connections(SandboxSocketKind::SpotPublic).isEmpty(); }));
    EXPECT_EQ(pings(SandboxSocketKind::SpotPublic), 1);
    EXPECT_EQ(consoleCount(QStringLiteral("): no frame for 20s, link taken as dropped")), 1);

    // ...and connected again as after any drop.
    sandbox().setAnswerPing(true);
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return isConnected(channel) && attempts() == 2; }));
    ASSERT_TRUE(waitFor([&] { return sandbox().connections(SandboxSocketKind::SpotPublic).size() == 1; }));
}

TEST_F(AppWebSocketTest, AnUnreachableEndpointIsRetriedEveryTwoSecondsUntilItAnswers)
{
    QString url = deadUrl();
    AppWebSocketChannel channel([&] { return url; });
    ASSERT_TRUE(waitFor([&] { return failures() == 1; }));
    EXPECT_EQ(channel.webSocket()->status(), WSConnectStatus::disconnect);
    const QString record = console().lines().filter(kFail).first();
    EXPECT_TRUE(record.contains(QStringLiteral("\"url\":\"") + url + QLatin1Char('"')));
    EXPECT_FALSE(record.contains(QStringLiteral("\"errorReason\":null")));

    advance(1999);
    ScopedVirtualClock::pumpEvents(); // an attempt is logged as its timer fires
    EXPECT_EQ(attempts(), 1);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return failures() == 2; }));
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return failures() == 3; }));

    url = wsUrl(SandboxSocketKind::SpotPublic);
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 4);

    // Connected: the retry timer is gone (time moves a ping interval at a time, so pongs come back).
    for (int i = 0; i < 2; ++i) {
        advance(10000);
        ASSERT_TRUE(waitFor([&] { return pings(SandboxSocketKind::SpotPublic) == i + 1; }));
        ScopedVirtualClock::pumpEvents(); // its pong
    }
    EXPECT_EQ(attempts(), 4);
    EXPECT_EQ(sandbox().connections(SandboxSocketKind::SpotPublic).size(), 1);
}

TEST_F(AppWebSocketTest, ALineChangeReconnectsAndAFailedReconnectKeepsRetrying)
{
    QString url = wsUrl(SandboxSocketKind::SpotPublic);
    AppWebSocketChannel channel([&] { return url; });
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    const int firstId = sandbox().connections(SandboxSocketKind::SpotPublic).first().id;

    // Same endpoint: the old socket goes, a new one comes, and the old one's close changes nothing.
    fireLineChange();
    ASSERT_TRUE(waitFor([&] {
        const auto conns = sandbox().connections(SandboxSocketKind::SpotPublic);
        return isConnected(channel) && conns.size() == 1 && conns.first().id != firstId;
    }));
    // While a frame goes out on the new socket, the old one's close reaches the app.
    ASSERT_TRUE(flushed(channel, SandboxSocketKind::SpotPublic));
    EXPECT_TRUE(isConnected(channel));
    EXPECT_EQ(attempts(), 2);

    // A line whose endpoint is down: the connection must not stay down after the failed reconnect.
    url = deadUrl();
    fireLineChange();
    ASSERT_TRUE(waitFor([&] { return failures() == 1 && sandbox().connections(SandboxSocketKind::SpotPublic).isEmpty(); }));
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return failures() == 2; }));

    url = wsUrl(SandboxSocketKind::SpotPublic);
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 5);
}

TEST_F(AppWebSocketTest, AServerCloseIsRetriedAfterTwoSeconds)
{
    AppWebSocketChannel channel([&] { return wsUrl(SandboxSocketKind::SpotPublic); });
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));

    sandbox().closeSockets(SandboxSocketKind::SpotPublic, 1001, QStringLiteral("going away"));
    ASSERT_TRUE(waitFor([&] { return channel.webSocket()->status() == WSConnectStatus::disconnect; }));
    EXPECT_GE(consoleCount(QStringLiteral("): close 1001 going away")), 1);

    // Down: no heartbeat.
    advance(1999);
    ScopedVirtualClock::pumpEvents(); // an attempt is logged as its timer fires
    EXPECT_EQ(attempts(), 1);
    advance(1);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 2);
    EXPECT_EQ(pings(SandboxSocketKind::SpotPublic), 0);
}

TEST_F(AppWebSocketTest, ARequestWhileNotConnectedStartsOneAttemptAndDropsTheText)
{
    AppWebSocketChannel channel([&] { return wsUrl(SandboxSocketKind::SpotPublic); });
    channel.webSocket()->request(QStringLiteral("{\"early\":1}"));
    EXPECT_EQ(channel.webSocket()->status(), WSConnectStatus::connecting);
    channel.webSocket()->request(QStringLiteral("{\"early\":2}"));
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    ASSERT_TRUE(flushed(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(frames(SandboxSocketKind::SpotPublic).isEmpty());

    channel.webSocket()->request(QStringLiteral("{\"late\":1}"));
    EXPECT_TRUE(waitFor([&] { return frames(SandboxSocketKind::SpotPublic) == QStringList{QStringLiteral("{\"late\":1}")}; }));
}

TEST_F(AppWebSocketTest, Code499ForgetsEverySubscriptionAndPausesForFiveMinutes)
{
    AppWebSocketChannel channel([&] { return wsUrl(SandboxSocketKind::SpotPublic); });
    int received = 0;
    auto tickers = WsChannelSubscription::create(WsChannel(QStringLiteral("tickers")), [&](const QJsonObject&) { ++received; });
    channel.subscribe(tickers);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic) == QStringList{"tickers"}; }));

    sandbox().send499(SandboxSocketKind::SpotPublic);
    ASSERT_TRUE(waitFor([&] { return channel.webSocket()->isStoppedDueTo499(); }));
    EXPECT_EQ(channel.webSocket()->status(), WSConnectStatus::disconnect);
    EXPECT_TRUE(channel.channels().isEmpty());
    // The unsubscribe goes out on the connection that got the 499, then that connection closes.
    ASSERT_TRUE(waitFor([&] { return sandbox().connections(SandboxSocketKind::SpotPublic).isEmpty(); }));
    EXPECT_EQ(frames(SandboxSocketKind::SpotPublic).last(), QStringLiteral("{\"params\":[\"tickers\"],\"method\":\"unsubscribe\"}"));
    EXPECT_FALSE(channel.unsubscribe(tickers));
    EXPECT_EQ(consoleCount(QStringLiteral("WebSocket received 499 error (too many requests), stopping all operations")), 1);

    const int framesBefore = int(frames(SandboxSocketKind::SpotPublic).size());
    channel.webSocket()->request(QStringLiteral("{\"x\":1}"));
    EXPECT_EQ(consoleCount(QStringLiteral("): request stopped due to 499 error")), 1);
    advance(299'999);
    ScopedVirtualClock::pumpEvents(); // an attempt is logged as its timer fires
    EXPECT_EQ(attempts(), 1);

    advance(1);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(attempts(), 2);
    EXPECT_FALSE(channel.webSocket()->isStoppedDueTo499());
    // Nothing is left to re-subscribe, and the old listener hears nothing more.
    ASSERT_TRUE(flushed(channel, SandboxSocketKind::SpotPublic));
    EXPECT_EQ(frames(SandboxSocketKind::SpotPublic).size(), framesBefore);
    EXPECT_EQ(sandbox().push(SandboxSocketKind::SpotPublic, QStringLiteral("tickers"), nlohmann::ordered_json::array()), 0);
    EXPECT_EQ(received, 0);
}

TEST_F(AppWebSocketTest, TheOneAttemptAfterThePauseIsNotRetriedWhenItFails)
{
    QString url = wsUrl(SandboxSocketKind::SpotPublic);
    AppWebSocketChannel channel([&] { return url; });
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
    sandbox().send499(SandboxSocketKind::SpotPublic);
    ASSERT_TRUE(waitFor([&] { return channel.webSocket()->isStoppedDueTo499(); }));

    url = deadUrl();
    advance(300'000);
    ASSERT_TRUE(waitFor([&] { return failures() == 1; }));
    advance(20'000);
    ScopedVirtualClock::pumpEvents(); // an attempt is logged as its timer fires
    EXPECT_EQ(attempts(), 2);

    // The next request starts an attempt again, and from then on the usual retries apply.
    channel.webSocket()->request(QStringLiteral("{}"));
    ASSERT_TRUE(waitFor([&] { return failures() == 2; }));
    url = wsUrl(SandboxSocketKind::SpotPublic);
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, SandboxSocketKind::SpotPublic));
}

TEST(AppWebSocketFrames, DecodesObjectsAndIgnoresEverythingElse)
{
    QString error;
    const auto frame = AppWebSocket::decodeFrame(QStringLiteral("{\"event\":\"tickers\",\"data\":[]}"), &error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->value("event").toString(), QStringLiteral("tickers"));

    for (const char* quiet : {"pong", "[1,2]", "42", "\"text\"", "null"}) {
        QString e;
        EXPECT_FALSE(AppWebSocket::decodeFrame(QString::fromLatin1(quiet), &e)) << quiet;
        EXPECT_TRUE(e.isEmpty()) << quiet;
    }
    QString e;
    EXPECT_FALSE(AppWebSocket::decodeFrame(QStringLiteral("{\"event\":"), &e));
    EXPECT_FALSE(e.isEmpty());

    // 30,000 nested lists in 60 KB: rejected with a reason, never parsed into a stack overflow.
    for (const QString& deep : {QString(30000, u'[') + QString(30000, u']'),
                                QStringLiteral("{\"a\":") + QString(30000, u'[') + QString(30000, u']') + u'}'}) {
        QString reason;
        EXPECT_FALSE(AppWebSocket::decodeFrame(deep, &reason));
        EXPECT_FALSE(reason.isEmpty());
    }
}

} // namespace
