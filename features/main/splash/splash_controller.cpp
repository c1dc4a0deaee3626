/*
 * Prepares the splash and onboarding clips and runs the skip countdown. onInit() connects the
 * signals, then creates, loads and starts clips. onReady() announces readiness, which starts the
 * countdown if onboarding is done, and plays the matching clip again after a second; onClose()
 * stops the timers.
 */
#include "features/main/splash/splash_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <cstdio>

namespace {
// Runs during static initialization and hands over a factory; the controller itself is made only
// when that is called.
const bool kSplashControllerRegistered = PageControllerRegistry::add<SplashController>([] { return new SplashController; });
}

SplashController::SplashController(QObject* parent) : BaseController(parent) {}

SplashController::~SplashController() = default;

SplashController* SplashController::find()
{
    return Get::tryFind<SplashController>();
}

bool SplashController::onboardingFlag()
{
    // A missing controller counts as not onboarded, and && keeps the flag from being read then.
    return OnboardingController::find() && OnboardingController::localOnboardingStatus();
}

void SplashController::setCountdownFinished(bool finished)
{
    updateProperty(this, _isCountdownFinished, finished, &SplashController::isCountdownFinishedChanged);
}

void SplashController::setCountdown(int value)
{
    updateProperty(this, _splashCountdown, value, &SplashController::splashCountdownChanged);
}

void SplashController::setCurrentPage(int page)
{
    updateProperty(this, _currentPage, page, &SplashController::currentPageChanged);
}

QList<QObject*> SplashController::pagePlayers() const
{
    QList<QObject*> out;
    for (SplashVideoPlayer* p : _pagePlayers)
        out.append(p);
    return out;
}

void SplashController::onInit()
{
    BaseController::onInit();
    setCountdown(3);
    // Connected here, before onReady() emits the signal, or the countdown would miss its start.
    connect(this, &SplashController::isReadyChanged, this, [this]() {
        if (_isReady && onboardingFlag())
            _startCountdown();
    });
    // Drops an earlier connection, so one page change does not reach pageListener() twice.
    disconnect(_pageListening);
    _pageListening = connect(_pageController, &PageController::pageChanged, this,
                             [this]() { pageListener(_pageController->page()); });
    // The clips start loading now, before the page exists: splash first, then pages 0 to 4.
    _splashPlayer = new SplashVideoPlayer(QStringLiteral("assets/guide_page_movie_splash.mp4"), this);
    for (int i = 0; i < OnboardingController::kPageCount; ++i)
        _pagePlayers.append(new SplashVideoPlayer(QStringLiteral("assets/guide_page_movie_%1.mp4").arg(i), this));
    QList<SplashVideoPlayer*> order{_splashPlayer};
    order += _pagePlayers;
    for (SplashVideoPlayer* player : order) {
        // initialize() runs for each clip, but only the splash and page 0 start, and only if it
        // returns true.
        if (player->initialize() && (player == _splashPlayer || player == _pagePlayers.value(0)))
            player->play();
    }
}

void SplashController::onReady()
{
    BaseController::onReady();
    // Set before the signal, since the connected lambda reads it.
    _isReady = true;
    Q_EMIT isReadyChanged();
    _replay = Timer::singleShot(1000, [this]() {
        if (onboardingFlag())
            _splashPlayer->play();
        else if (SplashVideoPlayer* first = _pagePlayers.value(0))
            first->play();
    }, this);
}

void SplashController::onClose()
{
    _countdownTimer.cancel();
    _replay.cancel();
    _login.cancel();
    BaseController::onClose();
}

void SplashController::_startCountdown()
{
    _countdownTimer.cancel();
    setCountdown(3);
    _countdownTimer = Timer::periodic(1000, [this]() {
        // The check comes before the decrement, so 0 stays in view for a second: ticks at 1, 2 and
        // 3 s give 2, 1 and 0, and the one at 4 s finishes.
        if (_splashCountdown <= 0) {
            _countdownTimer.cancel();
            setCountdownFinished(true);
            return;
        }
        setCountdown(_splashCountdown - 1);
        std::fprintf(stderr, "splashCountdown.value %d\n", _splashCountdown);
    }, this);
}

void SplashController::onJumpToLogin()
{
    // The flag is saved first, so it is set whatever the route change does to this controller.
    saveLocalOnboardingKey();
    Router::instance().replace(QStringLiteral("/"));
    // The shell replaces this route (and may close this controller); the push outlives it.
    Clock::instance().singleShot(500, []() { Router::instance().push(kLoginRoute); });
}

void SplashController::saveLocalOnboardingKey()
{
    OnboardingController::saveLocalOnboardingKey();
}

void SplashController::pageListener(double position)
{
    const int page = onboardingPageFromPosition(position);
    logger.d(QStringLiteral("page=====:%1   curPage:%2").arg(position).arg(page));
    setCurrentPage(page);
}

void SplashController::onPageChanged(int index)
{
    // An index without a clip gives null and plays nothing.
    if (SplashVideoPlayer* player = _pagePlayers.value(index))
        player->play();
}
