/*
 * Checks favourites, the parsing of stored lists and the ticker caches against a sandbox server
 * that answers the requests. The fixture clears the process-wide caches and states between tests.
 * Configurations load in the background, so a test that needs them triggers the load first and
 * then polls with waitFor before it compares results.
 */
#include "features/trade/common/apis/config_cache_fixture_test.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

namespace {

class QuotaTest : public ConfigCacheFixture
{
protected:
    // These caches are static and outlive a test; a leftover ticker would change the sizes and the
    // order checked below.
    void resetOwnCaches() override
    {
        SpotTickerCacheManager::resetForTest();
        FuturesTickersCacheManager::resetForTest();
        resetFuturesStateForTest();
    }
};

TEST_F(QuotaTest, SignedOutFavouritesKeepOnlyShowablePairs)
{
    // The four pairs cover the filter's cases: no display level, delisted, a level other than
    // FULL, and FULL. The stored list adds nope_usdt, which has no configuration at all.
    sandbox().addRoute("GET", QStringLiteral("/v1/spot/market/public/symbol"), [](const SandboxRequest&) {
        nlohmann::ordered_json s = nlohmann::ordered_json::array();
        s.push_back({{"symbol", "btc_usdt"}, {"state", "ONLINE"}});
        s.push_back({{"symbol", "old_usdt"}, {"state", "DELISTED"}});
        s.push_back({{"symbol", "hid_usdt"}, {"state", "ONLINE"}, {"displayLevel", "SEARCH"}});
        s.push_back({{"symbol", "eth_usdt"}, {"state", "ONLINE"}, {"displayLevel", "FULL"}});
        return SandboxReply::okJson({{"version", "1"}, {"symbols", s}});
    });
    Preferences::instance()->setString(QStringLiteral("optionalSymbolList"),
                                       QStringLiteral(R"(["btc_usdt","old_usdt","hid_usdt","eth_usdt","nope_usdt"])"));
    QuotaRepository repo;
    EXPECT_TRUE(await(repo.getOptionalList())->isEmpty()) << "nothing is known before the configurations load";
    // Four counts the hidden and the delisted pair too: the configuration cache holds them, and
    // the filtering happens in getOptionalList().
    ASSERT_TRUE(waitFor([] { return SpotMarketConfigRepository::instance().getAllMarketConfig().size() == 4; }));
    const auto list = await(repo.getOptionalList());
    ASSERT_TRUE(list.has_value());
    // btc_usdt passes without a display level, and the order is that of the stored text.
    EXPECT_EQ(*list, (QList<SpotSymbolStar>{SpotSymbolStar{QStringLiteral("btc_usdt")}, SpotSymbolStar{QStringLiteral("eth_usdt")}}));
}

TEST(QuotaPrefsTest, StoredFavouritesReadAsAListOrFail)
{
    EXPECT_EQ(QuotaPrefs::toProxyDataList(QStringLiteral(R"(["btc_usdt", 5, true])")),
              (QStringList{QStringLiteral("btc_usdt"), QStringLiteral("5"), QStringLiteral("true")}))
        << "each element in its text form";
    const auto futures = FuturesQuotaPrefs::toProxyDataList(
        QStringLiteral(R"([{"symbol":"btc_usdt","contractType":"PERPETUAL","enName":null}])"));
    // ASSERT stops the test here, as first() must not be called on an empty list.
    ASSERT_EQ(futures.size(), 1);
    EXPECT_EQ(futures.first().symbol, QStringLiteral("btc_usdt"));
    EXPECT_FALSE(futures.first().enName.has_value());
    EXPECT_TRUE(FuturesQuotaPrefs::toProxyDataList(QStringLiteral("[]")).isEmpty());
    // The three bad inputs fail at different checks: 1 is no object, {} is no list, and the last
    // text does not parse.
    EXPECT_THROW(FuturesQuotaPrefs::toProxyDataList(QStringLiteral("[1]")), RecordParseError);
    EXPECT_THROW(QuotaPrefs::toProxyDataList(QStringLiteral("{}")), RecordParseError);
    EXPECT_THROW(FuturesQuotaPrefs::toProxyDataList(QStringLiteral("not json")), RecordParseError);
}

TEST_F(QuotaTest, SignedInFuturesFavouritesSurviveAFailingServer)
{
    signIn();
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/user/collection/list"),
                       [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("down")); });
    FuturesQuotaRepository repo;
    // The 500 reply has to end as an empty list instead of an exception, and without an error
    // shown to the user.
    EXPECT_TRUE(await(repo.getOptionalList()).isEmpty());
    EXPECT_TRUE(shownErrors().isEmpty());
}

