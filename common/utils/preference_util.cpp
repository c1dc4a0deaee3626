#include "common/utils/preference_util.h"

#include "common/utils/language_utils.h"
#include "common/utils/local_data_store.h"
#include "common/utils/storage/key_value_storage.h"
#include "l10n/supported_locales.h"

#include <QLocale>

namespace {

std::function<AppLocale()>& deviceLocaleProvider()
{
    static std::function<AppLocale()> provider;
    return provider;
}

AppLocale deviceLocale()
{
    return deviceLocaleProvider() ? deviceLocaleProvider()() : AppLocale::fromQLocale(QLocale::system());
}

KeyValueStorage& kv()
{
    return KeyValueStorage::instance();
}

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

} // namespace

void PreferenceUtil::setDeviceLocaleProvider(std::function<AppLocale()> provider)
{
    deviceLocaleProvider() = std::move(provider);
}

LanguageModel PreferenceUtil::getDefaultLanguage()
{
    const AppLocale device = deviceLocale();
    for (const AppLocale& l : SupportedLocales::appLocales()) {
        if (l.languageCode() != device.languageCode())
            continue;
        LanguageModel m;
        m.languageCode = l.languageCode();
        m.countryCode = l.countryCode();
        m.displayName = LanguageUtils::getDisplayNameByCode(l).value_or(QString());
        m.checked = true;
        return m;
    }
    LanguageModel en;
    en.languageCode = QStringLiteral("en");
    en.displayName = QStringLiteral("English");
    en.checked = true;
    return en;
}

LanguageModel PreferenceUtil::getCurrentLanguage()
{
    std::optional<LanguageModel> stored = kv().getObj(key(kCurrentLanguage), &LanguageModel::fromJson, true);
    // A record without a language cannot give a locale; read it as nothing stored.
    if (!stored || !stored->languageCode || stored->languageCode->isEmpty())
        return getDefaultLanguage();
    return *stored;
}

void PreferenceUtil::setCurrentLocale(const LanguageModel& model)
{
    kv().putObj(key(kCurrentLanguage), model.toJson(), true);
}

AppLocale PreferenceUtil::getCurrentLocale()
{
    const LanguageModel m = getCurrentLanguage();
    return AppLocale(m.languageCode.value_or(QStringLiteral("en")), m.countryCode);
}

bool PreferenceUtil::setNotificationLanguage(const LanguageModel& model)
{
    kv().putObj(key(kNotificationLanguage), model.toJson(), true);
    return true;
}

int PreferenceUtil::getCurrentTheme()
{
    return int(kv().getInt(key(kCurrentTheme), 1, true));
}

void PreferenceUtil::setCurrentTheme(int value)
{
    kv().putInt(key(kCurrentTheme), value, true);
}

KlineColorType PreferenceUtil::getKlineColorType()
{
    const QString stored = kv().getString(key(kKlineColor), klineColorTypeKey(KlineColorType::greenUpRedDown), true);
    return klineColorTypeFromKey(stored).value_or(KlineColorType::greenUpRedDown);
}

bool PreferenceUtil::setKlineColorType(KlineColorType type)
{
    kv().putString(key(kKlineColor), klineColorTypeKey(type), true);
    return true;
}

bool PreferenceUtil::getNotificationDevicePermission()
{
    return kv().getBool(key(kNotificationDevicePermission), false, true);
}

bool PreferenceUtil::setNotificationDevicePermission(bool value)
{
    kv().putBool(key(kNotificationDevicePermission), value, true);
    return true;
}

bool PreferenceUtil::getNotificationMarketingEmails()
{
    return kv().getBool(key(kNotificationMarketingEmails), true, true);
}

bool PreferenceUtil::setNotificationMarketingEmails(bool value)
{
    kv().putBool(key(kNotificationMarketingEmails), value, true);
    return true;
}

bool PreferenceUtil::getNotificationOperationalUpdates()
{
    return kv().getBool(key(kNotificationOperationalUpdates), true, true);
}

bool PreferenceUtil::setNotificationOperationalUpdates(bool value)
{
    kv().putBool(key(kNotificationOperationalUpdates), value, true);
    return true;
}

bool PreferenceUtil::getNotificationSystemMessage()
{
    return kv().getBool(key(kNotificationSystemMessage), true, true);
}

bool PreferenceUtil::setNotificationSystemMessage(bool value)
{
    kv().putBool(key(kNotificationSystemMessage), value, true);
    return true;
}

bool PreferenceUtil::getShowKChartOnTradePage()
{
    return kv().getBool(key(kShowKChartOnTradePage), true);
}

void PreferenceUtil::setShowKChartOnTradePage(bool value)
{
    kv().putBool(key(kShowKChartOnTradePage), value);
}

bool PreferenceUtil::getClickInputPrice()
{
    return kv().getBool(key(kClickInputPrice), true);
}

void PreferenceUtil::setClickInputPrice(bool value)
{
    kv().putBool(key(kClickInputPrice), value);
}

QCoro::Task<OrderLayoutType> PreferenceUtil::getFutureOrderLayoutType()
{
    const std::optional<qint64> code = co_await LocalDataStore::getInt(key(kOrderLayoutType));
    co_return code ? OrderLayoutTypeEx::fromInt(*code) : OrderLayoutType::right;
}

QCoro::Task<bool> PreferenceUtil::setFutureOrderLayoutType(OrderLayoutType layout)
{
    co_return co_await LocalDataStore::setInt(key(kOrderLayoutType), orderLayoutTypeCode(layout));
}
