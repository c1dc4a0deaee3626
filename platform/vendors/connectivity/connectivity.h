#pragma once
// Network connectivity as the phone reports it: a list of link kinds, {none} when offline, and a
// signal on every change.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

enum class ConnectivityKind { none, wifi, mobile, ethernet, vpn, bluetooth, other };
using ConnectivityKinds = QList<ConnectivityKind>;

QString connectivityKindName(ConnectivityKind kind);

class Connectivity : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<ConnectivityKinds> checkConnectivity() = 0;

    static Connectivity& instance();
    static Connectivity* setInstance(Connectivity* connectivity);

Q_SIGNALS:
    void connectivityChanged(const ConnectivityKinds& kinds);
};

/// Connectivity set by hand: Wi-Fi until a test says otherwise.
class RecordingConnectivity : public Connectivity, public RecordingVendor
{
    Q_OBJECT
public:
    RecordingConnectivity();

    QCoro::Task<ConnectivityKinds> checkConnectivity() override;

    /// Test hook: the links from now on; signals a change when they differ.
    void setKinds(const ConnectivityKinds& kinds);
    ConnectivityKinds kinds() const { return _kinds; }

private:
    ConnectivityKinds _kinds{ConnectivityKind::wifi};
};

/// The desktop's network state through QNetworkInformation. A desktop's wired or unknown link is
/// reported as Wi-Fi: the app knows only phone links and would log an online desktop as "none".
/// Without a usable backend the link is taken to be Wi-Fi.
class SystemConnectivity : public Connectivity
{
    Q_OBJECT
public:
    explicit SystemConnectivity(QObject* parent = nullptr);

    QCoro::Task<ConnectivityKinds> checkConnectivity() override;
    ConnectivityKinds current() const;

private:
    void refresh();

    bool _backend = false;
    ConnectivityKinds _last;
};
