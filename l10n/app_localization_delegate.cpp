/*
 * Checks support by scanning the app's locales for the same language code, and leaves loading,
 * supported or not, to Lt.
 */
#include "l10n/app_localization_delegate.h"

#include "l10n/lt.h"
#include "l10n/supported_locales.h"

bool AppLocalizationDelegate::isSupported(const AppLocale& locale)
{
    for (const auto& l : SupportedLocales::appLocales()) {
        if (l.languageCode() == locale.languageCode())
            return true;
    }
    return false;
}

std::shared_ptr<const Lt> AppLocalizationDelegate::load(const AppLocale& locale)
{
    return Lt::load(locale);
}
