/*
 * Reports are recorded whether or not the monitor was started; start() only decides if the two
 * kinds of forwarded error also reach the app's callbacks. Request timing runs on handles:
 * startRequestTiming() stores the URL and start time in _timings, and stopRequestTiming() takes
 * that entry out to work out the duration. Both timing calls work without start().
 */
#include "platform/vendors/performance/performance_monitor.h"

#include "platform/core/clock.h"
#include "platform/core/logging.h"

PerformanceMonitor& PerformanceMonitor::instance()
{
    return VendorSlot<PerformanceMonitor, RecordingPerformanceMonitor>::get();
}

PerformanceMonitor* PerformanceMonitor::setInstance(PerformanceMonitor* monitor)
{
    return VendorSlot<PerformanceMonitor, RecordingPerformanceMonitor>::set(monitor);
}

void RecordingPerformanceMonitor::start(ErrorCallback frameworkError, ErrorCallback customError)
{
    record(QStringLiteral("start"));
    // A second start() replaces both callbacks; there is no call that stops the monitor again.
    _frameworkError = std::move(frameworkError);
    _customError = std::move(customError);
    _started = true;
}

void RecordingPerformanceMonitor::deliver(const ErrorCallback& callback, const QString& error, const QString& stack)
{
    // An empty callback is allowed and skipped here; calling an empty std::function would throw.
    if (!callback)
        return;
    // The callbacks are the app's own error handlers; one that throws must not take the monitor down.
    try {
        callback(error, stack);
    } catch (const std::exception& e) {
        qCWarning(lcPlatform) << "performance monitor: error callback failed:" << e.what();
    } catch (...) {
        // Catches thrown values that do not derive from std::exception and so have no text to log.
        qCWarning(lcPlatform) << "performance monitor: error callback failed";
    }
}

void RecordingPerformanceMonitor::reportZoneError(const QString& error, const QString& stack)
{
    // Recorded even before start(), when the callback is not yet called.
    record(QStringLiteral("reportZoneError"), {{QStringLiteral("error"), error}, {QStringLiteral("stack"), stack}});
    if (_started)
        deliver(_customError, error, stack);
}

bool RecordingPerformanceMonitor::reportFrameworkError(const QString& error, const QString& stack)
{
    record(QStringLiteral("reportFrameworkError"), {{QStringLiteral("error"), error}, {QStringLiteral("stack"), stack}});
    // False leaves the error to the caller's own default handling.
    if (!_started)
        return false;
    deliver(_frameworkError, error, stack);
    // True means the monitor was started, not that the handler succeeded: the answer is the same
    // when the callback is empty or threw.
    return true;
}

void RecordingPerformanceMonitor::reportCustomEvent(const QString& name, const QVariantMap& parameters)
{
    // The parameters are nested as their own JSON object, so their keys cannot clash with "name".
    record(QStringLiteral("reportCustomEvent"),
           {{QStringLiteral("name"), name}, {QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters)}});
}

void RecordingPerformanceMonitor::reportError(const QString& message, const QString& stack, const QVariantMap& metadata)
{
    record(QStringLiteral("reportError"), {{QStringLiteral("message"), message},
                                           {QStringLiteral("stack"), stack},
                                           {QStringLiteral("metadata"), QJsonObject::fromVariantMap(metadata)}});
}

void RecordingPerformanceMonitor::setUserIdentifier(const QString& id)
{
    record(QStringLiteral("setUserIdentifier"), {{QStringLiteral("id"), id}});
}

void RecordingPerformanceMonitor::setUserCrashMessage(const QString& key, const QString& value)
{
    record(QStringLiteral("setUserCrashMessage"), {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}});
}

void RecordingPerformanceMonitor::resumeEnd(const QString& className)
{
    record(QStringLiteral("resumeEnd"), {{QStringLiteral("className"), className}});
}

void RecordingPerformanceMonitor::routeEvent(const QString& event, const QString& route, const QString& previousRoute)
{
    record(QStringLiteral("routeEvent"), {{QStringLiteral("event"), event},
                                          {QStringLiteral("route"), route},
                                          {QStringLiteral("previousRoute"), previousRoute}});
}

qint64 RecordingPerformanceMonitor::startRequestTiming(const QUrl& url)
{
    // Handles count up from 1 and are not reused by this object, so a stale handle cannot hit a
    // newer request.
    const qint64 id = _nextTiming++;
    _timings.insert(id, Timing{url, Clock::instance().elapsedMs()});
    record(QStringLiteral("startRequestTiming"), {{QStringLiteral("timing"), id}, {QStringLiteral("url"), url.toString()}});
    return id;
}

void RecordingPerformanceMonitor::stopRequestTiming(qint64 timing, int status)
{
    // take() also removes the entry, so finished requests do not pile up. For an unknown or
    // already stopped handle it returns a default Timing, with start 0 and an invalid URL.
    const Timing t = _timings.take(timing);
    QJsonObject args{{QStringLiteral("timing"), timing}, {QStringLiteral("status"), status}};
    // Tells a real entry from that default. Testing the URL as well keeps a request that started
    // at clock value 0. A start at 1200 and a stop at 1450 record a durationMs of 250; an unknown
    // handle is recorded with only its number and status.
    if (t.startedAt != 0 || t.url.isValid()) {
        args.insert(QStringLiteral("url"), t.url.toString());
        args.insert(QStringLiteral("durationMs"), Clock::instance().elapsedMs() - t.startedAt);
    }
    record(QStringLiteral("stopRequestTiming"), args);
}
