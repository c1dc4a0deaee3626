#include "common/utils/device_utils.h"

#include "common/log/log_service.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/uuid_utils.h"
#include "platform/vendors/device_info/device_info.h"

#include <optional>

QString DeviceUtils::_deviceId;

namespace {
std::optional<nlohmann::ordered_json>& deviceData()
{
    static std::optional<nlohmann::ordered_json> data;
    return data;
}
} // namespace

QCoro::Task<QString> DeviceUtils::getDeviceId()
{
    if (!_deviceId.isEmpty())
        co_return QString(_deviceId); // a copy: co_return moves from an lvalue
    auto& store = KeyValueStorage::instance();
    const QString stored = store.getString(deviceIdKey, QString(), true);
    if (!stored.isEmpty()) {
        _deviceId = stored;
        co_return QString(_deviceId); // a copy: co_return moves from an lvalue
    }
    const nlohmann::ordered_json data = co_await getDeviceData();
    QString id;
    const auto& vendor = data["identifierForVendor"];
    if (vendor.is_string())
        id = QString::fromStdString(vendor.get<std::string>());
    if (id.isEmpty())
        id = UuidUtils::getUuid();
    // A racing first call may have stored one meanwhile; the first stored id wins.
    if (!_deviceId.isEmpty())
        co_return QString(_deviceId); // a copy: co_return moves from an lvalue
    _deviceId = id;
    store.putString(deviceIdKey, id, true);
    co_return QString(_deviceId); // a copy: co_return moves from an lvalue
}

QCoro::Task<QString> DeviceUtils::getDeviceName()
{
    const DeviceInfoData info = co_await DeviceInfo::instance().deviceInfo();
    co_return info.name;
}

DeviceInfo& DeviceUtils::deviceInfoPlugin()
{
    return DeviceInfo::instance();
}

QCoro::Task<nlohmann::ordered_json> DeviceUtils::getDeviceData()
{
    if (deviceData())
        co_return nlohmann::ordered_json(*deviceData());
    const DeviceInfoData d = co_await deviceInfoPlugin().deviceInfo();
    const auto s = [](const QString& v) { return v.toStdString(); };
    nlohmann::ordered_json m = nlohmann::ordered_json::object();
    m["name"] = s(d.name);
    m["systemName"] = s(d.systemName);
    m["systemVersion"] = s(d.systemVersion);
    m["model"] = s(d.model);
    m["localizedModel"] = s(d.localizedModel);
    m["identifierForVendor"] = d.identifierForVendor ? nlohmann::ordered_json(s(*d.identifierForVendor)) : nullptr;
    m["isPhysicalDevice"] = d.isPhysicalDevice;
    m["utsname.sysname:"] = s(d.utsname.sysname);
    m["utsname.nodename:"] = s(d.utsname.nodename);
    m["utsname.release:"] = s(d.utsname.release);
    m["utsname.version:"] = s(d.utsname.version);
    m["utsname.machine:"] = s(d.utsname.machine);
    deviceData() = m;
    co_return m;
}

void DeviceUtils::installLogHooks()
{
    LogService::setDeviceIdProvider([]() { return getDeviceId(); });
    LogService::setNetworkMonitorStarter([]() { NetworkMonitor::init(); });
}

void DeviceUtils::resetForTest()
{
    _deviceId.clear();
    deviceData().reset();
}
