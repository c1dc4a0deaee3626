/*
 * Covers the futures information page at two levels. Plain tests feed models into the row-building
 * functions and compare the exact strings printed; the screen tests open the QML page against the
 * sandbox routes and drive the page and list state objects behind its tabs. A screen test waits
 * for rows to arrive, acts on a state object, then checks both the rows and the requests the
 * sandbox received. Waiting comes first because answers arrive asynchronously, and routes, holds
 * and faults must be set before the request they are meant to catch.
 */
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/loading.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"
#include "features/trade/futures/pages/information/futures_infors_rows.h"
#include "features/trade/futures/pages/information/futures_infors_state.h"

#include <QDateTime>
#include <QFont>
#include <QJsonDocument>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
using namespace futures_infors;

// Builds a BTC/USDT perpetual with the fields the trading rules print. It returns a fresh value,
// so tests overwrite a few fields to get coin-margined and delivery variants without touching each
// other.
FuturesSymbolModel usdtContractWithRules()
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.contractSize = 0.001;
    // A fractional minimum: the rules test expects 1.5 to print as "2 Lot", so the row must not
    // truncate it or show the decimals.
    m.minQty = 1.5;
    m.minStepPrice = 0.1;
    m.multiplierUp = 0.05;
    // In doubles 0.07 * 100 is 7.000000000000001, so "7.0%" appears only when the printing rounds.
    m.multiplierDown = 0.07;
    m.maxOpenOrders = 2000;
    m.maxEntrusts = 10;
    m.marketTakeBound = 0.1;
    // The fee is a string, unlike the numeric rates around it, and can therefore be absent;
    // "0.015" is expected as "1.5%".
    m.liquidationFee = QStringLiteral("0.015");
    m.minNotional = 5;
    m.maxNotional = 1000000;
    return m;
}

// Flattens the sections in display order, so an index counts across section borders: 7 is the
// liquidation fee, 8 the minimum notional and 10 the insurance fund. Adding or moving a rule
// shifts the indexes used below.
QStringList values(const QList<QList<TradingRulesModel>>& sections)
{
    QStringList out;
    for (const auto& s : sections)
        for (const auto& r : s)
            out << r.value;
    return out;
}

// Compares the whole printed list for a USDT contract, then spot-checks the rows that change for a
// coin-margined one.
TEST(FuturesInforsRows, TradingRulesOfBothMarginKindsPrintRatesWithoutBinaryNoise)
{
    RiskFundModel fund;
    fund.amount = QStringLiteral("1234.5");
    fund.coin = QStringLiteral("usdt");
    const auto rules = tradingRules(usdtContractWithRules(), fund);
    ASSERT_EQ(rules.size(), 3);
    EXPECT_EQ(values(rules), (QStringList{"0.001 BTC", "2 Lot", "0.1 USDT", "5.0% / 7.0%", "2,000", "10", "10.0%", "1.5%",
                                          "5 USDT", "1,000,000 USDT", "1234.5 USDT"}));
    // Compares two booleans per row, so it checks both directions: the insurance-fund row must
    // have no tip, and the other rows must have one.
    for (const auto& s : rules)
        for (const auto& r : s)
            EXPECT_EQ(r.tip.isEmpty(), r.value == QStringLiteral("1234.5 USDT")) << r.title.toStdString();

    // The coin-margined variant swaps the units: the contract size is now stated in USD and the
    // minimum notional in BTC, the reverse of the USDT contract.
    FuturesSymbolModel coin = usdtContractWithRules();
    coin.symbol = QStringLiteral("btc_usd");
    coin.quoteCoin = QStringLiteral("usd");
    coin.underlyingType = QStringLiteral("COIN_BASED");
    coin.contractSize = 100;
    // A null string stands for a missing fee and must print as "--", not as a zero rate.
    coin.liquidationFee = QString();
    const QStringList v = values(tradingRules(coin, RiskFundModel{}));
    EXPECT_EQ(v.at(0), QStringLiteral("100.0 USD")) << "a coin-margined contract counts in the quote coin";
    EXPECT_EQ(v.at(7), QStringLiteral("--")) << "no fee to show";
    EXPECT_EQ(v.at(8), QStringLiteral("5 BTC"));
    EXPECT_EQ(v.at(10), QStringLiteral("--")) << "no insurance-fund record";
}

