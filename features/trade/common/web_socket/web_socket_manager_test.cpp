/*
 * Drives the socket managers against the sandbox server and checks what goes over the wire and
 * what reaches listeners. The connected tests wait for the link, add or remove channels through
 * handles, then compare the frames or subscriptions the sandbox holds. The routing tests skip the
 * wire and hand parsed JSON straight to distributePacket. The managers are shared objects that
 * outlive a test and keep raw listener pointers, so a listener on a test's stack has to be off the
 * registry before the test returns.
 */
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "sandbox/src/market/sandbox_market.h"

#include <QJsonDocument>
#include <functional>

#include <gtest/gtest.h>

// Inside the namespace under test: its socket types read unqualified without a using-directive
// reaching the other sources of a unity batch.
namespace web_socket {
namespace {
using Kind = SandboxSocketKind;

// Compared as exact text, so the order of the members and the absence of spaces count too.
const QString kSubA = QStringLiteral(R"({"method":"subscribe","params":["depth_update@btc_usdt"]})");
const QString kUnsubA = QStringLiteral(R"({"method":"unsubscribe","params":["depth_update@btc_usdt"]})");

class WebSocketManagerTest : public TradeSocketTest
{
};

TEST_F(WebSocketManagerTest, CountsHoldersAndOnlyTheLastOneUnsubscribes)
{
    auto& m = SpotPublicWsManager::instance();
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    const SpotPublicTopic topic(SpotPublicEvent::depthUpdate, {QStringLiteral("btc_usdt")});
    ChannelHandle a = m.addChannel(topic);
    ChannelHandle b = m.addChannel(topic);
    // Each holder sends its own subscribe frame, even for a key already held: two adds give two
    // equal frames and a count of 2. Only the unsubscribe is held back for the last holder.
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 2));
    EXPECT_EQ(frames(Kind::SpotPublic), (QStringList{kSubA, kSubA}));
    EXPECT_EQ(m.count(topic.key()), 2);

    m.removeChannel(a);
    m.removeChannel(a); // already used: nothing
    ChannelHandle stray;
    m.removeChannel(stray); // never held: nothing, and another screen keeps its channel
    // That nothing was sent cannot be waited for directly, so the test waits past a marker first.
    // Still two frames then means that neither the first release (2 to 1) nor the two empty
    // handles sent anything.
    ASSERT_TRUE(waitPastMarker(m, Kind::SpotPublic));
    EXPECT_EQ(frames(Kind::SpotPublic).size(), 2);
    EXPECT_EQ(m.count(topic.key()), 1);

    m.removeChannel(b);
    // The count falls from 1 to 0 here, which sends the one unsubscribe frame and takes the key
    // out of the registry.
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 3));
    EXPECT_EQ(frames(Kind::SpotPublic).last(), kUnsubA);
    EXPECT_TRUE(m.registry().isEmpty());
}

TEST_F(WebSocketManagerTest, ReplaysInFirstAddedOrderAfterAReconnect)
{
    auto& m = SpotPublicWsManager::instance();
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    ChannelHandle a1 = m.addChannel(SpotPublicTopic(SpotPublicEvent::tickers));
    ChannelHandle b = m.addChannel(SpotPublicTopic(SpotPublicEvent::ticker, {QStringLiteral("eth_usdt")}));
    ChannelHandle a2 = m.addChannel(SpotPublicTopic(SpotPublicEvent::tickers));
    // Leaves tickers with one holder, a2. The entry survives, so it keeps the first place it got
    // from a1 rather than moving behind ticker@eth_usdt.
    m.removeChannel(a1);
    // All three subscribe frames must have arrived before the record is cleared, or a late one
    // would be counted as part of the replay.
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 3));
    sandbox().clearReceived();
    sandbox().closeSockets(Kind::SpotPublic);
    // The drop has to be noticed before the clock is moved, since the retry follows from it.
    ASSERT_TRUE(waitFor([&] { return !connected(m); }));
    advance(2000); // the retry tick
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 2));
    // The replay sends one frame for each key, not one for each add: three adds before the drop,
    // two frames after it.
    EXPECT_EQ(frames(Kind::SpotPublic),
              (QStringList{QStringLiteral(R"({"method":"subscribe","params":["tickers"]})"),
                           QStringLiteral(R"({"method":"subscribe","params":["ticker@eth_usdt"]})")}));
}

// Records the symbol of each depth update, then runs onDepth from inside the delivery, so a test
// can change the listener list while the manager is still walking it.
struct Rec : SpotPublicListener
{
    QStringList symbols;
    std::function<void()> onDepth;
    void didReceiveDepthUpdateData(const SpotDepth&, const QString& symbol) override
    {
        symbols << symbol;
        if (onDepth)
            onDepth();
    }
};

