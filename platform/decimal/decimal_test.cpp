/*
 * Checks decimal arithmetic in two ways: tables pair literal inputs with expected text, and a
 * fixture recomputes results with Boost big integers. Table values enter through D(), which parses
 * a literal, and mostly leave through str(), whose text shows the scale that == ignores. The
 * fixture describes a value as an unscaled integer and a scale, works out the expected integer for
 * an operation, and compares it with what the decimal returns. Its random generator is the state
 * its helpers share, and since the framework builds a new fixture for each test, the tests do not
 * depend on their order.
 */
#include "platform/decimal/decimal.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using R = Decimal::Rounding;

// A literal that does not parse is recorded as a failure and replaced by a default value, so the
// empty optional is not dereferenced. ADD_FAILURE is used because the fatal assertions need a
// function that returns void.
Decimal D(const char* text)
{
    auto d = Decimal::parse(text);
    if (!d) {
        ADD_FAILURE() << "test value does not parse: " << text;
        return {};
    }
    return *d;
}

// Comparing text is stricter than comparing values: "1.0" and "1.00" are equal as decimals, so an
// expectation on the decimals alone would let a wrong scale pass.
std::string str(const Decimal& d) { return d.toStdString(); }

// Amounts must never be built from floating point or text by accident.
static_assert(!std::is_constructible_v<Decimal, double>);
static_assert(!std::is_constructible_v<Decimal, float>);
// This rules out the implicit conversion and leaves an explicit one open, unlike the two checks
// above, which forbid both.
static_assert(!std::is_convertible_v<const char*, Decimal>);
// Without this guard a bool could slip in through its standard conversion to an integer and become
// 0 or 1.
static_assert(!std::is_convertible_v<bool, Decimal>);
// Integers carry no rounding error, so this conversion has to stay implicit.
static_assert(std::is_convertible_v<qint64, Decimal>);

TEST(Decimal, ParsesAndPrintsWithoutExponent)
{
    // A null printed field means the loop checks the scale alone; the long text of 1e-1000 is
    // examined after it.
    struct Case { const char* text; const char* printed; int scale; };
    // The expected scale is the count of fraction digits minus the exponent, but not below 0. For
    // 1.2345e2 that is 4 - 2 = 2, giving 123.45; for 1.5E2 it would be -1, so the digits are
    // padded to 150 and the scale is 0.
    const Case cases[] = {
        {"0", "0", 0},
        {"-0", "0", 0},
        {"-0.00", "0.00", 2},
        {"+1.5", "1.5", 1},
        {"1.50", "1.50", 2},
        {".5", "0.5", 1},
        {"-.5", "-0.5", 1},
        {"5.", "5", 0},
        {"007.10", "7.10", 2},
        {"0.00000001", "0.00000001", 8},
        {"1e-3", "0.001", 3},
        {"1E+2", "100", 0},
        {"1.5E2", "150", 0},
        {"1.2345e2", "123.45", 2},
        {"-2.5e-2", "-0.025", 3},
        {"0e5", "0", 0},
        {"1e0001", "10", 0},
        {"  12.5\t\n", "12.5", 1},
        {"9999999999999999999", "9999999999999999999", 0},
        {"99999999999999999999", "99999999999999999999", 0},
        {"-1234567890.123456789", "-1234567890.123456789", 9},
        {"-1234567890.1234567890", "-1234567890.1234567890", 10},
        {"-0.000000000000000001", "-0.000000000000000001", 18},
        {"18446744073709551615", "18446744073709551615", 0},
        {"18446744073709551616", "18446744073709551616", 0},
        {"340282366920938463463374607431768211455", "340282366920938463463374607431768211455", 0},
        {"340282366920938463463374607431768211456", "340282366920938463463374607431768211456", 0},
        {"-10000000000000000000000000000000000000.1", "-10000000000000000000000000000000000000.1", 1},
        {"-123456789012345678901234567890.123456789012345678", "-123456789012345678901234567890.123456789012345678", 18},
        {"0.000000000000000000000000000001", "0.000000000000000000000000000001", 30},
        {"1e-1000", nullptr, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The narrow and the QString overloads run through the same expectations, so a difference
        // between the two readers shows up here.
        for (const auto& parsed : {Decimal::parse(c.text), Decimal::parse(QString::fromLatin1(c.text))}) {
            // The assertion is fatal because the lines below dereference the optional.
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->scale(), c.scale);
            if (c.printed) {
                EXPECT_EQ(parsed->toStdString(), c.printed);
                EXPECT_EQ(parsed->toString(), QString::fromLatin1(c.printed));
            }
        }
    }
    const QString tiny = D("1e-1000").toString();
    // 1002 characters are the leading 0, the point and 1000 fraction digits.
    EXPECT_EQ(tiny.size(), 1002);
    EXPECT_TRUE(tiny.startsWith(QLatin1String("0.000")) && tiny.endsWith(QLatin1String("0001")));
}

TEST(Decimal, RejectsWhatIsNotANumber)
{
    // Most entries break the grammar, but the last two are well formed and fail on size: their
    // exponents lie one step past the 1e-1000 that the parsing test accepts.
    const char* bad[] = {"", "   ", "-", "+", ".", "-.", "e5", ".e1", "1e", "1e+", "1E-", "1.2.3", "1,000", "1 000",
                         "abc", "0x10", "inf", "nan", "1.5f", "--1", "+-1", "1e5.5", "1e2e3", "1e1001", "1e-1001"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(text).has_value());
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(text)).has_value());
    }
    // Digits of other scripts are not ours to read; a wide character must not be truncated to ASCII.
    EXPECT_FALSE(Decimal::parse(QStringLiteral("\u0661\u0662")).has_value());
    // The low byte of U+0131 is 0x31, the code of '1', so a reader that cut characters to eight
    // bits would accept this as 1. In the next line U+0130 would likewise turn into '0' and give
    // 10.
    EXPECT_FALSE(Decimal::parse(QString(QChar(0x0131))).has_value());
    EXPECT_FALSE(Decimal::parse(QString::fromUtf16(u"1\u0130")).has_value());
    // Embedded NUL from a byte buffer ends nothing early.
    EXPECT_FALSE(Decimal::parse(QByteArray("1\0" "2", 3)).has_value());

    // Unreadable text yields the fallback passed as second argument, or a default value when none
    // is given, so a caller that must tell junk from zero needs parse().
    EXPECT_EQ(Decimal::fromString("junk", D("7")), D("7"));
    EXPECT_EQ(Decimal::fromString(QStringLiteral("junk")), Decimal());
    EXPECT_EQ(str(Decimal::fromString(QByteArray("2.50"))), "2.50");
    // The cast selects the pointer overload. A null pointer counts as unreadable and gives an
    // empty result.
    EXPECT_EQ(Decimal::parse(static_cast<const char*>(nullptr)), std::nullopt);
}