// The lists' records write themselves back in their own key order, an absent member as null.
TEST(FuturesInforsRows, RecordsWriteTheirKeysInTheirOwnOrder)
{
    // Parses a literal into the object form the fromJson functions take.
    const auto obj = [](const char* json) { return QJsonDocument::fromJson(json).object(); };
    // The inputs list their keys in a different order from the expected text. QJsonObject keeps
    // its keys sorted, so a plain round trip through it could not give "symbol" before "id"; the
    // order has to come from the records' own writing. The written text is held as std::string so
    // that it outlives the temporary it was made from.
    const struct { std::string written; const char* expected; } cases[] = {
        {dumpCompact(FundingRatesPaging::fromJson(obj(R"({"hasNext": true, "items": [{"collectionInternal": 28800,
            "createdTime": 5, "fundingRate": "0.0001", "id": "7", "symbol": "btc_usdt"}]})")).toJson()).toStdString(),
         R"({"hasNext":true,"hasPrev":null,"items":[{"symbol":"btc_usdt","id":"7","fundingRate":"0.0001","createdTime":5,"collectionInternal":28800}]})"},
        {dumpCompact(RiskFundPaging::fromJson(obj(R"({"items": [{"createdTime": 9, "amount": "12.5", "coin": "usdt", "id": "3"}]})")).toJson())
             .toStdString(),
         R"({"hasNext":null,"hasPrev":null,"items":[{"id":"3","coin":"usdt","amount":"12.5","createdTime":9}]})"},
        {dumpCompact(RiskFundPaging::fromJson(obj("{}")).toJson()).toStdString(), R"({"hasNext":null,"hasPrev":null,"items":null})"},
        {dumpCompact(IndexRoot::fromJson(obj(R"({"v": "2", "a": "1", "l": "9", "h": "11", "c": "10", "o": "9.5", "t": 60000, "p": "x",
            "s": "btc_index"})")).toJson()).toStdString(),
         R"({"s":"btc_index","p":"x","t":60000,"o":"9.5","c":"10","h":"11","l":"9","a":"1","v":"2"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

// Covers the small formatters one after another, including what each prints for a missing value.
TEST(FuturesInforsRows, FundingRatesIntervalsSeriesSymbolsAndTiers)
{
    // Rates print as percentages with four decimals: 0.000125 * 100 gives "0.0125%". A decimal
    // comma is accepted, so "0,0002" reads as 0.0002, and a missing rate prints as zero rather
    // than as a dash.
    for (const auto& [rate, text] : std::vector<std::pair<std::optional<QString>, const char*>>{
             {QStringLiteral("0.0001"), "0.0100%"}, {QStringLiteral("-0.00035"), "-0.0350%"},
             {QStringLiteral("0.000125"), "0.0125%"}, {QStringLiteral("0,0002"), "0.0200%"}, {std::nullopt, "0.0000%"}})
        EXPECT_EQ(fundingRateText(rate), QString::fromLatin1(text));
    // The interval is given in seconds: 28800 / 3600 = 8 hours. A missing interval prints "0
    // hours", whereas a missing time prints "--".
    EXPECT_EQ(intervalText(28800), QStringLiteral("8 hours"));
    EXPECT_EQ(intervalText(std::nullopt), QStringLiteral("0 hours"));
    EXPECT_EQ(timeText(std::nullopt), QStringLiteral("--"));
    // The fast local time of the index rows reads as the time zone's own conversion, all year.
    QList<IndexRoot> minutes;
    // Samples 400 days up to a fixed instant, so the result does not depend on today's date. The
    // span exceeds a year and so crosses any yearly clock changes of the local zone. The extra 17
    // minutes per weekly step shift the time of day, by about 16 hours over the 57 steps.
    for (qint64 ms = 1767225600000LL - 86400000LL * 400; ms < 1767225600000LL; ms += 86400000LL * 7 + 60000 * 17) {
        // QDateTime converts with the machine's own zone, so the expectation holds wherever the
        // test runs.
        const QString expected = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        EXPECT_EQ(timeText(ms), expected);
        IndexRoot r;
        r.t = ms;
        minutes.append(r);
    }
    // Converts the whole list in one call, so a conversion that carried state from one row to the
    // next would show up as a difference from timeText. Row i must belong to record i.
    const QVariantList timed = indexRows(KlineMarketType::uType, QStringLiteral("Index"), minutes);
    for (int i = 0; i < minutes.size(); ++i)
        EXPECT_EQ(timed[i].toMap().value(QStringLiteral("time")).toString(), timeText(minutes[i].t));
    // Without a coin the unit follows the market kind; with one, the coin wins and is upper-cased,
    // so a coin-margined fund in "btc" reads "BTC" and not "USD".
    EXPECT_EQ(riskFundUnit(KlineMarketType::cType, std::nullopt), QStringLiteral("USD"));
    EXPECT_EQ(riskFundUnit(KlineMarketType::simUType, std::nullopt), QStringLiteral("USDT"));
    EXPECT_EQ(riskFundUnit(KlineMarketType::cType, QStringLiteral("btc")), QStringLiteral("BTC"));

    using K = KlineMarketType;
    using P = CoinSelectedPrice;
    FuturesSymbolModel coinPerp = usdtContractWithRules();
    coinPerp.symbol = QStringLiteral("btc_usd");
    coinPerp.quoteCoin = QStringLiteral("usd");
    FuturesSymbolModel usdtDelivery = usdtContractWithRules();
    usdtDelivery.symbol = QStringLiteral("btc_usdt_250328");
    usdtDelivery.contractType = QStringLiteral("DELIVERY");
    // Copied from the coin perpetual after its quote coin was set, so only the symbol and the
    // contract type still need changing.
    FuturesSymbolModel coinDelivery = coinPerp;
    coinDelivery.symbol = QStringLiteral("btc_usd_250328");
    coinDelivery.contractType = QStringLiteral("DELIVERY");
    // One expectation for the series name; the expected text also labels a failure.
    struct Series
    {
        K kind;
        FuturesSymbolModel contract;
        P price;
        const char* expected;
    };
    // The index series is named by the base coin alone, so USDT and coin-margined contracts share
    // "btc_index". The mark series differs by kind: the USDT perpetual drops the quote coin, the
    // simulated one keeps it, and delivery contracts end in their date. For coin-margined delivery
    // the full symbol stays in front, so the date stands there twice.
    for (const Series& c : std::vector<Series>{{K::uType, usdtContractWithRules(), P::INDEX, "btc_index"},
                                               {K::uType, usdtContractWithRules(), P::MARK, "btc_mark"},
                                               {K::simUType, usdtContractWithRules(), P::MARK, "btc_usdt_mark"},
                                               {K::cType, coinPerp, P::MARK, "btc_usd_mark"},
                                               {K::cType, coinPerp, P::INDEX, "btc_index"},
                                               {K::deUType, usdtDelivery, P::MARK, "btc_mark_250328"},
                                               {K::deCType, coinDelivery, P::MARK, "btc_usd_250328_mark_250328"}})
        EXPECT_EQ(indexSeriesSymbol(c.kind, c.contract, c.price), QString::fromLatin1(c.expected)) << c.expected;

    // Makes one leverage bracket. It sets just an upper bound, because the lower bound of a row
    // comes from the bracket before it.
    auto tier = [](qint64 n, std::optional<QString> lev, const char* max, std::optional<QString> rate) {
        LeverageBracket b;
        b.bracket = n;
        b.maxLeverage = std::move(lev);
        b.maxNominalValue = QString::fromLatin1(max);
        b.maintMarginRate = std::move(rate);
        return b;
    };
    // The first range starts at 0 and each later one at the previous maximum, so the brackets must
    // be passed in ascending order: 50000 ends tier 1 and opens tier 2. Tier 2 lacks a leverage
    // and tier 3 a rate, which print as "0X" and "0.00%".
    const auto rows = riskLimitRows({tier(1, QStringLiteral("125"), "50000", QStringLiteral("0.004")),
                                     tier(2, std::nullopt, "250000", QStringLiteral("0.0065")),
                                     tier(3, QStringLiteral("20"), "1000000", std::nullopt)});
    EXPECT_EQ(rows, (QList<RiskLimitRow>{{"1", "125X", "0 - 50,000", "0.40%"},
                                         {"2", "0X", "50,000 - 250,000", "0.65%"},
                                         {"3", "20X", "250,000 - 1,000,000", "0.00%"}}));
}

// Adds shortcuts for reaching the page's state objects. Tests mostly act on these rather than on
// visible controls, so a list can be checked while its tab is not shown.
class FuturesInforsScreen : public FuturesScreensTest
{
protected:
    // Passes the market kind as an int and the symbol as the page's initial properties. Callers
    // assert the result, since nothing after a failed load would mean anything.
    bool openPage(KlineMarketType kind, const char* symbol)
    {
        return page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/information/FuturesInforsPage.qml"),
                           {{QStringLiteral("coinType"), int(kind)}, {QStringLiteral("symbol"), QString::fromLatin1(symbol)}});
    }
    FuturesInforsListState* list(const char* name) { return stateOf<FuturesInforsListState>("listState", name); }
    FuturesInforsPageState* pageState() { return stateOf<FuturesInforsPageState>("pageState"); }
    // Settles the page before the screenshot, so that the picture shows the chosen tab and not the
    // change to it.
    void showTab(int tab, const char* shotName)
    {
        // The later tabs sit beyond the tab bar's visible width.
        pageState()->setCurrentTab(tab);
        page().settle();
        page().screenshot(shot(QString::fromLatin1(shotName)));
    }
};

// Walks through the five tabs in order. Rows are awaited before their tab is shown, so the test
// also requires the lists to load without being opened.
TEST_P(FuturesInforsScreen, EveryTabLoadsItsContractAndOnlyRiskLimitsOfferTheFormulas)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* rates = list("futuresFundingRateList");
    ASSERT_TRUE(rates);
    // The first page holds 20 rows. The waiting flag is checked too, as it marks a list that still
    // shows placeholders.
    ASSERT_TRUE(page().waitFor([&] { return !rates->isWaitingLoad() && rates->rows().size() == 20; }));
    ASSERT_TRUE(page().waitFor([&] { return rates->contractName() == QStringLiteral("BTCUSDT"); }))
        << "the contract list is read for the header";
    EXPECT_EQ(rates->contractKind(), QStringLiteral("Perp"));
    EXPECT_TRUE(rates->hasNextPage());
    EXPECT_EQ(asked("/v1/future-u/market/public/q/funding-rate-record").first().query.queryItemValue(QStringLiteral("symbol")),
              QStringLiteral("btc_usdt"));
    EXPECT_FALSE(pageState()->isShowHint());
    page().settle();
    page().screenshot(shot("futures_infors_funding"));

    auto* fund = list("futuresRiskFundList");
    ASSERT_TRUE(page().waitFor([&] { return fund->rows().size() == 20; }));
    EXPECT_EQ(fund->rows().first().toMap().value(QStringLiteral("amount")), QStringLiteral("1037035.0 USDT"));
    showTab(1, "futures_infors_fund");

    auto* index = list("futuresContractIndexList");
    ASSERT_TRUE(page().waitFor([&] { return index->rows().size() == 1000; }));
    // No price kind has been chosen yet, so this also fixes the default: the index series, not the
    // mark series.
    EXPECT_EQ(asked("/v1/future-u/market/public/q/kline").last().query.queryItemValue(QStringLiteral("symbol")),
              QStringLiteral("btc_index"));
    showTab(2, "futures_infors_index");
    EXPECT_TRUE(page().item("infoPriceTypeButton")->isVisible());

    // The rules are grouped in sections, which the common list state does not offer, hence the
    // cast to the derived type.
    auto* rules = qobject_cast<FuturesTradingRulesListState*>(list("futuresTradingRulesList"));
    ASSERT_TRUE(page().waitFor([&] { return rules->sections().size() == 3; }));
    showTab(3, "futures_infors_rules");
    EXPECT_EQ(page().text("tradingRulesSection_0"), QStringLiteral("Price"));
    // The names count from zero: 2_4 is the fifth row of the third section. The amount must equal
    // the first row of the fund tab checked above.
    EXPECT_EQ(page().text("tradingRuleValue_2_4"), QStringLiteral("1037035.0 USDT")) << "the newest insurance-fund balance";

    auto* limits = list("futuresRiskLimitsList");
    ASSERT_TRUE(page().waitFor([&] { return !limits->rows().isEmpty(); }));
    showTab(4, "futures_infors_limits");
    EXPECT_TRUE(pageState()->isShowHint());
    EXPECT_TRUE(page().item("futuresInforsHint")->isVisible());
    EXPECT_EQ(page().text("riskLimitTier_1"), QStringLiteral("LV1"));
    {
        // The chosen tab's underline: 16 by 3 with square ends, centred on the tab's bottom edge.
        QQuickItem* tab = page().item("futuresTab_4");
        QQuickItem* indicator = page().item("futuresTabIndicator_4");
        ASSERT_TRUE(indicator && indicator->isVisible());
        EXPECT_FALSE(page().item("futuresTabIndicator_0")->isVisible());
        // value(0) yields null when there are no children, which the next assertion reports
        // instead of a crash.
        QQuickItem* bar = indicator->childItems().value(0);
        ASSERT_TRUE(bar);
        EXPECT_DOUBLE_EQ(bar->width(), 16);
        EXPECT_DOUBLE_EQ(bar->height(), 3);
        EXPECT_DOUBLE_EQ(bar->property("radius").toReal(), 0);
        // The point (8, 3) is the middle of the bar's bottom edge: half of 16 across and the full
        // 3 down. It should land on the middle of the tab's bottom edge.
        const QPointF centre = bar->mapToItem(tab, QPointF(8, 3));
        EXPECT_NEAR(centre.x(), tab->width() / 2, 0.5);
        EXPECT_NEAR(centre.y(), tab->height(), 0.5);
    }
    // Tab 4 left the bar scrolled along, so going back to the first tab brings tab 1 within reach
    // of a real tap.
    pageState()->setCurrentTab(0);
    page().settle();
    page().tap("futuresTab_1"); // the bar scrolled back to its start
    EXPECT_EQ(pageState()->currentTab(), 1);
    EXPECT_FALSE(pageState()->isShowHint());
    EXPECT_EQ(rates->rows().size(), 20) << "a tab keeps its rows while another is shown";
}

// The tier row: "LV" and the number over three metrics, 12 above, 8 under the title, 12 between
// and after the metrics; no line of its own on this page.
TEST_P(FuturesInforsScreen, ATierRowSpacesItsTitleAndMetricsInTheirStyles)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* limits = list("futuresRiskLimitsList");
    ASSERT_TRUE(page().waitFor([&] { return !limits->rows().isEmpty(); }));
    pageState()->setCurrentTab(4);
    page().settle();
    // The expected colours follow the theme this run was started with, so the same checks serve
    // both brightness settings.
    const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    QQuickItem* tier = page().item("riskLimitTier_1");
    // The row is reached from its title by two parent steps. The name check after it stops the
    // test if the nesting changes, as the distances below would then be measured from the wrong
    // item.
    QQuickItem* row = tier->parentItem()->parentItem();
    ASSERT_EQ(row->objectName(), QStringLiteral("riskLimitListItemWidget"));
    // Both helpers map into the row's coordinates, so items at different nesting depths can be
    // compared directly.
    auto top = [&](const char* name) { return page().item(QString::fromLatin1(name))->mapToItem(row, QPointF()).y(); };
    auto bottom = [&](const char* name) {
        QQuickItem* i = page().item(QString::fromLatin1(name));
        return i->mapToItem(row, QPointF(0, i->height())).y();
    };
    EXPECT_DOUBLE_EQ(top("riskLimitTier_1"), 12);
    // The title's height already includes its 8 of bottom padding, so the first metric starts
    // right where the title item ends. The next line isolates that padding as height minus content
    // height.
    EXPECT_NEAR(top("riskLimitRange_1Title"), 12 + tier->height(), 0.5) << "8 under the title (its padding)";
    EXPECT_NEAR(tier->height() - tier->property("contentHeight").toReal(), 8, 0.5);
    EXPECT_NEAR(top("riskLimitLeverage_1Title") - bottom("riskLimitRange_1Title"), 12, 0.5);
    EXPECT_NEAR(top("riskLimitRate_1Title") - bottom("riskLimitLeverage_1Title"), 12, 0.5);
    EXPECT_NEAR(row->height() - bottom("riskLimitRate_1Title"), 12, 0.5) << "12 after the last metric, no line";

    // The expected font size, weight and colour of one text, found by its object name.
    struct Look
    {
        const char* name;
        qreal size;
        int weight;
        QColor colour;
    };
    for (const Look& l : std::vector<Look>{{"riskLimitTier_1", 16, QFont::Medium, c.textPrimary()},
                                           {"riskLimitRange_1Title", 14, QFont::Normal, c.textSecondary()},
                                           {"riskLimitLeverage_1Title", 14, QFont::Normal, c.textSecondary()},
                                           {"riskLimitRate_1Title", 14, QFont::Normal, c.textSecondary()},
                                           {"riskLimitRange_1", 14, QFont::Normal, c.textPrimary()},
                                           {"riskLimitRate_1", 14, QFont::Normal, c.textPrimary()}}) {
        QQuickItem* text = page().item(QString::fromLatin1(l.name));
        const QFont f = text->property("font").value<QFont>();
        // Sizes are stated in design units, so the expectation goes through the same scaling as
        // the page and does not depend on the screen size.
        EXPECT_DOUBLE_EQ(f.pointSizeF(), ScreenUtil::instance().spFont(l.size)) << l.name;
        EXPECT_EQ(f.weight(), l.weight) << l.name;
        EXPECT_EQ(text->property("color").value<QColor>(), l.colour) << l.name;
    }
    EXPECT_FALSE(page().exists("riskLimitRange_1Underline")) << "the titles are plain";
    EXPECT_EQ(page().text("riskLimitRange_1Title"), QStringLiteral("Position (USDT Notional Value)"));
}

