/*
 * Checks the futures arithmetic (liquidation prices, margins, profits, order sizes and order form
 * prices) against figures worked out by hand. Small builders turn short literals into contracts,
 * positions, brackets and balances; the tests push these through the shared state notifiers, and
 * the math objects read them back when asked for a figure. Order therefore matters inside a test:
 * lists and prices have to be in the state before the figure that depends on them is read. Two of
 * the later tests compare instead of using fixed numbers: figures read through the index against
 * those of a contract passed in, and cross sums against a position-by-position walk. The fixture
 * resets the shared state after each test.
 */
#include "common/market/decimal_ext.h"
#include "features/trade/common/decimal_fixture_test.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"
#include "features/trade/futures/models/math/futures_math.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/models/math/futures_risk_index.h"
#include "features/trade/futures/notifier/futures_providers.h"

#include <cstring>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using test_decimal::d;

// Builds a perpetual contract whose coins come from the symbol itself: "btc_usdt" gives base btc
// and quote usdt. The defaults are isolated margin at leverage 10, so a test about cross orders
// has to change initPositionType, and one about fees or price steps has to set those fields. The
// precision decides how many decimals an expected price text carries: 2 gives "182.00".
FuturesSymbolModel contract(const char* symbol, bool usdt, double size, qint64 precision = 2)
{
    FuturesSymbolModel m;
    m.symbol = q(symbol);
    const QString s = m.symbol;
    // Sections are cut at the underscore and counted from 0, so a third part, as in
    // "btc_usd_0628", lands in neither coin.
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

// Sizes, prices and margins are passed as text, so a value such as 0.0001234 reaches the math
// without a detour through double. The margin is stored for cross positions as well, where most
// callers give "0". The last flag marks a position of the bonus account, which the tests treat
// apart from the ordinary one.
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

// Each tier is a pair of notional ceiling and maintenance rate, kept in the order given. The
// maximum leverage is fixed at 125, above the leverages used with this helper, so it never rules a
// tier out; tests where leverage selects the bracket build FuturesLeverageModel directly.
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
    // The fields are filled by position: available amount, coin, three zeros, then the wallet.
    // Available and wallet are both text, so swapping them would still compile.
    return FuturesBalanceModel{q(available), q(coin), q("0"), q("0"), q("0"), q(wallet)};
}

// Gives each test the same starting state: two USDT contracts, brackets for aaa_usdt alone, and
// profits taken at the mark price. The notifiers are reached through provider functions and
// outlive a single test, so whatever a test pushes has to be undone afterwards.
class FuturesMathTest : public ::testing::Test
{
protected:
    // The USDT-margined notifier. Coin-margined tests fetch their own with cType, and nothing
    // pushed into one market is meant to show up in the other.
    FuturesSateNotifier& n = futuresStateProvider(KlineMarketType::uType);
    void SetUp() override
    {
        // btc_usdt is a known contract but gets no brackets here, which is what the tests for
        // missing brackets and for unlimited order sizes rely on.
        n.updateAllSymbolList({contract("aaa_usdt", true, 0.01), contract("btc_usdt", true, 0.001, 1)});
        n.updateAllLeverList({brackets("aaa_usdt", {{"100", "0.01"}, {"500", "0.02"}})});
        // With the mark selected, a test needs to push just a mark price to obtain a profit; a
        // latest price matters where the code looks at both.
        priceTypeProvider().set(CoinSelectedPrice::MARK);
    }
    // Without these resets the positions, balances and prices of one test would enter the sums of
    // the next, and the results would depend on the order in which tests run.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    // Pushes a mark price into the market named by kind. The default is the USDT market, so a
    // coin-margined symbol needs cType spelled out, or its price goes to the wrong notifier.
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
    // The notional is 10 × 0.01 × 200 = 20, below the first ceiling of 100, so the rate is 0.01
    // and the maintenance margin 0.2.
    EXPECT_EQ(longMath.mathMaintainMargins(), d("0.2"));
    // The price may fall until the margin is down to the maintenance: (2 − 0.2) ÷ (10 × 0.01) =
    // 18, hence 200 − 18 = 182 for the long and 200 + 18 = 218 for the short.
    EXPECT_EQ(longMath.mathForcePrice(), q("182.00"));
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, isoShort).mathForcePrice(), q("218.00"));
    // With more margin the price moves away.
    EXPECT_EQ(longMath.mathForcePrice(d("4")), q("162.00"));

    mark("aaa_usdt", "210");
    // A rise of 10 on 0.1 coin earns 1, which is half of the margin of 2.
    EXPECT_EQ(longMath.mathFloatProfit(), d("1"));
    EXPECT_EQ(longMath.mathProfitRate(), d("0.5"));
    // Maintenance over margin plus profit, 0.2 ÷ (2 + 1). The quotient does not terminate, so the
    // expected value goes through the same division and is cut at the same digit.
    EXPECT_EQ(longMath.mathMarginsRate(), safeQuotient(d("0.2"), d("3")));

    // Without brackets nothing can be said; above the top ceiling the top tier applies.
    const auto noBrackets = position("btc_usdt", "LONG", "10", "200", "2", true);
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, noBrackets).mathForcePrice(), q("--"));
    n.updateAllLeverList({brackets("aaa_usdt", {{"10", "0.03"}})});
    // The notional of 20 lies above the sole ceiling of 10, so 20 × 0.03 = 0.6. The math object
    // was made before the brackets were replaced and still answers from the new ones.
    EXPECT_EQ(longMath.mathMaintainMargins(), d("0.6"));
}

