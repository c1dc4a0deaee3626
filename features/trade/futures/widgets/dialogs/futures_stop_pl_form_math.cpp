/*
 * Does the arithmetic and text work of the take-profit and stop-loss form, without keeping any
 * form state. Prices and percentages come in as strings, are computed as decimals and go back as
 * strings. A typed percentage becomes a trigger snapped to the contract's price step, and a typed
 * trigger becomes a percentage. The side checks yield a localized message or nothing, and the
 * footer's values are gathered once, then rendered as plain text or as styled spans.
 */
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_form_math.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "l10n/default_string_extension.h"
#include "l10n/lt_runtime.h"

#include <QRegularExpression>
#include <algorithm>

namespace FuturesStopPLFormMath {
namespace {
using trade_decimals::dec;

// Rows: TP of a long, TP of a short, SL of a short, SL of a long; columns by price kind.
constexpr const char* kMessages[4][3] = {
    {"trigger_profit_price_less_than_mark_price", "trigger_profit_price_less_than_entry_price",
     "trigger_profit_price_less_than_index_price"},
    {"trigger_profit_price_more_than_mark_price", "trigger_profit_price_more_than_entry_price",
     "trigger_profit_price_more_than_index_price"},
    {"trigger_stop_price_less_than_mark_price", "trigger_stop_price_less_than_entry_price",
     "trigger_stop_price_less_than_index_price"},
    {"trigger_stop_price_more_than_mark_price", "trigger_stop_price_more_than_entry_price",
     "trigger_stop_price_more_than_index_price"},
};
// Both indexes go straight into the table without a range check: row follows the row order above,
// and the kind's number must be 0 to 2.
QString message(int row, CoinSelectedPrice kind)
{
    return LtRuntime::textByKey(QLatin1String(kMessages[row][CoinSelectedPriceEx::toInt(kind)]));
}
} // namespace

QString finalStepPrice(const QString& price, const QString& minStepPrice, int pricePrecision)
{
    // A contract that names no step moves by its last price digit, as every price field does: a
    // trigger of 0 is no trigger.
    const Decimal step = FuturesSateNotifierEx::priceStep(dec(minStepPrice), pricePrecision);
    // Rounds up to a whole number of steps: 59,000.03 with a step of 0.1 is 590,000.3 steps, so
    // 590,001 steps, or 59,000.1.
    const Decimal rounded = safeQuotient(dec(price), step).ceil(0) * step;
    // A negative price, as from a percentage below -100, becomes 0. The floor only cuts digits
    // beyond the precision, so it changes nothing when the step fits that precision.
    return DecimalEx::scaleString(DecimalEx::max(Decimal(0), rounded), pricePrecision, RoundingMode::floor);
}

// The change is relative to the reference price, not to the margin: 61,500 against 60,000 gives
// 2.50. Multiplying by 100 before dividing keeps a rounded quotient from having its error
// enlarged.
QString percentFromTrigger(const QString& trigger, const QString& reference)
{
    const Decimal e = dec(reference);
    const Decimal change = safeQuotient((dec(trigger) - e) * Decimal(100), e);
    return DecimalEx::scaleString(change, 2, RoundingMode::floor);
}

QString triggerFromPercent(const QString& percent, const QString& reference, const QString& minStepPrice,
                           int pricePrecision)
{
    // A lone minus is what forceNegative() makes of an empty field, so it counts as 0 and not as a
    // malformed number.
    const Decimal r = percent.trimmed() == QLatin1String("-") ? Decimal(0) : dec(percent);
    // For example, -5 on a reference of 60,000 gives 57,000. Step rounding follows, so converting
    // the trigger back may give a slightly different percentage.
    const Decimal price = dec(reference) * (Decimal(1) + safeQuotient(r, Decimal(100)));
    return finalStepPrice(price.toPlainString(), minStepPrice, pricePrecision);
}

// A trigger equal to the reference is refused as well: a long at 60,000 needs more than 60,000 and
// a short less. Only the side is judged; whether a trigger was entered at all is for the caller to
// check.
std::optional<QString> takeProfitError(bool isLong, const QString& trigger, const QString& reference,
                                       CoinSelectedPrice kind)
{
    const Decimal p = dec(trigger), e = dec(reference);
    if (isLong && p <= e)
        return message(0, kind);
    if (!isLong && p >= e)
        return message(1, kind);
    return std::nullopt;
}

// Mirrors takeProfitError() with the sides swapped: a long's stop must lie strictly below the
// reference and a short's strictly above it.
std::optional<QString> stopLossError(bool isLong, const QString& trigger, const QString& reference,
                                     CoinSelectedPrice kind)
{
    const Decimal p = dec(trigger), e = dec(reference);
    if (!isLong && p <= e)
        return message(2, kind);
    if (isLong && p >= e)
        return message(3, kind);
    return std::nullopt;
}

QString expectedResult(bool isUsdtMargined, bool isLong, qint64 contracts, const QString& contractSize,
                       const QString& reference, const QString& exit, int coinPrecision)
{
    if (exit.trimmed().isEmpty())
        return QStringLiteral("--");
    const Decimal size = Decimal(contracts) * dec(contractSize);
    const Decimal e = dec(reference), x = dec(exit);
    Decimal result;
    if (isUsdtMargined) {
        // Positive means profit for either side: 20 contracts of 0.001 from 60,000 to 61,000 give
        // a long +20 and a short -20.
        result = isLong ? size * (x - e) : size * (e - x);
    } else {
        // A coin-margined contract has a fixed quote value, so its profit in coin is a difference
        // of reciprocals: a size of 1,000 from 50,000 to 62,500 gives a long 1,000 × (0.00002 -
        // 0.000016) = 0.004.
        const Decimal re = safeQuotient(Decimal(1), e), rx = safeQuotient(Decimal(1), x);
        result = isLong ? size * (re - rx) : size * (rx - re);
    }
    return DecimalEx::formatString(result, coinPrecision);
}

FooterParts footerParts(CoinSelectedPrice kind, const QString& trigger, int pricePrecision, bool atMarket,
                        const QString& result, const QString& coinUnit)
{
    FooterParts parts;
    parts.priceKind = CoinSelectedPriceEx::title(kind);
    const Decimal p = dec(trigger);
    parts.trigger = (trigger.trimmed().isEmpty() || !p.isPositive())
                        ? QStringLiteral("--")
                        : DecimalEx::formatString(p, pricePrecision);
    // The unit is added to the dashes too, so an unset trigger reads as "-- USDT" when the unit is
    // USDT.
    parts.trigger += QLatin1Char(' ') + coinUnit;
    parts.orderKind = LtRuntime::textByKey(atMarket ? QStringLiteral("market_order") : QStringLiteral("limit_order"));
    parts.result = result;
    parts.coin = coinUnit;
    return parts;
}

// The list order is the slot numbering of the localized text and has to match the values array in
// footerSpans().
QString footerText(const FooterParts& parts)
{
    return DefaultStringExtension::format(LtRuntime::textByKey(QStringLiteral("futures_trigger_price_tip")),
                                          {parts.priceKind, parts.trigger, parts.orderKind, parts.result, parts.coin});
}

// Cuts the localized text at its slots, so the spans follow the translation's own word order. A
// text of "At %2$s: %4$s" yields "At " with role 0, the trigger with 1, ": " with 0 and the result
// with 2.
QVariantList footerSpans(const FooterParts& parts)
{
    static const QRegularExpression slot(QStringLiteral("%(\\d)\\$s"));
    static constexpr int kRoles[5] = {0, 1, 1, 2, 0};
    const QString values[5] = {parts.priceKind, parts.trigger, parts.orderKind, parts.result, parts.coin};
    const QString tip = LtRuntime::textByKey(QStringLiteral("futures_trigger_price_tip"));
    QVariantList spans;
    auto add = [&spans](const QString& text, int role) {
        // Adjacent slots, or a slot at either end of the text, leave an empty piece between them,
        // which gets no span.
        if (!text.isEmpty())
            spans.append(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("role"), role}});
    };
    qsizetype at = 0;
    for (auto it = slot.globalMatch(tip); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int n = m.captured(1).toInt();
        // An unknown slot number is skipped without moving the cut position, so its marker stays
        // in the output as literal text.
        if (n < 1 || n > 5)
            continue;
        add(tip.mid(at, m.capturedStart() - at), 0);
        add(values[n - 1], kRoles[n - 1]);
        at = m.capturedEnd();
    }
    // Adds what follows the last slot, or the whole text when it has no slots.
    add(tip.mid(at), 0);
    return spans;
}

