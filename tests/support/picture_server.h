#pragma once
// A loopback server that only counts who connects: a picture address on it tells whether anything
// tried to fetch that picture.
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <gtest/gtest.h>

class PictureServer
{
public:
    PictureServer()
    {
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        QObject::connect(&_server, &QTcpServer::newConnection, [this] { ++fetches; });
    }
    /// `<img src=…>` naming a picture on this server.
    QString imgTag() const { return QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">").arg(_server.serverPort()); }

    int fetches = 0;

private:
    QTcpServer _server;
};
