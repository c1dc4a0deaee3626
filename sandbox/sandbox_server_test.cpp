/*
 * Drives a running sandbox server over real HTTP requests and web sockets, then compares what the
 * client got with what the server recorded. The server's clock is frozen, and the tests move the
 * market by calling tick() themselves, except the one that starts the timer. Client and server
 * talk through the event loop, so a test has to wait until the server has taken a subscription or
 * a close before it acts on it. Routes, faults and settings changed by a test are undone by
 * reset(), which the tests check as well.
 */
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include <gtest/gtest.h>

namespace {

using HttpResult = SandboxHttpAnswer;

// Fixes the clock for the tests below and adds two shortcuts that send a request and wait for its
// end. Tests that need a request still in flight call start() and finish() separately.
class SandboxServerTest : public SandboxHttpTest
{
protected:
    // With the time frozen, "ts" in replies and "t" in events can be compared exactly with
    // 1700000000000.
    void beforeStart(SandboxServer& sandbox) override { sandbox.setNow([] { return qint64(1700000000000); }); }

    HttpResult get(const QString& path, SandboxHeaders headers = {}) { return finish(start("GET", path, {}, headers)); }
    HttpResult send(const QByteArray& method, const QString& path, const QByteArray& body = {})
    {
        return finish(start(method, path, body));
    }
};

// Lists the top-level keys in the order they were sent. QJsonObject sorts its keys and would hide
// a wrong order, so the text is parsed as ordered_json. Text that is not JSON throws, which gtest
// reports as a failure.
std::vector<std::string> keysOf(const QByteArray& json)
{
    std::vector<std::string> keys;
    // Held in a local because items() keeps a reference to the object it walks.
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [k, v] : parsed.items())
        keys.push_back(k);
    return keys;
}

} // namespace

// ---- REST --------------------------------------------------------------------------------------------

TEST_F(SandboxServerTest, RepliesWithTheEnvelope)
{
    server->addRoute("GET", "/v1/ok", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"n", 1}}); });
    server->addRoute("GET", "/v1/list", [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray{1, 2}); });
    server->addRoute("POST", "/v1/fail", [](const SandboxRequest&) {
        // No status is given, so the refusal travels with HTTP 200 and shows only in the
        // envelope's code. The teapot route below passes 502 to change the status as well.
        return SandboxReply::fail(800011, "AI_BALANCE", QJsonArray{"a", 2});
    });
    server->addRoute("GET", "/v1/teapot", [](const SandboxRequest&) {
        return SandboxReply::fail(1300019, "gone", QJsonObject{{"code", "k"}}, 502);
    });

    struct Case
    {
        QByteArray method;
        QString path;
        int status;
        int code;
        QJsonValue msgInfo;
        QJsonValue data;
    };
    // The last two rows differ in why nothing matches: /v1/missing has no route at all and gives
    // 404, while /v1/fail exists for POST only, so GET gives 405.
    const Case cases[] = {
        {"GET", "/v1/ok", 200, 0, QJsonValue::Null, QJsonObject{{"n", 1}}},
        {"GET", "/v1/list", 200, 0, QJsonValue::Null, QJsonArray{1, 2}},
        {"POST", "/v1/fail", 200, 800011, QJsonArray{"a", 2}, QJsonValue::Null},
        {"GET", "/v1/teapot", 502, 1300019, QJsonObject{{"code", "k"}}, QJsonValue::Null},
        {"GET", "/v1/missing", 404, 404, QJsonValue::Null, QJsonValue::Null},
        {"GET", "/v1/fail", 405, 405, QJsonValue::Null, QJsonValue::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.method + " " + c.path).toStdString());
        const HttpResult r = send(c.method, c.path);
        EXPECT_EQ(r.status, c.status);
        // Refusals and unrouted paths carry the same five keys in the same order as a success.
        EXPECT_EQ(keysOf(r.body), (std::vector<std::string>{"code", "msg", "msgInfo", "data", "ts"}));
        const QJsonObject env = r.json();
        EXPECT_EQ(env["code"].toInt(), c.code);
        // A missing key would read as Undefined, which is not equal to Null, so the Null rows also
        // prove that the key is there.
        EXPECT_EQ(env["msgInfo"], c.msgInfo);
        EXPECT_EQ(env["data"], c.data);
        // The value does not fit in 32 bits; toInt() would give its default of 0.
        EXPECT_EQ(env["ts"].toInteger(), 1700000000000);
        if (c.code == 0) {
            EXPECT_EQ(env["msg"].toString(), "success");
        }
    }
    // An unknown path says what was asked for.
    EXPECT_EQ(get("/v1/missing").json()["msg"].toString(), "sandbox: no route for GET /v1/missing");
}

