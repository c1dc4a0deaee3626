#include "features/main/first_screen_routes.h"

#include "common/service/market_data/market_data_source.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/splash_controller.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

// A push of "/" directly over "/splash" leaves the splash below; it goes after the next frame.
class SplashRouteRemover : public RouteObserver
{
public:
    void didPush(const RouteInfo& route, const RouteInfo* previousRoute) override
    {
        if (route.name != QLatin1String("/") || !previousRoute || previousRoute->name != QLatin1String("/splash"))
            return;
        const quint64 key = previousRoute->key;
        Clock::instance().afterNextFrame([key]() { Router::instance().removeRouteByKey(key); });
    }
};

void addIfMissing(Router& router, GetPage page)
{
    if (!router.hasRoute(page.name))
        router.addRoute(std::move(page));
}

} // namespace

void registerFirstScreenRoutes(Router& router)
{
    addIfMissing(router, GetPage(QStringLiteral("/splash"), QUrl(QStringLiteral("qrc:/App/features/main/splash/RavuSplashPage.qml")),
                                 RouteTransition::Fade));
    addIfMissing(router, GetPage(QStringLiteral("/onboarding"),
                                 QUrl(QStringLiteral("qrc:/App/features/main/onboarding/RavuOnboardingPage.qml"))));
    addIfMissing(router, GetPage(QStringLiteral("/"), QUrl(QStringLiteral("qrc:/App/features/main/nav/NavBarPage.qml")),
                                 RouteTransition::Fade));
    static SplashRouteRemover remover;
    router.removeObserver(&remover);
    router.addObserver(&remover);
}

void registerFirstScreenControllers()
{
    // Registered outside any route, so they outlive the splash unless its page removes them.
    if (!Get::isRegistered<SplashController>())
        Get::put(new SplashController());
    if (!Get::isRegistered<OnboardingController>())
        Get::put(new OnboardingController());
    if (!Get::isRegistered<NavController>())
        Get::put(new NavController(), {}, true);
    installSymbolPickerSource();
}
