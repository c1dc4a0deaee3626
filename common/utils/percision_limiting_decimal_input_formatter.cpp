#include "common/utils/percision_limiting_decimal_input_formatter.h"

#include "platform/core/property_update.h"

#include <algorithm>

namespace {

// Drops every character keep() refuses; selection ends move left by the characters removed before them.
template<class Keep>
TextEditingValue filtered(const TextEditingValue& value, Keep keep)
{
    TextEditingValue out;
    out.text.reserve(value.text.size());
    int kept = 0;
    out.selectionBase = value.selectionBase;
    out.selectionExtent = value.selectionExtent;
    for (qsizetype i = 0; i <= value.text.size(); ++i) {
        if (i == value.selectionBase)
            out.selectionBase = kept;
        if (i == value.selectionExtent)
            out.selectionExtent = kept;
        if (i == value.text.size())
            break;
        const QChar c = value.text.at(i);
        if (keep(c)) {
            out.text.append(c);
            ++kept;
        }
    }
    // Offsets past the end (a stale selection) land at the new end.
    if (out.selectionBase > kept)
        out.selectionBase = kept;
    if (out.selectionExtent > kept)
        out.selectionExtent = kept;
    return out;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

PercisionLimitingDecimalInputFormatter::PercisionLimitingDecimalInputFormatter(int decimalPlaces, QObject* parent)
    : QValidator(parent), _decimalPlaces(decimalPlaces)
{
}

void PercisionLimitingDecimalInputFormatter::setDecimalPlaces(int decimalPlaces)
{
    if (updateProperty(this, _decimalPlaces, decimalPlaces, &PercisionLimitingDecimalInputFormatter::decimalPlacesChanged))
        Q_EMIT changed();
}

TextEditingValue PercisionLimitingDecimalInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                                                          const TextEditingValue& newValue) const
{
    const bool allowPoint = _decimalPlaces > 0;
    TextEditingValue value = filtered(newValue, [allowPoint](QChar c) {
        return isAsciiDigit(c) || (allowPoint && c == QLatin1Char('.'));
    });
    if (!allowPoint || value.text.isEmpty())
        return value;

    QString text = value.text;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        QString tail = text.mid(point + 1);
        tail.remove(QLatin1Char('.'));
        text = text.left(point + 1) + tail;
    }
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    const qsizetype newPoint = text.indexOf(QLatin1Char('.'));
    if (newPoint >= 0 && text.size() - newPoint - 1 > _decimalPlaces)
        text.truncate(newPoint + 1 + _decimalPlaces);
    return TextEditingValue::atEnd(text);
}

QString PercisionLimitingDecimalInputFormatter::formatText(const QString& oldText, const QString& newText) const
{
    return formatEditUpdate(TextEditingValue::atEnd(oldText), TextEditingValue::atEnd(newText)).text;
}

QValidator::State PercisionLimitingDecimalInputFormatter::validate(QString& input, int& pos) const
{
    const TextEditingValue result = formatEditUpdate({}, {input, pos, pos});
    input = result.text;
    pos = std::clamp(result.selectionExtent, 0, static_cast<int>(input.size()));
    return Acceptable;
}
