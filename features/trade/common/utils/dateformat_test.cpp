/*
 * Checks number display mostly with tables of input and expected text, streaming the input into
 * the failure message so a broken row can be found. Some values go through two entry points (text
 * and double, double and Decimal, fresh string and in-place write) and the results are compared,
 * which keeps those paths from drifting apart. The language tests change a locale held by
 * AppInfoManager and clear it again at their end, while the countdown test works under a virtual
 * clock. Loose parsing, calendar helpers and Decimal division are covered with direct
 * expectations.
 */
#include "features/trade/common/extension/int_extension.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/utils/dateformat.h"
#include "tests/support/virtual_time.h"

#include <QLocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string_view>

namespace {

struct Case
{
    const char* text;
    int scale;
    RoundingMode mode;
    bool group;
    int minDigits;
    const char* expected; // nullptr: not a number
};

// The rows fix how scale and minDigits interact. Scale only cuts, so 1234.5 at scale 2 stays
// "1,234.5", while zeros that come out of rounding are kept: 1.999 gives "2.00". minDigits pads
// even beyond scale, as 12 with scale 0 and minDigits 2 gives "12.00". A result that rounds to
// zero loses its minus sign: -0.001 gives "0.00", but -0.005 gives "-0.01".
TEST(DecimalStringFormat, FormatsLikeTheScreensShowIt)
{
    using M = RoundingMode;
    const Case cases[] = {
        {"1234.5678", 2, M::round, true, 0, "1,234.57"},  {"1234.5678", 2, M::floor, true, 0, "1,234.56"},
        {"1234.5678", 2, M::round, false, 0, "1234.57"},  {"1234.5", 2, M::round, true, 0, "1,234.5"},
        {"1234.5", 2, M::round, true, 2, "1,234.50"},     {"1234", 2, M::round, true, 2, "1,234.00"},
        {"12", 0, M::round, true, 2, "12.00"},            {"1.50", 18, M::round, true, 0, "1.5"},
        {"1.999", 2, M::round, true, 0, "2.00"},          {"-0.001", 2, M::round, true, 0, "0.00"},
        {"-0.005", 2, M::round, true, 0, "-0.01"},        {"-1.234", 2, M::floor, true, 0, "-1.24"},
        {"0.121", 2, M::ceil, true, 0, "0.13"},           {"2.5", 0, M::round, true, 0, "3"},
        {"-2.5", 0, M::round, true, 0, "-3"},             {"-0.4", 0, M::round, true, 0, "0"},
        {"1,234", 2, M::round, true, 0, nullptr},         {"", 2, M::round, true, 0, nullptr},
        {"abc", 2, M::round, true, 0, nullptr},           {" 1", 2, M::round, true, 0, nullptr},
        {".", 2, M::round, true, 0, nullptr},             {"-", 2, M::round, true, 0, nullptr},
        {"1e3", 18, M::round, true, 0, "1,000"},          {".5", 18, M::round, true, 0, "0.5"},
        {"1.", 18, M::round, true, 0, "1"},               {"-1234567.1", 1, M::round, true, 0, "-1,234,567.1"},
        {"0.05", 2, M::round, true, 0, "0.05"},
    };
    for (const auto& c : cases) {
        DecimalFormat f;
        f.scale = c.scale;
        f.mode = c.mode;
        f.isNeedGroupSeparator = c.group;
        f.minDigits = c.minDigits;
        // Parsing is strict: grouped text such as "1,234", a leading blank, a lone point or a lone
        // sign must yield nothing, whereas ".5", "1." and "1e3" are accepted.
        const auto got = StringExt::toDecimalString(QString::fromUtf8(c.text), f);
        if (!c.expected)
            EXPECT_FALSE(got.has_value()) << c.text;
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<null>")), QString::fromUtf8(c.expected)) << c.text;
    }
}

// Written into an existing text: the same text as toDecimalString on every path (the integer
// one, a value too long for it, a text too long for the stack buffer), true only when the text
// changed, the buffer kept when nothing else shares it and a copy left as it was.
TEST(DecimalStringFormat, WrittenInPlaceItMatchesAndTellsAChange)
{
    using M = RoundingMode;
    // In the first two rows the new value floors to the text already there, so the call must
    // return false although the value is a different one. The third goes from "1,234.56" to
    // "1,234.50" and must return true.
    const struct
    {
        const char* before;
        const char* value;
        int scale;
        M mode;
        int minDigits;
    } cases[] = {
        {"1,234.56", "1234.5678", 2, M::floor, 2},
        {"1,234.56", "1234.5699", 2, M::floor, 2},
        {"1,234.56", "1234.5", 2, M::floor, 2},
        {"-", "0.001", 2, M::floor, 2},
        {"", "-1234567.125", 8, M::floor, 8},
        {"1", "123456789012345678901234567890123456789012.5", 1, M::round, 0},
        {"1", "1.5", 2, M::round, 120},
    };
    for (const auto& c : cases) {
        DecimalFormat f;
        f.scale = c.scale;
        f.mode = c.mode;
        f.minDigits = c.minDigits;
        const Decimal value = *Decimal::parse(c.value);
        const QString expected = StringExt::toDecimalString(value, f).value();
        QString shown = QString::fromUtf8(c.before);
        // The spare room matters for the pointer checks below: a string that had to grow could
        // move to another buffer even when written in place. The longest text here, 1.5 with 120
        // decimals, takes 122 characters.
        shown.reserve(200);
        {
            // QString shares its data between copies, so while this one lives the write must not
            // touch the common buffer. The block ends the sharing before the buffer checks that
            // follow.
            const QString copy = shown;
            EXPECT_EQ(StringExt::assignDecimalString(shown, value, f), expected != copy) << c.value;
            EXPECT_EQ(shown, expected) << c.value;
            EXPECT_EQ(copy, QString::fromUtf8(c.before)) << c.value;
        }
        // constData() does not detach, so reading the address leaves the string as it is. Writing
        // the same value again must then report no change and keep the address.
        const QChar* buffer = shown.constData();
        EXPECT_FALSE(StringExt::assignDecimalString(shown, value, f)) << c.value;
        EXPECT_EQ(shown.constData(), buffer) << c.value;
        // Alone now, with room: the next value goes into the same buffer.
        const Decimal next = value + Decimal(1);
        // Adding 1 alters the integer part of each value, so the text must differ and the result
        // must be true.
        EXPECT_TRUE(StringExt::assignDecimalString(shown, next, f)) << c.value;
        EXPECT_EQ(shown, StringExt::toDecimalString(next, f).value()) << c.value;
        // Buffer reuse is demanded only of the short rows. The 42-digit value and the one padded
        // to 120 decimals are left out; for them only the text and the returned flag count.
        if (c.minDigits < 100 && std::string_view(c.value).size() < 38) {
            EXPECT_EQ(shown.constData(), buffer) << c.value;
        }
    }
}

// Values of up to 38 digits take the integer path, longer ones the general one: both read alike,
// with any separators.
TEST(DecimalStringFormat, LongValuesAndOtherSeparators)
{
    struct Long
    {
        const char* text;
        int scale;
        int minDigits;
        const char* expected;
    };
    // The separators are swapped here, so a "." in the expected text groups and a "," marks the
    // decimals. 12345.6789 is first rounded at scale 2 to 12345.68 and then padded to four
    // decimals, "12.345,6800". In the last row the half goes away from zero and the carry runs
    // through the nines, so -999.995 gains a digit and with it a grouping separator.
    const Long cases[] = {
        {"99999999999999999999999999999999999999", 0, 2, "99.999.999.999.999.999.999.999.999.999.999.999.999,00"},
        {"999999999999999999999999999999999999999.5", 0, 0, "1.000.000.000.000.000.000.000.000.000.000.000.000.000"},
        {"-1234.00000000000000000000000000000000000000005", 3, 3, "-1.234,000"},
        {"0.00000000000000000000000000000000000001", 38, 0, "0,00000000000000000000000000000000000001"},
        {"12345.6789", 2, 4, "12.345,6800"},
        {"-999.995", 2, 0, "-1.000,00"},
    };
    for (const auto& c : cases) {
        DecimalFormat f;
        f.scale = c.scale;
        f.minDigits = c.minDigits;
        f.mDecimalSeparator = QStringLiteral(",");
        f.mGroupingSeparator = QStringLiteral(".");
        EXPECT_EQ(StringExt::toDecimalString(QString::fromUtf8(c.text), f).value_or(QString()), QString::fromUtf8(c.expected))
            << c.text;
    }
    // A grouping separator may be longer than one character, so the length of the text cannot be
    // worked out by counting one character per group.
    DecimalFormat wide;
    wide.mGroupingSeparator = QStringLiteral("\u2009\u2009");
    EXPECT_EQ(StringExt::toDecimalString(*Decimal::parse("1234567"), wide).value(),
              QStringLiteral("1\u2009\u2009234\u2009\u2009567"));
}

TEST(DecimalStringFormat, DoublesGoThroughTheirShortestText)
{
    // The product is not exactly 1.21 in binary, and the shortest text must keep the trailing 2
    // because "1.21" would read back as a different double.
    EXPECT_EQ(NumExt::shortestText(1.1 * 1.1).value(), QStringLiteral("1.2100000000000002"));
    EXPECT_EQ(NumExt::toDecimalString(0.0000001).value(), QStringLiteral("0.0000001"));
    // NaN and infinity have no decimal text, so the result is empty rather than a string such as
    // "nan" or "inf".
    EXPECT_FALSE(NumExt::toDecimalString(std::nan("")).has_value());
    EXPECT_FALSE(NumExt::toDecimalString(INFINITY).has_value());

    // A double formats as its shortest text would, in every mode and scale, at the far ends too.
    const double values[] = {0.1 + 0.2, 650.125, -650.125, 1e21, 1.5e-7, 123456789.98765432, -0.0, 0.0,
                             5e-324, 1.7976931348623157e308, 4.35, 2.675, 99999.99999, -1e-20,
                             1e16 + 2, 9223372036854775807.0, 1e20 / 3, -1e19 / 7, 922337203685477580800.0};
    for (const double v : values) {
        for (const RoundingMode mode : {RoundingMode::floor, RoundingMode::ceil, RoundingMode::round}) {
            for (const int scale : {0, 2, 8, 18}) {
                DecimalFormat f;
                f.mode = mode;
                f.scale = scale;
                // The reference result goes the long way, through text. Small and large values
                // arrive there with an exponent, such as 1.5e-07, so the comparison also relies on
                // the parser accepting that form.
                const auto viaText = StringExt::toDecimalString(QString::number(v, 'g', QLocale::FloatingPointShortest), f);
                EXPECT_EQ(NumExt::toDecimalString(v, f), viaText) << v << " scale " << scale << " mode " << int(mode);
            }
        }
    }
}

TEST(DecimalStringFormat, LargeDoublesShowTheirShortestDigitsAndIntegersShowEveryDigit)
{
    DecimalFormat plain;
    plain.isNeedGroupSeparator = false;
    // A double this large shows its shortest round-trip digits filled up with zeros, not its exact
    // binary value. 9223372036854775807.0 is stored as 9223372036854775808, whose shortest digits
    // are 9223372036854776, so the text ends in 6000.
    const std::pair<double, const char*> doubles[] = {
        {1e16, "10000000000000000"},
        {9223372036854775807.0, "9223372036854776000"},
        {1e20 / 3, "33333333333333330000"},
        {-1e17 / 3, "-33333333333333332"},
        {1152921504606846976.0, "1152921504606847000"},
        {123456789012345678.0, "123456789012345680"},
        {1e21 - 1e5, "999999999999999900000"},
        {1e22, "10000000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "0.0000001"},
    };
    for (const auto& [v, want] : doubles)
        EXPECT_EQ(NumExt::toDecimalString(v, plain), QString::fromLatin1(want)) << v;
    // 17 significant digits and 292 zeros make the 309 digits of the largest finite double; no
    // exponent may appear.
    EXPECT_EQ(NumExt::toDecimalString(1.7976931348623157e308, plain), QStringLiteral("17976931348623157") + QString(292, u'0'));
    EXPECT_EQ(numToPercentValue(double(INT64_MAX)), QStringLiteral("922,337,203,685,477,600,000.00%"));
    EXPECT_EQ(numToPercentValue(1e18), QStringLiteral("100,000,000,000,000,000,000.00%"));

    DecimalFormat two;
    two.scale = 2;
    two.minDigits = 2;
    // Integers must keep every digit. 9007199254740993 is 2^53 + 1, which a double would turn into
    // ...992, and the magnitude of INT64_MIN is one more than a qint64 can hold, so it cannot
    // simply be negated in that type.
    const struct
    {
        qint64 value;
        DecimalFormat format;
        const char* want;
    } integers[] = {
        {9007199254740993, plain, "9007199254740993"},
        {INT64_MAX, {}, "9,223,372,036,854,775,807"},
        {INT64_MIN, {}, "-9,223,372,036,854,775,808"},
        {-9007199254740993, two, "-9,007,199,254,740,993.00"},
        {0, two, "0.00"},
        {1234, {}, "1,234"},
    };
    for (const auto& c : integers)
        EXPECT_EQ(NumExt::toDecimalString(c.value, c.format), QString::fromLatin1(c.want)) << c.value;
    // This lies above the qint64 range, so a conversion to a signed 64-bit value on the way would
    // show -1.
    EXPECT_EQ(NumExt::toDecimalString(std::numeric_limits<quint64>::max()), QStringLiteral("18,446,744,073,709,551,615"));
    EXPECT_EQ(NumExt::toDecimalString(-7), QStringLiteral("-7"));
}

TEST(DecimalStringFormat, Abbreviates)
{
    NumExt::AbbreviationOptions en;
    en.isChineseLanguage = false;
    en.minDigits = 2;
    NumExt::AbbreviationOptions zh = en;
    zh.isChineseLanguage = true;
    // The unit is picked from the value before rounding: 999999 is still below a million, so it
    // becomes 999.999K and then "1,000.0K", not "1M". An abbreviated number gets one decimal
    // whatever the scale, and none when it divides evenly, as with "2B". Below the first threshold
    // minDigits applies, hence "999.00".
    const std::pair<double, const char*> english[] = {
        {1234, "1.2K"}, {1250, "1.3K"}, {999999, "1,000.0K"}, {1000000, "1M"}, {123456789, "123.5M"},
        {2000000000, "2B"}, {-1500, "-1.5K"}, {999, "999.00"}, {0.5, "0.50"},
    };
    for (const auto& [v, want] : english)
        EXPECT_EQ(NumExt::toAbbreviationString(v, 2, en), QString::fromUtf8(want)) << v;
    // The Chinese steps are ten thousand and a hundred million, so 1234 is not shortened at all,
    // and 99999999 stays in the smaller unit as "10,000.0万".
    const std::pair<double, const char*> chinese[] = {
        {12345, "1.2万"}, {999999, "100.0万"}, {99999999, "10,000.0万"}, {123456789, "1.2亿"}, {1234, "1,234.00"},
    };
    for (const auto& [v, want] : chinese)
        EXPECT_EQ(NumExt::toAbbreviationString(v, 2, zh), QString::fromUtf8(want)) << v;

    // The exact form reads the same, and where a double would round up to a threshold it does not.
    for (const auto& [v, want] : english)
        EXPECT_EQ(NumExt::toAbbreviationString(Decimal::fromDouble(v, 2), 2, en), QString::fromUtf8(want)) << v;
    for (const auto& [v, want] : chinese)
        EXPECT_EQ(NumExt::toAbbreviationString(Decimal::fromDouble(v, 2), 2, zh), QString::fromUtf8(want)) << v;
    // The nearest double to this value is 1000, which would reach the K threshold. The exact value
    // stays below it, and only the final rounding to two decimals makes it "1,000.00".
    EXPECT_EQ(NumExt::toAbbreviationString(*Decimal::parse("999.99999999999999999"), 2, en), QStringLiteral("1,000.00"));
    EXPECT_EQ(NumExt::toAbbreviationString(*Decimal::parse("1234.5678"), 4, en), QStringLiteral("1.2K"));

    // Without a given language the app's decides.
    AppInfoManager::setLocaleForTest(AppLocale(QStringLiteral("zh"), QStringLiteral("CN")));
    EXPECT_EQ(StringExt::toAbbreviationString(QStringLiteral("12345"), 2, 2).value(), QStringLiteral("1.2万"));
    AppInfoManager::setLocaleForTest(AppLocale(QStringLiteral("en"), QStringLiteral("US")));
    EXPECT_EQ(StringExt::toAbbreviationString(QStringLiteral("12345"), 2, 2).value(), QStringLiteral("12.3K"));
    EXPECT_FALSE(StringExt::toAbbreviationString(QStringLiteral("x"), 2, 2).has_value());
    // Clears the locale set above, since a later test in the same process would otherwise format
    // in that language.
    AppInfoManager::setLocaleForTest(std::nullopt, false);
}

TEST(AppInfoManagerTest, LanguageTestsAndTheDemoDomain)
{
    struct Case
    {
        const char* language;
        const char* country;
        bool chinese, simpleChinese, english;
    };
    // Traditional Chinese counts as Chinese but not as simple Chinese, so a check for one cannot
    // stand in for the other. English is recognised by language alone, even with an empty country.
    const Case cases[] = {{"zh", "TW", true, false, false}, {"zh", "CN", true, true, false},
                          {"en", "GB", false, false, true}, {"en", "", false, false, true}, {"de", "DE", false, false, false}};
    const AppInfoManager& m = AppInfoManager::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        AppInfoManager::setLocaleForTest(AppLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country)));
        EXPECT_EQ(m.languageIsChinese(), c.chinese);
        EXPECT_EQ(m.languageIsSimpleChinese(), c.simpleChinese);
        EXPECT_EQ(m.languageIsEn(), c.english);
    }
    AppInfoManager::setLocaleForTest(std::nullopt, false);
    EXPECT_EQ(m.getFuturesDemoTopDomain(), QStringLiteral("app"));
}

