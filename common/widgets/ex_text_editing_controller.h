#pragma once
// A text controller whose formatters apply to text that code writes, not only to typed text: an
// amount a page fills in is cut to the coin's decimals exactly as typing would cut it.
#include "common/utils/text_input_formatter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ExTextEditingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY valueChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY valueChanged)

public:
    using Formatter = std::shared_ptr<const TextInputFormatter>;

    explicit ExTextEditingController(QObject* parent = nullptr);

    const TextEditingValue& value() const { return _value; }
    /// Sets the value as it is (typed text arrives already formatted by the field).
    void setValue(const TextEditingValue& value);
    QString text() const { return _value.text; }
    void setText(const QString& text);
    int selectionStart() const { return _value.selectionBase; }
    int selectionEnd() const { return _value.selectionExtent; }

    const QList<Formatter>& formatters() const { return _formatters; }

    /// The text with no selection, through the formatters.
    Q_INVOKABLE void setTextWithFormat(const QString& text);
    void setValueWithFormat(const TextEditingValue& value);
    /// Replaces the formatters and re-formats the text already there.
    void updateFormatters(QList<Formatter> formatters);
    /// From QML: objects that are input formatters (for example PercisionLimitingDecimalInputFormatter).
    Q_INVOKABLE void updateFormatters(const QVariantList& formatters);
    /// A cursor move in the field (the text stays).
    Q_INVOKABLE void select(int start, int end);

    TextEditingValue _format(const TextEditingValue& value) const;

Q_SIGNALS:
    /// Text, selection or composing range changed, typed or set by code.
    void valueChanged();

private:
    TextEditingValue _value;
    QList<Formatter> _formatters;
};
