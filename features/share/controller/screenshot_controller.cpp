/*
 * Turns a screenshot notice into an offer to share a PNG of the app's own window. The notice goes
 * from the platform's key watcher through the detector's signal to the handler, which passes it
 * through a chain of checks, asks the controller for the capture and starts the sheet. The ignore
 * time, the suppress hook and the registered web view are process-wide, so other screens can set
 * them without knowing the handler.
 */
#include "features/share/controller/screenshot_controller.h"
#include "platform/router/router.h"
#include "platform/webview/web_view_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/widgets/commone_share_invite_bottom_dialog.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/vendors/screenshot/screenshot_keys.h"
#include "platform/vendors/share/share_sheet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

QDateTime ScreenshotController::screenshotIgnoreUntil;

ScreenshotDetector& ScreenshotDetector::instance()
{
    // The detector must exist before the connect that takes its address. The second static's
    // initialiser runs once, so repeated calls do not connect the key twice.
    static ScreenshotDetector detector;
    // The platform's notices start with the detector: on a desktop, the screenshot key.
    static const bool watching = [] {
        QObject::connect(&ScreenshotKeys::instance(), &ScreenshotKeys::screenshotKeyPressed, &detector,
                         &ScreenshotDetector::report);
        return true;
    }();
    (void)watching;
    return detector;
}

// Two signs count as a recording: a screenshot less than 100 ms after the last counted one, or
// more than ten counted with the window less than 5 s old. At one every 400 ms, the eleventh comes
// at 4000 ms and returns true.
bool ScreenRecordingRule::isRecording(qint64 now)
{
    const std::optional<qint64> previous = _lastScreenshotTime;
    if (previous && now - *previous < 100)
        return true;
    // Set only past the 100 ms check: after a screenshot at 0, those at 50 and 90 are both
    // measured from 0, and one at 120 is counted.
    _lastScreenshotTime = now;
    ++_screenshotCount;
    if (_screenshotCount > 10 && now - _screenshotWindowStart.value_or(now) < 5000)
        return true;
    if (!_screenshotWindowStart)
        _screenshotWindowStart = now;
    // A pause of more than 10 whole seconds starts a new window.
    if (previous && (now - *previous) / 1000 > 10) {
        // The division drops the fraction: 10,999 ms gives 10 and keeps the window, 11,000 ms
        // gives 11 and clears it.
        _screenshotCount = 0;
        _screenshotWindowStart.reset();
    }
    return false;
}

ScreenshotController& ScreenshotController::instance()
{
    static ScreenshotController controller;
    return controller;
}

namespace {
QPointer<WebViewController>& registeredWebView()
{
    // A QPointer becomes null when its object is destroyed, so a web view that goes away without
    // unregistering leaves no dangling pointer.
    static QPointer<WebViewController> controller;
    return controller;
}
} // namespace

void ScreenshotController::registerWebViewController(WebViewController* controller)
{
    registeredWebView() = controller;
}

void ScreenshotController::unregisterWebViewController()
{
    registeredWebView() = nullptr;
}

WebViewController* ScreenshotController::registeredWebViewController()
{
    return registeredWebView().data();
}

std::optional<QByteArray> ScreenshotController::captureScreenshot()
{
    return _isWebViewPage() ? _captureWebViewScreenshot() : _captureAppScreenshot();
}

bool ScreenshotController::_isWebViewPage()
{
    return Router::instance().currentRoute().contains(QLatin1String("webView"));
}

// A web page is drawn inside the app's window, so its capture is the window's too.
std::optional<QByteArray> ScreenshotController::_captureWebViewScreenshot()
{
    return _captureAppScreenshot();
}

// A window that was set wins; otherwise the first visible Qt Quick window is taken. No window, an
// empty grab or a failed PNG encoding each give nothing.
std::optional<QByteArray> ScreenshotController::_captureAppScreenshot()
{
    QQuickWindow* window = _window;
    if (!window)
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (auto* q = qobject_cast<QQuickWindow*>(w); q && q->isVisible()) {
                window = q;
                break;
            }
    if (!window)
        return std::nullopt;
    const QImage image = window->grabWindow();
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || png.isEmpty())
        return std::nullopt;
    return png;
}

namespace {
std::function<bool()>& suppressSlot()
{
    static std::function<bool()> suppress;
    return suppress;
}
} // namespace

bool ScreenshotController::isShareSheetOpen()
{
    return ShareComponentFlag::isShareComponentOpen();
}

void ScreenshotController::setSuppressWhile(std::function<bool()> suppress)
{
    suppressSlot() = std::move(suppress);
    InjectionPoints::report(QStringLiteral("ScreenshotController::setSuppressWhile"), bool(suppressSlot()));
}

bool ScreenshotController::offerSuppressed()
{
    // Calling an empty std::function throws, so the slot is tested first.
    return suppressSlot() && suppressSlot()();
}

// The bytes are taken by value, so the coroutine keeps them while the sheet is open. It is static
// and uses no handler state, so the handler may be destroyed meanwhile.
QCoro::Task<> ScreenshotShareHandler::offerShare(QByteArray png)
{
    // The flag is up from before the sheet opens until it has closed, so a second screenshot
    // meanwhile offers nothing.
    ShareComponentHold hold;
    co_await CommoneShareInviteBottomDialog::show(png);
}

ScreenshotShareHandler::ScreenshotShareHandler(QObject* parent) : QObject(parent)
{
    connect(&ScreenshotDetector::instance(), &ScreenshotDetector::screenshotTaken, this, &ScreenshotShareHandler::onScreenshot);
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, [this] {
        if (AppLifecycle::instance().state() == AppLifecycleState::resumed)
            _resumedAt = Clock::instance().elapsedMs();
    });
}

bool ScreenshotShareHandler::_checkScreenRecordingStatus()
{
    return false; // no platform asks the system about a recording
}

bool ScreenshotShareHandler::_isScreenRecording(qint64 nowMs)
{
    return _checkScreenRecordingStatus() || _rule.isRecording(nowMs);
}

// The order of checks matters: the recording rule remembers the times it is given, so a screenshot
// dropped before it must not reach it.
void ScreenshotShareHandler::onScreenshot()
{
    const qint64 elapsed = Clock::instance().elapsedMs();
    // -1 means no return to the foreground has been seen yet. After a return at 12,000 ms, a
    // screenshot at 12,400 is dropped and one at 12,500 goes on.
    if (_resumedAt >= 0 && elapsed - _resumedAt < 500)
        return;
    if (AppLifecycle::instance().state() != AppLifecycleState::resumed)
        return;
    const QDateTime now = Clock::instance().now();
    if (ScreenshotController::screenshotIgnoreUntil.isValid() && now < ScreenshotController::screenshotIgnoreUntil)
        return;
    if (ScreenshotController::offerSuppressed())
        return;
    if (_isScreenRecording(now.toMSecsSinceEpoch())) {
        logger.i(QStringLiteral("screenshot: looks like a screen recording, no offer"));
        return;
    }
    const std::optional<QByteArray> png = ScreenshotController::instance().captureScreenshot();
    if (!png) {
        logger.i(QStringLiteral("screenshot: no capture"));
        return;
    }
    // Comes after the recording rule, so screenshots taken over an open sheet still count towards
    // a recording.
    if (ScreenshotController::isShareSheetOpen())
        return;
    ++_offers;
    Q_EMIT offersChanged();
    AppErrorZone::run(offerShare(*png));
}
