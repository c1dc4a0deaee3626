#pragma once
// Measures every line of the line list (5 probes of "/serverStatus" per line, all at once) at
// start, every 30 s, on connectivity changes and on demand, publishes the averages, and in
// automatic mode moves to the fastest line when the current one is slow (over 500 ms or not yet
// measured). In manual mode it keeps measuring but never switches.
#include "common/network/smart_domain/network_line.h"
#include "platform/core/clock.h"
#include "platform/get/subject.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <optional>

class NetworkLineSpeedTestService
{
public:
    static inline const QString switchModeKey = QStringLiteral("local.network.line.speed.switch.mode");
    static constexpr int probesPerLine = 5;
    static constexpr qint64 periodMs = 30'000;
    static constexpr qint64 probeBoundMs = 3000;
    static constexpr int slowLatencyMs = 500;

    static NetworkLineSpeedTestService& instance();

    /// Starts connectivity monitoring and the periodic test (which runs one test at once).
    QCoro::Task<> init();
    /// Runs one test and completes when it is done (at once when a test is already running).
    QCoro::Task<> triggerSpeedTest();
    void switchToManualMode();
    /// Also runs the switch check at once with the latencies known so far.
    void switchToAutomaticMode();
    LineSwitchMode mode() const { return _mode; }
    bool isTesting() const { return _testing; }

    /// Lines chosen by the automatic switch.
    PublishSubject<NetworkLine> lineChangedStream;
    /// The averages of each finished test.
    PublishSubject<QHash<NetworkLine, int>> latencyUpdatedStream;

    /// The recorded samples of a line (at most five, oldest first).
    QList<int> samples(const NetworkLine& line) const { return _samples.value(line); }

    QCoro::Task<> _performSpeedTest();
    void _checkAndSwitchIfNeeded();
    std::optional<NetworkLine> _findBestLine() const;
    /// The connectivity kinds of one report (their names: "wifi", "mobile", "none", ...).
    void _onConnectivityReport(const QStringList& kinds);

    static void resetForTest();
    ~NetworkLineSpeedTestService();

private:
    NetworkLineSpeedTestService();
    void _startPeriodicTest();
    void _startNetworkMonitoring();
    QCoro::Task<> _onNetworkChanged(QString kind);
    QCoro::Task<> _performSpeedTestAndSwitch();
    QCoro::Task<> _singleTestAndRecord(NetworkLine line);
    QCoro::Task<int> _singleTest(NetworkLine line);
    void _switchToLine(const NetworkLine& line);

    Timer _periodic;
    bool _testing = false;
    QHash<NetworkLine, QList<int>> _samples;
    LineSwitchMode _mode = LineSwitchMode::automatic;
    Subscription _connectivity;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
