/*
 * Runs each order check on a real futures state and compares the returned message, or its absence,
 * with the expected text. The fixture loads one contract with a last price and a mark price of
 * 20000 into the app-wide state; a test then changes the record through apply() and hands state()
 * to a check. The take-profit and stop-loss check also depends on providers outside that record,
 * which its test fills separately. Because state and providers outlive a test, TearDown resets
 * both.
 */
#include "common/widgets/common_snack_bar.h"
#include "features/trade/futures/extensions/futures_state_validator.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "l10n/lt.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
namespace V = FuturesStateValidator;
std::optional<QString> pass() { return std::nullopt; }

class FuturesValidatorTest : public ::testing::Test
{
protected:
    // Looked up anew for each test, since gtest builds a new fixture object every time; the
    // reference is therefore taken after the previous test's TearDown has reset the state.
    FuturesSateNotifier& n = futuresStateProvider(KlineMarketType::uType);
    void SetUp() override
    {
        // The last messages of an earlier test must not count here: one test below asserts that no
        // snack bar was called for at all.
        SnackBarState::instance().resetForTest();
        FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
        m.contractSize = 0.001;
        m.pricePrecision = 1;
        m.minStepPrice = 0.1;
        // Around the mark price of 20000 these multipliers put the highest buy at 20000 × 1.1 =
        // 22000 and the lowest sell at 20000 × 0.9 = 18000.
        m.multiplierUp = 0.1;
        m.multiplierDown = 0.1;
        m.minNotional = 5;
        m.maxNotional = 1000;
        m.initLeverage = 10;
        m.initPositionType = q("CROSSED");
        m.takerFee = 0.0005;
        n.updateAllSymbolList({m});
        n.updateSymbol(m);
        n.updateTicker(FuturesTickertModel{.c = q("20000"), .s = q("btc_usdt")});
        n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q("20000"), 0, CoinSelectedPrice::MARK});
        // With the unit set to contracts, a typed quantity of 3 means three contracts and needs no
        // conversion by price.
        n.apply({.orderType = FuturesOrderType::LIMIT, .unitType = UnitType::cont});
    }
    void TearDown() override
    {
        SnackBarState::instance().resetForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    const FuturesState& s() { return n.state(); }
    void balance(const char* amount)
    {
        // Replaces the balance instead of adding to it, so a test can go from 100 to 100000 and
        // back to 100.
        n.updateBalanceModelList({FuturesBalanceModel{q(amount), q("usdt"), q("0"), q("0"), q("0"), q(amount)}});
    }
};

// Each row isolates one rule. A trigger order is asked for its trigger price before its own price,
// and a price of 0 counts as missing. The band is inclusive, so 22000 passes and 22000.1 fails; a
// buy is held to the upper bound and a sell to the lower. A closing order skips the band, which is
// why 99999 passes.
TEST_F(FuturesValidatorTest, PriceChecksByOrderKindSideAndBand)
{
    struct Case
    {
        FuturesOrderType type;
        PositionDirection side;
        bool isBuy;
        const char* price;
        const char* trigger;
        // A trigger order set to run at market needs no price of its own, only the trigger.
        bool planAtMarket;
        std::optional<QString> expected;
    };
    const auto O = PositionDirection::OPEN;
    const auto C = PositionDirection::CLOSE;
    const std::vector<Case> cases{
        {FuturesOrderType::MARKET, O, true, "", "", false, pass()},
        {FuturesOrderType::TRIGGER, O, true, "", "", true, q("Enter Trigger Price")},
        {FuturesOrderType::TRIGGER, O, true, "", "100", true, pass()},
        {FuturesOrderType::TRIGGER, O, true, "", "100", false, q("Enter Price")},
        {FuturesOrderType::TRACKING, O, true, "0", "", false, q("Enter Price")},
        {FuturesOrderType::LIMIT, O, true, "22000", "", false, pass()},
        {FuturesOrderType::LIMIT, O, true, "22000.1", "", false, q("Price cannot exceed 22000 USDT")},
        {FuturesOrderType::POST_ONLY, O, false, "18000", "", false, pass()},
        {FuturesOrderType::LIMIT, O, false, "17999.9", "", false, q("Price cannot be below 18000 USDT")},
        {FuturesOrderType::LIMIT, C, true, "99999", "", false, pass()},
    };
    for (const Case& c : cases) {
        n.apply({.orderSide = c.side, .orderType = c.type, .isPlanMarketPrice = c.planAtMarket,
                 .triggerPriceInputValue = q(c.trigger), .priceInputValue = q(c.price)});
        EXPECT_EQ(V::isPriceValid(s(), c.isBuy), c.expected) << c.price << " " << int(c.type);
    }
    // No mark price yet: every buy exceeds a bound of 0, sells pass the lower bound.
    n.apply({.orderSide = O, .orderType = FuturesOrderType::LIMIT, .priceInputValue = q("1")});
    n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q(""), 0, CoinSelectedPrice::MARK});
    EXPECT_EQ(V::isPriceValid(s(), true), q("Price cannot exceed 0 USDT"));
    EXPECT_EQ(V::isPriceValid(s(), false), pass());
}

