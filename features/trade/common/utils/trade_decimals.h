#pragma once
// The short names the trade screens' formulas read their figures with.
#include "common/market/decimal_ext.h"

#include <QString>

namespace trade_decimals {
/// A figure given as text, read leniently (StringDecimal::decimal: unreadable text is 0).
inline Decimal dec(const QString& text) { return StringDecimal::decimal(text); }
/// A double as the decimal of its shortest text.
inline Decimal dec(double value) { return DoubleDecimal::decimal(value); }
/// That decimal written out without an exponent or trailing zeros.
inline QString plainText(double value) { return DoubleDecimal::decimal(value).toPlainString(true); }
} // namespace trade_decimals