TEST_F(SandboxServerTest, HandlersSeeTheRequestAndEveryRequestIsRecorded)
{
    SandboxRequest seen;
    // "*" in place of a method takes any method; the request below uses PUT. The handler runs
    // while finish() waits, so seen is filled by the time finish() returns.
    server->addRoute("*", "/v1/echo", [&](const SandboxRequest& r) {
        seen = r;
        return SandboxReply::ok(r.json());
    });
    const HttpResult r = finish(start("PUT", "/v1/echo?a=1&b=x", R"({"k":"v"})", {{"X-Test", "yes"}}));
    EXPECT_EQ(r.json()["data"].toObject()["k"].toString(), "v");
    EXPECT_EQ(seen.method, "PUT");
    // The query is split off: path holds no "?a=1&b=x", and the route matched without it.
    EXPECT_EQ(seen.path, "/v1/echo");
    EXPECT_EQ(seen.query.queryItemValue("b"), "x");
    // Header names are looked up without regard to case: sent as X-Test, found here as x-test and
    // further down as X-TEST.
    EXPECT_EQ(seen.header("x-test"), "yes");

    get("/nowhere");
    const auto all = server->requests();
    // The request to /nowhere counts too, although it had no route.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].method, "PUT");
    EXPECT_EQ(all[0].body, R"({"k":"v"})");
    EXPECT_EQ(all[0].header("X-TEST"), "yes");
    EXPECT_EQ(all[0].query.queryItemValue("a"), "1");
    EXPECT_EQ(all[1].path, "/nowhere");
    // With a path, requests() returns just the records for that path.
    EXPECT_EQ(server->requests("/v1/echo").size(), 1);

    server->setMaxRecords(1);
    get("/last");
    // Three requests have come in by now; with a limit of 1 the older two are gone and the newest
    // stays.
    ASSERT_EQ(server->received().size(), 1);
    EXPECT_EQ(server->received().first().path, "/last");
}

TEST_F(SandboxServerTest, ATransferRepeatedWithItsBizIdIsBookedOnce)
{
    int booked = 0;
    server->addRoute("POST", "/v1/spot/fund/balance/transfer", [&](const SandboxRequest&) {
        ++booked;
        // Succeeds on the first run and refuses on later ones, so a repeat that reached the
        // handler would show up as 3011 instead of 0.
        return booked == 1 ? SandboxReply::ok(QJsonValue(true)) : SandboxReply::fail(3011, QStringLiteral("twice"));
    });
    const QString path = QStringLiteral("/v1/spot/fund/balance/transfer");
    const QByteArray first = R"({"bizId":"1700000000001","from":"SPOT","to":"FUTURES_U","currency":"usdt","amount":"5"})";
    EXPECT_EQ(send("POST", path, first).json()["code"].toInt(), 0);
    // Same bizId as before: the server answers this from what it kept, without running the
    // handler.
    const HttpResult again = send("POST", path, first);
    EXPECT_EQ(again.json()["code"].toInt(), 0) << "the repeat gets the first answer";
    EXPECT_EQ(booked, 1) << "and books nothing";

    // Another key is another transfer; a refused one books nothing, so its repeat runs again.
    const QByteArray other = R"({"bizId":"1700000000002","from":"SPOT","to":"FUTURES_U","currency":"usdt","amount":"5"})";
    EXPECT_EQ(send("POST", path, other).json()["code"].toInt(), 3011);
    EXPECT_EQ(send("POST", path, other).json()["code"].toInt(), 3011);
    // Four posts made three runs: one for the first key, whose repeat was answered without a run,
    // and two for the refused key.
    EXPECT_EQ(booked, 3);
    // A reset also empties the list of recorded requests.
    server->reset();
    EXPECT_EQ(server->requests().size(), 0);
}

TEST_F(SandboxServerTest, RoutesMatchPatternsAndTheLatestWins)
{
    // Joining with "|" shows how the path was cut up: a second argument would leave a bar in the
    // text.
    server->addRoute("PUT", "/v1/order/*", [](const SandboxRequest& r) { return SandboxReply::ok(r.pathArgs.join('|')); });
    server->addRoute("GET", "/h5/**", [](const SandboxRequest& r) { return SandboxReply::ok(r.pathArgs.join('|')); });
    server->addRoute("PUT", "/v1/order/special", [](const SandboxRequest&) { return SandboxReply::ok("exact"); });
    server->addRoute("GET", "/v1/twice", [](const SandboxRequest&) { return SandboxReply::ok("first"); });
    server->addRoute("GET", "/v1/twice", [](const SandboxRequest&) { return SandboxReply::ok("second"); });
    // The return type is spelled out because a body that only throws would be deduced as void.
    server->addRoute("GET", "/v1/throws", [](const SandboxRequest&) -> SandboxReply { throw std::runtime_error("boom"); });

    EXPECT_EQ(send("PUT", "/v1/order/42").json()["data"].toString(), "42");
    EXPECT_EQ(send("PUT", "/v1/order/special").json()["data"].toString(), "exact");
    // "*" stands for one path segment, and "42/extra" is two.
    EXPECT_EQ(send("PUT", "/v1/order/42/extra").status, 404);
    // "**" takes the whole rest of the path and hands it over as a single argument, slashes
    // included.
    EXPECT_EQ(get("/h5/en/fees/page").json()["data"].toString(), "en/fees/page");
    EXPECT_EQ(get("/v1/twice").json()["data"].toString(), "second");
    const HttpResult thrown = get("/v1/throws");
    // An exception in a handler becomes a 500 reply with its text in msg, and the server goes on
    // to answer the requests that follow.
    EXPECT_EQ(thrown.status, 500);
    EXPECT_TRUE(thrown.json()["msg"].toString().contains("boom"));

    EXPECT_TRUE(server->removeRoute("GET", "/v1/twice"));
    // Both routes added for this path are gone. If only the latest had been removed, the answer
    // would be "first" with status 200.
    EXPECT_EQ(get("/v1/twice").status, 404);
}