TEST(DecimalStringFormat, PercentSeparatorsAndScaleString)
{
    EXPECT_EQ(numToPercentValue(0.1), QStringLiteral("10.00%"));
    EXPECT_EQ(numToPercentValue(std::nullopt), QStringLiteral("0.00%"));
    EXPECT_EQ(numToPercentValue(-0.2), QStringLiteral("-20.00%"));
    // A percentage falls back to zero where toDecimalString gives nothing for the same infinity,
    // so callers of numToPercentValue cannot tell a missing value from a real zero.
    EXPECT_EQ(numToPercentValue(INFINITY), QStringLiteral("0.00%"));
    EXPECT_EQ(StringExt::removeGroupingSeparator(QStringLiteral("1,234,567.8")), QStringLiteral("1234567.8"));
    EXPECT_EQ(StringExt::doubleSubmit(QStringLiteral("1,5"), QStringLiteral(",")), QStringLiteral("1.5"));
    // Replacing each comma would give "1.2.3", which is not a number, so the typed text comes back
    // unchanged.
    EXPECT_EQ(StringExt::doubleSubmit(QStringLiteral("1,2,3"), QStringLiteral(",")), QStringLiteral("1,2,3"));
    EXPECT_EQ(scaleString(*Decimal::parse("1234.5"), 2), QStringLiteral("1234.50"));
    EXPECT_EQ(scaleString(*Decimal::parse("1234"), 0), QStringLiteral("1234"));
}

