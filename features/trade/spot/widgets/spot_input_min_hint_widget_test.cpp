/*
 * Checks when the minimum-order bar shows, what text it gives for each side and unit, and what its
 * button does. Each test loads a configuration built by withFilters into the one app-wide state,
 * sets the inputs and reads showOrder or hintText. Because that state is shared, the fixture
 * resets it before and after each test.
 */
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

SpotMarketConfig withFilters(const QJsonArray& filters)
{
    return SpotMarketConfig::fromJson(QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"},
                                                  {"quantityPrecision", 4}, {"quoteCurrencyPrecision", 2}, {"filters", filters}});
}

const QJsonObject kQuote{{"filter", "QUOTE_QTY"}, {"min", "5"}};
// With 5 USDT and 0.001 BTC the two limits meet at a price of 5 / 0.001 = 5000: below it the value
// limit is the larger one, above it the quantity limit.
const QJsonObject kQty{{"filter", "QUANTITY"}, {"min", "0.001"}, {"tickSize", "0.001"}};

class MinHint : public ::testing::Test
{
protected:
    SpotInputMinHintWidget& hint = SpotInputMinHintWidget::instance();
    void SetUp() override { hint.resetForTest(); }
    void TearDown() override { hint.resetForTest(); }
};

TEST_F(MinHint, TheBarShowsOnlyForSymbolsWithALimitWhileEditing)
{
    struct Case { QJsonArray filters; bool shows; };
    const Case cases[] = {{{kQuote}, true}, {{kQty}, true}, {{kQuote, kQty}, true},
                          {{QJsonObject{{"filter", "PRICE"}, {"tickSize", "0.01"}}}, false}, {{}, false}};
    for (const Case& c : cases) {
        // The show flag set by the previous case would otherwise make the first expectation fail.
        hint.resetForTest();
        hint.initStatus(withFilters(c.filters));
        // A configuration alone is not enough: the bar also waits for the editing flag.
        EXPECT_FALSE(hint.showOrder());
        hint.setShowOrderAmountHintView(true);
        EXPECT_EQ(hint.showOrder(), c.shows);
    }
    // without a configuration nothing changes
    hint.initStatus(std::nullopt);
    EXPECT_FALSE(hint.showOrder());
}

TEST_F(MinHint, MinimumIsTheLargerLimitInTheEditedUnit)
{
    hint.initStatus(withFilters({kQuote, kQty}));
    struct Case { QString price; bool buy, amount; QString text; };
    const Case cases[] = {
        {"4000", true, false, "Min. Buy Qty.: 0.0013 BTC"},  // 5 / 4000 = 0.00125, rounded up
        {"4000", true, true, "Min. Buy Amount 5 USDT"},      // 0.001 × 4000 = 4 is below 5
        {"50000", true, false, "Min. Buy Qty.: 0.001 BTC"},  // 50 exceeds 5
        {"50000", true, true, "Min. Buy Amount 50 USDT"},
        {"50000", false, true, "Min. Sell Amount 50 USDT"},
        {"4000", false, false, "Min. Sell Qty.: 0.0013BTC"}, // no space before the code
        {"1,234.5", false, true, "Min. Sell Amount 5 USDT"}, // a grouped reference price
        {"0", true, false, "Min. Buy Qty.: 0.001 BTC"},      // no reference price: the quantity limit
    };
    // No reset is needed between cases, as each one sets all three inputs.
    for (const Case& c : cases) {
        hint.setPrice(c.price);
        hint.setIsBuy(c.buy);
        hint.setIsAmount(c.amount);
        EXPECT_EQ(hint.hintText(), c.text) << c.price.toStdString() << " " << c.buy << c.amount;
    }
}

TEST_F(MinHint, AValueMinimumThatDividesEvenlyNeedsNoExtraStep)
{
    // The quantity a value minimum asks for, raised to the pair's four decimals only when it has more.
    struct Case { const char* quoteMin; const char* price; const char* text; };
    // 6.9 / 0.3 is exactly 23, so a division leaving a tiny remainder would show up here as
    // 23.0001. 10 / 3 does have more than four decimals and goes up to 3.3334.
    const Case cases[] = {
        {"6.9", "0.3", "Min. Buy Qty.: 23 BTC"},   {"6.9", "0.69", "Min. Buy Qty.: 10 BTC"},
        {"0.9", "0.03", "Min. Buy Qty.: 30 BTC"},  {"6.9", "0.03", "Min. Buy Qty.: 230 BTC"},
        {"10", "3", "Min. Buy Qty.: 3.3334 BTC"},  {"5", "4000", "Min. Buy Qty.: 0.0013 BTC"},
    };
    for (const Case& c : cases) {
        // The quantity limit of 0.0001 lies below every expected result, so the value limit
        // decides each case.
        hint.initStatus(withFilters({QJsonObject{{"filter", "QUOTE_QTY"}, {"min", c.quoteMin}},
                                     QJsonObject{{"filter", "QUANTITY"}, {"min", "0.0001"}}}));
        hint.setPrice(c.price);
        hint.setIsBuy(true);
        hint.setIsAmount(false);
        EXPECT_EQ(hint.hintText().toStdString(), c.text) << c.quoteMin << " / " << c.price;
    }
}

TEST_F(MinHint, CompletedHidesTheBarAndTheKeyboard)
{
    hint.initStatus(withFilters({kQty}));
    hint.setShowOrderAmountHintView(true);
    int dismissed = 0;
    auto c = QObject::connect(&hint, &SpotInputMinHintWidget::dismissKeyboard, [&] { ++dismissed; });
    hint.done();
    // The state outlives this test, and the lambda refers to a local counter.
    QObject::disconnect(c);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(hint.showOrder());
}

} // namespace