TEST_F(SandboxServerTest, FixturesServeTheirFileAsData)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("thing.json");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"z":1,"a":[true,null]})");
    // Closing writes out what QFile still buffers; before that the server could find the file
    // empty or cut short.
    f.close();

    EXPECT_TRUE(server->addFixture("GET", "/v1/thing", file));
    const HttpResult r = get("/v1/thing");
    EXPECT_EQ(r.status, 200);
    // The file's key order survives.
    EXPECT_TRUE(r.body.contains(R"("data":{"z":1,"a":[true,null]})")) << r.body.toStdString();

    // Returns false when the file cannot be found but adds a route all the same. The path then
    // gives 500 with the file's name, which tells it apart from a path with no route.
    EXPECT_FALSE(server->addFixture("GET", "/v1/ghost", "no_such_fixture.json"));
    const HttpResult ghost = get("/v1/ghost");
    EXPECT_EQ(ghost.status, 500);
    EXPECT_TRUE(ghost.json()["msg"].toString().contains("no_such_fixture.json"));

    // The built-in symbol fixture and the simulator name the same markets, so lists and tickers join.
    const QJsonArray symbols = get("/v1/spot/market/public/symbol").json()["data"].toObject()["symbols"].toArray();
    const QJsonArray tickers = get("/v1/spot/market/public/ticker/24h").json()["data"].toArray();
    // Fatal on purpose: the loop below uses one index for both arrays.
    ASSERT_EQ(symbols.size(), tickers.size());
    // Comparing by index requires the same order in both lists, not just the same set of symbols.
    for (int i = 0; i < symbols.size(); ++i)
        EXPECT_EQ(symbols[i].toObject()["symbol"], tickers[i].toObject()["s"]);
    const QJsonArray futures = get("/v1/future-u/market/public/symbol/list").json()["data"].toArray();
    EXPECT_EQ(futures.size(), symbols.size());
}

