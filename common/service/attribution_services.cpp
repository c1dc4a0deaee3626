#include "common/service/attribution_services.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "platform/router/router.h"

#include <QUuid>

#include "common/config/flavors.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/service/app_repository.h"
#include "platform/core/build_settings.h"
#include "platform/preferences/preferences.h"
#include "platform/vendors/attribution/adjust_sdk.h"
#include "platform/vendors/attribution/appsflyer_sdk.h"
#include "platform/vendors/attribution/facebook_app_events_sdk.h"
#include "platform/vendors/fingerprint/device_fingerprint_sdk.h"
#include "platform/vendors/package_info/package_info.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool mark(const QString& key)
{
    Preferences* prefs = Preferences::instance();
    return prefs && prefs->getBool(key, false);
}

void setMark(const QString& key)
{
    if (Preferences* prefs = Preferences::instance())
        prefs->setBool(key, true);
}

QCoro::Task<QString> bundleId()
{
    const PackageInfoData info = co_await PackageInfo::instance().packageInfo();
    co_return info.packageName;
}

QJsonValue jsonEncodable(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QVariantMap: {
        QJsonObject o;
        const QVariantMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            o.insert(it.key(), jsonEncodable(it.value()));
        return o;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray a;
        for (const QVariant& e : v.toList())
            a.append(jsonEncodable(e));
        return a;
    }
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
        return v.toString();
    default:
        if (v.canConvert<double>() && (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                                       || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::UInt
                                       || v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::Float))
            return QJsonValue::fromVariant(v);
        return v.toString();
    }
}

} // namespace

// ---- app events ------------------------------------------------------------------------------------

QCoro::Task<FacebookAppEventsService*> FacebookAppEventsService::init()
{
    try {
        FacebookAppEventsSdk& sdk = FacebookAppEventsSdk::instance();
        _hasHandle = true;
        sdk.setAdvertiserTracking(true, true);
        sdk.setAutoLogAppEventsEnabled(true);
        sdk.logEvent(QStringLiteral("fb_mobile_activate_app"));
        _initialized = true;
        logger.i(QStringLiteral("FacebookAppEvents SDK initialized successfully"));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("FacebookAppEvents SDK initialization failed: ") + QString::fromUtf8(e.what()));
    }
    co_return this;
}

void FacebookAppEventsService::logEvent(const QString& name, const QVariantMap& parameters)
{
    if (!_initialized || !_hasHandle) {
        logger.w(QStringLiteral("FacebookAppEvents SDK not initialized, skipping event: ") + name);
        return;
    }
    try {
        FacebookAppEventsSdk::instance().logEvent(name, parameters);
        logger.d(QStringLiteral("FacebookAppEvents logEvent: %1, params: %2")
                     .arg(name, compact(QJsonObject::fromVariantMap(parameters))));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("FacebookAppEvents logEvent failed: ") + QString::fromUtf8(e.what()));
    }
}

void FacebookAppEventsService::logFirstLaunchStartOnHomeOnce()
{
    try {
        if (mark(firstLaunchMark) || !_initialized || !_hasHandle)
            return;
        if (!FacebookAppEventsSdk::instance().logEvent(QStringLiteral("start")))
            return; // not taken: the next home visit tries again
        setMark(firstLaunchMark);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("FacebookAppEvents first launch failed: ") + QString::fromUtf8(e.what()));
    }
}

// ---- attribution (second vendor) -------------------------------------------------------------------

