/*
 * Turns Decimal values and number texts into display strings. The Decimal variants end in
 * format(), which rounds, pads, groups and places the sign; the others only pick its scale,
 * minimum digits and rounding mode, or return a substitute for zero. The text variants first strip
 * commas and convert through toDecimalOrZero, then take the same path, after letting "--" through
 * where they support it.
 */
#include "common/extensions/number_format_extension.h"

#include <algorithm>
#include <optional>

// Built on first use, so the three constants can call one another without depending on the order
// of static initialization.
const Decimal& oneThousand()
{
    static const Decimal value(1000);
    return value;
}

const Decimal& oneMillion()
{
    static const Decimal value = oneThousand() * oneThousand();
    return value;
}

const Decimal& oneBillion()
{
    static const Decimal value = oneThousand() * oneMillion();
    return value;
}

namespace {

// The mode acts on the magnitude, which for a signed value is what Down / Up / HalfUp do.
Decimal::Rounding toRounding(RoundingMode mode)
{
    // No default label, so a compiler can warn when a new mode is not handled; round leaves the
    // switch for the return below.
    switch (mode) {
    case RoundingMode::floor:
        return Decimal::Rounding::Down;
    case RoundingMode::ceil:
        return Decimal::Rounding::Up;
    case RoundingMode::round:
        break;
    }
    return Decimal::Rounding::HalfUp;
}

// Expects bare integer digits: a leading minus would count as a digit and turn "-123456" into
// "-,123,456". A comma goes before each position with a multiple of three digits left, so
// "1234567" gets them at 1 and 4.
QString groupThousands(const QString& digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digits.at(i));
    }
    return out;
}

// Parses the text as it stands: grouping commas make it unparsable.
std::optional<Decimal> parseUnchanged(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    return Decimal::parse(text);
}

// Marks a figure that is not available. Callers compare with it before converting, since as a
// number it would become zero.
const QString kDashes = QStringLiteral("--");

} // namespace

namespace DecimalNumberFormatExtension {

QString format(const Decimal& value, int maxScale, int minDigits, bool needGroupingSeparator,
               RoundingMode roundingMode)
{
    // A negative scale counts as 0: 1.23 at -1 gives "1".
    maxScale = std::max(maxScale, 0);
    const int scale = value.strippedScale();
    const Decimal rounded = maxScale < scale ? value.setScale(maxScale, toRounding(roundingMode)) : value;
    // Digits shown follow the scale before rounding, so zeros produced by the rounding stay.
    const int shown = std::min(maxScale, scale);

    // rounded already fits in shown digits, so this cuts nothing and only fixes the count of
    // zeros: 9.999 at 2 has shown 2 and gives "10.00".
    const QString magnitude = rounded.abs().setScale(shown, Decimal::Rounding::Down).toString();
    const qsizetype point = magnitude.indexOf(QLatin1Char('.'));
    QString integerDigits = point < 0 ? magnitude : magnitude.left(point);
    QString out;
    // The sign comes from the rounded value, so -0.0001 at 2 decimals gives "0.00" without a
    // minus. It is added after grouping, which works on the magnitude.
    if (rounded.isNegative())
        out.append(QLatin1Char('-'));
    out.append(needGroupingSeparator ? groupThousands(integerDigits) : integerDigits);
    int fractionDigits = 0;
    if (shown > 0) {
        out.append(magnitude.mid(point));
        fractionDigits = shown;
    } else if (minDigits > 0) {
        // No fraction was written, but zeros follow, so the point is needed: 20 with minDigits 2
        // becomes "20." and then "20.00".
        out.append(QLatin1Char('.'));
    }
    // minDigits wins over a smaller maxScale: 0.9 cut at 0 with minDigits 2 gives "0.00".
    if (fractionDigits < minDigits)
        out.append(QString(minDigits - fractionDigits, QLatin1Char('0')));
    return out;
}

QString formatDown(const Decimal& value, int precision, bool needGroupingSeparator, bool stripTrailingZeros)
{
    return format(value, precision, stripTrailingZeros ? 0 : precision, needGroupingSeparator, RoundingMode::floor);
}

QString formatDownOrZeroStr(const Decimal& value, int precision, bool needGroupingSeparator, bool stripTrailingZeros,
                            const QString& zeroStr)
{
    // floor() goes toward minus infinity, unlike RoundingMode::floor: -0.001 at 2 becomes -0.01,
    // is not zero, and is then cut by formatDown to "0.00" instead of zeroStr.
    const Decimal down = value.strippedScale() > precision ? value.floor(precision) : value;
    if (down.isZero())
        return zeroStr;
    return formatDown(value, precision, needGroupingSeparator, stripTrailingZeros);
}

QString toPercentValue(const Decimal& value, int minScale)
{
    // Shifted before rounding, so the two decimals are those of the percentage: 0.12345 becomes
    // 12.345, then "12.35%".
    return format(value.movePointRight(2), 2, minScale, false, RoundingMode::round) + QLatin1Char('%');
}

QString toEnglishAbbreviationString(const Decimal& value)
{
    // The unit is chosen by magnitude and before rounding: -1500 gives "-1.50K", and 999999 stays
    // in thousands as "1000.00K".
    const Decimal m = value.abs();
    Decimal shown = value;
    QString suffix;
    if (m >= oneBillion()) {
        shown = value.movePointLeft(9);
        suffix = QStringLiteral("B");
    } else if (m >= oneMillion()) {
        shown = value.movePointLeft(6);
        suffix = QStringLiteral("M");
    } else if (m >= oneThousand()) {
        shown = value.movePointLeft(3);
        suffix = QStringLiteral("K");
    }
    return format(shown, 2, 2, false, RoundingMode::round) + suffix;
}

bool isZero(const Decimal& value)
{
    return value.isZero();
}

} // namespace DecimalNumberFormatExtension