TEST_F(FuturesMathTest, CrossLiquidationUsesTheSharedMargin)
{
    n.updateBalanceModelList({balance("usdt", "10")});
    // A long of 10 at 100 and one of 30 at 200: the mean is weighted by size (175), not 150.
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "100", "0", false),
                             position("aaa_usdt", "LONG", "30", "200", "0", false),
                             position("aaa_usdt", "LONG", "50", "100", "0", false, 10, true)});
    // The position is taken from the state, since the cross sums run over the positions held
    // there. The list has to be filled first, as at(0) needs an element.
    FuturesPositionMath m(KlineMarketType::uType, n.state().allPositionList.at(0));
    // Notionals 10, 60 and the bonus position's 50: rates 0.01 each; MM = 0.1 + 0.6 + 0.5 = 1.2.
    EXPECT_EQ(m.mathMaintainMargins_cross(), d("1.2"));
    // The liquidation counts the ordinary account alone: MM 0.7, and
    // (0.01 × 40 × 175 − (10 − 0.7)) ÷ (0.01 × 40) = 151.75
    EXPECT_EQ(m.accountMaintain(), d("0.7"));
    EXPECT_EQ(m.mathForcePrice(), q("151.75"));

    // Long and short of equal size leave a net size of 0, which is the divisor of the cross
    // formula, so no price can be given.
    n.updateAllPositionList({position("aaa_usdt", "LONG", "100", "100", "0", false),
                             position("aaa_usdt", "SHORT", "100", "100", "0", false)});
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, n.state().allPositionList.at(0)).mathForcePrice(), q("--"));

    // With no balance for the margin coin there is no shared margin to measure against: the price
    // is the placeholder and the margin rate is zero.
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
    // The mark equals the entry price of the BTC position, so its own profit is exactly zero. The
    // BT position does gain, from 1 to 2, and any of that leaking into the sum would make the next
    // check fail.
    mark("btc_usd", "20000", KlineMarketType::cType);
    mark("bt_usd", "2", KlineMarketType::cType);
    FuturesPositionMath m(KlineMarketType::cType, c.state().allPositionList.at(0));
    EXPECT_TRUE(m.mathFloatProfit(true).isZero()) << "the BT position's profit is not BTC's";
    // Coin-margined notionals are in the coin: 10 × 100 ÷ 20000 = 0.05 BTC, and at a rate of 0.01
    // that is 0.0005.
    EXPECT_EQ(m.mathMaintainMargins_cross(), d("0.0005"));
    // Long only: p = L·P ÷ (L·P ÷ E + B − MM) = 1000 ÷ (0.05 + 0.9995)
    EXPECT_EQ(m.mathForcePrice(), DecimalEx::formatString(safeQuotient(d("1000"), d("1.0495")), 1, RoundingMode::ceil));
    // Isolated coin-margined long: E·S·P ÷ (S·P + E·(m − MM)).
    const auto iso = position("btc_usd", "LONG", "10", "20000", "0.01", true);
    const Decimal mm = (safeQuotient((d("10") * d("100")), d("20000"))) * d("0.01");
    // With mm = 0.0005 this is 20,000,000 ÷ (1000 + 20000 × 0.0095) = 20,000,000 ÷ 1190, about
    // 16806.72, which rounds up to 16806.8.
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::cType, iso).mathForcePrice(),
              DecimalEx::formatString(safeQuotient((d("20000") * d("1000")), (d("1000") + d("20000") * (d("0.01") - mm))), 1,
                                      RoundingMode::ceil));
}

TEST_F(FuturesMathTest, RemovableMarginKeepsTheLeastMargin)
{
    auto p = position("aaa_usdt", "LONG", "10", "200", "5", true);
    FuturesSymbolModel s = contract("aaa_usdt", true, 0.01);
    // A zero fee leaves the least margin with round numbers; the effect of the fee is covered by
    // the table in LeastIsolatedMarginDividesTheNotionalShareLast.
    s.liquidationFee = q("0");
    n.updateAllSymbolList({s});
    // Least margin: max(MM + V − 0.98·V, IM) = max(0.2 + 0.4, 2) = 2.
    n.updateTicker(FuturesTickertModel{.c = q("210"), .s = q("aaa_usdt")});
    mark("aaa_usdt", "210");
    FuturesPositionMath m(KlineMarketType::uType, p);
    EXPECT_EQ(m._getMinPositionMargin(), d("2"));
    // Both prices stand at 210, a profit of 1, yet 5 − 2 = 3 is all that can be taken out:
    // unrealised gains do not add to the removable margin.
    EXPECT_EQ(m.mathIsolatedCanReducedMargins(), d("3"));
    // The latest price stays at 210 while the mark drops, so the loss comes from the mark: (195 −
    // 200) × 0.1 = −0.5, and 5 − 0.5 − 2 = 2.5.
    mark("aaa_usdt", "195"); // a loss of 0.5 at the worse price
    EXPECT_EQ(m.mathIsolatedCanReducedMargins(), d("2.5"));
    // At 100 the loss is 10, and 5 − 10 − 2 = −7 is held at zero: the result is an amount to
    // withdraw and cannot be negative.
    mark("aaa_usdt", "100");
    EXPECT_TRUE(m.mathIsolatedCanReducedMargins().isZero());
}

