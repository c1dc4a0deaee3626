#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/decimal_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"
#include "features/trade/futures/models/math/futures_math.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"

#include <gtest/gtest.h>

namespace {
Decimal d(const char* t) { return Decimal::fromString(t); }
QString q(const char* t) { return QString::fromLatin1(t); }

FuturesSymbolModel contract(const char* symbol, bool usdt, double size, qint64 precision = 2)
{
    FuturesSymbolModel m;
    m.symbol = q(symbol);
    const QString s = m.symbol;
    m.baseCoin = s.section(QLatin1Char('_'), 0, 0);
    m.quoteCoin = s.section(QLatin1Char('_'), 1, 1);
    m.underlyingType = usdt ? q("U_BASED") : q("COIN_BASED");
    m.contractType = q("PERPETUAL");
    m.contractSize = size;
    m.pricePrecision = precision;
    m.initLeverage = 10;
    m.initPositionType = q("ISOLATED");
    return m;
}

FuturesPositionModel position(const char* symbol, const char* side, const char* size, const char* entry,
                              const char* margin, bool isolated, qint64 leverage = 10, bool bonus = false)
{
    FuturesPositionModel p;
    p.symbol = q(symbol);
    p.positionSide = q(side);
    p.positionSize = q(size);
    p.entryPrice = q(entry);
    p.isolatedMargin = q(margin);
    p.positionType = isolated ? q("ISOLATED") : q("CROSSED");
    p.leverage = leverage;
    p.welfareAccount = bonus;
    return p;
}

FuturesLeverageResult brackets(const char* symbol, std::initializer_list<std::pair<const char*, const char*>> tiers)
{
    FuturesLeverageResult r;
    r.symbol = q(symbol);
    for (const auto& [ceiling, rate] : tiers)
        r.leverageBrackets.append(FuturesLeverageModel{q("125"), q(ceiling), q(rate)});
    return r;
}

FuturesBalanceModel balance(const char* coin, const char* wallet, const char* available = "0")
{
    return FuturesBalanceModel{q(available), q(coin), q("0"), q("0"), q("0"), q(wallet)};
}

class FuturesMathTest : public ::testing::Test
{
protected:
    FuturesSateNotifier& n = futuresStateProvider(KlineMarketType::uType);
    void SetUp() override
    {
        n.updateAllSymbolList({contract("aaa_usdt", true, 0.01), contract("btc_usdt", true, 0.001, 1)});
        n.updateAllLeverList({brackets("aaa_usdt", {{"100", "0.01"}, {"500", "0.02"}})});
        priceTypeProvider().set(CoinSelectedPrice::MARK);
    }
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    void mark(const char* symbol, const char* p, KlineMarketType kind = KlineMarketType::uType)
    {
        futuresStateProvider(kind).updateMarkPrice(FuturesPriceModel{q(symbol), q(p), 0, CoinSelectedPrice::MARK});
    }
};

TEST_F(FuturesMathTest, IsolatedLiquidationBothSides)
{
    const auto isoLong = position("aaa_usdt", "LONG", "10", "200", "2", true);
    const auto isoShort = position("aaa_usdt", "SHORT", "10", "200", "2", true);
    FuturesPositionMath longMath(KlineMarketType::uType, isoLong);
    EXPECT_EQ(longMath.mathMaintainMarginsRate(), q("0.01"));
    EXPECT_EQ(longMath.mathMaintainMargins(), d("0.2"));
    EXPECT_EQ(longMath.mathForcePrice(), q("182.00"));
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, isoShort).mathForcePrice(), q("218.00"));
    // With more margin the price moves away.
    EXPECT_EQ(longMath.mathForcePrice(d("4")), q("162.00"));

    mark("aaa_usdt", "210");
    EXPECT_EQ(longMath.mathFloatProfit(), d("1"));
    EXPECT_EQ(longMath.mathProfitRate(), d("0.5"));
    EXPECT_EQ(longMath.mathMarginsRate(), safeQuotient(d("0.2"), d("3")));

    // Without brackets nothing can be said; above the top ceiling the top tier applies.
    const auto noBrackets = position("btc_usdt", "LONG", "10", "200", "2", true);
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, noBrackets).mathForcePrice(), q("--"));
    n.updateAllLeverList({brackets("aaa_usdt", {{"10", "0.03"}})});
    EXPECT_EQ(longMath.mathMaintainMargins(), d("0.6"));
}

