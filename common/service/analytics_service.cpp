#include "common/service/analytics_service.h"

#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/route_history_manager.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "l10n/locale_controller.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/crash/crash_reporter.h"
#include "platform/vendors/performance/performance_monitor.h"

namespace {

QString utcNow()
{
    return Clock::instance().now().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString currentUserIdText()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? QString::number(user->getUserId()) : QString();
}

QString appLanguage()
{
    const LocaleController* locale = Get::tryFind<LocaleController>();
    if (!locale)
        return QString();
    const QString name = locale->locale().toString();
    return name == QStringLiteral("zh_TW") ? QStringLiteral("tw") : name;
}

AnalyticsUserServices& userServices()
{
    static AnalyticsUserServices services;
    return services;
}

} // namespace

void AnalyticsService::setUserServices(AnalyticsUserServices services)
{
    userServices() = std::move(services);
    InjectionPoints::report(QStringLiteral("AnalyticsService::setUserServices"),
                            {{"inviterCode", bool(userServices().inviterCode)}, {"kyc", bool(userServices().kyc)}});
}

AnalyticsService& AnalyticsService::instance()
{
    RouteHistoryManager::instance(); // outlives the service, which listens to it
    static AnalyticsService service;
    if (!service._started)
        service.start();
    return service;
}

const QHash<QString, QString>& AnalyticsService::trackedPages()
{
    static const QHash<QString, QString> pages = {
        {QStringLiteral("/"), QStringLiteral("home_guest_stay_duration")},
        {QStringLiteral("/register/form"), QStringLiteral("register_stay_duration")},
        {QStringLiteral("/register/verification"), QStringLiteral("register_code_stay_duration")},
        {kLoginRoute, QStringLiteral("login_stay_duration")},
        {kLoginVerificationRoute, QStringLiteral("login_code_stay_duration")},
        {QStringLiteral("/ravu/otc/payment/method/page"), QStringLiteral("deposit_page_stay_duration")},
        {QStringLiteral("/ravu/ai/createOrder"), QStringLiteral("vevoz_order_stay_duration")},
        {QStringLiteral("/home/inviteCommissionPage"), QStringLiteral("invite_page_stay_duration")},
        {QStringLiteral("/user/home"), QStringLiteral("sidebar_guest_stay_duration")},
    };
    return pages;
}

const QStringList& AnalyticsService::entrySourceEvents()
{
    static const QStringList events = {
        QStringLiteral("vevoz_list_view"),           QStringLiteral("vevoz_detail_view"),
        QStringLiteral("vevoz_order_detail_view"),   QStringLiteral("inbox_message_view"),
        QStringLiteral("messagecenter_list_view"),   QStringLiteral("invite_page_stay_duration"),
        QStringLiteral("deposit_page_stay_duration"), QStringLiteral("vevoz_order_stay_duration"),
    };
    return events;
}

void AnalyticsService::start()
{
    _started = true;
    _runs.dropAll();
    _initDeviceInfo();
    _followLogin();
    _route = RouteHistoryManager::instance().currentRouteName().listen(
        [this](const std::optional<QString>& name) { _handleRouteEnter(name.value_or(QString())); });
    _lifecycle = Subscription(QObject::connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged,
                                               [this](AppLifecycleState state) {
                                                   if (state == AppLifecycleState::paused)
                                                       reportAllRouteStayDuration();
                                               }));
}

void AnalyticsService::_followLogin()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user) {
        _loginFollowed = false;
        return;
    }
    _loginFollowed = true;
    // The stream replays the current state first, which reads the invitation once.
    _login = user->isLoginStream().listen([this](const bool& isLogin) {
        if (isLogin)
            _initInviteStatus();
        else
            _invitation.clear();
    });
}

void AnalyticsService::_initDeviceInfo()
{
    const quint64 generation = _runs.current();
    AppErrorZone::run([](AnalyticsService* self, quint64 generation) -> QCoro::Task<> {
        try {
            const QString deviceId = co_await DeviceUtils::getDeviceId();
            if (!self->_runs.isCurrent(generation))
                co_return;
            self->_deviceId = deviceId;
            self->_userAgent = co_await CommonUtil::getUserAgent();
            self->_ipAddress = co_await CommonUtil::getExternalIp();
            self->_appVersion = co_await CommonUtil::getAppVersionName();
            self->_platform = QStringLiteral("ios");
            if (!deviceId.isEmpty())
                AnalyticsSdk::instance().setUserProperty(QStringLiteral("device_id"), deviceId);
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("analytics device parameters: ") + QString::fromUtf8(e.what()));
        }
    }(this, generation));
}

void AnalyticsService::_initInviteStatus()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin()) {
        _invitation.clear();
        return;
    }
    const quint64 generation = _runs.current();
    // The invitation is one account's: an outcome that lands after a sign-out or a switch is not
    // the next account's.
    const quint64 asked = UserSession::session();
    AppErrorZone::run([](AnalyticsService* self, quint64 generation, quint64 asked) -> QCoro::Task<> {
        try {
            const auto inviterCode = userServices().inviterCode;
            if (!inviterCode)
                co_return;
            const std::optional<QString> code = co_await inviterCode();
            if (!self->_runs.isCurrent(generation) || !UserSession::stillCurrent(asked))
                co_return;
            self->_invitation = !code ? QString() : (code->isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("analytics invitation: ") + QString::fromUtf8(e.what()));
        }
    }(this, generation, asked));
}