TEST_F(FuturesMathTest, OpenSizeByBalanceAndBracket)
{
    FuturesSymbolModel btc = contract("btc_usdt", true, 0.001, 1);
    auto math = FuturesMath::init(KlineMarketType::uType, btc, d("25000"), {}, {}, d("0.001"), d("0.0005"), d("100"));
    // One contract is worth 25000 × 0.001 = 25 and costs 25 × (0.1 + 0.0005) = 2.5125 including
    // the fee. 100 ÷ 2.5125 is 39.8, cut down to 39 whole contracts.
    EXPECT_EQ(math->openLongAmounts(), d("39"));
    // A bracket of 1000 with a held long of 30 at 25000 leaves room for 10.
    n.updateAllLeverList({brackets("btc_usdt", {{"1000", "0.01"}})});
    n.updateAllPositionList({position("btc_usdt", "LONG", "30", "25000", "0", false, 10)});
    // The long held uses 30 × 25 = 750 of the 1000, and the remaining 250 pays for 10 contracts.
    // That is less than the 39 the balance allows, so the bracket decides.
    EXPECT_EQ(math->longRiskMaxValue(), d("10"));
    EXPECT_EQ(math->openLongAmounts(), d("10"));
    // 50 × 25 = 1250 is already over the ceiling of 1000. The negative room has to end as zero,
    // not as a negative order size.
    n.updateAllPositionList({position("btc_usdt", "LONG", "50", "25000", "0", false, 10)});
    EXPECT_TRUE(math->openLongAmounts().isZero()) << "a side above its bracket opens nothing";
    // A bracket that does not allow the leverage does not limit.
    n.updateAllLeverList({FuturesLeverageResult{q("btc_usdt"), {FuturesLeverageModel{q("5"), q("1000"), q("0.01")}}}});
    EXPECT_EQ(math->openLongAmounts(), d("39"));

    FuturesSymbolModel coin = contract("btc_usd", false, 100, 1);
    // Here the balance is 0.05 coin, and the 3 is the order size that openShortMargins works from.
    auto c = FuturesMath::init(KlineMarketType::cType, coin, d("25000"), d("3"), {}, d("100"), d("0.0005"),
                               d("0.05"));
    const Decimal amounts = c->openShortAmounts();
    EXPECT_FALSE(amounts.isInteger()) << "coin-margined maxima stay unrounded";
    // 0.05 × 25000 ÷ 100 = 12.5 contracts at full value; divided by 0.1 + 0.0005 that is about
    // 124.38. Just the whole part is compared, because the fraction is kept.
    EXPECT_EQ(amounts.integerPart(), d("124"));
    // The margin follows the entered size and not the maximum: 3 × 100 ÷ 25000 = 0.012 coin, and a
    // tenth of it at leverage 10 is 0.0012.
    EXPECT_EQ(c->openShortMargins(), safeQuotient((safeQuotient((d("3") * d("100")), d("25000"))), d("10")));
}

// Long and short figures differ in every input here (size, leverage, bracket), so a side that read
// the other's position, or the bonus one with its leverage of 50, would give a visibly different
// number.
TEST_F(FuturesMathTest, EachSideReadsOnlyItsOwnPositionLeverageAndBracket)
{
    FuturesSymbolModel btc = contract("btc_usdt", true, 0.001, 1);
    auto math = FuturesMath::init(KlineMarketType::uType, btc, d("25000"), {}, {}, d("0.001"), d("0.0005"), d("100"));
    // Leverage 10 is allowed by both brackets, 20 only by the 1000 one.
    n.updateAllLeverList({FuturesLeverageResult{
        q("btc_usdt"), {FuturesLeverageModel{q("20"), q("1000"), q("0.01")}, FuturesLeverageModel{q("10"), q("5000"), q("0.02")}}}});
    n.updateAllPositionList({position("btc_usdt", "LONG", "9", "25000", "0", false, 50, true),
                             position("btc_usdt", "LONG", "2", "25000", "0", false, 0),
                             position("btc_usdt", "SHORT", "4", "25000", "0", false, 20)});
    EXPECT_EQ(math->longPosition().positionSize, q("2")) << "the bonus long is not the side's position";
    EXPECT_EQ(math->shortPosition().positionSize, q("4"));
    EXPECT_EQ(math->longLever(), d("10")) << "leverage 0 takes the contract's initial one";
    EXPECT_EQ(math->shortLever(), d("20"));
    // When several brackets admit the leverage, the largest ceiling counts: 10 fits both, so the
    // long gets 5000, while 20 fits the first alone and leaves the short with 1000.
    EXPECT_EQ(math->longLeverMaxNominal(), std::optional<Decimal>(d("5000")));
    EXPECT_EQ(math->shortLeverMaxNominal(), std::optional<Decimal>(d("1000")));
    // (5000 − 2 × 25000 × 0.001) | 25 and (1000 − 4 × 25000 × 0.001) | 25.
    EXPECT_EQ(math->longRiskMaxValue(), d("198"));
    EXPECT_EQ(math->shortRiskMaxValue(), d("36"));
}