// For a PREDICT contract the multiplier is added to the mark price, not multiplied with it: 0.5 +
// 0.1 gives 0.6, where a percentage would give 0.55. The contract's own limits apply after the
// band: 0.39 is reported against the band's 0.4, while 0.44 clears the band and fails at the
// minimum of 0.45.
TEST_F(FuturesValidatorTest, PredictionPricesKeepToTheBandAndTheirLimits)
{
    FuturesSymbolModel m = s().symbolM;
    m.contractType = q("PREDICT");
    m.multiplierUp = 0.1;
    m.maxPrice = 0.65;
    m.minPrice = 0.45;
    n.updateSymbol(m);
    n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q("0.5"), 0, CoinSelectedPrice::MARK});
    const auto at = [&](const char* p, bool buy) {
        n.apply({.priceInputValue = q(p)});
        return V::isPriceValid(s(), buy);
    };
    EXPECT_EQ(at("0.6", true), pass());
    EXPECT_EQ(at("0.61", true), q("Price cannot exceed 0.6 USDT"));
    EXPECT_EQ(at("0.39", false), q("Price cannot be below 0.4 USDT"));
    EXPECT_EQ(at("0.44", false), q("Price cannot be below 0.45 USDT"));
    // The band now reaches 0.7, so 0.68 fits it and only the contract's maximum of 0.65 stops it.
    n.updateMarkPrice(FuturesPriceModel{q("btc_usdt"), q("0.6"), 0, CoinSelectedPrice::MARK});
    EXPECT_EQ(at("0.68", true), q("Price cannot exceed 0.65 USDT"));
}