TEST(LooseParsing, NumbersFromAnyValue)
{
    // The type held tells whole numbers from fractions: std::get throws if "12" were to arrive as
    // a double, so these lines check the type along with the value.
    EXPECT_EQ(std::get<qint64>(*tryParseToNum(QStringLiteral("12"))), 12);
    EXPECT_DOUBLE_EQ(std::get<double>(*tryParseToNum(QStringLiteral("1.5"))), 1.5);
    EXPECT_EQ(std::get<qint64>(*tryParseToNum(true)), 1);
    EXPECT_FALSE(tryParseToNum(QVariantList{1}).has_value());
    EXPECT_FALSE(tryParseToNum(QVariant()).has_value());
    // Fractions are cut toward zero, not floored: -2.9 becomes -2, where floor would give -3.
    EXPECT_EQ(tryParseToInt(QStringLiteral("2.9")).value(), 2);
    EXPECT_EQ(tryParseToInt(QStringLiteral("-2.9")).value(), -2);
    EXPECT_FALSE(tryParseToInt(QStringLiteral("nan")).has_value());
}

TEST(Countdown, FormatsTimeLeft)
{
    // The exact millisecond results below hold only if no time passes between reading now and the
    // calls that measure against it.
    ScopedVirtualClock clock;
    EXPECT_EQ(getHHmmss(59), QStringLiteral("00:00:59"));
    EXPECT_EQ(getHHmmss(3725), QStringLiteral("01:02:05"));
    // Hours do not wrap into days: 360000 / 3600 is 100, and the field widens past two digits.
    EXPECT_EQ(getHHmmss(360000), QStringLiteral("100:00:00"));
    const qint64 now = Clock::instance().nowMs();
    EXPECT_EQ(IntExtension::millisecondsToHHmmss(now + 5400000), QStringLiteral("01:30:00"));
    // Left-over milliseconds are dropped, so 1999 ms ahead counts as 1 second, while
    // timeIntervalSinceNow keeps milliseconds and the sign of a past moment.
    EXPECT_EQ(IntExtension::duration(now + 1999), 1);
    EXPECT_EQ(IntExtension::timeIntervalSinceNow(now - 5), -5);
    const QDateTime t(QDate(2024, 1, 31), QTime(15, 20), Qt::LocalTime);
    EXPECT_EQ(DateTimeExt::daysLastSeconds(t), QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59), Qt::LocalTime));
    // The time of day is discarded and the result is midnight of the shifted day. Days are counted
    // on the calendar across months and years: 31 January less 31 days is 31 December 2023.
    EXPECT_EQ(DateTimeExt::after(t, 1), QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(DateTimeExt::after(t, -31), QDateTime(QDate(2023, 12, 31), QTime(0, 0), Qt::LocalTime));
}

} // namespace

TEST(DecimalDivision, QuotientThroughShortestText)
{
    struct Case
    {
        const char* dividend;
        const char* divisor;
        const char* quotient;
    };
    const Case cases[] = {
        {"1", "3", "0.3333333333333333"},
        {"10", "4", "2.5"},
        {"-9", "3", "-3"},
        {"0.3", "0.1", "2.9999999999999996"}, // floating point, as the helper promises
        {"1", "0", "0"},
        {"0", "0", "0"},
        {"1", "1e-7", "10000000"},
        {"1", "400000000", "0.0000000025"}, // shortest text "2.5e-09" reads back
    };
    // Here | divides, but it keeps the precedence C++ gives to bitwise or, below + and ==, so a
    // longer expression needs parentheses around the quotient.
    for (const auto& c : cases)
        EXPECT_EQ(*Decimal::parse(c.dividend) | *Decimal::parse(c.divisor), *Decimal::parse(c.quotient))
            << c.dividend << " / " << c.divisor;
}