TEST_F(SandboxServerTest, ServerStatusAnswersOk)
{
    const HttpResult r = get("/serverStatus", {{"check_agent", "app_traffic"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json()["code"].toInt(), 0);
    // value(0) gives an empty record when nothing was recorded, so the check fails without reading
    // past the end.
    EXPECT_EQ(server->requests("/serverStatus").value(0).header("check_agent"), "app_traffic");
}

TEST_F(SandboxServerTest, TheLineDocumentPointsAtTheServerItself)
{
    const QList<QUrl> locations = server->lineListUrls();
    ASSERT_EQ(locations.size(), 2);
    // Each address must serve the document itself, with exactly two top-level keys in this order.
    for (const QUrl& location : locations) {
        EXPECT_TRUE(location.path().endsWith("/content.json"));
        const HttpResult doc = get(location.path());
        EXPECT_EQ(doc.status, 200);
        EXPECT_EQ(doc.json()["currencyConvertPollingSeconds"].toInt(), 15);
        EXPECT_EQ(keysOf(doc.body), (std::vector<std::string>{"currencyConvertPollingSeconds", "lineswitch"}));
    }

    const QJsonArray lines = get("/lines/content.json").json()["lineswitch"].toArray();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines[0].toObject();
    // QJsonObject returns its keys sorted, so this checks which keys a line has and not the order
    // they were sent in.
    EXPECT_EQ(QStringList(line.keys()),
              QStringList({"eventContractWs", "futureWs", "h5BaseUrl", "mainHost", "name", "spotWs"}));
    EXPECT_EQ(line["mainHost"].toString(), server->baseUrl().toString());

    // The app builds its URLs from the line: REST + path, socket base + "/public" or "/private".
    const HttpResult status = get(line["mainHost"].toString() + "/serverStatus");
    EXPECT_EQ(status.status, 200);
    // The event-contract address is used as it stands; the spot and futures bases get a suffix
    // that picks the public or private socket.
    const struct
    {
        QString url;
        SandboxSocketKind kind;
    } sockets[] = {
        {line["spotWs"].toString() + "/public", SandboxSocketKind::SpotPublic},
        {line["spotWs"].toString() + "/private", SandboxSocketKind::SpotPrivate},
        {line["futureWs"].toString() + "/public", SandboxSocketKind::FuturesPublic},
        {line["futureWs"].toString() + "/private", SandboxSocketKind::FuturesPrivate},
        {line["eventContractWs"].toString(), SandboxSocketKind::EventContract},
    };
    for (const auto& s : sockets) {
        SCOPED_TRACE(s.url.toStdString());
        // The address put together from the line must equal the one the server gives for that
        // kind, so the two cannot drift apart.
        EXPECT_EQ(QUrl(s.url), server->wsUrl(s.kind));
        WsClient client{QUrl(s.url)};
        ASSERT_TRUE(client.waitConnected());
        EXPECT_EQ(server->connections(s.kind).size(), 1);
        client.ws.close();
        // The server learns of the close through the event loop, so its list empties a little
        // later than close() returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->connections(s.kind).isEmpty(); }, 5000));
    }

    // The settings file carries the same lines and the document's locations.
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.json");
    ASSERT_TRUE(server->writeAppSettings(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject settings = QJsonDocument::fromJson(f.readAll()).object();
    // Compares the whole array, so the file's lines must match the served ones in each field.
    EXPECT_EQ(settings["builtinLines"].toArray(), lines);
    EXPECT_EQ(settings["sandboxBaseUrl"].toString(), server->baseUrl().toString());
    EXPECT_EQ(settings["lineListUrls"].toArray().first().toString(), locations.first().toString());
}

TEST_F(SandboxServerTest, ServedLinesCanBeReplaced)
{
    // Nothing connects to this address; only the name is read back.
    server->setLines(nlohmann::ordered_json::parse(R"([{"name":"A","mainHost":"http://127.0.0.1:1"}])"));
    EXPECT_EQ(get("/lines/content.json").json()["lineswitch"].toArray()[0].toObject()["name"].toString(), "A");
    // The replacement lasts until a reset, which brings back the line named "Sandbox".
    server->reset();
    EXPECT_EQ(get("/lines/content.json").json()["lineswitch"].toArray()[0].toObject()["name"].toString(), "Sandbox");
}

// ---- sockets -----------------------------------------------------------------------------------------

TEST_F(SandboxServerTest, SocketsAnswerPingUnlessToldNotTo)
{
    auto client = connectTo(SandboxSocketKind::SpotPublic);
    client->send("ping");
    ASSERT_TRUE(client->waitTexts(1));
    EXPECT_EQ(client->texts, QStringList{"pong"});

    server->setAnswerPing(false);
    client->texts.clear();
    client->send("ping");
    client->send("not json"); // its error frame shows the ping was handled without an answer
    ASSERT_TRUE(client->waitTexts(1));
    ASSERT_EQ(client->texts.size(), 1);
    // Frames are answered in order, so an unwanted "pong" would sit at index 0 and fail this
    // check.
    EXPECT_EQ(client->frame(0)["code"].toInt(), 400);
    EXPECT_TRUE(client->frame(0).contains("msg"));
    // isNull() is false for a missing key, so the error frame must carry "id" with a null value.
    EXPECT_TRUE(client->frame(0)["id"].isNull());
    // A frame that cannot be parsed gets an error and leaves the connection open.
    EXPECT_EQ(client->ws.state(), QAbstractSocket::ConnectedState);
    // The raw text of each frame is kept, including the unparsable one and the ping that got no
    // answer.
    EXPECT_EQ(server->frames(SandboxSocketKind::SpotPublic), (QStringList{"ping", "ping", "not json"}));
}

TEST_F(SandboxServerTest, SubscribedKeysGetEventsAndOthersDoNot)
{
    auto spot = connectTo(SandboxSocketKind::SpotPublic);
    auto other = connectTo(SandboxSocketKind::SpotPublic);
    spot->send(R"({"params":["ticker@btc_usdt"],"method":"subscribe"})");
    spot->send(R"({"params":["tickers"],"method":"subscribe"})");
    other->send(R"({"params":["ticker@eth_usdt"],"method":"subscribe"})");
    // Frames on one connection are handled in order, so once "tickers" is in, the ticker@btc_usdt
    // sent before it is in too. The other connection has no such tie and needs its own wait.
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "tickers"));
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "ticker@eth_usdt"));
    // Listed connection by connection, and in the order subscribed within each.
    EXPECT_EQ(server->subscriptions(SandboxSocketKind::SpotPublic),
              (QStringList{"ticker@btc_usdt", "tickers", "ticker@eth_usdt"}));

    server->tick();
    const QStringList got = spot->drain();
    // One tick sends one event per subscribed key. btc_usdt therefore arrives twice here, once
    // alone and once inside the list of all markets.
    ASSERT_EQ(got.size(), 2);
    const auto one = QJsonDocument::fromJson(got[0].toUtf8()).object();
    EXPECT_EQ(one["event"].toString(), "ticker@btc_usdt");
    EXPECT_EQ(one["data"].toObject()["s"].toString(), "btc_usdt");
    // The event takes its time from the frozen server clock.
    EXPECT_EQ(one["data"].toObject()["t"].toInteger(), 1700000000000);
    const auto all = QJsonDocument::fromJson(got[1].toUtf8()).object();
    EXPECT_EQ(all["event"].toString(), "tickers");
    // The simulator has four markets, and "tickers" carries them all in one frame.
    EXPECT_EQ(all["data"].toArray().size(), 4);
    EXPECT_EQ(keysOf(got[0].toUtf8()), (std::vector<std::string>{"event", "data"}));

    const QStringList otherGot = other->drain();
    ASSERT_EQ(otherGot.size(), 1);
    EXPECT_TRUE(otherGot[0].contains(R"("event":"ticker@eth_usdt")"));

    // A symbol the market does not have is recorded but gets nothing.
    other->send(R"({"params":["ticker@doge_usdt"],"method":"subscribe"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "ticker@doge_usdt"));
    // Marks how many texts have come so far, so that drain(before) returns just the later ones.
    const qsizetype before = other->texts.size();
    server->tick();
    // The one text is the eth_usdt event; the doge_usdt key adds none.
    EXPECT_EQ(other->drain(before).size(), 1);
}

TEST_F(SandboxServerTest, UnsubscribeStopsEvents)
{
    auto spot = connectTo(SandboxSocketKind::SpotPublic);
    spot->send(R"({"params":["tickers"],"method":"subscribe"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "tickers"));
    server->tick();
    EXPECT_EQ(spot->drain().size(), 1);

    spot->send(R"({"params":["tickers"],"method":"unsubscribe"})");
    // The false argument waits for the key to disappear. Without the wait the tick could run
    // before the unsubscribe frame has been read, and one more event would go out.
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "tickers", false));
    const qsizetype before = spot->texts.size();
    server->tick();
    EXPECT_TRUE(spot->drain(before).isEmpty());
}

TEST_F(SandboxServerTest, FuturesAndEventContractFramesAreAccepted)
{
    auto futures = connectTo(SandboxSocketKind::FuturesPublic);
    auto user = connectTo(SandboxSocketKind::FuturesPrivate);
    auto ec = connectTo(SandboxSocketKind::EventContract);
    // These sockets take the method in capitals, while the spot frames above use small letters.
    futures->send(R"({"method":"SUBSCRIBE","params":["ticker@BTCUSDT"]})");
    // On this socket the token is part of the key, after the "@"; the event-contract frame below
    // carries it in a field of its own.
    user->send(R"({"method":"SUBSCRIBE","params":["order@jwt","balance@jwt"]})");
    ec->send(R"({"id":"3","method":"SUBSCRIBE","params":["PRICE@eth_usdt"],"listenKey":"jwt"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPublic, "ticker@BTCUSDT"));
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPrivate, "balance@jwt"));
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::EventContract, "PRICE@eth_usdt"));
    // A subscription is a pair: the key first, then the listen key that came with the frame.
    EXPECT_EQ(server->connections(SandboxSocketKind::EventContract).value(0).subscriptions.front().second, "jwt");

    server->tick();
    const QStringList f = futures->drain();
    ASSERT_EQ(f.size(), 1);
    // The event echoes the key as subscribed; the data names the market's own id.
    EXPECT_EQ(keysOf(f[0].toUtf8()), (std::vector<std::string>{"event", "data"}));
    const auto ft = QJsonDocument::fromJson(f[0].toUtf8()).object();
    EXPECT_EQ(ft["event"].toString(), "ticker@BTCUSDT");
    EXPECT_EQ(ft["data"].toObject()["s"].toString(), "btc_usdt");
    // "r" belongs to the futures ticker; the spot ticker has "cv" and "cr" in its place.
    EXPECT_TRUE(ft["data"].toObject().contains("r"));

    const QStringList e = ec->drain();
    ASSERT_EQ(e.size(), 1);
    const auto price = QJsonDocument::fromJson(e[0].toUtf8()).object();
    // Event-contract frames name their channel in "type", where the spot and futures frames use
    // "event".
    EXPECT_EQ(price["type"].toString(), "PRICE");
    EXPECT_EQ(price["data"].toObject()["symbol"].toString(), "eth_usdt");
    EXPECT_EQ(price["data"].toObject()["symbolId"].toString(), "2");

    // The all-symbols PRICE channel gets every market once, even beside a one-symbol channel: the
    // simulator's four and the event-contract engine's two metals.
    ec->send(R"({"id":"4","method":"SUBSCRIBE","params":["PRICE"]})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::EventContract, "PRICE"));
    const qsizetype before = ec->texts.size();
    server->tick();
    // The connection now holds PRICE@eth_usdt and PRICE. Sent once per channel, eth_usdt would
    // come twice and make 7.
    EXPECT_EQ(ec->drain(before).size(), 6);
    // A tick carries market data only, so the private socket stays silent although it has two
    // subscriptions.
    EXPECT_TRUE(user->drain().isEmpty());

    // The push calls return how many times the message was delivered, and 0 means nobody had
    // subscribed to that channel.
    EXPECT_EQ(server->pushEventContract("FUND_BALANCE", {{"balance", "10"}}), 0);
    // Symbol "x" does not match PRICE@eth_usdt, so just the all-symbols channel takes it.
    EXPECT_EQ(server->pushEventContract("PRICE", {{"symbol", "x"}}), 1);
    EXPECT_EQ(server->push(SandboxSocketKind::FuturesPrivate, "balance@jwt", {{"coin", "usdt"}}), 1);
    EXPECT_TRUE(user->drain().value(0).startsWith(R"({"event":"balance@jwt","data":{"coin":"usdt"}})"));
}

