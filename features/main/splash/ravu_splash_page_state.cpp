/*
 * Runs the splash page from initState() to dispose(): it looks up the cached advertisement
 * picture, logs events, refreshes the cache and moves on to the main route. Skip, advertisement
 * tap and the 4 s timer meet in toNextPage(); once a skip or tap has set SplashController's
 * finished flag, the others leave navigation alone. Deferred steps and coroutines can come due
 * after the page has gone, so _alive tells whether the object still exists and _isDisposed whether
 * the page is still in use.
 */
#include "features/main/splash/ravu_splash_page_state.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/utils/common_util.h"
#include "common/utils/foldable_helper.h"
#include "common/utils/splash_image_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/splash_controller.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QFileInfo>

namespace {

// One slot for all pages, made on first use, so a refresher can be set before any page exists.
std::function<QCoro::Task<>()>& refresherSlot()
{
    static std::function<QCoro::Task<>()> refresher;
    return refresher;
}

QString describe(std::exception_ptr error)
{
    return AppError::fromException(std::move(error)).text;
}

// The coroutine holds its own share of the flag, so it can read it after the page is destroyed;
// the event is then not sent.
QCoro::Task<> logLaunch(std::shared_ptr<bool> alive)
{
    const QString version = co_await CommonUtil::getAppVersion();
    if (*alive)
        AnalyticsService::instance().logEvent(QStringLiteral("app_launch"), {{QStringLiteral("app_version"), version}});
}

// Taken by value: a reference could dangle once the cache reads suspend. The event does not depend
// on the page still being there.
QCoro::Task<> logAd(QString name)
{
    const QString code = co_await SplashImageCache::getCachedSplashTemplateCode();
    const QString id = co_await SplashImageCache::getCachedSplashAdId();
    AnalyticsService::instance().logEvent(name, {{QStringLiteral("adcode_id"), code}, {QStringLiteral("ad_id"), id}});
}

// The copy in the coroutine's frame keeps the function and its captures alive while it runs, even
// if the slot is set anew meanwhile.
QCoro::Task<> refreshAd(std::function<QCoro::Task<>()> refresher)
{
    if (refresher)
        co_await refresher();
}

} // namespace

RavuSplashPageState::RavuSplashPageState(QObject* parent) : QObject(parent) {}

void RavuSplashPageState::debugLog(const QString& line) const
{
    logger.d(line);
}

// Coroutines that share the flag see false from here on, while weak holders may find it gone
// altogether.
RavuSplashPageState::~RavuSplashPageState()
{
    *_alive = false;
}

void RavuSplashPageState::setSplashAdRefresher(std::function<QCoro::Task<>()> refresher)
{
    // Reported before the move below, which leaves the parameter's state unspecified.
    InjectionPoints::report(QStringLiteral("RavuSplashPageState::setSplashAdRefresher"), bool(refresher));
    refresherSlot() = std::move(refresher);
}

bool RavuSplashPageState::showOnboarding() const
{
    if (!OnboardingController::find())
        return true;
    try {
        return !OnboardingController::localOnboardingStatus();
    } catch (...) {
        // A flag that cannot be read shows the splash, unlike a missing controller, which shows
        // onboarding.
        logger.e(QStringLiteral("获取 OnboardingController 状态失败: ") + describe(std::current_exception()));
        return false;
    }
}

bool RavuSplashPageState::foldable() const
{
    return FoldableHelper::isFoldable();
}

void RavuSplashPageState::_safeAsyncOperation(std::function<void()> operation)
{
    std::weak_ptr<bool> alive = _alive;
    Clock::instance().singleShot(0, [this, alive, operation = std::move(operation)]() {
        auto a = alive.lock();
        // The order matters: _isDisposed is read through this, so the page must first be known to
        // exist.
        if (!a || !*a || _isDisposed)
            return;
        try {
            operation();
        } catch (...) {
            logger.e(QStringLiteral("异步操作失败: ") + describe(std::current_exception()));
        }
    });
}

void RavuSplashPageState::_safeNavigateToMain()
{
    _safeAsyncOperation([]() { Router::instance().push(QStringLiteral("/")); });
}

void RavuSplashPageState::initState()
{
    try {
        // Both operations are deferred until initState() has returned, so _initializeController()
        // comes before them.
        _safeAsyncOperation([this]() { _checkCachedImage(); });
        _safeAsyncOperation([this]() { AppErrorZone::run(logLaunch(_alive)); });
        _initializeController();
        std::weak_ptr<bool> alive = _alive;
        Clock::instance().afterNextFrame([this, alive]() {
            auto a = alive.lock();
            if (a && *a && !_isDisposed)
                _updateSplashCacheInBackground();
        });
        _scheduleAutoNavigation();
        // A desktop window has no native launch screen to remove and no orientation to lock.
        Q_EMIT flagChanged();
    } catch (...) {
        logger.e(QStringLiteral("启动页初始化失败: ") + describe(std::current_exception()));
        _safeNavigateToMain();
    }
}

