/*
 * Fetches the home page's top advert, decides whether it is shown and steps it through appearing,
 * sliding in and closing. loadAdBanner stores the item, asks HomeAdBannerManager for permission,
 * then raises showAd and, after a pause, slideIn. Later changes of showAd go through setShowAd,
 * which drops slideIn along with it, so slideIn is not left true on a hidden banner. Displays,
 * closes and clicks are reported to the manager with the stored item.
 */
#include "features/home/controller/home_ad_banner_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "features/home/apis/home_repository.h"
#include "features/home/utils/home_ad_banner_manager.h"
#include "features/home/utils/home_page_open.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "features/home/repository/home_ad_banner_repository.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QGuiApplication>
#include <QPointer>

// The page slides the banner in over this long (its y Behavior).
static constexpr int kSlideMs = 300;

static const bool kHomeAdBannerControllerRegistered =
    PageControllerRegistry::add<HomeAdBannerController>([] { return new HomeAdBannerController; });

HomeAdBannerController::HomeAdBannerController(QObject* parent) : BaseController(parent) {}

void HomeAdBannerController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadAdBanner());
}

void HomeAdBannerController::onClose()
{
    // Hiding also stops a load still in its pause from starting the slide, because it tests
    // _showAd when it resumes.
    setShowAd(false);
    BaseController::onClose();
}

bool HomeAdBannerController::isVideo(const QString& url)
{
    if (url.isEmpty())
        return false;
    const QString lower = url.toLower();
    for (const char* suffix : {".mp4", ".mov", ".avi", ".mkv"})
        if (lower.endsWith(QLatin1String(suffix)))
            return true;
    // Catches addresses with something after the suffix: "clip.mp4?v=2" fails the loop but matches
    // here. The word "video" anywhere in the address is enough too.
    return lower.contains(QLatin1String("video")) || lower.contains(QLatin1String(".mp4"));
}

bool HomeAdBannerController::videoAvailable()
{
    // Being set is what counts, whatever the value, even an empty one.
    if (qEnvironmentVariableIsSet("RAVU_NO_VIDEO"))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

HomeAdView HomeAdBannerController::currentAdView() const
{
    return _currentAd ? viewOf(*_currentAd) : HomeAdView{};
}

HomeAdView HomeAdBannerController::viewOf(const HomeBannerItem& a)
{
    HomeAdView v;
    v.isSet = true;
    // Without an id the view keeps an invalid QVariant, so QML can tell it from a real number.
    if (a.id)
        v.id = *a.id;
    v.title = a.title.value_or(QString());
    v.whiteUrl = a.whiteUrl.value_or(QString());
    v.blackUrl = a.blackUrl.value_or(QString());
    v.pic = a.pic.value_or(QString());
    v.url = a.url.value_or(QString());
    v.closeButton = a.closeButton.value_or(0) == 1;
    // A theme without its own address shows the picture, which may itself be a clip.
    v.isVideoLight = isVideo(v.whiteUrl.isEmpty() ? v.pic : v.whiteUrl);
    // With an empty blackUrl and the picture "a.mp4", the dark theme counts as video even when
    // whiteUrl is a still image.
    v.isVideoDark = isVideo(v.blackUrl.isEmpty() ? v.pic : v.blackUrl);
    return v;
}

void HomeAdBannerController::setShowAd(bool show)
{
    if (show == _showAd)
        return;
    _showAd = show;
    // _showAd is already false when slideInChanged fires, so a handler of either signal sees both
    // flags down.
    if (!show && _slideIn) {
        _slideIn = false;
        Q_EMIT slideInChanged();
    }
    Q_EMIT showAdChanged();
}

QCoro::Task<> HomeAdBannerController::loadAdBanner()
{
    QPointer<HomeAdBannerController> self(this);
    _isLoading = true;
    Q_EMIT isLoadingChanged();
    const std::optional<HomeBannerItem> ad = co_await HomeAdBannerRepository::getHomeAdBanner();
    if (!self)
        co_return;
    // An answer without an advert hides the banner but leaves _currentAd as it was.
    if (ad) {
        _currentAd = ad;
        Q_EMIT currentAdChanged();
    }
    if (ad && HomeAdBannerManager::shouldShowAd(*ad)) {
        setShowAd(true);
        try {
            // A close within the pause wins: no slide for a banner already gone.
            co_await Clock::instance().delay(100);
            // self comes first: the controller may be gone after the pause, and then _showAd must
            // not be read.
            if (self && _showAd) {
                _slideIn = true;
                Q_EMIT slideInChanged();
                // The page's slide runs this long; loading ends when it has.
                co_await Clock::instance().delay(kSlideMs);
            }
        } catch (const std::exception&) {
            if (self)
                setShowAd(false);
        }
    } else {
        setShowAd(false);
    }
    if (!self)
        co_return;
    if (ad)
        logger.d(QStringLiteral("home: top advert stats %1").arg(
            QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(HomeAdBannerManager::getAdStats(ad->id.value_or(1)))).toJson(QJsonDocument::Compact))));
    // For a shown advert this comes about 400 ms after showAd (100 pause + 300 slide), or about
    // 100 ms after it when closed during the pause.
    _isLoading = false;
    Q_EMIT isLoadingChanged();
}

void HomeAdBannerController::closeAd()
{
    if (_currentAd)
        HomeAdBannerManager::recordUserClosed(*_currentAd);
    setShowAd(false);
}

void HomeAdBannerController::recordDisplay()
{
    // The flag is not reset, so one controller counts at most one display. A call before the
    // advert has arrived leaves it unset, and a later call still counts.
    if (_displayRecorded || !_currentAd)
        return;
    _displayRecorded = true;
    HomeAdBannerManager::recordAdDisplay(*_currentAd);
}

void HomeAdBannerController::openAd()
{
    if (!_currentAd)
        return;
    // The click is counted before the address is checked, so an advert without a link counts too.
    HomeAdBannerManager::recordAdClick(*_currentAd);
    const QString url = _currentAd->url.value_or(QString());
    if (url.isEmpty())
        return;
    // The arguments go in as a parameter, which the coroutine keeps in its own frame; a capture
    // would die with the temporary lambda at the first wait.
    const QVariantMap args{{QStringLiteral("url"), url}, {QStringLiteral("title"), _currentAd->title.value_or(QString())}};
    // A short pause lets a tap that also closes a dialog finish; an open dialog gets longer.
    AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
        co_await Clock::instance().delay(adOpenDelayMs);
        // Tested once, after the first pause: with a dialog still open the page opens after about
        // 600 ms (100 + 500), whether or not the dialog has closed by then.
        if (Router::instance().isDialogOpen())
            co_await Clock::instance().delay(adOpenDialogDelayMs);
        home_pages::open(QStringLiteral("/webView"), args, QStringLiteral("home: the advert's page did not open: "));
    }(args));
}
