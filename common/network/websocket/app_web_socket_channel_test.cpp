// The subscription registry: channel keys and frames, listener counting, the subscribe throttle,
// re-subscription after a reconnect and frame dispatch, against the sandbox where the wire matters.
#include "common/network/websocket/socket_fixture_test.h"

#include <QSet>

namespace {

using Kind = SandboxSocketKind;

// Expected frames are spelled out as literal text, so a change in the order of members fails here
// even though the JSON would mean the same.
TEST(WsChannel, KeysAndRequestFramesAreWrittenInTheServersOrder)
{
    struct Case
    {
        WsChannel channel;
        QString key;
        QString subscribe;
        QString unsubscribe;
    };
    const Case cases[] = {
        {WsChannel("tickers"), "tickers", R"({"params":["tickers"],"method":"subscribe"})",
         R"({"params":["tickers"],"method":"unsubscribe"})"},
        {WsChannel("tickers", QStringList{}), "tickers", R"({"params":["tickers"],"method":"subscribe"})", {}},
        {WsChannel("ticker", QStringList{"btc_usdt"}), "ticker@btc_usdt",
         R"({"params":["ticker@btc_usdt"],"method":"subscribe"})", {}},
        {WsChannel("depth", QStringList{"btc_usdt", "0.1"}), "depth@btc_usdt,0.1",
         R"({"params":["depth@btc_usdt,0.1"],"method":"subscribe"})", {}},
        {WsChannel("balance", std::nullopt, QStringLiteral("key-1")), "balance",
         R"({"params":["balance"],"listenKey":"key-1","method":"subscribe"})",
         R"({"params":["balance"],"listenKey":"key-1","method":"unsubscribe"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(c.channel.eventKey(), c.key);
        EXPECT_EQ(c.channel.requestEventKey(), c.key);
        EXPECT_EQ(c.channel.requestSubscribeData(), c.subscribe);
        // Cases that leave the unsubscribe text out are checked for the subscribe frame only; both
        // frames come from the same builder and differ in the method.
        if (!c.unsubscribe.isEmpty()) {
            EXPECT_EQ(c.channel.requestUnsubscribeData(), c.unsubscribe);
        }
    }
}

// Parameter order is part of a channel's identity, because it is part of the text the server is
// sent: "a,b" and "b,a" are two channels.
TEST(WsChannel, EqualWhenNameParametersAndListenKeyAre)
{
    const WsChannel a("ticker", QStringList{"a", "b"});
    EXPECT_EQ(a, WsChannel("ticker", QStringList{"a", "b"}));
    EXPECT_EQ(qHash(a), qHash(WsChannel("ticker", QStringList{"a", "b"})));
    EXPECT_NE(a, WsChannel("ticker", QStringList{"b", "a"}));
    EXPECT_NE(WsChannel("balance", std::nullopt, QStringLiteral("k1")), WsChannel("balance", std::nullopt, QStringLiteral("k2")));
    EXPECT_NE(WsChannel("balance"), WsChannel("balance", std::nullopt, QStringLiteral("")));
    // Three values with one equal pair leave two, which needs qHash and operator== to agree.
    EXPECT_EQ(QSet<WsChannel>({a, WsChannel("ticker", QStringList{"a", "b"}), WsChannel("tickers")}).size(), 2);
}

// Tests build on a connected channel with an empty registry, so each frame they see was caused by
// the test itself. Time moves by advance(), which lets them stop just short of a limit.
class AppWebSocketChannelTest : public SocketTest
{
protected:
    /// A channel on the spot public endpoint, connected, with nothing registered.
    std::unique_ptr<AppWebSocketChannel> connectedChannel(Kind kind = Kind::SpotPublic)
    {
        auto channel = std::make_unique<AppWebSocketChannel>([this, kind] { return wsUrl(kind); });
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value; a failed connect is recorded and the test goes on.
        EXPECT_TRUE(waitConnected(*channel, kind));
        return channel;
    }
    // The counter is held by pointer, so it must outlive any dispatch to the listener. Without
    // one, the listener only takes a place in the registry.
    static WsChannelSubscriptionPtr listener(WsChannel channel, int* calls = nullptr, bool firstOnly = false)
    {
        return WsChannelSubscription::create(
            std::move(channel), [calls](const QJsonObject&) { if (calls) ++*calls; }, {}, firstOnly);
    }
    // Compares the whole list in order and returns at the first match, so it cannot see a surplus
    // frame that comes later. Tests that must rule one out call flushed() and count again.
    bool waitFrames(Kind kind, const QStringList& expected)
    {
        const bool ok = waitFor([&] { return frames(kind) == expected; });
        if (!ok)
            ADD_FAILURE() << "frames: " << frames(kind).join(" | ").toStdString();
        return ok;
    }
};

TEST_F(AppWebSocketChannelTest, ListenersOfOneChannelShareOneServerSubscription)
{
    auto channel = connectedChannel();
    const WsChannel tickers("tickers");
    auto first = listener(tickers);
    auto second = listener(tickers);
    WsChannelSubscriptionPtr handedOver;
    auto third = WsChannelSubscription::create(
        tickers, [](const QJsonObject&) {}, [&](const WsChannelSubscriptionPtr& s) {
            handedOver = s;
            // Two, because first and second are registered by now and this third listener is added
            // only after its callback returns.
            EXPECT_EQ(channel->listenerCount(tickers), 2) << "told before it is registered";
        });

    EXPECT_EQ(channel->subscribe(first), tickers);
    channel->subscribe(second);
    channel->subscribe(third);
    EXPECT_EQ(handedOver, third);
    EXPECT_EQ(channel->listenerCount(tickers), 3);
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {R"({"params":["tickers"],"method":"subscribe"})"}));

