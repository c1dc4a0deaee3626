/*
 * Checks the spot order arithmetic mostly through tables of cases, comparing results as exact
 * text, so digit counts, kept or dropped zeros and empty answers all matter. Amounts go in and
 * come out as decimal strings, and the cases reach far past a double's 16 digits to show that
 * nothing passes through floating point. Two rounding habits run through the tables: totals round
 * up for a buy and down for a sell, while a quantity derived from a total does the reverse.
 * Figures limited by a balance round down on both sides. Where a rule must hold for every
 * precision, a loop over 0 to 18 replaces the fixed cases.
 */
#include "features/trade/spot/utils/spot_order_calc.h"

#include <gtest/gtest.h>

using namespace spot_calc;

namespace {
// Argument order is price, quantity, quote, base. An empty optional means that no precision is
// configured, which the tables use to ask for an uncut result.
Precisions prec(std::optional<int> price, std::optional<int> qty, std::optional<int> quote,
                std::optional<int> base = std::nullopt)
{
    Precisions p;
    p.pricePrecision = price;
    p.quantityPrecision = qty;
    p.quoteCurrencyPrecision = quote;
    p.baseCurrencyPrecision = base;
    return p;
}

// Serves failure messages only; a code other than buy prints as "sell".
const char* sideName(int side) { return side == buy ? "buy" : "sell"; }
} // namespace

// 2 × 3.3333 is 6.6666. Two quote digits turn that into 6.67 for a buy and 6.66 for a sell, and
// without a quote precision the product stays whole. A price that is empty or not a number gives
// empty text, but a price or quantity of zero gives "0".
TEST(SpotOrderCalc, TotalFromPriceAndQuantityRoundsBySide)
{
    struct Case { QString price, qty; int side; std::optional<int> quotePrec; QString want; };
    // An exact product gains no padding, so 1.5 × 2 is "3" at two digits. A cut one keeps its
    // zeros: 0.3 of the smallest 18-digit unit becomes a full unit for a buy and eighteen zeros
    // for a sell.
    const Case cases[] = {
        {"2", "3.3333", buy, 4, "6.6666"},
        {"2", "3.3333", buy, 2, "6.67"},
        {"2", "3.3333", sell, 2, "6.66"},
        {"2", "3.3333", buy, std::nullopt, "6.6666"},
        {"", "3", buy, 2, ""},
        {"abc", "3", buy, 2, ""},
        {"0", "3", buy, 2, "0"},
        {"2", "0", sell, 2, "0"},
        {"1.5", "2", buy, 2, "3"},
        // large and many digits stay exact
        {"123456789012345678.123456789", "1000000000", buy, 3, "123456789012345678123456789"},
        {"0.000000000000000001", "0.3", buy, 18, "0.000000000000000001"},
        {"0.000000000000000001", "0.3", sell, 18, "0.000000000000000000"},
    };
    // Price and quantity precision stay fixed at 2 and 4 although some inputs carry far more
    // digits, so these rows also show that the total does not trim its inputs first.
    for (const auto& c : cases)
        EXPECT_EQ(totalTransactionAmount(c.price, c.qty, c.side, prec(2, 4, c.quotePrec)), c.want)
            << c.price.toStdString() << " x " << c.qty.toStdString();
}

