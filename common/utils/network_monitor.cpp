#include "common/utils/network_monitor.h"

#include "platform/vendors/connectivity/connectivity.h"

std::optional<QString> NetworkMonitor::_type;


namespace {

QString typeOf(const ConnectivityKinds& kinds)
{
    if (kinds.isEmpty())
        return QStringLiteral("none");
    switch (kinds.first()) {
    case ConnectivityKind::wifi: return QStringLiteral("wifi");
    case ConnectivityKind::mobile: return QStringLiteral("mobile");
    case ConnectivityKind::vpn: return QStringLiteral("vpn");
    default: return QStringLiteral("none");
    }
}

QMetaObject::Connection& connection()
{
    static QMetaObject::Connection c;
    return c;
}

std::optional<ConnectivityKinds>& lastReport()
{
    static std::optional<ConnectivityKinds> r;
    return r;
}

} // namespace

QCoro::Task<> NetworkMonitor::init()
{
    QObject::disconnect(connection());
    Connectivity& source = Connectivity::instance();
    connection() = QObject::connect(&source, &Connectivity::connectivityChanged, [](const ConnectivityKinds& kinds) {
        if (lastReport() == kinds)
            return;
        lastReport() = kinds;
        _type = typeOf(kinds);
    });
    const ConnectivityKinds kinds = co_await source.checkConnectivity();
    _type = typeOf(kinds);
}

void NetworkMonitor::resetForTest()
{
    QObject::disconnect(connection());
    lastReport().reset();
    _type.reset();
}