    EXPECT_TRUE(channel->unsubscribe(first));
    // The handle has already been removed, so a second call finds nothing and must not lower the
    // count for the listeners that remain.
    EXPECT_FALSE(channel->unsubscribe(first));
    EXPECT_TRUE(channel->unsubscribe(third));
    // Two of three listeners have left and nothing may have been sent for it. The frames are
    // counted after the flush, as one still on its way would be missed.
    ASSERT_TRUE(flushed(*channel, Kind::SpotPublic));
    EXPECT_EQ(frames(Kind::SpotPublic).size(), 1);
    // The listener added second leaves last, which shows that the unsubscribe request depends on
    // the count and not on who subscribed first.
    EXPECT_TRUE(channel->unsubscribe(second));
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {R"({"params":["tickers"],"method":"subscribe"})",
                                              R"({"params":["tickers"],"method":"unsubscribe"})"}));
    EXPECT_TRUE(sandbox().subscriptions(Kind::SpotPublic).isEmpty());
    EXPECT_FALSE(channel->unsubscribe(second));
}

TEST_F(AppWebSocketChannelTest, TwoListenKeysAreTwoChannels)
{
    auto channel = connectedChannel(Kind::SpotPrivate);
    channel->subscribe(listener(WsChannel("balance", std::nullopt, QStringLiteral("k1"))));
    // Exactly the throttle length, so the second channel is sent directly instead of waiting on a
    // timer.
    advance(1000);
    channel->subscribe(listener(WsChannel("balance", std::nullopt, QStringLiteral("k2"))));
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, {R"({"params":["balance"],"listenKey":"k1","method":"subscribe"})",
                                               R"({"params":["balance"],"listenKey":"k2","method":"subscribe"})"}));
    // Same event name, yet two server subscriptions: the listen key alone tells the channels
    // apart.
    EXPECT_EQ(sandbox().connections(Kind::SpotPrivate).first().subscriptions.size(), 2u);
}

