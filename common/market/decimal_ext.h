#pragma once
// The decimal toolkit every futures figure goes through: lenient reading of decimal texts, a
// division that never fails, and fixed-decimal texts.
#include "common/market/futures_enums.h"
#include "platform/decimal/decimal.h"

#include <QString>

namespace StringDecimal {
/// Empty, digit-less or unparsable text reads as 0; a comma is read as the decimal point.
Decimal decimal(QStringView text);
inline Decimal decimal(const QString& text) { return decimal(QStringView(text)); }
/// "12.500" -> "12.5", "3.000" -> "3"; a text without a point is returned as it is.
QString removeTailZero(const QString& text);
} // namespace StringDecimal

namespace IntDecimal {
inline Decimal decimal(qint64 value) { return Decimal(value); }
} // namespace IntDecimal

namespace DoubleDecimal {
/// The decimal of the shortest text that reads back as value (0.1 is exactly 0.1); NaN and
/// infinities give 0.
Decimal decimal(double value);
/// That shortest text ("0.001", "1e-07" below a millionth, "0.0" for zero), as a double prints.
QString shortestText(double value);
} // namespace DoubleDecimal

namespace DecimalEx {
inline const Decimal& max(const Decimal& a, const Decimal& b) { return a > b ? a : b; }
inline const Decimal& min(const Decimal& a, const Decimal& b) { return a < b ? a : b; }
/// 0 for a zero divisor; otherwise the exact quotient rounded to the nearest double, read back
/// from that double's shortest text (so at most 17 significant digits).
Decimal safeDivide(const Decimal& a, const Decimal& b);
/// The exact quotient rounded once to the nearest double; 0 for a zero divisor.
double quotientToDouble(const Decimal& a, const Decimal& b);
/// Grouped text with exactly scale fraction digits ("1,234.50").
QString formatString(const Decimal& value, int scale, RoundingMode mode = RoundingMode::round);
/// The same followed by suffix ("1,234.50 USDT"), built in one piece.
QString formatString(const Decimal& value, int scale, QStringView suffix, RoundingMode mode = RoundingMode::round);
/// The same without grouping separators ("1234.50").
QString scaleString(const Decimal& value, int scale, RoundingMode mode = RoundingMode::round);
Decimal::Rounding rounding(RoundingMode mode);
} // namespace DecimalEx

/// The futures formulas' quotient (written a | b in their notes). The market data layer's own
/// operator| divides the two doubles instead, which differs in the last digit (0.3 | 0.1).
inline Decimal safeQuotient(const Decimal& a, const Decimal& b) { return DecimalEx::safeDivide(a, b); }

/// Every "," removed.
inline QString removeGroupingSeparator(QString text) { return text.remove(QLatin1Char(',')); }
