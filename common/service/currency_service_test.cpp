/*
 * Runs the currency service against a sandbox that records its requests and injects HTTP faults,
 * with the clock moved by hand. The first two tests need no network: they check amount formatting
 * and which coins a changed rate table names. The others put a service into Get, wait for its
 * requests to show up in the sandbox, then compare the rate table, the stored values and the
 * request count. Fetches finish asynchronously, so checks of fetched data wait on a condition
 * first, while values read from storage are checked right after registration.
 */
#include "common/service/currency_service.h"

#include "common/network/network_fixture_test.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/app_lifecycle.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Builds a table with a single rate, coin first and unit second. Both keys are used as given, so
// callers pass them in lower case, as the service's tables hold them.
ConvertMap rates(const QString& coin, const QString& unit, const char* rate)
{
    ConvertMap m;
    m[coin][unit] = Decimal::fromString(rate);
    return m;
}

class CurrencyServiceTest : public NetworkTest
{
protected:
    // The lifecycle is one object for the whole process. A test that stops while the app is paused
    // would otherwise leave the next test's service in the background.
    void TearDown() override
    {
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        NetworkTest::TearDown();
    }

    // Returns once the first rate request has been recorded, which can be before its answer is
    // applied. Tests that read rates therefore wait for a non-empty convertMap themselves.
    CurrencyService* start()
    {
        auto* service = Get::put(new CurrencyService());
        EXPECT_TRUE(waitFor([&] { return !sandbox().requests(TokenRepository::convertPath).isEmpty(); }));
        return service;
    }
    // The unit list of each rate request recorded since the last clearReceived, which shows both
    // how often and for which fiat the service asked.
    QStringList convertsSent()
    {
        QStringList out;
        for (const SandboxRecord& r : sandbox().requests(TokenRepository::convertPath))
            out << r.query.queryItemValue(QStringLiteral("converts"));
        return out;
    }
};

} // namespace

TEST(CurrencyFormatTest, FiatAmountsAsTheWalletShowsThem)
{
    const FiatCurrency usd = BusinessConfig::defaultFiatCurrency();
    struct Case
    {
        QString amount;
        ConvertMap table;
        bool sign;
        QString expected;
    };
    // Digits are cut, not rounded: 0.123456789 ends in 78 and 1.999 gives 1.99. The value decides
    // the decimals, so -5, being below 1, gets eight, while zero is the exception with two. Text
    // that is no number, a coin without rates and a missing unit all come out as zero. The first
    // row is 100 x 65000.5 = 6,500,050.
    const Case cases[] = {
        {"100", rates("btc", "usd", "65000.5"), true, "$6,500,050.00"},
        {"100", rates("btc", "usd", "65000.5"), false, "6,500,050.00"},
        {"0.123456789", rates("btc", "usd", "1"), true, "$0.12345678"},
        {"0.004", rates("btc", "usd", "1"), true, "$0.00400000"},
        {"0", rates("btc", "usd", "1"), true, "$0.00"},
        {"1", rates("btc", "usd", "1"), true, "$1.00"},
        {"1.999", rates("btc", "usd", "1"), true, "$1.99"},
        {"-5", rates("btc", "usd", "1"), true, "$-5.00000000"},
        {"-0.004", rates("btc", "usd", "1"), true, "$-0.00400000"},
        {"abc", rates("btc", "usd", "1"), true, "$0.00"},
        {"3", rates("eth", "usd", "3600"), true, "$0.00"},
        {"3", rates("btc", "eur", "3600"), true, "$0.00"},
    };
    // The coin goes in as "BTC" while the tables are keyed "btc", so each row also relies on the
    // lookup ignoring case.
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyService::getFiatAmount(c.amount, QStringLiteral("BTC"), usd, c.table, c.sign), c.expected)
            << c.amount.toStdString();

    // Every fiat follows the same cut, one without minor units too.
    const FiatCurrency jpy{QStringLiteral("JPY"), QStringLiteral("¥"), {}};
    const std::pair<const char*, const char*> yen[] = {{"0.5", "¥0.50000000"}, {"1234.99", "¥1,234.99"}, {"0", "¥0.00"}};
    for (const auto& [amount, expected] : yen)
        EXPECT_EQ(CurrencyService::getFiatAmount(amount, QStringLiteral("btc"), jpy, rates("btc", "jpy", "1")), expected) << amount;

    // The match is exact: lower-case "usdt" falls to btc like any unknown code, so a selection has
    // to be stored in upper case to come back.
    EXPECT_EQ(cryptoCurrencyFromCode("USDT"), CryptoCurrency::usdt);
    EXPECT_EQ(cryptoCurrencyFromCode("ETH"), CryptoCurrency::btc);
    EXPECT_EQ(cryptoCurrencyFromCode("usdt"), CryptoCurrency::btc);
}

