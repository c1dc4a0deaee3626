/*
 * Answers language questions from a locale looked up afresh on each call, so nothing has to be
 * reset when the language changes.
 */
#include "features/trade/common/models/app_info_manager.h"

#include "common/network/request_locale.h"

namespace {
bool g_pinned = false;
std::optional<AppLocale> g_locale;
} // namespace

AppInfoManager& AppInfoManager::instance()
{
    static AppInfoManager manager;
    return manager;
}

void AppInfoManager::setLocaleForTest(std::optional<AppLocale> locale, bool pinned)
{
    g_pinned = pinned;
    g_locale = std::move(locale);
}

std::optional<AppLocale> AppInfoManager::_locale() const
{
    // The flag is separate from the locale so that a test can pin "no locale": pinned with
    // nullopt, all the language questions answer false.
    return g_pinned ? g_locale : currentRequestLocale();
}

bool AppInfoManager::languageIsChinese() const
{
    const auto l = _locale();
    return l && l->languageCode() == QLatin1String("zh");
}

bool AppInfoManager::languageIsSimpleChinese() const
{
    const auto l = _locale();
    return l && l->languageCode() == QLatin1String("zh") && l->countryCode().value_or(QString()) == QLatin1String("CN");
}

bool AppInfoManager::languageIsEn() const
{
    const auto l = _locale();
    return l && l->languageCode() == QLatin1String("en");
}
