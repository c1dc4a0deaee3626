#pragma once
// The performance-monitoring agent the host starts before the application object exists. The
// desktop has no agent of the monitoring service; the local one records the calls it is given (the
// application key stays in memory: it never reaches a log or a file).
#include "platform/vendors/recording/recording_vendor.h"

#include <QJsonValue>
#include <QString>

class PerformanceAgent
{
public:
    virtual ~PerformanceAgent() = default;

    /// Monitoring modules, one bit each: 1 network requests, 2 screens and launch, 4 crashes.
    virtual void setStartOption(int option) = 0;
    /// "host:port", without a scheme.
    virtual void setCollectorAddress(const QString& address) = 0;
    /// On: the launch measurement ends at the app's launch-finished report, not at the first screen.
    virtual void setCustomLaunchEnd(bool on) = 0;
    virtual void startWithAppKey(const QString& appKey, const QString& channel) = 0;

    static PerformanceAgent& instance();
    static PerformanceAgent* setInstance(PerformanceAgent* agent);
};

class RecordingPerformanceAgent : public PerformanceAgent, public RecordingVendor
{
public:
    RecordingPerformanceAgent() : RecordingVendor(QStringLiteral("performance_agent")) {}

    void setStartOption(int option) override;
    void setCollectorAddress(const QString& address) override;
    void setCustomLaunchEnd(bool on) override;
    void startWithAppKey(const QString& appKey, const QString& channel) override;

    bool isStarted() const { return _started; }
    const QString& appKey() const { return _appKey; }

private:
    bool _started = false;
    QString _appKey;
};

/// The modules the host starts with: network requests, screens and launch, crashes.
inline constexpr int kPerformanceAgentStartOption = 7;

/// The channel label from the "TingyunChannel" entry: its text, or "Unknown" when it is missing or
/// is not text.
QString performanceAgentChannelLabel(const QJsonValue& entry);

/// The process-wide channel label, written once by startPerformanceAgent.
const QString& performanceAgentChannel();

/// Configures and starts the agent from the build settings: start option, collector address,
/// custom launch end, then the start with the application key and the channel label.
void startPerformanceAgent(PerformanceAgent& agent);