TEST_F(SandboxServerTest, SpotBalanceEventsFollowTheListenKey)
{
    auto priv = connectTo(SandboxSocketKind::SpotPrivate);
    priv->send(R"({"params":["balance"],"listenKey":"token-a","method":"subscribe"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPrivate, "balance"));

    // The channel name matches but the listen key does not, so nothing is sent.
    EXPECT_EQ(server->pushSpotBalance("usdt", "10.5", "0", "token-b"), 0);
    EXPECT_EQ(server->pushSpotBalance("usdt", "10.5", "0.5", "token-a"), 1);
    const QStringList got = priv->drain();
    // One frame for two pushes: the one for token-b never left the server.
    ASSERT_EQ(got.size(), 1);
    // The whole frame is compared as text, which pins key order and value types too: "b" and "f"
    // are strings, while "t" and "a" are numbers.
    EXPECT_EQ(got[0].toStdString(),
              R"({"event":"balance","data":{"t":1700000000000,"c":"usdt","b":"10.5","a":1,"f":"0.5","z":"SPOT","s":"SPOT"}})");

    // Another listen key is another channel on the same connection; leaving one keeps the other.
    priv->send(R"({"params":["balance"],"listenKey":"token-b","method":"subscribe"})");
    // Waiting for the key "balance" would return at once, because token-a already holds it. The
    // number of subscriptions is what changes here, from 1 to 2 and then back to 1.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server->connections(SandboxSocketKind::SpotPrivate).value(0).subscriptions.size() == 2; }, 5000));
    priv->send(R"({"params":["balance"],"listenKey":"token-a","method":"unsubscribe"})");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server->connections(SandboxSocketKind::SpotPrivate).value(0).subscriptions.size() == 1; }, 5000));
    // Both listen keys share the name "balance", so removal has to compare the pair; by name alone
    // it would have dropped token-b or both.
    EXPECT_EQ(server->pushSpotBalance("usdt", "1", "0", "token-a"), 0);
    EXPECT_EQ(server->pushSpotBalance("usdt", "1", "0", "token-b"), 1);
}