namespace StringDecimalExtension {

// Commas go wherever they stand; their positions are not checked.
QString toDecimalString(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(','));
    return out;
}

Decimal toDecimalOrZero(const QString& text)
{
    if (text.isNull())
        return Decimal();
    return Decimal::fromString(toDecimalString(text));
}

QString formatDown(const QString& text, int precision, bool needGroupingSeparator, bool stripTrailingZeros)
{
    return DecimalNumberFormatExtension::format(toDecimalOrZero(text), precision, stripTrailingZeros ? 0 : precision,
                                                needGroupingSeparator, RoundingMode::floor);
}

QString formatUp(const QString& text, int precision)
{
    return DecimalNumberFormatExtension::format(toDecimalOrZero(text), precision, precision, true, RoundingMode::ceil);
}

QString formatDownOrZeroStr(const QString& text, int precision, bool stripTrailingZeros, const QString& zeroStr)
{
    if (text == kDashes)
        return kDashes;
    return DecimalNumberFormatExtension::formatDownOrZeroStr(toDecimalOrZero(text), precision, true,
                                                             stripTrailingZeros, zeroStr);
}

QString formatDownOrZeroStrAi(const QString& text, int precision, bool stripTrailingZeros)
{
    if (!text.isNull()) {
        if (text == kDashes)
            return kDashes;
        const Decimal parsed = parseUnchanged(text).value_or(Decimal());
        // 0.005 lies below 0.01, so it shows as "0.00500000". Zero gets 8 here too, but still ends
        // as "0.00".
        if (parsed.abs() < Decimal::fromUnscaled(1, 2))
            precision = 8;
    }
    return DecimalNumberFormatExtension::formatDownOrZeroStr(toDecimalOrZero(text), precision, true,
                                                             stripTrailingZeros, QStringLiteral("0.00"));
}

QString formatNumberAi(const QString& text, bool stripTrailingZeros)
{
    if (text == kDashes)
        return kDashes;
    const std::optional<Decimal> parsed = parseUnchanged(text);
    // Only a text that parses as zero gives "0"; "abc" does not parse, keeps precision 2 and ends
    // as "0.00".
    if (parsed && parsed->isZero())
        return QStringLiteral("0");
    int precision = 2;
    if (parsed) {
        // 0.5 gets 4 decimals, "0.5000", and 0.0005 gets 8, "0.00050000". A value that 8 decimals
        // cut to nothing, such as 0.000000001, becomes "0.00".
        const Decimal m = parsed->abs();
        if (m >= Decimal(1))
            precision = 2;
        else if (m >= Decimal::fromUnscaled(1, 3))
            precision = 4;
        else
            precision = 8;
    }
    return DecimalNumberFormatExtension::formatDownOrZeroStr(toDecimalOrZero(text), precision, true,
                                                             stripTrailingZeros, QStringLiteral("0.00"));
}

} // namespace StringDecimalExtension