TEST(CurrencyRatesTest, AChangedTableNamesOnlyTheCoinsWhoseRatesMoved)
{
    CurrencyService service;
    QSignalSpy spy(&service, &CurrencyService::convertMapChanged);
    ConvertMap table;
    table["btc"]["usd"] = Decimal::fromString("65000");
    table["eth"]["usd"] = Decimal::fromString("3600");
    ConvertMap btcMoved = table;
    btcMoved["btc"]["usd"] = Decimal::fromString("65001");
    ConvertMap ethGone = btcMoved;
    ethGone.remove("eth");
    ConvertMap eurAdded = ethGone;
    eurAdded["btc"]["eur"] = Decimal::fromString("60000");
    struct Case
    {
        const char* what;
        ConvertMap table;
        QStringList moved; // empty: no signal
    };
    // The rows depend on their order, since one service keeps its table from row to row and each
    // is compared with the one before. A coin that disappears counts as moved, and so does one
    // that gains a unit: eth leaves in the fourth row, btc gets eur in the fifth.
    const Case cases[] = {
        {"first table", table, {"btc", "eth"}},
        {"the same again", table, {}},
        {"one rate moved", btcMoved, {"btc"}},
        {"a coin left", ethGone, {"eth"}},
        {"a unit came", eurAdded, {"btc"}},
        {"the same again", eurAdded, {}},
    };
    for (const Case& c : cases) {
        spy.clear();
        service.setConvertMap(c.table);
        EXPECT_EQ(service.convertMap(), c.table) << c.what;
        if (c.moved.isEmpty()) {
            EXPECT_EQ(spy.size(), 0) << c.what;
            continue;
        }
        // Stops the test here when no signal came, because at(0) on an empty spy is out of range.
        ASSERT_EQ(spy.size(), 1) << c.what;
        EXPECT_EQ(spy.at(0).at(0).toStringList(), c.moved) << c.what;
    }
    // Only the coin asked about is lower-cased, so the list has to hold lower-case names already,
    // as the signal's does.
    EXPECT_TRUE(CurrencyService::rateMoved({"btc"}, "BTC"));
    EXPECT_FALSE(CurrencyService::rateMoved({"btc"}, "usdt"));
}

