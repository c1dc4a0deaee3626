#pragma once
// A sandbox on a free port with a still market, plain HTTP calls to it and socket clients on it:
// the set-up of the sandbox's own route tests.
#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>
#include <memory>

struct SandboxHttpAnswer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

/// A socket client that keeps every text frame it receives.
class WsClient
{
public:
    explicit WsClient(const QUrl& url)
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& t) { texts << t; });
        ws.open(url);
    }
    bool waitConnected()
    {
        return QTest::qWaitFor([&] { return ws.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    bool waitClosed()
    {
        return QTest::qWaitFor([&] { return ws.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }
    bool waitTexts(qsizetype n)
    {
        return QTest::qWaitFor([&] { return texts.size() >= n; }, 5000);
    }
    void send(const QByteArray& text) { ws.sendTextMessage(QString::fromUtf8(text)); }
    /// Texts from index `from` up to the next "pong": since frames keep their order, everything the server
    /// sent before answering this ping is in the result.
    QStringList drain(qsizetype from = 0)
    {
        const qsizetype before = texts.size();
        send("ping");
        const bool ok = QTest::qWaitFor([&] { return texts.mid(before).contains(QStringLiteral("pong")); }, 5000);
        EXPECT_TRUE(ok) << "no pong";
        QStringList out = texts.mid(from);
        out.removeAll(QStringLiteral("pong"));
        return out;
    }
    QJsonObject frame(qsizetype i) const { return QJsonDocument::fromJson(texts.at(i).toUtf8()).object(); }
    /// Every frame so far as an object ("pong" and other bare texts read as empty ones).
    QList<QJsonObject> frames() const
    {
        QList<QJsonObject> out;
        for (qsizetype i = 0; i < texts.size(); ++i)
            out << frame(i);
        return out;
    }

    QWebSocket ws;
    QStringList texts;
};

class SandboxHttpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SandboxServer::Options options;
        options.tickMs = 0;
        server = std::make_unique<SandboxServer>(options);
        beforeStart(*server);
        ASSERT_TRUE(server->start(0));
    }
    /// What a test sets before the server listens (a fixed clock, say).
    virtual void beforeStart(SandboxServer&) {}

    /// One request; a body goes out as compact JSON (a GET sends none), a token as a bearer.
    SandboxHttpAnswer send(const QByteArray& method, const QString& path, const QJsonObject& body = {},
                           const QByteArray& token = {})
    {
        SandboxHeaders headers{{"Content-Type", "application/json"}};
        if (!token.isEmpty())
            headers.append({"Authorization", "Bearer " + token});
        const QByteArray payload = method == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
        return finish(start(method, path, payload, headers));
    }
    /// A request sent as given, answered later: `finish` waits for it.
    QNetworkReply* start(const QByteArray& method, const QString& path, const QByteArray& body = {},
                         const SandboxHeaders& headers = {})
    {
        QNetworkRequest request(server->baseUrl().resolved(QUrl(path)));
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return nam.sendCustomRequest(request, method, body);
    }
    SandboxHttpAnswer finish(QNetworkReply* reply)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
            << reply->operation() << " " << qPrintable(reply->url().path());
        SandboxHttpAnswer out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                              reply->error()};
        reply->deleteLater();
        return out;
    }
    QJsonObject call(const QByteArray& method, const QString& path, const QJsonObject& body = {},
                     const QByteArray& token = {})
    {
        return send(method, path, body, token).json();
    }

    std::unique_ptr<WsClient> connectTo(SandboxSocketKind kind)
    {
        auto c = std::make_unique<WsClient>(server->wsUrl(kind));
        EXPECT_TRUE(c->waitConnected()) << sandboxSocketName(kind).toStdString();
        return c;
    }
    bool waitSubscribed(SandboxSocketKind kind, const QString& key, bool subscribed = true)
    {
        return QTest::qWaitFor([&] { return server->subscriptions(kind).contains(key) == subscribed; }, 5000);
    }

    std::unique_ptr<SandboxServer> server;
    QNetworkAccessManager nam;
};
