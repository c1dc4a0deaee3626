/*
 * Checks how form inputs reach the futures state: slider values that land after a delay, filled
 * prices aligned to the contract's step, and the flag for showing a liquidation price. A virtual
 * clock lets the tests step through the delay exactly, and heard() records what a listener of one
 * field sees.
 */
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;

class FuturesOrderFormTest : public ::testing::Test
{
protected:
    // Members are initialised in order of declaration, so the virtual clock is in place before the
    // notifier below is looked up.
    ScopedVirtualClock time;
    FuturesSateNotifier& n = futuresStateProvider(KlineMarketType::uType);
    void SetUp() override
    {
        FuturesSymbolModel m;
        m.symbol = q("btc_usdt");
        m.underlyingType = q("U_BASED");
        m.contractSize = 0.001;
        m.pricePrecision = 1;
        m.minStepPrice = 0.5;
        m.initLeverage = 10;
        n.updateSymbol(m);
        n.updateTicker(FuturesTickertModel{.c = q("20000"), .s = q("btc_usdt")});
        n.updateUnitType(UnitType::cont);
    }
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    void heard(FuturesStateField f, std::function<QString(const FuturesState&)> read)
    {
        subs.push_back(n.select(f, [this, read](const FuturesState& s) { values.push_back(read(s)); }));
    }
    std::vector<Subscription> subs;
    std::vector<QString> values;
};

TEST_F(FuturesOrderFormTest, SliderLandsOnceWithTheLastValueOfABurst)
{
    heard(FuturesStateField::sliderValue, [](const FuturesState& s) { return QString::number(s.sliderValue); });
    n.updateSliderValue(10);
    time.advance(100);
    n.updateSliderValue(20);
    time.advance(100);
    n.updateSliderValue(30);
    // Every update restarts a wait of 300: the last came at 200, so nothing may land before 500,
    // and this stops at 499.
    time.advance(299);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(n.state().sliderValue, 0);
    time.advance(1);
    EXPECT_EQ(values, std::vector<QString>{q("30")});
    EXPECT_TRUE(n.state().isShowLiqPrice) << "a slider above 0 asks for at least one contract";
}

TEST_F(FuturesOrderFormTest, APendingSliderValueDiesWithItsState)
{
    n.updateSliderValue(40);
    resetFuturesStateForTest();
    time.advance(300); // would write through a dangling notifier
    EXPECT_EQ(futuresStateProvider(KlineMarketType::uType).state().sliderValue, 0);
}

TEST_F(FuturesOrderFormTest, FilledPricesAlignToTheStepAndAreHeardEachTime)
{
    heard(FuturesStateField::priceInputFillValue, [](const FuturesState& s) { return s.priceInputFillValue; });
    n.updatePriceInputFillValue(q("20,000.2"), true);
    // Both prices round up to 20000.5, even 20000.2, which is nearer to 20000.0. The second fill
    // would therefore be no change and go unheard, so the field is emptied first, which explains
    // the empty value in between.
    n.updatePriceInputFillValue(q("20000.3"), false);
    EXPECT_EQ(values, (std::vector<QString>{q("20000.5"), q(""), q("20000.5")}));
    EXPECT_EQ(n.state().priceInputValue, q("20000.5"));
    EXPECT_FALSE(n.state().isUserClick);

    // A contract naming no step moves by its last price digit: a tapped price stays, never emptied.
    FuturesSymbolModel noStep = n.state().symbolM;
    noStep.minStepPrice = 0;
    n.updateSymbol(noStep);
    n.updatePriceInputFillValue(q("123"), true);
    EXPECT_EQ(n.state().priceInputValue, q("123.0"));
    // One price digit makes the step 0.1, and 123.04 rounds up to 123.1.
    n.updatePriceInputFillValue(q("123.04"), true);
    EXPECT_EQ(n.state().priceInputValue, q("123.1"));
}

TEST_F(FuturesOrderFormTest, InputsRefreshTheLiquidationFlag)
{
    int flagWrites = 0;
    subs.push_back(n.select(FuturesStateField::isShowLiqPrice, [&](const FuturesState&) { ++flagWrites; }));
    n.updateOrderType(FuturesOrderType::LIMIT);
    n.updatePriceInputValue(q("20,000"));
    EXPECT_EQ(n.state().priceInputValue, q("20000"));
    EXPECT_FALSE(n.state().isShowLiqPrice) << "no quantity yet";
    n.updateCountInputValue(q("2"));
    EXPECT_EQ(n.state().countInputValue, q("2"));
    EXPECT_TRUE(n.state().isShowLiqPrice);
    n.updateOrderType(FuturesOrderType::TRIGGER);
    EXPECT_FALSE(n.state().isShowLiqPrice);
    n.updateOrderType(FuturesOrderType::LIMIT);
    EXPECT_TRUE(n.state().isShowLiqPrice);
    n.updateOrderSide(PositionDirection::CLOSE);
    EXPECT_FALSE(n.state().isShowLiqPrice);
    // Only changes are heard: on with the quantity, off with the trigger type, on with limit
    // again, off with closing. The first two updates left the flag false and add nothing.
    EXPECT_EQ(flagWrites, 4);
}
} // namespace
