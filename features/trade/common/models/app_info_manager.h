#pragma once
// Language facts the trade code needs, read from the app's current locale.
#include "l10n/app_locale.h"

#include <QString>
#include <optional>

class AppInfoManager
{
public:
    static AppInfoManager& instance();

    /// Language code "zh".
    bool languageIsChinese() const;
    /// Language "zh" and country "CN".
    bool languageIsSimpleChinese() const;
    bool languageIsEn() const;
    /// Top domain of the futures demo markets.
    QString getFuturesDemoTopDomain() const { return QStringLiteral("app"); }

    /// Tests pin the locale here; nothing pinned reads the app's.
    static void setLocaleForTest(std::optional<AppLocale> locale, bool pinned = true);

private:
    std::optional<AppLocale> _locale() const;
};
