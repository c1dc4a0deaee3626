/*
 * Runs the spot, futures, ETF and currency configuration caches against a sandbox server, and
 * checks both what a lookup answers and which requests it causes. A lookup answers at once from
 * memory and may start a background refresh, so tests poll with waitFor until the entry appears,
 * or await the API call directly. The repositories are singletons, so tests reset them to start
 * from an empty memory. Time moves through advance(), which lets the age limit be checked without
 * sleeping. The last test needs no server and covers the record parser alone.
 */
#include "features/trade/common/apis/config_cache_fixture_test.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class ConfigCacheTest : public ConfigCacheFixture
{
protected:
    // Currency and ETF entries live in singletons that outlast a test. Without this reset, a list
    // loaded by one test could answer a lookup that another expects to miss.
    void resetOwnCaches() override
    {
        CurrencyConfigRepository::resetForTest();
        EtfMarketConfigRepository::resetForTest();
    }
    QList<SandboxRecord> requests(const char* path) { return sandbox().requests(QString::fromLatin1(path)); }
};

// Follows one cache through three refreshes: the first without a version, the second with version
// 1, the third answered by a payload that has no version.
TEST_F(ConfigCacheTest, LookupsAnswerAtOnceAndRefreshByVersionAndAge)
{
    SpotMarketConfigRepository::resetForTest();
    auto& repo = SpotMarketConfigRepository::instance();
    const char* path = "/v1/spot/market/public/symbol";
    // The first miss starts the refresh. The second comes while it is still running and must not
    // start another, which the request count below proves.
    EXPECT_FALSE(repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value());
    EXPECT_FALSE(repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value());
    // Each poll is itself a lookup, so this wait would also expose a cache that sends one request
    // per miss.
    ASSERT_TRUE(waitFor([&] { return repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value(); }));
    ASSERT_EQ(requests(path).size(), 1) << "one refresh for all lookups while it runs";
    EXPECT_TRUE(requests(path).first().query.queryItemValue(QStringLiteral("version")).isEmpty());

    // The age limit is inclusive: at 30000 ms the entry is still fresh, and the further 1000 ms
    // below make it 31000 ms old and due for a refresh.
    advance(30000);
    repo.getSpotMarketConfig(QStringLiteral("btc_usdt"));
    EXPECT_FALSE(repo.clock().inFlight) << "exactly 30 s is still fresh";
    EXPECT_EQ(requests(path).size(), 1);
    advance(1000);
    EXPECT_TRUE(repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value()) << "answers from the old map";
    // Both conditions are needed: the sandbox records a request before the client has handled its
    // reply, so the count alone could let the checks below run too early.
    ASSERT_TRUE(waitFor([&] { return requests(path).size() == 2 && !repo.clock().inFlight; }));
    EXPECT_EQ(requests(path).last().query.queryItemValue(QStringLiteral("version")), QStringLiteral("1"));
    // The same version comes back without a list: every entry is kept.
    EXPECT_TRUE(repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value());
    EXPECT_EQ(repo.clock().version, QStringLiteral("1"));

    // A payload without a version makes the next refresh ask for everything.
    sandbox().addRoute("GET", QString::fromLatin1(path),
                       [](const SandboxRequest&) { return SandboxReply::okJson(nlohmann::ordered_json::object()); });
    advance(31000);
    repo.getAllMarketConfig();
    ASSERT_TRUE(waitFor([&] { return requests(path).size() == 3 && !repo.clock().inFlight; }));
    // The version is forgotten but the entries stay: a payload without a list does not empty the
    // map.
    EXPECT_FALSE(repo.clock().version.has_value());
    EXPECT_TRUE(repo.getSpotMarketConfig(QStringLiteral("btc_usdt")).has_value());
}

