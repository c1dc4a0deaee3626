#pragma once
// A loopback server that answers whatever arrives with a plain "200 OK" and closes. It counts the
// connections and keeps the first line of each request: as a proxy it sees the full address asked
// for, and an encrypted request fails its handshake here after it connected.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class AnsweringServer
{
public:
    AnsweringServer()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    lines.append(request.left(request.indexOf("\r\n")));
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return _server.serverPort(); }
    QString url(const char* scheme) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/x").arg(QLatin1String(scheme)).arg(port());
    }

    int connections = 0;
    QList<QByteArray> lines;

private:
    QTcpServer _server;
};
