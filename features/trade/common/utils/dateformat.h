#pragma once
// Display text for prices, amounts, volumes and percentages: a chosen number of decimals, a
// rounding mode, thousands grouping and the K/M/B (or 万/亿) abbreviation. Stateless.
#include "common/extensions/number_format_extension.h"
#include "platform/decimal/decimal.h"

#include <QString>
#include <concepts>
#include <optional>

// RoundingMode (floor, ceil, round) is the app's one enumeration; here floor goes toward minus
// infinity, ceil toward plus infinity, and round sends halves away from zero.

inline const QString kDecimalSeparator = QStringLiteral(".");
inline const QString kGroupingSeparator = QStringLiteral(",");

struct DecimalFormat
{
    int scale = 18;
    RoundingMode mode = RoundingMode::round;
    bool isNeedGroupSeparator = true;
    int minDigits = 0;
    QString mDecimalSeparator = kDecimalSeparator;
    QString mGroupingSeparator = kGroupingSeparator;
};

namespace StringExt {
/// Whether text is a plain number: sign, digits with an optional point, optional exponent.
bool isNumber(const QString& text);
/// The number as display text; nothing when the text is not a number.
std::optional<QString> toDecimalString(const QString& text, const DecimalFormat& format = {});
std::optional<QString> toDecimalString(const Decimal& value, const DecimalFormat& format = {});
/// out = toDecimalString(value, format), written into out's own buffer when no other string
/// shares it; true when the text changed. For texts redrawn many times a second.
bool assignDecimalString(QString& out, const Decimal& value, const DecimalFormat& format = {});
/// Abbreviated text with at least minDigits and at most scale decimals below the thresholds.
std::optional<QString> toAbbreviationString(const QString& text, int minDigits, int scale);
QString removeGroupingSeparator(const QString& text, const QString& mGroupingSeparator = kGroupingSeparator);
/// A typed number with the locale's decimal separator turned into "." when that gives a number.
QString doubleSubmit(const QString& text, const QString& mDecimalSeparator = kDecimalSeparator);
} // namespace StringExt

namespace NumExt {
/// Shortest text that reads back as the same double (0.1 * 100 gives 10.000000000000002).
std::optional<QString> shortestText(double value);
std::optional<QString> toDecimalString(double value, const DecimalFormat& format = {});
/// An integer exactly: 9007199254740993 has no double, so it must not pass through one.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<QString> toDecimalString(T value, const DecimalFormat& format = {})
{
    return StringExt::toDecimalString(Decimal(value), format);
}

struct AbbreviationOptions
{
    std::optional<bool> isChineseLanguage; ///< absent: follow the app language
    int minDigits = 0;
    RoundingMode mode = RoundingMode::round;
    QString mDecimalSeparator = kDecimalSeparator;
    QString mGroupingSeparator = kGroupingSeparator;
};
QString toAbbreviationString(double value, int scale, const AbbreviationOptions& options = {});
/// The same from the exact value (no trip through a double).
QString toAbbreviationString(const Decimal& value, int scale, const AbbreviationOptions& options = {});
} // namespace NumExt

/// "10.00%" for 0.1; a missing or non-finite value shows "0.00%".
QString numToPercentValue(std::optional<double> value, int scale = 2);
inline QString zeroFormatted() { return QStringLiteral("0.00"); }

Decimal::Rounding toDecimalRounding(RoundingMode mode);

/// `DecimalEx.scaleString`: exactly `scale` decimals, no grouping ("0" when nothing comes out).
QString scaleString(const Decimal& value, int scale, RoundingMode mode = RoundingMode::round);

/// `DecimalEx.|`: the quotient through floating point, read back from its shortest text; zero for a
/// zero divisor and for a quotient too large or too small to write.
Decimal operator|(const Decimal& dividend, const Decimal& divisor);