// Follows one list to its last page, then makes the next page of another one fail.
TEST_P(FuturesInforsScreen, PagesByTheLastIdAndAFailedPageKeepsTheRows)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* rates = list("futuresFundingRateList");
    ASSERT_TRUE(page().waitFor([&] { return rates->rows().size() == 20; }));
    rates->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return rates->rows().size() == 40; }));
    // The cursor is the last id of the rows already loaded, here 26.
    EXPECT_EQ(asked("/v1/future-u/market/public/q/funding-rate-record").last().query.queryItemValue(QStringLiteral("id")),
              QStringLiteral("26"));
    rates->loadMore();
    // The third page brings just 5 rows, 40 + 5 = 45, and ends the paging.
    ASSERT_TRUE(page().waitFor([&] { return rates->rows().size() == 45; }));
    EXPECT_FALSE(rates->hasNextPage());
    const int sent = asked("/v1/future-u/market/public/q/funding-rate-record").size();
    rates->loadMore();
    EXPECT_EQ(asked("/v1/future-u/market/public/q/funding-rate-record").size(), sent) << "nothing more to ask";

    auto* fund = list("futuresRiskFundList");
    ASSERT_TRUE(page().waitFor([&] { return fund->rows().size() == 20; }));
    // The failing route is added after the first page has arrived; any earlier and there would be
    // no rows whose survival could be checked.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/market/public/contract/risk-balance"),
                       [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("down")); });
    fund->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return !fund->isLoading(); }));
    EXPECT_FALSE(Loading::isShowing());
    // A failed page must neither clear the list nor mark its end, so the user can pull again.
    EXPECT_EQ(fund->rows().size(), 20);
    EXPECT_TRUE(fund->hasNextPage()) << "paging goes on after a failure";
}

