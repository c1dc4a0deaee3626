#include "features/main/first_screen_routes.h"

#include "common/service/market_data/market_data_source.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/clip_stills.h"
#include "features/main/splash/splash_controller.h"
#include "platform/get/get.h"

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

void prefetchFirstScreenStill()
{
    ClipStills::prefetch(OnboardingController::localOnboardingStatus() ? QStringLiteral("assets/guide_page_movie_splash.png")
                                                                       : QStringLiteral("assets/guide_page_movie_0.png"));
}

QList<QUrl> firstScreenExtraQml()
{
    // The splash page loads the onboarding pages by this address on a first start only.
    if (OnboardingController::localOnboardingStatus())
        return {};
    return {QUrl(QStringLiteral("qrc:/App/features/main/onboarding/OnboardingView.qml"))};
}
