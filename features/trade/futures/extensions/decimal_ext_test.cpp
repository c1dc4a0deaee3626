/*
 * Pins the number handling behind futures figures: lenient parsing, division through doubles, text
 * output and the conversion between contracts and amounts. Most tests run a table of inputs and
 * expected results through one function and print the input when a row fails. Decimal operands are
 * written as text through d, and most results are compared exactly, so a difference in the last
 * digit fails. The unit tests build on the same division and parsing that the decimal tests check
 * on their own.
 */
#include "common/market/decimal_ext.h"
#include "common/market/futures_symbol_model.h"
#include "features/trade/common/decimal_fixture_test.h"
#include "features/trade/futures/utils/unit_converter.h"

#include <gtest/gtest.h>

namespace {
using test_decimal::d;

TEST(FuturesDecimal, LenientParseReadsBadTextAsZero)
{
    // A lone comma is a decimal point, so "1,5" is 1.5, but "1,234.5" has a comma and a point and
    // is refused as 0. Spaces around a number are ignored, and exponents are accepted.
    const struct { const char* text; const char* want; } cases[] = {
        {"", "0"}, {"1,5", "1.5"}, {"1,234.5", "0"}, {"abc", "0"}, {"-2", "-2"}, {"1e-3", "0.001"}, {" 7 ", "7"},
        {"--1", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringDecimal::decimal(QString::fromLatin1(c.text)), d(c.want)) << c.text;
}

TEST(FuturesDecimal, SafeQuotientGoesThroughTheNearestDouble)
{
    // The last digit is 5, not 3, because the result is the double nearest to 10/3 written with
    // its shortest digits. An exact decimal division would show a longer run of 3s.
    EXPECT_EQ((safeQuotient(d("10"), d("3"))).toString(), QStringLiteral("3.3333333333333335"));
    // A zero divisor gives zero, so callers get a number to show instead of an error.
    EXPECT_TRUE((safeQuotient(d("1"), d("0"))).isZero());
    // The exact quotient rounded once, not the quotient of two rounded doubles (2.9999999999999996).
    EXPECT_EQ(safeQuotient(d("0.3"), d("0.1")), d("3"));
    EXPECT_EQ((safeQuotient(d("100"), d("2.5125"))).toString(), QStringLiteral("39.80099502487562"));
    EXPECT_EQ((safeQuotient(d("-1"), d("8"))).toString(), QStringLiteral("-0.125"));
    // Small results are written out in plain digits, never in exponent form, by the decimal's
    // toString here.
    EXPECT_EQ((safeQuotient(d("1"), d("10000000"))).toString(), QStringLiteral("0.0000001"));
}

TEST(FuturesDecimal, ADoubleReadsAsItsShortestDigitsAtEveryMagnitude)
{
    // Each row holds a double and its two readings. The decimal column is always plain digits; the
    // text column keeps ".0" on whole numbers and turns to exponents at 1e21 and at 1e-7, while
    // 1e20 and 0.000001 stay plain. Digits past the shortest ones are zeros: 123456789012345678.0
    // reads as 123456789012345680.
    const struct
    {
        double value;
        const char* decimal;
        const char* text;
    } cases[] = {
        {1e20 / 3, "33333333333333330000", "33333333333333330000.0"},
        {1e20, "100000000000000000000", "100000000000000000000.0"},
        {9223372036854775807.0, "9223372036854776000", "9223372036854776000.0"},
        {-1e17 / 3, "-33333333333333332", "-33333333333333332.0"},
        {1e16 + 2, "10000000000000002", "10000000000000002.0"},
        {123456789012345678.0, "123456789012345680", "123456789012345680.0"},
        {1e21, "1000000000000000000000", "1e+21"},
        {1234.0, "1234", "1234.0"},
        {0.1, "0.1", "0.1"},
        {0.000001, "0.000001", "0.000001"},
        {1e-7, "0.0000001", "1e-7"},
        {-2.5, "-2.5", "-2.5"},
        {0.0, "0", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleDecimal::decimal(c.value).toString(), QString::fromLatin1(c.decimal)) << c.value;
        EXPECT_EQ(DoubleDecimal::shortestText(c.value), QString::fromLatin1(c.text)) << c.value;
    }
    // Negative zero stands apart from the table because its text keeps the sign although it
    // compares equal to 0.0.
    EXPECT_EQ(DoubleDecimal::shortestText(-0.0), QStringLiteral("-0.0"));
}

TEST(FuturesDecimal, AQuotientIsRoundedToADoubleOnce)
{
    // Quotients a hair past a point halfway between two doubles: a cut at a fixed number of
    // digits lands on that point, and its tie then goes the wrong way.
    const struct
    {
        // Doubles near 9007199254740993 are 2 apart, so that value lies midway between ...992 and
        // ...994. On its own it goes to the even neighbour ...992, but the extra 0.0000000001 must
        // push it to ...994. The second row reaches the same point by division: 27021597764222979
        // / 3 is 9007199254740993 exactly, plus a remainder.
        const char *a, *b, *want;
    } cases[] = {
        {"9007199254740993.0000000001", "1", "9007199254740994"},
        {"27021597764222979.0000000003", "3", "9007199254740994"},
        {"-9007199254740993.0000000001", "1", "-9007199254740994"},
        {"9007199254740993", "1", "9007199254740992"}, // on the point: to the even neighbour
        {"1.00000000000000011102230246251565404236316680908203125000000000000000000001", "1", "1.0000000000000002"},
        {"1.00000000000000011102230246251565404236316680908203125", "1", "1"},
        {"1", "3", "0.3333333333333333"},
        {"-2", "-3", "0.6666666666666666"},
        {"2", "0.0000000000000000000000000000001", "20000000000000000000000000000000"},
        {"0", "7", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeQuotient(d(c.a), d(c.b)).toString(), QString::fromLatin1(c.want)) << c.a << " / " << c.b;
    // Calls the division directly with a result near 1e-301, where a quotient cut at a fixed
    // number of decimal places would be lost as zero.
    EXPECT_EQ(DecimalEx::quotientToDouble(d("1e-300"), d("7")), 1.4285714285714285e-301);
    EXPECT_EQ(DecimalEx::quotientToDouble(d("1"), d("0")), 0.0);
}

TEST(FuturesUnits, CoinMarginedValuesDivideExactlyAndRoundOnce)
{
    // The expected value is contracts × size ÷ price, as in 3 × 100 ÷ 25000 = 0.012. The
    // comparison is exact, so rounding the product before dividing could miss it by the last bit.
    // No leverage is passed, and the four unit types must agree.
    const struct
    {
        qint64 contracts;
        double size, price, want;
    } cases[] = {
        {1, 1e-7, 60000, 1.6666666666666666e-12},
        {7, 1e-9, 61270, 1.1424840868287905e-13},
        {2, 1e-8, 90646.123, 2.2063822850978413e-13},
        {2, 1e-9, 151562.25, 1.3195898055089576e-14},
        {3, 1e-9, 55263.123, 5.4285748563286947e-14},
        {1, 1e-9, 191980, 5.208875924575476e-15},
        {1, 1e-8, 187615.5, 5.3300500225194617e-14},
        {3, 100, 25000, 0.012},
        {7, 0.001, 3, 0.0023333333333333335},
        {1, 0.0001, 98765.4321, 1.0124999999873437e-09},
    };
    for (const auto& c : cases)
        for (UnitType u : {UnitType::costValue, UnitType::nominalValue, UnitType::usdtCost, UnitType::usdtValue})
            EXPECT_EQ(UnitHelper::contToUnit(u, c.contracts, FuturesType::coinFuturesPerpetual, c.size, c.price), c.want)
                << c.contracts << " x " << c.size << " / " << c.price;
}

TEST(FuturesDecimal, FixedTextsRoundAsAsked)
{
    EXPECT_EQ(DecimalEx::formatString(d("1234.5"), 2), QStringLiteral("1,234.50"));
    EXPECT_EQ(DecimalEx::scaleString(d("1234.5"), 2), QStringLiteral("1234.50"));
    // The default mode rounds a half away from zero: 0.125 becomes 0.13, where rounding to even
    // would give 0.12.
    EXPECT_EQ(DecimalEx::formatString(d("0.125"), 2), QStringLiteral("0.13"));
    EXPECT_EQ(DecimalEx::formatString(d("0.125"), 2, RoundingMode::floor), QStringLiteral("0.12"));
    EXPECT_EQ(DecimalEx::formatString(d("0.125"), 2, RoundingMode::ceil), QStringLiteral("0.13"));
    // Floor goes towards minus infinity, not towards zero, so a negative value grows in size.
    EXPECT_EQ(DecimalEx::formatString(d("-0.125"), 2, RoundingMode::floor), QStringLiteral("-0.13"));
    EXPECT_EQ(DecimalEx::formatString(d("-1234567.891"), 0), QStringLiteral("-1,234,568"));
    // With a unit after it: grouped as alone, the rounding carrying into a new group.
    EXPECT_EQ(DecimalEx::formatString(d("-1234567.891"), 2, u" USDT"), QStringLiteral("-1,234,567.89 USDT"));
    // The half rounds up through all the nines to 1000.00, so the separator has to be placed after
    // rounding.
    EXPECT_EQ(DecimalEx::formatString(d("999.995"), 2, u" BTC"), QStringLiteral("1,000.00 BTC"));
    EXPECT_EQ(DecimalEx::formatString(d("-0.125"), 2, u"%", RoundingMode::floor), QStringLiteral("-0.13%"));
    EXPECT_EQ(DecimalEx::formatString(d("123"), 0, u""), QStringLiteral("123"));
    // Short figures are written from their digits' machine word, long ones from their full text:
    // both read as the plain text does, grouping aside.
    for (const char* text : {"0", "-0.001", "0.05", "5", "-1234.5", "999.995", "1000000", "18446744073709551615",
                             "-12345678901234567890.5", "0.0000000000000000000000123"})
        for (int scale : {0, 1, 2, 8, 19, 20, 21, 25})
            EXPECT_EQ(removeGroupingSeparator(DecimalEx::formatString(d(text), scale)), DecimalEx::scaleString(d(text), scale))
                << text << ' ' << scale;
    // Zeros are removed only behind a decimal point, and the point goes with them when nothing is
    // left; "100" must stay whole.
    EXPECT_EQ(StringDecimal::removeTailZero(QStringLiteral("0.0100")), QStringLiteral("0.01"));
    EXPECT_EQ(StringDecimal::removeTailZero(QStringLiteral("3.000")), QStringLiteral("3"));
    EXPECT_EQ(StringDecimal::removeTailZero(QStringLiteral("100")), QStringLiteral("100"));
    EXPECT_EQ(DoubleDecimal::decimal(0.1), d("0.1"));
    EXPECT_EQ(DoubleDecimal::decimal(1e-7), d("0.0000001"));
}

TEST(FuturesUnits, AmountToContractsTruncatesAndGuardsThePrice)
{
    // Fixes the contract size at 0.001 and defaults to a latest price of 25000 and a leverage of
    // 10, so one contract is worth 25 at that price.
    const auto zhang = [](const char* amount, const char* price, bool usdt, LongShortDirection side, UnitType unit,
                          const char* latest = "25000", qint64 lever = 10) {
        return UnitConverter::getZhang(QString::fromLatin1(amount), QString::fromLatin1(price), usdt, lever,
                                       QString::fromLatin1(latest), QStringLiteral("0.001"), side, unit);
    };
    const auto L = LongShortDirection::LONG, S = LongShortDirection::SHORT;
    // 1000 ÷ (25000 × 0.001) is 40. With 1001 the result is 40.04, and the fraction is cut off, so
    // the order never exceeds the amount entered.
    EXPECT_EQ(zhang("1000", "25000", true, L, UnitType::nominalValue), 40);
    EXPECT_EQ(zhang("1001", "25000", true, L, UnitType::nominalValue), 40);
    // A cost is multiplied by the leverage first: 100 × 10 = 1000, which again buys 40 contracts.
    EXPECT_EQ(zhang("100", "25000", true, L, UnitType::costValue), 40);
    EXPECT_EQ(zhang("100", "25000", true, L, UnitType::usdtCost), 40);
    // For cont the input already counts contracts and is merely truncated; for amount it is coins,
    // so 0.05 ÷ 0.001 gives 50. The price of 1 affects neither.
    EXPECT_EQ(zhang("7.9", "1", true, L, UnitType::cont), 7);
    EXPECT_EQ(zhang("0.05", "1", true, L, UnitType::amount), 50);
    // A short never sizes below the latest price: 1000 at max(20000, 25000).
    EXPECT_EQ(zhang("1000", "20000", true, S, UnitType::usdtValue), 40);
    // Coin-margined: amount × price ÷ size; a long never above the latest price.
    EXPECT_EQ(UnitConverter::getZhang(QStringLiteral("1"), QStringLiteral("30000"), false, 1, QStringLiteral("25000"),
                                      QStringLiteral("100"), L, UnitType::nominalValue),
              250);
    // With the entered and the latest price both zero there is nothing to divide by, and the
    // result must be 0 contracts.
    for (UnitType u : {UnitType::costValue, UnitType::nominalValue, UnitType::usdtCost, UnitType::usdtValue})
        EXPECT_EQ(zhang("1000", "0", true, L, u, "0"), 0) << int(u);
}

TEST(FuturesUnits, ContractsToAmountsAndDecimals)
{
    // The reverse of the sizing above: 40 × 0.001 × 25000 = 1000, and a leverage of 10 makes the
    // cost 100.
    EXPECT_EQ(StringDecimal::decimal(UnitConverter::getShowAmounts(true, QStringLiteral("0.001"), QStringLiteral("25000"),
                                                                   UnitType::costValue, 40, 10)),
              d("100"));
    // Coin-margined: 250 × 100 ÷ 25000 = 1 coin.
    EXPECT_EQ(StringDecimal::decimal(UnitConverter::getShowAmounts(false, QStringLiteral("100"), QStringLiteral("25000"),
                                                                   UnitType::nominalValue, 250)),
              d("1"));
    // A missing or unknown stored code falls back to usdtValue, and a known one survives the round
    // trip through code and fromInt.
    EXPECT_EQ(UnitTypeEx::fromInt(std::nullopt), UnitType::usdtValue);
    EXPECT_EQ(UnitTypeEx::fromInt(99), UnitType::usdtValue);
    EXPECT_EQ(UnitTypeEx::fromInt(UnitTypeEx::code(UnitType::amount)), UnitType::amount);

    FuturesSymbolModel m = FuturesSymbolModel::fromMap({{"contractSize", "0.01"}, {"quoteCoinDisplayPrecision", 4},
                                                        {"baseCoinDisplayPrecision", 6}, {"baseCoin", "btc"},
                                                        {"quoteCoin", "usdt"}});
    // The model's figures differ on purpose of telling them apart: 2 matches the decimals of
    // contractSize 0.01, 4 is the quote coin's precision and 6 the base coin's, which the
    // coin-margined type uses even for usdtValue.
    EXPECT_EQ(UnitHelper::contUnitPrecision(UnitType::amount, m, FuturesType::uFuturesPerpetual), 2);
    EXPECT_EQ(UnitHelper::contUnitPrecision(UnitType::usdtCost, m, FuturesType::uFuturesPerpetual), 4);
    EXPECT_EQ(UnitHelper::contUnitPrecision(UnitType::usdtValue, m, FuturesType::coinFuturesPerpetual), 6);
    EXPECT_EQ(FuturesTypeEx::amountsUnit(KlineMarketType::uType, m, UnitType::amount), QStringLiteral("BTC"));
    // On a coin-margined market costValue is labelled in the base coin, while usdtCost keeps the
    // quote coin. Coin names come out in capitals.
    EXPECT_EQ(FuturesTypeEx::amountsUnit(KlineMarketType::cType, m, UnitType::costValue), QStringLiteral("BTC"));
    EXPECT_EQ(FuturesTypeEx::amountsUnit(KlineMarketType::cType, m, UnitType::usdtCost), QStringLiteral("USDT"));
    // A zero price gives 0 instead of infinity; the linear case below is 3 × 0.001 × 20000 = 60.
    EXPECT_DOUBLE_EQ(UnitHelper::contToUnit(UnitType::nominalValue, 3, FuturesType::coinFuturesPerpetual, 100, 0), 0.0);
    EXPECT_DOUBLE_EQ(UnitHelper::contToUnit(UnitType::nominalValue, 3, FuturesType::uFuturesPerpetual, 0.001, 20000),
                     60.0);
}
} // namespace
