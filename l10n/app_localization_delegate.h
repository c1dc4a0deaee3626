#pragma once
// Tells the UI which locales have texts and loads them.
#include "l10n/app_locale.h"

#include <memory>

class Lt;

class AppLocalizationDelegate
{
public:
    /// True when one of the app's 24 locales has the locale's language; country and script are
    /// not compared (so Chinese of Hong Kong and Portuguese of Angola are supported).
    static bool isSupported(const AppLocale& locale);
    static std::shared_ptr<const Lt> load(const AppLocale& locale);
    /// A new delegate never forces a reload of a locale already loaded.
    static bool shouldReload() { return false; }
};
