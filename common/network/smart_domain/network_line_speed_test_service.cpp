/*
 * Times the lines of the shared fetcher and, in automatic mode, moves the app off a slow one. The
 * timer, connectivity reports and triggerSpeedTest all end in _performSpeedTest, where _testing
 * lets one run through at a time. Its probes fill _samples, whose averages are written into the
 * fetcher's lineList before _checkAndSwitchIfNeeded looks for a better line. Coroutines can
 * outlive the service, so those that touch members after a wait first look at their own copy of
 * _alive.
 */
#include "common/network/smart_domain/network_line_speed_test_service.h"

#include "common/base/error_zone.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/network_ping.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/instance_slot.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/vendors/connectivity/connectivity.h"

#include <vector>

namespace {
const QString kClass = QStringLiteral("NetworkLineSpeedTestService");
} // namespace

NetworkLineSpeedTestService& NetworkLineSpeedTestService::instance()
{
    return lastingSlotInstance<NetworkLineSpeedTestService>([] { return new NetworkLineSpeedTestService(); });
}

// Empties the slot before the destructor runs, so the next instance() builds a fresh service that
// reads the stored mode again. Without an instance, delete gets null and does nothing.
void NetworkLineSpeedTestService::resetForTest()
{
    delete std::exchange(lastingInstanceSlot<NetworkLineSpeedTestService>(), nullptr);
}

// Coroutines still waiting share this flag, so they can read it after the members are gone.
NetworkLineSpeedTestService::~NetworkLineSpeedTestService()
{
    *_alive = false;
}

NetworkLineSpeedTestService::NetworkLineSpeedTestService()
{
    const QString stored = KeyValueStorage::instance().getString(switchModeKey, lineSwitchModeName(LineSwitchMode::automatic), true);
    _mode = stored == lineSwitchModeName(LineSwitchMode::automatic) ? LineSwitchMode::automatic : LineSwitchMode::manual;
}

// Completes without waiting for the first test, which runs detached; isTesting() or
// latencyUpdatedStream tells when that one is over.
QCoro::Task<> NetworkLineSpeedTestService::init()
{
    _startNetworkMonitoring();
    _startPeriodicTest();
    logger.d(kClass + QStringLiteral(" initialized"));
    co_return;
}

void NetworkLineSpeedTestService::_startPeriodicTest()
{
    _periodic.cancel();
    _periodic = Timer::periodic(periodMs, [this]() {
        if (!_testing)
            AppErrorZone::run(_performSpeedTest());
    });
    AppErrorZone::run(_performSpeedTest());
}

QCoro::Task<> NetworkLineSpeedTestService::triggerSpeedTest()
{
    co_await _performSpeedTest();
}

void NetworkLineSpeedTestService::switchToManualMode()
{
    _mode = LineSwitchMode::manual;
    KeyValueStorage::instance().putString(switchModeKey, lineSwitchModeName(_mode), true);
    MvtLog::logBusiness(kClass + QStringLiteral(" switchToManualMode"));
}

void NetworkLineSpeedTestService::switchToAutomaticMode()
{
    _mode = LineSwitchMode::automatic;
    KeyValueStorage::instance().putString(switchModeKey, lineSwitchModeName(_mode), true);
    // The check logs before the mode's own line below, an order smart_domain_test relies on.
    _checkAndSwitchIfNeeded();
    MvtLog::logBusiness(kClass + QStringLiteral(" switchToAutomaticMode"));
}

void NetworkLineSpeedTestService::_onConnectivityReport(const QStringList& kinds)
{
    if (kinds.isEmpty() || kinds.contains(QStringLiteral("none")))
        return;
    AppErrorZone::run(_onNetworkChanged(kinds.first()));
}

QCoro::Task<> NetworkLineSpeedTestService::_onNetworkChanged(QString kind)
{
    MvtLog::logBusiness(kClass + QStringLiteral(" _onNetworkChanged: ") + kind);
    // Manual mode skips this extra test; the periodic one goes on.
    if (_mode == LineSwitchMode::automatic)
        co_await _performSpeedTestAndSwitch();
}

QCoro::Task<> NetworkLineSpeedTestService::_performSpeedTestAndSwitch()
{
    const auto alive = _alive;
    // Returns at once when a test is already running; the check below then works with the
    // latencies known so far.
    co_await _performSpeedTest();
    if (!*alive)
        co_return;
    // Read again, since the mode may have become manual while the probes ran.
    if (_mode == LineSwitchMode::automatic)
        _checkAndSwitchIfNeeded();
}