void RavuSplashPageState::_checkCachedImage()
{
    try {
        const QString path = SplashImageCache::getCachedImagePath();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            logger.d(QStringLiteral("找到缓存图片: ") + path);
            _cachedImage = path;
        } else {
            logger.d(QStringLiteral("没有找到缓存图片"));
            _cachedImage.clear();
        }
    } catch (...) {
        logger.e(QStringLiteral("检查缓存图片失败: ") + describe(std::current_exception()));
        _cachedImage.clear();
    }
    // Set on failure too, and before the signal, as both cache properties share cacheChanged.
    _isCacheChecked = true;
    if (!_isDisposed)
        Q_EMIT cacheChanged();
    // The view counts only when the picture can be seen, not behind onboarding; the mark is set
    // before the deferred log so a second check adds none.
    if (!_cachedImage.isEmpty() && !_hasLoggedView && !showOnboarding()) {
        _hasLoggedView = true;
        _safeAsyncOperation([this]() { logAdEvent(QStringLiteral("splash_ad_page_view")); });
    }
}

void RavuSplashPageState::_initializeController()
{
    try {
        if (!Get::isRegistered<SplashController>())
            Get::put(new SplashController());
    } catch (...) {
        logger.e(QStringLiteral("SplashController 初始化失败: ") + describe(std::current_exception()));
    }
}

void RavuSplashPageState::_updateSplashCacheInBackground()
{
    AppErrorZone::run(_refreshSplashCache());
}

QCoro::Task<> RavuSplashPageState::_refreshSplashCache()
{
    logger.d(QStringLiteral("后台开始更新开屏广告缓存"));
    try {
        if (Get::isRegistered<HomeController>()) {
            co_await refreshAd(refresherSlot());
        } else {
            // The later check is not awaited: the line below comes before it.
            _retryRefresh = Timer::singleShot(2000, [this]() {
                // One retry after 2 s; without a home controller by then, this page refreshes
                // nothing.
                if (!_isDisposed && Get::isRegistered<HomeController>())
                    AppErrorZone::run(_refreshLater());
            }, this);
        }
        logger.d(QStringLiteral("后台开屏广告缓存更新完成"));
    } catch (...) {
        logger.e(QStringLiteral("后台更新开屏广告缓存失败: ") + describe(std::current_exception()));
    }
}

QCoro::Task<> RavuSplashPageState::_refreshLater()
{
    try {
        co_await refreshAd(refresherSlot());
    } catch (...) {
        logger.e(QStringLiteral("后台更新开屏广告缓存失败: ") + describe(std::current_exception()));
    }
}

void RavuSplashPageState::_scheduleAutoNavigation()
{
    _autoNavigation = Timer::singleShot(4000, [this]() {
        if (_isDisposed)
            return;
        try {
            // Without a finished onboarding the timer does nothing, and the user's own action has
            // to move on.
            if (!OnboardingController::find() || !OnboardingController::localOnboardingStatus())
                return;
            SplashController* splash = SplashController::find();
            if (!splash || !splash->isCountdownFinished())
                toNextPage();
        } catch (...) {
            logger.e(QStringLiteral("自动导航失败: ") + describe(std::current_exception()));
            _safeNavigateToMain();
        }
    }, this);
}

void RavuSplashPageState::toNextPage()
{
    if (_isDisposed)
        return;
    try {
        // The advertisement push happens at once with its arguments; the plain one waits for the
        // next clock turn and is dropped if the page is disposed by then.
        if (_isAdLinkTapped) {
            Router::instance().push(QStringLiteral("/"), QVariantMap{{QStringLiteral("fromSplash"), true},
                                                                     {QStringLiteral("shouldOpenWebView"), true}});
        } else {
            _safeNavigateToMain();
        }
        if (SplashController::find())
            SplashController::saveLocalOnboardingKey();
    } catch (...) {
        logger.e(QStringLiteral("页面跳转失败: ") + describe(std::current_exception()));
        _safeNavigateToMain();
    }
}

void RavuSplashPageState::onSkipTap()
{
    if (!_hasLoggedClose) {
        _hasLoggedClose = true;
        _safeAsyncOperation([this]() { logAdEvent(QStringLiteral("splash_ad_page_close")); });
    }
    SplashController* splash = SplashController::find();
    // The first tap sets the flag before navigating, so a second tap fails this check and the 4 s
    // timer finds the countdown finished.
    if (splash && !splash->isCountdownFinished()) {
        splash->setCountdownFinished(true);
        toNextPage();
    }
}

void RavuSplashPageState::onAdTap()
{
    if (_isDisposed)
        return;
    AppErrorZone::run(_handleAdTap());
}

QCoro::Task<> RavuSplashPageState::_handleAdTap()
{
    // Kept by value because the page may be destroyed during the await; *alive is tested first,
    // before any member is read.
    std::shared_ptr<bool> alive = _alive;
    try {
        if (!_hasLoggedClick) {
            _hasLoggedClick = true;
            logAdEvent(QStringLiteral("splash_ad_page_click"));
        }
        const QString link = co_await SplashImageCache::getCachedSplashLinkUrl();
        if (!*alive || _isDisposed || link.isEmpty())
            co_return;
        // Has to precede toNextPage(), which picks the route arguments by it.
        _isAdLinkTapped = true;
        SplashController* splash = SplashController::find();
        if (!splash) {
            toNextPage();
        } else if (!splash->isCountdownFinished()) {
            splash->setCountdownFinished(true);
            toNextPage();
        }
    } catch (...) {
        logger.e(QStringLiteral("开屏广告点击处理失败: ") + describe(std::current_exception()));
    }
}

void RavuSplashPageState::logAdEvent(const QString& name)
{
    AppErrorZone::run(logAd(name));
}

void RavuSplashPageState::dispose()
{
    // Callbacks already handed to the clock are not cancelled here, so they check this flag; the
    // two timers are stopped outright.
    _isDisposed = true;
    _autoNavigation.cancel();
    _retryRefresh.cancel();
}