// A second pull-up while the next page is on its way asks nothing: the same cursor again would
// bring that page's rows twice.
TEST_P(FuturesInforsScreen, ANextPageIsAskedForOnce)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* rates = list("futuresFundingRateList");
    ASSERT_TRUE(page().waitFor([&] { return rates->rows().size() == 20; }));
    const char* path = "/v1/future-u/market/public/q/funding-rate-record";
    const qsizetype before = asked(path).size();
    // The hold must be in place before loadMore, otherwise the answer could arrive before the
    // second call.
    holdNext(sandbox(), {QString::fromLatin1(path)});
    rates->loadMore();
    // Waits until the first request has reached the sandbox, so the second loadMore surely falls
    // while it is pending.
    ASSERT_TRUE(page().waitFor([&] { return asked(path).size() == before + 1; }));
    rates->loadMore();
    EXPECT_EQ(sandbox().releaseHeld(QString::fromLatin1(path)), 1);
    // Accepts more than 40 rows on purpose: a page added twice then fails the exact count below
    // instead of running into a timeout.
    ASSERT_TRUE(page().waitFor([&] { return rates->rows().size() >= 40 && !rates->isLoading(); }));
    EXPECT_EQ(asked(path).size(), before + 1);
    EXPECT_EQ(rates->rows().size(), 40);
}

