#include "features/account/widgets/account_rules.h"

#include "common/utils/validate_util.h"
#include "features/account/controller/register_controller.h"

bool AccountRules::isValidPassword(const QString& text)
{
    return ValidateUtil::isValidPassword(text);
}

bool AccountRules::isValidEmail(const QString& text)
{
    return ValidateUtil::isValidEmail(text);
}

bool AccountRules::isValidMobile(const QString& text)
{
    return ValidateUtil::isValidMobile(text);
}

QVariantMap AccountRules::passwordStrength(const QString& text)
{
    const PasswordStrength s = PasswordStrength::validate(text);
    return {{QStringLiteral("hasValidLength"), s.hasValidLength},
            {QStringLiteral("hasUppercase"), s.hasUppercase},
            {QStringLiteral("hasLowercase"), s.hasLowercase},
            {QStringLiteral("hasNumber"), s.hasNumber},
            {QStringLiteral("isValid"), s.isValid}};
}
