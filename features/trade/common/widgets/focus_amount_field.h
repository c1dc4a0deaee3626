#pragma once
// The whole-number field with minus and plus (leverage and calculators): typed values are held
// between the minimum and the maximum and snapped up to the step's grid; the suffix ("X") shows
// only while the field is not being edited. The owner reads values from valueChanged.
#include "platform/decimal/decimal.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FocusAmountFieldState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The shown text, suffix included while unfocused.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString step READ step WRITE setStep NOTIFY boundsChanged)
    Q_PROPERTY(QString minimum READ minimum WRITE setMinimum NOTIFY boundsChanged)
    Q_PROPERTY(QString maximum READ maximum WRITE setMaximum NOTIFY boundsChanged)
    /// Read once, when the owner sets it: the text becomes the value and the suffix.
    Q_PROPERTY(QString initialValue READ initialValue WRITE setInitialValue NOTIFY boundsChanged)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY boundsChanged)

public:
    explicit FocusAmountFieldState(QObject* parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString& text);
    QString step() const { return _step.toPlainString(true); }
    void setStep(const QString& v);
    QString minimum() const { return _min.toPlainString(true); }
    void setMinimum(const QString& v);
    QString maximum() const { return _max.toPlainString(true); }
    void setMaximum(const QString& v);
    QString initialValue() const { return _initial; }
    void setInitialValue(const QString& v);
    QString suffix() const { return _suffix; }
    void setSuffix(const QString& v);

    /// Gaining focus drops the suffix; losing it puts the suffix back (an empty field shows it alone).
    Q_INVOKABLE void focusChanged(bool focused);
    /// One step up; nothing at or above the maximum. An empty field shows the step without a report.
    Q_INVOKABLE void add();
    /// One step down, never below the minimum. Showing exactly the step empties the field.
    Q_INVOKABLE void sub();
    /// What the user typed: held within the bounds and snapped to the step.
    Q_INVOKABLE void change(const QString& typed);

Q_SIGNALS:
    void textChanged();
    void boundsChanged();
    /// The new whole value, as decimal text.
    void valueChanged(const QString& value);

private:
    Decimal valueOf(const QString& text) const;
    /// ceil(v / step) × step as a whole number's text.
    QString snapped(const Decimal& v) const;
    QString withoutSuffix(const QString& text) const;

    QString _text, _initial, _suffix;
    Decimal _step = Decimal::fromString("1"), _min = Decimal::fromString("1"), _max = Decimal::fromString("100");
};
