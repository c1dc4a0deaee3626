#include "features/main/first_screen_routes.h"

#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/clip_stills.h"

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
