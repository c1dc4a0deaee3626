/*
 * Stores one text value with its selection and tells listeners through setValue, where every write
 * ends. setText and select pass their value on as it is, while the WithFormat calls and a change
 * of formatters run it through _format first.
 */
#include "common/widgets/ex_text_editing_controller.h"

#include "platform/core/property_update.h"

#include <QPointer>

ExTextEditingController::ExTextEditingController(QObject* parent) : QObject(parent) {}

void ExTextEditingController::setValue(const TextEditingValue& value)
{
    updateProperty(this, _value, value, &ExTextEditingController::valueChanged);
}

void ExTextEditingController::setText(const QString& text)
{
    setValue(TextEditingValue::atEnd(text));
}

void ExTextEditingController::select(int start, int end)
{
    setValue(TextEditingValue{_value.text, start, end});
}

void ExTextEditingController::setTextWithFormat(const QString& text)
{
    setValueWithFormat(TextEditingValue{text, -1, -1});
}

void ExTextEditingController::setValueWithFormat(const TextEditingValue& value)
{
    setValue(_format(value));
}

void ExTextEditingController::updateFormatters(QList<Formatter> formatters)
{
    _formatters = std::move(formatters);
    setValue(_format(_value));
}

void ExTextEditingController::updateFormatters(const QVariantList& formatters)
{
    QList<Formatter> list;
    for (const QVariant& v : formatters) {
        QObject* obj = v.value<QObject*>();
        // A variant without a QObject gives a null obj, and dynamic_cast of null is null, so such
        // entries are skipped like objects of another type.
        auto* f = dynamic_cast<TextInputFormatter*>(obj);
        if (!f)
            continue;
        // The QML object stays its owner's; hold it without owning it.
        QPointer<QObject> guard(obj);
        list.append(Formatter(f, [guard](const TextInputFormatter*) {}));
    }
    updateFormatters(std::move(list));
}

TextEditingValue ExTextEditingController::_format(const TextEditingValue& value) const
{
    // With no formatters the selection survives; otherwise atEnd below replaces it.
    if (_formatters.isEmpty())
        return value;
    QString text = value.text;
    // Each formatter gets the text the one before it returned, so list order matters. The old
    // value is empty, so the whole text counts as new input.
    for (const auto& f : _formatters)
        text = f->formatEditUpdate(TextEditingValue{}, TextEditingValue{text, -1, -1}).text;
    return TextEditingValue::atEnd(text);
}
