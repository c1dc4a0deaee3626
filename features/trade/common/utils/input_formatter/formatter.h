#pragma once
// Keeps an amount, price, leverage or percentage field a well-formed non-negative decimal while
// the user types or pastes: at most maxValue's integer digits (and not above it) and at most
// decimalDigits decimals. Nothing is refused whole; what does not fit is dropped.
//   TextField { validator: NumberTextInputFormatter { decimalDigits: 2; maxValue: "999.99" } }
#include "common/utils/text_input_formatter.h"

#include <QValidator>
#include <QtQml/qqmlregistration.h>
#include <optional>

class NumberTextInputFormatter : public QValidator, public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decimalDigits READ decimalDigitsOrMinus WRITE setDecimalDigits NOTIFY configChanged)
    Q_PROPERTY(QString maxValue READ maxValue WRITE setMaxValue NOTIFY configChanged)

public:
    explicit NumberTextInputFormatter(QObject* parent = nullptr);
    NumberTextInputFormatter(std::optional<int> decimalDigits, std::optional<QString> maxValue,
                             std::optional<int> integerDigits = std::nullopt, QObject* parent = nullptr);

    std::optional<int> decimalDigits() const { return _decimalDigits; }
    std::optional<int> integerDigits() const { return _integerDigits; }
    const std::optional<QString>& maxInteger() const { return _maxInteger; }

    int decimalDigitsOrMinus() const { return _decimalDigits.value_or(-1); }
    /// Below 0: unlimited.
    void setDecimalDigits(int digits);
    QString maxValue() const { return _maxValue; }
    void setMaxValue(const QString& maxValue);

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const override;
    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void configChanged();

private:
    std::optional<int> _decimalDigits;
    QString _maxValue;
    std::optional<QString> _maxInteger;
    std::optional<int> _integerDigits;
};
