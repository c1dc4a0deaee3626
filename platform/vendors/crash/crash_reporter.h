#pragma once
// The crash reporter: started once at start-up, then fed non-fatal errors. Its operations complete
// normally whatever happens inside the SDK.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

class CrashReporter
{
public:
    virtual ~CrashReporter() = default;

    /// Starts the vendor's default app (shared with analytics).
    virtual QCoro::Task<> initialize() = 0;
    virtual QCoro::Task<> setCollectionEnabled(bool enabled) = 0;
    virtual void recordError(const QString& error, const QString& stack, bool fatal = false,
                             const QJsonObject& information = {}) = 0;

    static CrashReporter& instance();
    static CrashReporter* setInstance(CrashReporter* reporter);
};

class RecordingCrashReporter : public CrashReporter, public RecordingVendor
{
public:
    RecordingCrashReporter() : RecordingVendor(QStringLiteral("crash")) {}

    QCoro::Task<> initialize() override;
    QCoro::Task<> setCollectionEnabled(bool enabled) override;
    void recordError(const QString& error, const QString& stack, bool fatal = false,
                     const QJsonObject& information = {}) override;

    bool initialized() const { return _initialized; }
    bool collectionEnabled() const { return _collectionEnabled; }

private:
    bool _initialized = false;
    bool _collectionEnabled = false;
};