TEST_F(CurrencyServiceTest, PollsRatesOnTheLineIntervalAndStopsInTheBackground)
{
    CurrencyService* service = start();
    ASSERT_TRUE(waitFor([&] { return !service->convertMap().isEmpty(); }));
    // With usd as the fiat, the closing usd of the unit list would be a repeat and is left out.
    // With eur below, it stays.
    EXPECT_EQ(convertsSent(), QStringList{"usd,btc,usdt"});
    EXPECT_GT(service->getToUsdtRate("BTC"), Decimal::fromString("50000")) << "a BTC priced at the market's tens of thousands";
    EXPECT_TRUE(service->getToUsdtRate("").isZero());
    EXPECT_TRUE(service->getToUsdtRate("nope").isZero());
    // Stored with each rate as its decimal text.
    const auto stored = KeyValueStorage::instance().getJson(CurrencyService::convertMapKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->value("btc").toObject().value("usd").isString());

    // A refresh still in flight would be shared by the next tick, and no second request would be
    // sent.
    ASSERT_TRUE(waitFor([&] { return !service->isRefreshing(); }));
    // With the stored table gone, finding one after the next poll proves that the poll wrote it,
    // although the rates may be unchanged.
    KeyValueStorage::instance().remove(CurrencyService::convertMapKey);
    // One millisecond short of the 15 s interval, so the request count must still be 1. The next
    // millisecond brings the second request.
    advance(14'999);
    EXPECT_EQ(sandbox().requests(TokenRepository::convertPath).size(), 1);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(TokenRepository::convertPath).size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !service->isRefreshing(); }));
    // Every polled answer is stored, the same table as before included.
    EXPECT_TRUE(KeyValueStorage::instance().getJson(CurrencyService::convertMapKey));

    AppLifecycle::instance().simulate(AppLifecycleState::paused);
    EXPECT_FALSE(service->isPolling());
    // Long enough for four polls if the timer were still running. Events are pumped before
    // counting, so that a request already on its way would be seen.
    advance(60'000);
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(sandbox().requests(TokenRepository::convertPath).size(), 2);
    AppLifecycle::instance().simulate(AppLifecycleState::resumed); // refreshes at once
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(TokenRepository::convertPath).size() == 3; }));

    // A new fiat fetches its rates, and is stored; the next request lists it first.
    FiatCurrency eur;
    eur.symbol = QStringLiteral("EUR");
    eur.sign = QStringLiteral("€");
    service->setCurrentFiatCurrency(eur);
    ASSERT_TRUE(waitFor([&] { return convertsSent().contains("eur,btc,usdt,usd"); }));
    EXPECT_EQ(KeyValueStorage::instance().getJson(CurrencyService::fiatKey)->value("symbol").toString(), "EUR");

    // Choosing the same fiat again still refreshes its rates and stores it.
    sandbox().clearReceived();
    // Clearing both the recorded requests and the stored fiat keeps the earlier selection of EUR
    // from satisfying the checks below.
    KeyValueStorage::instance().remove(CurrencyService::fiatKey);
    service->chooseFiatCurrency(eur);
    ASSERT_TRUE(waitFor([&] { return convertsSent().contains("eur,btc,usdt,usd"); }));
    ASSERT_TRUE(KeyValueStorage::instance().getJson(CurrencyService::fiatKey));
    EXPECT_EQ(KeyValueStorage::instance().getJson(CurrencyService::fiatKey)->value("symbol").toString(), "EUR");
}

TEST_F(CurrencyServiceTest, ConcurrentRefreshesShareOneRequest)
{
    CurrencyService* service = start();
    ASSERT_TRUE(waitFor([&] { return !service->convertMap().isEmpty(); }));
    sandbox().clearReceived();
    SandboxHttpFault slow;
    // The delay keeps the first request open while the second caller arrives. Without it the two
    // might run one after the other.
    slow.delayMs = 200;
    sandbox().injectHttpFault(TokenRepository::convertPath, slow);
    int done = 0;
    // A QCoro task starts running when called, so both calls below are waiting before any answer
    // comes. The coroutine uses the lambda's captured references, so the test waits for the
    // expected count of done before leaving the scope.
    auto wait = [&]() -> QCoro::Task<> {
        co_await service->refreshConvertMapDataAndWait();
        ++done;
    };
    wait();
    wait();
    ASSERT_TRUE(waitFor([&] { return done == 2; })) << done;
    EXPECT_EQ(sandbox().requests(TokenRepository::convertPath).size(), 1);
    // The pending refresh is forgotten, so the next one asks again.
    wait();
    ASSERT_TRUE(waitFor([&] { return done == 3; }));
    EXPECT_EQ(sandbox().requests(TokenRepository::convertPath).size(), 2);

    // A failed refresh leaves the table as it was.
    const ConvertMap before = service->convertMap();
    sandbox().clearHttpFaults();
    sandbox().injectHttpFault(TokenRepository::convertPath, SandboxHttpFault::withStatus(500));
    wait();
    // Reaching 4 also shows that a failed refresh ends normally for its waiter: an exception from
    // the co_await would skip the increment.
    ASSERT_TRUE(waitFor([&] { return done == 4; }));
    EXPECT_EQ(service->convertMap(), before);
}

