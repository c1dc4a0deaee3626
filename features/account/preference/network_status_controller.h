#pragma once
// The network status page ("/preference/networkStatus"): facts for support (version, language,
// system, device, network type, public IP, device id) and the network lines with their measured
// latency, the automatic mode and a line pinned by hand.
#include "common/base/base_controller.h"
#include "common/network/smart_domain/network_line.h"
#include "common/network/smart_domain/network_line_switcher.h"

#include <QVariantList>

class NetworkStatusController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY infoChanged)
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion NOTIFY infoChanged)
    Q_PROPERTY(QString deviceModel READ deviceModel NOTIFY infoChanged)
    Q_PROPERTY(QString networkType READ networkType NOTIFY infoChanged)
    Q_PROPERTY(QString externalIp READ externalIp NOTIFY infoChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY infoChanged)
    Q_PROPERTY(QVariantList lines READ linesForQml NOTIFY linesChanged)
    Q_PROPERTY(bool isAutomatic READ isAutomatic NOTIFY linesChanged)
    Q_PROPERTY(int currentLineNumber READ currentLineNumber NOTIFY linesChanged)
    Q_PROPERTY(bool isQaFlavor READ isQaFlavor CONSTANT)

public:
    explicit NetworkStatusController(QObject* parent = nullptr);

    void onInit() override;

    /// "Connection Timeout" for 5000, else "<n>ms".
    static QString latencyText(int latency);
    /// 3000 ms and more reads as slow (red).
    static bool isSlowLatency(int latency) { return latency >= 3000; }

    QString version() const { return _version; }
    QString language() const { return _language; }
    QString osVersion() const { return _osVersion; }
    QString deviceModel() const { return _deviceModel; }
    QString networkType() const { return _networkType; }
    QString externalIp() const { return _externalIp; }
    QString deviceId() const { return _deviceId; }
    const QList<NetworkLine>& lines() const { return _lines; }
    QVariantList linesForQml() const;
    LineSwitchMode switchMode() const { return _switchMode; }
    const NetworkLine& currentLine() const { return _currentLine; }
    bool isAutomatic() const { return _switchMode == LineSwitchMode::automatic; }
    /// 1-based position of the current line; 1 when it is not listed.
    int currentLineNumber() const;
    bool isQaFlavor() const;

    Q_INVOKABLE void detectLineSpeed();
    Q_INVOKABLE void manualSwitchLine(int index);
    Q_INVOKABLE void switchToAutomatic();
    Q_INVOKABLE void copyDeviceId();
    Q_INVOKABLE void showLineHost(int index);

    /// Applies a speed test's averages to the listed lines.
    void applyLatencies(const QHash<NetworkLine, int>& latencies);

Q_SIGNALS:
    void infoChanged();
    void linesChanged();

private:
    QCoro::Task<> _initVersion();
    QCoro::Task<> _initOSVersion();
    QCoro::Task<> _initDeviceInfo();
    QCoro::Task<> _initExternalIp();
    QCoro::Task<> _initNetworkLineChanged();

    QString _version = QStringLiteral("-");
    QString _language = QStringLiteral("-");
    QString _osVersion = QStringLiteral("-");
    QString _deviceModel = QStringLiteral("-");
    QString _networkType = QStringLiteral("-");
    QString _externalIp = QStringLiteral("-");
    QString _deviceId = QStringLiteral("-");
    QList<NetworkLine> _lines;
    LineSwitchMode _switchMode = LineSwitchMode::automatic;
    NetworkLine _currentLine;
};
