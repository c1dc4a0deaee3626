// The engine's network manager is made with its first request; a proxy set before then must still
// carry that request, and aborting an engine that never sent anything is harmless. Aborting ends
// every running request, also one sent by the awaiter of another as that one is aborted. A request
// that went out, with a body or none, never counts as unsent when its answer does not come.
#include "common/network/http/http_engine.h"
#include "tests/support/answering_server.h"
#include "tests/support/await_task.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HttpEngineTest, AProxySetBeforeTheFirstRequestCarriesIt)
{
    AnsweringServer proxy;
    HttpEngine engine;
    engine.abortAll(); // nothing running yet
    engine.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    EXPECT_EQ(engine.proxy().port(), proxy.port());

    quint16 closedPort = 0;
    {
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        closedPort = gone.serverPort();
    }
    RequestOptions options;
    options.url = QStringLiteral("http://127.0.0.1:%1/v1/ping").arg(closedPort); // only the proxy can answer
    EXPECT_EQ(test_tasks::await(engine.send(options)).statusCode, 200);
    ASSERT_EQ(proxy.lines.size(), 1);
    EXPECT_EQ(proxy.lines.first(), "GET " + options.url.toUtf8() + " HTTP/1.1");

    // Dropping the proxy later takes effect on the manager that now exists.
    engine.setProxy(QNetworkProxy::NoProxy);
    bool failed = false;
    try {
        test_tasks::await(engine.send(options));
    } catch (const HttpError&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(proxy.lines.size(), 1);
}

TEST(HttpEngineTest, AbortAllEndsARequestSentByAnAbortedOnesAwaiter)
{
    QTcpServer silent; // takes connections and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto engine = std::make_unique<HttpEngine>();
    RequestOptions options;
    options.url = QStringLiteral("http://127.0.0.1:%1/v1/slow").arg(silent.serverPort());
    int ended = 0;
    bool done = false;
    // A failed first request falls back to a second one, as a failed check that loads anyway does.
    [](HttpEngine* engine, RequestOptions options, int* ended, bool* done) -> QCoro::Task<> {
        for (int i = 0; i < 2; ++i) {
            try {
                co_await engine->send(options);
            } catch (const std::exception&) {
                ++*ended;
            }
        }
        *done = true;
    }(engine.get(), options, &ended, &done);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 5000));
    engine->abortAll();
    engine.reset(); // as the client goes right after aborting
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 2000)) << "the second request outlived the engine";
    EXPECT_EQ(ended, 2);
}

// A server that reads every request and never answers: the request has left the client.
class SilentServer
{
public:
    SilentServer()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                });
            }
        });
    }
    quint16 port() const { return _server.serverPort(); }
    QByteArray received;

private:
    QTcpServer _server;
};

TEST(HttpEngineTest, AWrittenRequestIsNeverReportedUnsentWhateverItsBody)
{
    const struct
    {
        const char* what;
        QByteArray method;
        const char* path;
        QByteArray body;
    } cases[] = {
        {"POST without a body", "POST", "/v1/spot/account/visa/card-applies", {}},
        {"POST with a body", "POST", "/v1/spot/fund/balance/transfer", R"({"amount":"1"})"},
        {"GET submit without a body", "GET", "/v1/redpacket/digital-bonus/receive/7", {}},
        {"PUT without a body", "PUT", "/v1/invest/productorder/reorder/9", {}},
        {"plain GET", "GET", "/v1/ping", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SilentServer server;
        HttpEngine engine;
        RequestOptions options;
        options.method = c.method;
        options.url = QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(QLatin1String(c.path));
        if (!c.body.isEmpty())
            options.data = c.body;
        options.connectTimeoutMs = 400;
        options.sendTimeoutMs = 400;
        options.receiveTimeoutMs = 400;
        std::optional<HttpError> failure;
        try {
            test_tasks::await(engine.send(options));
        } catch (const HttpError& e) {
            failure = e;
        }
        ASSERT_TRUE(failure);
        EXPECT_TRUE(server.received.startsWith(c.method + ' ' + c.path)) << server.received.constData();
        EXPECT_EQ(failure->type, HttpErrorType::receiveTimeout);
        EXPECT_FALSE(failure->neverSent) << "the request left: a retry could book it twice";
    }
}

} // namespace

TEST(HttpEngineTest, QueryNamesGoOutInTheGivenOrderThenTheRestByName)
{
    RequestOptions o;
    o.url = QStringLiteral("https://host/v1/records");
    o.queryParameters = {{QStringLiteral("pageSize"), 20}, {QStringLiteral("pageNum"), 1},
                         {QStringLiteral("type"), QVariantList{QStringLiteral("a"), QStringLiteral("b")}},
                         {QStringLiteral("coin"), QStringLiteral("USDT")}};
    EXPECT_EQ(o.uri().query(), QStringLiteral("coin=USDT&pageNum=1&pageSize=20&type=a&type=b"));
    o.queryOrder = {QStringLiteral("type"), QStringLiteral("pageSize"), QStringLiteral("missing"),
                    QStringLiteral("pageSize")};
    EXPECT_EQ(o.uri().query(), QStringLiteral("type=a&type=b&pageSize=20&coin=USDT&pageNum=1"));
}
