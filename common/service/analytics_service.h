#pragma once
// The one front end for named analytics events. Each event carries the common parameters (device,
// build, user, KYC, invitation, current and previous page, entry source) and goes to the
// performance monitor, then the analytics SDK. On top of the route history it reports how long the
// user stays on a few key pages. Callers do not wait; nothing here fails to them.
#include "common/utils/reload_guard.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

/// What the common parameters ask of the features that know the user: the app fills it before the
/// start-up (installCommonServices, app/app_wiring.cpp); an empty entry leaves its parameters empty.
struct AnalyticsUserServices
{
    /// The invite code of the user's inviter ("" for none); nothing when unknown.
    std::function<QCoro::Task<std::optional<QString>>()> inviterCode;
    /// The identity verification's status and country; nothing while no status service runs.
    std::function<std::optional<std::pair<int, QString>>()> kyc;
};

class AnalyticsService
{
public:
    static AnalyticsService& instance();
    static void setUserServices(AnalyticsUserServices services);

    /// The common parameters, then the caller's on top (a caller's key wins); every value as text.
    void logEvent(const QString& name, const QVariantMap& parameters = {});
    /// The next event named nextEvent carries source as its "source_component".
    void markNextRouteEntrySource(const QString& source, const QString& nextEvent);
    /// The signed-in user's id; "" after sign-out.
    void setUserId(const QString& id);
    /// To the performance monitor with the page, user, time and user agent; with details, also a
    /// crash record.
    void reportError(const QString& message, const QString& stackText, const QJsonObject& errorDetails = {});
    /// Ends and reports the stay of the top route (the app went to the background).
    void reportAllRouteStayDuration();

    /// The common parameters of an event logged now, in their order of keys.
    QVariantMap commonParameters() const;
    QString invitation() const { return _invitation; }

    /// Reads the device parameters and the invitation again and follows the sign-in state; the
    /// first use does this on its own.
    void start();
    /// Tracked route -> stay event.
    static const QHash<QString, QString>& trackedPages();
    static const QStringList& entrySourceEvents();

    void _handleRouteEnter(const QString& name);
    void _reportRouteStayDuration(const QString& route);

    void resetForTest();

private:
    AnalyticsService() = default;
    void _followLogin();
    void _initDeviceInfo();
    void _initInviteStatus();

    struct RouteStayInfo
    {
        qint64 startMs = 0;
        QString event;
    };

    bool _started = false;
    QString _deviceId, _userAgent, _ipAddress, _appVersion, _platform;
    QString _invitation;
    QHash<QString, RouteStayInfo> _stays;
    QString _pendingSource, _pendingNextEvent;
    Subscription _route;
    Subscription _login;
    Subscription _lifecycle;
    bool _loginFollowed = false;
    ReloadGuard _runs;
};
