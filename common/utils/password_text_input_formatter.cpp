#include "common/utils/password_text_input_formatter.h"

#include <QRegularExpression>

PasswordTextInputFormatter::PasswordTextInputFormatter(QObject* parent) : QValidator(parent)
{
}

bool PasswordTextInputFormatter::isAllowed(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^[a-zA-Z0-9!@#$%^&*()_+\-=[\]{};:,./<>?|~`]+$)"));
    if (text.isEmpty())
        return true;
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && m.capturedEnd(0) == text.size();
}

TextEditingValue PasswordTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                              const TextEditingValue& newValue) const
{
    return isAllowed(newValue.text) ? newValue : oldValue;
}

QValidator::State PasswordTextInputFormatter::validate(QString& input, int&) const
{
    return isAllowed(input) ? Acceptable : Invalid;
}