// Timeline in ms: btc is sent at 0, eth comes at 100 and waits 900, sol and xrp come at 200 and
// wait 800, so every wait ends at 1000.
TEST_F(AppWebSocketChannelTest, NewChannelsAreRequestedAtMostOncePerSecond)
{
    auto channel = connectedChannel();
    channel->subscribe(listener(WsChannel("ticker", QStringList{"btc_usdt"})));
    advance(100);
    channel->subscribe(listener(WsChannel("ticker", QStringList{"eth_usdt"})));
    advance(100);
    channel->subscribe(listener(WsChannel("ticker", QStringList{"sol_usdt"})));
    auto gone = listener(WsChannel("ticker", QStringList{"xrp_usdt"}));
    channel->subscribe(gone);
    // Leaves while its own request is still waiting. The unsubscribe goes out at once all the
    // same, since it is not throttled and does not ask whether the channel was requested.
    EXPECT_TRUE(channel->unsubscribe(gone));
    const QString first = R"({"params":["ticker@btc_usdt"],"method":"subscribe"})";
    const QString goneUnsub = R"({"params":["ticker@xrp_usdt"],"method":"unsubscribe"})";
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {first, goneUnsub}));

    // Brings the clock to 999, one ms before the waits end, so the two frames seen so far must
    // still be the only ones.
    advance(799);
    ASSERT_TRUE(flushed(*channel, Kind::SpotPublic));
    EXPECT_EQ(frames(Kind::SpotPublic).size(), 2);
    advance(1);
    // Both waiting channels go when the second ends, each in a frame of its own; the one that left
    // before its turn is never requested.
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {first, goneUnsub, R"({"params":["ticker@eth_usdt"],"method":"subscribe"})",
                                              R"({"params":["ticker@sol_usdt"],"method":"subscribe"})"}));
    // Well past every wait: a timer left over for the channel that was removed, or a repeated
    // request, would show up as a fifth frame.
    advance(5000);
    ASSERT_TRUE(flushed(*channel, Kind::SpotPublic));
    EXPECT_EQ(frames(Kind::SpotPublic).size(), 4);
}

TEST_F(AppWebSocketChannelTest, AfterAReconnectEveryChannelIsResubscribedInOneFrame)
{
    // Subscribed before the connection is up: the request is dropped and the frame sent on
    // connecting carries it.
    AppWebSocketChannel channel([this] { return wsUrl(Kind::SpotPrivate); });
    // The text is dropped as the link is not up, but the attempt still starts the throttle, so the
    // next two channels wait on timers.
    channel.subscribe(listener(WsChannel("balance", std::nullopt, QStringLiteral("k1"))));
    channel.subscribe(listener(WsChannel("ticker", QStringList{"btc_usdt"})));
    channel.subscribe(listener(WsChannel("tickers")));
    // Parameters follow the registry, the channels without a key travel with k1, and listenKey
    // comes last, unlike in a single request.
    const QString all = R"({"params":["balance","ticker@btc_usdt","tickers"],"method":"subscribe","listenKey":"k1"})";
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, {all}));
    // The throttled single requests of the last two are due now; the frame above already carried them.
    advance(1000);
    ASSERT_TRUE(flushed(channel, Kind::SpotPrivate));
    EXPECT_EQ(frames(Kind::SpotPrivate).size(), 1);
    // Moves the first re-subscribe more than 3 s into the past, so that the next reconnect may
    // send its frame without a wait.
    advance(5000);

    sandbox().closeSockets(Kind::SpotPrivate);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel); }));
    // The connection retries every 2 s while it is down, so this step is what brings it back.
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    ASSERT_TRUE(waitFor([&] { return frames(Kind::SpotPrivate).size() == 2; }));
    EXPECT_EQ(frames(Kind::SpotPrivate).last(), all);

    // Back again within 3 s of that frame: it waits 2 s...
    sandbox().closeSockets(Kind::SpotPrivate);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel); }));
    // Only the 2 s of the retry have passed since the last frame. That is under the 3 s gap, so
    // the new frame is put off.
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    ASSERT_TRUE(flushed(channel, Kind::SpotPrivate));
    EXPECT_EQ(frames(Kind::SpotPrivate).size(), 2);
    EXPECT_EQ(consoleCount(QStringLiteral("WebSocket: debouncing reconnect subscribe, last subscribe was 2s ago")), 1);
    // The full re-subscribe delay, after which the same frame is built again from the unchanged
    // registry.
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return frames(Kind::SpotPrivate).size() == 3; }));
    EXPECT_EQ(frames(Kind::SpotPrivate).last(), all);

    // ...and a drop during the wait cancels it (else it would run first when the retry is due).
    sandbox().closeSockets(Kind::SpotPrivate);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel); }));
    advance(2000);
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    sandbox().closeSockets(Kind::SpotPrivate);
    ASSERT_TRUE(waitFor([&] { return !isConnected(channel); }));
    advance(2000);
    // A timer that had outlived the drop would find the socket down and write this line, so zero
    // shows that it was cancelled.
    EXPECT_EQ(consoleCount(QStringLiteral("WebSocket: skip reconnect subscribe, socket not connected")), 0);
    EXPECT_EQ(frames(Kind::SpotPrivate).size(), 3);
}

