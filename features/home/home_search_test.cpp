// The home search: which pairs a typed text finds, the hot lists, the stored history, and the
// flash-news detail's path and records.
#include "features/home/apis/flash_news_repository.h"
#include "features/home/controller/home_search_controller.h"
#include "features/home/models/flash_news_models.h"
#include "features/home/home_test_support.h"
#include "features/home/models/home_search_history.h"
#include "common/utils/storage/sqlite_database.h"
#include "common/utils/storage/temp_storage_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

SpotMarketEntryPtr spot(const QString& base, const QString& quote)
{
    return spotEntry(base.toLower() + "_" + quote.toLower(), base, quote);
}

FutureMarketEntryPtr future(const QString& base, bool hot = false)
{
    return FutureMarketEntry::fromJson(QJsonObject{{"symbol", base.toLower() + "_usdt"}, {"baseCoin", base.toLower()},
                                                   {"quoteCoin", "usdt"}, {"contractType", "PERPETUAL"},
                                                   {"labels", hot ? QJsonArray{"NEW", "HOT"} : QJsonArray{}}});
}

SpotMarketData spotData(const QList<SpotMarketEntryPtr>& entries)
{
    SpotMarketData d;
    d.displaySymbols = SpotMarketEntryList(entries);
    d.allSymbols = SpotMarketEntryList(entries);
    return d;
}

QStringList pairs(const QList<MarketListRow>& rows)
{
    QStringList out;
    for (const MarketListRow& r : rows)
        out << (r.kind == MarketListRow::Kind::spot ? r.pairText() : r.displayPair());
    return out;
}

} // namespace

TEST(HomeSearch, SpotTextsFindPairsByTheirJoinedForms)
{
    const SpotMarketData data = spotData({spot("BTC", "USDT"), spot("ETH", "USDT"), spot("ETH", "USDC"), spot("SOL", "BTC")});
    const struct
    {
        QString text;
        QStringList found;
    } cases[] = {
        {"btc", {"BTC/USDT", "SOL/BTC"}},
        {"BTC/US", {"BTC/USDT"}},
        {"c_u", {"BTC/USDT"}},
        {"btcusdt", {"BTC/USDT"}},
        {"btc-usdt", {}},
        {"ETH_USDT", {"ETH/USDT"}},
        {"eth usdt", {"ETH/USDT"}},
        {"eth/usdt", {"ETH/USDT"}},
        {"ETHUSD", {"ETH/USDT", "ETH/USDC"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pairs(HomeSearchController::spotSearchRows(data, c.text, {})), c.found) << c.text.toStdString();

    const auto rows = HomeSearchController::spotSearchRows(data, "eth", {"eth_usdc"});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].isStar);
    EXPECT_TRUE(rows[1].isStar) << "a favourite by its exact symbol name";
    EXPECT_TRUE(rows[0].hasSpans);
    EXPECT_EQ(rows[0].baseSpans.first(), (MatchSpan{"ETH", true}));
}

