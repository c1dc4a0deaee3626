/*
 * Passes small order books to recalculateDepthAmount and checks the text each level gets. One
 * message is reused with its inputs changed step by step: a valid price, a missing one, an
 * unreadable one, then a market that is not futures.
 */
#include "features/trade/futures/utils/futures_ws_helper.h"

#include <gtest/gtest.h>

namespace {
// The text x and the true flag are planted so the test can tell that both are replaced.
DepthItemModel level(const char* amount)
{
    return DepthItemModel{QStringLiteral("100"), QString::fromLatin1(amount), QStringLiteral("x"), 0.5, true};
}

TEST(FuturesDepthAmountTest, ContractsShownInTheChosenUnit)
{
    AppDepthComputeMessage m;
    m.marketType = KlineMarketType::uType;
    m.marketConfig = FuturesSymbolModel::fromMap({{"contractSize", 0.01}, {"quoteCoinDisplayPrecision", 2}});
    m.unitType = UnitType::usdtValue;
    m.lastPrice = QStringLiteral("200");
    // The second level is not a number; it must stay in the list and show 0.
    m.buyList = {level("12.9"), level("abc")};
    m.sellList = {level("10")};
    auto out = FuturesWSHelper::recalculateDepthAmount(m);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 2);
    EXPECT_EQ(out->at(0).size(), 2);
    EXPECT_EQ(out->at(1).size(), 1);
    EXPECT_EQ(out->at(0).at(0).amountAbbr, QStringLiteral("24")) << "12 contracts × 0.01 × 200";
    EXPECT_EQ(out->at(0).at(1).amountAbbr, QStringLiteral("0"));
    EXPECT_FALSE(out->at(0).at(0).isMine);
    EXPECT_EQ(out->at(0).at(0).amount, QStringLiteral("12.9"));

    // Without a last price both sides keep the contracts, bids included.
    m.lastPrice = QString();
    out = FuturesWSHelper::recalculateDepthAmount(m);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->at(0).at(0).amountAbbr, QStringLiteral("12.9"));
    EXPECT_EQ(out->at(1).at(0).amountAbbr, QStringLiteral("10"));

    m.lastPrice = QStringLiteral("x");
    EXPECT_FALSE(FuturesWSHelper::recalculateDepthAmount(m));

    // The valid price is restored first, so the market alone explains why contracts are shown.
    m.lastPrice = QStringLiteral("200");
    m.marketType = KlineMarketType::spot;
    EXPECT_EQ(FuturesWSHelper::recalculateDepthAmount(m)->at(1).at(0).amountAbbr, QStringLiteral("10"));
}
} // namespace