// Checks when the index list sends a request: not for a repeated choice, once for a new price kind
// and once for a new contract.
TEST_P(FuturesInforsScreen, AnotherContractOrPriceKindReloadsAndTheShownOneSendsNothing)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* index = qobject_cast<FuturesContractIndexListState*>(list("futuresContractIndexList"));
    // The contract list is awaited as well, because the entries and the current position read
    // below depend on it.
    ASSERT_TRUE(page().waitFor([&] { return index->rows().size() == 1000 && !index->allSymbolList().isEmpty(); }));
    const auto klines = [&] { return asked("/v1/future-u/market/public/q/kline"); };
    const int before = klines().size();

    index->selectPriceType(CoinSelectedPrice::INDEX);
    // Starts at -1 and is filled in by contractEntries, so the assertion fails if the shown
    // contract is not among the entries.
    int current = -1;
    const QStringList entries = index->contractEntries(&current);
    ASSERT_GE(current, 0);
    EXPECT_EQ(entries.at(current), QStringLiteral("BTCUSDT Perp"));
    index->selectContract(current);
    EXPECT_EQ(klines().size(), before) << "the shown contract and price kind ask nothing";

    index->selectPriceType(CoinSelectedPrice::MARK);
    // Waits for the new request and for a full set of rows, since the caption is read from the
    // first row.
    ASSERT_TRUE(page().waitFor([&] { return klines().size() == before + 1 && index->rows().size() == 1000; }));
    EXPECT_EQ(klines().last().query.queryItemValue(QStringLiteral("symbol")), QStringLiteral("btc_mark"));
    EXPECT_EQ(index->rows().first().toMap().value(QStringLiteral("caption")), QStringLiteral("Mark"));

    const int eth = entries.indexOf(QStringLiteral("ETHUSDT Perp"));
    ASSERT_GE(eth, 0);
    index->selectContract(eth);
    ASSERT_TRUE(page().waitFor([&] { return klines().size() == before + 2 && index->rows().size() == 1000; }));
    // The price kind survives a change of contract: "eth_mark", not the default "eth_index".
    EXPECT_EQ(klines().last().query.queryItemValue(QStringLiteral("symbol")), QStringLiteral("eth_mark"));
    EXPECT_EQ(index->contractName(), QStringLiteral("ETHUSDT"));
    EXPECT_EQ(list("futuresFundingRateList")->contractName(), QStringLiteral("BTCUSDT")) << "each tab has its own contract";
}

