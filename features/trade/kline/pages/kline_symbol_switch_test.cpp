// Switching the K-line page between spot and futures from its drawer.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(KLineMainPageState, TheDrawerSwitchesBetweenSpotAndFuturesClearingWhatWasShown)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    s.didReceiveTradeRecentDatas({TradeModel{1000, "10", "1", "eth_usdt", false}}, true, "eth_usdt");
    ASSERT_EQ(s.tradeRows().size(), 1);
    QSignalSpy switched(&s, &KLineMainPageState::symbolSwitched);
    s.changeSymbol("btc_usdt", true);
    EXPECT_EQ(s.marketType(), KlineMarketType::uType);
    EXPECT_TRUE(s.isFutures());
    EXPECT_EQ(s.symbol(), "btc_usdt");
    EXPECT_TRUE(s.tradeRows().isEmpty());
    EXPECT_EQ(s.lastPrice(), "--");
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0).at(0).toString(), "btc_usdt");
    // The same text under the other kind is another market.
    s.changeSymbol("btc_usdt", false);
    EXPECT_EQ(s.marketType(), KlineMarketType::spot);
    EXPECT_EQ(switched.count(), 2);
    s.changeSymbol("btc_usdt", false);
    EXPECT_EQ(switched.count(), 2);
}

using KlineFuturesTradesTest = TradeSandboxTest;

// A futures trade's quantity is a contract count: one that is no whole number drops that delivery.
TEST_F(KlineFuturesTradesTest, ATradeOfNoWholeContractCountLeavesTheRowsShown)
{
    FuturesMarketConfigRepository::resetForTest();
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    KLineMainPageState s;
    s.changeSymbol("btc_usdt", true);
    // The contract's table is read; the live follow is stopped so only these trades arrive.
    s.refresh();
    s.onInvisible();
    TickerModel quote;
    quote.symbol = "btc_usdt";
    quote.lastPrice = "65000";
    s.didReceiveTickerData(quote);
    s.didReceiveTradeRecentDatas({TradeModel{1000, "65000", "3", "btc_usdt", false}}, true, "btc_usdt");
    ASSERT_EQ(s.tradeRows().size(), 1);
    const QVariantMap shown = s.tradeRows().first().toMap();
    struct Case
    {
        const char* what;
        QList<TradeModel> trades;
        qsizetype rows;
    };
    const Case cases[] = {
        {"half a contract", {TradeModel{2000, "65001", "2.5", "btc_usdt", true}}, 1},
        {"one good and one bad", {TradeModel{3000, "65002", "4", "btc_usdt", true}, TradeModel{3001, "65002", "x", "btc_usdt", true}}, 1},
        {"no quantity counts as none", {TradeModel{4000, "65003", "", "btc_usdt", true}}, 2},
    };
    for (const Case& c : cases) {
        s.didReceiveTradeRecentDatas(c.trades, false, "btc_usdt");
        ASSERT_EQ(s.tradeRows().size(), c.rows) << c.what;
        EXPECT_EQ(s.tradeRows().last().toMap(), shown) << c.what;
    }
    EXPECT_EQ(s.tradeRows().first().toMap().value("amount").toDouble(), 0);
    FuturesMarketConfigRepository::resetForTest();
}

} // namespace
