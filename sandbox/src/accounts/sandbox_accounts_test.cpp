// The sandbox's accounts as a client sees them over HTTP.
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Fixture for requests that name their session explicitly: callAs takes the bearer token per
// request, so one test can compare signed-in and signed-out answers from the same server.
class SandboxAccounts : public SandboxHttpTest
{
protected:
    // The sink captures the fixture and appends to its log, so the fixture has to outlive whatever
    // the server still writes.
    void beforeStart(SandboxServer& s) override
    {
        s.setLogSink([this](const QString& line) { log << line; });
    }
    // The chained lookups turn an error reply or a null "data" into an empty token instead of
    // failing. Tests assert that it is not empty, because callAs would then send no Authorization
    // header and the test would quietly run signed out.
    QByteArray demoToken()
    {
        return call("GET", "/sandbox/demo/session").value("data").toObject().value("accessToken").toString().toUtf8();
    }
    /// A request with the given bearer token (none when empty) and raw body.
    QJsonObject callAs(const QByteArray& method, const QString& path, const QByteArray& token, const QByteArray& body = {},
                       const QByteArray& contentType = "application/json")
    {
        SandboxHeaders headers{{"Content-Type", contentType}};
        if (!token.isEmpty())
            headers.append({"Authorization", "Bearer " + token});
        return finish(start(method, path, body, headers)).json();
    }

    QStringList log;
};

TEST_F(SandboxAccounts, AResetActsOnTheTypedAccountNeverTheSignedInOne)
{
    const QByteArray token = demoToken();
    ASSERT_FALSE(token.isEmpty());
    const QByteArray form = "application/x-www-form-urlencoded";

    // Both passes expect identical answers. The second one carries a valid session, so a lookup
    // that preferred the session over the typed name would find the demo account and miss
    // uaa_1008.
    for (const QByteArray& as : {QByteArray(), token}) {
        SCOPED_TRACE(as.isEmpty() ? "signed out" : "signed in as the demo account");
        const QJsonObject forgot = callAs("PUT", "/v1/user/fa/item/do/forget/pswd", as, "userName=nobody%40ravu.test", form);
        EXPECT_EQ(forgot.value("msg").toString(), "uaa_1008");
        EXPECT_EQ(forgot.value("msgInfo").toObject().value("code").toString(), "USER_ADMIN_1022");
        const QJsonObject check = callAs("GET", "/v1/user/fa/getFaCheckItem?faBizType=13&userName=nobody%40ravu.test", as);
        EXPECT_EQ(check.value("msg").toString(), "uaa_1008") << "not the signed-in account's check";

        // The same request with a registered name succeeds, which shows that the refusal above
        // comes from the name and not from the route or the form encoding.
        EXPECT_EQ(callAs("PUT", "/v1/user/fa/item/do/forget/pswd", as, "userName=demo%40ravu.test", form)
                      .value("code").toInt(), 0);
        const QJsonObject own = callAs("GET", "/v1/user/fa/getFaCheckItem?faBizType=13&userName=demo%40ravu.test", as);
        EXPECT_EQ(own.value("data").toObject().value("accountName").toString(), sandbox_accounts::kDemoEmail);
    }
    // The signed-in user's own checks name nobody and stay the session's.
    const QJsonObject mine = callAs("GET", "/v1/user/fa/getFaCheckItem?faBizType=11&userName=", token);
    EXPECT_EQ(mine.value("data").toObject().value("accountName").toString(), sandbox_accounts::kDemoEmail);
}

TEST_F(SandboxAccounts, ClosingNeedsTheOwnersResultForClosing)
{
    const QByteArray token = demoToken();
    ASSERT_FALSE(token.isEmpty());
    // Earns a two-factor result in two steps: getFaCheckItem opens a check for the business type,
    // and getFaResult trades its id plus the codes for a faResultId. The one %2 argument fills all
    // three code fields. A step that fails leaves an empty string, not an error.
    const auto resultFor = [&](int biz) {
        const QString checkId = callAs("GET", QStringLiteral("/v1/user/fa/getFaCheckItem?faBizType=%1").arg(biz), token)
                                    .value("data").toObject().value("faCheckId").toString();
        return callAs("GET",
                      QStringLiteral("/v1/user/fa/getFaResult?faCheckId=%1&emailCode=%2&mobileCode=%2&googleCode=%2")
                          .arg(checkId, sandbox_accounts::kFixedCode), token)
            .value("data").toObject().value("faResultId").toString();
    };
    const QString forPassword = resultFor(11);
    ASSERT_FALSE(forPassword.isEmpty());
    // Three ways to be refused: no result at all, an id that was never granted, and a genuine id
    // granted for business 11 when closing needs 131.
    for (const QByteArray& body : {QByteArray(), QByteArray(R"({"faResultId":"made-up"})"),
                                   QJsonDocument(QJsonObject{{"faResultId", forPassword}}).toJson()}) {
        SCOPED_TRACE(body.constData());
        EXPECT_NE(callAs("DELETE", "/v1/user/close", token, body).value("code").toInt(), 0);
    }
    const QString forClosing = resultFor(131);
    // This attempt comes before the real one and uses the same id. The success that follows
    // therefore also proves that a refused call without a session does not use the result up.
    EXPECT_NE(callAs("DELETE", "/v1/user/close", {},
                     QJsonDocument(QJsonObject{{"faResultId", forClosing}}).toJson()).value("code").toInt(), 0)
        << "a result without the session closes nothing";
    EXPECT_EQ(callAs("DELETE", "/v1/user/close", token, QJsonDocument(QJsonObject{{"faResultId", forClosing}}).toJson())
                  .value("code").toInt(), 0);
    // The reply must carry an explicit null here: for a missing key QJsonObject gives an undefined
    // value, whose isNull() is false.
    EXPECT_TRUE(call("GET", "/sandbox/demo/session").value("data").isNull()) << "the account is gone";
}

