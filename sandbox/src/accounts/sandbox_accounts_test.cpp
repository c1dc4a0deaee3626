// The sandbox's accounts as a client sees them over HTTP.
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"

#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <gtest/gtest.h>

namespace {

QJsonObject call(SandboxServer& server, const QByteArray& method, const QString& path, const QJsonObject& body = {})
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(server.baseUrl().toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = nam.sendCustomRequest(request, method, QJsonDocument(body).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return out;
}

TEST(SandboxAccounts, CodesGoToTheLogAndTheDemoSessionSignsIn)
{
    SandboxServer server(SandboxServer::Options{0});
    QStringList log;
    server.setLogSink([&](const QString& line) { log << line; });
    ASSERT_TRUE(server.start());

    const QJsonObject wrong = call(server, "POST", "/v1/uaa/authorize/v2/loginByFaBeforeCheck",
                                   {{"userName", sandbox_accounts::kDemoEmail}, {"loginPwd", "not-encrypted"}});
    EXPECT_NE(wrong.value("code").toInt(), 0);

    const QJsonObject sent = call(server, "POST", "/v1/user/msg/doSendCode?codeType=101",
                                  {{"codeType", "101"}, {"receiveAddress", "x@ravu.test"}, {"msgType", 2}});
    EXPECT_EQ(sent.value("code").toInt(), 0);
    EXPECT_TRUE(log.join("\n").contains("verification code")) << "the code is readable in the log";
    const QJsonObject checked = call(server, "POST", "/v1/user/check-code",
                                     {{"userName", "x@ravu.test"}, {"dynamicCode", sandbox_accounts::kFixedCode}});
    EXPECT_EQ(checked.value("code").toInt(), 0);
    const QJsonObject taken = call(server, "POST", "/v1/user/msg/doSendCode?codeType=101",
                                   {{"codeType", "101"}, {"receiveAddress", sandbox_accounts::kDemoEmail}, {"msgType", 2}});
    EXPECT_NE(taken.value("code").toInt(), 0) << "a registered address cannot sign up again";

    const QJsonObject session = call(server, "GET", "/sandbox/demo/session");
    const QString token = session.value("data").toObject().value("accessToken").toString();
    ASSERT_FALSE(token.isEmpty());

    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(server.baseUrl().toString() + "/v1/spot/balance/balances"));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = nam.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject balances = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    EXPECT_GE(balances.value("data").toObject().value("assets").toArray().size(), 4) << "several coins";
}

} // namespace

TEST(SandboxAccounts, EveryCountryHasAFlagPictureTheSandboxServes)
{
    SandboxServer server(SandboxServer::Options{0});
    ASSERT_TRUE(server.start());
    const QJsonArray list = call(server, "GET", "/v1/user/country/countryInfos").value("data").toObject().value("countryList").toArray();
    ASSERT_FALSE(list.isEmpty());
    QNetworkAccessManager nam;
    for (const QJsonValue& v : list) {
        const QString url = v.toObject().value("nationalFlagIcon").toString();
        ASSERT_TRUE(url.startsWith(server.baseUrl().toString())) << v.toObject().value("name").toString().toStdString();
        QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(url)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << url.toStdString();
        EXPECT_TRUE(QImage::fromData(reply->readAll(), "PNG").width() > 0) << url.toStdString();
        reply->deleteLater();
    }
    QNetworkReply* bad = nam.get(QNetworkRequest(QUrl(server.baseUrl().toString() + "/sandbox/flag/..%2Fx.png")));
    QEventLoop loop;
    QObject::connect(bad, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(bad->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    bad->deleteLater();
}