TEST_F(SandboxServerTest, LogLinesNeverCarryListenKeys)
{
    QStringList lines;
    // Set before the sockets connect, so the lines about connecting are checked as well.
    server->setLogSink([&](const QString& l) { lines << l; });
    auto futures = connectTo(SandboxSocketKind::FuturesPrivate);
    auto spot = connectTo(SandboxSocketKind::SpotPrivate);
    // The same token goes in by three routes, each of which the log has to cover: inside a key
    // here, in the listenKey field below, and in a request header after that.
    futures->send(R"({"method":"SUBSCRIBE","params":["order@s3cr3t"]})");
    spot->send(R"({"params":["balance"],"listenKey":"s3cr3t","method":"subscribe"})");
    // The server still keeps the full key for matching; it is only the log text that leaves the
    // token out.
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPrivate, "order@s3cr3t"));
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPrivate, "balance"));
    get("/v1/user/info", {{"token", "s3cr3t"}});
    // With no lines at all the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains("s3cr3t")) << l.toStdString();
}

TEST_F(SandboxServerTest, UnknownSocketPathsAreClosed)
{
    QUrl url = server->wsUrl(SandboxSocketKind::SpotPublic);
    url.setPath("/nowhere");
    WsClient client(url);
    // The close code travels in a web socket frame, so the server completes the handshake first
    // and closes afterwards.
    ASSERT_TRUE(client.waitClosed());
    EXPECT_EQ(client.ws.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    // Called without a kind, connections() covers all kinds; a socket on an unknown path belongs
    // to none and is not listed.
    EXPECT_TRUE(server->connections().isEmpty());
}

// ---- failure injection -------------------------------------------------------------------------------

TEST_F(SandboxServerTest, InjectedHttpStatusAndTimes)
{
    // The second argument is how many requests the fault applies to, here one.
    server->injectHttpFault("/serverStatus", SandboxHttpFault::withStatus(503, 1));
    const HttpResult failed = get("/serverStatus");
    EXPECT_EQ(failed.status, 503);
    // With no body set, the reply is the usual envelope and its code repeats the HTTP status.
    EXPECT_EQ(failed.json()["code"].toInt(), 503);
    EXPECT_EQ(get("/serverStatus").status, 200); // used up

    SandboxHttpFault withBody = SandboxHttpFault::withStatus(401);
    withBody.body = R"({"code":401})";
    // "*" applies to any path. No count was given, so clearHttpFaults() is what ends it.
    server->injectHttpFault("*", withBody);
    const HttpResult any = get("/lines/content.json");
    EXPECT_EQ(any.status, 401);
    // A body set on the fault is sent as it is, with no envelope around it.
    EXPECT_EQ(any.body, R"({"code":401})");
    server->clearHttpFaults();
    EXPECT_EQ(get("/lines/content.json").status, 200);
}

TEST_F(SandboxServerTest, InjectedDelayHoldsTheAnswer)
{
    server->injectHttpFault("/serverStatus", SandboxHttpFault::delayed(400));
    QElapsedTimer timer;
    timer.start();
    // start() and not get(), which would return only after the answer and leave nothing to look at
    // in between.
    QNetworkReply* reply = start("GET", "/serverStatus");
    // A request is recorded when it arrives, before its delay begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server->requests("/serverStatus").isEmpty(); }, 5000));
    EXPECT_FALSE(reply->isFinished()); // received, not yet answered
    EXPECT_EQ(server->answered("/serverStatus"), 0);
    const HttpResult r = finish(reply);
    EXPECT_EQ(r.status, 200);
    // The timer started before the request, so it covers the whole delay. The limit is 20 ms below
    // the injected 400 because a timer may fire a little early; Qt's coarse timers allow 5
    // percent.
    EXPECT_GE(timer.elapsed(), 380);
    EXPECT_EQ(server->answered("/serverStatus"), 1);
}

TEST_F(SandboxServerTest, AHeldRequestWaitsForItsReleaseAndResetDropsIt)
{
    server->addRoute("GET", "/v1/held", [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"n", 7}}); });
    // Holds the next two requests for this path until releaseHeld() is called for it.
    server->injectHttpFault("/v1/held", SandboxHttpFault::held(2));
    QNetworkReply* first = start("GET", "/v1/held");
    QNetworkReply* second = start("GET", "/v1/held");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests("/v1/held").size() == 2; }, 5000));
    // A full round trip on another path: the held ones have had every chance to be answered.
    EXPECT_EQ(get("/serverStatus").status, 200);
    EXPECT_FALSE(first->isFinished());
    EXPECT_FALSE(second->isFinished());
    EXPECT_EQ(server->answered("/v1/held"), 0);
    EXPECT_EQ(server->releaseHeld("/serverStatus"), 0) << "only the held path is released";

    // Returns the number of requests let go, here both at once.
    EXPECT_EQ(server->releaseHeld("/v1/held"), 2);
    for (QNetworkReply* reply : {first, second}) {
        // The held request still goes through its route, so the fault changes when the answer
        // comes and not what it says.
        const HttpResult r = finish(reply);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.json()["data"].toObject()["n"].toInt(), 7) << "the route's own answer";
    }
    EXPECT_EQ(server->releaseHeld("/v1/held"), 0) << "nothing is left to release";
    EXPECT_EQ(get("/v1/held").status, 200) << "held(2) is used up";

    // A reset forgets a held request: it is never answered, and the path answers again at once.
    server->injectHttpFault("/lines/content.json", SandboxHttpFault::held());
    QNetworkReply* forgotten = start("GET", "/lines/content.json");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server->requests("/lines/content.json").isEmpty(); }, 5000));
    // Drops the held request and also ends the fault, which had no count. The next request to this
    // path would otherwise be held too, and get() would not see its answer.
    server->reset();
    EXPECT_EQ(server->releaseHeld("/lines/content.json"), 0);
    EXPECT_EQ(get("/lines/content.json").status, 200);
    // The first request gets no answer and no close from the reset, so its reply is still open on
    // the client's side.
    EXPECT_FALSE(forgotten->isFinished());
    // This reply never goes through finish(), so the test ends and deletes it itself.
    forgotten->abort();
    delete forgotten;
}

