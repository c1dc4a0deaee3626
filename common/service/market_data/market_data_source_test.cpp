/*
 * Drives the spot and futures data sources through full loads, cached starts, failures and live
 * ticker updates, with a sandbox answering the HTTP requests. The sources are process-wide
 * singletons, so the fixture resets them before each test and again once running refreshes have
 * had time to end. Tests seed the cache or the routes first, then call get(), wait on the event
 * loop until isRefreshing() clears, and compare current() with the expected names. Others count
 * requests to show when MarketLists shares or holds an answer. The last three need no sandbox and
 * check entry lookup, ticker revisions and list ranges.
 */
#include "common/service/market_data/market_data_source.h"

#include "common/network/api_exception.h"
#include "common/service/market_data/market_cache.h"
#include "common/service/market_data/market_repositories.h"
#include "common/utils/select_symbol_controller.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/get/get.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_app_fixture.h"
#include "tests/support/virtual_time.h"

#include <QJsonArray>
#include <QTest>
#include <utility>

namespace {

// Base of the sandbox tests here. Its static helpers build the JSON records and tickers, so a test
// spells out only the name, weight, state or close it is about.
class SymbolSourcesTest : public SandboxAppTest
{
protected:
    // The base fixture comes up first; the sources are reset after it, so that data left by an
    // earlier test in the same process cannot show up as current().
    void SetUp() override
    {
        SandboxAppTest::SetUp();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
    }
    // Gives refreshes still in flight up to 3 s on the event loop to finish. The result of the
    // wait is dropped on purpose: the resets below run after a timeout too.
    void beforeServicesGo() override
    {
        (void)QTest::qWaitFor([] { return !SpotMarketDataSource::instance().isRefreshing() && !FutureMarketDataSource::instance().isRefreshing(); }, 3000);
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        // The default source is static and would otherwise carry over into pickers created by
        // later tests.
        SelectSymbolController::setDefaultSymbolSource({});
    }

    static QJsonObject spot(const QString& name, std::optional<int> weight, const QString& state = "ONLINE")
    {
        // The base currency is the part before the first underscore, so "a_usdt" gives "a"; the
        // quote currency is the same for every record.
        QJsonObject o{{"symbol", name}, {"state", state}, {"baseCurrency", name.section('_', 0, 0)}, {"quoteCurrency", "usdt"}};
        // No weight leaves the key out altogether, which is a different case from a weight of 0.
        if (weight)
            o.insert("displayWeight", *weight);
        return o;
    }
    static SpotSymbolTicker ticker(const QString& name, const QString& close)
    {
        // Only the name, close and time are filled in; the figures left out stay unset in the
        // ticker.
        return SpotSymbolTicker::fromJson({{"s", name}, {"c", close}, {"t", 5}});
    }
    static QStringList names(const SpotMarketEntryList& list)
    {
        QStringList out;
        for (const SpotMarketEntryPtr& e : list)
            out << e->name;
        return out;
    }
};

} // namespace

