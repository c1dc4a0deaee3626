#pragma once
// The install-attribution SDK behind AppsflyerService: configure, register callbacks, start; then
// the device id and in-app events. Results are neutral (false, nothing) when the SDK is not there.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

struct AppsFlyerOptions
{
    // Declared so the type is no aggregate: GCC 12 destroys brace-built aggregate temporaries inside
    // a co_await expression twice.
    AppsFlyerOptions() = default;

    QString devKey;
    QString appId;
    bool showDebug = false;
    /// Seconds the SDK waits for the user's tracking-consent answer before sending.
    double timeToWaitForAttUserAuthorization = 30;
    bool manualStart = false;
};

class AppsFlyerSdk
{
public:
    using DataCallback = std::function<void(const QJsonObject& data)>;

    virtual ~AppsFlyerSdk() = default;

    virtual void configure(const AppsFlyerOptions& options) = 0;
    virtual void onAppOpenAttribution(DataCallback callback) = 0;
    virtual void onInstallConversionData(DataCallback callback) = 0;
    virtual void onDeepLinking(DataCallback callback) = 0;
    /// True when the SDK started.
    virtual QCoro::Task<bool> start() = 0;
    /// The SDK's id of this installation; nothing before a successful start.
    virtual QCoro::Task<std::optional<QString>> getAppsFlyerUID() = 0;
    /// True when the SDK accepted the event.
    virtual QCoro::Task<bool> logEvent(QString name, QVariantMap values) = 0;

    static AppsFlyerSdk& instance();
    static AppsFlyerSdk* setInstance(AppsFlyerSdk* sdk);
};

class RecordingAppsFlyerSdk : public AppsFlyerSdk, public RecordingVendor
{
public:
    RecordingAppsFlyerSdk() : RecordingVendor(QStringLiteral("appsflyer")) {}

    void configure(const AppsFlyerOptions& options) override;
    void onAppOpenAttribution(DataCallback callback) override { _appOpen = std::move(callback); }
    void onInstallConversionData(DataCallback callback) override { _conversion = std::move(callback); }
    void onDeepLinking(DataCallback callback) override { _deepLink = std::move(callback); }
    QCoro::Task<bool> start() override;
    QCoro::Task<std::optional<QString>> getAppsFlyerUID() override;
    QCoro::Task<bool> logEvent(QString name, QVariantMap values) override;

    bool started() const { return _started; }
    /// Test hook: plays the SDK's install-conversion callback.
    void emitInstallConversionData(const QJsonObject& data) const;

private:
    bool _configured = false;
    bool _started = false;
    QString _uid = QStringLiteral("1700000000000-1234567");
    DataCallback _appOpen;
    DataCallback _conversion;
    DataCallback _deepLink;
};
