// The spot tab's list rules over answers the test controls (merged entries, bare tokens, the value
// rule, a superseded rebuild, balances that arrive after a sign-out) and the valuation sheet's
// filters, marks, debounced search and its two modes.
#include "common/network/network_fixture_test.h"
#include "common/service/currency_service.h"
#include "common/widgets/tag_debouncer.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/select_convert_currency_controller.h"
#include "features/asset/controller/spot_asset_tab_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "tests/support/scoped_instance.h"

#include <QJsonDocument>
#include <optional>

namespace {

// An empty id stands for a coin that has no currency record to join. Amounts stay text, as the
// model holds them, so a test can place a value such as 0.99 exactly at the edge of a rule.
SpotAsset entry(std::optional<qint64> id, const char* coin, const char* usdt, const char* quantity = "1")
{
    SpotAsset a;
    a.currencyId = id;
    a.currency = QString::fromLatin1(coin);
    a.convertUsdtAmount = QString::fromLatin1(usdt);
    a.totalAmount = QString::fromLatin1(quantity);
    return a;
}

// The total is fixed at 10 and does not follow the entries. A test that expects "10.00" is
// therefore reading this figure, not a sum of the list.
SpotAssets assets(QList<SpotAsset> list)
{
    SpotAssets s;
    s.totalUsdtAmount = QStringLiteral("10");
    s.assets = std::move(list);
    return s;
}

/// Spot balances and transition coins as the test sets them; either can be held on the virtual clock.
class FakeSpot : public AssetRepository
{
public:
    QCoro::Task<std::optional<SpotAssets>> getSpotAssetsV2(bool) override
    {
        // The answer is copied before any wait, so a held call returns what the balances were when
        // it was asked, even if the test changes them meanwhile.
        const std::optional<SpotAssets> answer = spot;
        if (holdSpot)
            co_await Clock::instance().delay(holdMs);
        // Counted after the wait. A test that waits on this number knows the held call has
        // resumed, not merely that it was made.
        ++spotAnswers;
        co_return answer;
    }
    QCoro::Task<std::optional<QList<TransitionCurrencyModel>>> getTransitionCurrencies() override
    {
        // The flag is read and cleared before the coroutine suspends, so one call takes the hold
        // and a second call made during the wait goes straight through. That lets a later request
        // finish before an earlier one.
        const bool hold = holdNextTransition;
        holdNextTransition = false;
        if (hold)
            co_await Clock::instance().delay(holdMs);
        ++transitionAnswers;
        co_return transition;
    }
    static constexpr qint64 holdMs = 1000;
    std::optional<SpotAssets> spot;
    // No test here fills this, so rebuilds get an empty answer and the coins stay without token
    // records.
    std::optional<QList<TransitionCurrencyModel>> transition;
    bool holdSpot = false;
    bool holdNextTransition = false;
    int spotAnswers = 0;
    int transitionAnswers = 0;
};

class AssetTabControllersTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the fake is installed, and the test bodies create
        // their controllers after both. TearDown undoes this in reverse.
        NetworkTest::SetUp();
        useFake.emplace(fake);
    }
    void TearDown() override
    {
        // Pending debounced calls are cancelled first, so none is left to fire into a later test.
        // The registered controllers are then dropped while the fake is still installed.
        TagDebouncer::instance().cancelAll();
        Get::reset();
        useFake.reset();
        NetworkTest::TearDown();
    }
    static QStringList coins(const QList<SpotAssetModel>& list)
    {
        QStringList out;
        for (const SpotAssetModel& m : list)
            out << m.asset->currency.value_or(QString());
        return out;
    }
    // Declared before the scope that refers to it, because members are destroyed in reverse order
    // and the fake has to outlive that scope.
    FakeSpot fake;
    std::optional<ScopedInstance<AssetRepository>> useFake;
};

// A row without the key and a row with an empty value both give an empty string, so this cannot
// tell the two apart.
QStringList names(const QVariantList& rows, const char* key)
{
    QStringList out;
    for (const QVariant& r : rows)
        out << r.toMap().value(QString::fromLatin1(key)).toString();
    return out;
}

} // namespace

