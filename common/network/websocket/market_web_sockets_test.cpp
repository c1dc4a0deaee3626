// The market sockets against the sandbox (tickers, one ticker, balances, the listen key and sign-out)
// and the records they decode.
#include "common/network/websocket/socket_fixture_test.h"
#include "common/service/user_service.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Kind = SandboxSocketKind;

// Text that does not parse as a JSON object comes back as an empty object, so a typo in a literal
// shows up as absent keys, not as a parse failure.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The result is dereferenced without a check, so the text passed in must parse as a decimal.
Decimal dec(const char* text)
{
    return *Decimal::parse(text);
}

// TearDown of the fixture resets the socket singletons, so instance() starts each of these tests
// with a new connection.
class MarketWebSocketsTest : public SocketTest
{
};

TEST_F(MarketWebSocketsTest, SpotTickersAndOneTickerArriveAsTypedRecords)
{
    QList<QList<SpotSymbolTicker>> batches;
    QList<SpotSymbolTicker> singles;
    WsChannelSubscriptionPtr handed;
    auto& ws = SpotPublicWs::instance();
    // The handlers capture locals by reference. TearDown resets the sockets before it pumps
    // events, because those locals are gone by then.
    auto all = ws.subscribeTickers([&](const QList<SpotSymbolTicker>& t) { batches << t; },
                                   [&](const WsChannelSubscriptionPtr& s) { handed = s; });
    // No event loop has run yet, so this holds only if onSubscribed is called inside
    // subscribeTickers, before the connection is up.
    EXPECT_EQ(handed, all);
    // A second listener with the shared handler does not apply the frame twice.
    auto again = ws.subscribeTickers([&](const QList<SpotSymbolTicker>& t) { batches << t; }, {});
    auto one = ws.subscribeTicker([&](const SpotSymbolTicker& t) { singles << t; }, QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::SpotPublic));
    // Three listeners make two subscriptions, since both tickers listeners share one channel. The
    // tick has to wait for both, or one of the frames could be missed.
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::SpotPublic).size() == 2; }));
    EXPECT_EQ(sandbox().connections(Kind::SpotPublic).first().path, QStringLiteral("/spot/public"));

    sandbox().tick();
    // The exact count matters: if both tickers listeners ran for the frame, batches would hold 2.
    ASSERT_TRUE(waitFor([&] { return batches.size() == 1 && singles.size() == 1; }));
    const auto& sim = sandbox().simulator();
    ASSERT_EQ(batches.first().size(), qsizetype(sim.instruments().size()));
    const SpotSymbolTicker& btc = singles.first();
    const auto* inst = sim.find(u"btc_usdt");
    ASSERT_TRUE(inst);
    EXPECT_EQ(btc.s, inst->symbol);
    ASSERT_TRUE(btc.c && btc.t);
    // Comparing text checks the number of decimals as well as the value.
    EXPECT_EQ(btc.c->toString(), MarketSimulator::formatScaled(inst->price, inst->priceScale));
    const auto inList = std::find_if(batches.first().begin(), batches.first().end(),
                                     [&](const SpotSymbolTicker& t) { return t.s == inst->symbol; });
    ASSERT_NE(inList, batches.first().end());
    EXPECT_EQ(*inList, btc);

    // The tickers channel keeps its other listener, whose handler must take over for the next
    // frames. The ticker channel loses its last listener, so singles must stop growing.
    EXPECT_TRUE(ws.unsubscribe(all));
    EXPECT_TRUE(ws.unsubscribe(one));
    sandbox().tick();
    ASSERT_TRUE(waitFor([&] { return batches.size() == 2; }));
    // The next tick's batch comes after anything the first one sent.
    sandbox().tick();
    ASSERT_TRUE(waitFor([&] { return batches.size() == 3; }));
    EXPECT_EQ(singles.size(), 1);
    EXPECT_TRUE(ws.unsubscribe(again));
    // A handle already removed is no longer found, so a repeated unsubscribe reports false.
    EXPECT_FALSE(ws.unsubscribe(again));
}