// Turns "5" and "+5" into "-5", keeps "-5" as it is, and gives an empty field the minus so that
// digits can follow.
QString forceNegative(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("-");
    if (text.startsWith(QLatin1Char('-')))
        return text;
    QString rest = text;
    if (rest.startsWith(QLatin1Char('+')))
        rest.remove(0, 1);
    return QLatin1Char('-') + rest;
}

bool acceptsInput(const QString& text, int decimals, bool negativeOnly)
{
    // Unfinished input has to pass while it is being typed: with two decimals, "12." and "12,5"
    // match but "1.255" does not. With negativeOnly the minus is required, so "-" passes and an
    // empty text fails.
    const QString pattern = QStringLiteral("^%1\\d*[\\.,]?\\d{0,%2}$")
                                .arg(negativeOnly ? QStringLiteral("-") : QString())
                                .arg(qMax(0, decimals));
    return QRegularExpression(pattern).match(text).hasMatch();
}

double quantityFraction(const QString& quantity, const QString& maximum)
{
    const Decimal q = dec(quantity), m = dec(maximum);
    // After this check and the next one, the quantity is above 0 and at most the maximum, so the
    // divisor is positive and the fraction stays within 0 to 1.
    if (q > m)
        return 1;
    if (!q.isPositive())
        return 0;
    return safeQuotient(q, m).toDouble();
}

} // namespace FuturesStopPLFormMath