// Forces two answers to arrive in the opposite order of their requests and checks that the later
// choice wins.
TEST_P(FuturesInforsScreen, ALateIndexOfTheContractLeftNeverReplacesTheOneChosenAfterIt)
{
    ASSERT_TRUE(openPage(KlineMarketType::uType, "btc_usdt"));
    auto* index = qobject_cast<FuturesContractIndexListState*>(list("futuresContractIndexList"));
    ASSERT_TRUE(page().waitFor([&] { return index->rows().size() == 1000 && !index->allSymbolList().isEmpty(); }));
    const char* klines = "/v1/future-u/market/public/q/kline";
    const qsizetype before = asked(klines).size();
    int current = -1;
    const int eth = index->contractEntries(&current).indexOf(QStringLiteral("ETHUSDT Perp"));
    ASSERT_GE(eth, 0);

    // Bitcoin's mark series is on its way when Ether is chosen.
    sandbox().injectHttpFault(QString::fromLatin1(klines), SandboxHttpFault::held(1));
    index->selectPriceType(CoinSelectedPrice::MARK);
    // The hold covers one request. Waiting here makes sure Bitcoin's request takes it, so that
    // Ether's is answered at once.
    ASSERT_TRUE(page().waitFor([&] { return asked(klines).size() == before + 1; }));
    index->selectContract(eth);
    ASSERT_TRUE(page().waitFor([&] { return asked(klines).size() == before + 2 && index->rows().size() == 1000; }));
    // A copy of Ether's rows to compare with once the late answer is in. A row count would not do,
    // as both series have 1000 rows.
    const QVariantList ether = index->rows();

    // Read before the release; afterwards the late answer might already be counted and the wait
    // below would not end.
    const int answered = sandbox().answered(QString::fromLatin1(klines));
    EXPECT_EQ(sandbox().releaseHeld(QString::fromLatin1(klines)), 1);
    ASSERT_TRUE(page().waitFor([&] { return sandbox().answered(QString::fromLatin1(klines)) == answered + 1; }));
    // Being answered by the sandbox does not mean the page has handled the reply. Without
    // draining, the comparison could pass before the late rows had a chance to replace anything.
    drainSandboxRequests();
    EXPECT_EQ(index->rows(), ether) << "the late series is the contract left's";
    EXPECT_EQ(index->contractName(), QStringLiteral("ETHUSDT"));
}

