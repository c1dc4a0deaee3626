#pragma once
// The app's language as stored in preferences ("pref.current.language.new").
#include "l10n/app_locale.h"

#include <QJsonValue>

/// The locale of the stored language record {"languageCode", "countryCode", "displayName",
/// "checked"}; without one, the first supported locale with the device's language, else English.
AppLocale currentLocaleFromStored(const QJsonValue& stored, const AppLocale& device);