QCoro::Task<AdjustService*> AdjustService::init()
{
    try {
        _packageName = co_await bundleId();
        const QString token = BuildSettings::adjustAppToken(_packageName);
        if (token.isEmpty()) {
            logger.w(QStringLiteral("Adjust token not found for packageName=") + _packageName + QStringLiteral(", SDK will not init"));
            logger.e(QStringLiteral("Adjust SDK init skipped: no token for current package"));
            co_return this;
        }
        AdjustConfig config;
        config.appToken = token;
        config.environment = F::currentFlavor == Flavor::qa ? QStringLiteral("sandbox") : QStringLiteral("production");
        config.logLevel = QStringLiteral("suppress");
        config.attConsentWaitingInterval = 30;
        config.attributionCallback = [](const QJsonObject& a) {
            logger.d(QStringLiteral("Adjust attribution: trackerName=%1, network=%2, campaign=%3, adgroup=%4, creative=%5")
                         .arg(a.value("trackerName").toString(), a.value("network").toString(),
                              a.value("campaign").toString(), a.value("adgroup").toString(),
                              a.value("creative").toString()));
        };
        config.sessionSuccessCallback = [](const QJsonObject& d) { logger.d(QStringLiteral("Adjust session success: ") + compact(d)); };
        config.sessionFailureCallback = [](const QJsonObject& d) { logger.d(QStringLiteral("Adjust session failure: ") + compact(d)); };
        config.eventSuccessCallback = [](const QJsonObject& d) { logger.d(QStringLiteral("Adjust event success: ") + compact(d)); };
        config.eventFailureCallback = [](const QJsonObject& d) {
            logger.d(QStringLiteral("Adjust event failure: %1, message: %2")
                         .arg(d.value("eventToken").toString(), d.value("message").toString()));
        };
        config.deferredDeeplinkCallback = [](const QString& link) { logger.d(QStringLiteral("Adjust deferred deep link: ") + link); };
        const QString environment = config.environment;
        if (!co_await AdjustSdk::instance().start(std::move(config)))
            throw std::runtime_error("the SDK did not start");
        _initialized = true;
        logger.i(QStringLiteral("Adjust SDK initialized successfully (env: ") + environment + QStringLiteral(")"));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("Adjust SDK initialization failed: ") + QString::fromUtf8(e.what()));
    }
    co_return this;
}

