/*
 * Gathers device and app facts asynchronously and mirrors the state of the speed-test manager for
 * the page. onInit() copies the manager's lines, current line and mode, then starts one coroutine
 * per group of facts; each fills its field and emits infoChanged() when its answer arrives. Line
 * data takes another path: stream listeners and the user's taps update _lines, _currentLine and
 * _switchMode, and linesChanged() makes QML read the derived list again. The listeners must be in
 * place before the first speed test is triggered.
 */
#include "features/account/preference/network_status_controller.h"

#include "common/config/flavors.h"
#include "common/base/page_controller_binding.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/smart_domain/speed_test_network_line_fetcher.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/language_utils.h"
#include "common/utils/localized_string.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/account_flow.h"
#include "platform/vendors/device_info/device_info.h"

#include <QNetworkInformation>
#include <QPointer>

namespace {

const bool kNetworkStatusControllerRegistered = PageControllerRegistry::add<NetworkStatusController>([] { return new NetworkStatusController(); });

// Compares the four hosts and leaves out name and latency, so a line still matches its copy after
// one of them has been measured.
bool sameLine(const NetworkLine& a, const NetworkLine& b)
{
    return a.mainHost == b.mainHost && a.spotWs == b.spotWs && a.futureWs == b.futureWs &&
           a.eventContractWs == b.eventContractWs;
}

} // namespace

NetworkStatusController::NetworkStatusController(QObject* parent) : BaseController(parent)
{
    // The display name is optional; a missing or empty one shows as "-".
    const LanguageModel lang = PreferenceUtil::getCurrentLanguage();
    _language = lang.displayName && !lang.displayName->isEmpty() ? *lang.displayName : QStringLiteral("-");
}

void NetworkStatusController::onInit()
{
    BaseController::onInit();
    auto& manager = SpeedTestDomainManager::instance();
    _lines = manager.fetcher().lineList;
    _currentLine = manager.fetcher().currentLine;
    _switchMode = manager.switcher().mode();
    // instance() is null when no network information backend has been loaded; the type then stays
    // "-". The same happens for a medium such as Ethernet, unless the device is disconnected.
    if (const QNetworkInformation* info = QNetworkInformation::instance()) {
        switch (info->transportMedium()) {
        case QNetworkInformation::TransportMedium::WiFi:
            _networkType = QStringLiteral("WIFI");
            break;
        case QNetworkInformation::TransportMedium::Cellular:
            _networkType = QStringLiteral("Mobile");
            break;
        default:
            if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
                _networkType = lt(QStringLiteral("network_none_connection"));
            break;
        }
    }
    account_flow::start(_initVersion());
    account_flow::start(_initOSVersion());
    account_flow::start(_initDeviceInfo());
    account_flow::start(_initExternalIp());
    // Has to come before detectLineSpeed(). A QCoro task runs at once up to its first suspension,
    // so the three stream listeners are attached when this call returns and can receive the
    // results of the test started next.
    account_flow::start(_initNetworkLineChanged());
    detectLineSpeed();
}

QString NetworkStatusController::latencyText(int latency)
{
    // Only the exact value 5000 reads as a timeout: 4999 gives "4999ms".
    if (latency == 5000)
        return lt(QStringLiteral("network_connection_time_out"));
    return QString::number(latency) + QStringLiteral("ms");
}

QCoro::Task<> NetworkStatusController::_initVersion()
{
    // The page can be closed while the answer is pending. The QPointer, taken before the wait,
    // turns null when the controller is destroyed, and the check after the wait keeps the
    // coroutine from writing to a dead object. The other loaders follow the same pattern.
    QPointer<NetworkStatusController> self(this);
    const QString name = co_await CommonUtil::getAppVersionName();
    if (!self)
        co_return;
    _version = name + QStringLiteral("(patch0429)");
    Q_EMIT infoChanged();
}

QCoro::Task<> NetworkStatusController::_initOSVersion()
{
    QPointer<NetworkStatusController> self(this);
    const DeviceInfoData data = co_await DeviceInfo::instance().deviceInfo();
    if (!self)
        co_return;
    // The system's own name: this build runs on more than one kind of device.
    _osVersion = (data.systemName + QLatin1Char(' ') + data.systemVersion).trimmed();
    if (_osVersion.isEmpty())
        _osVersion = QStringLiteral("-");
    Q_EMIT infoChanged();
}

QCoro::Task<> NetworkStatusController::_initDeviceInfo()
{
    QPointer<NetworkStatusController> self(this);
    const DeviceInfoData data = co_await DeviceInfo::instance().deviceInfo();
    if (!self)
        co_return;
    _deviceModel = data.utsname.machine.isEmpty() ? QStringLiteral("-") : data.utsname.machine;
    Q_EMIT infoChanged();
}

