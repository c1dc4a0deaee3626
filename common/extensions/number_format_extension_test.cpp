/*
 * Pins the exact strings the number formatters return, since callers show them as they are. One
 * table drives format() through its rounding modes, scales and padding; the later tests cover the
 * Decimal shortcuts, the K/M/B abbreviations, the text variants and the adaptive AI precision.
 * Inputs are written as text and parsed by d(), so no expected value depends on floating point.
 */
#include "common/extensions/number_format_extension.h"

#include <gtest/gtest.h>

namespace DNF = DecimalNumberFormatExtension;
namespace SDE = StringDecimalExtension;

namespace {

// A text that is not a number is read as zero, so a mistyped input shows up as a wrong result and
// not as a parse error.
Decimal d(const char* text)
{
    return Decimal::fromString(text);
}

// One call of format() and its result; the fields up to mode are its arguments in order.
struct FormatCase
{
    const char* value;
    int maxScale;
    int minDigits;
    bool grouping;
    RoundingMode mode;
    const char* expected;
};

} // namespace

// Covers how the steps of format() combine. 1e-20 raised at 18 decimals becomes one unit in the
// 18th place; 0.9 cut at scale 0 is "0", and minDigits 2 then pads it to "0.00"; -0.4 rounds to
// zero and loses its sign, while -0.5 rounds away from zero to "-1". The 30-digit row would lose
// digits if a double came into play.
TEST(NumberFormatTest, FormatTable)
{
    const FormatCase cases[] = {
        {"1234.5678", 2, 0, true, RoundingMode::floor, "1,234.56"},
        {"1234.5678", 2, 0, true, RoundingMode::ceil, "1,234.57"},
        {"1234.5678", 2, 0, true, RoundingMode::round, "1,234.57"},
        {"1234.5678", 2, 0, false, RoundingMode::round, "1234.57"},
        // floor / ceil act on the magnitude.
        {"-1.005", 2, 0, false, RoundingMode::floor, "-1.00"},
        {"-1.005", 2, 0, false, RoundingMode::ceil, "-1.01"},
        {"-1.005", 2, 0, false, RoundingMode::round, "-1.01"},
        {"1.005", 2, 0, false, RoundingMode::round, "1.01"},
        {"1.004", 2, 0, false, RoundingMode::round, "1.00"},
        // Shown digits come from the exact value, padded up to minDigits.
        {"20", 18, 2, false, RoundingMode::round, "20.00"},
        {"1.5", 18, 4, false, RoundingMode::round, "1.5000"},
        {"1.50", 18, 0, false, RoundingMode::round, "1.5"},
        {"0.0001", 2, 0, false, RoundingMode::round, "0.00"},
        {"-0.0001", 2, 0, false, RoundingMode::round, "0.00"},
        {"-0.4", 0, 0, false, RoundingMode::round, "0"},
        {"-0.5", 0, 0, false, RoundingMode::round, "-1"},
        {"9.999", 2, 0, false, RoundingMode::round, "10.00"},
        {"999.999", 2, 0, true, RoundingMode::round, "1,000.00"},
        {"0.9", 0, 0, false, RoundingMode::ceil, "1"},
        {"0.9", 0, 2, false, RoundingMode::floor, "0.00"},
        {"-1234567", 18, 0, true, RoundingMode::round, "-1,234,567"},
        {"123456", 18, 0, true, RoundingMode::round, "123,456"},
        {"12345", 18, 0, true, RoundingMode::round, "12,345"},
        {"0", 18, 0, true, RoundingMode::round, "0"},
        {"1e-20", 18, 0, false, RoundingMode::ceil, "0.000000000000000001"},
        {"1.5E+3", 18, 0, false, RoundingMode::round, "1500"},
        {"123456789012345678901234567890.123", 1, 0, true, RoundingMode::floor,
         "123,456,789,012,345,678,901,234,567,890.1"},
        {"1.23", -1, 0, false, RoundingMode::round, "1"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed arguments tell
    // which row failed.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(DNF::format(d(c.value), c.maxScale, c.minDigits, c.grouping, c.mode), QString::fromUtf8(c.expected))
            << c.value << " maxScale " << c.maxScale << " minDigits " << c.minDigits;
    }
}

TEST(NumberFormatTest, DecimalVariants)
{
    // Without stripping, precision is also the minimum digit count, so 1.5 is padded; with it the
    // minimum is 0.
    EXPECT_EQ(DNF::formatDown(d("1.5"), 4), "1.5000");
    EXPECT_EQ(DNF::formatDown(d("1.5"), 4, false, true), "1.5");
    EXPECT_EQ(DNF::formatDown(d("12345.6789"), 2, true), "12,345.67");

    // 0.001 is zero once cut at 2, so the result is zeroStr itself, as the "--" in the next check
    // proves.
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("0.001"), 2), "0.00");
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("0.001"), 2, true, false, "--"), "--");
    // Rounded toward minus infinity -0.001 is -0.01, not zero: it goes through the formatter.
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("-0.001"), 2, true, false, "--"), "0.00");
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("1234.5"), 2), "1,234.50");
    // The two flags are independent: the comma goes with the first false, and the padding zero
    // with the true.
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("1234.5"), 2, false, true), "1234.5");
    EXPECT_EQ(DNF::formatDownOrZeroStr(d("0"), 2, true, false, "zero"), "zero");

    EXPECT_EQ(DNF::toPercentValue(d("0.12345")), "12.35%");
    EXPECT_EQ(DNF::toPercentValue(d("0.1"), 0), "10%");
    // minScale above 2 adds zeros, not precision: 12.3456 is rounded to 12.35 first and then
    // padded to four digits.
    EXPECT_EQ(DNF::toPercentValue(d("0.123456"), 4), "12.3500%");
    EXPECT_EQ(DNF::toPercentValue(d("-0.5")), "-50.00%");
    EXPECT_EQ(DNF::toPercentValue(d("12.5")), "1250.00%");

    // Trailing zeros in the scale do not make a value nonzero.
    EXPECT_TRUE(DNF::isZero(d("0.000")));
    EXPECT_FALSE(DNF::isZero(d("0.001")));
}