TEST_F(SandboxAccounts, CodesGoToTheLogAndTheDemoSessionSignsIn)
{
    // The account exists, but the password is plain text where RSA ciphertext is expected, so the
    // sign-in has to fail.
    const QJsonObject wrong = call("POST", "/v1/uaa/authorize/v2/loginByFaBeforeCheck",
                                   {{"userName", sandbox_accounts::kDemoEmail}, {"loginPwd", "not-encrypted"}});
    EXPECT_NE(wrong.value("code").toInt(), 0);

    const QJsonObject sent = call("POST", "/v1/user/msg/doSendCode?codeType=101",
                                  {{"codeType", "101"}, {"receiveAddress", "x@ravu.test"}, {"msgType", 2}});
    EXPECT_EQ(sent.value("code").toInt(), 0);
    EXPECT_TRUE(log.join("\n").contains("verification code")) << "the code is readable in the log";
    const QJsonObject checked = call("POST", "/v1/user/check-code",
                                     {{"userName", "x@ravu.test"}, {"dynamicCode", sandbox_accounts::kFixedCode}});
    EXPECT_EQ(checked.value("code").toInt(), 0);
    // Only the address differs from the accepted request above, so the refusal rests on it being
    // registered already.
    const QJsonObject taken = call("POST", "/v1/user/msg/doSendCode?codeType=101",
                                   {{"codeType", "101"}, {"receiveAddress", sandbox_accounts::kDemoEmail}, {"msgType", 2}});
    EXPECT_NE(taken.value("code").toInt(), 0) << "a registered address cannot sign up again";

    const QJsonObject session = call("GET", "/sandbox/demo/session");
    const QByteArray token = session.value("data").toObject().value("accessToken").toString().toUtf8();
    ASSERT_FALSE(token.isEmpty());

    // Using the token on a balance route shows that the demo session is accepted beyond the
    // account routes.
    const QJsonObject balances = call("GET", "/v1/spot/balance/balances", {}, token);
    EXPECT_GE(balances.value("data").toObject().value("assets").toArray().size(), 4) << "several coins";
}

TEST_F(SandboxAccounts, EveryCountryHasAFlagPictureTheSandboxServes)
{
    const QJsonArray list = call("GET", "/v1/user/country/countryInfos").value("data").toObject().value("countryList").toArray();
    ASSERT_FALSE(list.isEmpty());
    for (const QJsonValue& v : list) {
        const QString url = v.toObject().value("nationalFlagIcon").toString();
        // Asserted rather than expected, so that the test stops before it requests an address
        // outside this server.
        ASSERT_TRUE(url.startsWith(server->baseUrl().toString())) << v.toObject().value("name").toString().toStdString();
        const SandboxHttpAnswer flag = send("GET", url);
        EXPECT_EQ(flag.status, 200) << url.toStdString();
        // Data that does not decode as PNG gives a null image of width 0, so a 200 with a broken
        // body still fails.
        EXPECT_TRUE(QImage::fromData(flag.body, "PNG").width() > 0) << url.toStdString();
    }
    // The United States' flag is its own: blue canton top left, red and white stripes, red at the foot.
    const QImage usFlag = QImage::fromData(send("GET", "/sandbox/flag/us.png").body, "PNG");
    ASSERT_EQ(usFlag.size(), QSize(48, 48));
    // The points avoid edges and stars. A stripe is 48 / 13, about 3.7 pixels high, so y = 1 lies
    // in the first (red), y = 5 in the second (white) and y = 46 in the last (red). x = 40 is
    // right of the canton, which ends near 19, and the first star starts about a pixel in from the
    // corner.
    EXPECT_EQ(usFlag.pixelColor(0, 0), QColor(0x3C, 0x3B, 0x6E));
    EXPECT_EQ(usFlag.pixelColor(40, 1), QColor(0xB2, 0x22, 0x34));
    EXPECT_EQ(usFlag.pixelColor(40, 5), QColor(Qt::white));
    EXPECT_EQ(usFlag.pixelColor(40, 46), QColor(0xB2, 0x22, 0x34));

    // Decoded or not, this name is not two or three lowercase letters before ".png", so no picture
    // may come back.
    EXPECT_EQ(send("GET", "/sandbox/flag/..%2Fx.png").status, 404);
}

} // namespace
