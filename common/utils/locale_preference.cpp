/*
 * Turns the stored language record into a locale; toObject() gives an empty object for null or
 * malformed data, so those end at the default for the device.
 */
#include "common/utils/locale_preference.h"

#include "l10n/supported_locales.h"

#include <QJsonObject>

AppLocale currentLocaleFromStored(const QJsonValue& stored, const AppLocale& device)
{
    const QJsonObject record = stored.toObject();
    const QString language = record.value(QStringLiteral("languageCode")).toString();
    if (language.isEmpty())
        return SupportedLocales::defaultFor(device);
    const QJsonValue country = record.value(QStringLiteral("countryCode"));
    return AppLocale(language, country.isString() ? std::optional<QString>(country.toString()) : std::nullopt);
}
