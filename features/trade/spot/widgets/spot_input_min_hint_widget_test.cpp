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
        hint.resetForTest();
        hint.initStatus(withFilters(c.filters));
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
    for (const Case& c : cases) {
        hint.setPrice(c.price);
        hint.setIsBuy(c.buy);
        hint.setIsAmount(c.amount);
        EXPECT_EQ(hint.hintText(), c.text) << c.price.toStdString() << " " << c.buy << c.amount;
    }
}

TEST_F(MinHint, CompletedHidesTheBarAndTheKeyboard)
{
    hint.initStatus(withFilters({kQty}));
    hint.setShowOrderAmountHintView(true);
    int dismissed = 0;
    auto c = QObject::connect(&hint, &SpotInputMinHintWidget::dismissKeyboard, [&] { ++dismissed; });
    hint.done();
    QObject::disconnect(c);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(hint.showOrder());
}

} // namespace