TEST_F(QuotaTest, TickerCachesKeepFirstSeenOrder)
{
    SpotTickerCacheManager spot;
    SpotTickerCacheManager::tickersUpdate({SpotTicker24h{QStringLiteral("new_usdt")}});
    // The socket update reaches the cache later; without this wait the refresh could come first
    // and the order would differ.
    ASSERT_TRUE(waitFor([] { return SpotTickerCacheManager::find(QStringLiteral("new_usdt")).has_value(); }));
    const auto all = await(spot.refresh24HTickers());
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->first().s, QStringLiteral("new_usdt")) << "a socket-only symbol keeps its place";
    // Five is new_usdt plus four pairs from the refresh.
    EXPECT_EQ(all->size(), 5);
    FuturesTickersCacheManager futures;
    const auto fut = await(futures.refreshFuturesUTickers());
    ASSERT_TRUE(fut.has_value());
    EXPECT_EQ(fut->size(), 4);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/future-u/market/public/q/tickers")).first().query.queryItemValue(
                  QStringLiteral("isDelivery")),
              QStringLiteral("true"));
}

TEST_F(QuotaTest, FuturesListsReachTheStateOfTheirMarginKind)
{
    int heard = 0;
    Subscription sub = futuresStateProvider(KlineMarketType::uType).rx().listen([&](const FuturesState&) { ++heard; });
    FuturesTickersCacheManager tickers;
    ASSERT_TRUE(await(tickers.refreshFuturesUTickers()).has_value());
    EXPECT_EQ(futuresStateProvider(KlineMarketType::uType).state().allCoinTickersMap.size(), 4);
    // The four tickers arrive as one push, so the listener hears a single change.
    EXPECT_EQ(heard, 1);

    auto& configs = FuturesMarketConfigRepository::instance();
    // The return values are ignored; the calls are there to start the load of each margin kind.
    configs.getAllMarketConfig(false);
    configs.getAllMarketConfig(true);
    // Waiting until neither kind is in flight keeps a late reply from changing a table between the
    // two sides of a size comparison.
    ASSERT_TRUE(waitFor([&] {
        return !futuresStateProvider().state().allSymbolList.isEmpty() && !configs.clock(false).inFlight && !configs.clock(true).inFlight;
    }));
    EXPECT_EQ(futuresStateProvider().state().allSymbolList.size(), configs.getAllMarketConfig(false).size());
    EXPECT_EQ(futuresStateProvider().state().allCoinTickersMap.size(), 4) << "the symbols replace only their own list";
    ASSERT_TRUE(waitFor([&] { return !futuresStateProvider(KlineMarketType::cType).state().allSymbolList.isEmpty(); }));
    const QList<FuturesSymbolModel> coinList = futuresStateProvider(KlineMarketType::cType).state().allSymbolList;
    EXPECT_EQ(coinList.size(), configs.getAllMarketConfig(true).size()) << "the coin-margined table reaches its own state";
    // Each kind's state holds its own margin kind only.
    for (const FuturesSymbolModel& m : coinList)
        EXPECT_NE(m.underlyingType, QStringLiteral("U_BASED")) << m.symbol.toStdString();
    for (const FuturesSymbolModel& m : futuresStateProvider().state().allSymbolList)
        EXPECT_EQ(m.underlyingType, QStringLiteral("U_BASED")) << m.symbol.toStdString();
}

} // namespace