TEST(HomeSearch, FuturesTextsLoseOnlyTheirFirstSeparator)
{
    FutureMarketData data;
    data.displaySymbols = {future("BTC"), future("ETH"), future("BTCDOM")};
    const struct
    {
        QString text;
        QStringList found;
    } cases[] = {
        {"btc_usdt", {"BTCUSDT"}},
        {"btc", {"BTCUSDT", "BTCDOMUSDT"}},
        {"b_t_c", {}},
        {"B T C", {}},
        {"eth/usdt", {"ETHUSDT"}},
        {" ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pairs(HomeSearchController::futureSearchRows(data, c.text, {})), c.found) << c.text.toStdString();
    EXPECT_TRUE(HomeSearchController::futureSearchRows(data, "eth", {"eth_usdt"}).first().isStar);

    // The row draws BASE/QUOTE, so a match across the join is cut where the base ends.
    const MarketListRow across = HomeSearchController::futureSearchRows(data, "cus", {}).first();
    EXPECT_EQ(across.baseSpans, (MatchSpans{{"BT", false}, {"C", true}}));
    EXPECT_EQ(across.quoteSpans, (MatchSpans{{"US", true}, {"DT", false}}));
}

TEST(HomeSearch, HotListsKeepOneUsdtPairPerBaseAndThreeLabelledContracts)
{
    const SpotMarketData data =
        spotData({spot("BTC", "USDC"), spot("BTC", "USDT"), spot("XRP", "BTC"), spot("ETH", "USDT"), spot("SOL", "USDT"), spot("DOGE", "USDT")});
    const auto hot = HomeSearchController::spotHotRows(
        {top("btc_usdc"), top("XRP_BTC"), top("eth_usdt"), top("btc_usdt"), top("gone_usdt"), top("sol_usdt"), top("doge_usdt")}, data, {});
    EXPECT_EQ(pairs(hot), QStringList({"BTC/USDT", "ETH/USDT", "SOL/USDT"}));

    FutureMarketData futures;
    futures.displaySymbols = {future("BTC", true), future("ETH"), future("SOL", true)};
    EXPECT_EQ(pairs(HomeSearchController::futureHotRows(futures, {})), QStringList({"BTCUSDT", "SOLUSDT"}));
    futures.displaySymbols = {future("ETH")};
    EXPECT_TRUE(HomeSearchController::futureHotRows(futures, {}).isEmpty());
    EXPECT_EQ(HomeSearchController::countText(999), "999");
    EXPECT_EQ(HomeSearchController::countText(1000), "999+");
}

TEST(HomeSearch, HistoryEntriesRoundTrip)
{
    HomeSearchHistory h;
    h.type = HomeSearchHistoryType::future;
    h.base = "BTC";
    EXPECT_EQ(h.toJson().dump(), R"({"type":"futureU","symbol":null,"base":"BTC","quote":null,"stakeDays":null,"productId":null})");
    EXPECT_EQ(HomeSearchHistory::fromJson(toQJsonValue(h.toJson()).toObject()), h);

    // The stored list keeps each entry's key order and reads back whole after a restart.
    TempStorage storage;
    storage.open();
    HomeSearchHistory spot{HomeSearchHistoryType::spot, "btc_usdt", "BTC", "USDT", std::nullopt, std::nullopt};
    {
        HomeSearchController controller;
        controller.setSearchHistoryList({spot, h});
    }
    {
        const auto db = SqliteDatabase::open(KeyValueStorage::boxPath(), SqliteDatabase::Mode::readOnly);
        ASSERT_TRUE(db);
        EXPECT_EQ(db->queryText("SELECT value FROM kv WHERE key = 'local.home.search.history'"),
                  QString(R"([{"type":"spot","symbol":"btc_usdt","base":"BTC","quote":"USDT","stakeDays":null,"productId":null},)"
                          R"({"type":"futureU","symbol":null,"base":"BTC","quote":null,"stakeDays":null,"productId":null}])"));
    }
    const auto reread = storage.reopen().getObjList(HomeSearchController::historyKey, HomeSearchHistory::fromJson);
    EXPECT_EQ(reread, (QList<HomeSearchHistory>{spot, h}));
    EXPECT_FALSE(HomeSearchHistory::fromJson(QJsonObject{{"type", "future"}}).type.has_value());
    EXPECT_EQ(home_search_history_type::fromValue("finance"), HomeSearchHistoryType::finance);
}

TEST(FlashNewsDetail, PathTakesDigitsOnlyAndTheLocalesLanguage)
{
    EXPECT_EQ(FlashNewsRepository::detailPath("en", "42"), "/v1/news/api/insight/en/42");
    for (const QString bad : {"", "4/../../v1/user", "42?x=1", "%2F", "-1", " 42", "4２", "1e3"})
        EXPECT_FALSE(FlashNewsRepository::detailPath("en", bad).has_value()) << bad.toStdString();

    const struct
    {
        std::optional<QString> locale;
        QString lang;
    } cases[] = {
        {std::nullopt, "en"}, {"zh_CN", "cn"}, {"zh_TW", "tw"}, {"zh_HK", "tw"},
        {"zh", "zh"},         {"ja_JP", "ja"}, {"in_ID", "id"}, {"vi", "vi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlashNewsRepository::_getLangCode(c.locale), c.lang) << c.locale.value_or("<none>").toStdString();
}

TEST(FlashNewsDetail, RecordReadsAnyValueAsText)
{
    const auto d = FlashNewsDetailsModel::fromJson(
        QJsonDocument::fromJson(R"({"id":42,"title":"T","publishTime":1.5e12,"categoryNames":["a",3],"url":null})").object());
    EXPECT_EQ(d.id, "42");
    EXPECT_EQ(d.publishTime, 1'500'000'000'000);
    EXPECT_EQ(d.categoryNames, QStringList({"a", "3"}));
    EXPECT_FALSE(d.url.has_value());
    EXPECT_EQ(d.toJson().dump(), R"({"id":"42","title":"T","url":null,"publishTime":1500000000000,"content":null,"thumb":null,)"
                                 R"("categoryNames":["a","3"]})");
    EXPECT_EQ(FlashNewsDetailsModel::fromJson(toQJsonValue(d.toJson()).toObject()), d);
}
