/*
 * Registers the services and controllers that must exist before the first route, and attaches the
 * observers that follow the root router. The synchronous registrations run first and in a fixed
 * order; four services with an asynchronous start come last and appear in Get as each start ends.
 * One failed start is logged and does not hold up the others. Registrations that an earlier caller
 * may have made are checked first, so an existing instance is kept.
 */
#include "app/initial_binding.h"

#include "common/base/error_zone.h"
#include "common/service/init_service.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/app_route_observer.h"
#include "common/service/attribution_services.h"
#include "common/service/currency_service.h"
#include "common/service/route_history_manager.h"
#include "common/service/url_router_service.h"
#include "features/finance/finance_service.h"
#include "features/kyc/kyc_status_service.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/splash_controller.h"
#include "features/message/group_permission_service.h"
#include "platform/core/build_settings.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/performance/performance_monitor.h"

namespace {

// Passes route changes to the performance monitor by name and keeps no state. A missing
// neighbouring route is reported as an empty name; for a replacement either side may be missing,
// so both pointers are checked.
class PerformanceRouteObserver : public RouteObserver
{
public:
    void didPush(const RouteInfo& route, const RouteInfo* previous) override
    {
        PerformanceMonitor::instance().routeEvent(QStringLiteral("didPush"), route.name, previous ? previous->name : QString());
    }
    void didPop(const RouteInfo& route, const RouteInfo* previous) override
    {
        PerformanceMonitor::instance().routeEvent(QStringLiteral("didPop"), route.name, previous ? previous->name : QString());
    }
    void didReplace(const RouteInfo* newRoute, const RouteInfo* oldRoute) override
    {
        PerformanceMonitor::instance().routeEvent(QStringLiteral("didReplace"), newRoute ? newRoute->name : QString(),
                                                  oldRoute ? oldRoute->name : QString());
    }
    void didRemove(const RouteInfo& route, const RouteInfo* previous) override
    {
        PerformanceMonitor::instance().routeEvent(QStringLiteral("didRemove"), route.name, previous ? previous->name : QString());
    }
};

// Starts the factory without making the caller wait, and registers its result when it completes.
// The factory and the flag are parameters of the inner coroutine, not captures: the lambda is a
// temporary that dies at the end of the statement, while the parameters live in the coroutine's
// frame.
template<class T>
void putAsyncLogged(std::function<QCoro::Task<T*>()> factory, bool permanent = false)
{
    AppErrorZone::run([](std::function<QCoro::Task<T*>()> factory, bool permanent) -> QCoro::Task<> {
        try {
            co_await Get::putAsync<T>(std::move(factory), {}, permanent);
        } catch (const std::exception& e) {
            logger.e(QStringLiteral("start-up service not registered: ") + QString::fromUtf8(e.what()));
        }
    }(std::move(factory), permanent));
}

template<class T>
void putOnce()
{
    if (!Get::isRegistered<T>())
        Get::put(new T());
}

// Looks for one exact path, the spot trade page under the first app scheme, and takes it as proof
// that the whole standard set is there. If addHandler stops adding that path, this test must
// change with it.
bool hasTradeHandlers(const URLRouterService& router)
{
    const QString spot = URLRouterService::appSchemes.first() + QStringLiteral("/trade/spot");
    for (const URLRouterHandler& h : router.handlers()) {
        if (h.path == spot)
            return true;
    }
    return false;
}

} // namespace

void InitialBinding::dependencies()
{
    // Made before any route exists, so no route's end takes them: the tab shell's NavController is
    // the same one for the whole process although it is not permanent.
    putOnce<SplashController>();
    putOnce<OnboardingController>();
    putOnce<NavController>();
    Get::put(new InitService());
    Get::put(new CurrencyService());
    Get::put(new KycStatusService());
    // A link handled before this point made the router already (URLRouterService::find), without the
    // standard trade handlers: they are added whenever they are missing.
    putOnce<URLRouterService>();
    if (!hasTradeHandlers(*URLRouterService::find()))
        CustomURLRouterHandler::addHandler();
    Get::put(new FinanceService());
    // The instance belongs to GroupPermissionService itself, so it is registered as borrowed and
    // Get must not delete it.
    Get::put(GroupPermissionService::instance(), {}, false, Get::Ownership::Borrowed);

    putAsyncLogged<FacebookAppEventsService>([]() -> QCoro::Task<FacebookAppEventsService*> {
        auto* service = new FacebookAppEventsService();
        co_return co_await service->init();
    });
    putAsyncLogged<AdjustService>([]() -> QCoro::Task<AdjustService*> {
        auto* service = new AdjustService();
        co_return co_await service->init();
    });
    putAsyncLogged<AppsflyerService>([]() -> QCoro::Task<AppsflyerService*> {
        auto* service = new AppsflyerService(BuildSettings::appsflyerDevKey());
        co_return co_await service->init();
    });
    // The only one of the four that is permanent. Its factory returns the service it made, where
    // the other three return what their init yields.
    putAsyncLogged<TrustDeviceService>(
        []() -> QCoro::Task<TrustDeviceService*> {
            auto* service = new TrustDeviceService();
            co_await service->init();
            co_return service;
        },
        true);
}

void installRootNavigatorObservers(Router& router)
{
    // Static, because the router keeps using the observer after this function returns, and because
    // a second call must remove the same object that the first one added.
    static PerformanceRouteObserver performance;
    // Removing before adding keeps a repeated call from registering an observer twice, and puts it
    // back in its place in the order.
    router.removeObserver(&AppRouteObserver::routeObserver());
    router.addObserver(&AppRouteObserver::routeObserver());
    RouteHistoryManager::instance().attach(router);
    AnalyticsService::instance(); // follows the route history from the first route on
    router.removeObserver(&performance);
    router.addObserver(&performance);
}
