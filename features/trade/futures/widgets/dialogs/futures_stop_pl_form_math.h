#pragma once
// The arithmetic of the take-profit/stop-loss form: percentages and trigger prices turned into
// each other against a reference price, rounding to the price step, the inline checks and the
// expected result of each section. Pure functions over decimal texts, so the form and its tests
// share them.
#include "common/market/futures_enums.h"
#include "platform/decimal/decimal.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace FuturesStopPLFormMath {

/// ceil(price / step) × step, never below 0, written with precision decimals (extra digits floored);
/// without a step (0 or less) the step is one unit of the last of those decimals.
QString finalStepPrice(const QString& price, const QString& minStepPrice, int pricePrecision);
/// (price − reference) × 100 / reference floored to 2 decimals, written with exactly 2; a reference
/// of 0 gives "0.00".
QString percentFromTrigger(const QString& trigger, const QString& reference);
/// The step-rounded reference × (1 + percent / 100); a lone "-" counts as 0.
QString triggerFromPercent(const QString& percent, const QString& reference, const QString& minStepPrice,
                           int pricePrecision);

/// The take-profit check: a long side needs a trigger above the reference, a short side below it.
/// The message names the price kind compared with.
std::optional<QString> takeProfitError(bool isLong, const QString& trigger, const QString& reference,
                                       CoinSelectedPrice kind);
/// The stop-loss check: a long side needs a trigger below the reference, a short side above it.
std::optional<QString> stopLossError(bool isLong, const QString& trigger, const QString& reference,
                                     CoinSelectedPrice kind);

/// The expected result of leaving contracts at exit against reference: linear for USDT-margined
/// contracts, through reciprocals for coin-margined ones; grouped with coinPrecision decimals;
/// "--" without an exit price.
QString expectedResult(bool isUsdtMargined, bool isLong, qint64 contracts, const QString& contractSize,
                       const QString& reference, const QString& exit, int coinPrecision);

struct FooterParts
{
    QString priceKind, trigger, orderKind, result, coin;
};
/// The values of a section's footer sentence: the trigger as "--" when empty or not above 0, else
/// grouped with pricePrecision decimals followed by the coin unit.
FooterParts footerParts(CoinSelectedPrice kind, const QString& trigger, int pricePrecision, bool atMarket,
                        const QString& result, const QString& coinUnit);
QString footerText(const FooterParts& parts);
/// The same sentence cut at its values, [{text, role}]: role 0 plain, 1 emphasised (the trigger and the
/// order kind), 2 the expected result.
QVariantList footerSpans(const FooterParts& parts);

/// What a negative-only percentage input holds after an edit: "-" in front (one leading "+" dropped);
/// an empty text becomes "-".
QString forceNegative(const QString& text);
/// The allow-filter of a numeric input: digits, one point or comma, at most decimals after it (and
/// a leading "-" for a negative-only input).
bool acceptsInput(const QString& text, int decimals, bool negativeOnly);

/// Quantity ↔ slider: the share of maximum that quantity is (1 above it, 0 at or below 0).
double quantityFraction(const QString& quantity, const QString& maximum);

} // namespace FuturesStopPLFormMath