TEST_F(SandboxServerTest, InjectedDropClosesWithoutAnswer)
{
    server->injectHttpFault("/serverStatus", SandboxHttpFault::dropped());
    const HttpResult r = get("/serverStatus");
    // Status 0 means that no HTTP answer arrived at all, as opposed to an error status.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error, QNetworkReply::NoError);
    EXPECT_TRUE(r.body.isEmpty());
    // Compared with the number of requests and not with 1, because Qt may send a GET again when
    // its connection closes before an answer.
    EXPECT_EQ(server->answered("/serverStatus"), server->requests("/serverStatus").size()) << "a dropped request counts as dealt with";
    EXPECT_EQ(get("/lines/content.json").status, 200); // other paths unaffected
}

TEST_F(SandboxServerTest, RefusalsAndFaultsOnDemandForARunningSandbox)
{
    // A refusal keeps HTTP 200 and puts the code and text in the envelope, as a route's own
    // refusal does; the last argument limits it to one request.
    server->injectHttpFault("/serverStatus", SandboxHttpFault::refused(3010, "Insufficient balance", 1));
    const HttpResult refused = get("/serverStatus");
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.json()["code"].toInt(), 3010);
    EXPECT_EQ(refused.json()["msg"].toString(), "Insufficient balance");
    EXPECT_EQ(get("/serverStatus").json()["code"].toInt(), 0);

    // the control route: set, use, clear; a "*" fault never reaches the control route itself
    EXPECT_EQ(send("POST", "/sandbox/http-fault", R"({"path":"*","status":502})").status, 200);
    EXPECT_EQ(get("/lines/content.json").status, 502);
    // Sent while the "*" fault is still active.
    EXPECT_EQ(send("POST", "/sandbox/http-fault", R"({"path":"/serverStatus","drop":true})").status, 200);
    // Status 0 shows that the drop was used, although the "*" fault with its 502 matches this path
    // too.
    EXPECT_EQ(get("/serverStatus").status, 0);
    EXPECT_EQ(send("POST", "/sandbox/http-fault", R"({"path":"/serverStatus","code":77,"msg":"no"})").status, 200);
    // The refusal set last is the one applied; the drop set earlier for this path no longer shows.
    EXPECT_EQ(get("/serverStatus").json()["msg"].toString(), "no");
    // One DELETE clears the faults for all paths, so both requests below get their normal answers.
    EXPECT_EQ(send("DELETE", "/sandbox/http-fault").status, 200);
    EXPECT_EQ(get("/lines/content.json").status, 200);
    EXPECT_EQ(get("/serverStatus").json()["code"].toInt(), 0);
    // A body without "path" is refused in the envelope's code, and no fault is set.
    EXPECT_EQ(send("POST", "/sandbox/http-fault", R"({"status":500})").json()["code"].toInt(), 400);
}

