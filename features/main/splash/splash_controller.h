/*
 * Lets QML and RavuSplashPageState share one countdown and one set of clips. QML reads state
 * through notifying properties and gets the registered object rather than creating one, while C++
 * callers use find(). The lifecycle calls onInit(), onReady() and onClose() fill, start and stop
 * what the properties show.
 */
#pragma once
// The splash page's controller, registered at start before the page exists: the skip countdown
// (3, 2, 1, 0 s; finished at the fourth tick), the navigation guard, the onboarding pages' position
// and the six silent clips (splash, then one per onboarding page), which start loading at once.
#include "common/base/base_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/splash_video_player.h"
#include "platform/core/clock.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// Owns the clips and the page controller as QObject children. The clip properties are CONSTANT, so
// QML is not told when onInit() fills them: bindings must first read them after that.
class SplashController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get")
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY(bool isCountdownFinished READ isCountdownFinished WRITE setCountdownFinished NOTIFY isCountdownFinishedChanged)
    Q_PROPERTY(int splashCountdown READ splashCountdown NOTIFY splashCountdownChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(SplashVideoPlayer* splashPlayer READ splashPlayer CONSTANT)
    Q_PROPERTY(QList<QObject*> pagePlayers READ pagePlayers CONSTANT)
    Q_PROPERTY(PageController* pageController READ pageController CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerControllerSpalsh READ splashPlayer CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerController0 READ mVideoPlayerController0 CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerController1 READ mVideoPlayerController1 CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerController2 READ mVideoPlayerController2 CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerController3 READ mVideoPlayerController3 CONSTANT)
    Q_PROPERTY(SplashVideoPlayer* mVideoPlayerController4 READ mVideoPlayerController4 CONSTANT)

public:
    explicit SplashController(QObject* parent = nullptr);
    ~SplashController() override;

    // May give null; RavuSplashPageState checks the result before use.
    static SplashController* find();

    bool isReady() const { return _isReady; }
    bool isCountdownFinished() const { return _isCountdownFinished; }
    void setCountdownFinished(bool finished);
    int splashCountdown() const { return _splashCountdown; }
    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page);
    PageController* pageController() const { return _pageController; }

    SplashVideoPlayer* splashPlayer() const { return _splashPlayer; }
    // Null for an index outside the list, which holds for all indexes until onInit() has run.
    SplashVideoPlayer* pagePlayer(int index) const { return _pagePlayers.value(index); }
    QList<QObject*> pagePlayers() const;
    SplashVideoPlayer* mVideoPlayerControllerSpalsh() const { return _splashPlayer; }
    SplashVideoPlayer* mVideoPlayerController0() const { return pagePlayer(0); }
    SplashVideoPlayer* mVideoPlayerController1() const { return pagePlayer(1); }
    SplashVideoPlayer* mVideoPlayerController2() const { return pagePlayer(2); }
    SplashVideoPlayer* mVideoPlayerController3() const { return pagePlayer(3); }
    SplashVideoPlayer* mVideoPlayerController4() const { return pagePlayer(4); }

    void onInit() override;
    void onReady() override;
    void onClose() override;

    // Starts over from 3 when called again, as it cancels the running timer first.
    void _startCountdown();
    bool isCountdownRunning() const { return _countdownTimer.isActive(); }

    /// Sets the flag, replaces the current route with the tab shell, then opens "/login" 500 ms later.
    Q_INVOKABLE void onJumpToLogin();
    // Static, so the flag can be saved without a controller at hand.
    Q_INVOKABLE static void saveLocalOnboardingKey();
    /// The page view's position changed.
    Q_INVOKABLE void pageListener(double position);
    /// The onboarding page in view became index: its clip plays.
    Q_INVOKABLE void onPageChanged(int index);

Q_SIGNALS:
    void isReadyChanged();
    void isCountdownFinishedChanged();
    void splashCountdownChanged();
    void currentPageChanged();

private:
    // Private, and the property has no WRITE: only the controller's own steps change the count.
    void setCountdown(int value);
    static bool onboardingFlag();

    bool _isReady = false;
    // Once true, skip, advertisement tap and the page's 4 s timer no longer navigate.
    bool _isCountdownFinished = false;
    int _splashCountdown = 3;
    Timer _countdownTimer;
    // Plays the clip again 1 s after onReady(); cancelled by onClose().
    Timer _replay;
    Timer _login;
    int _currentPage = 0;
    // Made with the object, so it is there when onInit() connects to it.
    PageController* _pageController = new PageController(this);
    QMetaObject::Connection _pageListening;
    SplashVideoPlayer* _splashPlayer = nullptr;
    // The index is the page number, 0 to kPageCount - 1.
    QList<SplashVideoPlayer*> _pagePlayers;
};