TEST_F(CurrencyServiceTest, StoredSelectionsAndListsComeBackAtStart)
{
    KeyValueStorage& kv = KeyValueStorage::instance();
    kv.putString(CurrencyService::cryptoKey, QStringLiteral("ETH"));
    // The unreadable text "x" becomes a zero rate and the non-object entry does no harm to the
    // rest, so the btc rate in usd is still applied.
    kv.putObj(CurrencyService::convertMapKey, QJsonObject{{"btc", QJsonObject{{"usd", "50000"}, {"eur", "x"}}}, {"bad", 3}});
    kv.putObjList(CurrencyService::tokenListKey, QJsonArray{QJsonObject{{"currency", "DOGE"}, {"maxPrecision", 2}}});
    // Keeps a fetched table from replacing the stored one that the checks below read.
    sandbox().injectHttpFault(TokenRepository::convertPath, SandboxHttpFault::withStatus(503));
    auto* service = Get::put(new CurrencyService());
    EXPECT_EQ(service->currentCryptoCurrency(), CryptoCurrency::btc);
    EXPECT_EQ(service->convertMap()["btc"]["usd"], Decimal::fromString("50000"));
    EXPECT_TRUE(service->convertMap()["btc"]["eur"].isZero());
    EXPECT_EQ(service->getTokenPrecision("doge"), 2);
    EXPECT_EQ(service->getTokenPrecision("pepe"), 8);
    EXPECT_FALSE(service->currentCryptoCurrencyInfo().has_value()); // only later changes fill it

    // A table with a non-text rate is not applied at all.
    kv.putObj(CurrencyService::convertMapKey, QJsonObject{{"btc", QJsonObject{{"usd", 1}}}});
    kv.remove(CurrencyService::cryptoKey);
    Get::reset();
    auto* fresh = Get::put(new CurrencyService());
    EXPECT_TRUE(fresh->convertMap().isEmpty());
    EXPECT_EQ(fresh->currentCryptoCurrency(), CryptoCurrency::usdt); // nothing stored: the default
}

TEST_F(CurrencyServiceTest, TokenListFallsBackToThePackagedListAndFetchesOnce)
{
    CurrencyService* service = start();
    // Set before find(), because find() starts the fetch as soon as it sees an empty list.
    sandbox().injectHttpFault(TokenRepository::currenciesPath, SandboxHttpFault::withStatus(404));
    EXPECT_EQ(CurrencyService::find(), service);
    EXPECT_EQ(CurrencyService::find(), service); // one fetch while one runs
    ASSERT_TRUE(waitFor([&] { return !service->tokenList().isEmpty(); }));
    EXPECT_EQ(sandbox().requests(TokenRepository::currenciesPath).size(), 1);
    EXPECT_TRUE(service->getToken("usdt").has_value());
    // The packaged list is used but not stored, so the key appearing further down marks a list
    // that was really fetched.
    EXPECT_FALSE(KeyValueStorage::instance().containsKey(CurrencyService::tokenListKey));

    sandbox().clearHttpFaults();
    // A change from the default usdt, made once the list is loaded, because the coin's info is
    // looked up in that list.
    service->setCurrentCryptoCurrency(CryptoCurrency::btc);
    EXPECT_EQ(service->currentCryptoCurrencyInfo()->currency, QStringLiteral("BTC"));
    // An empty list is what makes the next find() fetch again.
    service->setTokenList({});
    CurrencyService::find();
    ASSERT_TRUE(waitFor([&] { return KeyValueStorage::instance().containsKey(CurrencyService::tokenListKey); }));
    EXPECT_EQ(service->getToken("Eth")->fullName, QStringLiteral("Ethereum"));
}

TEST_F(CurrencyServiceTest, MergingAnotherFiatAsksOnlyWhenItsRateIsMissing)
{
    CurrencyService* service = start();
    ASSERT_TRUE(waitFor([&] { return !service->convertMap().isEmpty(); }));
    const qsizetype before = sandbox().requests(TokenRepository::convertPath).size();
    // The table already has usd rates, and the blank code below names no fiat, so neither call may
    // send a request.
    await(service->mergeConvertMapForFiat(QStringLiteral("USD")));
    await(service->mergeConvertMapForFiat(QStringLiteral("   ")));
    EXPECT_EQ(sandbox().requests(TokenRepository::convertPath).size(), before);

    // The code is trimmed and lower-cased before use: " VND " is asked for as vnd, ahead of the
    // fixed units.
    await(service->mergeConvertMapForFiat(QStringLiteral(" VND ")));
    EXPECT_EQ(convertsSent().last(), QStringLiteral("vnd,btc,usdt,usd"));
    EXPECT_GT(service->convertMap()["usdt"]["vnd"], Decimal::fromString("20000"));
    EXPECT_TRUE(service->convertMap()["usdt"].contains("usd")); // earlier units stay
}