// Dividing 10 by 3 at four digits gives 3.3333 for a buy and 3.3334 for a sell. An empty total, an
// empty price or a zero price gives empty text, so there is no division by zero to report.
TEST(SpotOrderCalc, QuantityFromTotalRoundsBySideEmptiesOnZeroAndGainsNoDigitsFromTheScale)
{
    struct Case { QString price, total; int side; std::optional<int> qp; QString want; };
    // The zeros tell an exact quotient from a cut one: 0.45 / 3 is exactly 0.15 and stays "0.15"
    // at three digits, while 0.4503 / 3 is 0.1501 and is cut to "0.150". At zero digits 2.5
    // becomes 2 for a buy and 3 for a sell.
    const Case cases[] = {
        {"3", "10", buy, 4, "3.3333"},
        {"3", "10", sell, 4, "3.3334"},
        {"3", "", buy, 4, ""},
        {"0", "10", buy, 4, ""},
        {"", "10", buy, 4, ""},
        {"4", "10", buy, 0, "2"},
        {"4", "10", buy, std::nullopt, "2.5"},
        // At most the quotient's own digits; a cut keeps the zeros it produced.
        {"4", "10", buy, 4, "2.5"},
        {"4", "12", buy, 4, "3"},
        {"4", "12", sell, 4, "3"},
        {"3", "0.45", buy, 3, "0.15"},
        {"3", "0.4503", buy, 3, "0.150"},
        {"3", "0.4497", sell, 3, "0.150"},
        {"3", "0.4497", buy, 3, "0.149"},
        {"4", "10", sell, 0, "3"},
        {"4", "-10", buy, 4, "-2.5"},
        {"0.5", "0.0000001", buy, 8, "0.0000002"},
        {"3", "0.000000000000000003", buy, std::nullopt, "0.000000000000000001"},
        {"3", "0.000000000000000003", buy, 17, "0.00000000000000000"},
        {"3", "0.000000000000000003", sell, 17, "0.00000000000000001"},
        {"10", "123456789012345678901234567890", buy, 4, "12345678901234567890123456789"},
        {"7", "1", buy, 18, "0.142857142857142857"},
        {"7", "1", sell, 18, "0.142857142857142858"},
    };
    // The function takes the price before the total, though the message prints them as a division.
    // In the message, qp -1 stands for no quantity precision.
    for (const auto& c : cases)
        EXPECT_EQ(totalTransactionQuantity(c.price, c.total, c.side, prec(2, c.qp, 2)), c.want)
            << c.total.toStdString() << " / " << c.price.toStdString() << " " << sideName(c.side) << " qp "
            << c.qp.value_or(-1);
}

// Only zeros after the decimal point go, so "100" keeps its own. 1.999 rounds to 2.00 and then
// shrinks to "2"; empty text reads as "0".
TEST(SpotOrderCalc, TotalFieldTextRoundsHalfUpAndDropsTrailingZeros)
{
    EXPECT_EQ(totalFieldText("12.50", 2), "12.5");
    EXPECT_EQ(totalFieldText("100", 0), "100");
    EXPECT_EQ(totalFieldText("", 2), "0");
    EXPECT_EQ(totalFieldText("6.665", 2), "6.67");
    EXPECT_EQ(totalFieldText("1.999", 2), "2");
}