TEST_F(SymbolSourcesTest, SpotDataOrdersByWeightAndShowsOnlyTradableSymbolsWithTickers)
{
    SpotMarketDataSource& source = SpotMarketDataSource::instance();
    // Each record covers one case: b has neither weight nor ticker, d is offline and e delisted
    // although both have tickers, and F differs from its ticker's name in case only.
    source.nextData(QList<QJsonObject>{spot("a_usdt", 1), spot("b_usdt", std::nullopt), spot("c_usdt", 5),
                                       spot("d_usdt", 9, "OFFLINE"), spot("e_usdt", 3, "delisted"), spot("F_usdt", 2)},
                    QList<SpotSymbolTicker>{ticker("a_usdt", "1"), ticker("c_usdt", "3"), ticker("d_usdt", "4"),
                                            ticker("e_usdt", "5"), ticker("f_usdt", "6")});
    const auto data = source.current();
    // Weights run 9, 5, 3, 2, 1, and b_usdt, which has none, comes last. State plays no part in
    // this order: the offline d_usdt leads the full list.
    EXPECT_EQ(names(data->allSymbols), (QStringList{"d_usdt", "c_usdt", "e_usdt", "F_usdt", "a_usdt", "b_usdt"}));
    EXPECT_EQ(names(data->displaySymbols), (QStringList{"c_usdt", "a_usdt"}))
        << "no ticker, offline, delisted, or a ticker differing in case only: not shown";
    // Compares pointers, not figures. Both lists must hold the same entry object, or a live ticker
    // applied through one list would not be seen through the other.
    EXPECT_EQ(data->allSymbols.find("C_USDT"), data->displaySymbols.find("c_usdt")) << "one shared symbol";
    EXPECT_FALSE(data->allSymbols.find("F_usdt")->ticker.c) << "a full load compares names exactly";

    // Live tickers find symbols regardless of case and republish the same data.
    std::vector<std::shared_ptr<SpotMarketData>> published;
    Subscription sub = source.stream().listen([&](const std::shared_ptr<SpotMarketData>& d) { published.push_back(d); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.empty(); }, 2000)); // the current data, replayed
    // Drops the replayed value, so that the count of one below belongs to the live update alone.
    published.clear();
    // One name matches F_usdt by ignoring case, the other matches nothing. The unknown one must
    // neither add an entry nor cause a second publish.
    source.updateMarketList({ticker("f_USDT", "7"), ticker("zzz", "1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.empty(); }, 500));
    ASSERT_EQ(published.size(), 1u);
    // The very same object is published again: entries change in place, so whoever kept the
    // earlier pointer sees the new figures too.
    EXPECT_EQ(published[0], data);
    EXPECT_EQ(data->allSymbols.find("f_usdt")->ticker.c->toString(), "7");
    // F_usdt now has a ticker and is online, yet it stays out of the shown list, which still holds
    // c_usdt and a_usdt.
    EXPECT_EQ(names(data->displaySymbols).size(), 2) << "the lists are not recomputed";

    // Absent symbols or tickers publish nothing.
    source.nextData(std::nullopt, QList<SpotSymbolTicker>{});
    EXPECT_EQ(source.current(), data);
}

TEST_F(SymbolSourcesTest, SpotGetShowsTheCacheFirstAndLoadsOnce)
{
    // The cache has to be filled before get(), because the data it returns with is read from
    // there.
    MarketCache::saveSpotSymbolList({spot("cached_usdt", 1)});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{{{"s", "cached_usdt"}, {"c", "1"}}});
    // Holding the symbol answer back for 100 ms keeps the refresh in flight while the lines below
    // look at the cached data and ask again.
    sandbox().injectHttpFault("/v1/spot/market/public/symbol", SandboxHttpFault::delayed(100));
    SpotMarketDataSource& source = SpotMarketDataSource::get();
    EXPECT_EQ(names(source.current()->allSymbols), QStringList{"cached_usdt"});
    EXPECT_TRUE(source.isRefreshing());
    // This get() and the refresh() after it both arrive during the running refresh and must be
    // absorbed by it; the request count of 1 below proves that.
    SpotMarketDataSource::get();
    source.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isRefreshing(); }, 3000));
    EXPECT_EQ(sandbox().requests("/v1/spot/market/public/symbol").size(), 1);
    // btc_usdt is not in the seeded cache, so finding it shows that the sandbox's answer has
    // replaced the cached data.
    EXPECT_TRUE(source.current()->allSymbols.find("btc_usdt"));
    EXPECT_FALSE(source.current()->displaySymbols.isEmpty());
    EXPECT_FALSE(MarketCache::getSpotSymbolList().isEmpty());
    EXPECT_EQ(MarketCache::getSpotSymbolList().first().value("symbol").toString().isEmpty(), false);
}

