#pragma once
// A sandbox on a free port with a still market, and plain HTTP calls to it: the set-up of the
// sandbox's own route tests.
#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

struct SandboxHttpAnswer
{
    int status = 0;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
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
        QNetworkRequest request(server->baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        const QByteArray payload = method == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
        QNetworkReply* reply = nam.sendCustomRequest(request, method, payload);
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000)) << method.constData() << " " << qPrintable(path);
        SandboxHttpAnswer out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        reply->deleteLater();
        return out;
    }
    QJsonObject call(const QByteArray& method, const QString& path, const QJsonObject& body = {},
                     const QByteArray& token = {})
    {
        return send(method, path, body, token).json();
    }

    std::unique_ptr<SandboxServer> server;
    QNetworkAccessManager nam;
};
