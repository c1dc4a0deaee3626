/*
 * Checks the extra pairs through real HTTP requests against a fixture server, and reads the
 * simulator and the spot accounts directly where no route shows the state. The first test covers
 * the symbol list and its version on both a small and a wide market; the second covers the note
 * currency, market data, the booked notes and a repeated registration. Both register the pairs
 * themselves, since the fixture does not, and run on a fixed clock so that the opening time can be
 * compared exactly.
 */
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"

#include "sandbox/src/market/sandbox_market_lists.h"
#include "sandbox/src/sandbox_http_fixture_test.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace sandbox_spot_listings;

class SandboxSpotListingsTest : public SandboxHttpTest
{
protected:
    void beforeStart(SandboxServer& s) override
    {
        // The 25 seconds past the minute make the rounding visible: without it the opening time
        // would be 25000 ms later than the test expects.
        s.setNow([] { return qint64(1767225600000) + 25'000; }); // 00:00:25 on a day
    }

    QJsonObject data(const QString& path) { return call("GET", path)["data"].toObject(); }
    // Gives the first match or an empty object, so a missing entry shows up as empty fields in the
    // checks and not as a crash.
    static QJsonObject entry(const QJsonArray& list, const char* key, const QString& value)
    {
        for (const auto& v : list) {
            if (v.toObject()[key].toString() == value)
                return v.toObject();
        }
        return {};
    }
};

TEST_F(SandboxSpotListingsTest, AddsTheNoteMarketAndTheAnnouncedPairToWhateverListIsServed)
{
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide market" : "fixture market");
        // Registration returns early if the note pair is already known, so the second pass needs
        // the reset to add the pairs again.
        server->reset();
        if (wide)
            registerSandboxMarketLists(*server, SandboxMarketListsSize{20, 5});
        // Counted after the market is chosen and before the pairs are added; the checks compare
        // with this number, as the two markets differ in size.
        const int before = data("/v1/spot/market/public/symbol")["symbols"].toArray().size();
        registerSandboxSpotListings(*server);

        const QJsonObject doc = data("/v1/spot/market/public/symbol");
        const QJsonArray symbols = doc["symbols"].toArray();
        EXPECT_EQ(symbols.size(), before + 3) << "the note market, the pair that opens later and the ETF pair";
        const QJsonObject note = entry(symbols, "symbol", kNoteSymbol);
        EXPECT_EQ(note["type"].toString(), "nft");
        EXPECT_EQ(note["baseCurrency"].toString(), "vnote");
        EXPECT_EQ(note["state"].toString(), "ONLINE");
        const QJsonObject nova = entry(symbols, "symbol", kPreOpenSymbol);
        EXPECT_EQ(nova["state"].toString(), "OFFLINE");
        EXPECT_EQ(nova["nextState"].toString(), "ONLINE");
        // a few minutes on, on the minute
        EXPECT_EQ(qint64(nova["nextStateTime"].toDouble()), qint64(1767225600000) + kOpensInMs);

        // the version moves with the list; asking with it answers no list
        const QString version = doc["version"].toString();
        EXPECT_TRUE(version.endsWith("+listings")) << version.toStdString();
        // A client that sends the current version is up to date, so the answer leaves the list
        // out.
        EXPECT_FALSE(data("/v1/spot/market/public/symbol?version=" + version).contains("symbols"));
        EXPECT_EQ(data("/v1/spot/market/public/symbol?version=1")["symbols"].toArray().size(), before + 3)
            << "a list cached before the pairs existed is replaced";
    }
}

TEST_F(SandboxSpotListingsTest, NoteCurrencyOffersFaceValuesAndBothPairsTrade)
{
    registerSandboxSpotListings(*server);
    const QJsonArray coins = data("/v1/spot/balance/public/currencies")["currencies"].toArray();
    const QJsonObject vnote = entry(coins, "currency", "VNOTE");
    EXPECT_EQ(vnote["nominalValue"].toString(), "100,500,1000");
    EXPECT_EQ(vnote["id"].toInt(), 900) << "the id the notes carry";
    EXPECT_FALSE(entry(coins, "currency", "NOVA").isEmpty());

    // The pair that has not opened yet must have depth and candles as well, since its page is
    // shown during the countdown.
    for (const QString& symbol : {kNoteSymbol, kPreOpenSymbol}) {
        SCOPED_TRACE(symbol.toStdString());
        const QJsonObject depth = data("/v1/spot/market/public/depth?symbol=" + symbol + "&limit=5");
        EXPECT_FALSE(depth["asks"].toArray().isEmpty());
        EXPECT_FALSE(depth["bids"].toArray().isEmpty());
        QNetworkReply* reply = nam.get(QNetworkRequest(
            server->baseUrl().resolved(QUrl("/v1/spot/market/public/kline?symbol=" + symbol + "&interval=1h&limit=3"))));
        // The reply arrives through the event loop of this same thread, so the test has to let it
        // run instead of blocking. ASSERT ends the test if nothing came within five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        EXPECT_EQ(QJsonDocument::fromJson(reply->readAll()).object()["data"].toArray().size(), 3);
        reply->deleteLater();
    }
    // the notes a user sees are in his balance book too
    QNetworkRequest notes(server->baseUrl().resolved(QUrl("/v1/spot/balance/nft/position?currency=vnote")));
    // The token doubles as the account key, which is why the account is looked up as "tok-alice"
    // below.
    notes.setRawHeader("Authorization", "Bearer tok-alice");
    QNetworkReply* reply = nam.get(notes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(QJsonDocument::fromJson(reply->readAll()).object()["data"].toArray().size(), 3);
    reply->deleteLater();
    // Has to come after the request, because loading the notes is what books them; at() would
    // throw if the entry were missing.
    const auto& held = SandboxSpotTrading::of(*server).account("tok-alice").coins.at("vnote");
    // 1600 in total less the frozen note of 1000.
    EXPECT_EQ(held.total - held.frozen, Decimal(600));

    // registering again adds nothing twice
    registerSandboxSpotListings(*server);
    // Checked in the simulator and in the served list, because registration writes to both.
    EXPECT_EQ(server->simulator().symbols().count(kNoteSymbol), 1);
    const QJsonArray symbols = data("/v1/spot/market/public/symbol")["symbols"].toArray();
    EXPECT_EQ(std::count_if(symbols.begin(), symbols.end(),
                            [](const QJsonValue& v) { return v.toObject()["symbol"].toString() == kNoteSymbol; }),
              1);
}

} // namespace