// A fresh install that starts offline still lists the main spot pairs, from the packaged copies.
TEST_F(SymbolSourcesTest, AFreshInstallReadsThePackagedSpotLists)
{
    // With both keys gone the getters have nothing stored to read and turn to the packaged lists.
    KeyValueStorage::instance().remove(MarketCache::spotSymbolListKey);
    KeyValueStorage::instance().remove(MarketCache::spotTickerListKey);
    QStringList symbols, tickers;
    for (const QJsonObject& o : MarketCache::getSpotSymbolList())
        symbols << o.value("symbol").toString();
    for (const SpotSymbolTicker& t : MarketCache::getSpotTickerList())
        tickers << t.s.value_or(QString());
    // The comparison covers order as well as content, and both packaged lists must name the same
    // pairs so that each symbol has its ticker.
    const QStringList pairs{"btc_usdt", "eth_usdt", "sol_usdt", "xrp_usdt"};
    EXPECT_EQ(symbols, pairs);
    EXPECT_EQ(tickers, pairs);
}

TEST_F(SymbolSourcesTest, AFailedSpotTickerCallKeepsTheCachedDataAndDropsTheStoredTickers)
{
    MarketCache::saveSpotSymbolList({spot("cached_usdt", 1)});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{{{"s", "cached_usdt"}, {"c", "1"}}});
    // Only the ticker call fails. The symbol call is left to succeed, which shows that half a
    // refresh is not applied.
    sandbox().injectHttpFault("/v1/spot/market/public/ticker/24h", SandboxHttpFault::withStatus(500));
    SpotMarketDataSource& source = SpotMarketDataSource::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isRefreshing(); }, 5000));
    // Data in memory and data in storage part ways here: the source goes on showing the cached
    // symbol, while the stored tickers are removed, so a later start will not read them.
    EXPECT_EQ(names(source.current()->allSymbols), QStringList{"cached_usdt"});
    EXPECT_FALSE(KeyValueStorage::instance().containsKey(MarketCache::spotTickerListKey));
}

// A record that cannot be read ends the refresh like any other failure: the in-flight mark goes,
// so live tickers apply and the next refresh runs.
TEST_F(SymbolSourcesTest, ARefreshThatThrowsLeavesLaterRefreshesFree)
{
    QJsonObject damaged = spot("bad_usdt", 1);
    // The record is valid JSON with one bad element inside "plates", so the trouble appears when
    // the record is turned into an entry, not when the cache is parsed.
    damaged.insert("plates", QJsonArray{"not a plate id"});
    MarketCache::saveSpotSymbolList({damaged});
    SpotMarketDataSource& source = SpotMarketDataSource::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isRefreshing(); }, 5000));
    // The damaged list must leave the store before the second refresh, which would otherwise meet
    // it again.
    KeyValueStorage::instance().remove(MarketCache::spotSymbolListKey);
    // Counted here because the first refresh may have sent requests already; the check below asks
    // only for more than this number.
    const qsizetype asked = sandbox().requests("/v1/spot/market/public/symbol").size();
    source.refresh();
    // Waiting for data as well as for the end of the refresh matters: a refresh that failed again
    // would also clear isRefreshing().
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isRefreshing() && !source.isEmpty(); }, 5000));
    EXPECT_GT(sandbox().requests("/v1/spot/market/public/symbol").size(), asked);
}

