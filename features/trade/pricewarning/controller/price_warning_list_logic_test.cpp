#include "features/trade/pricewarning/controller/price_warning_list_logic.h"

#include "common/network/network_fixture_test.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "common/service/currency_service.h"
#include "sandbox/src/price_warning/sandbox_price_warning.h"
#include "sandbox/src/sandbox_server.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

PriceWarningModel alert(qint64 id, qint64 symbolId, qint64 created, PriceWarningBizType biz = PriceWarningBizType::spot)
{
    PriceWarningModel a;
    a.id = id;
    a.symbolId = QString::number(symbolId);
    a.createdTime = QString::number(created);
    a.bizType = biz;
    a.price = QStringLiteral("1");
    return a;
}

SpotMarketData spotShowing(std::initializer_list<qint64> ids)
{
    QList<SpotMarketEntryPtr> entries;
    for (qint64 id : ids) {
        auto e = std::make_shared<SpotMarketEntry>();
        e->symbol.id = id;
        e->name = QStringLiteral("s%1_usdt").arg(id);
        entries.append(e);
    }
    SpotMarketData d;
    d.displaySymbols = SpotMarketEntryList(entries);
    d.allSymbols = d.displaySymbols;
    return d;
}

class PriceWarningListLogicTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
    }
    void TearDown() override
    {
        logic.onClose();
        NetworkTest::TearDown();
    }
    PriceWarningListLogic logic;
    void load()
    {
        // symbol 1 has alerts of 1000 and 3000, symbol 2 one of 2000; 999 is no longer listed
        logic.setWarningList({alert(11, 1, 1000), alert(21, 2, 2000), alert(13, 1, 3000), alert(99, 999, 4000),
                              alert(31, 1, 5000, PriceWarningBizType::future)});
        logic.onSpotData(spotShowing({2, 1, 5}));
    }
    QList<qint64> rowIds() const
    {
        QList<qint64> ids;
        for (const auto& r : logic.marketList())
            ids << r.symbolId;
        return ids;
    }
};

TEST_F(PriceWarningListLogicTest, RowsAreGroupedAndNewestFirst)
{
    load();
    EXPECT_EQ(rowIds(), (QList<qint64>{1, 2})) << "no row for a hidden symbol, newest alert first";
    const auto alerts = logic.alertsOf(logic.marketList().first());
    ASSERT_EQ(alerts.size(), 2) << "the futures alert on id 1 is not a spot alert";
    EXPECT_EQ(alerts[0].id, 13);
    EXPECT_TRUE(logic.marketList().first().isStar);
    logic.onTapSymbol(0);
    EXPECT_FALSE(logic.marketList().first().isStar);

    logic.setWarningList({alert(21, 2, 2000)});
    EXPECT_EQ(rowIds(), (QList<qint64>{2})) << "a reload drops rows without alerts";
}

TEST_F(PriceWarningListLogicTest, SelectAllMarksOnlyShownAlertsAndDeleteSendsThemAtOnce)
{
    signIn();
    load();
    logic.onManage();
    logic.selectedAll();
    EXPECT_TRUE(logic.allChecked());
    EXPECT_TRUE(logic.anyChecked());
    QList<qint64> ids = logic.checkedIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{11, 13, 21})) << "hidden alerts (999, the futures one) stay unmarked";
    for (const auto& a : logic.warningList())
        if (a.id == 99 || a.id == 31) {
            EXPECT_FALSE(a.checked.value_or(false)) << a.id;
        }

    // No confirmation: the manage bar's Delete sends at once.
    logic.deleteChecked();
    QTRY_COMPARE(sandbox().requests(PriceWarningRepository::deletePath).size(), 1);
    const auto sent = sandbox().requests(PriceWarningRepository::deletePath);
    ASSERT_EQ(sent.size(), 1);
    QStringList sentIds = sent[0].query.queryItemValue("ids").split(',');
    std::sort(sentIds.begin(), sentIds.end());
    EXPECT_EQ(sentIds, (QStringList{"11", "13", "21"}));
}

TEST_F(PriceWarningListLogicTest, MarksOfATileFollowItsRow)
{
    load();
    logic.onManage();
    logic.onTapItem(11);
    EXPECT_FALSE(logic.marketList().first().checked);
    EXPECT_TRUE(logic.anyChecked());
    logic.onTapItem(13);
    EXPECT_TRUE(logic.marketList().first().checked) << "every alert of the symbol marked marks its row";
    logic.onTapSymbol(1);
    EXPECT_TRUE(logic.allChecked());
    logic.onTapItem(13);
    EXPECT_FALSE(logic.marketList().first().checked);
    EXPECT_FALSE(logic.allChecked());
    logic.onManage();
    EXPECT_FALSE(logic.anyChecked()) << "leaving manage mode clears the marks";
    EXPECT_FALSE(logic.isManaging());
}

