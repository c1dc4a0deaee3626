// The engine's network manager is made with its first request; a proxy set before then must still
// carry that request, and aborting an engine that never sent anything is harmless.
#include "common/network/http/http_engine.h"
#include "tests/support/answering_server.h"
#include "tests/support/await_task.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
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

} // namespace