// Liquidation prices of an order not yet placed. The order's price and size come from the form
// state, so they have to be applied to the notifier before the math is asked; the margin, the
// direction, the position held and the contract are passed in.
TEST_F(FuturesMathTest, ProspectiveOrderLiquidation)
{
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.01)});
    n.updateSymbol(contract("aaa_usdt", true, 0.01));
    n.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("200"), .countInputValue = q("10"),
             .unitType = UnitType::cont});
    const FuturesLiquidatePriceMath iso(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {},
                                        n.state().symbolM);
    // With no position held, the average price is just the order's limit price.
    EXPECT_EQ(iso._openAvgPrice(), d("200"));
    // Same numbers as an open isolated long of 10 at 200 with margin 2, and the same result: 200 −
    // (2 − 0.2) ÷ 0.1 = 182.
    EXPECT_EQ(iso.mathLiquidatePrice(), q("182.00"));

    FuturesSymbolModel cross = contract("aaa_usdt", true, 0.01);
    cross.initPositionType = q("CROSSED");
    n.updateSymbol(cross);
    n.updateAllSymbolList({cross});
    n.updateBalanceModelList({balance("usdt", "10")});
    // In cross mode the wallet takes the place of the order's margin: (20 − (10 − 0.2)) ÷ 0.1 =
    // 102.
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {}, cross)
                  .mathLiquidatePrice(),
              q("102.00"));
    // With a wallet of 100 the formula gives (20 − 99.8) ÷ 0.1 = −798. A price below zero cannot
    // be reached, so the placeholder is shown.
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
    // USDT contracts average by size: (10 × 100 + 10 × 200) ÷ 20 = 150.
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, held, cross)
                  ._openAvgPrice(),
              d("150"));
    FuturesSateNotifier& c = futuresStateProvider(KlineMarketType::cType);
    FuturesSymbolModel coin = contract("aaa_usd", false, 100);
    c.updateSymbol(coin);
    c.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("200"), .countInputValue = q("10"),
             .unitType = UnitType::cont});
    // Coin-margined contracts have a fixed money value, so the average is harmonic: 20 ÷ (10 ÷ 100
    // + 10 ÷ 200) = 20 ÷ 0.15, about 133.33 where plain averaging would give 150.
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
    // Mark and latest price are set apart on purpose, 20000 and 20500, so each expected price
    // shows which of the two it came from.
    n.updateTicker(FuturesTickertModel{.c = q("20500"), .s = q("btc_usdt")});
    n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q("20000"), 0, CoinSelectedPrice::MARK});
    const FuturesState& s = n.state();
    // An opening long is priced at the mark raised by the bound, 20000 × 1.05 = 21000, while the
    // opening short comes out at the latest price. The second check compares by value, so it does
    // not depend on how many decimals the text has.
    EXPECT_EQ(FuturesSateNotifierEx::getMathPrice(s, LongShortDirection::LONG), q("21000.00"));
    EXPECT_EQ(StringDecimal::decimal(FuturesSateNotifierEx::getMathPrice(s, LongShortDirection::SHORT)), d("20500"));
    // When closing, the bound plays no part and the long side is priced at the latest price too.
    // The side is set back to OPEN below, because the size checks further down are about opening.
    n.apply({.orderSide = PositionDirection::CLOSE});
    EXPECT_EQ(FuturesSateNotifierEx::getMathPrice(n.state(), LongShortDirection::LONG), q("20500"));
    n.apply({.orderSide = PositionDirection::OPEN});

    EXPECT_EQ(FuturesSateNotifierEx::getMathTakerFee(n.state()), d("0.0005"));
    // The contract's taker fee serves until a rate for the user arrives; from then on that rate
    // wins, and it also enters the maximum size computed below.
    n.updateStepRateM(FuturesUserStepRateModel{q("0.0004")});
    EXPECT_EQ(FuturesSateNotifierEx::getMathTakerFee(n.state()), d("0.0004"));

    // Prices are raised to the next multiple of the step 0.5: 100.2 becomes 100.5, and a price
    // already on a step stays. Zero yields an empty text, and grouping commas in the input are
    // accepted but not returned.
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("100.2")), q("100.5"));
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("100.5")), q("100.5"));
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("0")), QString());
    EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("1,000.3")), q("1000.5"));
    {
        // No step: one unit of the last price digit, so a price is raised, never emptied.
        FuturesSymbolModel noStep = n.state().symbolM;
        // A step of 0 cannot be used as a divisor, so the step falls back on the precision: 2
        // decimals give 0.01. With this contract's one decimal, 100.2 is already on a step and
        // comes back as it is.
        noStep.minStepPrice = 0;
        n.updateSymbol(noStep);
        const int precision = int(noStep.pricePrecision);
        const QString at = DecimalEx::formatString(d("100.2"), precision);
        EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("100.2")), removeGroupingSeparator(at));
        EXPECT_EQ(FuturesSateNotifierEx::getFinalStepPrice(n.state(), q("0")), QString());
        EXPECT_EQ(FuturesSateNotifierEx::priceStep(Decimal(), 2), d("0.01"));
        EXPECT_EQ(FuturesSateNotifierEx::priceStep(d("0.5"), 2), d("0.5"));
        // Puts the contract with its real step back, since the checks after this block read the
        // same shared state.
        n.updateSymbol(btc);
    }

    // Slider shares of a maximum: 100 USDT buys 39 at 21000 × 0.001 × (0.1 + 0.0004)... at least 1.
    n.updateBalanceModelList({balance("usdt", "100", "100")});
    const qint64 max = FuturesSateNotifierEx::getMaxOpenOrCloseZhang(n.state(), LongShortDirection::LONG);
    // One contract costs 21 × 0.1004 = 2.1084, and 100 ÷ 2.1084 is about 47.4, so the maximum is
    // 47. No brackets are loaded for btc_usdt, so the balance alone limits it.
    EXPECT_EQ(max, (safeQuotient(d("100"), (d("21") * (d("0.1") + d("0.0004"))))).integerPart().toInt64().value());
    n.apply({.sliderValue = 25});
    // A quarter of 47 is 11.75 and is cut to 11, as the integer division on the right does.
    EXPECT_EQ(FuturesSateNotifierEx::getZhang(n.state(), LongShortDirection::LONG), max / 4);
    n.apply({.sliderValue = 1});
    // One percent of 47 is less than a contract. A slider that has been moved still has to give an
    // order that can be placed, so the size is raised to 1.
    EXPECT_EQ(FuturesSateNotifierEx::getZhang(n.state(), LongShortDirection::LONG), 1);
    EXPECT_TRUE(FuturesSateNotifierEx::isShowLiquidatePrice(n.state()));
    n.apply({.orderType = FuturesOrderType::TRIGGER});
    EXPECT_FALSE(FuturesSateNotifierEx::isShowLiquidatePrice(n.state()));

    EXPECT_EQ(FuturesDataCenter::getRealAvailableBalance(KlineMarketType::uType, 2, btc), q("100.00"));
    // The balance list holds usdt and nothing else, so this contract finds no balance and gets a
    // bare "0", without the two decimals asked for.
    EXPECT_EQ(FuturesDataCenter::getRealAvailableBalance(KlineMarketType::uType, 2, contract("eth_btc", false, 1)),
              q("0"));
}