TEST(Decimal, StripsTrailingZeros)
{
    // strippedScale is the scale left once trailing fraction zeros are gone. It stops at 0, so
    // 100.00 becomes 100 and not a 1 with a negative scale.
    struct Case { const char* text; const char* plain; int strippedScale; };
    const Case cases[] = {
        {"1.500", "1.5", 1}, {"100", "100", 0}, {"100.00", "100", 0}, {"0.000", "0", 0},
        {"-1.0", "-1", 0},   {"10.0100", "10.01", 2}, {"0.0001", "0.0001", 4},
        {"123456789012345678901234567890.1000", "123456789012345678901234567890.1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal d = D(c.text);
        EXPECT_EQ(d.toPlainString(true), QString::fromLatin1(c.plain));
        EXPECT_EQ(d.toPlainString(false), d.toString());
        EXPECT_EQ(d.strippedScale(), c.strippedScale);
        const Decimal s = d.stripTrailingZeros();
        EXPECT_EQ(str(s), c.plain);
        EXPECT_EQ(s.scale(), c.strippedScale);
        // Stripping changes the form and not the value, so the result must still equal the decimal
        // it came from.
        EXPECT_EQ(s, d);
    }
}

TEST(Decimal, StripsLongRunsOfZerosExactly)
{
    const Decimal expected = D("-12345678901234567890123.7");
    // Runs that cross the 19-digit steps of the stripping.
    for (int zeros : {18, 19, 20, 38, 57}) {
        SCOPED_TRACE(zeros);
        // 18, 19 and 20 zeros lie around one full step, while 38 and 57 are exactly two and three.
        // The 7 in front must survive in each case, which leaves a scale of 1.
        const Decimal d = D(("-12345678901234567890123.7" + std::string(std::size_t(zeros), '0')).c_str());
        EXPECT_EQ(d.strippedScale(), 1);
        const Decimal s = d.stripTrailingZeros();
        EXPECT_EQ(str(s), "-12345678901234567890123.7");
        EXPECT_EQ(s, d);
        // Values that compare equal must hash alike, so the hash may not depend on how many
        // trailing zeros are stored.
        EXPECT_EQ(d.hash(), expected.hash());
        EXPECT_FALSE(d.isInteger());
    }
    // A 100,000-zero figure from a feed: one division per zero took seconds here
    // (bench/decimal_bench.cpp measures it).
    const Decimal huge = D(("-12345678901234567890123.7" + std::string(100000, '0')).c_str());
    EXPECT_EQ(huge.strippedScale(), 1);
    const Decimal stripped = huge.stripTrailingZeros();
    EXPECT_EQ(stripped.scale(), 1);
    EXPECT_EQ(stripped, expected);
    EXPECT_EQ(huge.toPlainString(true), QStringLiteral("-12345678901234567890123.7"));

    // Zeros in the whole part stay; a fraction of zeros goes entirely.
    const Decimal whole = D(("1" + std::string(1000, '0') + "." + std::string(1000, '0')).c_str());
    EXPECT_EQ(whole.strippedScale(), 0);
    EXPECT_EQ(whole.stripTrailingZeros().scale(), 0);
    // 1001 digits are the 1 and the thousand zeros of the whole part. Removing those too would
    // change the value or need a negative scale.
    EXPECT_EQ(whole.stripTrailingZeros().precision(), 1001);
    EXPECT_TRUE(whole.isInteger());
}

TEST(Decimal, ArithmeticIsExactAndKeepsScales)
{
    // A sum or difference takes the larger scale of its operands, even when the result is zero, as
    // in 1 - 1.00 = 0.00. A product takes the sum of the scales: 110 × 25 = 2750 at scale 3 prints
    // as 2.750.
    EXPECT_EQ(str(D("0.1") + D("0.2")), "0.3");
    EXPECT_EQ(str(D("1.5") + D("2.25")), "3.75");
    EXPECT_EQ(str(D("2.25") + D("1.5")), "3.75");
    EXPECT_EQ(str(D("1") - D("1.00")), "0.00");
    EXPECT_EQ(str(D("0.5") - D("2")), "-1.5");
    EXPECT_EQ(str(D("1.10") * D("2.5")), "2.750");
    EXPECT_EQ(str(D("-1.5") * D("2")), "-3.0");
    EXPECT_EQ(str(D("-1.5") * D("-0.2")), "0.30");
    EXPECT_EQ(str(D("99999999999999999999.99") * D("99999999999999999999.99")),
              "9999999999999999999998000000000000000000.0001");
    EXPECT_EQ(str(D("123456789012345678901234.56789") * D("-0.000000000000000001")), "-123456.78901234567890123456789");
    // The first operand is 2^64 - 1, so adding 1 carries out of a 64-bit word. The next line goes
    // the other way, with two large magnitudes of opposite sign cancelling to a small fraction.
    EXPECT_EQ(str(D("18446744073709551615") + D("1")), "18446744073709551616");
    EXPECT_EQ(str(D("-18446744073709551616") + D("18446744073709551616.5")), "0.5");

    // The start value plus 99 additions make 100 × 0.00000001, and the scale of 8 is kept, so the
    // text is 0.00000100 and not 0.000001.
    Decimal acc = D("0.00000001");
    for (int i = 0; i < 99; ++i)
        acc += D("0.00000001");
    EXPECT_EQ(str(acc), "0.00000100");
    acc -= D("0.000001");
    EXPECT_TRUE(acc.isZero());
    // A subtraction that cancels out must leave no sign behind, as a negative zero would break
    // sign tests and printing.
    EXPECT_FALSE(acc.isNegative());
    acc = D("1.5");
    // The integer operand has scale 0, so the product keeps the single fraction digit: 15 × 100 =
    // 1500 at scale 1.
    acc *= 100;
    EXPECT_EQ(str(acc), "150.0");

    // Integers mix in without ceremony.
    EXPECT_EQ(str(D("2.5") + 1), "3.5");
    EXPECT_EQ(str(D("2.5") * qint64(-4)), "-10.0");
    // The magnitude of the smallest qint64 does not fit a qint64, so the constructor cannot simply
    // negate its argument. The next line covers the unsigned end, which must not wrap to -1.
    EXPECT_EQ(str(Decimal(std::numeric_limits<qint64>::min()) - 1), "-9223372036854775809");
    EXPECT_EQ(str(Decimal(std::numeric_limits<quint64>::max())), "18446744073709551615");
}

TEST(Decimal, SignAndMagnitude)
{
    EXPECT_EQ(str(-D("1.50")), "-1.50");
    EXPECT_EQ(str(-D("-1.50")), "1.50");
    // Zero keeps its scale under negation but takes no sign.
    EXPECT_EQ(str(-D("0.00")), "0.00");
    EXPECT_EQ(str(D("-3.2").abs()), "3.2");
    EXPECT_EQ(D("-3.2").sign(), -1);
    EXPECT_EQ(D("-0.0").sign(), 0);
    EXPECT_EQ(D("0.01").sign(), 1);
    EXPECT_TRUE(D("-0.000").isZero());
    EXPECT_FALSE(D("-0.000").isNegative());
    EXPECT_TRUE(D("-0.001").isNegative());
    EXPECT_TRUE(D("20.00").isInteger());
    EXPECT_FALSE(D("20.01").isInteger());
    // integerPart cuts toward zero; a floor would give -13 here.
    EXPECT_EQ(str(D("-12.7").integerPart()), "-12");

    // Precision counts the digits of the unscaled value: 1.50 is 150 and has 3, 0.001 is 1 and has
    // 1. Zero counts as one digit.
    EXPECT_EQ(D("0").precision(), 1);
    EXPECT_EQ(D("1.50").precision(), 3);
    EXPECT_EQ(D("0.001").precision(), 1);
    EXPECT_EQ(D("-123").precision(), 3);
    EXPECT_EQ(D("-123456789012345678901234567890").precision(), 30);
    // A negative scale is folded into the digits, so 5 × 10^2 is held as 500.
    EXPECT_EQ(str(Decimal::fromUnscaled(5, -2)), "500");
    EXPECT_EQ(str(Decimal::fromUnscaled(-5, 3)), "-0.005");
}

// The classic table: each value rounded to a whole number in every mode.
TEST(Decimal, RoundsToWholeInEveryMode)
{
    // The position in this array selects the expected column in each row below, so both must be
    // reordered together. The names alone do not appear in the failure trace, which prints the
    // index.
    const R modes[] = {R::Up, R::Down, R::Ceiling, R::Floor, R::HalfUp, R::HalfDown, R::HalfEven};
    struct Row { const char* value; const char* expected[7]; };
    // Ties tell the three half modes apart: 2.5 gives 3, 2 and 2, while 5.5 gives 6, 5 and 6,
    // because HalfEven moves to the even neighbour. HalfUp goes away from zero, so -2.5 becomes
    // -3. A result of zero prints without a sign, as in the -0.4 row.
    const Row rows[] = {
        //            Up    Down  Ceil  Floor HalfUp HalfDown HalfEven
        {"5.5",    {"6",  "5",  "6",  "5",  "6",  "5",  "6"}},
        {"2.5",    {"3",  "2",  "3",  "2",  "3",  "2",  "2"}},
        {"1.6",    {"2",  "1",  "2",  "1",  "2",  "2",  "2"}},
        {"1.1",    {"2",  "1",  "2",  "1",  "1",  "1",  "1"}},
        {"1.0",    {"1",  "1",  "1",  "1",  "1",  "1",  "1"}},
        {"0.4",    {"1",  "0",  "1",  "0",  "0",  "0",  "0"}},
        {"-0.4",   {"-1", "0",  "0",  "-1", "0",  "0",  "0"}},
        {"-1.0",   {"-1", "-1", "-1", "-1", "-1", "-1", "-1"}},
        {"-1.1",   {"-2", "-1", "-1", "-2", "-1", "-1", "-1"}},
        {"-1.6",   {"-2", "-1", "-1", "-2", "-2", "-2", "-2"}},
        {"-2.5",   {"-3", "-2", "-2", "-3", "-3", "-2", "-2"}},
        {"-5.5",   {"-6", "-5", "-5", "-6", "-6", "-5", "-6"}},
        // Beyond 64 bits the general path must agree.
        {"123456789012345678901234.5", {"123456789012345678901235", "123456789012345678901234", "123456789012345678901235",
                                        "123456789012345678901234", "123456789012345678901235", "123456789012345678901234",
                                        "123456789012345678901234"}},
        {"-123456789012345678901235.5", {"-123456789012345678901236", "-123456789012345678901235", "-123456789012345678901235",
                                         "-123456789012345678901236", "-123456789012345678901236", "-123456789012345678901235",
                                         "-123456789012345678901236"}},
        {"1234567890123456789012345678901234567890.5", {"1234567890123456789012345678901234567891", "1234567890123456789012345678901234567890",
                                                        "1234567890123456789012345678901234567891", "1234567890123456789012345678901234567890",
                                                        "1234567890123456789012345678901234567891", "1234567890123456789012345678901234567890",
                                                        "1234567890123456789012345678901234567890"}},
        {"-1234567890123456789012345678901234567891.5", {"-1234567890123456789012345678901234567892", "-1234567890123456789012345678901234567891",
                                                         "-1234567890123456789012345678901234567891", "-1234567890123456789012345678901234567892",
                                                         "-1234567890123456789012345678901234567892", "-1234567890123456789012345678901234567891",
                                                         "-1234567890123456789012345678901234567892"}},
        {"-123456789012345678901235.51", {"-123456789012345678901236", "-123456789012345678901235", "-123456789012345678901235",
                                          "-123456789012345678901236", "-123456789012345678901236", "-123456789012345678901236",
                                          "-123456789012345678901236"}},
    };
    for (const auto& row : rows) {
        for (int m = 0; m < 7; ++m) {
            SCOPED_TRACE(std::string(row.value) + " mode " + std::to_string(m));
            const Decimal r = D(row.value).setScale(0, modes[m]);
            EXPECT_EQ(str(r), row.expected[m]);
            // The text of a whole number does not prove by itself that the stored scale is 0, so
            // it is checked separately.
            EXPECT_EQ(r.scale(), 0);
        }
    }
}

TEST(Decimal, RoundsToAScale)
{
    struct Case { const char* value; int scale; R mode; const char* expected; };
    // 1.005 at two places is an exact tie between 100 and 101 hundredths: HalfUp takes 101,
    // HalfDown 100, and HalfEven 100 because it is even. 1.015 lies between 101 and 102, so
    // HalfEven goes up. -9.995 checks a carry that adds a digit in front.
    const Case cases[] = {
        {"1234.5678", 2, R::Down, "1234.56"},
        {"1234.5678", 2, R::Up, "1234.57"},
        {"1234.5678", 2, R::HalfUp, "1234.57"},
        {"1.005", 2, R::HalfUp, "1.01"},
        {"1.005", 2, R::HalfDown, "1.00"},
        {"1.005", 2, R::HalfEven, "1.00"},
        {"1.015", 2, R::HalfEven, "1.02"},
        {"-1.005", 2, R::Down, "-1.00"},
        {"-1.005", 2, R::Up, "-1.01"},
        {"-1.005", 2, R::Floor, "-1.01"},
        {"-1.005", 2, R::Ceiling, "-1.00"},
        {"-1.005", 2, R::HalfUp, "-1.01"},
        {"0.00000123", 4, R::Down, "0.0000"},
        {"0.0001", 2, R::HalfUp, "0.00"},
        // A negative value that rounds to zero loses its sign.
        {"-0.004", 2, R::HalfUp, "0.00"},
        {"-0.001", 2, R::Ceiling, "0.00"},
        {"-0.001", 2, R::Floor, "-0.01"},
        {"0.999", 2, R::Up, "1.00"},
        {"-9.995", 2, R::HalfUp, "-10.00"},
        // Growing the scale pads; a negative scale counts as 0.
        {"1.5", 3, R::Down, "1.500"},
        {"20", 2, R::Floor, "20.00"},
        {"12.5", -1, R::HalfUp, "13"},
        // Dropping more than a machine word's worth of digits.
        {"0.0000000000000000000000000001", 2, R::Up, "0.01"},
        {"0.0000000000000000000000000001", 2, R::Ceiling, "0.01"},
        {"-0.0000000000000000000000000001", 2, R::Ceiling, "0.00"},
        {"0.5000000000000000000000000000", 0, R::HalfEven, "0"},
        {"0.5000000000000000000000000001", 0, R::HalfEven, "1"},
        {"1e-300", 0, R::Up, "1"},
        {"-1e-300", 5, R::HalfUp, "0.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.scale));
        EXPECT_EQ(str(D(c.value).setScale(c.scale, c.mode)), c.expected);
    }

    // The named shorthands are the usual directions.
    EXPECT_EQ(str(D("-1.005").floor(2)), "-1.01");
    EXPECT_EQ(str(D("-1.005").ceil(2)), "-1.00");
    EXPECT_EQ(str(D("-2.5").round()), "-3");
    EXPECT_EQ(str(D("2.5").round()), "3");
    EXPECT_EQ(str(D("-1.009").truncate(2)), "-1.00");
    EXPECT_EQ(str(D("7.9").floor()), "7");
    EXPECT_EQ(str(D("7.1").ceil()), "8");
}

TEST(Decimal, DividesToAScale)
{
    struct Case { const char* a; const char* b; int scale; R mode; const char* expected; };
    // The quotient has exactly the requested scale, padded if need be: 6 / 2 at 3 is 3.000. The
    // rounding looks at the true quotient, so -1 / -4 = 0.25 at one place is a tie, which HalfEven
    // settles as 0.2 and HalfUp as 0.3.
    const Case cases[] = {
        {"1", "3", 8, R::HalfUp, "0.33333333"},
        {"2", "3", 8, R::HalfUp, "0.66666667"},
        {"2", "3", 8, R::Down, "0.66666666"},
        {"-2", "3", 2, R::Floor, "-0.67"},
        {"-2", "3", 2, R::Ceiling, "-0.66"},
        {"-2", "3", 2, R::HalfUp, "-0.67"},
        {"1", "-3", 4, R::Down, "-0.3333"},
        {"1", "-3", 4, R::Up, "-0.3334"},
        {"-1", "-4", 1, R::HalfEven, "0.2"},
        {"-1", "-4", 1, R::HalfUp, "0.3"},
        {"-1", "4", 1, R::HalfDown, "-0.2"},
        {"10", "4", 0, R::HalfEven, "2"},
        {"1", "0.003", 2, R::HalfUp, "333.33"},
        {"1.23456", "2", 2, R::HalfUp, "0.62"},
        {"100", "0.25", 0, R::Down, "400"},
        {"6", "2", 3, R::Down, "3.000"},
        {"0", "7", 8, R::Up, "0.00000000"},
        {"-0.0001", "3", 2, R::HalfUp, "0.00"},
        {"1e30", "7", 18, R::HalfUp, "142857142857142857142857142857.142857142857142857"},
        {"-1e30", "7", 18, R::Down, "-142857142857142857142857142857.142857142857142857"},
        {"-1e30", "7", 18, R::Floor, "-142857142857142857142857142857.142857142857142858"},
        {"12345.123456789012345678", "0.000000000000000003", 0, R::Down, "4115041152263004115226"},
        {"1", "123456789012345678901234567890", 40, R::HalfUp, "0.0000000000000000000000000000081000000729"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const Decimal q = D(c.a).divide(D(c.b), c.scale, c.mode);
        EXPECT_EQ(str(q), c.expected);
        EXPECT_EQ(q.scale(), c.scale);
        // The left side is an optional, so this checks both that a result exists and that it
        // equals the one from divide().
        EXPECT_EQ(D(c.a).tryDivide(D(c.b), c.scale, c.mode), q);
    }

    // A zero divisor counts as zero at any scale, and 0 / 0 is refused too. The next line names
    // the base class, so it passes if the thrown type is or derives from std::domain_error.
    EXPECT_THROW(D("1").divide(D("0.00"), 2, R::HalfUp), DecimalDivisionByZero);
    EXPECT_THROW(D("0").divide(Decimal(), 2, R::HalfUp), std::domain_error);
    // tryDivide reports the same condition with an empty result, for callers that expect zero
    // divisors.
    EXPECT_FALSE(D("1").tryDivide(D("-0"), 8, R::Down).has_value());
}

TEST(Decimal, ComparesValuesAcrossScales)
{
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_EQ(D("100"), D("1e2"));
    EXPECT_EQ(D("2.50"), Decimal::fromUnscaled(25, 1));
    EXPECT_NE(D("1.0"), D("1.01"));
    EXPECT_LT(D("1"), D("1.01"));
    // The digits must be lined up before they are compared: at scale 2 these are -110 and -101.
    // Comparing the raw digits 11 and 101 would give the opposite order.
    EXPECT_LT(D("-1.1"), D("-1.01"));
    EXPECT_LT(D("-0.001"), D("0"));
    EXPECT_GT(D("0.001"), D("-1000"));
    // The whole parts are 2^64 - 1 and 2^64, and the fraction is just short of 1, so neither
    // rounding nor a cut to one word may creep into the comparison.
    EXPECT_LT(D("18446744073709551615.99999999999999999999"), D("18446744073709551616"));
    EXPECT_GT(D("-18446744073709551615.99999999999999999999"), D("-18446744073709551616"));
    EXPECT_EQ(D("12345678901234567890123.4500"), D("12345678901234567890123.45"));
    EXPECT_TRUE(D("2") > 1);
    EXPECT_TRUE(0 == D("0.00"));
    // The ordering is weak and not strong because equal values can still be told apart by their
    // scale and text.
    EXPECT_EQ(D("1.0") <=> D("1.00"), std::weak_ordering::equivalent);

    std::vector<Decimal> v{D("3"), D("-1.5"), D("0.25"), D("-1.50001"), D("0.250")};
    std::sort(v.begin(), v.end());
    EXPECT_EQ(str(v[0]), "-1.50001");
    EXPECT_EQ(str(v[1]), "-1.5");
    // 0.25 and 0.250 are equal and std::sort may leave them in either order, so this place is
    // checked by value and not by text.
    EXPECT_EQ(v[2], D("0.25"));
    EXPECT_EQ(str(v[4]), "3");
}

// Equality at one scale is read straight from the digits; every other case lines the values up.
// Both ways must agree whatever form a value takes: another scale, zero of either sign, one, two or
// more limbs, and a short value still stored where a long one grew.
TEST(Decimal, EqualityAgreesAcrossForms)
{
    Decimal shrunk = D("1e100");
    shrunk -= D("1e100") - D("5"); // 5, in the storage a 101-digit value took
    const char* longValue = "12345678901234567890123456789012345678901234567890.25";
    // The operands are ready decimals and not text, because forms such as the shrunk value arise
    // from arithmetic and cannot be written as a literal.
    const struct
    {
        Decimal a, b;
        bool equal;
    } cases[] = {
        {D("1.50"), D("1.5"), true},
        {D("1.50"), D("1.51"), false},
        {D("-1.50"), D("1.50"), false},
        {D("0"), D("-0"), true},
        {D("-0.00"), D("0.00"), true},
        {D("-0.00"), D("0"), true},
        {-Decimal(0), Decimal(), true},
        {D("0.00"), D("0.01"), false},
        {shrunk, D("5"), true},
        {shrunk, D("5.000"), true},
        {shrunk, D("6"), false},
        {shrunk, D("-5"), false},
        {D("9999999999999999999"), D("10000000000000000000"), false},
        {D("10000000000000000001"), D("10000000000000000000"), false},
        {D("20000000000000000000"), D("10000000000000000000"), false},
        {D("10000000000000000000"), D("1e19"), true},
        {D("10000000000000000000"), D("10000000000000000000.0"), true},
        {D(longValue), D(longValue), true},
        {D(longValue), D(longValue) + D("0.01"), false},
        {D(longValue), D(longValue) + D("1e40"), false},
        {D(longValue), -D(longValue), false},
        {D(longValue), D(longValue).setScale(30, R::Down), true},
        {D("1e100"), D("1e100") + D("1e-30") - D("1e-30"), true},
        {D("1e100"), shrunk, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.a) + " ; " + str(c.b));
        EXPECT_EQ(c.a == c.b, c.equal);
        // Both operand orders are tried, since a shortcut could inspect the form of one side
        // first.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a.compare(c.b) == 0, c.equal);
        // The hash is compared for equal pairs alone, as unequal values are allowed to collide.
        if (c.equal) {
            EXPECT_EQ(qHash(c.a), qHash(c.b));
        }
    }
}

TEST(Decimal, EqualValuesHashAlikeAndWorkInQtContainers)
{
    EXPECT_EQ(qHash(D("1.0")), qHash(D("1.000")));
    EXPECT_EQ(qHash(D("0")), qHash(D("-0.00")));
    EXPECT_EQ(qHash(D("123456789012345678901234567890")), qHash(D("123456789012345678901234567890.000")));
    EXPECT_EQ(std::hash<Decimal>()(D("5")), std::hash<Decimal>()(D("5.0")));
    // This shows that the sign enters the hash for this pair; it is no promise that different
    // values hash differently.
    EXPECT_NE(qHash(D("1.5")), qHash(D("-1.5")));

    QSet<Decimal> set{D("1.50"), D("2")};
    // The lookup succeeds only if 1.5 hashes like the stored 1.50 and also compares equal to it.
    EXPECT_TRUE(set.contains(D("1.5")));
    EXPECT_TRUE(set.contains(D("2.000")));
    EXPECT_FALSE(set.contains(D("1.05")));

    const QVariant a = QVariant::fromValue(D("1.0"));
    EXPECT_EQ(a.value<Decimal>(), D("1"));
    // The variant carries the scale along with the value, so the text comes back unchanged.
    EXPECT_EQ(str(a.value<Decimal>()), "1.0");
    // Equality of variants has to end in the comparison of values; a comparison of stored form
    // would tell 1.0 from 1.00.
    EXPECT_EQ(a, QVariant::fromValue(D("1.00")));
    EXPECT_NE(a, QVariant::fromValue(D("1.01")));

    QString logged;
    // The temporary QDebug is destroyed at the end of this statement, which completes the output
    // before it is read. It adds a space after the item, hence trimmed() below.
    QDebug(&logged) << D("-1.50");
    EXPECT_EQ(logged.trimmed(), QStringLiteral("Decimal(-1.50)"));
}

TEST(Decimal, ConvertsToAndFromMachineNumbersOnRequest)
{
    EXPECT_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_EQ(D("-12345.678").toDouble(), -12345.678);
    EXPECT_EQ(D("123456789012345678901234567890").toDouble(), 1.2345678901234568e29);
    // 1e-400 is below the smallest positive double and becomes 0, while -1e400 is beyond the
    // largest magnitude and becomes negative infinity. Neither conversion reports an error.
    EXPECT_EQ(D("1e-400").toDouble(), 0.0);
    EXPECT_TRUE(std::isinf(D("-1e400").toDouble()) && D("-1e400").toDouble() < 0);

    // maxScale is an upper limit and not a width: 0.996 at two places rounds to 1.00 and comes out
    // as 1. NaN and infinity turn into 0.
    struct FromDouble { double value; int maxScale; R mode; const char* expected; };
    // The double nearest 2.675 lies slightly below it, so rounding its exact binary value would
    // give 2.67. The expected 2.68 requires rounding from the short decimal form.
    const FromDouble cases[] = {
        {0.1, 8, R::HalfUp, "0.1"},
        {2.675, 2, R::HalfUp, "2.68"},
        {-1.25, 1, R::HalfEven, "-1.2"},
        {0.996, 2, R::HalfUp, "1"},
        {1e-10, 8, R::HalfUp, "0"},
        {1e20, 2, R::HalfUp, "100000000000000000000"},
        {-0.0, 2, R::HalfUp, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 2, R::HalfUp, "0"},
        {-std::numeric_limits<double>::infinity(), 2, R::HalfUp, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(str(Decimal::fromDouble(c.value, c.maxScale, c.mode)), c.expected);
    }

    // The fraction is cut before the range is judged, so 9223372036854775807.99 still fits while
    // 9223372036854775808 does not. An empty result stands for a whole part outside the 64-bit
    // range.
    struct ToInt { const char* text; std::optional<std::int64_t> expected; };
    const ToInt ints[] = {
        {"12.9", 12},
        {"-12.9", -12},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775807.99", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808.9", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1e30", std::nullopt},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(D(c.text).toInt64(), c.expected);
    }
}

TEST(Decimal, MovesThePointExactly)
{
    // Moving right uses up the scale first and then appends zeros: 15 at scale 1 moved by 2 needs
    // one zero, giving 150 at scale 0.
    EXPECT_EQ(str(D("1.5").movePointRight(2)), "150");
    EXPECT_EQ(str(D("1.2345").movePointRight(2)), "123.45");
    EXPECT_EQ(str(D("15").movePointLeft(3)), "0.015");
    EXPECT_EQ(str(D("-1234567").movePointLeft(6)), "-1.234567");
    // A negative count reverses the direction, so this is one place to the right.
    EXPECT_EQ(str(D("1.5").movePointLeft(-1)), "15");
    EXPECT_EQ(D("12345.6789").movePointLeft(9).movePointRight(9), D("12345.6789"));
}

// The binary big integer is the reference: many-digit values (several limbs, limb-boundary digit
// counts, runs of zeros and nines) must agree with it in every operation and read back exactly.
class DecimalReference : public ::testing::Test
{
protected:
    using Int = Decimal::Int;

    // n must not be negative, since the cast would make a huge exponent of it. Callers pick their
    // branch by sign before they compute the difference.
    static Int pow10(int n) { return boost::multiprecision::pow(Int(10), static_cast<unsigned>(n)); }

    // Style 0 draws plain digits, 1 and 2 turn about two thirds of them into zeros or nines to
    // provoke borrows and carries, and 3 appends up to 59 zeros, so the result can be longer than
    // n. n must be at least 1 because the first character is read.
    std::string randomDigits(std::size_t n)
    {
        std::string s;
        const int style = static_cast<int>(_rng() % 4);
        for (std::size_t i = 0; i < n; ++i) {
            char c = static_cast<char>('0' + _rng() % 10);
            if (style == 1 && _rng() % 3 != 0)
                c = '0';
            if (style == 2 && _rng() % 3 != 0)
                c = '9';
            s += c;
        }
        // A leading zero would not come back when the value is printed, and Boost would read the
        // string as octal. It also follows that the generated number is not zero.
        if (s[0] == '0')
            s[0] = '1';
        if (style == 3)
            s += std::string(_rng() % 60, '0');
        return s;
    }

    // Returns a parsed decimal and hands its parts out through the references, so that the value
    // is unscaled / 10^scale. On the way it checks that parsing, printing, unscaledValue and
    // fromUnscaled agree on the same text.
    Decimal randomValue(Int& unscaled, int& scale)
    {
        // The lengths gather around multiples of 19, and up to 2 more digits are added below, so
        // values fall on both sides of these boundaries.
        static const std::size_t lengths[] = {1, 18, 19, 20, 37, 38, 39, 57, 58, 95, 200};
        const std::string digits = randomDigits(lengths[_rng() % std::size(lengths)] + _rng() % 3);
        // The scale may exceed the digit count by up to 24, which yields values below 1 with zeros
        // right after the point.
        scale = static_cast<int>(_rng() % (digits.size() + 25));
        const bool negative = _rng() % 2;
        unscaled = Int(digits);
        if (negative)
            unscaled = -unscaled;
        std::string text = digits;
        // Pads so that one zero stands before the point. Digits 12 at scale 4 get 4 - 2 + 1 = 3
        // zeros, giving 00012, and the point then goes in at 5 - 4 = 1: 0.0012.
        if (scale >= static_cast<int>(text.size()))
            text = std::string(static_cast<std::size_t>(scale) - text.size() + 1, '0') + text;
        if (scale > 0)
            text.insert(text.size() - static_cast<std::size_t>(scale), ".");
        // The sign goes on last because the padding above puts zeros at the front.
        if (negative)
            text = "-" + text;
        const Decimal d = D(text.c_str());
        EXPECT_EQ(d.toStdString(), text);
        EXPECT_EQ(d.unscaledValue(), unscaled) << text;
        EXPECT_EQ(Decimal::fromUnscaled(unscaled, scale).toStdString(), text);
        return d;
    }

    // u / d rounded to a whole number as the decimal's modes say.
    static Int divideRounded(const Int& u, const Int& d, R mode)
    {
        Int q, r;
        // divide_qr cuts toward zero, so at most one step away from zero remains to be decided.
        // For -5 / 2 it gives q = -2 and r = -1; under HalfUp the tie moves the result to -3.
        boost::multiprecision::divide_qr(u, d, q, r);
        // An exact quotient must leave here, as Up would otherwise add a step to it.
        if (r.is_zero())
            return q;
        // The sign comes from the operands because q can be 0: for -1 / 4 the quotient has lost
        // its sign, yet Floor must give -1.
        const bool negative = (u.sign() < 0) != (d.sign() < 0);
        // Doubling the remainder and comparing it with the divisor finds ties without halving an
        // odd divisor. half is negative below the midpoint, zero on it and positive above.
        const Int twice = 2 * boost::multiprecision::abs(r);
        const int half = twice.compare(boost::multiprecision::abs(d));
        bool away = false;
        switch (mode) {
        case R::Down: away = false; break;
        case R::Up: away = true; break;
        case R::Floor: away = negative; break;
        case R::Ceiling: away = !negative; break;
        case R::HalfUp: away = half >= 0; break;
        case R::HalfDown: away = half > 0; break;
        // Parity is read from the magnitude of q, so it is the same for both signs. An odd q on a
        // tie moves away from zero, which makes it even.
        case R::HalfEven: away = half > 0 || (half == 0 && boost::multiprecision::bit_test(Int(boost::multiprecision::abs(q)), 0)); break;
        }
        if (away)
            q += negative ? -1 : 1;
        return q;
    }

    // The fixed seed makes a failing round repeatable.
    std::mt19937_64 _rng{20261218};
};

TEST_F(DecimalReference, ManyDigitValuesAgreeWithTheBinaryReference)
{
    const R modes[] = {R::Down, R::Up, R::Floor, R::Ceiling, R::HalfUp, R::HalfDown, R::HalfEven};
    for (int round = 0; round < 400; ++round) {
        Int ua, ub;
        int sa, sb;
        const Decimal a = randomValue(ua, sa);
        const Decimal b = randomValue(ub, sb);
        const int s = std::max(sa, sb);
        // Both values are brought to the larger scale so that plain integers can be added and
        // compared. 1.5 and 0.25 become 150 and 25 at scale 2.
        const Int aa = ua * pow10(s - sa);
        const Int bb = ub * pow10(s - sb);
        SCOPED_TRACE(a.toStdString() + " ; " + b.toStdString());

        EXPECT_EQ((a + b).unscaledValue(), aa + bb);
        EXPECT_EQ((a - b).unscaledValue(), aa - bb);
        EXPECT_EQ((a + b).scale(), s);
        EXPECT_EQ((a * b).unscaledValue(), ua * ub);
        EXPECT_EQ((a * b).scale(), sa + sb);
        EXPECT_EQ(a.compare(b), aa < bb ? -1 : aa > bb ? 1 : 0);
        // The reference counts the characters of the magnitude, leaving out the sign.
        EXPECT_EQ(a.precision(), static_cast<int>(Int(boost::multiprecision::abs(ua)).str().size()));

        const R mode = modes[_rng() % std::size(modes)];
        const int target = static_cast<int>(_rng() % 30);
        // Growing the scale only multiplies, so the mode has no effect there; shrinking it divides
        // and rounds.
        const Int expectedScaled = target >= sa ? ua * pow10(target - sa) : divideRounded(ua, pow10(sa - target), mode);
        EXPECT_EQ(a.setScale(target, mode).unscaledValue(), expectedScaled) << target;

        if (!b.isZero()) {
            // u×10^(scale+t−s) / v
            const long long shift = static_cast<long long>(target) + sb - sa;
            // A negative shift moves the power of ten to the divisor, which keeps both sides
            // whole. For 1.5 / 0.25 at one place the shift is 1 + 2 - 1 = 2, so 1500 / 25 = 60,
            // which is 6.0.
            const Int num = shift >= 0 ? ua * pow10(static_cast<int>(shift)) : ua;
            const Int den = shift >= 0 ? ub : ub * pow10(static_cast<int>(-shift));
            EXPECT_EQ(a.divide(b, target, mode).unscaledValue(), divideRounded(num, den, mode)) << target;
        }

        const Decimal stripped = a.stripTrailingZeros();
        EXPECT_EQ(stripped, a);
        // The two forms differ by at least seven trailing zeros, so equal hashes show that the
        // hash follows the value.
        EXPECT_EQ(stripped.hash(), a.setScale(sa + 7, R::Down).hash());
        EXPECT_EQ(Decimal::parse(a.toPlainString(true)), stripped);

        const auto whole = a.toInt64();
        const Int truncated = ua / pow10(sa);
        // The bounds are compared as big integers, so the narrowing conversion below runs only for
        // a value that fits. Integer division cuts toward zero, as toInt64 does.
        if (truncated >= std::numeric_limits<std::int64_t>::min() && truncated <= std::numeric_limits<std::int64_t>::max())
            EXPECT_EQ(whole, truncated.convert_to<std::int64_t>());
        else
            EXPECT_FALSE(whole);
    }
}

// Values of up to two limbs take machine-word shortcuts; the same values padded with 60 zeros
// (equal, but too long for any shortcut) take the general limb code. Both must agree with each
// other and with the binary reference at every edge of the words: 2^63, 2^64, 10^19, 10^38,
// 2^127, 2^128, either sign, across scales and in every rounding mode.
TEST_F(DecimalReference, WordShortcutsAgreeWithTheLongPathAtTheWordEdges)
{
    const char* edges[] = {
        "0", "1", "-1", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
        "18446744073709551615", "18446744073709551616", "-18446744073709551616", "9999999999999999999",
        "10000000000000000000", "-10000000000000000001", "99999999999999999999999999999999999999",
        "-99999999999999999999999999999999999999", "100000000000000000000000000000000000000",
        "170141183460469231731687303715884105727", "170141183460469231731687303715884105728",
        "-170141183460469231731687303715884105728", "340282366920938463463374607431768211455",
        "340282366920938463463374607431768211456", "0.000000000000000001", "-0.5", "0.5",
        "1.5", "-2.5", "65000.25", "0.1000", "-48213.07291846", "123456.123456789012345678",
        "-999999.999999999999999999", "0.000000000000000000000000000000000001",
    };
    const R modes[] = {R::Down, R::Up, R::Floor, R::Ceiling, R::HalfUp, R::HalfDown, R::HalfEven};
    // The scale grows here, so the mode passed in has no effect and the value stays exact.
    auto padded = [](const Decimal& d) { return d.setScale(d.scale() + 60, R::Down); };
    std::vector<Decimal> values;
    for (const char* e : edges) {
        values.push_back(D(e));
        // Pairing the two forms makes the operations line up different scales, also for whole
        // numbers.
        values.push_back(D(e).movePointLeft(7)); // the same digits at another scale
    }
    // The pairs include both orders and a value with itself, so a result of zero and a zero
    // divisor both occur.
    for (const Decimal& a : values) {
        for (const Decimal& b : values) {
            SCOPED_TRACE(a.toStdString() + " ; " + b.toStdString());
            const Decimal la = padded(a), lb = padded(b);
            const Int ua = a.unscaledValue(), ub = b.unscaledValue();
            const int s = std::max(a.scale(), b.scale());
            const Int aa = ua * pow10(s - a.scale()), bb = ub * pow10(s - b.scale());

            EXPECT_EQ((a + b).unscaledValue(), aa + bb);
            EXPECT_EQ((a + b).scale(), s);
            EXPECT_EQ((a - b).unscaledValue(), aa - bb);
            // The padded sum has a larger scale, so this can compare values but not unscaled
            // integers.
            EXPECT_EQ(a + b, la + lb);
            EXPECT_EQ(a - b, la - lb);
            // The compound form is checked on a copy, because a is still needed for the steps that
            // follow.
            Decimal sum = a;
            sum += b;
            EXPECT_EQ(sum.unscaledValue(), aa + bb);
            EXPECT_EQ((a * b).unscaledValue(), ua * ub);
            EXPECT_EQ((a * b).scale(), a.scale() + b.scale());
            EXPECT_EQ(a * b, la * lb);
            EXPECT_EQ(a.compare(b), la.compare(lb));
            EXPECT_EQ(a.compare(b), aa < bb ? -1 : aa > bb ? 1 : 0);
            EXPECT_EQ(a == b, aa == bb);
            // One side is padded and the other is not, so this comparison mixes a long form with a
            // short one.
            EXPECT_EQ(la == b, aa == bb);
            // The remaining checks divide by b, and b is zero for the pairs built from the "0"
            // entry.
            if (b.isZero())
                continue;
            for (const R mode : modes) {
                for (const int target : {0, 2, 8, 18, 19, 38}) {
                    const Decimal q = a.divide(b, target, mode);
                    EXPECT_EQ(q.scale(), target);
                    // Padding adds 60 to both scales, and the two cancel in the quotient, so the
                    // same digits are expected at the same target.
                    EXPECT_EQ(q, la.divide(lb, target, mode)) << target;
                    const long long shift = static_cast<long long>(target) + b.scale() - a.scale();
                    const Int num = shift >= 0 ? ua * pow10(static_cast<int>(shift)) : ua;
                    const Int den = shift >= 0 ? ub : ub * pow10(static_cast<int>(-shift));
                    EXPECT_EQ(q.unscaledValue(), divideRounded(num, den, mode)) << target;
                }
            }
        }
        for (const R mode : modes) {
            for (const int target : {0, 1, 8, 18, 40}) {
                const Int ua = a.unscaledValue();
                const Int expected = target >= a.scale() ? ua * pow10(target - a.scale())
                                                         : divideRounded(ua, pow10(a.scale() - target), mode);
                EXPECT_EQ(a.setScale(target, mode).unscaledValue(), expected) << a.toStdString() << " " << target;
            }
        }
        // Printing and parsing again must give an equal value, and the next line builds it from
        // its parts, which must print the same text with the same scale.
        EXPECT_EQ(Decimal::parse(a.toStdString()), a);
        EXPECT_EQ(a.toStdString(), Decimal::fromUnscaled(a.unscaledValue(), a.scale()).toStdString());
    }
}

// The keys an order book sorts by: they order like the values, and equal exact keys mean equal values.
TEST(Decimal, ScaledFloorOrdersLikeTheValue)
{
    // The key is the largest whole number not above value × 10^scale, so a cut negative goes down:
    // -12.5 at scale 0 is -13. exact tells whether nothing was cut. 1000000000000000000000 at
    // scale 18 would be 10^39, beyond a signed 128-bit integer, so its key is null.
    struct Case
    {
        const char* value;
        int scale;
        const char* key; // nullptr: does not fit
        bool exact;
    } cases[] = {
        {"65000.25", 18, "65000250000000000000000", true},
        {"-65000.25", 18, "-65000250000000000000000", true},
        {"0", 18, "0", true},
        {"1.0000000000000000001", 18, "1000000000000000000", false},
        {"-1.0000000000000000001", 18, "-1000000000000000001", false},
        {"1.0000000000000000000000000000000000000000001", 18, "1000000000000000000", false},
        {"99999999999999999999.999999999999999999", 18, "99999999999999999999999999999999999999", true},
        {"-99999999999999999999.9999999999999999999", 18, "-100000000000000000000000000000000000000", false},
        {"1000000000000000000000", 18, nullptr, false},
        {"1e30", 18, nullptr, false},
        {"12.5", 0, "12", false},
        {"-12.5", 0, "-13", false},
    };
    for (const Case& c : cases) {
        // The flag starts as the opposite of what is expected, so a call that left it unset would
        // fail the check below.
        bool exact = !c.exact;
        const auto key = D(c.value).scaledFloor(c.scale, &exact);
        if (!c.key) {
            EXPECT_FALSE(key) << c.value;
            continue;
        }
        ASSERT_TRUE(key) << c.value;
        const bool negative = *key < 0;
        // The negation is done in unsigned arithmetic, where it is defined even for the smallest
        // 128-bit value.
        unsigned __int128 m = negative ? 0 - static_cast<unsigned __int128>(*key) : static_cast<unsigned __int128>(*key);
        std::string text;
        // Digits come out lowest first and are therefore inserted at the front. The do-while form
        // makes a key of zero print as 0 and not as empty text.
        do {
            text.insert(text.begin(), static_cast<char>('0' + int(m % 10)));
            m /= 10;
        } while (m != 0);
        if (negative)
            text.insert(text.begin(), '-');
        EXPECT_EQ(text, c.key) << c.value;
        EXPECT_EQ(exact, c.exact) << c.value;
    }
}

TEST(Decimal, HandlesFiguresOfAHundredThousandDigits)
{
    // A run of 100,000 zeros and one of 100,000 significant digits: both read back exactly and
    // survive the operations a display runs on them.
    const std::string zeros = "12345.6" + std::string(100000, '0');
    const Decimal z = D(zeros.c_str());
    // The scale counts the 6 and the 100,000 zeros behind it: trailing zeros are kept on parsing
    // and go only when asked.
    EXPECT_EQ(z.scale(), 100001);
    EXPECT_EQ(z.toStdString(), zeros);
    EXPECT_EQ(z, D("12345.6"));
    EXPECT_EQ(str(z.setScale(2, R::HalfUp)), "12345.60");
    EXPECT_EQ(z.compare(D("12345.6000001")), -1);

    std::string digits;
    // The digits run 1 to 9 and repeat, so there are no zeros that stripping could use to shorten
    // the number.
    for (int i = 0; i < 100000; ++i)
        digits += static_cast<char>('1' + i % 9);
    const Decimal big = D(digits.c_str());
    EXPECT_EQ(big.toStdString(), digits);
    EXPECT_EQ(big.precision(), 100000);
    const Decimal sum = big + D("0.5");
    // The small addend must survive beside a figure of 100,000 digits, and subtracting that figure
    // leaves exactly 0.5.
    EXPECT_EQ(str(sum - big), "0.5");
    EXPECT_EQ(str((big * D("2")).divide(D("2"), 0, R::Down)), digits);
    // 100,000 - 99,990 leaves ten whole digits. The pattern restarts after the 9, so they are
    // 1234567891, and toInt64 drops the long fraction.
    EXPECT_EQ(big.movePointLeft(99990).toInt64(), std::int64_t(1234567891));
    // The largest accepted exponent writes a 1 and that many zeros, hence one digit more than the
    // exponent.
    EXPECT_EQ(D(("1e" + std::to_string(Decimal::kMaxExponent)).c_str()).precision(), Decimal::kMaxExponent + 1);
}

} // namespace
