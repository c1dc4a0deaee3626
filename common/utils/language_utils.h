#pragma once
// The language vocabulary: display names of the offered languages, server language codes to
// locales, and the language codes the captcha service understands.
#include "l10n/app_locale.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class LanguageUtils
{
public:
    /// Language code or locale text -> display name, in the order the language list shows them.
    static const QList<QPair<QString, QString>>& languageMap();

    /// The name of the locale's language code, else of its "language_COUNTRY" text; nothing when
    /// neither is listed.
    static std::optional<QString> getDisplayNameByCode(const AppLocale& locale);
    /// A server language code as a locale; English for codes the app does not offer.
    static AppLocale convertLocale(const QString& code);
    /// The captcha service's code for an app language code; "en" when it has none.
    static QString getGt4LanguageCode(const QString& code);
};
