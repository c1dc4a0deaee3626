#pragma once
// The three marketing services: install attribution (two vendors) and app events. Each starts its
// SDK once (the initial binding registers it when its init() has finished) and never surfaces a
// failure: every call is guarded, logged, and returns its neutral result.
#include "platform/get/get.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class FacebookAppEventsService : public QObject
{
    Q_OBJECT

public:
    static inline const QString firstLaunchMark = QStringLiteral("fb_app_event_start_first_launch_v1");

    explicit FacebookAppEventsService(QObject* parent = nullptr) : QObject(parent) {}
    static FacebookAppEventsService* find() { return Get::tryFind<FacebookAppEventsService>(); }

    QCoro::Task<FacebookAppEventsService*> init();
    void logEvent(const QString& name, const QVariantMap& parameters = {});
    void logFirstLaunchStartOnHomeOnce();
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
    bool _hasHandle = false;
};

class AdjustService : public QObject
{
    Q_OBJECT

public:
    static inline const QString firstLaunchMark = QStringLiteral("adjust_event_start_first_launch_v1");

    explicit AdjustService(QObject* parent = nullptr) : QObject(parent) {}
    static AdjustService* find() { return Get::tryFind<AdjustService>(); }

    QCoro::Task<AdjustService*> init();
    QCoro::Task<std::optional<QString>> getAdjustId();
    QCoro::Task<> logFirstLaunchStartOnHomeOnce();
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
    QString _packageName;
};

class AppsflyerService : public QObject
{
    Q_OBJECT

public:
    static inline const QString registrationEvent = QStringLiteral("af_complete_registration");

    explicit AppsflyerService(QString devKey, QObject* parent = nullptr);
    static AppsflyerService* find() { return Get::tryFind<AppsflyerService>(); }

    QCoro::Task<AppsflyerService*> init();
    /// "id" + store app id + "#" + the SDK's device id.
    QCoro::Task<std::optional<QString>> getAppsFlyerId();
    QCoro::Task<bool> trackUserRegistered(QVariantMap extraValues, QString method, QString userId);
    bool initialized() const { return _initialized; }
    QString appId() const { return _appId; }

    /// The event values as the app-events SDK takes them: lists and maps as JSON text, plus the whole
    /// set as "__appsflyer_mirror_json__".
    static QVariantMap _facebookParametersFromEventValues(const QVariantMap& values);

private:
    QCoro::Task<> _setupAppId();
    void _mirrorEventToFacebook(const QVariantMap& values);

    QString _devKey;
    QString _appId;
    bool _initialized = false;
};

struct LivenessCallback;

/// Starts the device-fingerprint SDK in the user's language. Permanent; init() may run again (the
/// identity-verification page does, so the SDK follows a language change).
class TrustDeviceService : public QObject
{
    Q_OBJECT

public:
    explicit TrustDeviceService(QObject* parent = nullptr) : QObject(parent) {}
    static TrustDeviceService* find() { return Get::tryFind<TrustDeviceService>(); }

    QCoro::Task<> init();
    /// Opens the vendor's liveness screen (trust_device_liveness::showLiveness); completes once it
    /// was asked to open.
    QCoro::Task<> showLiveness(QString token, LivenessCallback callback);
    /// The SDK language for the current app locale.
    static QString _getCurrentLanguage();
    /// The same rule for a locale tag ("zh-CN", "pt-BR", "en").
    static QString languageForTag(const QString& tag);
};

/// The device-fingerprint vendor's liveness screen. The success handler gets the kit's result map
/// ("liveness_id", "code", "message", ...), the failure handler its failure map ("code", "message").
struct LivenessCallback
{
    std::function<void(const QVariantMap&)> onSuccess;
    std::function<void(const QVariantMap&)> onFailure;
};

class LivenessScreen
{
public:
    virtual ~LivenessScreen() = default;
    /// Shows the screen; calls one handler once, later, on the UI thread.
    virtual void show(const QString& token, LivenessCallback callback) = 0;
};

/// The desktop stand-in. A run a test chose an answer for (an id, a failure code or a cancel) gets
/// that answer. Otherwise it opens our stand-in page (standInRoute) where the person at the desktop
/// finishes, fails or cancels; leaving the page any other way is a cancel, and without the page's
/// route it answers a cancel at once. Never a silent success.
class LocalLivenessScreen : public LivenessScreen
{
public:
    static inline const QString standInRoute = QStringLiteral("/kyc/livenessStandIn");

    void show(const QString& token, LivenessCallback callback) override;
    /// What the stand-in page's result means: {"outcome": "finish"} a success with a fresh id,
    /// {"outcome": "fail", "code": n} that failure, anything else a cancel. Calls one handler.
    static void answerFromPage(const QVariant& result, const LivenessCallback& callback);
    void answerId(const QString& livenessId) { _next = QVariantMap{{"code", 200}, {"liveness_id", livenessId}}; _fail = false; _chosen = true; }
    void answerFailure(int code, const QString& message = {}) { _next = QVariantMap{{"code", code}, {"message", message}}; _fail = true; _chosen = true; }
    void answerCancel() { answerFailure(20712); }
    int shown() const { return _shown; }

private:
    QVariantMap _next{{"code", 20712}};
    bool _fail = true;
    bool _chosen = false;
    int _shown = 0;
};

namespace trust_device_liveness {
/// The screen showLiveness opens: the local stand-in page (the desktop has no liveness kit).
LivenessScreen& screen();
LocalLivenessScreen& localScreen();
/// Opens the liveness screen; a screen that cannot open calls onFailure itself with code -1.
void showLiveness(const QString& token, LivenessCallback callback);
} // namespace trust_device_liveness