QCoro::Task<> NetworkStatusController::_initExternalIp()
{
    QPointer<NetworkStatusController> self(this);
    const QString ip = co_await CommonUtil::getExternalIp();
    if (!self)
        co_return;
    _externalIp = ip.isEmpty() ? QStringLiteral("-") : ip;
    Q_EMIT infoChanged();
}

QCoro::Task<> NetworkStatusController::_initNetworkLineChanged()
{
    QPointer<NetworkStatusController> self(this);
    auto& manager = SpeedTestDomainManager::instance();
    addStremSub(manager.networkLineStream().listen([this](const NetworkLine& line) {
        _currentLine = line;
        Q_EMIT linesChanged();
    }));
    addStremSub(manager.latencyUpdatedStream().listen([this](const QHash<NetworkLine, int>& latencies) {
        applyLatencies(latencies);
    }));
    addStremSub(manager.lineChangedStream().listen([this](const NetworkLine& line) {
        _currentLine = line;
        // The mode is read again along with the line, so isAutomatic() and the marked row agree
        // with the switcher after a change made outside this page.
        _switchMode = SpeedTestDomainManager::instance().switcher().mode();
        Q_EMIT linesChanged();
    }));
    const QString id = co_await DeviceUtils::getDeviceId();
    if (!self)
        co_return;
    _deviceId = id.isEmpty() ? QStringLiteral("-") : id;
    Q_EMIT infoChanged();
}

// Matches lines by app host, not by hash key equality, and gives the latency to every listed line
// with that host. Lines without a result keep what they had. The signal is sent once, after all
// updates.
void NetworkStatusController::applyLatencies(const QHash<NetworkLine, int>& latencies)
{
    for (auto it = latencies.cbegin(); it != latencies.cend(); ++it) {
        for (NetworkLine& line : _lines) {
            if (line.appHost() == it.key().appHost())
                line.latency = it.value();
        }
    }
    Q_EMIT linesChanged();
}

QVariantList NetworkStatusController::linesForQml() const
{
    QVariantList out;
    for (qsizetype i = 0; i < _lines.size(); ++i) {
        const NetworkLine& line = _lines.at(i);
        // In automatic mode no row is marked; a row is marked only when the user has pinned a
        // line.
        const bool on = !isAutomatic() && line.name == _currentLine.name;
        // The shown name comes from the position, so index 0 is "Line1" whatever the line's own
        // name is.
        out.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("Line%1").arg(i + 1)},
                               {QStringLiteral("measured"), line.latency.has_value()},
                               {QStringLiteral("latencyText"), line.latency ? latencyText(*line.latency) : QString()},
                               {QStringLiteral("slow"), line.latency && isSlowLatency(*line.latency)},
                               {QStringLiteral("on"), on}});
    }
    return out;
}

int NetworkStatusController::currentLineNumber() const
{
    for (qsizetype i = 0; i < _lines.size(); ++i) {
        if (sameLine(_lines.at(i), _currentLine))
            return int(i) + 1;
    }
    return 1;
}

bool NetworkStatusController::isQaFlavor() const
{
    return F::currentFlavor == Flavor::qa;
}

// Clears the old figures first, so each row reads as unmeasured until applyLatencies() brings a
// new result.
void NetworkStatusController::detectLineSpeed()
{
    for (NetworkLine& line : _lines)
        line.latency.reset();
    Q_EMIT linesChanged();
    account_flow::start(SpeedTestDomainManager::instance().triggerSpeedTest());
}

// Takes a 0-based row and ignores one out of range. Tapping the line already pinned does nothing,
// but tapping the current line in automatic mode goes on and pins it.
void NetworkStatusController::manualSwitchLine(int index)
{
    if (index < 0 || index >= _lines.size())
        return;
    const NetworkLine line = _lines.at(index);
    if (!isAutomatic() && line.name == _currentLine.name)
        return;
    _switchMode = LineSwitchMode::manual;
    auto& manager = SpeedTestDomainManager::instance();
    // The manager's mode changes before the line does, so a line-changed listener that reads the
    // mode during the switch finds manual and does not set the page back to automatic.
    manager.changeSwitchMode(LineSwitchMode::manual);
    _currentLine = line;
    manager.switchLine(line);
    Q_EMIT linesChanged();
}

void NetworkStatusController::switchToAutomatic()
{
    if (isAutomatic())
        return;
    _switchMode = LineSwitchMode::automatic;
    SpeedTestDomainManager::instance().changeSwitchMode(LineSwitchMode::automatic);
    Q_EMIT linesChanged();
    // Returning to automatic also starts a new measurement, which blanks the figures on show.
    detectLineSpeed();
}

void NetworkStatusController::copyDeviceId()
{
    CommonUtil::copyWithNotice(_deviceId, LocalizedString::local(lt(QStringLiteral("tips_copied_successful")), QStringLiteral("copy_success")));
}

void NetworkStatusController::showLineHost(int index)
{
    if (isQaFlavor() && index >= 0 && index < _lines.size())
        CommonSnackBar::showInfo(_lines.at(index).appHost());
}