// Pins which lookups ignore letter case and which skip the bonus account. Contracts and position
// lists are found under any case, while brackets need the exact symbol. The position list includes
// the bonus long; isHavePosition and getPositionModel act as if it were not there.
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
    // No mark or latest price has been pushed in this test, so the price is "0" and not an empty
    // text.
    EXPECT_EQ(FuturesDataCenter::getMathPrice(KlineMarketType::uType, q("aaa_usdt")), q("0"));
}

TEST_F(FuturesMathTest, FiguresFollowEveryReplacedListAndPrice)
{
    n.updateBalanceModelList({balance("usdt", "1000")});
    const FuturesPositionModel iso = position("aaa_usdt", "LONG", "10", "200", "2", true);
    n.updateAllPositionList({iso});
    // One math object is kept through several updates, to show that brackets and prices are read
    // at the time of each call and not stored when it is made.
    const FuturesPositionMath m(KlineMarketType::uType, iso);
    EXPECT_EQ(m.mathForcePrice(), q("182.00"));
    n.updateAllLeverList({brackets("aaa_usdt", {{"10", "0.02"}})}); // above every ceiling: the top rate
    // The maintenance doubles to 20 × 0.02 = 0.4, so the price moves up to 200 − (2 − 0.4) ÷ 0.1 =
    // 184.
    EXPECT_EQ(m.mathForcePrice(), q("184.00"));
    mark("aaa_usdt", "210");
    EXPECT_EQ(m.mathFloatProfit_isolated(), d("1"));
    mark("aaa_usdt", "220");
    EXPECT_EQ(m.mathFloatProfit_isolated(), d("2"));
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.02)});
    // The contract is the exception to reading afresh, so a new math object is made here. At size
    // 0.02 the notional is 40 and the maintenance 0.8: 200 − (2 − 0.8) ÷ 0.2 = 194.
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, iso).mathForcePrice(), q("194.00"));
    const FuturesPositionModel cross = position("aaa_usdt", "SHORT", "5", "200", "1", false);
    // The cross sum covers the positions in the state, and this one is not among them yet, so the
    // sum is zero. Once listed it counts 5 × 0.02 × 200 × 0.02 = 0.4, and the isolated long beside
    // it adds nothing.
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, cross).mathMaintainMargins_cross(), Decimal());
    n.updateAllPositionList({iso, cross});
    EXPECT_EQ(FuturesPositionMath(KlineMarketType::uType, cross).mathMaintainMargins_cross(), d("0.4"));

    // A push of every ticker moves the least profit at once: the short loses most at the higher of
    // the mark (220) and the latest price.
    n.updateAllCoinTickerList({FuturesTickertModel{.c = q("230"), .s = q("aaa_usdt")}});
    const Decimal atLatest = FuturesPositionMath(KlineMarketType::uType, cross).mathMinPNL_cross();
    n.updateAllCoinTickerList({FuturesTickertModel{.c = q("205"), .s = q("aaa_usdt")}});
    const Decimal atMark = FuturesPositionMath(KlineMarketType::uType, cross).mathMinPNL_cross();
    EXPECT_TRUE(atMark.isNegative());
    // Against the entry of 200 the short loses 30 at the latest price of 230, and 20 at the mark
    // of 220 once the latest has fallen to 205. Comparing 2 × 30 with 3 × 20 avoids any dependence
    // on the contract size.
    EXPECT_EQ(atLatest * Decimal(2), atMark * Decimal(3)) << "-30 against -20 per contract";
}