TEST_F(MarketWebSocketsTest, FuturesTickersAndOneTickerArriveAsTypedRecords)
{
    QList<FutureSymbolTicker> all, singles;
    auto& ws = FuturePublicWs::instance();
    EXPECT_EQ(FuturePublicWs::url(), wsUrl(Kind::FuturesPublic));
    // The returned handles are dropped here and frames still arrive, so a subscription does not
    // depend on its caller keeping the handle.
    ws.subscribeTickers([&](const QList<FutureSymbolTicker>& t) { all = t; }, {});
    ws.subscribeTicker([&](const FutureSymbolTicker& t) { singles << t; }, QStringLiteral("eth_usdt"));
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::FuturesPublic));
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::FuturesPublic).size() == 2; }));

    sandbox().tick();
    ASSERT_TRUE(waitFor([&] { return !all.isEmpty() && singles.size() == 1; }));
    const auto* inst = sandbox().simulator().find(u"eth_usdt");
    ASSERT_TRUE(inst);
    EXPECT_EQ(singles.first().s, inst->symbol);
    // These figures are optional, so presence is asserted before the price is dereferenced. For
    // the other two, being decoded at all is what is checked.
    ASSERT_TRUE(singles.first().c && singles.first().r && singles.first().a);
    EXPECT_EQ(singles.first().c->toString(), MarketSimulator::formatScaled(inst->price, inst->priceScale));
}

TEST_F(MarketWebSocketsTest, AFrameOfTheWrongShapeReachesNoListenerAndIsLogged)
{
    auto& ws = SpotPublicWs::instance();
    int calls = 0;
    ws.subscribeTickers([&](const QList<SpotSymbolTicker>&) { ++calls; }, {});
    ws.subscribeTicker([&](const SpotSymbolTicker&) { ++calls; }, QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::SpotPublic));
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::SpotPublic).size() == 2; }));

    // Three wrong shapes: an object where the list belongs, a list whose items are numbers, and a
    // list where a single object belongs.
    sandbox().push(Kind::SpotPublic, QStringLiteral("tickers"), {{"s", "btc_usdt"}});
    sandbox().push(Kind::SpotPublic, QStringLiteral("tickers"), nlohmann::ordered_json::array({1, 2}));
    sandbox().push(Kind::SpotPublic, QStringLiteral("ticker@btc_usdt"), nlohmann::ordered_json::array());
    // Waiting for all three log lines proves that the frames were handled, which gives the zero
    // count below its meaning.
    ASSERT_TRUE(waitFor([&] { return console().errors().filter(QStringLiteral("): handle data fail ")).size() == 3; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(isConnected(ws.channel()));

    // The next good frame is read as usual.
    sandbox().push(Kind::SpotPublic, QStringLiteral("tickers"), nlohmann::ordered_json::array());
    // An empty list is a valid tickers batch, so the handler runs once with no records.
    EXPECT_TRUE(waitFor([&] { return calls == 1; }));
}

TEST_F(MarketWebSocketsTest, BalanceChangesArriveWithDecimalAmountsAndTheListenKeyNeverReachesTheLog)
{
    const QString token = QStringLiteral("tok-secret-7f3a");
    auto& ws = SpotPrivateWs::instance();
    EXPECT_EQ(SpotPrivateWs::url(), wsUrl(Kind::SpotPrivate));
    QList<SpotBalanceWs> received;
    ws.subscribeBalance(token, [&](const SpotBalanceWs& b) { received << b; }, {});
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::SpotPrivate));
    ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::SpotPrivate).isEmpty(); }));
    // The sandbox records a subscription as channel and listen key, which shows that the key
    // travels beside the channel name and not inside it.
    const auto subs = sandbox().connections(Kind::SpotPrivate).first().subscriptions;
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs.front(), std::make_pair(QStringLiteral("balance"), token));

    // The return value counts the deliveries: 1 while this key is subscribed, and 0 in the
    // sign-out test once the channel is dropped.
    EXPECT_EQ(sandbox().pushSpotBalance("usdt", "10.5", "0.25", token), 1);
    ASSERT_TRUE(waitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received.first().c, QStringLiteral("usdt"));
    EXPECT_EQ(received.first().b, QStringLiteral("10.5"));
    EXPECT_EQ(received.first().available(), dec("10.25"));
    EXPECT_EQ(received.first().available().toString(), QStringLiteral("10.25"));

    // A second user's key is a second channel on the same connection.
    ws.subscribeBalance(QStringLiteral("tok-other"), [](const SpotBalanceWs&) {}, {});
    // App timers run on virtual time, which waitFor() does not move, so the second subscribe frame
    // gets its 1000 ms here.
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return sandbox().connections(Kind::SpotPrivate).first().subscriptions.size() == 2; }));

    EXPECT_TRUE(sandbox().frames(Kind::SpotPrivate).join(' ').contains(token)) << "the server does get the key";
    // The local hides the fixture's accessor of the same name, hence the explicit this->.
    const QString console = this->console().all();
    EXPECT_FALSE(console.contains(token)) << console.toStdString();
    EXPECT_FALSE(console.contains(QStringLiteral("tok-other")));
    // The masked key proves that subscribe frames are logged at all. Without it, the two checks
    // above would also pass on an empty log.
    EXPECT_TRUE(console.contains(QStringLiteral("\"listenKey\":\"***\"")));
}

