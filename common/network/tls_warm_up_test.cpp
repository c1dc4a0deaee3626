// While the TLS back end is deferred, encrypted requests wait without touching the network; plain
// ones go at once. Once it has loaded, the waiting requests go, unless the engine aborted them.
#include "common/network/tls_warm_up.h"

#include "common/network/http/http_engine.h"
#include "tests/support/answering_server.h"
#include "tests/support/await_task.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

HttpErrorType failureOf(QCoro::Task<HttpResponse> task)
{
    try {
        test_tasks::await(std::move(task));
    } catch (const HttpError& e) {
        return e.type;
    }
    ADD_FAILURE() << "the request did not fail";
    return HttpErrorType::unknown;
}

TEST(TlsWarmUpTest, EncryptedRequestsWaitForTheBackEndPlainOnesDoNot)
{
    EXPECT_TRUE(TlsWarmUp::isEncrypted(QUrl("HTTPS://h.test")));
    EXPECT_TRUE(TlsWarmUp::isEncrypted(QUrl("wss://h.test")));
    EXPECT_FALSE(TlsWarmUp::isEncrypted(QUrl("http://h.test")));

    AnsweringServer server;
    HttpEngine engine;
    RequestOptions plain;
    plain.url = server.url("http");
    RequestOptions encrypted;
    encrypted.url = server.url("https");

    TlsWarmUp::defer(60'000);
    ASSERT_FALSE(TlsWarmUp::isReady());

    EXPECT_EQ(QCoro::waitFor(engine.send(plain)).statusCode, 200);
    EXPECT_EQ(server.connections, 1);

    QCoro::Task<HttpResponse> aborted = engine.send(encrypted);
    // A plain request after it goes and comes back alone: the encrypted one is still waiting.
    EXPECT_EQ(QCoro::waitFor(engine.send(plain)).statusCode, 200);
    EXPECT_EQ(server.connections, 2);
    engine.abortAll();
    QCoro::Task<HttpResponse> later = engine.send(encrypted);

    TlsWarmUp::start();
    EXPECT_EQ(failureOf(std::move(aborted)), HttpErrorType::cancel);
    EXPECT_NE(failureOf(std::move(later)), HttpErrorType::cancel);
    EXPECT_TRUE(TlsWarmUp::isReady());
    EXPECT_EQ(server.connections, 3); // only the request sent after the abort
}

} // namespace
