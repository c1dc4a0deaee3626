/*
 * Measures amount text in pixels against a slot width, both to choose one font size for several
 * texts and to refuse an edit that is too wide at the smallest size. The validator builds the
 * width filter from its current properties on each call, and the decimal limiter sees the text
 * only after that filter accepts it.
 */
#include "features/visa/visa_outbound_transfer/visa_outbound_adaptive_amount.h"

#include "common/utils/percision_limiting_decimal_input_formatter.h"

#include <QFontMetricsF>

bool VisaOutboundAdaptiveAmountTextHelper::_exceedsWidth(const QString& text, const QFont& style, double fontSize,
                                                         double maxWidth)
{
    QFont f(style);
    // Qt takes pixel sizes as positive whole numbers, so the size is rounded and held at 1 or
    // more.
    f.setPixelSize(qMax(1, qRound(fontSize)));
    return QFontMetricsF(f).horizontalAdvance(text) > maxWidth;
}

bool VisaOutboundAdaptiveAmountTextHelper::fits(const QFont& style, const QString& text, double maxWidth)
{
    // The text is measured as typed, so surrounding spaces count here, while resolveSharedFontSize
    // trims first.
    return text.isEmpty() || !_exceedsWidth(text, style, minFontSize, maxWidth);
}

double VisaOutboundAdaptiveAmountTextHelper::resolveSharedFontSize(const QFont& style, const QStringList& texts,
                                                                  double maxWidth)
{
    double result = maxFontSize;
    for (const QString& raw : texts) {
        const QString t = raw.trimmed();
        if (t.isEmpty() || t == QLatin1String("--"))
            continue;
        // Remains the result when the text is too wide at each step.
        double size = minFontSize;
        for (double s = maxFontSize; s >= minFontSize; s -= 1)
            if (!_exceedsWidth(t, style, s, maxWidth)) {
                size = s;
                break;
            }
        // If one text fits at 17 and another at 14, both get 14.
        result = qMin(result, size);
    }
    return result;
}

QString VisaOutboundAdaptiveAmountInputFormatter::formatEditUpdate(const QString& oldText, const QString& newText) const
{
    if (newText == oldText || VisaOutboundAdaptiveAmountTextHelper::fits(_style, newText, _maxWidth))
        return newText;
    return oldText;
}

QValidator::State VisaOutboundAmountValidator::validate(QString& input, int& pos) const
{
    // The formatter keeps the old text when the raw edit does not fit; with no old text to hand,
    // a result other than the edit itself is the refusal, and the field keeps what it had.
    const VisaOutboundAdaptiveAmountInputFormatter widthFirst(_maxWidth, _font);
    if (!input.isEmpty() && widthFirst.formatEditUpdate(QString(), input) != input)
        return Invalid;
    return PercisionLimitingDecimalInputFormatter(_decimalPlaces).validate(input, pos);
}
