#pragma once
// Text forms of amounts, prices, quantities and rates. Everything goes through Decimal: a figure
// shown to the user never passes through floating point. No function here throws; a text that is
// not a number counts as zero.
#include "platform/decimal/decimal.h"

#include <QString>

/// floor and ceil act on the magnitude: floor cuts toward zero, ceil moves away from zero (for
/// negative values too); round is half away from zero.
enum class RoundingMode { floor, ceil, round };

const Decimal& oneThousand();
const Decimal& oneMillion();
const Decimal& oneBillion();

namespace DecimalNumberFormatExtension {

/// Fixed point with at most maxScale fraction digits (fewer when the exact value has fewer) and at
/// least minDigits; digits beyond maxScale are rounded away with roundingMode. Grouping puts ","
/// between thousands. Never an exponent.
QString format(const Decimal& value, int maxScale = 18, int minDigits = 0, bool needGroupingSeparator = false,
               RoundingMode roundingMode = RoundingMode::round);

/// Cut toward zero at precision, zero-padded to it unless stripTrailingZeros.
QString formatDown(const Decimal& value, int precision, bool needGroupingSeparator = false,
                   bool stripTrailingZeros = false);

/// zeroStr when the value rounded toward minus infinity at precision is zero, else formatDown.
QString formatDownOrZeroStr(const Decimal& value, int precision, bool needGroupingSeparator = true,
                            bool stripTrailingZeros = false, const QString& zeroStr = QStringLiteral("0.00"));

/// value × 100 with at most 2 decimals (at least minScale), rounded, then "%".
QString toPercentValue(const Decimal& value, int minScale = 2);

/// 1.23K, 4.50M, 7.00B; below a thousand the value itself with two decimals.
QString toEnglishAbbreviationString(const Decimal& value);

bool isZero(const Decimal& value);

} // namespace DecimalNumberFormatExtension

/// Amount texts as they come from the server or a field. A null QString stands for an absent text.
namespace StringDecimalExtension {

/// The text without its grouping commas.
QString toDecimalString(const QString& text);
/// The number in the text (grouping commas allowed), or zero.
Decimal toDecimalOrZero(const QString& text);

QString formatDown(const QString& text, int precision, bool needGroupingSeparator = true,
                   bool stripTrailingZeros = false);
/// Raised away from zero at precision, grouped, zero-padded.
QString formatUp(const QString& text, int precision);
/// "--" stays "--"; otherwise DecimalNumberFormatExtension::formatDownOrZeroStr, grouped.
QString formatDownOrZeroStr(const QString& text, int precision, bool stripTrailingZeros = false,
                            const QString& zeroStr = QStringLiteral("0.00"));
/// AI amounts: below 0.01 in magnitude they are shown with 8 decimals instead of precision.
QString formatDownOrZeroStrAi(const QString& text, int precision, bool stripTrailingZeros = false);
/// AI amounts with adaptive precision: 2 decimals from 1, 4 from 0.001, else 8; "0" for zero.
QString formatNumberAi(const QString& text, bool stripTrailingZeros = false);

} // namespace StringDecimalExtension