TEST_F(SymbolSourcesTest, FuturesShowSymbolsWithTickersUnlessHiddenAndRetryWhileEmpty)
{
    // The four symbols cover isDisplay set to true, set to false, and left out twice, once with a
    // ticker and once without.
    sandbox().addRoute("GET", "/v1/future-u/market/public/symbol/list", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"symbol", "btc_usdt"}, {"isDisplay", true}},
                                           QJsonObject{{"symbol", "eth_usdt"}, {"isDisplay", false}},
                                           QJsonObject{{"symbol", "sol_usdt"}},
                                           QJsonObject{{"symbol", "xrp_usdt"}}});
    });
    sandbox().injectHttpFault("/v1/future-u/market/public/q/tickers", SandboxHttpFault::withStatus(500));
    FutureMarketDataSource& source = FutureMarketDataSource::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isRefreshing(); }, 5000));
    EXPECT_TRUE(source.isEmpty()) << "a failed call publishes nothing";
    // The fault has to go before the second try, since it covers the same path as the route added
    // next.
    sandbox().clearHttpFaults();
    sandbox().addRoute("GET", "/v1/future-u/market/public/q/tickers", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"s", "btc_usdt"}, {"c", "1"}, {"t", 9}},
                                           QJsonObject{{"s", "eth_usdt"}, {"c", "2"}},
                                           QJsonObject{{"s", "sol_usdt"}, {"c", "3"}}});
    });
    // The source is still empty after the failure, so a plain get() starts another refresh; no
    // explicit refresh() is needed.
    FutureMarketDataSource::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isEmpty(); }, 5000));
    const auto data = source.current();
    QStringList shown;
    for (const auto& e : data->displaySymbols)
        shown << e->name;
    // eth_usdt has a ticker but is hidden, and xrp_usdt has none. sol_usdt shows that a missing
    // isDisplay counts as shown.
    EXPECT_EQ(shown, (QStringList{"btc_usdt", "sol_usdt"}));
    // Hidden symbols and those without a ticker remain in the full list.
    EXPECT_EQ(data->allSymbols.size(), 4);
    EXPECT_EQ(data->allSymbols[0]->ticker.t, 9);

    // The update differs from the symbol's name in case and carries a later time, 100 against 9.
    // The close must change to 5 and the time must stay.
    source.updateMarketList({FutureSymbolTicker::fromJson({{"s", "BTC_usdt"}, {"c", "5"}, {"t", 100}})});
    EXPECT_EQ(data->allSymbols[0]->ticker.c->toString(), "5");
    EXPECT_EQ(data->allSymbols[0]->ticker.t, 9) << "live updates keep the full load's time";
}

TEST_F(SymbolSourcesTest, FavouritesNeedASignedInUser)
{
    // Without a user the two markets answer differently: spot gives no list at all, futures an
    // empty one. Callers that tell failure from "no favourites" see that difference.
    EXPECT_FALSE(test_tasks::await(SpotMarketRepository::getSpotStarSymbols()).has_value());
    const auto futures = test_tasks::await(FutureMarketRepository::getFutureStarSymbols());
    ASSERT_TRUE(futures.has_value());
    EXPECT_TRUE(futures->isEmpty());
    EXPECT_TRUE(sandbox().requests("/v1/spot/account/symbol-star/list").isEmpty());
}

TEST_F(SymbolSourcesTest, TheSymbolPickerIsFedFromTheSpotSource)
{
    // Nothing here tells the picker to load. Once the source is installed and the picker created,
    // its symbols must arrive by themselves.
    installSymbolPickerSource();
    auto* picker = Get::put(new SelectSymbolController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->symbolCount() > 0; }, 5000));
    bool hasBtc = false;
    for (const SpotSymbol& s : picker->symbolList)
        hasBtc = hasBtc || s.symbol == "btc_usdt";
    EXPECT_TRUE(hasBtc);
}

