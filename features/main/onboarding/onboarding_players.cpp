/*
 * Builds one clip per onboarding page in the constructor, initializes them all and starts the
 * first; QML then calls play() as pages come into view. The players are children of this object,
 * which deletes them with itself.
 */
#include "features/main/onboarding/onboarding_players.h"

#include "common/log/logger.h"

#include <cstdio>
#include "features/main/onboarding/onboarding_controller.h"
#include "platform/get/get.h"

OnboardingPlayers::OnboardingPlayers(QObject* parent) : QObject(parent)
{
    if (!Get::isRegistered<OnboardingController>())
        Get::put(new OnboardingController());
    logger.d(QStringLiteral("_RavuOnboardingPageState initState"));
    for (int i = 0; i < OnboardingController::kPageCount; ++i) {
        auto* player = new SplashVideoPlayer(QStringLiteral("assets/guide_page_movie_%1.mp4").arg(i), this);
        player->initialize();
        _players.append(player);
    }
    _players.first()->play();
}

QList<QObject*> OnboardingPlayers::players() const
{
    QList<QObject*> out;
    for (SplashVideoPlayer* p : _players)
        out.append(p);
    return out;
}

void OnboardingPlayers::play(int index)
{
    if (index == 0)
        std::fprintf(stderr, "kaishi bofang \n");
    // value() gives null for an index outside the list, so such a call plays nothing.
    if (SplashVideoPlayer* p = _players.value(index))
        p->play();
}
