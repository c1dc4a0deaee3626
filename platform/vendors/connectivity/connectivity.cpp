/*
 * Answers which kind of link is up and signals when that answer changes. The recording class holds
 * a list set by hand; the system class works its list out from Qt's network information on each
 * request. Both compare with the last known list before they signal, so listeners hear about
 * changes and not about repeats.
 */
#include "platform/vendors/connectivity/connectivity.h"

#include "platform/core/property_update.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkInformation>
#include <utility>

namespace {

QJsonArray kindsJson(const ConnectivityKinds& kinds)
{
    QJsonArray a;
    for (ConnectivityKind k : kinds)
        a.append(connectivityKindName(k));
    return a;
}

// This Qt's only back end on Linux asks the network manager over the system bus. Without a bus
// nobody can answer, and asking still loads every back-end plug-in with its libraries and waits
// for the bus connection to fail: milliseconds on the UI thread at every start.
bool mayHaveBackend()
{
#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // One sign of a bus is enough: an address in the environment, or a socket at either usual
    // path.
    return !qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") ||
           QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
           QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
#else
    return true;
#endif
}

} // namespace

QString connectivityKindName(ConnectivityKind kind)
{
    switch (kind) {
    case ConnectivityKind::none: return QStringLiteral("none");
    case ConnectivityKind::wifi: return QStringLiteral("wifi");
    case ConnectivityKind::mobile: return QStringLiteral("mobile");
    case ConnectivityKind::ethernet: return QStringLiteral("ethernet");
    case ConnectivityKind::vpn: return QStringLiteral("vpn");
    case ConnectivityKind::bluetooth: return QStringLiteral("bluetooth");
    case ConnectivityKind::other: return QStringLiteral("other");
    }
    // Reached only by a value outside the enum. Having no default case lets a compiler warn when a
    // new kind lacks a name.
    return {};
}

Connectivity& Connectivity::instance()
{
    return VendorSlot<Connectivity, RecordingConnectivity>::get();
}

Connectivity* Connectivity::setInstance(Connectivity* connectivity)
{
    return VendorSlot<Connectivity, RecordingConnectivity>::set(connectivity);
}

// ---- RecordingConnectivity ----------------------------------------------------------------------

RecordingConnectivity::RecordingConnectivity() : RecordingVendor(QStringLiteral("connectivity")) {}

QCoro::Task<ConnectivityKinds> RecordingConnectivity::checkConnectivity()
{
    record(QStringLiteral("checkConnectivity"), {{QStringLiteral("result"), kindsJson(_kinds)}});
    // std::as_const: QCoro 0.8 moves out of a non-const lvalue handed to co_return.
    co_return std::as_const(_kinds);
}

void RecordingConnectivity::setKinds(const ConnectivityKinds& kinds)
{
    // Offline has a single form here: an empty list becomes {none}, so setting {} after {none}
    // counts as no change and signals nothing.
    const ConnectivityKinds next = kinds.isEmpty() ? ConnectivityKinds{ConnectivityKind::none} : kinds;
    if (!assignIfChanged(_kinds, next))
        return;
    record(QStringLiteral("connectivityChanged"), {{QStringLiteral("kinds"), kindsJson(_kinds)}});
    Q_EMIT connectivityChanged(_kinds);
}

// ---- SystemConnectivity -------------------------------------------------------------------------

SystemConnectivity::SystemConnectivity(QObject* parent) : Connectivity(parent)
{
    // The order matters: a back end already loaded in the process is used as it is, the cheap bus
    // check comes before the costly load, and the instance is looked up again after loading.
    _backend = QNetworkInformation::instance()
        || (mayHaveBackend() && QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance());
    if (_backend) {
        QNetworkInformation* info = QNetworkInformation::instance();
        // Both signals lead to refresh() because current() depends on both values; if one network
        // change fires both, the second finds the list unchanged and stays silent.
        connect(info, &QNetworkInformation::reachabilityChanged, this, &SystemConnectivity::refresh);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &SystemConnectivity::refresh);
    }
    // The starting point for refresh(). Left empty, it would make the first notice look like a
    // change even with the same link.
    _last = current();
}

ConnectivityKinds SystemConnectivity::current() const
{
    // Must stay ahead of the lines below, which use the instance without a null check.
    if (!_backend)
        return {ConnectivityKind::wifi};
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Reachability outranks the medium, and only Disconnected counts as offline: a link that
    // reaches just the local site over Ethernet still gives {wifi}.
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        return {ConnectivityKind::none};
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Cellular:
        return {ConnectivityKind::mobile};
    case QNetworkInformation::TransportMedium::Bluetooth:
        return {ConnectivityKind::bluetooth};
    default:
        return {ConnectivityKind::wifi};
    }
}

void SystemConnectivity::refresh()
{
    const ConnectivityKinds now = current();
    if (assignIfChanged(_last, now))
        Q_EMIT connectivityChanged(now);
}

QCoro::Task<ConnectivityKinds> SystemConnectivity::checkConnectivity()
{
    // Leaves _last alone, so a change first seen by this call is still signalled by the next
    // refresh().
    co_return current();
}
