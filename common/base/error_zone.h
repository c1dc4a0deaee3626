#pragma once
// The app's one error filter and the roads uncaught errors take to the performance monitor and the
// crash reporter.
//
// Three sources of uncaught errors:
//  - the zone: coroutines the app starts without awaiting run through AppErrorZone::run, and an
//    error they end with goes to _zoneErrorHandlerForTingyun;
//  - the toolkit: QML binding and type errors and Qt Quick's own errors arrive through the Qt
//    message handler (installToolkitHandler); the performance monitor takes them once started;
//  - anything else that escapes ends in std::terminate, whose handler (installPlatformErrorHandler)
//    records it with the crash reporter before the process ends.
// Network and transient failures, cancelled platform requests and a few harmless errors are noise
// and never reported. Everything here runs on the UI thread; toolkit messages from other threads are
// passed to it.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>
#include <exception>

/// An uncaught error as the filter sees it.
struct AppError
{
    /// The error's string form (what() of an exception, the message of a toolkit error).
    QString text;
    /// The exception's run-time type without namespaces ("HttpError"); empty for messages.
    QString typeName;
    QString stack;
    /// The exception itself, for the type tests; null for messages.
    std::exception_ptr exception;

    static AppError fromException(std::exception_ptr error, QString stack = {});
    static AppError fromText(QString text, QString stack = {});
};

class AppErrorZone
{
public:
    // ---- the filter -------------------------------------------------------------------------
    /// True when the error is not to be reported: any test below holds, tried in this order.
    static bool _shouldFilterAsNoise(const AppError& error);
    /// A failure of the HTTP engine or of a request through it, a socket, time-out or protocol
    /// exception, a failed host lookup or connection, a failed TLS handshake.
    static bool _isNetworkOrTransientError(const AppError& error);
    /// A platform-channel exception whose code says the user cancelled or the request was busy.
    static bool _isNoisyPlatformException(const AppError& error);
    /// A damaged image-cache database (its repair is started instead of a report).
    static bool isCorruptedImageCacheDatabaseError(const AppError& error);
    static bool _isWebSocketSinkClosedError(const AppError& error);
    static bool _isInvalidNetworkImageUrlError(const AppError& error);
    /// An asset requested with an empty path.
    static bool _isEmptyAssetLoadError(const AppError& error);

    // ---- the handlers -------------------------------------------------------------------------
    /// Uncaught asynchronous errors: a damaged image cache starts its repair; anything else that is
    /// not noise is reported to the performance monitor.
    static void onCustomError(const AppError& error);
    /// The toolkit's errors, as the performance monitor hands them over once started: reported to
    /// the performance monitor and recorded with the crash reporter, unless noise.
    static void frameworkErrorHandler(const QString& error, const QString& stack);
    /// An error escaping the zone: onCustomError directly while the monitor is not started, then
    /// the monitor's zone report (which calls onCustomError itself once started). So each error is
    /// handled exactly once.
    static void _zoneErrorHandlerForTingyun(const AppError& error);
    /// An error outside every zone: recorded with the crash reporter unless noise.
    static void onPlatformError(const AppError& error, bool fatal = false);

    /// Runs task in the zone: an error it ends with goes to _zoneErrorHandlerForTingyun.
    static void run(QCoro::Task<> task);

    // ---- installation -------------------------------------------------------------------------
    /// Routes the toolkit's error messages to the performance monitor (after the message has been
    /// printed as before). Once per process; later calls do nothing.
    static void installToolkitHandler();
    /// Records exceptions that reach std::terminate with the crash reporter.
    static void installPlatformErrorHandler();
    /// Starts the performance monitor's in-app hooks with frameworkErrorHandler and onCustomError
    /// and sets the started flag.
    static void startPerformanceMonitor();
    static bool performanceMonitorStarted();

    /// Whether a Qt message is an error of the toolkit (QML engine, Qt Quick), not the app's own
    /// console output.
    static bool isToolkitError(QtMsgType type, const char* category, const char* file, const QString& message);
    /// The current call stack as text (frames one a line).
    static QString currentStackText();

    /// Test hook: removes the handlers and clears the started flag.
    static void resetForTest();

private:
    static void reportError(const QString& text, const QString& stack, const QJsonObject& details);
};
