#include "sandbox/src/coin_logos/sandbox_coin_logos.h"

#include "sandbox/src/sandbox_http_fixture_test.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "ravu_source_dir.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class SandboxCoinLogosTest : public SandboxHttpTest
{
protected:
    QJsonArray currencies(const QString& path)
    {
        return call("GET", path).value("data").toObject().value("currencies").toArray();
    }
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

    // A coin of the logo set is a picture; a coin the set lacks has its lettered one; any other name, or
    // a name that is no file name, is not found.
    const SandboxHttpAnswer btc = send("GET", sandboxCoinLogoUrl(*server, QStringLiteral("BTC")));
    if (QFile::exists(QStringLiteral(RAVU_SOURCE_DIR "/third_party/icons/coins/btc.png"))) {
        ASSERT_EQ(btc.status, 200);
        EXPECT_FALSE(QImage::fromData(btc.body, "PNG").isNull());
    } else {
        EXPECT_EQ(btc.status, 404);
    }
    for (const char* lettered : {"VNOTE", "MVT", "TON", "BTC3S", "NOVA"}) {
        const SandboxHttpAnswer logo = send("GET", sandboxCoinLogoUrl(*server, QString::fromLatin1(lettered)));
        ASSERT_EQ(logo.status, 200) << lettered;
        EXPECT_FALSE(QImage::fromData(logo.body, "PNG").isNull()) << lettered;
    }
    EXPECT_EQ(send("GET", sandboxCoinLogoUrl(*server, QStringLiteral("ZZZ"))).status, 404);
    EXPECT_EQ(send("GET", QStringLiteral("/sandbox/coin/..%2Ffonts.png")).status, 404);
}

// Coins another area adds to the catalogue later (the spot listings' VNOTE, NOVA and BTC3S) name the
// sandbox's logos too, and the pictures the configuration and the AI assets name are served: the
// earnings coin's lettered logo, the open screen's and the pop-up's (English for another language).
TEST_F(SandboxCoinLogosTest, LaterCoinsAndTheNamedPicturesAreServed)
{
    registerSandboxSpotListings(*server);
    const QJsonArray list = currencies(QStringLiteral("/v1/spot/balance/public/currencies"));
    QStringList added;
    for (const QJsonValue& c : list) {
        const QString code = c.toObject().value("currency").toString();
        if (code != "VNOTE" && code != "NOVA" && code != "BTC3S")
            continue;
        added << code;
        EXPECT_EQ(c.toObject().value("logo").toString(), sandboxCoinLogoUrl(*server, code)) << code.toStdString();
    }
    EXPECT_EQ(added.size(), 3);
    for (const QString& path : {sandboxCoinLogoUrl(*server, QStringLiteral("BTC3S")), sandboxCoinLogoUrl(*server, QStringLiteral("USDQ")),
                                QStringLiteral("/static/splash/earn_season_en.png"), QStringLiteral("/static/splash/earn_season_cn.png"),
                                QStringLiteral("/static/popup/invite_bonus_en.png")}) {
        const SandboxHttpAnswer picture = send("GET", path);
        ASSERT_EQ(picture.status, 200) << path.toStdString();
        EXPECT_FALSE(QImage::fromData(picture.body, "PNG").isNull()) << path.toStdString();
    }
    EXPECT_EQ(send("GET", QStringLiteral("/static/popup/..%2Fsplash%2Fearn_season_en.png")).status, 404);
}

// The purchase's fiat currencies draw the coins with signs the preferences' currency list draws, each
// its own and each served.
TEST_F(SandboxCoinLogosTest, EveryFiatCurrencyOfThePurchaseHasItsOwnPicture)
{
    const QJsonArray fiat = call("GET", "/v1/spot/wallet/third-deposit/support-coin").value("data").toObject().value("currencies").toArray();
    ASSERT_FALSE(fiat.isEmpty());
    QSet<QByteArray> pictures;
    for (const QJsonValue& c : fiat) {
        const QString code = c.toObject().value("name").toString();
        const QString icon = c.toObject().value("icon").toString();
        EXPECT_EQ(icon, sandboxFiatPictureUrl(*server, code));
        const SandboxHttpAnswer picture = send("GET", icon);
        ASSERT_EQ(picture.status, 200) << code.toStdString();
        EXPECT_FALSE(QImage::fromData(picture.body, "PNG").isNull()) << code.toStdString();
        pictures.insert(picture.body);
    }
    EXPECT_EQ(pictures.size(), fiat.size()) << "two currencies share a picture";

    // The preferences' list names the same picture for a currency both offer.
    for (const QJsonValue& c : call("GET", "/v1/spot/balance/public/price/currency/country-currency").value("data").toArray())
        if (c.toObject().value("symbol").toString() == QLatin1String("USD")) {
            EXPECT_EQ(c.toObject().value("logo").toString(), sandboxFiatPictureUrl(*server, QStringLiteral("USD")));
        }
}

} // namespace
