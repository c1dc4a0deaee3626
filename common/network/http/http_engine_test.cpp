// The engine's network manager is made with its first request; a proxy set before then must still
// carry that request, and aborting an engine that never sent anything is harmless. Aborting ends
// every running request, also one sent by the awaiter of another as that one is aborted.
#include "common/network/http/http_engine.h"
#include "tests/support/answering_server.h"
#include "tests/support/await_task.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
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

} // namespace
