#pragma once
#include "l10n/app_locale.h"

#include <QList>

namespace SupportedLocales {

/// The app's 24 languages, in the order the language page offers them and a new installation
/// picks its default from.
const QList<AppLocale>& appLocales();
/// What the UI is told it supports: the 24, then the 17 of the chat kit.
const QList<AppLocale>& uiLocales();
/// Resolves a wanted locale against a list: exact match, then same language and country, then
/// same language, else the list's first entry.
AppLocale resolve(const AppLocale& wanted, const QList<AppLocale>& supported);

} // namespace SupportedLocales