TEST(NumberFormatTest, EnglishAbbreviation)
{
    // The unit depends on the value before rounding. 999.999 is below a thousand, so it shows
    // "1000.00" with no suffix, and 999999 shows "1000.00K". Billions are the largest unit, so
    // 7654321000000 grows to "7654.32B".
    const std::pair<const char*, const char*> cases[] = {
        {"999.999", "1000.00"}, {"0", "0.00"},        {"12.345", "12.35"},     {"1000", "1.00K"},
        {"-1500", "-1.50K"},    {"999999", "1000.00K"}, {"1234567", "1.23M"},    {"-2500000", "-2.50M"},
        {"1000000000", "1.00B"}, {"7654321000000", "7654.32B"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DNF::toEnglishAbbreviationString(d(value)), QString::fromUtf8(expected)) << value;
    // oneBillion() is a product of the smaller constants; this compares it with the number written
    // out.
    EXPECT_EQ(oneBillion(), Decimal(1000000000));
}

TEST(NumberFormatTest, TextVariants)
{
    EXPECT_EQ(SDE::toDecimalString("1,234,567.8"), "1234567.8");
    EXPECT_EQ(SDE::toDecimalOrZero("1,234.5"), d("1234.5"));
    // Null, a word and an empty text all count as zero.
    EXPECT_EQ(SDE::toDecimalOrZero(QString()), Decimal());
    EXPECT_EQ(SDE::toDecimalOrZero("abc"), Decimal());
    EXPECT_EQ(SDE::toDecimalOrZero(""), Decimal());

    EXPECT_EQ(SDE::formatDown("1.5", 4), "1.5000");
    EXPECT_EQ(SDE::formatDown("1.5", 4, true, true), "1.5");
    // The digits cut away still show as zeros.
    EXPECT_EQ(SDE::formatDown("0.00000123", 4), "0.0000");
    // Stripping does not shorten this one: the exact value has 8 decimals, so min(4, 8) = 4 digits
    // are shown, though all are zeros after the cut.
    EXPECT_EQ(SDE::formatDown("0.00000123", 4, true, true), "0.0000");
    EXPECT_EQ(SDE::formatDown("1,234,567.891", 2), "1,234,567.89");
    EXPECT_EQ(SDE::formatDown("-1.239", 2), "-1.23");
    EXPECT_EQ(SDE::formatDown("nonsense", 2), "0.00");

    EXPECT_EQ(SDE::formatUp("1.231", 2), "1.24");
    // Raising acts on the magnitude, so -1.231 moves away from zero to -1.24.
    EXPECT_EQ(SDE::formatUp("-1.231", 2), "-1.24");
    EXPECT_EQ(SDE::formatUp("1234", 2), "1,234.00");

    // "--" comes back unchanged; parsed as a number it would be zero and give zeroStr, "0.00".
    EXPECT_EQ(SDE::formatDownOrZeroStr("--", 2), "--");
    EXPECT_EQ(SDE::formatDownOrZeroStr("0.001", 2), "0.00");
    EXPECT_EQ(SDE::formatDownOrZeroStr("0.001", 2, false, "-"), "-");
    EXPECT_EQ(SDE::formatDownOrZeroStr("-0.001", 2, false, "-"), "0.00");
    EXPECT_EQ(SDE::formatDownOrZeroStr("12345.678", 2), "12,345.67");
    // An absent text is zero, so it takes the caller's zeroStr.
    EXPECT_EQ(SDE::formatDownOrZeroStr(QString(), 2, false, "-"), "-");
}

TEST(NumberFormatTest, AiAmounts)
{
    // The limits belong to the upper range: 1 gets 2 decimals and 0.001 gets 4. The sign plays no
    // part, as -0.5 shows. A parsed zero gives "0", while "abc" and the empty text give "0.00",
    // and so does 0.000000001, which 8 decimals cannot hold.
    const std::pair<const char*, const char*> numberAi[] = {
        {"0.0005", "0.00050000"}, {"0.5", "0.5000"},     {"12", "12.00"},     {"0", "0"},
        {"0.000", "0"},           {"--", "--"},          {"abc", "0.00"},     {"", "0.00"},
        {"0.001", "0.0010"},      {"1", "1.00"},         {"-0.5", "-0.5000"}, {"1234.5678", "1,234.56"},
        {"0.000000001", "0.00"},
    };
    for (const auto& [text, expected] : numberAi)
        EXPECT_EQ(SDE::formatNumberAi(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
    EXPECT_EQ(SDE::formatNumberAi(QString()), "0.00");
    EXPECT_EQ(SDE::formatNumberAi("0.5", true), "0.5");

    // The precision of 2 is replaced by 8 below 0.01; 12.345 keeps it and is cut, not rounded, to
    // "12.34".
    EXPECT_EQ(SDE::formatDownOrZeroStrAi("0.005", 2), "0.00500000");
    EXPECT_EQ(SDE::formatDownOrZeroStrAi("0.005", 2, true), "0.005");
    EXPECT_EQ(SDE::formatDownOrZeroStrAi("12.345", 2), "12.34");
    EXPECT_EQ(SDE::formatDownOrZeroStrAi("--", 2), "--");
    EXPECT_EQ(SDE::formatDownOrZeroStrAi(QString(), 2), "0.00");
    // Zero is below 0.01 as well, but the zero text is returned before any padding to 8 digits.
    EXPECT_EQ(SDE::formatDownOrZeroStrAi("0", 2), "0.00");
}