TEST_F(AppWebSocketChannelTest, TheFirstConnectionRequestsEachChannelOnce)
{
    AppWebSocketChannel channel([this] { return wsUrl(Kind::SpotPublic); });
    channel.subscribe(listener(WsChannel("tickers")));
    channel.subscribe(listener(WsChannel("ticker", QStringList{"btc_usdt"})));
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPublic));
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {R"({"params":["tickers","ticker@btc_usdt"],"method":"subscribe"})"}));
    // The single request of the second channel falls due here, finds the channel marked as sent
    // and does nothing.
    advance(1000);
    // A channel registered after connecting is still requested when its throttle ends.
    channel.subscribe(listener(WsChannel("ticker", QStringList{"eth_usdt"})));
    // The re-subscribe frame does not restart the throttle. That is measured from the first
    // subscribe, which lies at least 1000 ms before this channel was added.
    advance(1000);
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, {R"({"params":["tickers","ticker@btc_usdt"],"method":"subscribe"})",
                                              R"({"params":["ticker@eth_usdt"],"method":"subscribe"})"}));
    advance(5000);
    ASSERT_TRUE(flushed(channel, Kind::SpotPublic));
    EXPECT_EQ(frames(Kind::SpotPublic).size(), 2);
}

TEST_F(AppWebSocketChannelTest, ADelayedResubscribeSendsTheRegistryAsItIsWhenItGoes)
{
    AppWebSocketChannel channel([this] { return wsUrl(Kind::SpotPrivate); });
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    int oldUser = 0, newUser = 0;
    auto oldBalance = listener(WsChannel("balance", std::nullopt, QStringLiteral("old-key")), &oldUser);
    auto tickers = listener(WsChannel("tickers"));
    channel.subscribe(oldBalance);
    channel.subscribe(tickers);
    // Lets the throttled "tickers" request go out, so two single frames exist before the first
    // drop.
    advance(5000);
    const auto reconnect = [&] {
        sandbox().closeSockets(Kind::SpotPrivate);
        EXPECT_TRUE(waitFor([&] { return !isConnected(channel); }));
        advance(2000);
        EXPECT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    };
    reconnect();
    // Two single requests and one common frame. That frame goes without delay because the first
    // connection had an empty registry and sent no re-subscribe.
    ASSERT_TRUE(waitFor([&] { return frames(Kind::SpotPrivate).size() == 3; }));
    // Back within 3 s: the re-subscribe waits 2 s, and the account changes meanwhile.
    reconnect();
    ASSERT_TRUE(flushed(channel, Kind::SpotPrivate));
    ASSERT_EQ(frames(Kind::SpotPrivate).size(), 3);
    // Changes the account inside the 2 s wait. The unsubscribe and the new key's subscribe go out
    // at once, the latter because the last single request is long past.
    channel.unsubscribe(oldBalance);
    auto newBalance = listener(WsChannel("balance", std::nullopt, QStringLiteral("new-key")), &newUser);
    channel.subscribe(newBalance);
    ASSERT_TRUE(waitFor([&] { return frames(Kind::SpotPrivate).size() == 5; }));
    advance(2000);
    // The delayed frame carries "tickers" alone: the old balance has left the registry and the new
    // one is marked as sent. With no keyed channel in the round, it names no listen key.
    ASSERT_TRUE(waitFor([&] { return frames(Kind::SpotPrivate).size() == 6; }));
    ASSERT_TRUE(flushed(channel, Kind::SpotPrivate));
    // Skips the three frames from before the account change and compares the rest in order.
    EXPECT_EQ(frames(Kind::SpotPrivate).mid(3),
              QStringList({R"({"params":["balance"],"listenKey":"old-key","method":"unsubscribe"})",
                           R"({"params":["balance"],"listenKey":"new-key","method":"subscribe"})",
                           R"({"params":["tickers"],"method":"subscribe"})"}));

    // The old user's balance reaches nobody; the new user's reaches the new listener.
    EXPECT_EQ(sandbox().pushSpotBalance("USDT", "1", "0", "old-key"), 0);
    ASSERT_EQ(sandbox().pushSpotBalance("USDT", "2", "0", "new-key"), 1);
    ASSERT_TRUE(waitFor([&] { return newUser == 1; }));
    EXPECT_EQ(oldUser, 0);

    // A private frame naming a key no longer subscribed is dropped.
    channel.distributePacket(channel.webSocket(), {{"event", "balance"}, {"listenKey", "old-key"}});
    // The event key "balance" matches the new listener's channel as well, so it is the comparison
    // of listen keys that holds this frame back.
    EXPECT_EQ(newUser, 1);
    channel.distributePacket(channel.webSocket(), {{"event", "balance"}, {"listenKey", "new-key"}});
    EXPECT_EQ(newUser, 2);
}

