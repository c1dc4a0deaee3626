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

/// A request with the given bearer token (none when empty) and raw body.
QJsonObject callAs(SandboxServer& server, const QByteArray& method, const QString& path, const QString& token,
                   const QByteArray& body = {}, const QByteArray& contentType = "application/json")
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(server.baseUrl().toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = nam.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return out;
}

TEST(SandboxAccounts, AResetActsOnTheTypedAccountNeverTheSignedInOne)
{
    SandboxServer server(SandboxServer::Options{0});
    ASSERT_TRUE(server.start());
    const QString token = call(server, "GET", "/sandbox/demo/session").value("data").toObject().value("accessToken").toString();
    ASSERT_FALSE(token.isEmpty());
    const QByteArray form = "application/x-www-form-urlencoded";

    for (const QString& as : {QString(), token}) {
        SCOPED_TRACE(as.isEmpty() ? "signed out" : "signed in as the demo account");
        const QJsonObject forgot = callAs(server, "PUT", "/v1/user/fa/item/do/forget/pswd", as, "userName=nobody%40ravu.test", form);
        EXPECT_EQ(forgot.value("msg").toString(), "uaa_1008");
        EXPECT_EQ(forgot.value("msgInfo").toObject().value("code").toString(), "USER_ADMIN_1022");
        const QJsonObject check = callAs(server, "GET", "/v1/user/fa/getFaCheckItem?faBizType=13&userName=nobody%40ravu.test", as);
        EXPECT_EQ(check.value("msg").toString(), "uaa_1008") << "not the signed-in account's check";

        EXPECT_EQ(callAs(server, "PUT", "/v1/user/fa/item/do/forget/pswd", as, "userName=demo%40ravu.test", form)
                      .value("code").toInt(), 0);
        const QJsonObject own = callAs(server, "GET", "/v1/user/fa/getFaCheckItem?faBizType=13&userName=demo%40ravu.test", as);
        EXPECT_EQ(own.value("data").toObject().value("accountName").toString(), sandbox_accounts::kDemoEmail);
    }
    // The signed-in user's own checks name nobody and stay the session's.
    const QJsonObject mine = callAs(server, "GET", "/v1/user/fa/getFaCheckItem?faBizType=11&userName=", token);
    EXPECT_EQ(mine.value("data").toObject().value("accountName").toString(), sandbox_accounts::kDemoEmail);
}

TEST(SandboxAccounts, ClosingNeedsTheOwnersResultForClosing)
{
    SandboxServer server(SandboxServer::Options{0});
    ASSERT_TRUE(server.start());
    const QString token = call(server, "GET", "/sandbox/demo/session").value("data").toObject().value("accessToken").toString();
    ASSERT_FALSE(token.isEmpty());
    const auto resultFor = [&](int biz) {
        const QString checkId = callAs(server, "GET", QStringLiteral("/v1/user/fa/getFaCheckItem?faBizType=%1").arg(biz), token)
                                    .value("data").toObject().value("faCheckId").toString();
        return callAs(server, "GET",
                      QStringLiteral("/v1/user/fa/getFaResult?faCheckId=%1&emailCode=%2&mobileCode=%2&googleCode=%2")
                          .arg(checkId, sandbox_accounts::kFixedCode), token)
            .value("data").toObject().value("faResultId").toString();
    };
    const QString forPassword = resultFor(11);
    ASSERT_FALSE(forPassword.isEmpty());
    for (const QByteArray& body : {QByteArray(), QByteArray(R"({"faResultId":"made-up"})"),
                                   QJsonDocument(QJsonObject{{"faResultId", forPassword}}).toJson()}) {
        SCOPED_TRACE(body.constData());
        EXPECT_NE(callAs(server, "DELETE", "/v1/user/close", token, body).value("code").toInt(), 0);
    }
    const QString forClosing = resultFor(131);
    EXPECT_NE(callAs(server, "DELETE", "/v1/user/close", QString(),
                     QJsonDocument(QJsonObject{{"faResultId", forClosing}}).toJson()).value("code").toInt(), 0)
        << "a result without the session closes nothing";
    EXPECT_EQ(callAs(server, "DELETE", "/v1/user/close", token, QJsonDocument(QJsonObject{{"faResultId", forClosing}}).toJson())
                  .value("code").toInt(), 0);
    EXPECT_TRUE(call(server, "GET", "/sandbox/demo/session").value("data").isNull()) << "the account is gone";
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
    // The United States' flag is its own: blue canton top left, red and white stripes, red at the foot.
    QNetworkReply* us = nam.get(QNetworkRequest(QUrl(server.baseUrl().toString() + "/sandbox/flag/us.png")));
    QEventLoop usLoop;
    QObject::connect(us, &QNetworkReply::finished, &usLoop, &QEventLoop::quit);
    usLoop.exec();
    const QImage usFlag = QImage::fromData(us->readAll(), "PNG");
    us->deleteLater();
    ASSERT_EQ(usFlag.size(), QSize(48, 48));
    EXPECT_EQ(usFlag.pixelColor(0, 0), QColor(0x3C, 0x3B, 0x6E));
    EXPECT_EQ(usFlag.pixelColor(40, 1), QColor(0xB2, 0x22, 0x34));
    EXPECT_EQ(usFlag.pixelColor(40, 5), QColor(Qt::white));
    EXPECT_EQ(usFlag.pixelColor(40, 46), QColor(0xB2, 0x22, 0x34));

    QNetworkReply* bad = nam.get(QNetworkRequest(QUrl(server.baseUrl().toString() + "/sandbox/flag/..%2Fx.png")));
    QEventLoop loop;
    QObject::connect(bad, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(bad->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    bad->deleteLater();
}
