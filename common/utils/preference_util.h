#pragma once
// The user's settings, each under one storage key with one type and one default. Every reader and
// writer of a setting goes through here. Reads never fail: a missing or mistyped value reads as the
// default.
#include "common/utils/language_model.h"
#include "common/utils/setting_types.h"
#include "l10n/app_locale.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

class PreferenceUtil
{
public:
    // Keys of the key-value store.
    static constexpr const char* kCurrentLanguage = "pref.current.language.new";
    static constexpr const char* kNotificationLanguage = "pref.current.notification.language";
    static constexpr const char* kCurrentTheme = "pref.current.theme";
    static constexpr const char* kKlineColor = "pref.current.kline.color";
    static constexpr const char* kNotificationDevicePermission = "pref.notification.devicePermission";
    /// Holds the marketing e-mail switch, whatever the name says.
    static constexpr const char* kNotificationMarketingEmails = "pref.notification.language";
    static constexpr const char* kNotificationOperationalUpdates = "pref.notification.operationalUpdates";
    static constexpr const char* kNotificationSystemMessage = "pref.notification.systemMessage";
    static constexpr const char* kShowKChartOnTradePage = "kTradePageShowKchartIsOn";
    static constexpr const char* kClickInputPrice = "kFuturesSettingsKlineIsOn";
    // Key of the platform preferences.
    static constexpr const char* kOrderLayoutType = "kOrderLayoutType";

    /// The stored app language, or the device's default when none (or none usable) is stored.
    static LanguageModel getCurrentLanguage();
    static void setCurrentLocale(const LanguageModel& model);
    /// The locale of the app language.
    static AppLocale getCurrentLocale();
    /// The first of the app's languages that the device's language matches, else English.
    static LanguageModel getDefaultLanguage();
    static bool setNotificationLanguage(const LanguageModel& model);

    /// 1 light, 0 dark.
    static int getCurrentTheme();
    static void setCurrentTheme(int value);

    static KlineColorType getKlineColorType();
    static bool setKlineColorType(KlineColorType type);

    static bool getNotificationDevicePermission();
    static bool setNotificationDevicePermission(bool value);
    static bool getNotificationMarketingEmails();
    static bool setNotificationMarketingEmails(bool value);
    static bool getNotificationOperationalUpdates();
    static bool setNotificationOperationalUpdates(bool value);
    static bool getNotificationSystemMessage();
    static bool setNotificationSystemMessage(bool value);

    static bool getShowKChartOnTradePage();
    static void setShowKChartOnTradePage(bool value);
    static bool getClickInputPrice();
    static void setClickInputPrice(bool value);

    /// The futures order-panel layout; right when nothing (or no known code) is stored.
    static QCoro::Task<OrderLayoutType> getFutureOrderLayoutType();
    static QCoro::Task<bool> setFutureOrderLayoutType(OrderLayoutType layout);

    /// Test hook: the locale the device reports; nullptr-like (empty function) restores the system's.
    static void setDeviceLocaleProvider(std::function<AppLocale()> provider);
};