TEST_F(AssetTabControllersTest, SpotEntriesMergeOnIdAndCodeAndShowOnlyValuedCoins)
{
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    // Seven entries go in and six come out: the second aaa, worth 7, shares both id and code with
    // the first and is dropped, while aab shares just the id and stays.
    spot->setSpotAssets(assets({entry(90001, "aaa", "5"), entry(90001, "aaa", "7"), entry(90001, "aab", "2"),
                                entry(std::nullopt, "noid", "3", "0.5"), entry(90002, "dust", "0", "1000"),
                                entry(90003, "small", "0.99"), entry(90004, "one", "1")}));
    // Setting the balances starts a rebuild that first asks the repository for transition coins,
    // so the list has to be waited for.
    ASSERT_TRUE(waitFor([&] { return spot->spotAssetList().size() == 6; }));
    EXPECT_EQ(coins(spot->spotAssetList()), QStringList({"aaa", "aab", "noid", "dust", "small", "one"}))
        << "the same id and code once (the first), the same id with another code twice";
    EXPECT_EQ(spot->spotAssetList().first().asset->convertUsdtAmount, "5");
    EXPECT_EQ(coins(spot->shownList()), QStringList({"aaa", "noid", "aab", "one", "small"}))
        << "largest value first; a coin valued at 0 never, whatever its quantity";

    // Index 1 is noid: its value of 3 comes second to the 5 of aaa. It was given no id and a
    // quantity of 0.5.
    const SpotAssetModel& bare = spot->shownList().at(1);
    EXPECT_FALSE(bare.token.id.has_value());
    const QVariantMap row = spot->rowMap(bare);
    EXPECT_EQ(row.value("displayName").toString(), "");
    EXPECT_EQ(row.value("logo").toString(), "");
    EXPECT_EQ(row.value("quantity").toString(), "0.50000000") << "a coin without its token record has 8 decimals";
    EXPECT_EQ(row.value("tag").toString(), "");

    spot->setHideLessThanOneUsdt(true);
    EXPECT_EQ(coins(spot->shownList()), QStringList({"aaa", "noid", "aab", "one"})) << "0.99 hidden, exactly 1 shown";
    spot->setHideLessThanOneUsdt(false);
    // All five valued coins return without new balances, so the filter narrows the view and leaves
    // the stored list alone.
    EXPECT_EQ(spot->rowCount(), 5);
}

TEST_F(AssetTabControllersTest, SpotTotalsWaitForAFirstValueAndMaskWithTheAssetsFlag)
{
    AssetController* asset = Get::put(new AssetController());
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    EXPECT_EQ(spot->totalAssetAmount(), "--");
    EXPECT_EQ(spot->totalAssetFiatCurrencyAmount(), "--");
    spot->setSpotAssets(assets({entry(std::nullopt, "usdt", "5", "1234.567")}));
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() == 1; }));
    EXPECT_EQ(spot->totalAssetAmount(), "10.00");
    QVariantMap row = spot->rowMap(spot->shownList().first());
    EXPECT_EQ(row.value("quantity").toString(), "1,234.56700000");
    EXPECT_EQ(row.value("fiat").toString(), "≈0.00  USD") << "no rate yet; two blanks before the code";

    asset->setHideAssetAmount(true);
    EXPECT_EQ(spot->totalAssetAmount(), "******");
    EXPECT_EQ(spot->totalAssetFiatCurrencyAmount(), "******");
    // A row map is a snapshot, so it is built again after the flag changes. Rows mask with four
    // stars, the totals with six.
    row = spot->rowMap(spot->shownList().first());
    EXPECT_EQ(row.value("quantity").toString(), "****");
    EXPECT_EQ(row.value("fiat").toString(), "****");
    asset->setHideAssetAmount(false);
    EXPECT_EQ(spot->totalAssetAmount(), "10.00");

    AuthorizeController::instance().broadcastLogin(false);
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() == 0; }));
    // Zero rather than "--" separates an emptied account from one whose balances have not arrived.
    EXPECT_EQ(spot->totalAssetAmount(), "0.00") << "signed out: no balance left";
}

