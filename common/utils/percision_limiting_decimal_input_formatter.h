#pragma once
// Keeps an amount field to digits and one point with at most decimalPlaces digits after it.
//
// From QML it is the field's validator (it rewrites the text as the user types):
//   TextField { validator: PercisionLimitingDecimalInputFormatter { decimalPlaces: 2 } }
// or, in an onTextEdited handler, text = formatter.formatText(previousText, text).
#include "common/utils/text_input_formatter.h"

#include <QValidator>
#include <QtQml/qqmlregistration.h>

class PercisionLimitingDecimalInputFormatter : public QValidator, public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decimalPlaces READ decimalPlaces WRITE setDecimalPlaces NOTIFY decimalPlacesChanged)

public:
    explicit PercisionLimitingDecimalInputFormatter(int decimalPlaces = 0, QObject* parent = nullptr);

    int decimalPlaces() const { return _decimalPlaces; }
    void setDecimalPlaces(int decimalPlaces);

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const override;

    /// The text the field should hold after the user turned oldText into newText.
    Q_INVOKABLE QString formatText(const QString& oldText, const QString& newText) const;

    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void decimalPlacesChanged();

private:
    int _decimalPlaces = 0;
};