QVariantMap AnalyticsService::commonParameters() const
{
    const QStringList stack = RouteHistoryManager::instance().routeHistory();
    const std::optional<std::pair<int, QString>> kyc = userServices().kyc ? userServices().kyc() : std::nullopt;
    return QVariantMap{
        {QStringLiteral("device_id"), _deviceId},
        {QStringLiteral("user_agent"), _userAgent},
        {QStringLiteral("ip_address"), _ipAddress},
        {QStringLiteral("app_version"), _appVersion},
        {QStringLiteral("platform"), QStringLiteral("ios")},
        {QStringLiteral("flavor"), F::flavorSyncName().value_or(QStringLiteral("unknown"))},
        {QStringLiteral("utc_str"), utcNow()},
        {QStringLiteral("user_id"), currentUserIdText()},
        {QStringLiteral("app_language"), appLanguage()},
        {QStringLiteral("kyc_status"), kyc ? QString::number(kyc->first) : QString()},
        {QStringLiteral("kyc_country"), kyc ? kyc->second : QString()},
        {QStringLiteral("invitation"), _invitation},
        {QStringLiteral("page_name"), stack.isEmpty() ? QString() : stack.last()},
        {QStringLiteral("source_page"), stack.size() < 2 ? QString() : stack.at(stack.size() - 2)},
        {QStringLiteral("source_component"), QString()},
    };
}

void AnalyticsService::logEvent(const QString& name, const QVariantMap& parameters)
{
    try {
        if (!_loginFollowed)
            _followLogin();
        QVariantMap all = commonParameters();
        if (entrySourceEvents().contains(name) && name == _pendingNextEvent) {
            all.insert(QStringLiteral("source_component"), _pendingSource);
            _pendingSource.clear();
            _pendingNextEvent.clear();
        }
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            all.insert(it.key(), it.value());
        QVariantMap texts;
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            texts.insert(it.key(), it.value().toString());
        PerformanceMonitor::instance().reportCustomEvent(name, texts);
        AnalyticsSdk::instance().logEvent(name, texts);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Firebase Analytics 记录事件失败: ") + QString::fromUtf8(e.what()));
    }
}

void AnalyticsService::markNextRouteEntrySource(const QString& source, const QString& nextEvent)
{
    _pendingSource = source;
    _pendingNextEvent = nextEvent;
}

void AnalyticsService::setUserId(const QString& id)
{
    try {
        AnalyticsSdk::instance().setUserId(id);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Firebase Analytics 设置用户ID失败: ") + QString::fromUtf8(e.what()));
    }
    try {
        PerformanceMonitor::instance().setUserIdentifier(id);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Tingyun 设置用户ID失败: ") + QString::fromUtf8(e.what()));
    }
}

void AnalyticsService::reportError(const QString& message, const QString& stackText, const QJsonObject& errorDetails)
{
    try {
        QString page = RouteHistoryManager::instance().currentRouteName().value().value_or(QString());
        if (page.isEmpty())
            page = Router::instance().currentRoute();
        PerformanceMonitor::instance().reportError(message, stackText,
                                                   QVariantMap{{QStringLiteral("current_page"), page},
                                                               {QStringLiteral("user_id"), currentUserIdText()},
                                                               {QStringLiteral("utc_str"), utcNow()},
                                                               {QStringLiteral("user_agent"), _userAgent}});
        if (!errorDetails.isEmpty())
            CrashReporter::instance().recordError(message, stackText, false, errorDetails);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("error report failed: ") + QString::fromUtf8(e.what()));
    }
}

void AnalyticsService::_handleRouteEnter(const QString& name)
{
    // A pop enters no page (an empty name) but still ends the stay of the page then below the top.
    if (!name.isEmpty()) {
        try {
            PerformanceMonitor::instance().setUserCrashMessage(QStringLiteral("current_page"), name);
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("current page not sent: ") + QString::fromUtf8(e.what()));
        }
    }
    const auto tracked = trackedPages().constFind(name);
    if (tracked != trackedPages().constEnd()) {
        if (name == QStringLiteral("/") && !currentUserIdText().isEmpty())
            return;
        _stays.insert(name, RouteStayInfo{Clock::instance().nowMs(), tracked.value()});
    }
    const QStringList stack = RouteHistoryManager::instance().routeHistory();
    if (stack.size() >= 2) {
        const QString below = stack.at(stack.size() - 2);
        if (below != name)
            _reportRouteStayDuration(below);
    }
}

void AnalyticsService::_reportRouteStayDuration(const QString& route)
{
    const auto it = _stays.constFind(route);
    if (it == _stays.constEnd())
        return;
    const RouteStayInfo info = it.value();
    _stays.remove(route);
    logEvent(info.event, {{QStringLiteral("duration_milliseconds"), Clock::instance().nowMs() - info.startMs}});
}

void AnalyticsService::reportAllRouteStayDuration()
{
    if (const auto top = RouteHistoryManager::instance().currentRoute())
        _reportRouteStayDuration(*top);
}

void AnalyticsService::resetForTest()
{
    _runs.dropAll();
    _deviceId.clear();
    _userAgent.clear();
    _ipAddress.clear();
    _appVersion.clear();
    _platform.clear();
    _invitation.clear();
    _stays.clear();
    _pendingSource.clear();
    _pendingNextEvent.clear();
    _route.cancel();
    _login.cancel();
    _lifecycle.cancel();
    _loginFollowed = false;
    _started = false;
}