TEST_F(MarketWebSocketsTest, SigningOutDropsThePrivateChannelsSoAReconnectNeverReplaysTheToken)
{
    // The service is registered before the first subscribe, so that the private socket has a user
    // whose sign-out it can follow.
    auto* user = Get::put(new UserService(), {}, true);
    user->setAuthToken(AuthorizeToken::fromJson(
        {{"accessToken", "tok-access-123"}, {"refreshToken", "tok-refresh-456"}, {"userVO", QJsonObject{{"userId", 7}}}}));
    ASSERT_TRUE(user->isLoggedIn());

    auto& ws = SpotPrivateWs::instance();
    int received = 0;
    auto balance = ws.subscribeBalance(user->authToken().accessToken().value_or(QString()),
                                       [&](const SpotBalanceWs&) { ++received; }, {});
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::SpotPrivate));
    ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::SpotPrivate).isEmpty(); }));

    // This runs the event loop until the sign-out coroutine has finished. The channels must be
    // gone by then, with no further wait.
    QCoro::waitFor(user->resetUser());
    EXPECT_TRUE(ws.channel().channels().isEmpty());
    // The drop already removed this listener, so an owner that unsubscribes late gets false.
    EXPECT_FALSE(ws.unsubscribe(balance));
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::SpotPrivate).isEmpty(); }));
    EXPECT_EQ(frames(Kind::SpotPrivate).last(),
              QStringLiteral(R"({"params":["balance"],"listenKey":"tok-access-123","method":"unsubscribe"})"));

    // The count is taken after the unsubscribe frame has arrived, so any later subscribe frame
    // would raise it.
    const int before = int(frames(Kind::SpotPrivate).size());
    sandbox().closeSockets(Kind::SpotPrivate);
    ASSERT_TRUE(waitFor([&] { return !isConnected(ws.channel()); }));
    // The retry timer is virtual too, so the socket reconnects only once time is advanced. The
    // 5000 ms after the reconnect give a delayed re-subscribe the chance to fire.
    advance(2000);
    ASSERT_TRUE(waitConnected(ws.channel(), Kind::SpotPrivate));
    advance(5000);
    // The flush frame arrives behind whatever the new socket sent earlier, so an unchanged count
    // means that nothing was replayed, not that it is still on its way.
    ASSERT_TRUE(flushed(ws.channel(), Kind::SpotPrivate));
    EXPECT_EQ(frames(Kind::SpotPrivate).size(), before);
    EXPECT_EQ(sandbox().pushSpotBalance("usdt", "1", "0"), 0);
    EXPECT_EQ(received, 0);
}

TEST(SymbolTicker, FiguresOfTheWrongTypeStayAbsentAndTheRestIsRead)
{
    const auto t = SpotSymbolTicker::fromJson(object(
        R"({"s":"btc_usdt","cv":"12.50","cr":"0.0125","o":"1000","c":101.5,"h":"1100","l":"abc","q":"5","v":"0.001"})"));
    EXPECT_EQ(t.s, QStringLiteral("btc_usdt"));
    EXPECT_FALSE(t.t) << "no time given";
    EXPECT_FALSE(t.c) << "a number where text belongs";
    EXPECT_FALSE(t.l) << "text that is no number";
    // Decimal equality ignores trailing zeros, so 12.50 equals 12.5. The text check that follows
    // shows that the given scale is kept.
    EXPECT_EQ(t.cv, dec("12.5"));
    EXPECT_EQ(t.cv->toString(), QStringLiteral("12.50"));
    EXPECT_EQ(t.v, dec("0.001"));

    // A time must be a whole number: 1.5 is left absent, not rounded. The value on the next line
    // does not fit in 32 bits, so it also checks the width of the field.
    EXPECT_FALSE(SpotSymbolTicker::fromJson(object(R"({"t":1.5})")).t);
    EXPECT_EQ(SpotSymbolTicker::fromJson(object(R"({"t":1767225600000})")).t, 1767225600000LL);

    const auto f = FutureSymbolTicker::fromJson(
        object(R"({"s":"eth_usdt","t":5,"r":"-0.02","o":"1","c":"2","h":"3","l":"0.5","a":"100.25","v":7})"));
    EXPECT_EQ(f.t, 5);
    EXPECT_EQ(f.r, dec("-0.02"));
    EXPECT_EQ(f.a, dec("100.25"));
    EXPECT_FALSE(f.v);
}

