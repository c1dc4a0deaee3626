/*
 * Turns the text shown or typed into a Decimal, moves it by a step or into the bounds, rounds it
 * up to a multiple of the step and writes it back as text. The text itself is the state; no
 * separate number is stored. It is set before valueChanged goes out, so a listener that reads it
 * sees the new one.
 */
#include "features/trade/common/widgets/focus_amount_field.h"

#include "features/trade/common/utils/dateformat.h"
#include "platform/core/property_update.h"

FocusAmountFieldState::FocusAmountFieldState(QObject* parent) : QObject(parent) {}

void FocusAmountFieldState::setText(const QString& text)
{
    updateProperty(this, _text, text, &FocusAmountFieldState::textChanged);
}

void FocusAmountFieldState::setStep(const QString& v)
{
    _step = Decimal::fromString(v);
    emit boundsChanged();
}

// A new bound leaves the shown text as it is; it counts from the next edit on.
void FocusAmountFieldState::setMinimum(const QString& v)
{
    _min = Decimal::fromString(v);
    emit boundsChanged();
}

void FocusAmountFieldState::setMaximum(const QString& v)
{
    _max = Decimal::fromString(v);
    emit boundsChanged();
}

void FocusAmountFieldState::setInitialValue(const QString& v)
{
    _initial = v;
    setText(Decimal::fromString(v).toPlainString(true) + _suffix);
    emit boundsChanged();
}

// The bare text is taken while _suffix still holds the old suffix, since withoutSuffix strips by
// that field. A field with neither an initial value nor text stays empty instead of showing a lone
// suffix.
void FocusAmountFieldState::setSuffix(const QString& v)
{
    if (_suffix == v)
        return;
    const QString bare = withoutSuffix(_text);
    _suffix = v;
    if (!_initial.isEmpty() || !bare.isEmpty())
        setText(bare + _suffix);
    emit boundsChanged();
}

QString FocusAmountFieldState::withoutSuffix(const QString& text) const
{
    return _suffix.isEmpty() ? text : QString(text).remove(_suffix);
}

Decimal FocusAmountFieldState::valueOf(const QString& text) const
{
    return Decimal::fromString(StringExt::doubleSubmit(withoutSuffix(text)));
}

namespace {
// A whole number, halves away from zero, without grouping.
QString wholeText(const Decimal& w)
{
    DecimalFormat whole;
    whole.scale = 0;
    whole.minDigits = 0;
    return StringExt::removeGroupingSeparator(StringExt::toDecimalString(w, whole).value_or(QStringLiteral("0")));
}
} // namespace

// With a step of 5, 47 / 5 = 9.4 goes up to 10 and gives 50.
QString FocusAmountFieldState::snapped(const Decimal& v) const
{
    return wholeText((v | _step).ceil(0) * _step);
}

void FocusAmountFieldState::focusChanged(bool focused)
{
    if (_suffix.isEmpty())
        return;
    if (focused && _text.endsWith(_suffix))
        setText(withoutSuffix(_text));
    else if (!focused && !_text.endsWith(_suffix))
        setText(_text + _suffix);
}

void FocusAmountFieldState::add()
{
    if (_text.isEmpty()) {
        setText(_step.toPlainString(true) + _suffix);
        return;
    }
    const Decimal v = valueOf(_text);
    if (v >= _max)
        return;
    const QString w = snapped(v + _step);
    setText(w + _suffix);
    emit valueChanged(w);
}

void FocusAmountFieldState::sub()
{
    if (_text.isEmpty())
        return;
    if (_text == _step.toPlainString(true)) {
        setText(QString());
        return;
    }
    // An off-grid value drops to the grid point just below it: with a step of 5, 47 gives 42 / 5 =
    // 8.4, up to 9, so 45.
    Decimal w = ((valueOf(_text) - _step) | _step).ceil(0) * _step;
    if (w < _min)
        w = _min;
    const QString shown = wholeText(w);
    setText(shown + _suffix);
    emit valueChanged(shown);
}

void FocusAmountFieldState::change(const QString& typed)
{
    Decimal v = valueOf(typed);
    if (v < _min)
        v = _min;
    if (v >= _max)
        v = _max;
    const QString w = snapped(v);
    // Set without the suffix, as the user may still be typing; focusChanged(false) puts it back.
    setText(w);
    emit valueChanged(w);
}