TEST_F(SandboxServerTest, SocketsCanBeClosedOrToldTooManyRequests)
{
    auto spot = connectTo(SandboxSocketKind::SpotPublic);
    auto futures = connectTo(SandboxSocketKind::FuturesPublic);
    auto ec = connectTo(SandboxSocketKind::EventContract);

    // Returns how many sockets were told, and reaches sockets of the given kind only.
    EXPECT_EQ(server->send499(SandboxSocketKind::EventContract), 1);
    ASSERT_TRUE(ec->waitTexts(1));
    EXPECT_EQ(ec->frame(0)["code"].toInt(), 499);
    EXPECT_TRUE(spot->drain().isEmpty());

    server->closeSockets(SandboxSocketKind::SpotPublic);
    ASSERT_TRUE(spot->waitClosed());
    // Going away is the code used when the caller names none; closeSocket() below passes its own
    // code and reason.
    EXPECT_EQ(spot->ws.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
    EXPECT_EQ(futures->ws.state(), QAbstractSocket::ConnectedState);

    // The id comes from the server's list and names a single connection, where closeSockets()
    // takes all of a kind.
    const int id = server->connections(SandboxSocketKind::FuturesPublic).value(0).id;
    EXPECT_TRUE(server->closeSocket(id, 4000, "bye"));
    ASSERT_TRUE(futures->waitClosed());
    EXPECT_EQ(int(futures->ws.closeCode()), 4000);
    EXPECT_EQ(futures->ws.closeReason(), "bye");
    // The event-contract socket is the one left. The wait is needed because the server drops a
    // connection from its list only when the close has gone through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connections().size() == 1; }, 5000));
    // False because no connection has this id any more.
    EXPECT_FALSE(server->closeSocket(id));

    // The two closes asked for above leave one record each; the third socket is still open.
    const auto& rec = server->received();
    EXPECT_EQ(std::count_if(rec.begin(), rec.end(),
                            [](const SandboxRecord& r) { return r.type == SandboxRecord::Type::SocketClose; }),
              2);
}

TEST_F(SandboxServerTest, ResetRestoresTheStartedState)
{
    // Each change up to the reset touches another part of the state: an added route, a replaced
    // built-in route, a fault, the ping setting, a subscription, and the simulator's steps.
    server->addRoute("GET", "/v1/extra", [](const SandboxRequest&) { return SandboxReply::ok(); });
    server->addRoute("GET", "/serverStatus", [](const SandboxRequest&) { return SandboxReply::fail(1, "replaced"); });
    server->injectHttpFault("/lines/content.json", SandboxHttpFault::withStatus(500));
    server->setAnswerPing(false);
    auto spot = connectTo(SandboxSocketKind::SpotPublic);
    spot->send(R"({"params":["tickers"],"method":"subscribe"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "tickers"));
    for (int i = 0; i < 5; ++i)
        server->tick();
    get("/v1/extra");

    server->reset();
    // The record and the connection list are empty as soon as reset() returns, with no waiting.
    // The client hears of the close later, hence waitClosed() below.
    EXPECT_TRUE(server->received().isEmpty());
    EXPECT_TRUE(server->connections().isEmpty());
    ASSERT_TRUE(spot->waitClosed());
    EXPECT_TRUE(server->subscriptions(SandboxSocketKind::SpotPublic).isEmpty());
    EXPECT_EQ(server->simulator().steps(), 0);

    EXPECT_EQ(get("/v1/extra").status, 404);
    // The built-in route is back; taking away the replacement alone would have left a 404.
    EXPECT_EQ(get("/serverStatus").json()["code"].toInt(), 0);
    EXPECT_EQ(get("/lines/content.json").status, 200);
    auto again = connectTo(SandboxSocketKind::SpotPublic);
    again->send("ping");
    ASSERT_TRUE(again->waitTexts(1));
    // A "pong" shows that the ping setting was restored along with the rest.
    EXPECT_EQ(again->texts.first(), "pong");
    // Only what came after the reset is recorded.
    EXPECT_EQ(server->requests().size(), 3);
}

TEST_F(SandboxServerTest, TheTimerTicksWhenAnIntervalIsSet)
{
    auto spot = connectTo(SandboxSocketKind::SpotPublic);
    spot->send(R"({"params":["tickers"],"method":"subscribe"})");
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::SpotPublic, "tickers"));
    // Attached before the interval is set, so the first tick is counted too.
    QSignalSpy ticks(server.get(), &SandboxServer::ticked);
    server->setTickInterval(20);
    // Nothing calls tick() here, so two texts can only come from the timer.
    ASSERT_TRUE(spot->waitTexts(2));
    // 0 stops the timer, and the counts stand still for the checks below.
    server->setTickInterval(0);
    // A tick sends this connection one "tickers" event, so two texts need at least two ticks; more
    // may have run before the timer stopped.
    EXPECT_GE(ticks.size(), 2);
    EXPECT_TRUE(spot->texts[0].startsWith(R"({"event":"tickers")"));
}