TEST_F(SymbolSourcesTest, EachMarketListIsAskedOnceWhileInFlightAndFresh)
{
    // Freshness is measured on the app clock, so moving a virtual one reaches the edge of the
    // window without real waiting.
    ScopedVirtualClock time;
    struct Case
    {
        MarketList list;
        const char* path;
    };
    const Case cases[] = {{MarketList::SpotSymbols, "/v1/spot/market/public/symbol"},
                          {MarketList::SpotTickers, "/v1/spot/market/public/ticker/24h"},
                          {MarketList::FutureTickers, "/v1/future-u/market/public/q/tickers"}};
    // Captures nothing and takes its arguments by value, so the coroutine refers to no closure or
    // caller variable after it suspends.
    auto fetchAll = [](MarketList list, qint64 maxAge) -> QCoro::Task<QList<bool>> {
        // Three asks at once: all must see the one answer.
        QCoro::Task<Request::Response> a = MarketLists::fetch(list, maxAge);
        QCoro::Task<Request::Response> b = MarketLists::fetch(list, maxAge);
        QCoro::Task<Request::Response> c = MarketLists::fetch(list, maxAge);
        // QCoro tasks start when they are called, so all three asks were under way before this
        // first co_await.
        const Request::Response ra = co_await a, rb = co_await b, rc = co_await c;
        co_return QList<bool>{ra.has_value(), ra == rb, rb == rc};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The delay keeps the first request open long enough for the other two asks to join it.
        sandbox().injectHttpFault(c.path, SandboxHttpFault::delayed(50));
        EXPECT_EQ(test_tasks::await(fetchAll(c.list, MarketLists::freshMs)), (QList<bool>{true, true, true}));
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "asks in flight share the request";

        // Lands exactly on the limit: an age equal to freshMs still counts as fresh.
        time.advance(MarketLists::freshMs);
        EXPECT_TRUE(test_tasks::await(MarketLists::fetch(c.list)).has_value());
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "a fresh answer is read from the held copy";
        // A maximum age of 0 skips the held copy. The new answer then replaces it and starts a new
        // window, so the next step counts from here.
        EXPECT_TRUE(test_tasks::await(MarketLists::fetch(c.list, 0)).has_value());
        EXPECT_EQ(sandbox().requests(c.path).size(), 2) << "a forced ask never reads the held copy";

        // One millisecond past the limit is the smallest age that makes the held answer stale.
        time.advance(MarketLists::freshMs + 1);
        EXPECT_TRUE(test_tasks::await(MarketLists::fetch(c.list)).has_value());
        EXPECT_EQ(sandbox().requests(c.path).size(), 3) << "after the freshness window the list is fetched again";
    }
    EXPECT_EQ(sandbox().requests("/v1/future-u/market/public/q/tickers").first().query.queryItemValue("isDelivery"), "true");
}

TEST_F(SymbolSourcesTest, AFailedSharedRequestFailsEveryAskAndIsNotHeld)
{
    const QString path = QStringLiteral("/v1/spot/market/public/ticker/24h");
    sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    // Both asks are started before either is awaited, so they share one failing request. One
    // failure thus has to reach two callers in two forms: as an empty optional and as an
    // exception.
    auto both = []() -> QCoro::Task<QList<bool>> {
        // The symbol source sees no list; the trade layer sees the failure.
        QCoro::Task<std::optional<QList<QJsonObject>>> quiet = SpotMarketRepository::getSpotTickerList();
        QCoro::Task<Request::Response> loud = MarketLists::fetch(MarketList::SpotTickers);
        const bool quietEmpty = !(co_await quiet).has_value();
        bool threw = false;
        try {
            co_await loud;
        } catch (const std::exception&) {
            threw = true;
        }
        co_return QList<bool>{quietEmpty, threw};
    };
    EXPECT_EQ(test_tasks::await(both()), (QList<bool>{true, true}));
    // The number of retries is the client's affair, so the count is read here and only the one
    // further request is checked.
    const qsizetype failed = sandbox().requests(path).size(); // the client's own retries included
    sandbox().clearHttpFaults();
    EXPECT_TRUE(test_tasks::await(SpotMarketRepository::getSpotTickerList()).has_value());
    EXPECT_EQ(sandbox().requests(path).size(), failed + 1) << "a failure is never served as the held copy";
}

// findAt() takes a place as well as a name, and the place may only speed the search up, never
// change its result. At place 0 "a_usdt" must give the fourth entry, not the first, because that
// is the one find() returns.
TEST(SpotMarketEntryListTest, AFramePlaceFindsWhatTheIndexFindsWhateverTheOrder)
{
    // Two names equal but for case: the index keeps the later one.
    QList<SpotMarketEntryPtr> entries;
    for (const char* n : {"a_usdt", "B_usdt", "c_usdt", "a_USDT"})
        entries << SpotMarketEntry::fromJson(QJsonObject{{"symbol", n}});
    const SpotMarketEntryList list(entries);
    // A repeated frame, a reordered one, one longer than the first in mixed case, and "zzz", which
    // matches no entry, so that misses are compared too.
    const QStringList frames[] = {{"a_usdt", "b_usdt", "c_usdt"}, {"a_usdt", "b_usdt", "c_usdt"},
                                  {"c_usdt", "a_usdt", "zzz"}, {"C_USDT", "B_usdt", "a_usdt", "b_usdt"}, {"zzz"}};
    // Twice: the second round hands the very texts the first left at each place, as the socket's
    // reader does for names it has read before.
    for (int round = 0; round < 2; ++round)
        for (const QStringList& frame : frames)
            for (qsizetype i = 0; i < frame.size(); ++i)
                EXPECT_EQ(list.findAt(i, frame[i]), list.find(frame[i]).get())
                    << frame.join(' ').toStdString() << " at " << i << " round " << round;
}