// Uses a coin-margined contract, whose requests go to another path prefix than those of the USDT
// tests above.
TEST_P(FuturesInforsScreen, WithoutAnswersEveryTabKeepsItsPlaceholderRows)
{
    // The failing routes are set before the page opens, so that even the first requests get no
    // data.
    for (const char* path : {"/q/funding-rate-record", "/contract/risk-balance", "/q/kline", "/leverage/bracket/detail"})
        sandbox().addRoute("GET", QStringLiteral("/dapi/market/public") + QString::fromLatin1(path),
                           [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("down")); });
    ASSERT_TRUE(openPage(KlineMarketType::cType, "btc_usd"));
    for (const char* name : {"futuresFundingRateList", "futuresRiskFundList", "futuresContractIndexList",
                             "futuresTradingRulesList", "futuresRiskLimitsList"}) {
        auto* l = list(name);
        ASSERT_TRUE(l) << name;
        // The two flags differ: isLoading ends with the request, even a failed one, while
        // isWaitingLoad stays true as long as no data has come, which keeps the placeholders.
        ASSERT_TRUE(page().waitFor([&] { return !l->isLoading(); })) << name;
        EXPECT_TRUE(l->isWaitingLoad()) << name;
    }
    // The placeholder rows' stated insets: 16 at the sides; the trading rules' 10 above and below.
    const struct { const char* name; double height; double barX; } rows[] = {
        {"futuresRiskFundCellShimmer", 16 + 13 + 8 + 13 + 16 + 1, 16},
        {"futuresTradingRulesCellShimmer", 10 + 13 + 10 + 1, 16},
        {"futuresRiskLimitsCellShimmer", 16 + 13 + 8 + 13 + 16 + 1, 16},
    };
    // The heights add up to 67, 34 and 67, the final 1 in each sum included. The first child's x
    // is the side inset.
    for (const auto& r : rows) {
        QQuickItem* row = page().item(QString::fromLatin1(r.name));
        ASSERT_TRUE(row) << r.name;
        EXPECT_DOUBLE_EQ(row->implicitHeight(), r.height) << r.name;
        const QList<QQuickItem*> children = row->childItems();
        ASSERT_FALSE(children.isEmpty()) << r.name;
        EXPECT_DOUBLE_EQ(children.first()->x(), r.barX) << r.name;
    }
    page().settle();
    page().screenshot(shot("futures_infors_placeholder"));
    pageState()->setCurrentTab(4);
    page().settle();
    page().screenshot(shot("futures_infors_placeholder_limits"));
}

// Runs the TEST_P cases per page theme; the plain TEST cases above do not depend on a theme and
// run once.
INSTANTIATE_PAGE_THEMES(FuturesInforsScreen);

} // namespace
