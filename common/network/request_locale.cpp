/*
 * Finds the app's current locale and turns it into the spellings the request headers use. The
 * lookup is apart from the formatting: both header functions work only on the locale they are
 * given and fall back to "en" when there is none.
 */
#include "common/network/request_locale.h"

#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "platform/get/get.h"

std::optional<AppLocale> currentRequestLocale()
{
    // The controller holds the locale as chosen ("en_US"); the host only the one its texts load
    // from ("en"), which would drop the country.
    if (const auto* controller = Get::tryFind<LocaleController>())
        return controller->locale();
    // An empty locale name counts as no locale, just like a missing host.
    const LocalizationHost* host = LocalizationHost::instance();
    if (!host || host->localeName().isEmpty())
        return std::nullopt;
    return host->locale();
}

QString acceptLanguageFor(const std::optional<AppLocale>& locale)
{
    const QString text = locale ? locale->toString() : QStringLiteral("en");
    return text == QStringLiteral("zh_TW") ? QStringLiteral("tw") : text;
}

QString langHeaderFor(const std::optional<AppLocale>& locale)
{
    if (!locale)
        return QStringLiteral("en");
    const QString language = locale->languageCode().toLower();
    const QString country = locale->countryCode().value_or(QString()).toLower();
    const QString joined = country.isEmpty() ? language : language + QLatin1Char('_') + country;
    if (joined == QStringLiteral("zh_cn"))
        return QStringLiteral("cn");
    if (joined == QStringLiteral("zh_tw"))
        return QStringLiteral("tw");
    // The country survives only here: "pt_BR" gives "pt_br", while "en_US" joins to "en_us",
    // matches nothing and gives "en".
    if (joined == QStringLiteral("pt_br"))
        return joined;
    return language;
}