TEST_F(AppWebSocketChannelTest, ChannelsOfSeveralListenKeysAreResubscribedWithTheirOwnKey)
{
    AppWebSocketChannel channel([this] { return wsUrl(Kind::SpotPrivate); });
    channel.subscribe(listener(WsChannel("balance", std::nullopt, QStringLiteral("k1"))));
    channel.subscribe(listener(WsChannel("tickers")));
    channel.subscribe(listener(WsChannel("balance", std::nullopt, QStringLiteral("k2"))));
    ASSERT_TRUE(waitConnected(channel, Kind::SpotPrivate));
    // Open channels group as k1: balance, k2: balance, with "tickers" joining the first group. A
    // single frame could name only one of the two keys.
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, {R"({"params":["balance","tickers"],"method":"subscribe","listenKey":"k1"})",
                                               R"({"params":["balance"],"method":"subscribe","listenKey":"k2"})"}));
}

TEST_F(AppWebSocketChannelTest, FramesReachTheListenersOfTheirChannel)
{
    auto channel = connectedChannel();
    int a = 0, b = 0, c = 0, single1 = 0, single2 = 0, other = 0;
    // All three share one channel and are marked firstOnly, so a frame should run just the one at
    // the head of the list.
    auto firstOnlyA = listener(WsChannel("tickers"), &a, true);
    auto firstOnlyB = listener(WsChannel("tickers"), &b, true);
    auto firstOnlyC = listener(WsChannel("tickers"), &c, true);
    for (const auto& s : {firstOnlyA, firstOnlyB, firstOnlyC})
        channel->subscribe(s);
    // Some of these requests are still throttled. Dispatch works regardless, because route goes by
    // the registry and not by what has been requested.
    channel->subscribe(listener(WsChannel("ticker", QStringList{"btc_usdt"}), &single1));
    channel->subscribe(listener(WsChannel("ticker", QStringList{"btc_usdt"}), &single2));
    channel->subscribe(listener(WsChannel("ticker", QStringList{"eth_usdt"}), &other));

    const QJsonObject tickers{{"event", "tickers"}, {"data", QJsonArray()}};
    EXPECT_FALSE(channel->distributePacket(channel->webSocket(), tickers));
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(1, 0, 0));
    // Removing the head moves the second listener up, and it must take over from the next frame
    // on.
    channel->unsubscribe(firstOnlyA);
    channel->distributePacket(channel->webSocket(), tickers);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(1, 1, 0));

    channel->distributePacket(channel->webSocket(), {{"event", "ticker@btc_usdt"}, {"data", QJsonObject()}});
    // Listeners without firstOnly each get the frame, while the other ticker channel, which
    // differs only in its parameter, gets nothing.
    EXPECT_EQ(std::tuple(single1, single2, other), std::tuple(1, 1, 0));

    // Other codes, non-text events and unknown events are ignored.
    EXPECT_FALSE(channel->distributePacket(channel->webSocket(), {{"code", 400}, {"msg", "bad"}}));
    EXPECT_FALSE(channel->distributePacket(channel->webSocket(), {{"event", 5}}));
    EXPECT_FALSE(channel->distributePacket(channel->webSocket(), {{"code", 499.5}}));
    EXPECT_FALSE(channel->distributePacket(channel->webSocket(), {{"event", "depth"}}));
    // The sum of the calls so far, one each for a, b, single1 and single2, so none of the ignored
    // frames reached a listener.
    EXPECT_EQ(a + b + c + single1 + single2 + other, 4);

    // A frame with both an event and code 499 reaches its listeners before everything is dropped.
    EXPECT_TRUE(channel->distributePacket(channel->webSocket(), {{"event", "ticker@btc_usdt"}, {"code", 499}}));
    // Both counts have gone from 1 to 2, so delivery came before the registry was emptied.
    EXPECT_EQ(std::tuple(single1, single2), std::tuple(2, 2));
    EXPECT_TRUE(channel->channels().isEmpty());
    EXPECT_TRUE(channel->webSocket()->isStoppedDueTo499());
    // The 499 rule has already dropped every listener, so the handle the caller still holds is no
    // longer known.
    EXPECT_FALSE(channel->unsubscribe(firstOnlyB));
}

