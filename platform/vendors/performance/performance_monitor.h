#pragma once
// The performance monitor's in-app side. The host starts the native agent; the app starts the
// in-app hooks once its first frame is out, handing over two error callbacks, and from then on
// feeds it events, errors, the current page, the user and request timings. Nothing here fails to
// the caller.
#include "platform/vendors/recording/recording_vendor.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class PerformanceMonitor
{
public:
    using ErrorCallback = std::function<void(const QString& error, const QString& stack)>;

    virtual ~PerformanceMonitor() = default;

    /// Starts the in-app hooks. `frameworkError` receives errors of the UI toolkit's build, layout
    /// and paint; `customError` receives the errors passed to reportZoneError().
    virtual void start(ErrorCallback frameworkError, ErrorCallback customError) = 0;
    virtual bool isStarted() const = 0;

    /// An error that escaped the app's guarded zone. Before start() it is dropped; afterwards it goes
    /// to the `customError` callback.
    virtual void reportZoneError(const QString& error, const QString& stack) = 0;
    /// An error of the UI toolkit. True when the monitor took it (after start()), so the caller's own
    /// default handling is skipped.
    virtual bool reportFrameworkError(const QString& error, const QString& stack) = 0;

    virtual void reportCustomEvent(const QString& name, const QVariantMap& parameters) = 0;
    virtual void reportError(const QString& message, const QString& stack, const QVariantMap& metadata) = 0;
    virtual void setUserIdentifier(const QString& id) = 0;
    /// A key-value note attached to later crash reports ("current_page").
    virtual void setUserCrashMessage(const QString& key, const QString& value) = 0;
    /// The app's root was built again after a resume (or at launch).
    virtual void resumeEnd(const QString& className) = 0;
    /// Navigator events: "didPush", "didPop", "didReplace", "didRemove".
    virtual void routeEvent(const QString& event, const QString& route, const QString& previousRoute) = 0;

    /// Starts timing one web request; the handle goes back to stopRequestTiming.
    virtual qint64 startRequestTiming(const QUrl& url) = 0;
    /// `status` is the HTTP status, or -1 when the request failed without one.
    virtual void stopRequestTiming(qint64 timing, int status) = 0;

    static PerformanceMonitor& instance();
    static PerformanceMonitor* setInstance(PerformanceMonitor* monitor);
};

class RecordingPerformanceMonitor : public PerformanceMonitor, public RecordingVendor
{
public:
    RecordingPerformanceMonitor() : RecordingVendor(QStringLiteral("performance")) {}

    void start(ErrorCallback frameworkError, ErrorCallback customError) override;
    bool isStarted() const override { return _started; }
    void reportZoneError(const QString& error, const QString& stack) override;
    bool reportFrameworkError(const QString& error, const QString& stack) override;
    void reportCustomEvent(const QString& name, const QVariantMap& parameters) override;
    void reportError(const QString& message, const QString& stack, const QVariantMap& metadata) override;
    void setUserIdentifier(const QString& id) override;
    void setUserCrashMessage(const QString& key, const QString& value) override;
    void resumeEnd(const QString& className) override;
    void routeEvent(const QString& event, const QString& route, const QString& previousRoute) override;
    qint64 startRequestTiming(const QUrl& url) override;
    void stopRequestTiming(qint64 timing, int status) override;

private:
    void deliver(const ErrorCallback& callback, const QString& error, const QString& stack);

    bool _started = false;
    ErrorCallback _frameworkError;
    ErrorCallback _customError;
    qint64 _nextTiming = 1;
    struct Timing
    {
        QUrl url;
        qint64 startedAt = 0;
    };
    QHash<qint64, Timing> _timings;
};
