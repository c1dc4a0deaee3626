// Switching the K-line page between spot and futures from its drawer.
#include "features/trade/common/apis/config_repositories.h"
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

} // namespace
