#pragma once
// Keeps characters a password may not hold (spaces, quotes, the backslash, anything outside ASCII)
// out of a password field: such an edit is refused and the field keeps what it had.
//   TextField { echoMode: TextInput.Password; validator: PasswordTextInputFormatter {} }
#include "common/utils/text_input_formatter.h"

#include <QValidator>
#include <QtQml/qqmlregistration.h>

class PasswordTextInputFormatter : public QValidator, public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PasswordTextInputFormatter(QObject* parent = nullptr);

    /// Whether text may stand in a password field.
    static bool isAllowed(const QString& text);

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const override;
    /// For a text field: an edit to a text that is not allowed is undone.
    State validate(QString& input, int& pos) const override;
};