TEST_F(AppWebSocketChannelTest, AListenerAddedOrRemovedDuringDispatchWaitsForTheNextFrame)
{
    auto channel = connectedChannel();
    int late = 0, firstCalls = 0, second = 0;
    WsChannelSubscriptionPtr lateListener = listener(WsChannel("tickers"), &late);
    WsChannelSubscriptionPtr secondListener = listener(WsChannel("tickers"), &second);
    // Changes the registry from inside a handler, on every frame, to show that a round runs over
    // its own copy of the list.
    auto firstListener = WsChannelSubscription::create(WsChannel("tickers"), [&](const QJsonObject&) {
        ++firstCalls;
        channel->subscribe(lateListener);
        channel->unsubscribe(secondListener);
    });
    channel->subscribe(firstListener);
    channel->subscribe(secondListener);

    channel->distributePacket(channel->webSocket(), {{"event", "tickers"}});
    // second was removed by the handler before its turn but still stands in the copy, while late
    // was added too late to be in it.
    EXPECT_EQ(std::tuple(firstCalls, second, late), std::tuple(1, 1, 0));
    channel->distributePacket(channel->webSocket(), {{"event", "tickers"}});
    // The second round copies first and late. The handler adds late once more, but after the copy
    // was taken, so late runs just once.
    EXPECT_EQ(std::tuple(firstCalls, second, late), std::tuple(2, 1, 1));
}

} // namespace