// Sets two accounts side by side: the displayed cross figures add ordinary and bonus positions
// together, while each position's liquidation uses the maintenance and the other contracts' profit
// of its own account. The isolated long at the end of the list must stay out of all of them.
TEST_F(FuturesMathTest, BonusPositionsCountInEveryCrossSumButTheLiquidation)
{
    n.updateAllLeverList({brackets("aaa_usdt", {{"100", "0.01"}, {"500", "0.02"}}), brackets("btc_usdt", {{"5000", "0.005"}})});
    n.updateBalanceModelList({balance("usdt", "10", "10")});
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "200", "0", false),
                             position("aaa_usdt", "SHORT", "20", "210", "0", false, 10, true),
                             position("btc_usdt", "LONG", "100", "20000", "0", false, 10, true),
                             position("aaa_usdt", "LONG", "5", "100", "3", true)});
    mark("aaa_usdt", "190");
    mark("btc_usdt", "19900");
    n.updateAllCoinTickerList({FuturesTickertModel{.c = q("195"), .s = q("aaa_usdt")}, FuturesTickertModel{.c = q("19950"), .s = q("btc_usdt")}});
    // Maintenance 0.2 + 0.42 + 10; profit at the mark −1 + 4 − 10; the smaller of mark and latest −1 + 3 − 10.
    const struct
    {
        // The index into the position list, followed by the expected figures: maintenance, profit
        // of all, profit of the other contracts, least profit and liquidation price.
        int position;
        const char *maintain, *profit, *others, *least, *liquidation;
    } cases[] = {
        {0, "10.62", "-7", "-10", "-8", "102.00"}, // (0.01 × 2000 − (10 − 0.2)) ÷ 0.1
        {1, "10.62", "-7", "-10", "-8", "157.90"}, // bonus: (−42 − (10 − 10 − 10.42)) ÷ −0.2
        {2, "10.62", "-7", "3", "-8", "19,964.2"}, // bonus: (2000 − (10 + 4 − 10.42)) ÷ 0.1
    };
    // The third figure leaves out every position of the same symbol, not just the position asked
    // about. Both aaa_usdt rows therefore expect −10, from btc_usdt alone, and the btc_usdt row
    // expects −1 + 4 = 3.
    for (const auto& c : cases) {
        const FuturesPositionMath m(KlineMarketType::uType, n.state().allPositionList.at(c.position));
        EXPECT_EQ(m.mathMaintainMargins_cross(), d(c.maintain)) << c.position;
        EXPECT_EQ(m.mathFloatProfit_cross(true), d(c.profit)) << c.position;
        EXPECT_EQ(m.mathFloatProfit_cross(false), d(c.others)) << c.position;
        EXPECT_EQ(m.mathMinPNL_cross(), d(c.least)) << c.position;
        EXPECT_EQ(m.mathForcePrice(), q(c.liquidation)) << c.position;
    }
    const FuturesPositionMath ordinary(KlineMarketType::uType, n.state().allPositionList.at(0));
    // Maintenance of all over wallet plus profit of all: 10.62 ÷ (10 − 7).
    EXPECT_EQ(ordinary.mathMarginsRate(), safeQuotient(d("10.62"), d("3")));
    // f = −8 ≥ 0 − 10.62, so the wallet less the maintenance: 10 − 10.62, nothing to open.
    EXPECT_EQ(FuturesDataCenter::getRealAvailableBalance(KlineMarketType::uType, 2, n.state().allSymbolList.at(0)),
              q("0.00"));
    // A prospective cross order is liquidated by the ordinary account alone, as without the bonus.
    FuturesSymbolModel cross = contract("aaa_usdt", true, 0.01);
    cross.initPositionType = q("CROSSED");
    n.updateSymbol(cross);
    n.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("200"), .countInputValue = q("10"),
             .unitType = UnitType::cont});
    // The ordinary long is taken out, leaving bonus positions alone. The order is then the sole
    // load on the ordinary account: (20 − (10 − 0.2)) ÷ 0.1 = 102, the same as with no positions
    // at all.
    n.updateAllPositionList({position("aaa_usdt", "SHORT", "20", "210", "0", false, 10, true),
                             position("btc_usdt", "LONG", "100", "20000", "0", false, 10, true)});
    EXPECT_EQ(FuturesLiquidatePriceMath(KlineMarketType::uType, d("2"), LongShortDirection::LONG, {}, cross)
                  .mathLiquidatePrice(),
              q("102.00"));
}

// Results are compared as text, so the order of operations is part of what is checked: dividing
// earlier could round differently and change the last digits. Sizes and prices run from tiny to
// huge to reach different digit counts.
TEST_F(FuturesMathTest, LeastIsolatedMarginDividesTheNotionalShareLast)
{
    // MM + V − (0.98 × V) ÷ (1 + f) for a long, MM − V + (1.02 × V) ÷ (1 − f) for a short, at
    // leverage 100 so the initial margin stays below.
    const struct
    {
        const char *side, *size, *entry, *fee, *want;
    } cases[] = {
        {"LONG", "10", "200", "0", "0.6000"},
        {"SHORT", "10", "200", "0", "0.6000"},
        {"LONG", "10", "200", "0.0005", "0.609795102448776"},
        {"SHORT", "10", "200", "0.0005", "0.610205102551277"},
        {"LONG", "7", "123.456", "0.00075", "0.265604650911816"},
        {"SHORT", "7", "123.456", "0.00075", "0.265873630823118"},
        {"LONG", "3", "0.0001234", "0.0003", "0.0000001121480615815255"},
        {"SHORT", "3", "0.0001234", "0.0003", "0.0000001121931519455837"},
        {"LONG", "1000000", "65000.5", "0.0005", "26318543.2783608"},
        {"SHORT", "1000000", "65000.5", "0.0005", "26331868.3841921"},
        {"LONG", "1", "99999999.99", "0.001", "40979.0209749231"},
    };
    for (const auto& c : cases) {
        FuturesSymbolModel s = contract("aaa_usdt", true, 0.01);
        s.liquidationFee = q(c.fee);
        n.updateAllSymbolList({s});
        const FuturesPositionMath m(KlineMarketType::uType, position("aaa_usdt", c.side, c.size, c.entry, "0", true, 100), s);
        EXPECT_EQ(m._getMinPositionMargin().toString(), q(c.want)) << c.side << " " << c.size << " @ " << c.entry << " f " << c.fee;
    }
}

