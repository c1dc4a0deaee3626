// The event-contract socket against the sandbox: the URL, subscribe frames and listener counting,
// routing by "type", replay after a reconnect on the app clock, the 499 stop, and listen keys kept
// out of the console.
#include "common/network/websocket/socket_fixture_test.h"
#include "features/event_contract/bindings/event_contract_ws.h"

namespace {

using Kind = SandboxSocketKind;

// Runs each test on the app's one event-contract channel, which the first call of channel() or of
// a subscribe front end creates. The registry, ids and replay times live there, so the teardown
// must drop it between tests.
class EventContractWsTest : public SocketTest
{
protected:
    void TearDown() override
    {
        // Dropped before the base teardown, while the fixture is still up. The next test then
        // starts with an empty registry and no earlier replay or subscribe time to pace it.
        resetEventContractWsChannelForTest();
        SocketTest::TearDown();
    }
    EventContractAppWebSocketChannel& channel() { return eventContractWsChannel(); }
    bool waitFrames(int n)
    {
        // The count must be exactly n over the whole test, not n more frames. One frame too many
        // therefore fails just as a missing one does, and callers pass a baseline plus the growth
        // they expect.
        const bool ok = waitFor([&] { return frames(Kind::EventContract).size() == n; });
        if (!ok)
            ADD_FAILURE() << "frames: " << frames(Kind::EventContract).join(" | ").toStdString();
        return ok;
    }
    // With no frames the index is -1, for which value() returns an empty string, so a comparison
    // fails instead of the access.
    QString lastFrame() { return frames(Kind::EventContract).value(frames(Kind::EventContract).size() - 1); }
};

TEST_F(EventContractWsTest, UrlFollowsTheLineElseTheMainHost)
{
    EXPECT_EQ(eventContractWsUrl(), wsUrl(Kind::EventContract));
    EventContractWsChannel price(EventContractChannelKind::price, {}, QStringLiteral("ignored"));
    EXPECT_FALSE(price.listenKey()); // public channels carry no key
    // A null key on a kind that may carry one: the frame expected below has no "listenKey" member
    // at all, rather than an empty one.
    EventContractWsChannel open(EventContractChannelKind::orderOpen, {"btc_usdt"}, QString());
    EXPECT_EQ(open.requestKey(), "ORDER_OPEN@btc_usdt");
    EXPECT_EQ(open.subscribeFrame(), QStringLiteral(R"({"id":"%1","method":"SUBSCRIBE","params":["ORDER_OPEN@btc_usdt"]})").arg(open.id()));
    EventContractWsChannel again(EventContractChannelKind::orderOpen, {"btc_usdt"}, QString());
    EXPECT_EQ(again, open); // the id takes no part
    EXPECT_NE(again.id(), open.id());
}

TEST_F(EventContractWsTest, ListenersShareOneSubscriptionAndPushesRouteByType)
{
    auto& pub = EventContractPublicWs::instance();
    QList<EventContractWsPricePush> a, b;
    QList<EventContractWsOrderOpenPush> opened;
    auto first = pub.subscribePrice([&](const auto& p) { a << p; });
    auto second = pub.subscribePrice([&](const auto& p) { b << p; });
    // The padded symbol must be trimmed before it becomes a parameter: the pushes below go to
    // "ORDER_OPEN@btc_usdt" and have to find this listener. A symbol of blanks only throws.
    auto open = pub.subscribeOrderOpen(" btc_usdt ", QStringLiteral("tok"), [&](const auto& p) { opened << p; });
    EXPECT_THROW(pub.subscribeOrderOpen("  ", std::nullopt, [](const auto&) {}), std::invalid_argument);
    ASSERT_TRUE(waitConnected(channel(), Kind::EventContract));
    // Three listeners give two server subscriptions, because the two price channels are equal.
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::EventContract).size() == 2; }));
    EXPECT_EQ(channel().listenerCount(first->channel), 2);
    const QStringList sent = frames(Kind::EventContract);
    EXPECT_EQ(sent.filter("\"PRICE\"").size(), 1);
    // The subscribe frame carries the id of the listener that opened the entry. The unsubscribe
    // frame at the end carries the id of the last listener to leave.
    EXPECT_TRUE(sent.filter("\"PRICE\"").first().contains(QStringLiteral("\"id\":\"%1\"").arg(first->channel.id())));

    sandbox().pushEventContract("PRICE", {{"symbolId", "1"}, {"symbol", "btc_usdt"}, {"price", "65000.5"}});
    sandbox().pushEventContract("PRICE", {{"symbolId", "0"}, {"symbol", "btc_usdt"}, {"price", "1"}}); // ignored
    // Sent on the btc stream but naming eth_usdt in its data, so the symbol inside the push
    // decides whether the handler runs.
    sandbox().pushEventContract("ORDER_OPEN", {{"orderId", "7"}, {"symbol", "eth_usdt"}, {"strikePrice", "1"}, {"openTime", 5}},
                                "ORDER_OPEN@btc_usdt");
    sandbox().pushEventContract("ORDER_OPEN", {{"orderId", "8"}, {"symbol", "btc_usdt"}, {"strikePrice", "2"}, {"openTime", 5}},
                                "ORDER_OPEN@btc_usdt");
    // The btc order push went last on the socket: once it is here, every push before it is too.
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty() && opened.last().orderId == "8" && a.size() >= 1; }));
    EXPECT_EQ(a.size(), b.size());
    EXPECT_DOUBLE_EQ(a.first().price, 65000.5);
    EXPECT_EQ(opened.first().orderId, "8"); // the eth push reached no btc channel

    const int before = frames(Kind::EventContract).size();
    EXPECT_TRUE(pub.unsubscribe(first));
    // That no frame was sent can only be checked after a flush, when anything already queued would
    // have arrived.
    ASSERT_TRUE(flushed(channel(), Kind::EventContract));
    EXPECT_EQ(frames(Kind::EventContract).size(), before); // one listener is left
    EXPECT_TRUE(pub.unsubscribe(second));
    ASSERT_TRUE(waitFrames(before + 1));
    EXPECT_EQ(lastFrame(), QStringLiteral(R"({"id":"%1","method":"UNSUBSCRIBE","params":["PRICE"]})").arg(second->channel.id()));
    // The entry went with its last listener, so giving the same subscription back again finds
    // nothing.
    EXPECT_FALSE(pub.unsubscribe(second));
}