TEST(SpotOrderCalc, MaximumFiguresNeverExceedTheBalance)
{
    // qp cuts the buy figure, a quantity, and qcp cuts the sell figure, an amount of quote
    // currency. Only the requested side is filled, so each row expects the other one to be empty.
    struct Case { int side, type; QString quote, base, price; std::optional<QString> last; int qp, qcp;
                  std::optional<QString> buyWant, sellWant; };
    // Limit orders use the typed price and market orders the last one. A missing or zero limit
    // price gives a zero maximum, but a market buy with no last price at all shows the balance
    // itself, 100.00. For a sell, 1.23456 × 2.5 = 3.0864 is cut to 3.08.
    const Case cases[] = {
        {buy, limit, "100", "0", "3", "3", 4, 2, "33.3333", std::nullopt},
        {buy, limit, "100", "0", "", "3", 4, 2, "0.0000", std::nullopt},
        {buy, limit, "100", "0", "0", "3", 2, 2, "0.00", std::nullopt},
        {buy, limit, "100", "0", "4", "3", 3, 2, "25.000", std::nullopt},
        {buy, market, "100", "0", "", "3", 4, 2, "33.3333", std::nullopt},
        {buy, market, "100", "0", "", std::nullopt, 2, 2, "100.00", std::nullopt},
        {buy, market, "100", "0", "", "0", 2, 2, "0.00", std::nullopt},
        {sell, limit, "0", "1.23456", "2.5", "3", 3, 2, std::nullopt, "3.08"},
        {sell, limit, "0", "1.23456", "", "3", 3, 2, std::nullopt, "0"},
        {sell, market, "0", "1.5", "", "3.3333", 3, 2, std::nullopt, "4.99"},
        {sell, market, "0", "1.5", "", std::nullopt, 3, 2, std::nullopt, "0"},
        // a balance far beyond a double's 16 digits
        {buy, limit, "99999999999999999999.99", "0", "0.01", "1", 2, 2, "9999999999999999999999.00", std::nullopt},
        {buy, limit, "10000000000000000000000001", "0", "3", "1", 0, 2, "3333333333333333333333333", std::nullopt},
        // every quantity precision 0..18
        {buy, limit, "1", "0", "3", "1", 18, 2, "0.333333333333333333", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto r = canBuyOrCanSell(c.side, c.type, c.quote, c.base, c.price, c.last, prec(2, c.qp, c.qcp));
        EXPECT_EQ(r.canBuyValue, c.buyWant) << c.quote.toStdString() << " / " << c.price.toStdString();
        EXPECT_EQ(r.canSellValue, c.sellWant) << c.base.toStdString() << " * " << c.price.toStdString();
    }
    // The maximum must be affordable and one more smallest step must not be. At four digits,
    // 3.3333 × 3 = 9.9999 fits in 10, while 3.3334 × 3 = 10.0002 does not.
    for (int q = 0; q <= 18; ++q) {
        const auto r = canBuyOrCanSell(buy, limit, "10", "0", "3", "3", prec(2, q, 2));
        const Decimal max = parseOrZero(*r.canBuyValue);
        EXPECT_LE(max * Decimal(3), Decimal(10)) << q;
        EXPECT_GT((max + Decimal::fromUnscaled(1, q)) * Decimal(3), Decimal(10)) << q;
    }
}

TEST(SpotOrderCalc, SliderFillsRoundDownWithinTheBalanceAndGainNoDigitsFromTheScale)
{
    // Unit 0 asks for a quantity and unit 1 for an amount in quote currency. An empty want means
    // that the slider has nothing to fill in.
    struct Case { int percent, side, type, unit; QString avail, price; std::optional<QString> last;
                  std::optional<int> qp; int pp; std::optional<QString> want; };
    // 25 % of 100 at price 3 is 25 / 3, cut to 8.3333. A limit buy without a usable price and a
    // market buy by quantity without a last price give no value. In unit 1 the quote precision
    // applies: 33 % of 100.999 is 33.32967, cut to 33.32.
    const Case cases[] = {
        {25, buy, limit, 0, "100", "3", "3", 4, 2, "8.3333"},
        {25, buy, limit, 0, "100", "", "3", 4, 2, std::nullopt},
        {25, buy, limit, 0, "100", "0", "3", 4, 2, std::nullopt},
        {100, sell, limit, 0, "1.23456", "3", "3", 4, 2, "1.2345"},
        {33, buy, market, 0, "100", "", "3", 4, 2, "11"},
        {33, buy, market, 0, "100", "", std::nullopt, 4, 2, std::nullopt},
        {33, buy, market, 1, "100.999", "", "3", 4, 2, "33.32"},
        {50, sell, market, 0, "0.00015", "", "3", 4, 2, "0.0000"},
        {50, sell, market, 1, "0.00009", "", "3", 4, 2, "0"},
        {25, sell, limit, 0, "2", "3", "3", 4, 2, "0.5"},
        {50, buy, market, 1, "10", "", "3", 4, 2, "5"},
        {25, sell, limit, 0, "2", "3", "3", std::nullopt, 2, "0.5"},
        {50, sell, market, 1, "2", "", "3.337", 4, 2, "3.33"},
        // Each row of the fill: at most the value's own digits, the zeros of the cut kept.
        {25, sell, limit, 0, "0.6", "1", "1", 3, 2, "0.15"},
        {25, sell, limit, 0, "0.6004", "1", "1", 3, 2, "0.150"},
        {25, sell, limit, 0, "0", "1", "1", 3, 2, "0"},
        {25, sell, limit, 0, "12", "1", "1", 4, 2, "3"},
        {100, buy, limit, 0, "45", "15", "1", 4, 2, "3"},
        {50, buy, limit, 0, "0.3", "1.5", "1", 6, 2, "0.1"},
        {10, buy, market, 0, "30", "", "2", 4, 2, "1.5"},
        {50, buy, market, 1, "12.3", "", "2", 4, 2, "6.15"},
        {50, buy, market, 1, "12.302", "", "2", 4, 2, "6.15"},
        {50, buy, market, 1, "12.2002", "", "2", 4, 2, "6.10"},
        {100, sell, market, 1, "3", "", "2", 4, 2, "6"},
        {100, sell, market, 1, "0.00001", "", "2", 4, 2, "0"},
        {100, sell, market, 0, "-1.5", "", "2", 4, 2, "-1.5"},
        {100, sell, limit, 0, "98765432109876543210.987654321098765432", "1", "1", 4, 2,
         "98765432109876543210.9876"},
        {100, sell, limit, 0, "98765432109876543210", "1", "1", 18, 2, "98765432109876543210"},
        {100, buy, limit, 0, "1", "3", "1", 18, 2, "0.333333333333333333"},
        {1, buy, limit, 0, "0.000000000000000001", "1", "1", 18, 2, "0.000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(warehouseCalculation(c.percent, c.side, c.type, c.unit, c.avail, c.price, c.last, prec(c.pp, c.qp, 2)),
                  c.want)
            << c.percent << "% of " << c.avail.toStdString() << " " << sideName(c.side)
            << (c.type == limit ? " limit" : " market") << " unit " << c.unit << " price " << c.price.toStdString()
            << " last " << c.last.value_or("none").toStdString() << " qp " << c.qp.value_or(-1);
    // 100 % of a huge balance, every quantity precision: never above it
    for (int q = 0; q <= 18; ++q) {
        // The balance has 18 decimals, so every q below 18 really cuts something and q = 18 must
        // return it whole.
        const QString avail = "98765432109876543210.987654321098765432";
        const auto got = warehouseCalculation(100, sell, limit, 0, avail, "1", "1", prec(2, q, 2));
        // Stops the test here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(got);
        EXPECT_LE(parseOrZero(*got), parseOrZero(avail)) << q;
        EXPECT_GT(parseOrZero(*got) + Decimal::fromUnscaled(1, q), parseOrZero(avail)) << q;
    }
}

TEST(SpotOrderCalc, MarketConversionsForTheRequest)
{
    // Quantity and base precision differ on purpose in effect: 10 / 3 is cut down to four digits
    // for the request, 3.3333, but goes up at six digits for the check, 3.333334. The quote amount
    // of a buy rounds up, 3.336333 to 3.34, and keeps its padding, as "6.00" shows.
    const auto p = prec(2, 4, 2, 6);
    EXPECT_EQ(marketBuyQuoteQty("1.001", "3.333", p), "3.34");
    EXPECT_EQ(marketBuyQuoteQty("2", "3", p), "6.00");
    EXPECT_EQ(marketSellQuantity("10", "3", p), "3.3333");
    EXPECT_EQ(marketSellQuantity("10", std::nullopt, p), std::nullopt);
    EXPECT_EQ(marketSellQuantity("10", "0", p), std::nullopt);
    EXPECT_EQ(marketSellQuantityForCheck("10", "3", p), "3.333334");
}

TEST(SpotOrderCalc, NoteModeTotalAndFee)
{
    // 1.005 × 3 = 3.015 lies between two quote steps, so the buy total is 3.02 and the sell total
    // 3.01. The fee is "0" here, which makes the total with fee equal to the total; without a
    // price the total is empty, yet the total with fee reads "0".
    const auto p = prec(2, 0, 2);
    const auto b = nftCount("1.005", "3", buy, p);
    EXPECT_EQ(b.total, "3.02");
    EXPECT_EQ(b.feeAmount, "0");
    EXPECT_EQ(b.totalWithFee, "3.02");
    EXPECT_EQ(nftCount("1.005", "3", sell, p).total, "3.01");
    const auto e = nftCount("", "3", buy, p);
    EXPECT_EQ(e.total, "");
    EXPECT_EQ(e.totalWithFee, "0");
}

// Only the unfavourable direction of a limit order is flagged, and only beyond the edge: against
// 100, a buy at 105 passes and 105.01 does not, a sell at 95 passes and 94.99 does not. A sell far
// above the last price and a market order are not flagged.
TEST(SpotOrderCalc, PriceDeviationAtTheFivePercentEdge)
{
    struct Case { int side, type; QString price, last; bool deviates; };
    const Case cases[] = {
        {buy, limit, "105", "100", false},
        {buy, limit, "105.01", "100", true},
        {sell, limit, "94.99", "100", true},
        {sell, limit, "95", "100", false},
        {sell, limit, "200", "100", false},
        {buy, market, "200", "100", false},
        // 0.1 + 0.2 style inputs stay exact: 1.05 × 0.3 is exactly on the edge
        {buy, limit, "0.315", "0.3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceDeviates(c.side, c.type, c.price, c.last), c.deviates)
            << sideName(c.side) << (c.type == limit ? " limit " : " market ") << c.price.toStdString() << " against "
            << c.last.toStdString();
}

// Empty text counts as zero, and the difference is not held at zero: "" minus "1" is "-1".
TEST(SpotOrderCalc, AvailableIsExact)
{
    EXPECT_EQ(availableAmount("0.3", "0.1"), "0.2");
    EXPECT_EQ(availableAmount("100000000000000000.000000000000000003", "0.000000000000000001"),
              "100000000000000000.000000000000000002");
    EXPECT_EQ(availableAmount("", "1"), "-1");
}