// A math object can find its contract through the index or be handed one. Both ways have to give
// identical figures for each position, in both markets and for both price kinds. One symbol is
// written "AAA_usdt", so the lookup has to cope with a different letter case as well.
TEST_F(FuturesMathTest, FiguresReadFromTheIndexEqualThoseOfTheContractGiven)
{
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.01), contract("btc_usdt", true, 0.001, 1)});
    n.updateAllLeverList({brackets("aaa_usdt", {{"100", "0.01"}, {"500", "0.02"}}), brackets("btc_usdt", {{"5000", "0.005"}})});
    n.updateBalanceModelList({balance("usdt", "1000.125", "800")});
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "200.5", "0", false),
                             position("aaa_usdt", "SHORT", "3", "201.25", "0", false),
                             position("AAA_usdt", "SHORT", "20", "210.125", "0", false, 10, true),
                             position("btc_usdt", "LONG", "100", "20000.5", "4", true),
                             position("btc_usdt", "SHORT", "7", "19999.75", "2.5", true)});
    mark("aaa_usdt", "190.3");
    mark("btc_usdt", "19900.7");
    n.updateAllCoinTickerList({FuturesTickertModel{.c = q("195.01"), .s = q("aaa_usdt")}, FuturesTickertModel{.c = q("20100"), .s = q("btc_usdt")}});
    FuturesSateNotifier& c = futuresStateProvider(KlineMarketType::cType);
    c.updateAllSymbolList({contract("btc_usd", false, 100, 1), contract("eth_usd", false, 10, 2)});
    c.updateAllLeverList({brackets("btc_usd", {{"1", "0.004"}, {"10", "0.01"}}), brackets("eth_usd", {{"100", "0.005"}})});
    c.updateBalanceModelList({balance("btc", "1.5", "1"), balance("eth", "20", "15")});
    c.updateAllPositionList({position("btc_usd", "LONG", "30", "20000.5", "0", false),
                             position("btc_usd", "SHORT", "12", "20500", "0", false, 10, true),
                             position("eth_usd", "LONG", "50", "1500.75", "0", false),
                             position("eth_usd", "SHORT", "8", "1499", "0.3", true)});
    mark("btc_usd", "20300.7", KlineMarketType::cType);
    mark("eth_usd", "1490.3", KlineMarketType::cType);

    // Collects the figures as text, so that two results have to agree in every digit and not just
    // roughly.
    const auto figures = [](const FuturesPositionMath& m) {
        return QStringList{m.mathFloatProfit().toString(), m.mathFloatProfit(true).toString(),
                           m.mathProfitRate().toString(), m.mathMarginsRate().toString(), m.mathForcePrice(),
                           m.mathMaintainMarginsRate(), m.mathMaintainMargins().toString(),
                           m.mathIsolatedCanReducedMargins().toString()};
    };
    for (const CoinSelectedPrice kind : {CoinSelectedPrice::MARK, CoinSelectedPrice::NEW}) {
        priceTypeProvider().set(kind);
        for (const KlineMarketType market : {KlineMarketType::uType, KlineMarketType::cType}) {
            const FuturesState& s = futuresStateProvider(market).state();
            for (const FuturesPositionModel& p : s.allPositionList) {
                // A copy of the contract the index points to, so the second math object owns the
                // same input without going through the lookup.
                const FuturesSymbolModel given = *FuturesRiskIndex::of(market).contract(p.symbol).model;
                // Asked twice: the second time from what the first left for the record.
                for (int round = 0; round < 2; ++round)
                    EXPECT_EQ(figures(FuturesPositionMath(market, p)), figures(FuturesPositionMath(market, p, given)))
                        << p.symbol.toStdString() << " " << p.positionSide.toStdString() << " round " << round;
            }
        }
    }
    // A math made before its contract was replaced keeps the contract it was made with.
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    // Element 3 is the isolated btc_usdt long and contract 1 is btc_usdt. Both are copied out
    // before the list is replaced, because the old contract is needed for the comparison
    // afterwards.
    const FuturesPositionModel p = n.state().allPositionList.at(3);
    const FuturesSymbolModel before = n.state().allSymbolList.at(1);
    const FuturesPositionMath early(KlineMarketType::uType, p);
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.01), contract("btc_usdt", true, 0.002, 1)});
    EXPECT_EQ(figures(early), figures(FuturesPositionMath(KlineMarketType::uType, p, before)));
    // The contract size went from 0.001 to 0.002, so a new math object has to differ. Without this
    // check the equality above could pass merely because the replacement had no effect on the
    // figures.
    EXPECT_NE(figures(early), figures(FuturesPositionMath(KlineMarketType::uType, p)));
}

// The per-position walk the cross sums replaced, kept as the reference they must match digit for digit.
struct WalkedSums
{
    Decimal maintain, profit, others, least;
    // Set when a position with a size has no bracket rate; maintain is then incomplete, as that
    // position adds nothing to it.
    bool missing = false;
};
// Adds up the cross positions that share margin with own, one at a time. An empty account takes
// ordinary and bonus positions together; true or false restricts the walk to the bonus or the
// ordinary ones. own supplies the symbol and the margin coin and does not have to be in the list
// itself.
WalkedSums walk(KlineMarketType market, const FuturesPositionModel& own, std::optional<bool> account)
{
    const FuturesRiskIndex& x = FuturesRiskIndex::of(market);
    const FuturesRiskIndex::Contract& c = x.contract(own.symbol);
    const CoinSelectedPrice kind = priceTypeProvider()();
    WalkedSums w;
    for (const FuturesRiskIndex::Position& p : x.positions()) {
        // Isolated positions never share margin. USDT contracts all draw on one coin, so the coin
        // comparison is needed just for coin-margined ones, where BTC and ETH positions must not
        // be added together.
        if (!p.cross || (account && p.welfare != *account) || (!c.usdt && p.contract->coinUnit != c.coinUnit))
            continue;
        // An empty position without a rate is not reported as missing, since it needs no
        // maintenance; a sized one is.
        if (p.rate)
            w.maintain += p.value * *p.rate;
        else if (p.size.isPositive())
            w.missing = true;
        if (!p.size.isPositive())
            continue;
        w.profit += x.profit(p, c.usdt, kind);
        // Compared by symbol, so the opposite side of the same contract is left out too, while a
        // delivery contract on the same coin counts as another contract.
        if (p.model->symbol != c.model->symbol)
            w.others += x.profit(p, c.usdt, kind);
        // The smaller profit is chosen for each position before adding. Taking the smaller of two
        // finished sums would give a higher figure when a long is worse off at one price and a
        // short at the other.
        w.least += DecimalEx::min(x.profit(p, c.usdt, CoinSelectedPrice::MARK), x.profit(p, c.usdt, CoinSelectedPrice::NEW));
    }
    return w;
}