TEST_F(FuturesMathTest, CrossLiquidationUsesTheSharedMargin)
{
    n.updateBalanceModelList({balance("usdt", "10")});
    // A long of 10 at 100 and one of 30 at 200: the mean is weighted by size (175), not 150.
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "100", "0", false),
                             position("aaa_usdt", "LONG", "30", "200", "0", false),
                             position("aaa_usdt", "LONG", "50", "100", "0", false, 10, true)});
    FuturesPositionMath m(KlineMarketType::uType, n.state().allPositionList.at(0));
    // Notionals 10 and 60: rates 0.01 each; MM = 0.1 + 0.6 = 0.7 (the bonus position stays apart).
    EXPECT_EQ(m.mathMaintainMargins_cross(), d("0.7"));
    // (0.01 × 40 × 175 − (10 − 0.7)) ÷ (0.01 × 40) = 151.75
    EXPECT_EQ(m.mathForcePrice(), q("151.75"));

    n.updateAllPositionList({position("aaa_usdt", "LONG", "100", "100", "0", false),
                             position("aaa_usdt", "SHORT", "100", "100", "0", false)});
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, n.state().allPositionList.at(0)).mathForcePrice(), q("--"));

    n.updateBalanceModelList({});
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "100", "0", false)});
    FuturesPositionMath none(KlineMarketType::uType, n.state().allPositionList.at(0));
    EXPECT_EQ(none.mathForcePrice(), q("--"));
    EXPECT_TRUE(none.mathMarginsRate().isZero());
}

TEST_F(FuturesMathTest, CoinCrossSumsTakeOnlyTheSameMarginCoin)
{
    FuturesSateNotifier& c = futuresStateProvider(KlineMarketType::cType);
    // "bt_usd" is settled in BT: a substring test on "btc_usd" would have counted it under BTC.
    c.updateAllSymbolList({contract("btc_usd", false, 100, 1), contract("bt_usd", false, 100, 1)});
    c.updateAllLeverList({brackets("btc_usd", {{"1000", "0.01"}}), brackets("bt_usd", {{"1000", "0.01"}})});
    c.updateAllPositionList({position("btc_usd", "LONG", "10", "20000", "0", false),
                             position("bt_usd", "LONG", "10", "1", "0", false)});
    c.updateBalanceModelList({balance("btc", "1")});
    mark("btc_usd", "20000", KlineMarketType::cType);
    mark("bt_usd", "2", KlineMarketType::cType);
    FuturesPositionMath m(KlineMarketType::cType, c.state().allPositionList.at(0));
    EXPECT_TRUE(m.mathFloatProfit(true).isZero()) << "the BT position's profit is not BTC's";
    EXPECT_EQ(m.mathMaintainMargins_cross(), d("0.0005"));
    // Long only: p = L·P ÷ (L·P ÷ E + B − MM) = 1000 ÷ (0.05 + 0.9995)
    EXPECT_EQ(m.mathForcePrice(), DecimalEx::formatString(safeQuotient(d("1000"), d("1.0495")), 1, RoundingMode::ceil));
    // Isolated coin-margined long: E·S·P ÷ (S·P + E·(m − MM)).
    const auto iso = position("btc_usd", "LONG", "10", "20000", "0.01", true);
    const Decimal mm = (safeQuotient((d("10") * d("100")), d("20000"))) * d("0.01");
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::cType, iso).mathForcePrice(),
              DecimalEx::formatString(safeQuotient((d("20000") * d("1000")), (d("1000") + d("20000") * (d("0.01") - mm))), 1,
                                      RoundingMode::ceil));
}

TEST_F(FuturesMathTest, RemovableMarginKeepsTheLeastMargin)
{
    auto p = position("aaa_usdt", "LONG", "10", "200", "5", true);
    FuturesSymbolModel s = contract("aaa_usdt", true, 0.01);
    s.liquidationFee = q("0");
    n.updateAllSymbolList({s});
    // Least margin: max(MM + V − 0.98·V, IM) = max(0.2 + 0.4, 2) = 2.
    n.updateTicker(FuturesTickertModel{q("aaa_usdt"), {}, q("210")});
    mark("aaa_usdt", "210");
    FuturesPositionMath m(KlineMarketType::uType, p);
    EXPECT_EQ(m._getMinPositionMargin(), d("2"));
    EXPECT_EQ(m.mathIsolatedCanReducedMargins(), d("3"));
    mark("aaa_usdt", "195"); // a loss of 0.5 at the worse price
    EXPECT_EQ(m.mathIsolatedCanReducedMargins(), d("2.5"));
    mark("aaa_usdt", "100");
    EXPECT_TRUE(m.mathIsolatedCanReducedMargins().isZero());
}