TEST_F(AssetTabControllersTest, OnlyTheLatestSpotRebuildPublishes)
{
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    fake.holdNextTransition = true;
    // This rebuild takes the hold and stays suspended; the next one runs through while the clock
    // stands still.
    spot->setSpotAssets(assets({entry(std::nullopt, "old", "5")}));
    spot->setSpotAssets(assets({entry(std::nullopt, "new", "5")}));
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() == 1; }));
    advance(FakeSpot::holdMs);
    // Both lists hold one coin, so the row count cannot show which was published. Waiting for the
    // second answer makes sure the held rebuild has resumed before the names are compared.
    ASSERT_TRUE(waitFor([&] { return fake.transitionAnswers == 2; }));
    EXPECT_EQ(coins(spot->shownList()), QStringList({"new"})) << "the first rebuild ended last and was dropped";
}

TEST_F(AssetTabControllersTest, SpotBalancesAskedBeforeASignOutNeverShow)
{
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    fake.spot = assets({entry(std::nullopt, "mine", "5")});
    fake.holdSpot = true;
    spot->load();
    // The sign-out falls between the request and its answer, since the clock has not moved yet.
    AuthorizeController::instance().broadcastLogin(false);
    advance(FakeSpot::holdMs);
    ASSERT_TRUE(waitFor([&] { return fake.spotAnswers == 1; }));
    EXPECT_FALSE(spot->spotAssets().has_value()) << "the user who asked has gone";
    EXPECT_EQ(spot->rowCount(), 0);

    fake.holdSpot = false;
    // The same balances are accepted this time, so the earlier answer was dropped for its timing
    // and not for its content.
    spot->load();
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() == 1; }));
}

TEST_F(AssetTabControllersTest, ValuationSheetFiltersMarksAndDebouncesItsSearch)
{
    CurrencyService* currency = Get::put(new CurrencyService(), {}, true);
    currency->setCurrentFiatCurrency(FiatCurrency{QString("USD"), QString("$"), {}});
    currency->setCurrentCryptoCurrency(CryptoCurrency::usdt);
    SelectConvertCurrencyController sheet;
    // The sheet's own fiat request ends before the test's list goes in.
    ASSERT_TRUE(waitFor([&] { return sheet.fiatCurrencyList().size() > 1; }));
    sheet.setFiatCurrencyList({FiatCurrency{QString("USD"), QString("$"), {}}, FiatCurrency{QString("EUR"), QString("€"), {}},
                               FiatCurrency{std::nullopt, QString("?"), {}}});
    EXPECT_EQ(names(sheet.cryptoRows(), "displayName"), QStringList({"BTC", "USDT"})) << "the placeholders before any token list";
    EXPECT_EQ(names(sheet.fiatRows(), "symbol"), QStringList({"USD", "EUR", ""}));

    struct Case
    {
        const char* search;
        QStringList crypto, fiat;
    };
    // Matching ignores case in both directions: "btc" finds BTC and "EU" finds EUR. The entry
    // without a symbol appears just for the empty search, which comes last so that the index
    // checks below see full lists.
    const Case cases[] = {
        {"btc", {"BTC"}, {}},
        {"us", {"USDT"}, {"USD"}},
        {"EU", {}, {"EUR"}},
        {"", {"BTC", "USDT"}, {"USD", "EUR", ""}},
    };
    for (const Case& c : cases) {
        // This sets the text at once, so the loop needs no clock.
        sheet.setSearchTextNow(QString::fromLatin1(c.search));
        EXPECT_EQ(names(sheet.cryptoRows(), "displayName"), c.crypto) << c.search;
        EXPECT_EQ(names(sheet.fiatRows(), "symbol"), c.fiat) << c.search;
    }
    const QVariantList fiat = sheet.fiatRows();
    EXPECT_TRUE(fiat.at(0).toMap().value("selected").toBool());
    EXPECT_FALSE(fiat.at(1).toMap().value("selected").toBool());
    EXPECT_TRUE(sheet.cryptoRows().at(1).toMap().value("selected").toBool()) << "USDT is the valuation";

    sheet.onSearchChanged("eu");
    advance(SelectConvertCurrencyController::debounceMs - 1);
    EXPECT_EQ(sheet.searchText(), "");
    // The second change comes 1 ms before the first would apply. After another debounceMs - 1
    // nothing has applied, although nearly twice the delay has passed since "eu"; 1 ms more
    // completes the wait for "eur".
    sheet.onSearchChanged("eur");
    advance(SelectConvertCurrencyController::debounceMs - 1);
    EXPECT_EQ(sheet.searchText(), "") << "each change starts the wait again";
    advance(1);
    EXPECT_EQ(sheet.searchText(), "eur");
    sheet.onSearchChanged("x");
    sheet.clearSearch();
    EXPECT_EQ(sheet.searchText(), "");
    advance(SelectConvertCurrencyController::debounceMs);
    EXPECT_EQ(sheet.searchText(), "") << "clearing cancels the pending search";

    // The ordinary mode changes the app-wide choice.
    EXPECT_TRUE(sheet.chooseFiat(1));
    EXPECT_EQ(currency->currentFiatCurrencySymbol(), "EUR");
    // The list has three entries, so index 3 is one past the end and is refused.
    EXPECT_FALSE(sheet.chooseFiat(3));
    // The order matters: doge follows USDT, so ending on btc shows that an unknown code really
    // sets btc and does not just keep the previous choice.
    for (const auto& [code, chosen] : std::initializer_list<std::pair<const char*, CryptoCurrency>>{
             {"btc", CryptoCurrency::btc}, {"USDT", CryptoCurrency::usdt}, {"doge", CryptoCurrency::btc}}) {
        sheet.chooseCrypto(QString::fromLatin1(code));
        EXPECT_EQ(currency->currentCryptoCurrency(), chosen) << code;
    }
}