TEST_F(EventContractWsTest, PrivateKeysGoInFramesOnlyAndReplayIsPaced)
{
    const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXVzZXI.signature-part");
    auto& priv = EventContractPrivateWs::instance();
    auto settle1 = priv.subscribeSettlement(token, [](const auto&) {});
    ASSERT_TRUE(waitConnected(channel(), Kind::EventContract));
    ASSERT_TRUE(waitFor([&] { return !frames(Kind::EventContract).isEmpty(); }));
    EXPECT_TRUE(lastFrame().endsWith(QStringLiteral(R"("params":["USER_SETTLEMENT"],"listenKey":"%1"})").arg(token)));
    // New subscribe frames are limited to one a second on the app clock, so the clock moves on
    // before the next channel is announced.
    advance(1000);
    auto noKey = priv.subscribeLotteryTrigger(QString(), [](const auto&) {});
    ASSERT_TRUE(waitFor([&] { return frames(Kind::EventContract).size() >= 2; }));
    EXPECT_FALSE(lastFrame().contains("listenKey"));
    // Taken from the real count, because the wait above accepts two or more frames.
    const int base = frames(Kind::EventContract).size();

    // Back ten seconds after the first replay: at once, one frame per channel.
    advance(10000);
    sandbox().closeSockets(Kind::EventContract);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel()); }));
    advance(2000);
    ASSERT_TRUE(waitConnected(channel(), Kind::EventContract));
    // Two channels give two frames. The last replay lies over ten seconds back, well past the 2 s
    // gap, so no delay applies.
    ASSERT_TRUE(waitFrames(base + 2));

    // Back two seconds later: it waits two more, and nothing goes when everything was given back.
    sandbox().closeSockets(Kind::EventContract);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel()); }));
    advance(2000);
    ASSERT_TRUE(waitConnected(channel(), Kind::EventContract));
    // The replay is decided in a call queued after the connection: run it, then flush.
    ScopedVirtualClock::pumpEvents();
    ASSERT_TRUE(flushed(channel(), Kind::EventContract));
    // A gap of exactly 2 s still counts as too soon, so the count stays at base + 2 until the 2000
    // ms delay has run. The two channels then bring it to base + 4.
    EXPECT_EQ(frames(Kind::EventContract).size(), base + 2);
    EXPECT_EQ(consoleCount(QStringLiteral("WebSocket(EC): debouncing reconnect subscribe, last subscribe was 2s ago")), 1);
    advance(2000);
    ASSERT_TRUE(waitFrames(base + 4));

    // The middle part of the token is searched for on its own too, so a line that logs only a
    // piece of the key around it also fails.
    for (const QString& line : console().lines())
        EXPECT_FALSE(line.contains(token) || line.contains("c2VjcmV0LXVzZXI")) << line.toStdString();
    priv.unsubscribe(settle1);
    priv.unsubscribe(noKey);
}

TEST_F(EventContractWsTest, A499StopEmptiesTheRegistryAndSaysSo)
{
    int cleared = 0;
    QObject::connect(&channel(), &EventContractAppWebSocketChannel::registryCleared, [&] { ++cleared; });
    auto s = EventContractPublicWs::instance().subscribeFundBalance([](const auto&) {});
    ASSERT_TRUE(waitConnected(channel(), Kind::EventContract));
    // The server must hold the subscription first, so that the stop meets a filled registry.
    ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::EventContract).isEmpty(); }));
    sandbox().send499(Kind::EventContract);
    ASSERT_TRUE(waitFor([&] { return cleared == 1; }));
    // The signal comes after the registry is emptied, so its receivers already see no channels.
    EXPECT_TRUE(channel().registeredChannels().isEmpty());
    EXPECT_TRUE(channel().webSocket()->isStoppedDueTo499());
    // The caller still holds its pointer, but the registry has forgotten it, so there is nothing
    // to give back.
    EXPECT_FALSE(EventContractPublicWs::instance().unsubscribe(s));
}

} // namespace