TEST_F(WebSocketManagerTest, RoutesFramesAndSkipsListenersRemovedDuringDelivery)
{
    auto& m = SpotPublicWsManager::instance();
    Rec first, second, third;
    // When this runs, the delivery's snapshot still holds second. forEachListener looks each
    // listener up in the live list before calling it, so second is passed over and third is still
    // reached.
    first.onDepth = [&] { m.removeListener(&second); };
    m.addListener(&first);
    m.addListener(&second);
    m.addListener(&first); // once only
    m.addListener(&third);
    const auto frame = QJsonDocument::fromJson(
                           R"({"event":"depth_update@btc_usdt","data":{"s":"btc_usdt","i":5,"fi":4,"b":[["1.5","2"]]}})")
                           .object();
    // Delivery happens inside the call, so the results can be checked at once without waiting. The
    // frame has bids but no asks and is delivered all the same.
    m.distributePacket(frame);
    EXPECT_EQ(first.symbols, QStringList{QStringLiteral("btc_usdt")});
    EXPECT_TRUE(second.symbols.isEmpty());
    EXPECT_EQ(third.symbols.size(), 1) << "a removal during delivery must not cut later listeners off";

    // Without parameters, or with an unknown event, nothing is delivered; bad shapes throw to the connection.
    // (the connection catches and logs what the manager throws)
    EXPECT_ANY_THROW(m.distributePacket(QJsonDocument::fromJson(R"({"event":"depth_update","data":{}})").object()));
    // Still 1: the exception came before any listener was called.
    EXPECT_EQ(first.symbols.size(), 1);
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"nope@x","data":{}})").object());
    EXPECT_NO_THROW(m.distributePacket(QJsonDocument::fromJson(R"({"code":1,"msg":"m","id":null})").object()));
    // Differs from the frame above only in code being a string, which is enough to make the type
    // check throw.
    EXPECT_ANY_THROW(m.distributePacket(QJsonDocument::fromJson(R"({"code":"1","msg":"m","id":null})").object()));
    // Unlike the frame delivered earlier, this one has a number inside its price level and lacks
    // s, i and fi.
    EXPECT_ANY_THROW(m.distributePacket(
        QJsonDocument::fromJson(R"({"event":"depth_update@btc_usdt","data":{"b":[["1",2]]}})").object()));
    // second already left during the delivery, so only these two are still registered.
    m.removeListener(&first);
    m.removeListener(&third);
}

TEST_F(WebSocketManagerTest, FuturesUserChannelIsOneCountedFrameOfEightParameters)
{
    auto& m = FuturesWsManager::userManager();
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    ChannelHandle one = m.addUserChannel(QStringLiteral("lk1"));
    ChannelHandle two = m.addUserChannel(QStringLiteral("lk1"));
    ASSERT_TRUE(waitFrames(Kind::FuturesPrivate, 2));
    // All eight parameters travel in one frame and count as one key, so a holder takes or leaves
    // them together. The method is upper case here, while the spot frames use lower case.
    const QString sub = QStringLiteral(
        R"({"method":"SUBSCRIBE","params":["order@lk1","trade@lk1","balance@lk1","position@lk1","entrust@lk1","profit@lk1","track_entrust@lk1","notify@lk1"]})");
    EXPECT_EQ(frames(Kind::FuturesPrivate).first(), sub);
    m.removeUserChannel(one);
    ASSERT_TRUE(waitPastMarker(m, Kind::FuturesPrivate));
    EXPECT_EQ(frames(Kind::FuturesPrivate).size(), 2);
    m.removeUserChannel(two);
    ASSERT_TRUE(waitFrames(Kind::FuturesPrivate, 3));
    EXPECT_TRUE(frames(Kind::FuturesPrivate).last().startsWith(QStringLiteral(R"({"method":"UNSUBSCRIBE")")));

    // kinds share managers
    EXPECT_EQ(&wsManager(KlineMarketType::cType), &wsManager(KlineMarketType::uType));
    // Addresses are compared, so this is about being the same object, with one connection and one
    // registry, not about equal settings.
    EXPECT_EQ(&wsManager(KlineMarketType::simCType), &FuturesWsManager::simManager());
}

