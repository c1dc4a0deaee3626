#pragma once
// Screenshot share: when the platform says a screenshot was taken, the home page offers the app's
// own view as a PNG through the share sheet. Never someone else's picture: the capture is always
// of this app's window. No offer right after the app returns, while it is behind, for 3 s after
// the app saved a picture itself, while a feature's hook says no (event contracts' achievement
// countdown), while a share sheet is open, or when screenshots come so fast that they look like a
// screen recording.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QQuickWindow>
#include <functional>

class WebViewController;
#include <optional>

/// Where the platform reports screenshots; desktop tests call report().
class ScreenshotDetector : public QObject
{
    Q_OBJECT
public:
    static ScreenshotDetector& instance();
    void report() { Q_EMIT screenshotTaken(); }
Q_SIGNALS:
    void screenshotTaken();
};

/// The screen-recording rule over the times of the screenshots that passed the other checks.
class ScreenRecordingRule
{
public:
    /// True when this screenshot (at nowMs) counts as part of a recording.
    bool isRecording(qint64 nowMs);

private:
    std::optional<qint64> _lastScreenshotTime;
    std::optional<qint64> _screenshotWindowStart;
    qint64 _screenshotCount = 0;
};

class ScreenshotController
{
public:
    static ScreenshotController& instance();

    /// PNG bytes of the app's own window, or nothing.
    std::optional<QByteArray> captureScreenshot();
    /// The window captured (the app's root window unless a test sets one).
    void setRootWindow(QQuickWindow* window) { _window = window; }

    /// The web view of the most recently opened web page, forgotten when any web page closes. The
    /// capture stays that of the app's window, which shows the page as drawn.
    static void registerWebViewController(WebViewController* controller);
    static void unregisterWebViewController();
    static WebViewController* registeredWebViewController();

    // Shared state other screens write.
    static QDateTime screenshotIgnoreUntil;
    /// The feature that shows something no offer may cover (event contracts: the achievement
    /// countdown) installs the question; empty offers always.
    static void setSuppressWhile(std::function<bool()> suppress);
    static bool offerSuppressed();
    /// A share sheet is showing (the invite share sheets hold the flag while open): no new offer.
    static bool isShareSheetOpen();

private:
    static bool _isWebViewPage();
    std::optional<QByteArray> _captureWebViewScreenshot();
    std::optional<QByteArray> _captureAppScreenshot();
    QPointer<QQuickWindow> _window;
};

/// The home page's handler: lives as long as the page, so a closed page offers nothing.
class ScreenshotShareHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int offers READ offers NOTIFY offersChanged)

public:
    explicit ScreenshotShareHandler(QObject* parent = nullptr);

    int offers() const { return _offers; }
    /// One screenshot notification.
    void onScreenshot();

Q_SIGNALS:
    void offersChanged();

private:
    /// The platform's own recording flag, then the rule over the screenshots' times.
    bool _isScreenRecording(qint64 nowMs);
    static bool _checkScreenRecordingStatus();
    ScreenRecordingRule _rule;
    qint64 _resumedAt = -1;
    int _offers = 0;

    static QCoro::Task<> offerShare(QByteArray png);
};
