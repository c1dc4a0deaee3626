// The three attribution recorders share this file: they differ only in what they record.
#include "platform/vendors/attribution/adjust_sdk.h"
#include "platform/vendors/attribution/appsflyer_sdk.h"
#include "platform/vendors/attribution/facebook_app_events_sdk.h"

#include "platform/core/logging.h"

#include <QJsonArray>
#include <utility>

namespace {

// Calls a registered callback and stops its exceptions here, whatever their type, so the code that
// plays it goes on after a warning in the log.
void play(const std::function<void(const QJsonObject&)>& callback, const QJsonObject& data)
{
    // Calling an empty std::function throws, so without this check a callback nobody registered
    // would be logged as a failed one.
    if (!callback)
        return;
    try {
        callback(data);
    } catch (...) {
        qCWarning(lcPlatform) << "attribution callback failed";
    }
}

} // namespace

// ---- AppsFlyerSdk -------------------------------------------------------------------------------

AppsFlyerSdk& AppsFlyerSdk::instance()
{
    return VendorSlot<AppsFlyerSdk, RecordingAppsFlyerSdk>::get();
}

AppsFlyerSdk* AppsFlyerSdk::setInstance(AppsFlyerSdk* sdk)
{
    // Names the same pair of types as instance(); another pair would be a different VendorSlot
    // class.
    return VendorSlot<AppsFlyerSdk, RecordingAppsFlyerSdk>::set(sdk);
}

void RecordingAppsFlyerSdk::configure(const AppsFlyerOptions& options)
{
    record(QStringLiteral("configure"),
           {{QStringLiteral("devKey"), options.devKey},
            {QStringLiteral("appId"), options.appId},
            {QStringLiteral("showDebug"), options.showDebug},
            {QStringLiteral("timeToWaitForAttUserAuthorization"), options.timeToWaitForAttUserAuthorization},
            {QStringLiteral("manualStart"), options.manualStart}},
           {QStringLiteral("devKey")});
    // An empty key counts as not configured, also when an earlier call gave a good one. _started
    // is left alone, so the change shows only at the next start().
    _configured = !options.devKey.isEmpty();
}

QCoro::Task<bool> RecordingAppsFlyerSdk::start()
{
    record(QStringLiteral("start"));
    // Needs an earlier configure() with a key. The result is worked out anew on each call, so a
    // failed second start also ends a running state.
    _started = _configured && reachable();
    co_return _started;
}

QCoro::Task<std::optional<QString>> RecordingAppsFlyerSdk::getAppsFlyerUID()
{
    record(QStringLiteral("getAppsFlyerUID"));
    // reachable() is asked again here, so a successful start is not enough if the SDK cannot be
    // reached by now.
    if (!_started || !reachable() || _uid.isEmpty())
        co_return std::nullopt;
    // std::as_const: QCoro 0.8 moves out of a non-const lvalue handed to co_return.
    co_return std::as_const(_uid);
}

// The arguments are taken by value because a coroutine keeps its own copy of them, while a
// reference could outlive the caller's object. The event is recorded even when the answer is
// false, so the records show attempts, not accepted events.
QCoro::Task<bool> RecordingAppsFlyerSdk::logEvent(QString name, QVariantMap values)
{
    record(QStringLiteral("logEvent"),
           {{QStringLiteral("name"), name}, {QStringLiteral("values"), QJsonObject::fromVariantMap(values)}});
    co_return _started && reachable();
}

void RecordingAppsFlyerSdk::emitInstallConversionData(const QJsonObject& data) const
{
    // Does not look at _started: the callback is played as soon as it is registered, even before
    // start().
    play(_conversion, data);
}

// ---- AdjustSdk ----------------------------------------------------------------------------------

AdjustSdk& AdjustSdk::instance()
{
    return VendorSlot<AdjustSdk, RecordingAdjustSdk>::get();
}

AdjustSdk* AdjustSdk::setInstance(AdjustSdk* sdk)
{
    return VendorSlot<AdjustSdk, RecordingAdjustSdk>::set(sdk);
}

QCoro::Task<bool> RecordingAdjustSdk::start(AdjustConfig config)
{
    // Recording has to come before the move below, which leaves the fields of config in an
    // unspecified state.
    record(QStringLiteral("start"),
           {{QStringLiteral("appToken"), config.appToken},
            {QStringLiteral("environment"), config.environment},
            {QStringLiteral("logLevel"), config.logLevel},
            {QStringLiteral("attConsentWaitingInterval"), config.attConsentWaitingInterval},
            {QStringLiteral("urlStrategyDomains"), QJsonArray::fromStringList(config.urlStrategyDomains)}},
           {QStringLiteral("appToken")});
    _config = std::move(config);
    // Reads the token from _config, as config has been moved from. The configuration is kept even
    // when the start fails, so config() shows the last attempt: with an empty token, started() is
    // false but the callbacks are still there.
    _started = !_config.appToken.isEmpty() && reachable();
    co_return _started;
}

QCoro::Task<std::optional<QString>> RecordingAdjustSdk::getAdid()
{
    record(QStringLiteral("getAdid"));
    // Nothing is returned unless the last start succeeded and the SDK can be reached now; the
    // request itself is recorded either way.
    if (!_started || !reachable() || _adid.isEmpty())
        co_return std::nullopt;
    // std::as_const: QCoro 0.8 moves out of a non-const lvalue handed to co_return.
    co_return std::as_const(_adid);
}

// Records first and decides afterwards, so an event sent before start() appears in the records
// although the caller gets false.
bool RecordingAdjustSdk::trackEvent(const AdjustEvent& event)
{
    record(QStringLiteral("trackEvent"),
           {{QStringLiteral("eventToken"), event.eventToken},
            {QStringLiteral("callbackParameters"), QJsonObject::fromVariantMap(event.callbackParameters)},
            {QStringLiteral("partnerParameters"), QJsonObject::fromVariantMap(event.partnerParameters)}});
    return _started && reachable();
}

// ---- FacebookAppEventsSdk -----------------------------------------------------------------------

FacebookAppEventsSdk& FacebookAppEventsSdk::instance()
{
    return VendorSlot<FacebookAppEventsSdk, RecordingFacebookAppEventsSdk>::get();
}

FacebookAppEventsSdk* FacebookAppEventsSdk::setInstance(FacebookAppEventsSdk* sdk)
{
    return VendorSlot<FacebookAppEventsSdk, RecordingFacebookAppEventsSdk>::set(sdk);
}

// The two flags are only recorded; logEvent() below does not consult them.
void RecordingFacebookAppEventsSdk::setAdvertiserTracking(bool enabled, bool collectId)
{
    record(QStringLiteral("setAdvertiserTracking"),
           {{QStringLiteral("enabled"), enabled}, {QStringLiteral("collectId"), collectId}});
}

void RecordingFacebookAppEventsSdk::setAutoLogAppEventsEnabled(bool enabled)
{
    record(QStringLiteral("setAutoLogAppEventsEnabled"), {{QStringLiteral("enabled"), enabled}});
}

// There is no start step in this recorder, so the answer depends on reachable() alone, unlike the
// event calls of the other two, which also need _started.
bool RecordingFacebookAppEventsSdk::logEvent(const QString& name, const QVariantMap& parameters)
{
    record(QStringLiteral("logEvent"),
           {{QStringLiteral("name"), name}, {QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters)}});
    return reachable();
}