TEST(SymbolTicker, ToJsonWritesTenKeysInOrderAndReadsBackUnchanged)
{
    const auto t = SpotSymbolTicker::fromJson(object(R"({"s":"btc_usdt","t":7,"cv":"1.50","c":"100.10"})"));
    const OrderedJson json = t.toJson();
    // Absent figures are written as null, not left out, so the set of keys stays fixed whatever
    // was read.
    EXPECT_EQ(dumpCompactString(json),
              QStringLiteral(R"({"s":"btc_usdt","t":7,"cv":"1.50","cr":null,"o":null,"c":"100.10","h":null,"l":null,"q":null,"v":null})"));
    const auto back = SpotSymbolTicker::fromJson(toQJsonValue(json).toObject());
    EXPECT_EQ(back, t);
    // The dumps are compared as well because equality of the records would not notice a lost
    // trailing zero, such as 1.50 turning into 1.5.
    EXPECT_EQ(dumpCompactString(back.toJson()), dumpCompactString(json));
}

TEST(SpotBalanceRecords, AvailableIsExactAndWrongTypesFailTheReading)
{
    struct Case
    {
        const char* json;
        std::optional<const char*> available; // nothing: the reading fails
        // The default serves rows without "z" and the row whose "z" matches no kind; neither makes
        // the reading fail.
        std::optional<BizType> bizType = std::nullopt;
    };
    // Available is not clamped: 1 - 2 gives -1. Text that is no number counts as 0, so "x" with 1
    // frozen also gives -1. Null reads like an absent key. Kinds match by exact case, so "spot"
    // gives none. The last four rows fail on type: a number for "b", text for "t", a fraction for
    // "a" and a number for "z".
    const Case cases[] = {
        {R"({"c":"usdt","b":"10.5"})", "10.5"},
        {R"({"t":1,"c":"usdt","b":"0.3","a":2,"f":"0.1","z":"SPOT","s":"SPOT"})", "0.2", BizType::spot},
        {R"({"b":"1","f":"2","z":"LEVER"})", "-1", BizType::lever},
        {R"({"b":"1","z":"FUTURES"})", "1", BizType::futures},
        {R"({"b":"1","z":"spot"})", "1"},
        {R"({"b":"x","f":"1"})", "-1"},
        {R"({"b":null,"t":null})", "0"},
        {R"({"b":10.5})", std::nullopt},
        {R"({"t":"1"})", std::nullopt},
        {R"({"a":1.5})", std::nullopt},
        {R"({"z":3})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        QString error;
        const auto b = SpotBalance::fromJson(object(c.json), &error);
        if (!c.available) {
            EXPECT_FALSE(b);
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        ASSERT_TRUE(b);
        EXPECT_EQ(b->available, dec(*c.available));
        EXPECT_EQ(b->bizType, c.bizType);
    }
    // 0.3 - 0.1 is exactly 0.2 here, which a double would not give.
    EXPECT_EQ(SpotBalance::fromJson(object(R"({"b":"0.3","f":"0.1"})"))->available.toString(), QStringLiteral("0.2"));

    // The lenient reading turns the number 1.25 into text, where SpotBalance refuses a number for
    // "b". The missing "f" becomes empty text and counts as 0, which leaves 1.25 available.
    const auto ws = SpotBalanceWs::fromJson(object(R"({"c":"btc","b":1.25,"a":1,"t":2})"));
    EXPECT_EQ(ws.b, QStringLiteral("1.25"));
    EXPECT_EQ(ws.f, QString());
    EXPECT_EQ(ws.available(), dec("1.25"));

    EXPECT_EQ(EtfNetAsset::fromJson(object(R"({"s":"btc3l_usdt","n":"1.234"})"))->n, QStringLiteral("1.234"));
    // No error pointer is passed here, so the refusal shows only in the empty result.
    EXPECT_FALSE(EtfNetAsset::fromJson(object(R"({"s":"btc3l_usdt","n":1.234})")));
    // SpotBalance::fromJson passes an absent "z" straight on, so the lookup has to accept nothing
    // and return nothing.
    EXPECT_EQ(bizTypeFromString(std::nullopt), std::nullopt);
}

} // namespace