TEST_F(WebSocketManagerTest, UserEventsAndPublicEventsAreToldApart)
{
    struct F : FuturesListener
    {
        int balances = 0, trades = 0, marks = 0;
        QString markSymbol;
        void didReceiveFuturesUserBalanceData(const FuturesBalance&) override { ++balances; }
        // Takes the public trades only; a user's fill must not raise this count.
        void didReceiveFuturesTradeData(const FuturesTrade&, const QString&) override { ++trades; }
        void didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice& p, const QString& s) override
        {
            ++marks;
            markSymbol = s;
            EXPECT_EQ(p.kind, MarkIndexKind::markPrice);
        }
    } f;
    // User events are fed to this manager as well: which callback runs depends on the event name,
    // not on the connection it came from.
    auto& m = FuturesWsManager::manager();
    m.addListener(&f);
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"balance","data":{"coin":"usdt"}})").object());
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"trade","data":{}})").object()); // the user's fill
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"trade@btc_usdt","data":{"p":"1"}})").object());
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"mark_price@eth_usdt","data":{"p":"1"}})").object());
    // fu is a string where u is a number, and the frame is refused with an exception.
    EXPECT_ANY_THROW(m.distributePacket(
        QJsonDocument::fromJson(R"({"event":"depth_update@x","data":{"u":5,"fu":"4","b":[],"a":[]}})").object()));
    EXPECT_EQ(f.balances, 1);
    // Two trade frames went in, and only the one with a symbol after the @ counts. A result of 2
    // would mean the bare event was taken for a public trade.
    EXPECT_EQ(f.trades, 1);
    EXPECT_EQ(f.marks, 1);
    EXPECT_EQ(f.markSymbol, QStringLiteral("eth_usdt"));
    m.removeListener(&f);
}

TEST_F(WebSocketManagerTest, TheSandboxsPushedBalanceReachesTheListeners)
{
    // The pushed record is read whole or dropped, so a field of the wrong type loses every balance.
    struct F : FuturesListener
    {
        // Optional, so that a push that never came differs from a balance with default values.
        std::optional<FuturesBalance> last;
        void didReceiveFuturesUserBalanceData(const FuturesBalance& b) override { last = b; }
    } f;
    auto& m = FuturesWsManager::userManager();
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    m.addListener(&f);
    ChannelHandle user = m.addUserChannel(QStringLiteral("lk1"));
    // The server must hold the channel before the ticks run, or the push would pass with nobody
    // subscribed.
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::FuturesPrivate).contains(QStringLiteral("balance@lk1")); }));
    // Five ticks in a row include a fifth one wherever the sandbox's count stands: from 3 they are
    // 4, 5, 6, 7 and 8.
    for (int tick = 0; tick < 5; ++tick) // the user channels are pushed every fifth tick
        SandboxMarket::of(sandbox()).onTick();
    ASSERT_TRUE(waitFor([&] { return f.last.has_value(); }));
    EXPECT_EQ(f.last->coin, QStringLiteral("usdt"));
    EXPECT_EQ(f.last->underlyingType, 1) << "the kind as the account's balance list numbers it";
    EXPECT_TRUE(f.last->walletBalance.has_value());
    m.removeListener(&f);
    m.removeUserChannel(user);
}