TEST_F(PriceWarningListLogicTest, ReloadKeepsWellFormedAlertsAndEndsManageWhenEmpty)
{
    signIn();
    await(logic.onRefresh());
    EXPECT_EQ(logic.warningList().size(), 5) << "the seeded alerts, the delisted one included";
    logic.onSpotData(spotShowing({1, 2}));
    logic.onManage();
    QList<qint64> all;
    for (const auto& a : logic.warningList())
        all << a.id;
    await(logic.deleteItems(all, true));
    EXPECT_TRUE(logic.warningList().isEmpty());
    EXPECT_FALSE(logic.isManaging());
}


// A header shows the price at its symbol's precision and, before the change, its value in the
// chosen fiat; with neither item every text is empty.
TEST_F(PriceWarningListLogicTest, HeadersShowThePriceAndItsFiatValue)
{
    CurrencyService* currency = Get::put(new CurrencyService(), {}, true);
    currency->setConvertMap(ConvertMap{{"usdt", {{"usd", Decimal::fromString("2")}}}});
    FiatCurrency usd;
    usd.symbol = QStringLiteral("USD");
    usd.sign = QStringLiteral("$");
    currency->setCurrentFiatCurrency(usd);

    PriceWarningRow future;
    future.bizType = PriceWarningBizType::future;
    future.future = FutureMarketEntry::fromJson({{"symbol", "eth_usdt"}, {"quoteCoin", "usdt"}, {"pricePrecision", 1}, {"id", 7}});
    FutureSymbolTicker t;
    t.c = Decimal::fromString("2048.189");
    t.r = Decimal::fromString("-0.0123");
    future.future->applyTicker(t, false);
    const PriceWarningHeader f = PriceWarningListLogic::headerOf(future);
    EXPECT_EQ(f.price, "2,048.1") << "the contract's precision, cut";
    EXPECT_EQ(f.fiat, "$4,096.20");
    EXPECT_EQ(f.change, "-1.23%");
    EXPECT_EQ(f.changeColor, "negative");
    EXPECT_EQ(priceWarningFutureId(future.future), 7);

    const QVariantMap none = PriceWarningListLogic::headerOf(PriceWarningRow{}).toMap();
    for (const char* key : {"pairText", "price", "fiat", "change"})
        EXPECT_EQ(none.value(key).toString(), "") << key;
    EXPECT_TRUE(waitFor([&] { return !currency->isRefreshing(); }));
}

// The change colour by sign; a flat day is the futures grey on a contract and the tertiary grey
// on a pair, as the market lists draw them.
TEST(PriceWarningHeaders, ChangeColourFollowsTheSignWithEachMarketsOwnGreyWhenFlat)
{
    struct Case { PriceWarningBizType biz; const char* rate; const char* color; };
    const Case cases[] = {
        {PriceWarningBizType::future, "0.02", "positive"},  {PriceWarningBizType::future, "-0.02", "negative"},
        {PriceWarningBizType::future, "0", "emptyGrey"},    {PriceWarningBizType::spot, "0.02", "positive"},
        {PriceWarningBizType::spot, "-0.02", "negative"},   {PriceWarningBizType::spot, "0", "textTertiary"},
    };
    for (const Case& c : cases) {
        PriceWarningRow row;
        row.bizType = c.biz;
        if (c.biz == PriceWarningBizType::future) {
            row.future = FutureMarketEntry::fromJson({{"symbol", "eth_usdt"}, {"quoteCoin", "usdt"}, {"pricePrecision", 1}, {"id", 7}});
            FutureSymbolTicker t;
            t.c = Decimal::fromString("2048");
            t.r = Decimal::fromString(c.rate);
            row.future->applyTicker(t, false);
        } else {
            row.spot = std::make_shared<SpotMarketEntry>();
            row.spot->symbol.symbol = QStringLiteral("eth_usdt");
            row.spot->symbol.changeRate = QString::fromLatin1(c.rate);
        }
        const PriceWarningHeader header = PriceWarningListLogic::headerOf(row);
        EXPECT_FALSE(header.change.isEmpty()) << c.rate;
        EXPECT_EQ(header.changeColor, c.color) << (row.future ? "future " : "spot ") << c.rate;
    }
    // No figure yet: the fixed grey, not a theme role.
    PriceWarningRow bare;
    bare.bizType = PriceWarningBizType::spot;
    bare.spot = std::make_shared<SpotMarketEntry>();
    bare.spot->symbol.symbol = QStringLiteral("eth_usdt");
    EXPECT_EQ(PriceWarningListLogic::headerOf(bare).changeColor, "#8E8D92");
}

} // namespace