// Each ticker in turn on one entry: the entry then holds exactly that ticker's figures (as they
// print, scale included), its revision moves only when one of them differs, and the change rate's,
// close's and volume's own revisions move exactly when that figure differs.
TEST(SpotMarketEntryTest, ATickerLeavesExactlyItsFiguresAndMovesTheRevisionOnlyOnAChange)
{
    // One entry goes through all steps, so each step's expectations depend on the ticker before
    // it; inserting or moving a step changes what the next one should report.
    const auto entry = SpotMarketEntry::fromJson(QJsonObject{{"symbol", "btc_usdt"}});
    const auto ticker = [](QJsonObject json) { return SpotSymbolTicker::fromJson(json); };
    struct Step
    {
        const char* what;
        SpotSymbolTicker ticker;
        bool moves;
        const char* figuresMoved; // of "r" (rate), "c" (close) and "v" (volume)
    };
    // Fills every figure, so that steps built with it differ only in the arguments: sign of the
    // change, close, volume and whether a time is present.
    const auto every = [&](const char* cv, const QString& c, const char* v, bool timed = true) {
        QJsonObject json{{"t", 3}, {"cv", cv}, {"cr", "0"}, {"o", "2"}, {"c", c}, {"h", "4"}, {"l", "5"}, {"q", "6"}, {"v", v}};
        if (!timed)
            json.remove(QStringLiteral("t"));
        return ticker(json);
    };
    // 31 significant digits, more than the 20 a 64-bit integer can reach. The two values differ in
    // the last digit only, which a comparison through double would lose.
    const char* kLong = "123456789012345678901234567890.5";
    const char* kLongUp = "123456789012345678901234567890.6";
    // The close has 40001 digits after the point, beyond the 32767 that a signed 16-bit scale can
    // count.
    const QString tiny = QStringLiteral("0.") + QString(40000, QLatin1Char('0')) + QLatin1Char('1');
    // A change is judged by how a figure prints: 10.5 to 10.50 moves the close although the value
    // is equal. The JSON number 11 reads as no close, which is why the step after it, with the
    // close left out, moves nothing.
    const Step steps[] = {
        {"the first figures", ticker({{"c", "10.5"}, {"v", "100"}, {"cr", "0.01"}, {"t", 1}}), true, "rcv"},
        {"the same again", ticker({{"c", "10.5"}, {"v", "100"}, {"cr", "0.01"}, {"t", 1}}), false, ""},
        {"an equal price at another scale", ticker({{"c", "10.50"}, {"v", "100"}, {"cr", "0.01"}, {"t", 1}}), true, "c"},
        {"only the time", ticker({{"c", "10.50"}, {"v", "100"}, {"cr", "0.01"}, {"t", 2}}), true, ""},
        {"the volume left out", ticker({{"c", "10.50"}, {"cr", "0.01"}, {"t", 2}}), true, "v"},
        {"a number where text belongs", ticker({{"c", 11}, {"cr", "0.01"}, {"t", 2}}), true, "c"},
        {"still without them", ticker({{"cr", "0.01"}, {"t", 2}}), false, ""},
        {"a sign flip of the rate", ticker({{"cr", "-0.01"}, {"t", 2}}), true, "r"},
        {"zero at another scale", ticker({{"cr", "0.00"}, {"t", 2}}), true, "r"},
        {"only the open", ticker({{"cr", "0.00"}, {"t", 2}, {"o", "9"}}), true, ""},
        {"every figure", every("1", "3", "7"), true, "rcv"},
        {"a volume beyond one word", every("1", "3", kLong), true, "v"},
        {"the same long volume", every("1", "3", kLong), false, ""},
        {"the long volume one unit up", every("1", "3", kLongUp), true, "v"},
        {"a zero volume after a long one", every("1", "3", "0"), true, "v"},
        {"only the sign of the change", every("-1", "3", "0"), true, ""},
        {"a close of more fraction digits than a short scale holds", every("-1", tiny, "0"), true, "c"},
        {"the same tiny close", every("-1", tiny, "0"), false, ""},
        {"the tiny close with a zero more", every("-1", tiny + QLatin1Char('0'), "0"), true, "c"},
        {"the time left out", every("-1", "3", "0", false), true, "c"},
        {"still without a time", every("-1", "3", "0", false), false, ""},
        {"the time back", every("-1", "3", "0"), true, ""},
    };
    for (const Step& step : steps) {
        const quint64 before = entry->tickerRevision;
        entry->applyTicker(step.ticker);
        SpotSymbolTicker expected = step.ticker;
        // The tickers above carry no name while the entry's own keeps its symbol, so the name is
        // filled in before the two are compared.
        expected.s = QStringLiteral("btc_usdt");
        EXPECT_EQ(entry->ticker.toJson(), expected.toJson()) << step.what;
        EXPECT_EQ(entry->tickerRevision != before, step.moves) << step.what;
        QString moved;
        // A figure moved in this step if its revision passed the entry's earlier one. With 5
        // before, a new close lifts closeRevision above 5 while the others stay at 5 or below,
        // giving "c". The order r, c, v must match the letters in the table.
        for (const auto& [letter, revision] : {std::pair{'r', entry->rateRevision}, std::pair{'c', entry->closeRevision},
                                               std::pair{'v', entry->volumeRevision}}) {
            EXPECT_LE(revision, entry->tickerRevision) << step.what;
            if (revision > before)
                moved += QLatin1Char(letter);
        }
        EXPECT_EQ(moved, QLatin1String(step.figuresMoved)) << step.what;
    }
}