// Three symbols cover the cases: a_usdt has both filters and must yield the quantity step 0.001,
// not the price step 0.01; b_usdt has no quantity filter and yields nothing; c_usdt has an empty
// filter list.
TEST_F(ConfigCacheTest, QuantityStepComesFromTheQuantityFilter)
{
    sandbox().addRoute("GET", QStringLiteral("/v1/spot/market/public/symbol"), [](const SandboxRequest&) {
        nlohmann::ordered_json symbols = nlohmann::ordered_json::array();
        symbols.push_back({{"symbol", "a_usdt"},
                           {"filters", {{{"filter", "PRICE"}, {"tickSize", "0.01"}}, {{"filter", "QUANTITY"}, {"tickSize", "0.001"}}}}});
        symbols.push_back({{"symbol", "b_usdt"}, {"filters", {{{"filter", "PRICE"}, {"tickSize", "0.01"}}}}});
        symbols.push_back({{"symbol", "c_usdt"}, {"filters", nlohmann::ordered_json::array()}});
        return SandboxReply::okJson({{"version", "7"}, {"symbols", symbols}});
    });
    auto& repo = SpotMarketConfigRepository::instance();
    // Awaiting the API call also fills the map that the lookups below read.
    const auto list = await(repo.getSpotMarketConfigFromApi());
    ASSERT_EQ(list.size(), 3);
    // The fallback of -1 turns a missing step into a failed comparison instead of an access to an
    // empty optional.
    EXPECT_DOUBLE_EQ(repo.getTickerSize(QStringLiteral("a_usdt")).value_or(-1), 0.001);
    EXPECT_FALSE(repo.getTickerSize(QStringLiteral("b_usdt")).has_value());
    // An empty filter array reads as no filters at all, while the symbol itself is still cached.
    EXPECT_FALSE(repo.getSpotMarketConfig(QStringLiteral("c_usdt"))->filters.has_value());
}

TEST_F(ConfigCacheTest, AMalformedAnswerLeavesLaterRefreshesFree)
{
    const QString path = QStringLiteral("/v1/spot/market/public/symbol");
    sandbox().addRoute("GET", path, [](const SandboxRequest&) {
        nlohmann::ordered_json symbols = nlohmann::ordered_json::array();
        symbols.push_back(1); // not a record
        symbols.push_back({{"symbol", "x_usdt"}});
        return SandboxReply::okJson({{"version", "3"}, {"symbols", symbols}});
    });
    auto& repo = SpotMarketConfigRepository::instance();
    // The parse error reaches the awaiting caller. The in-flight mark must be cleared on that path
    // too, or every later lookup would wait for a refresh that has already ended.
    EXPECT_ANY_THROW(await(repo.getSpotMarketConfigFromApi()));
    EXPECT_FALSE(repo.clock().inFlight);

    advance(31000); // past the shared list's hold
    sandbox().addRoute("GET", path, [](const SandboxRequest&) {
        nlohmann::ordered_json symbols = nlohmann::ordered_json::array();
        symbols.push_back({{"symbol", "x_usdt"}});
        return SandboxReply::okJson({{"version", "4"}, {"symbols", symbols}});
    });
    repo.getAllMarketConfig();
    ASSERT_TRUE(waitFor([&] { return repo.getSpotMarketConfig(QStringLiteral("x_usdt")).has_value(); }));
    EXPECT_EQ(repo.clock().version, QStringLiteral("4"));

    // An ETF list with one unreadable element counts as no list: none of it is taken.
    EtfMarketConfigRepository::resetForTest();
    sandbox().addRoute("GET", QStringLiteral("/v1/spot/market/public/etf/list"), [](const SandboxRequest&) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back({{"symbol", "a3l_usdt"}});
        list.push_back(1);
        return SandboxReply::okJson(list);
    });
    // Unlike the spot call above, this one is expected to finish without throwing. The valid
    // a3l_usdt beside the bad element must still be absent afterwards.
    await(EtfMarketConfigRepository::instance().getEtfMarketConfigFromApi());
    EXPECT_FALSE(EtfMarketConfigRepository::instance().getEtfMarketConfig(QStringLiteral("a3l_usdt")).has_value());
}

