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
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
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

    std::unique_ptr<SandboxServer> server;
    QNetworkAccessManager nam;
};