// The range operations count from start up to, not including, end, as the list they wrap.
TEST(DelegatingListTest, RangeOperationsWorkOnHalfOpenRanges)
{
    using L = DelegatingList<int>;
    struct Case
    {
        const char* name;
        std::function<void(L&)> change;
        QList<int> expected;
    };
    // setRange writes only as many values as the range holds, so the 9 is left over. replaceRange
    // may change the length: three elements make way for one, and five become three.
    const Case cases[] = {
        {"insertAll", [](L& l) { l.insertAll(1, {7, 8}); }, {0, 7, 8, 1, 2, 3, 4}},
        {"removeRange", [](L& l) { l.removeRange(1, 3); }, {0, 3, 4}},
        {"setRange", [](L& l) { l.setRange(1, 3, {7, 8, 9}); }, {0, 7, 8, 3, 4}},
        {"replaceRange", [](L& l) { l.replaceRange(1, 4, {9}); }, {0, 9, 4}},
        {"setLength", [](L& l) { l.setLength(2); }, {0, 1}},
        {"setLast", [](L& l) { l.setLast(9); }, {0, 1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so no change carries over into the next.
        L list({0, 1, 2, 3, 4});
        c.change(list);
        EXPECT_EQ(list.toList(), c.expected);
    }
    const L list({0, 1, 2, 3, 4});
    EXPECT_EQ(list.getRange(1, 3), QList<int>({1, 2}));
    EXPECT_EQ(list.reversed(), QList<int>({4, 3, 2, 1, 0}));
    // Counts past the end are cut to the length: skipping 9 of 5 leaves nothing, taking 9 gives
    // all five.
    EXPECT_EQ(list.skip(9), QList<int>());
    EXPECT_EQ(list.take(9), list.toList());
    EXPECT_EQ(list.lastWhere([](int v) { return v < 3; }), std::optional<int>(2));
    EXPECT_EQ(list.fold(0, [](int a, int v) { return a + v; }), 10);
    // single() is asked of five elements here and must throw rather than pick one.
    EXPECT_THROW(list.single(), std::logic_error);
}