// One record runs through the whole test and each apply() changes only the fields it names, so the
// steps depend on their order.
TEST_F(FuturesValidatorTest, QuantityMarginAndLimits)
{
    EXPECT_EQ(V::isCountValid(s()), q("Enter Quantity"));
    // A slider above 0 counts as a quantity even while the typed count is empty.
    n.apply({.sliderValue = 10});
    EXPECT_EQ(V::isCountValid(s()), pass());
    n.apply({.priceInputValue = q("20000"), .countInputValue = q("3"), .sliderValue = 0});

    // 100 USDT at 10x carries 49 contracts of 20 USDT each (plus fees); 60 does not fit.
    balance("100");
    // At 10x, 49 contracts are worth 980 USDT and need 98 of margin, which leaves 2 for fees; a
    // fiftieth would take the full 100 and leave nothing for them.
    EXPECT_EQ(V::isCostMarginsValid(s(), KlineMarketType::uType, true), pass());
    n.apply({.countInputValue = q("60")});
    EXPECT_EQ(V::isCostMarginsValid(s(), KlineMarketType::uType, true), q("Insufficient Margin"));
    EXPECT_EQ(V::isCostMarginsValid(s(), KlineMarketType::uType, false), q("Insufficient Margin"));
    n.apply({.orderSide = PositionDirection::CLOSE});
    EXPECT_EQ(V::isCostMarginsValid(s(), KlineMarketType::uType, true), pass()) << "closing frees margin";
    n.apply({.orderSide = PositionDirection::OPEN});

    // Notional 5..1000 USDT at 20000 is 1..50 contracts of 0.001.
    balance("100000");
    // The balance is large here so that the contract's limit gives the message, not the funds: 51
    // contracts are worth 1020 USDT, over the 1000 allowed.
    n.apply({.countInputValue = q("51")});
    EXPECT_EQ(V::isNominalValid(s(), true), q("The single quantity cannot be greater than 50 Lot"));
    n.apply({.countInputValue = q("0")});
    EXPECT_EQ(V::isNominalValid(s(), true), q("The single quantity cannot be less than 1 Lot"));
    n.apply({.countInputValue = q("30")});
    EXPECT_EQ(V::isNominalValid(s(), true), pass());
    balance("100");
    n.apply({.countInputValue = q("50")});
    // 50 contracts meet the notional limit but not the 100 USDT balance. A pass would become an
    // empty string here and fail the prefix test, instead of reading an empty optional.
    const QString cap = V::isNominalValid(s(), true).value_or(QString());
    EXPECT_TRUE(cap.startsWith(q("Quantity cannot exceed "))) << cap.toStdString();

    // Closing: no minimum, and with the slider nothing to close is its own message.
    n.apply({.orderSide = PositionDirection::CLOSE, .countInputValue = q("0")});
    EXPECT_EQ(V::isNominalValid(s(), true), pass());
    n.apply({.sliderValue = 50});
    EXPECT_EQ(V::isNominalValid(s(), true), q("Exceeds Max. Close Qty."));
}

TEST_F(FuturesValidatorTest, TakeProfitAndStopLossAgainstTheReferencePrice)
{
    n.apply({.priceInputValue = q("20000"), .isEnabledProfitLoss = true});
    auto& tab = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order);
    const auto with = [&](const char* tp, const char* sl, bool buy) {
        // Starts from a blank form each time, so a trigger from the previous case cannot decide
        // this one.
        tab.set(FuturesStopPLState{}.copyWith({.pTriggerNormalPrice = q(tp), .lTriggerNormalPrice = q(sl)}));
        return V::isStopPLValid(s(), KlineMarketType::uType, buy);
    };
    EXPECT_EQ(with("21000", "19000", true), pass());
    // The comparison is strict: a trigger equal to the order price fails for both take profit and
    // stop loss, and the two directions swap for a sell.
    EXPECT_EQ(with("20000", "", true), q("Take profit trigger price must be higher than order price"));
    EXPECT_EQ(with("", "20000", true), q("Stop loss trigger price must be lower than order price"));
    EXPECT_EQ(with("20000", "", false), q("Take profit trigger price must be lower than order price"));
    EXPECT_EQ(with("", "19000", false), q("Stop loss trigger price must be higher than order price"));
    EXPECT_EQ(with("0", "0", true), pass()) << "a trigger of 0 is no trigger";

    // A market order compares with the book's best price, or the last price while the book is empty.
    n.apply({.orderType = FuturesOrderType::MARKET});
    EXPECT_EQ(with("19999", "", true), q("Take profit trigger price must be higher than the latest price"));
    // The grouped text must be read as 20100. A trigger of 20050 lies above the last price of
    // 20000 and would pass against it, so the failure shows that the book's price takes
    // precedence.
    sellFirstPriceProvider(KlineMarketType::uType).set(q("20,100"));
    EXPECT_EQ(with("20050", "", true),
              Lt::of().futures_trigger_profit_greater_than_sell1());
    EXPECT_EQ(with("", "20100", true), q("Stop Loss Trigger Price must be less than Ask1 price"));

    // Trigger orders, closing and a switched-off form are not checked.
    n.apply({.orderType = FuturesOrderType::TRIGGER});
    EXPECT_EQ(with("1", "", true), pass());
    n.apply({.orderType = FuturesOrderType::LIMIT, .isEnabledProfitLoss = false});
    EXPECT_EQ(with("1", "", true), pass());

    FuturesSymbolModel m = s().symbolM;
    m.contractType = q("PREDICT");
    n.updateSymbol(m);
    n.apply({.isEnabledProfitLoss = true});
    // With isHighSettings on, the trigger is taken from lTriggerPrice, not from the normal field
    // used above; 1.2 lies outside the range a PREDICT price can have.
    tab.set(FuturesStopPLState{}.copyWith({.isHighSettings = true, .lTriggerPrice = q("1.2")}));
    EXPECT_EQ(V::isStopPLValid(s(), KlineMarketType::uType, true), q("TP/SL Range [0,1]"));
}

