#pragma once
// The trade screens' numeric filter as one call, for fields that filter a whole text at once.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// What a field keeps when `text` is typed into it empty: see NumberTextInputFormatter.
QString formatNumberText(const QString& text, const QString& maxValue, std::optional<int> decimalDigits);

/// For QML fields: NumberInputFilter.format(text, "999", 0); decimals below 0 means no limit.
class NumberInputFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString format(const QString& text, const QString& maxValue, int decimalDigits) const
    {
        return formatNumberText(text, maxValue, decimalDigits < 0 ? std::nullopt : std::optional<int>(decimalDigits));
    }
};
