// The line probe measures the network on a worker thread: a busy UI thread must not show up in
// the figure, which decides the line the app uses.
#include "common/network/smart_domain/network_ping.h"

#include "tests/support/await_task.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// An HTTP server on a thread of its own, so it answers while the UI thread is busy. "/ok" gets a
// 200, "/hold" no answer at all, anything else a 404. With keepAlive it keeps each connection open unless the request asks
// to close it, and hands out a cookie; it counts connections and requests that carried a cookie.
class ThreadedHttpServer
{
public:
    explicit ThreadedHttpServer(bool keepAlive = false)
    {
        _thread.start();
        _server = new QTcpServer();
        _server->moveToThread(&_thread);
        QMetaObject::invokeMethod(
            _server,
            [this, keepAlive] {
                _server->listen(QHostAddress::LocalHost, 0);
                QObject::connect(_server, &QTcpServer::newConnection, _server, [this, keepAlive] {
                    while (QTcpSocket* socket = _server->nextPendingConnection()) {
                        ++connections;
                        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, keepAlive] {
                            const QByteArray request = socket->readAll();
                            if (request.startsWith("GET /hold "))
                                return; // never answered: a probe of it is still on its way when cancelled
                            const QByteArray lower = request.toLower();
                            if (lower.contains("\r\ncookie:"))
                                ++requestsWithCookies;
                            if (request.startsWith("GET /slowbody ")) {
                                // The head at once, the body a second later: the probe ends at the head.
                                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n");
                                QTimer::singleShot(1000, socket, [socket] {
                                    socket->write("ok");
                                    socket->disconnectFromHost();
                                });
                                return;
                            }
                            const bool close = !keepAlive || lower.contains("\r\nconnection: close");
                            const bool ok = request.startsWith("GET /ok ");
                            QByteArray answer = ok ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"
                                                   : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n";
                            if (keepAlive)
                                answer += "Set-Cookie: line=1; Path=/\r\n";
                            answer += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
                            socket->write(answer + (ok ? "ok" : ""));
                            if (close)
                                socket->disconnectFromHost();
                        });
                        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                    }
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~ThreadedHttpServer()
    {
        QMetaObject::invokeMethod(_server, [this] { delete _server; }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(_server->serverPort()).arg(QLatin1String(path));
    }

    std::atomic_int connections{0};
    std::atomic_int requestsWithCookies{0};

private:
    QThread _thread;
    QTcpServer* _server = nullptr;
};

TEST(LineProbe, ABusyUiThreadDoesNotCountAsNetworkTime)
{
    ThreadedHttpServer server;
    auto probe = getRequestUrlLatency(server.url("/ok"));
    // The UI thread is busy (a start builds its first screens) while the answer comes back.
    QThread::msleep(500);
    const int latency = test_tasks::await(std::move(probe));
    EXPECT_GE(latency, 0);
    EXPECT_LT(latency, 400) << "the probe counted the UI thread's busy time";
}

TEST(LineProbe, TheFigureEndsAtTheAnswersHeadNotItsBody)
{
    ThreadedHttpServer server;
    const int latency = test_tasks::await(getRequestUrlLatency(server.url("/slowbody")));
    EXPECT_GE(latency, 0);
    EXPECT_LT(latency, 700) << "the probe waited for the body";
}

// Probes share the worker's manager, yet each measures a connection of its own and sends nothing
// an earlier probe was given.
TEST(LineProbe, EachProbeOpensItsOwnConnectionWithoutCookies)
{
    ThreadedHttpServer server(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(test_tasks::await(getRequestUrlLatency(server.url("/ok"))), 0);
    EXPECT_EQ(server.connections.load(), 3);
    EXPECT_EQ(server.requestsWithCookies.load(), 0);
}

TEST(LineProbe, FailuresAndCancelsReadAsFiveSeconds)
{
    ThreadedHttpServer server;
    EXPECT_EQ(test_tasks::await(getRequestUrlLatency(server.url("/missing"))), 5000);
    EXPECT_EQ(test_tasks::await(getRequestUrlLatency(QStringLiteral("not a url"))), 5000);

    // Cancelled while on its way, and before it starts.
    auto token = CancelToken::create();
    auto cancelled = getRequestUrlLatency(server.url("/hold"), token);
    token->cancel();
    EXPECT_EQ(test_tasks::await(std::move(cancelled)), 5000);
    EXPECT_EQ(test_tasks::await(getRequestUrlLatency(server.url("/ok"), token)), 5000);
}

} // namespace