TEST_F(ConfigCacheTest, CurrenciesByCodeAndIdWithAStoredFallback)
{
    auto& repo = CurrencyConfigRepository::instance();
    // This load has to come first: it leaves the stored copy that the offline half of the test
    // reads back.
    const auto list = await(repo.getCurrencyConfigFromApi());
    EXPECT_EQ(list.size(), 13); // with the red packets' MVT
    // The code is asked for in lower case and found as USDT, so the lookup by code ignores case.
    EXPECT_EQ(repo.getCurrencyConfig(QStringLiteral("usdt"))->currency, QStringLiteral("USDT"));
    EXPECT_EQ(repo.getCurrencyConfigById(1)->currency, QStringLiteral("BTC"));

    // Offline with an empty memory: the stored copy fills both maps.
    CurrencyConfigRepository::resetForTest();
    // A 500 reply stands in for being offline. The reset before it clears the memory but must
    // leave the stored copy alone.
    sandbox().injectHttpFault(QStringLiteral("/v1/spot/balance/public/currencies"), SandboxHttpFault::withStatus(500));
    const auto offline = await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
    EXPECT_EQ(offline.size(), 13);
    EXPECT_TRUE(CurrencyConfigRepository::instance().getCurrencyConfigById(2).has_value());
}

// The first argument picks the side, and false asks the future-u path. Loading that side must send
// nothing to the future-c path.
TEST_F(ConfigCacheTest, FuturesSidesAreApartAndJumpDeleteCacheSkipsTheRefresh)
{
    auto& repo = FuturesMarketConfigRepository::instance();
    // The third argument, false, makes this a pure memory lookup, so the miss may not cause a
    // request.
    EXPECT_FALSE(repo.getFuturesMarketConfig(false, QStringLiteral("btc_usdt"), false).has_value());
    EXPECT_FALSE(repo.clock(false).inFlight) << "the lookup that skips the refresh starts none";
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/market/v2/public/symbol/list")).isEmpty());
    repo.getAllMarketConfig(false);
    ASSERT_TRUE(waitFor([&] { return repo.getFuturesMarketConfig(false, QStringLiteral("btc_usdt")).has_value(); }));
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-c/market/v2/public/symbol/list")).isEmpty());
    EXPECT_FALSE(EtfMarketConfigRepository::instance().getEtfMarketConfig(QStringLiteral("btc3l_usdt")).has_value());
}

// Two outcomes are kept apart: a text that is not known, including one in the wrong case, leaves
// the field empty, while a value of the wrong JSON kind throws RecordParseError.
TEST(SpotMarketConfigRecord, ParsesStrictly)
{
    const auto c = SpotMarketConfig::fromJson(QJsonObject{{QStringLiteral("state"), QStringLiteral("ONLINE")},
                                                          {QStringLiteral("nextState"), QStringLiteral("online")}});
    EXPECT_EQ(c.state, SpotMarketState::online);
    EXPECT_FALSE(c.nextState.has_value());
    EXPECT_THROW(SpotMarketConfig::fromJson(QJsonObject{{QStringLiteral("stateTime"), QStringLiteral("1")}}), RecordParseError);
    EXPECT_FALSE(ETFMarketConfig::fromJson(QJsonObject{{QStringLiteral("direction"), QStringLiteral("long")}}).direction);
    // Order types and times in force: known texts map, unknown ones are dropped, other kinds fail.
    EXPECT_EQ(spotMarketOrderTypeFromStrng(QStringLiteral("MARKET")), SpotMarketOrderType::market);
    EXPECT_EQ(spotMarketTimeInForceFromStrng(QStringLiteral("GTX")), SpotMarketTimeInForce::gtx);
    EXPECT_FALSE(spotMarketTimeInForceFromStrng(QStringLiteral("gtc")));
    // STOP is not a known order type and is dropped from the list without failing the record.
    EXPECT_NO_THROW(SpotMarketConfig::fromJson(
        QJsonObject{{QStringLiteral("orderTypes"), QJsonArray{QStringLiteral("LIMIT"), QStringLiteral("STOP")}}}));
    EXPECT_THROW(SpotMarketConfig::fromJson(QJsonObject{{QStringLiteral("timeInForces"), QJsonArray{1}}}), RecordParseError);
}

} // namespace