QCoro::Task<std::optional<QString>> AdjustService::getAdjustId()
{
    if (!_initialized)
        co_return std::nullopt;
    try {
        co_return co_await AdjustSdk::instance().getAdid();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Adjust id failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<> AdjustService::logFirstLaunchStartOnHomeOnce()
{
    try {
        if (mark(firstLaunchMark) || !_initialized)
            co_return;
        const QString token = BuildSettings::adjustFirstLaunchToken(_packageName);
        if (token.isEmpty()) {
            logger.w(QStringLiteral("Adjust first-launch start event: no token for packageName=") + _packageName);
            co_return;
        }
        if (!AdjustSdk::instance().trackEvent(AdjustEvent(token)))
            co_return; // not taken: the next home visit tries again
        setMark(firstLaunchMark);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Adjust first launch failed: ") + QString::fromUtf8(e.what()));
    }
}

// ---- attribution (first vendor) --------------------------------------------------------------------

AppsflyerService::AppsflyerService(QString devKey, QObject* parent) : QObject(parent), _devKey(std::move(devKey)) {}

QCoro::Task<> AppsflyerService::_setupAppId()
{
    QString identifier;
    try {
        identifier = co_await bundleId();
    } catch (const std::exception& e) {
        _appId = BuildSettings::appsflyerAppId(QString());
        logger.d(QStringLiteral("AppsFlyer1 failed to set appId: %1, using default: %2").arg(QString::fromUtf8(e.what()), _appId));
        co_return;
    }
    _appId = BuildSettings::appsflyerAppId(identifier);
    logger.d(QStringLiteral("AppsFlyer1 iOS appId set to: %1 for package: %2").arg(_appId, identifier));
}

QCoro::Task<AppsflyerService*> AppsflyerService::init()
{
    try {
        co_await _setupAppId();
        AppsFlyerOptions options;
        options.devKey = _devKey;
        options.appId = _appId;
        options.showDebug = false;
        options.timeToWaitForAttUserAuthorization = 30;
        options.manualStart = false;
        AppsFlyerSdk& sdk = AppsFlyerSdk::instance();
        sdk.configure(options);
        sdk.onAppOpenAttribution([](const QJsonObject& d) { logger.d(QStringLiteral("AppsFlyer1 onAppOpenAttribution: ") + compact(d)); });
        sdk.onInstallConversionData([](const QJsonObject& d) { logger.d(QStringLiteral("AppsFlyer1 onInstallConversionData: ") + compact(d)); });
        sdk.onDeepLinking([](const QJsonObject& d) { logger.d(QStringLiteral("AppsFlyer1 onDeepLinking: ") + compact(d)); });
        if (!co_await sdk.start())
            throw std::runtime_error("the SDK did not start");
        _initialized = true;
        logger.i(QStringLiteral("AppsFlyer1 SDK initialized"));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("AppsFlyer1 SDK initialization failed: ") + QString::fromUtf8(e.what()));
    }
    co_return this;
}

QCoro::Task<std::optional<QString>> AppsflyerService::getAppsFlyerId()
{
    if (!_initialized)
        co_return std::nullopt;
    try {
        const std::optional<QString> uid = co_await AppsFlyerSdk::instance().getAppsFlyerUID();
        if (!uid || uid->isEmpty())
            co_return std::nullopt;
        co_return QStringLiteral("id") + _appId + QStringLiteral("#") + *uid;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("AppsFlyer1 id failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<bool> AppsflyerService::trackUserRegistered(QVariantMap extraValues, QString method, QString userId)
{
    QVariantMap values;
    values.insert(QStringLiteral("user_id"), userId);
    values.insert(QStringLiteral("registration_method"), method);
    values.insert(QStringLiteral("af_registration_method"), method);
    for (auto it = extraValues.cbegin(); it != extraValues.cend(); ++it)
        values.insert(it.key(), it.value());
    if (!_initialized) {
        logger.d(QStringLiteral("AppsFlyer1 SDK not initialized"));
        co_return false;
    }
    try {
        const bool accepted = co_await AppsFlyerSdk::instance().logEvent(registrationEvent, values);
        logger.d(QStringLiteral("AppsFlyer1 trackUserRegistered result: ") + (accepted ? QStringLiteral("true") : QStringLiteral("false")));
        if (!accepted)
            co_return false;
        _mirrorEventToFacebook(values);
        co_return true;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("AppsFlyer1 trackUserRegistered failed: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

void AppsflyerService::_mirrorEventToFacebook(const QVariantMap& values)
{
    FacebookAppEventsService* facebook = FacebookAppEventsService::find();
    if (!facebook) {
        logger.d(QStringLiteral("AppsFlyer1 FacebookAppEventsService not registered, skip mirror"));
        return;
    }
    try {
        facebook->logEvent(registrationEvent, _facebookParametersFromEventValues(values));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("AppsFlyer1 mirror to Facebook failed: %1, %2").arg(registrationEvent, QString::fromUtf8(e.what())));
    }
}

QVariantMap AppsflyerService::_facebookParametersFromEventValues(const QVariantMap& values)
{
    QVariantMap out;
    QJsonObject whole;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant& v = it.value();
        whole.insert(it.key(), jsonEncodable(v));
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            out.insert(it.key(), QString());
            break;
        case QMetaType::QVariantMap:
            out.insert(it.key(), compact(jsonEncodable(v).toObject()));
            break;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            out.insert(it.key(), QString::fromUtf8(QJsonDocument(jsonEncodable(v).toArray()).toJson(QJsonDocument::Compact)));
            break;
        case QMetaType::QDateTime:
            out.insert(it.key(), v.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            out.insert(it.key(), v);
            break;
        default:
            out.insert(it.key(), v.toString());
        }
    }
    out.insert(QStringLiteral("__appsflyer_mirror_json__"), compact(whole));
    return out;
}

// ---- device fingerprint ----------------------------------------------------------------------------

QString TrustDeviceService::languageForTag(const QString& tag)
{
    const QString web = H5Path::pathLan(tag);
    if (web == QStringLiteral("zh-CN"))
        return QStringLiteral("zh-Hans");
    if (web == QStringLiteral("zh_TW") || web == QStringLiteral("zh-TW"))
        return QStringLiteral("zh-Hant");
    if (web == QStringLiteral("pt-br"))
        return QStringLiteral("ptbr");
    static const QStringList kept = {QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("vi"), QStringLiteral("az"),
                                     QStringLiteral("ru"), QStringLiteral("kk"), QStringLiteral("ms"), QStringLiteral("th"),
                                     QStringLiteral("id"), QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("mn"),
                                     QStringLiteral("en")};
    return kept.contains(web) ? web : QStringLiteral("en");
}

QString TrustDeviceService::_getCurrentLanguage()
{
    try {
        return languageForTag(AppRepository::currentLanguageTag());
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("TrustDeviceService getCurrentLanguage error: ") + QString::fromUtf8(e.what()));
        return QStringLiteral("en");
    }
}

QCoro::Task<> TrustDeviceService::init()
{
    try {
        const QString language = _getCurrentLanguage();
        logger.d(QStringLiteral("TrustDeviceService init - 当前应用语言映射到铜盾语言: ") + language);
        DeviceFingerprintSdk& sdk = DeviceFingerprintSdk::instance();
        QVariantMap options;
        options.insert(QStringLiteral("partner"), BuildSettings::fingerprintPartner());
        options.insert(QStringLiteral("appKey"), BuildSettings::fingerprintAppKey());
        options.insert(QStringLiteral("country"), QStringLiteral("sg"));
        options.insert(QStringLiteral("language"), language);
        co_await sdk.initWithOptions(options);
        try {
            co_await sdk.getBlackBox(); // asked once so the SDK prepares it; not kept
        } catch (...) {
            // The SDK prepares it on the first real ask instead.
            logger.d(QStringLiteral("TrustDeviceService init - the black box was not prepared"));
        }
        logger.d(QStringLiteral("TrustDeviceService initialized successfully with language: ") + language);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("TrustDeviceService init error: ") + QString::fromUtf8(e.what()));
    }
}

// ---- the vendor's liveness screen --------------------------------------------------------------

namespace {

QCoro::Task<> showStandInPage(LivenessCallback callback)
{
    const QVariant result = co_await Navigation::to(LocalLivenessScreen::standInRoute);
    LocalLivenessScreen::answerFromPage(result, callback);
}

} // namespace

void LocalLivenessScreen::answerFromPage(const QVariant& result, const LivenessCallback& callback)
{
    const QVariantMap r = result.toMap();
    const QString outcome = r.value(QStringLiteral("outcome")).toString();
    if (outcome == QLatin1String("finish")) {
        const QString id = QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (callback.onSuccess)
            callback.onSuccess({{"code", 200}, {"liveness_id", id}, {"sequence_id", id}});
        return;
    }
    bool isCode = false;
    const int code = r.value(QStringLiteral("code")).toInt(&isCode);
    const bool failed = outcome == QLatin1String("fail") && isCode;
    if (callback.onFailure)
        callback.onFailure({{"code", failed ? code : 20712}, {"message", QString()}});
}

void LocalLivenessScreen::show(const QString&, LivenessCallback callback)
{
    ++_shown;
    if (!_chosen && Router::instance().hasRoute(standInRoute)) {
        // Nobody chose an answer: the person at the desktop does, on our stand-in page.
        AppErrorZone::run(showStandInPage(std::move(callback)));
        return;
    }
    const QVariantMap answer = _next;
    const bool fail = _fail;
    _next = QVariantMap{{"code", 20712}};
    _fail = true;
    _chosen = false;
    // Later, as a screen would answer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [callback, answer, fail] {
            if (fail && callback.onFailure)
                callback.onFailure(answer);
            else if (!fail && callback.onSuccess)
                callback.onSuccess(answer);
        },
        Qt::QueuedConnection);
}

namespace trust_device_liveness {

LocalLivenessScreen& localScreen()
{
    static LocalLivenessScreen local;
    return local;
}

LivenessScreen& screen()
{
    return localScreen();
}

void showLiveness(const QString& token, LivenessCallback callback)
{
    try {
        screen().show(token, callback);
    } catch (const std::exception& e) {
        if (callback.onFailure)
            callback.onFailure({{"seqId", QString()},
                                {"code", -1},
                                {"message", QStringLiteral("活体检测启动失败: ") + QString::fromUtf8(e.what())},
                                {"livenessId", QString()}});
    }
}

} // namespace trust_device_liveness

QCoro::Task<> TrustDeviceService::showLiveness(QString token, LivenessCallback callback)
{
    trust_device_liveness::showLiveness(token, std::move(callback));
    co_return;
}
