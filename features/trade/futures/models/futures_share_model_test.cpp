/*
 * Checks the poster record at two levels. The table test calls fromPosition directly with a
 * fixture contract and position, so the texts, signs and fallbacks are tested without any state.
 * The fixture test fills the futures providers first and then goes through showShareDialogDelData,
 * covering the contract lookup and the choice of price as well.
 */
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/models/futures_share_model.h"
#include "features/trade/futures/notifier/futures_providers.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;

// Changing the contract type is enough to switch the title between "Perp" and "Delivery".
FuturesSymbolModel shareContract(const char* type = "PERPETUAL")
{
    FuturesSymbolModel m = btcUsdtPerpetualForTest();
    m.contractType = q(type);
    return m;
}

// Size and leverage stay those of the fixture, 20 contracts at 20X, and the expected texts rely on
// both.
FuturesPositionModel sharePosition(const char* side, const char* margin, const char* entry = "60000")
{
    FuturesPositionModel p = btcUsdtIsolatedLongForTest();
    p.positionSide = q(side);
    p.isolatedMargin = q(margin);
    p.entryPrice = q(entry);
    return p;
}

// One row: the inputs up to profit, then the texts expected from them. Numbers are strings so that
// empty and unreadable values fit in too.
struct ShareCase
{
    const char* name;
    KlineMarketType market;
    const char* side;
    const char* margin;
    const char* entry;
    const char* profit;
    const char* profitText;
    const char* rate;
    const char* entryText;
    const char* sideLeverage;
};

} // namespace

TEST(FuturesShareModelTest, PosterFiguresOfAPosition)
{
    // The entry 60000.06 is rounded to one decimal, 60,000.1. Profit and entry carry thousands
    // separators but the rate does not: -1234.5 on 60 is -2057.50%. The spot row loses its profit
    // text yet keeps its rate, 5 / 60 = 8.33%, since the market kind does not enter the rate.
    const ShareCase cases[] = {
        {"gain", KlineMarketType::uType, "LONG", "60", "60000.06", "12.3", "+12.30", "20.50%", "60,000.1", "Buy Long  |  20X"},
        {"loss keeps its own sign", KlineMarketType::uType, "SHORT", "60", "60000", "-1234.5", "-1,234.50", "-2057.50%", "60,000.0", "Sell Short  |  20X"},
        {"break-even gets a plus", KlineMarketType::simUType, "LONG", "60", "60000", "0", "+0.00", "0.00%", "60,000.0", "Buy Long  |  20X"},
        {"empty margin", KlineMarketType::uType, "LONG", "", "60000", "5", "+5.00", "0.00%", "60,000.0", "Buy Long  |  20X"},
        {"zero margin", KlineMarketType::uType, "LONG", "0", "60000", "5", "+5.00", "0.00%", "60,000.0", "Buy Long  |  20X"},
        {"unreadable entry", KlineMarketType::uType, "LONG", "60", "", "5", "+5.00", "8.33%", "--", "Buy Long  |  20X"},
        {"coin-margined precision", KlineMarketType::cType, "LONG", "0.5", "60000", "0.00123", "+0.0012", "0.25%", "60,000.0", "Buy Long  |  20X"},
        {"no profit text for spot", KlineMarketType::spot, "LONG", "60", "60000", "5", "--", "8.33%", "60,000.0", "Buy Long  |  20X"},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The profit is dereferenced unchecked, so each row needs one that parses.
        const FuturesShareModel m = FuturesShareModel::fromPosition(c.market, shareContract(), sharePosition(c.side, c.margin, c.entry),
                                                                    *Decimal::parse(c.profit));
        EXPECT_EQ(m.profitText, q(c.profitText));
        EXPECT_EQ(m.profitRateText, q(c.rate));
        EXPECT_EQ(m.entryPriceText, q(c.entryText));
        EXPECT_EQ(m.sideLeverageText, q(c.sideLeverage));
        EXPECT_EQ(m.positionSide, q(c.side));
        // USDT holds for the coin-margined row too: the settle coin comes from the contract, which
        // is the same in all rows, not from the market kind.
        EXPECT_EQ(m.settleCoin, q("USDT"));
        // Zero counts as not negative, matching the plus in its text.
        EXPECT_EQ(m.profitValue < 0, q(c.profit).startsWith('-'));
    }
    const FuturesShareModel shortOne = FuturesShareModel::fromPosition(KlineMarketType::uType, shareContract("DELIVERY"),
                                                                       sharePosition("SHORT", "60"), Decimal(1));
    EXPECT_EQ(shortOne.contractTitle, q("BTCUSDT Delivery"));
    EXPECT_EQ(shortOne.sideText(), q("Sell Short"));
    EXPECT_EQ(shortOne.leverageText(), q("20X"));
    EXPECT_EQ(FuturesShareModel::fromPosition(KlineMarketType::uType, shareContract(), sharePosition("LONG", "60"), Decimal(1)).contractTitle,
              q("BTCUSDT Perp"));
}

class FuturesShareStateTest : public TradeSocketTest
{
protected:
    // The providers are reached through free functions and outlive the fixture object, so values
    // left in them would leak into later tests.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeSocketTest::TearDown();
    }
};

TEST_F(FuturesShareStateTest, TheRecordTakesThePositionsOwnProfitAtTheMarkPrice)
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateAllSymbolList({shareContract()});
    n.updateSymbol(shareContract());
    // Mark and last price lie on opposite sides of the 60,000 entry: the mark gives +20 USDT, the
    // last price of 59,000 would give -20. A mix-up therefore flips the sign and cannot pass
    // unnoticed.
    n.updateAllMarkPriceList({FuturesPriceModel{q("btc_usdt"), q("61000"), 1, CoinSelectedPrice::MARK}});
    n.updateAllCoinTickerList({FuturesTickertModel::fromMap({{"s", q("btc_usdt")}, {"c", q("59000")}})});
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    // 20 contracts of 0.001 BTC, 1,000 above the entry: 20 USDT on a margin of 60.
    const FuturesShareModel m = showShareDialogDelData(KlineMarketType::uType, CoinSelectedPrice::NEW, sharePosition("LONG", "60"));
    EXPECT_EQ(m.profitText, q("+20.00"));
    EXPECT_EQ(m.profitRateText, q("33.33%"));
    EXPECT_DOUBLE_EQ(m.profitValue, 20.0);
    EXPECT_EQ(m.contractTitle, q("BTCUSDT Perp"));
}