TEST_F(FuturesValidatorTest, TrailingOrdersNeedTheCallbackAndAnActivationInRange)
{
    n.apply({.orderType = FuturesOrderType::TRACKING});
    const QString ratio = q("Enter the percentage retracement to trigger the trailing stop.");
    EXPECT_EQ(V::trackOrderValid(s()), ratio);
    // The activation price is valid here, so the message can only come from the callback, where 0
    // counts as not entered.
    n.apply({.isSelectedActivatePrice = true, .callbackVal = q("0"), .activationPrice = q("100")});
    EXPECT_EQ(V::trackOrderValid(s()), ratio);
    n.apply({.callbackVal = q("1"), .activationPrice = q("0")});
    EXPECT_EQ(V::trackOrderValid(s()), q("Enter Activation Price"));
    // The upper limit itself is still allowed; the next case exceeds it by 0.01.
    n.apply({.activationPrice = q("1000000")});
    EXPECT_EQ(V::trackOrderValid(s()), pass());
    n.apply({.activationPrice = q("1000000.01")});
    EXPECT_EQ(V::trackOrderValid(s()), q("Activation Price cannot exceed 1,000,000."));
    EXPECT_EQ(FuturesTrackTypeEx::noInputTips(FuturesTrackType::distance),
              q("Enter the price distance retracement to trigger the trailing stop."));
}

TEST_F(FuturesValidatorTest, TheButtonStopsAtTheFirstFailureAndShowsNothingItself)
{
    n.apply({.priceInputValue = q("20000")});
    // The balance is not set yet either, but the quantity check comes before the margin check and
    // its message wins.
    EXPECT_EQ(FuturesStateValidator::isOrderValid(s(), KlineMarketType::uType, true), q("Enter Quantity"));
    balance("1000");
    n.apply({.countInputValue = q("2")});
    EXPECT_EQ(FuturesStateValidator::isOrderValid(s(), KlineMarketType::uType, true), pass());
    // The form shows the message; the checks only return it.
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty());
}

TEST_F(FuturesValidatorTest, TheMarginCheckSizesTheStateItIsGiven)
{
    balance("100");
    n.apply({.priceInputValue = q("20000"), .countInputValue = q("3"), .sliderValue = 0});
    // A draft of 60 contracts against a record still holding 3: the draft decides.
    FuturesState draft = s();
    // The draft is a copy, so this edit leaves the record at 3 contracts, and the later apply() of
    // 60 leaves the draft alone. Swapping the two numbers rules out a check that reads the
    // app-wide record in either direction.
    draft.countInputValue = q("60");
    EXPECT_EQ(V::isCostMarginsValid(draft, KlineMarketType::uType, true), q("Insufficient Margin"));
    draft.countInputValue = q("3");
    n.apply({.countInputValue = q("60")});
    EXPECT_EQ(V::isCostMarginsValid(draft, KlineMarketType::uType, true), pass());
}
} // namespace
