#pragma once
// The numeric input filter of the trade screens: digits and one ".", no leading zeros, an integer part no
// longer (and at full length no larger) than the maximum's, and a limited number of decimals.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class NumberTextInputFormatter
{
public:
    NumberTextInputFormatter(QString maxValue, std::optional<int> decimalDigits)
        : _max(std::move(maxValue)), _decimals(decimalDigits)
    {
    }
    /// The text the field keeps after an edit produced text.
    QString format(const QString& text) const;

private:
    QString _max;
    std::optional<int> _decimals;
};

/// The filter for QML fields: NumberInputFilter.format(text, "999", 0); decimals below 0 means no limit.
class NumberInputFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString format(const QString& text, const QString& maxValue, int decimalDigits) const
    {
        return NumberTextInputFormatter(maxValue, decimalDigits < 0 ? std::nullopt : std::optional<int>(decimalDigits))
            .format(text);
    }
};
