// The plain client over loopback against a keep-alive server that sets a cookie on every answer:
// probes neither carry cookies nor reuse connections, so each time includes its own connection.
#include "common/network/http/plain_http_client.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Answers every request with a cookie on a connection it offers to keep open, counting connections
// and recording request heads for the test to check.
class CookieServer
{
public:
    CookieServer()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    _pending[socket] += socket->readAll();
                    // One read may bring part of a head or several heads, so bytes gather per
                    // socket and each complete head is cut off, its closing blank line included.
                    while (_pending[socket].contains("\r\n\r\n")) {
                        const qsizetype end = _pending[socket].indexOf("\r\n\r\n") + 4;
                        heads << _pending[socket].left(end);
                        _pending[socket].remove(0, end);
                        // The stated length ends the answer without closing the socket, so a
                        // client that reuses connections could send its next request on this one.
                        socket->write("HTTP/1.1 200 OK\r\nSet-Cookie: session=abc; Path=/\r\nContent-Length: 2\r\n"
                                      "Connection: keep-alive\r\n\r\nok");
                    }
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/probe").arg(_server.serverPort())); }

    int connections = 0;
    QList<QByteArray> heads;

private:
    QTcpServer _server;
    QHash<QTcpSocket*, QByteArray> _pending;
};

// The first request has no cookie to send yet; the second and third show that the one received
// before is not kept.
TEST(PlainHttpClientTest, RequestsCarryNoCookieAndOpenAConnectionEach)
{
    CookieServer server;
    for (int i = 0; i < 3; ++i) {
        PlainRequest request;
        request.url = server.url();
        // Waiting runs the event loop, which also lets the server in this same thread answer.
        const HttpResponse response = QCoro::waitFor(PlainHttpClient::get(request));
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_EQ(response.body, "ok");
    }
    ASSERT_EQ(server.heads.size(), 3);
    for (const QByteArray& head : server.heads)
        EXPECT_FALSE(head.toLower().contains("\r\ncookie:")) << head.toStdString();
    EXPECT_EQ(server.connections, 3);
}

} // namespace