TEST_F(AssetTabControllersTest, ValuationSheetOverrideModeExclusionsAndHiddenCrypto)
{
    CurrencyService* currency = Get::put(new CurrencyService(), {}, true);
    currency->setCurrentFiatCurrency(FiatCurrency{QString("USD"), QString("$"), {}});
    std::optional<FiatCurrency> reported;
    SelectConvertCurrencyOptions options;
    options.excludedCryptoSymbols = {"BTC"};
    options.hideCryptoSection = true;
    // The callback writes to a local by reference, so that local is declared before the sheet and
    // outlives it.
    options.onFiatSelected = [&](const FiatCurrency& f) { reported = f; };
    options.currentFiatOverride = FiatCurrency{QString("eur"), {}, {}};
    // The options must be pending before the sheet is constructed, because the next sheet built
    // takes them.
    SelectConvertCurrencyController::setPendingOptions(options);
    SelectConvertCurrencyController sheet;
    ASSERT_TRUE(waitFor([&] { return sheet.fiatCurrencyList().size() > 1; }));
    sheet.setFiatCurrencyList({FiatCurrency{QString("USD"), {}, {}}, FiatCurrency{QString("EUR"), {}, {}}});

    EXPECT_TRUE(sheet.hideCryptoSection());
    // The exclusion still applies to the rows while the section is marked hidden; the flag does
    // not empty them.
    EXPECT_EQ(names(sheet.cryptoRows(), "displayName"), QStringList({"USDT"}));
    const QVariantList fiat = sheet.fiatRows();
    EXPECT_FALSE(fiat.at(0).toMap().value("selected").toBool()) << "the app's USD is not the caller's choice";
    EXPECT_TRUE(fiat.at(1).toMap().value("selected").toBool()) << "the override, whatever its case";

    EXPECT_TRUE(sheet.chooseFiat(1));
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(reported->symbol, "EUR");
    EXPECT_EQ(currency->currentFiatCurrencySymbol(), "USD") << "nothing app-wide changes";

    SelectConvertCurrencyController next;
    EXPECT_FALSE(next.hideCryptoSection()) << "the options were for one sheet";
    EXPECT_EQ(names(next.cryptoRows(), "displayName"), QStringList({"BTC", "USDT"}));
}