// A switch of account signs the last account out and the next one in before the sign-in stream is
// heard, and the next account's screens follow their channels at once: hearing the sign-out later
// ends the last account's channels and listeners only.
TEST_F(WebSocketManagerTest, ASwitchOfAccountEndsOnlyTheLastAccountsPrivateChannels)
{
    UserService* user = signIn();
    // Both sign-ins carry the same userId and differ in the access token, so the test does not
    // lean on a change of user id.
    const auto token = [](const char* access) {
        return AuthorizeToken::fromJson({{"accessToken", access}, {"refreshToken", "tok-refresh"}, {"userVO", QJsonObject{{"userId", 7}}}});
    };
    // Whether a connection of kind holds a channel with that listen key (as a parameter or beside it).
    const auto serverHolds = [&](Kind kind, const QString& key) {
        // Covers both ways a key is held: futures puts it in the name, as in order@lk-last, while
        // spot keeps the name balance with the key beside it.
        for (const auto& c : sandbox().connections(kind))
            for (const auto& [name, listenKey] : c.subscriptions)
                if (listenKey == key || name.endsWith(u'@' + key))
                    return true;
        return false;
    };
    struct Case
    {
        const char* name;
        Kind kind;
        // A function rather than a reference, so the manager is fetched when its case runs, after
        // the sign-in.
        std::function<WebSocketManager&()> manager;
        std::function<ChannelHandle(WebSocketManager&, const QString&)> follow;
    };
    const Case cases[] = {
        {"spot", Kind::SpotPrivate, []() -> WebSocketManager& { return SpotPrivateWsManager::instance(); },
         [](WebSocketManager& m, const QString& key) { return m.addChannel(SpotPrivateTopic(SpotPrivateEvent::balance), key); }},
        {"futures", Kind::FuturesPrivate, []() -> WebSocketManager& { return FuturesWsManager::userManager(); },
         [](WebSocketManager& m, const QString& key) { return static_cast<FuturesWsManager&>(m).addUserChannel(key); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->setAuthToken(token("tok-last"));
        WebSocketManager& m = c.manager();
        ASSERT_TRUE(waitFor([&] { return connected(m); }));
        Listener last, next;
        ChannelHandle lastChannel = c.follow(m, QStringLiteral("lk-last"));
        m.addListener(&last);
        // Makes sure the old key did reach the server; otherwise its absence later would prove
        // nothing.
        ASSERT_TRUE(waitFor([&] { return serverHolds(c.kind, QStringLiteral("lk-last")); }));

        QList<bool> heard;
        Subscription probe = user->isLoginStream().listen([&](bool in) { heard << in; });
        // No wait may stand between here and the adding of next: the new holder and listener must
        // be in place before the sign-out is heard.
        user->setAuthToken(AuthorizeToken());
        user->setAuthToken(token("tok-next"));
        ChannelHandle nextChannel = c.follow(m, QStringLiteral("lk-next"));
        m.addListener(&next);
        // The probe listens after the manager: once it has heard the switch, so has the manager.
        ASSERT_TRUE(waitFor([&] { return heard.size() >= 2 && heard.last() && !heard.at(heard.size() - 2); }));
        // Forgetting the old holder makes the manager reconnect, so the new key has to be back on
        // a fresh connection, not just present for a moment.
        EXPECT_TRUE(waitFor([&] {
            return connected(m) && serverHolds(c.kind, QStringLiteral("lk-next")) &&
                   !serverHolds(c.kind, QStringLiteral("lk-last"));
        })) << "the server keeps the next account's channel, not the last one's";
        EXPECT_EQ(m.count(nextChannel.key()), 1);
        EXPECT_TRUE(m.hasListener(&next));
        EXPECT_FALSE(m.hasListener(&last));
        // This handle still looks valid, as the manager cannot reach the caller's copy. Its id is
        // no longer among the holders, so the removal finds nothing.
        m.removeChannel(lastChannel); // ended already: nothing of the next account's goes
        EXPECT_EQ(m.count(nextChannel.key()), 1);
        m.removeChannel(nextChannel);
        m.removeListener(&next);
        // The probe writes into this pass's list, so it stops before the list goes away.
        probe.cancel();
    }
}

TEST(TradeSocketSafety, ListenKeysTravelOnlyEncryptedOrOnLoopback)
{
    // Either condition is enough: a remote host passes when encrypted, loopback passes
    // unencrypted, and a remote host over plain ws fails.
    EXPECT_TRUE(WebSocketManager::mayCarrySecrets(QStringLiteral("wss://ws.example.org/futures/private")));
    EXPECT_TRUE(WebSocketManager::mayCarrySecrets(QStringLiteral("ws://127.0.0.1:4000/spot/private")));
    EXPECT_FALSE(WebSocketManager::mayCarrySecrets(QStringLiteral("ws://app.example.org/fstream-mock/private")));

    const QString user = AppWebSocket::loggable(
        QStringLiteral(R"({"method":"SUBSCRIBE","params":["order@secret-key","notify@secret-key"]})"));
    EXPECT_FALSE(user.contains(QStringLiteral("secret-key"))) << user.toStdString();
    EXPECT_TRUE(user.contains(QStringLiteral("order@***")));
    // Here the key stands in its own member rather than after an @, and must be hidden there too.
    const QString spot = AppWebSocket::loggable(
        QStringLiteral(R"({"method":"subscribe","params":["balance"],"listenKey":"tok-1"})"));
    EXPECT_FALSE(spot.contains(QStringLiteral("tok-1")));
    const QString pub = AppWebSocket::loggable(QStringLiteral(R"({"method":"subscribe","params":["trade@btc_usdt"]})"));
    // What follows the @ may also be a symbol, which stays readable in the log.
    EXPECT_TRUE(pub.contains(QStringLiteral("trade@btc_usdt")));
}

TEST_F(WebSocketManagerTest, AListenKeyIsNeverSentOverPlainWsToTheInternet)
{
    // The simulated market follows the line's scheme; on the sandbox line that is ws:// on loopback.
    EXPECT_TRUE(FuturesWsManager::simUserManager().url().startsWith(QStringLiteral("ws://127.0.0.1")));
    // Only the start and the end of the address are checked, so the port between them may vary.
    EXPECT_TRUE(FuturesWsManager::simUserManager().url().endsWith(QStringLiteral("/fstream-mock/private")));
}

} // namespace
} // namespace web_socket