TEST_F(FuturesMathTest, OpenSizeByBalanceAndBracket)
{
    FuturesSymbolModel btc = contract("btc_usdt", true, 0.001, 1);
    auto math = FuturesMath::init(KlineMarketType::uType, btc, d("25000"), {}, {}, d("0.001"), d("0.0005"), d("100"));
    EXPECT_EQ(math->openLongAmounts(), d("39"));
    // A bracket of 1000 with a held long of 30 at 25000 leaves room for 10.
    n.updateAllLeverList({brackets("btc_usdt", {{"1000", "0.01"}})});
    n.updateAllPositionList({position("btc_usdt", "LONG", "30", "25000", "0", false, 10)});
    EXPECT_EQ(math->longRiskMaxValue(), d("10"));
    EXPECT_EQ(math->openLongAmounts(), d("10"));
    n.updateAllPositionList({position("btc_usdt", "LONG", "50", "25000", "0", false, 10)});
    EXPECT_TRUE(math->openLongAmounts().isZero()) << "a side above its bracket opens nothing";
    // A bracket that does not allow the leverage does not limit.
    n.updateAllLeverList({FuturesLeverageResult{q("btc_usdt"), {FuturesLeverageModel{q("5"), q("1000"), q("0.01")}}}});
    EXPECT_EQ(math->openLongAmounts(), d("39"));

    FuturesSymbolModel coin = contract("btc_usd", false, 100, 1);
    auto c = FuturesMath::init(KlineMarketType::cType, coin, d("25000"), d("3"), {}, d("100"), d("0.0005"),
                               d("0.05"));
    const Decimal amounts = c->openShortAmounts();
    EXPECT_FALSE(amounts.isInteger()) << "coin-margined maxima stay unrounded";
    EXPECT_EQ(amounts.integerPart(), d("124"));
    EXPECT_EQ(c->openShortMargins(), safeQuotient((safeQuotient((d("3") * d("100")), d("25000"))), d("10")));
}

TEST_F(FuturesMathTest, ProspectiveOrderLiquidation)
{
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.01)});
    n.updateSymbol(contract("aaa_usdt", true, 0.01));
    n.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("200"), .countInputValue = q("10"),
             .unitType = UnitType::cont});
    const FuturesLiquidatePriceMath iso(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {},
                                        n.state().symbolM);
    EXPECT_EQ(iso._openAvgPrice(), d("200"));
    EXPECT_EQ(iso.mathLiquidatePrice(), q("182.00"));

    FuturesSymbolModel cross = contract("aaa_usdt", true, 0.01);
    cross.initPositionType = q("CROSSED");
    n.updateSymbol(cross);
    n.updateAllSymbolList({cross});
    n.updateBalanceModelList({balance("usdt", "10")});
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {}, cross)
                  .mathLiquidatePrice(),
              q("102.00"));
    n.updateBalanceModelList({balance("usdt", "100")});
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {}, cross)
                  .mathLiquidatePrice(),
              q("--"));
    // A cross short as large as the long already held nets to nothing.
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "100", "0", false)});
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::SHORT, {}, cross)
                  .mathLiquidatePrice(),
              q("--"));

    // Averaging into a long of 10 at 100 with 10 at 200.
    const auto held = position("aaa_usdt", "LONG", "10", "100", "1", true);
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, held, cross)
                  ._openAvgPrice(),
              d("150"));
    FuturesSateNotifier& c = futuresStateProvider(KlineMarketType::cType);
    FuturesSymbolModel coin = contract("aaa_usd", false, 100);
    c.updateSymbol(coin);
    c.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("200"), .countInputValue = q("10"),
             .unitType = UnitType::cont});
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::cType, d("2"), LongShortDirection::LONG, held, coin)
                  ._openAvgPrice(),
              safeQuotient(d("20"), d("0.15")));
    // Brackets not loaded: nothing to show.
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::cType, d("2"), LongShortDirection::LONG, {}, coin)
                  .mathLiquidatePrice(),
              q("--"));
}

