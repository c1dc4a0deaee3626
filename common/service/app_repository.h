#pragma once
// App-level requests that belong to no feature: the newest app version, share links, the
// open-screen advertisement data, the feature switches, the device sync after each sign-in, and
// the push registration.
// None shows the loading overlay.
#include "common/models/app_version_info.h"
#include "common/models/visa_splash_ad_data.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class AppRepository
{
public:
    static inline const QString versionPath = QStringLiteral("/v1/app/public/app-info/version");
    static inline const QString shareInfoPath = QStringLiteral("/v1/app/public/app/share/info");
    static inline const QString openScreenPath = QStringLiteral("/v1/app/public/open-screen/list");
    static inline const QString deviceSyncPath = QStringLiteral("/v1/track/public/app/config/sync");
    static inline const QString redPacketSwitchPath = QStringLiteral("/v1/redpacket/digital-bonus/biz/switch");

    static QCoro::Task<std::optional<AppVersionInfo>> getAppVersionInfo();
    /// host + "/" + language tag + path.
    static QCoro::Task<std::optional<QString>> getShareLink();
    /// host + "/" + language tag.
    static QCoro::Task<std::optional<QString>> getShareDefaultLink();
    /// host + "/" + tag (five tags kept, "en" otherwise) + "/battle/champion".
    static QCoro::Task<std::optional<QString>> getShareNewLink();
    /// Throws a JsonTypeError when the data has a value of the wrong type.
    static QCoro::Task<std::optional<VisaSplashAdData>> homeGetOpenScreen();
    /// Whether red packets are offered; nothing without an answer. Throws a JsonTypeError when the
    /// answer is not a boolean.
    static QCoro::Task<std::optional<bool>> getRedPacketSwitch();
    /// Never fails and shows nothing.
    static QCoro::Task<> syncLoginDeviceInfo();

    /// The current app locale as "zh-CN" or "en".
    static QString currentLanguageTag();
    /// The version request's client name for the running flavour.
    static QString versionClientName();
};

class PushRepository
{
public:
    static inline const QString registerPath = QStringLiteral("/v1/message/public/push/register");

    /// True after the back end took the registration; false after any failure.
    static QCoro::Task<bool> registerPushToken();
};
