/*
 * Holds the limits for a numeric field and runs each new non-empty text through a fresh editor and
 * filter, so no state carries over from one edit to the next. Changing a limit emits configChanged
 * for property bindings and QValidator's changed, which tells a field to validate its text again.
 */
#include "features/trade/common/utils/input_formatter/formatter.h"

#include "features/trade/common/utils/input_formatter/filter.h"

#include <QRegularExpression>

NumberTextInputFormatter::NumberTextInputFormatter(QObject* parent) : QValidator(parent) {}

NumberTextInputFormatter::NumberTextInputFormatter(std::optional<int> decimalDigits, std::optional<QString> maxValue,
                                                   std::optional<int> /*integerDigits: the limit comes from maxValue*/,
                                                   QObject* parent)
    : QValidator(parent), _decimalDigits(decimalDigits)
{
    if (maxValue)
        setMaxValue(*maxValue);
}

void NumberTextInputFormatter::setDecimalDigits(int digits)
{
    const std::optional<int> value = digits < 0 ? std::nullopt : std::optional<int>(digits);
    if (value == _decimalDigits)
        return;
    _decimalDigits = value;
    Q_EMIT configChanged();
    Q_EMIT changed();
}

void NumberTextInputFormatter::setMaxValue(const QString& maxValue)
{
    // Captures the integer part without leading zeros: "0999.99" gives "999" and a limit of 3
    // digits. "0.5" has no non-zero integer digit, so it does not match and sets no limit, like an
    // empty text.
    static const QRegularExpression numberTester(QStringLiteral("^0*([1-9][0-9]*)(\\.([0-9]+))?$"));
    _maxValue = maxValue;
    const auto m = numberTester.match(maxValue);
    if (m.hasMatch()) {
        _maxInteger = m.captured(1);
        _integerDigits = int(_maxInteger->size());
    } else {
        _maxInteger.reset();
        _integerDigits.reset();
    }
    Q_EMIT configChanged();
    Q_EMIT changed();
}

TextEditingValue NumberTextInputFormatter::formatEditUpdate(const TextEditingValue&,
                                                            const TextEditingValue& newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    DefaultTextValueEditor editor(newValue);
    TextNumberFilter filter(*this, editor);
    filter.prepare();
    filter.filter();
    return editor.finalize();
}

QValidator::State NumberTextInputFormatter::validate(QString& input, int& pos) const
{
    const TextEditingValue out = formatEditUpdate({}, TextEditingValue{input, pos, pos});
    input = out.text;
    // Without a selection in the result, the caret goes to the end.
    pos = out.selectionExtent < 0 ? int(input.size()) : out.selectionExtent;
    // Acceptable even when characters were dropped, since input already holds the corrected text.
    return Acceptable;
}