TEST_F(FuturesMathTest, OrderFormDerivedValues)
{
    FuturesSymbolModel btc = contract("btc_usdt", true, 0.001, 1);
    btc.marketTakeBound = 0.05;
    btc.minStepPrice = 0.5;
    btc.takerFee = 0.0005;
    n.updateSymbol(btc);
    n.updateTicker(FuturesTickertModel{q("btc_usdt"), {}, q("20500")});
    n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q("20000"), 0, CoinSelectedPrice::MARK});
    const FuturesState& s = n.state();
    EXPECT_EQ(FuturesSateNotifierEx::getMathPrice(s, LongShortDirection::LONG), q("21000.00"));
    EXPECT_EQ(StringDecimal::decimal(FuturesSateNotifierEx::getMathPrice(s, LongShortDirection::SHORT)), d("20500"));
    n.apply({.orderSide = PositionDirection::CLOSE});
    EXPECT_EQ(FuturesSateNotifierEx::getMathPrice(n.state(), LongShortDirection::LONG), q("20500"));
    n.apply({.orderSide = PositionDirection::OPEN});

    EXPECT_EQ(FuturesSateNotifierEx::getMathTakerFee(n.state()), d("0.0005"));
    n.updateStepRateM(FuturesUserStepRateModel{q("0.0004")});
    EXPECT_EQ(FuturesSateNotifierEx::getMathTakerFee(n.state()), d("0.0004"));

    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("100.2")), q("100.5"));
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("100.5")), q("100.5"));
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("0")), QString());
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("1,000.3")), q("1000.5"));

    // Slider shares of a maximum: 100 USDT buys 39 at 21000 × 0.001 × (0.1 + 0.0004)... at least 1.
    n.updateBalanceModelList({balance("usdt", "100", "100")});
    const qint64 max = FuturesSateNotifierEx::getMaxOpenOrCloseZhang(n.state(), LongShortDirection::LONG);
    EXPECT_EQ(max, (safeQuotient(d("100"), (d("21") * (d("0.1") + d("0.0004"))))).integerPart().toInt64().value());
    n.apply({.sliderValue = 25});
    EXPECT_EQ(FuturesSateNotifierEx::getZhang(n.state(), LongShortDirection::LONG), max / 4);
    n.apply({.sliderValue = 1});
    EXPECT_EQ(FuturesSateNotifierEx::getZhang(n.state(), LongShortDirection::LONG), 1);
    EXPECT_TRUE(FuturesSateNotifierEx::isShowLiquidatePrice(n.state()));
    n.apply({.orderType = FuturesOrderType::TRIGGER});
    EXPECT_FALSE(FuturesSateNotifierEx::isShowLiquidatePrice(n.state()));

    EXPECT_EQ(FuturesDataCenter::getRealAvailableBalance(KlineMarketType::uType, 2, btc), q("100.00"));
    EXPECT_EQ(FuturesDataCenter::getRealAvailableBalance(KlineMarketType::uType, 2, contract("eth_btc", false, 1)),
              q("0"));
}

TEST_F(FuturesMathTest, DataCentreLookups)
{
    n.updateAllPositionList({position("aaa_usdt", "LONG", "3", "1", "0", true, 10, true)});
    EXPECT_EQ(FuturesDataCenter::getSymbolModel(KlineMarketType::uType, q("AAA_USDT")).symbol, q("aaa_usdt"));
    EXPECT_TRUE(FuturesDataCenter::getSymbolModel(KlineMarketType::uType, q("zzz")).symbol.isEmpty());
    EXPECT_TRUE(FuturesDataCenter::getLeverList(KlineMarketType::uType, q("AAA_USDT")).isEmpty()) << "exact";
    EXPECT_FALSE(FuturesDataCenter::isHavePosition(KlineMarketType::uType, q("aaa_usdt"))) << "bonus only";
    EXPECT_EQ(FuturesDataCenter::getPositionList(KlineMarketType::uType, q("AAA_usdt")).size(), 1);
    EXPECT_TRUE(FuturesDataCenter::getPositionModel(KlineMarketType::uType, LongShortDirection::LONG, q("aaa_usdt"))
                    .symbol.isEmpty());
    EXPECT_EQ(FuturesDataCenter::getMathPrice(KlineMarketType::uType, q("aaa_usdt")), q("0"));
}

TEST_F(FuturesMathTest, FiguresFollowEveryReplacedListAndPrice)
{
    n.updateBalanceModelList({balance("usdt", "1000")});
    const FuturesPositionModel iso = position("aaa_usdt", "LONG", "10", "200", "2", true);
    n.updateAllPositionList({iso});
    const FuturesPositionMath m(KlineMarketType::uType, iso);
    EXPECT_EQ(m.mathForcePrice(), q("182.00"));
    n.updateAllLeverList({brackets("aaa_usdt", {{"10", "0.02"}})}); // above every ceiling: the top rate
    EXPECT_EQ(m.mathForcePrice(), q("184.00"));
    mark("aaa_usdt", "210");
    EXPECT_EQ(m.mathFloatProfit_isolated(), d("1"));
    mark("aaa_usdt", "220");
    EXPECT_EQ(m.mathFloatProfit_isolated(), d("2"));
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.02)});
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, iso).mathForcePrice(), q("194.00"));
    const FuturesPositionModel cross = position("aaa_usdt", "SHORT", "5", "200", "1", false);
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, cross).mathMaintainMargins_cross(), Decimal());
    n.updateAllPositionList({iso, cross});
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, cross).mathMaintainMargins_cross(), d("0.4"));
}
} // namespace
