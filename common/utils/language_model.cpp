/*
 * Reads a language choice from JSON and writes it back with all four keys, whether or not a member
 * holds a value.
 */
#include "common/utils/language_model.h"

#include "common/utils/safe_convert.h"

LanguageModel LanguageModel::fromJson(const QJsonObject& json)
{
    LanguageModel m;
    m.languageCode = optionalString(json, "languageCode");
    m.countryCode = optionalString(json, "countryCode");
    m.displayName = optionalString(json, "displayName");
    const QJsonValue checked = json.value(QStringLiteral("checked"));
    // The kind is checked first because toBool() gives false for a value that is no bool, which
    // would look like a real answer.
    if (checked.isBool())
        m.checked = checked.toBool();
    return m;
}

QJsonObject LanguageModel::toJson() const
{
    return {{QStringLiteral("languageCode"), valueOrNull(languageCode)},
            {QStringLiteral("countryCode"), valueOrNull(countryCode)},
            {QStringLiteral("displayName"), valueOrNull(displayName)},
            {QStringLiteral("checked"), valueOrNull(checked)}};
}