QCoro::Task<> NetworkLineSpeedTestService::_performSpeedTest()
{
    if (_testing)
        co_return;
    _testing = true;
    auto& fetcher = SpeedTestDomainManager::instance().fetcher();
    const QList<NetworkLine> lines = fetcher.lineList;
    if (lines.isEmpty()) {
        _testing = false;
        co_return;
    }
    logger.d(QStringLiteral("Starting speed test for %1 lines, %2 times per line").arg(lines.size()).arg(probesPerLine));

    std::vector<QCoro::Task<>> probes;
    probes.reserve(size_t(lines.size()) * probesPerLine);
    for (const NetworkLine& line : lines) {
        // QCoro tasks start when called, so three lines put 15 probes under way before the first
        // is awaited; the loop below only waits for them to finish.
        for (int i = 0; i < probesPerLine; ++i)
            probes.push_back(_singleTestAndRecord(line));
    }
    const auto alive = _alive;
    for (auto& probe : probes)
        co_await std::move(probe);
    // The service may have been torn down while the probes ran.
    if (!*alive)
        co_return;

    // The list may have been replaced meanwhile; latencies go to the entries of the list in use.
    QHash<NetworkLine, int> result;
    for (NetworkLine& line : fetcher.lineList) {
        // Lines compare by endpoints, so samples taken under the copied list are found again here.
        // An entry without samples keeps the latency it has.
        const QList<int> recorded = _samples.value(line);
        if (recorded.isEmpty())
            continue;
        qint64 sum = 0;
        for (int s : recorded)
            sum += s;
        // Whole-number division drops the fraction: 30, 31, 31, 30, 30 sum to 152 and give 30.
        const int average = int(sum / recorded.size());
        line.latency = average;
        result.insert(line, average);
        logger.d(QStringLiteral("Line %1 average latency: %2ms (%3 samples)")
                     .arg(line.appBaseUrl())
                     .arg(average)
                     .arg(recorded.size()));
    }
    if (!result.isEmpty())
        latencyUpdatedStream.add(result);
    if (_mode == LineSwitchMode::automatic)
        _checkAndSwitchIfNeeded();
    // Cleared last, so no other test starts while the averages are published and the switch is
    // made.
    _testing = false;
}

QCoro::Task<> NetworkLineSpeedTestService::_singleTestAndRecord(NetworkLine line)
{
    const auto alive = _alive;
    const int latency = co_await _singleTest(line);
    // A probe that threw answers -1 and leaves no sample. An answer other than 200 comes as 5000
    // and is recorded, which ranks the line low.
    if (!*alive || latency <= 0)
        co_return;
    QList<int>& recorded = _samples[line];
    recorded.append(latency);
    // Five new samples push out the previous five; a probe that left none lets an older sample
    // stay in the average.
    while (recorded.size() > probesPerLine)
        recorded.removeFirst();
}

QCoro::Task<int> NetworkLineSpeedTestService::_singleTest(NetworkLine line)
{
    // The whole probe is bounded; running out counts as 3000 ms.
    auto token = CancelToken::create();
    auto bounded = std::make_shared<bool>(false);
    Timer bound = Timer::singleShot(probeBoundMs, [token, bounded]() {
        *bounded = true;
        token->cancel(QStringLiteral("probe bound"));
    });
    try {
        const int latency = co_await getRequestUrlLatency(line.appBaseUrl() + QStringLiteral("/serverStatus"), token);
        // A cancelled probe reports 5000; the flag, set before the cancel, turns that into 3000.
        co_return *bounded ? int(probeBoundMs) : latency;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Speed test failed for %1: %2").arg(line.appBaseUrl(), QString::fromUtf8(e.what())));
        co_return -1;
    }
}

std::optional<NetworkLine> NetworkLineSpeedTestService::_findBestLine() const
{
    std::optional<NetworkLine> best;
    for (const NetworkLine& line : SpeedTestDomainManager::instance().fetcher().lineList) {
        if (!line.latency || *line.latency < 1)
            continue;
        // Strictly less, so the earlier of two equal lines stays: 900, 100, 100 picks the second
        // entry.
        if (!best || *line.latency < *best->latency)
            best = line;
    }
    return best;
}

void NetworkLineSpeedTestService::_checkAndSwitchIfNeeded()
{
    const NetworkLine current = SpeedTestDomainManager::instance().fetcher().currentLine;
    // 500 is still good enough and 501 is not; a current line without a latency counts as slow.
    if (current.latency && *current.latency <= slowLatencyMs)
        return;
    const std::optional<NetworkLine> best = _findBestLine();
    // Equality ignores the latency, so an unmeasured current record is not switched to itself when
    // its line is the fastest.
    if (!best || *best == current)
        return;
    const auto text = [](const NetworkLine& l) {
        return l.latency ? QString::number(*l.latency) : QStringLiteral("null");
    };
    MvtLog::logBusiness(kClass + QStringLiteral(" _checkAndSwitchIfNeeded: ") + current.appBaseUrl() + QStringLiteral(" (") +
                        text(current) + QStringLiteral("ms) to ") + best->appBaseUrl() + QStringLiteral(" (") + text(*best) +
                        QStringLiteral("ms)"));
    _switchToLine(*best);
}

void NetworkLineSpeedTestService::_switchToLine(const NetworkLine& line)
{
    SpeedTestDomainManager::instance().switchNewLine(line);
    lineChangedStream.add(line);
}

namespace {
QStringList kindNames(const ConnectivityKinds& kinds)
{
    QStringList names;
    for (ConnectivityKind k : kinds)
        names << connectivityKindName(k);
    return names;
}
} // namespace

void NetworkLineSpeedTestService::_startNetworkMonitoring()
{
    Connectivity& source = Connectivity::instance();
    _connectivity = Subscription(QObject::connect(&source, &Connectivity::connectivityChanged,
                                                  [this](const ConnectivityKinds& kinds) { _onConnectivityReport(kindNames(kinds)); }));
    // The current state counts as a report too.
    QCoro::connect(source.checkConnectivity(), &source, [this, alive = _alive](const ConnectivityKinds& kinds) {
        // The callback is tied to source rather than to this service, so it can arrive after the
        // service is gone.
        if (*alive)
            _onConnectivityReport(kindNames(kinds));
    });
}
