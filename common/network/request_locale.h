#pragma once
// The language values the request headers carry, from the app's current locale.
#include "l10n/app_locale.h"

#include <QString>
#include <optional>

/// The app's current locale: the locale controller's, else the one the texts were loaded for;
/// nothing before either exists.
std::optional<AppLocale> currentRequestLocale();

/// "Accept-Language": the locale's subtags joined by "_" ("en_US"); "zh_TW" goes as "tw".
QString acceptLanguageFor(const std::optional<AppLocale>& locale);
/// "lang" / "client-lang": language "_" country in lower case, then "zh_cn" -> "cn", "zh_tw" -> "tw",
/// "pt_br" stays, anything else gives the language alone.
QString langHeaderFor(const std::optional<AppLocale>& locale);
