#include "sandbox/src/coin_logos/sandbox_coin_logos.h"

#include "sandbox/src/sandbox_server.h"
#include "ravu_source_dir.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Fetched
{
    int status = 0;
    QByteArray body;
};

class SandboxCoinLogosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SandboxServer::Options options;
        options.tickMs = 0;
        server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(server->start(0));
    }

    Fetched get(const QUrl& url)
    {
        QNetworkReply* reply = nam.get(QNetworkRequest(url));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        Fetched f{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        reply->deleteLater();
        return f;
    }

    QJsonArray currencies(const QString& path)
    {
        const Fetched f = get(server->baseUrl().resolved(QUrl(path)));
        return QJsonDocument::fromJson(f.body).object().value("data").toObject().value("currencies").toArray();
    }

    std::unique_ptr<SandboxServer> server;
    QNetworkAccessManager nam;
};

TEST_F(SandboxCoinLogosTest, EveryListedCoinNamesALogoTheSandboxAnswers)
{
    const QString base = server->baseUrl().toString() + QStringLiteral("/sandbox/coin/");
    for (const QString& path : {QStringLiteral("/v1/spot/balance/public/currencies"),
                                QStringLiteral("/v1/spot/balance/public/hot/currencies")}) {
        const QJsonArray list = currencies(path);
        ASSERT_FALSE(list.isEmpty()) << path.toStdString();
        for (const QJsonValue& c : list) {
            const QString code = c.toObject().value("currency").toString();
            EXPECT_EQ(c.toObject().value("logo").toString(), base + code.toLower() + ".png") << path.toStdString();
        }
    }

    // A coin of the logo set is a picture; one outside it, or a name that is no file name, is not found.
    const Fetched btc = get(QUrl(sandboxCoinLogoUrl(*server, QStringLiteral("BTC"))));
    if (QFile::exists(QStringLiteral(RAVU_SOURCE_DIR "/third_party/icons/coins/btc.png"))) {
        ASSERT_EQ(btc.status, 200);
        EXPECT_FALSE(QImage::fromData(btc.body, "PNG").isNull());
    } else {
        EXPECT_EQ(btc.status, 404);
    }
    EXPECT_EQ(get(QUrl(sandboxCoinLogoUrl(*server, QStringLiteral("VNOTE")))).status, 404);
    EXPECT_EQ(get(server->baseUrl().resolved(QUrl(QStringLiteral("/sandbox/coin/..%2Ffonts.png")))).status, 404);
}

} // namespace
