/*
 * Starts a sandbox server in the test's own process and checks its web pages and JSON answers over
 * real HTTP. Each request goes through one blocking helper, which packs status, content type and
 * body into a value that the expectations read as text or as JSON.
 */
#include "sandbox/src/sandbox_server.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

struct Reply
{
    int status = 0;
    QByteArray type;
    QByteArray body;
    // A body that isn't a JSON object gives an empty object, so later lookups yield undefined or
    // empty values and the comparisons fail without a crash.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

Reply fetch(const QUrl& url)
{
    QNetworkAccessManager manager;
    // waitFor runs an event loop until the task ends, so callers get a finished reply. The manager
    // and URL go in as parameters, which the coroutine frame keeps across the suspension.
    return QCoro::waitFor([](QNetworkAccessManager* m, QUrl url) -> QCoro::Task<Reply> {
        std::unique_ptr<QNetworkReply> reply(m->get(QNetworkRequest(url)));
        co_await reply.get();
        // With no HTTP response the status attribute is invalid and toInt() gives 0.
        co_return Reply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }(&manager, url));
}

TEST(SandboxWebRoutesTest, PagesHelpLinksAndInviteAnswers)
{
    SandboxServer server({0});
    ASSERT_TRUE(server.start());
    const QString base = server.baseUrl().toString();

    const Reply bridge = fetch(QUrl(base + "/h5/en/bridge_test"));
    EXPECT_EQ(bridge.status, 200);
    EXPECT_TRUE(bridge.type.startsWith("text/html"));
    EXPECT_TRUE(bridge.body.contains("_dsbridge="));
    const Reply other = fetch(QUrl(base + "/h5/en/fees?x=<b>"));
    EXPECT_TRUE(other.body.contains("<title>fees</title>"));
    // QUrl keeps %2F encoded, so the slashes are sent as escapes, not as path separators.
    EXPECT_FALSE(fetch(QUrl(base + "/h5/en/..%2F..%2Fetc%2Fpasswd")).body.contains("root:"));
    // A page shows its title, never the address it was asked by.
    for (const char* lang : {"en", "es"}) {
        const QString path = QStringLiteral("/h5/%1/twoFactorAuth/instructions").arg(lang);
        const Reply twoFa = fetch(QUrl(base + path));
        EXPECT_TRUE(twoFa.body.contains("<title>2FA Fund Security</title>")) << lang;
        EXPECT_FALSE(twoFa.body.contains(path.toUtf8())) << lang;
    }
    EXPECT_FALSE(other.body.contains("/h5/en/fees"));

    const QJsonObject help = fetch(QUrl(base + "/v1/app/public/app/ddns/switch?businessType=ZENDESK_VEVOZ_FAQ")).json();
    EXPECT_EQ(help["data"].toObject()["host"].toString(), base + "/help/");
    // The business type comes back in lower case behind "articles/".
    EXPECT_EQ(help["data"].toObject()["path"].toString(), "articles/zendesk_vevoz_faq");

    EXPECT_EQ(fetch(QUrl(base + "/v1/invite/profile/info")).json()["data"].toObject()["inviteCode"].toString(), "RAVU8K2Q");
    // Comparing with QJsonValue(false) also fails when "data" is missing, which toBool() would
    // hide.
    EXPECT_EQ(fetch(QUrl(base + "/v1/invest/productorder/is-new-user?productType=FIXED")).json()["data"], QJsonValue(false));
    EXPECT_EQ(fetch(QUrl(base + "/v1/invite/public/invite/changeParent?code=ABCD1234")).json()["data"], QJsonValue(true));
    EXPECT_EQ(fetch(QUrl(base + "/v1/invite/public/invite/changeParent?code=bad")).json()["data"], QJsonValue(false));
}

} // namespace