TEST_F(FuturesMathTest, CrossSumsOncePerTickMatchThePerPositionWalk)
{
    // Isolated, cross and bonus positions, sized and empty, with and without brackets; in the
    // coin-margined state two margin coins and a delivery contract of one of them.
    n.updateAllSymbolList({contract("aaa_usdt", true, 0.01), contract("btc_usdt", true, 0.001, 1), contract("ccc_usdt", true, 0.1)});
    // ccc_usdt gets no brackets although a cross position in it follows, so the ordinary account
    // has to report a missing rate while the bonus account does not.
    n.updateAllLeverList({brackets("aaa_usdt", {{"100", "0.01"}, {"500", "0.02"}}), brackets("btc_usdt", {{"5000", "0.005"}})});
    n.updateBalanceModelList({balance("usdt", "1000.125", "800")});
    n.updateAllPositionList({position("aaa_usdt", "LONG", "10", "200.5", "0", false),
                             position("aaa_usdt", "SHORT", "3", "201.25", "0", false),
                             position("aaa_usdt", "SHORT", "20", "210.125", "0", false, 10, true),
                             position("btc_usdt", "LONG", "100", "20000.5", "0", false, 20, true),
                             position("btc_usdt", "SHORT", "7", "19999.75", "0", false),
                             position("btc_usdt", "LONG", "0", "0", "0", false),
                             position("ccc_usdt", "LONG", "4", "3.3333", "0", false),
                             position("aaa_usdt", "LONG", "5", "100", "3", true)});
    mark("aaa_usdt", "190.3");
    mark("btc_usdt", "19900.7");
    mark("ccc_usdt", "3.1");
    n.updateAllCoinTickerList({FuturesTickertModel{.c = q("195.01"), .s = q("aaa_usdt")}, FuturesTickertModel{.c = q("20100"), .s = q("btc_usdt")}});

    FuturesSateNotifier& c = futuresStateProvider(KlineMarketType::cType);
    c.updateAllSymbolList({contract("btc_usd", false, 100, 1), contract("eth_usd", false, 10, 2)});
    FuturesSymbolModel delivery = contract("btc_usd_0628", false, 100, 1);
    // The delivery contract shares the margin coin of btc_usd, so the two enter the same
    // maintenance and profit sums while remaining separate contracts for the profit of others.
    delivery.baseCoin = q("btc");
    delivery.contractType = q("DELIVERY");
    c.updateAllSymbolList({contract("btc_usd", false, 100, 1), contract("eth_usd", false, 10, 2), delivery});
    c.updateAllLeverList({brackets("btc_usd", {{"1", "0.004"}, {"10", "0.01"}}), brackets("eth_usd", {{"100", "0.005"}}),
                          brackets("btc_usd_0628", {{"5", "0.006"}})});
    c.updateBalanceModelList({balance("btc", "1.5", "1"), balance("eth", "20", "15")});
    c.updateAllPositionList({position("btc_usd", "LONG", "30", "20000.5", "0", false),
                             position("btc_usd", "SHORT", "12", "20500", "0", false, 10, true),
                             position("btc_usd_0628", "SHORT", "9", "21000.25", "0", false),
                             position("eth_usd", "LONG", "50", "1500.75", "0", false),
                             position("eth_usd", "SHORT", "8", "1499", "0", false, 5, true),
                             position("btc_usd", "LONG", "6", "19000", "0.02", true)});
    for (const char* s : {"btc_usd", "btc_usd_0628", "eth_usd"})
        mark(s, std::strcmp(s, "eth_usd") == 0 ? "1490.3" : "20300.7", KlineMarketType::cType);
    c.updateAllCoinTickerList({FuturesTickertModel{.c = q("20250"), .s = q("btc_usd")}, FuturesTickertModel{.c = q("1510.5"), .s = q("eth_usd")}});

    for (const CoinSelectedPrice kind : {CoinSelectedPrice::MARK, CoinSelectedPrice::NEW}) {
        priceTypeProvider().set(kind);
        for (const KlineMarketType market : {KlineMarketType::uType, KlineMarketType::cType}) {
            for (const FuturesPositionModel& p : futuresStateProvider(market).state().allPositionList) {
                const FuturesPositionMath m(market, p);
                // Two references for each position: one over both accounts, for the displayed
                // cross figures, and one limited to the position's own account, for the inputs of
                // its liquidation price.
                const WalkedSums all = walk(market, p, std::nullopt);
                const WalkedSums account = walk(market, p, p.welfareAccount);
                // Names the position in a failure message, as the loops would otherwise not tell
                // which one broke.
                const std::string at = (p.symbol + QLatin1Char(' ') + p.positionSide + (p.welfareAccount ? " bonus" : "")).toStdString();
                EXPECT_EQ(m.mathMaintainMargins_cross().toString(), all.maintain.toString()) << at;
                EXPECT_EQ(m.mathFloatProfit_cross(true).toString(), all.profit.toString()) << at;
                EXPECT_EQ(m.mathFloatProfit_cross(false).toString(), all.others.toString()) << at;
                EXPECT_EQ(m.mathMinPNL_cross().toString(), all.least.toString()) << at;
                // Starts as false in each pass, so a missing rate found for one position cannot
                // carry over to the next.
                bool missing = false;
                EXPECT_EQ(m.accountMaintain(&missing).toString(), account.maintain.toString()) << at;
                EXPECT_EQ(missing, account.missing) << at;
                EXPECT_EQ(m.accountProfitOfOthers().toString(), account.others.toString()) << at;
            }
        }
    }
}
} // namespace
