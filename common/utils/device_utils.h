#pragma once
// The stable device id and the device's facts, for request headers, log file names and analytics.
#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

class DeviceInfo;

class DeviceUtils
{
public:
    static inline const QString deviceIdKey = QStringLiteral("device.deviceID");

    /// The id stored under "device.deviceID" (mirrored); on first use the device's vendor identifier,
    /// or a new unique id when it has none. Once stored it never changes.
    static QCoro::Task<QString> getDeviceId();
    /// The id known to this process so far (empty before the first getDeviceId).
    static QString cachedDeviceId() { return _deviceId; }
    /// The device's user-visible name.
    static QCoro::Task<QString> getDeviceName();
    /// The device facts, in a fixed key order, built once per process.
    static QCoro::Task<nlohmann::ordered_json> getDeviceData();

    /// The device-information plug-in the device data is read through (one, made on first use).
    static DeviceInfo& deviceInfoPlugin();

    /// Lets the log service name its files by this id and start the network-type monitor.
    static void installLogHooks();

    static void resetForTest();

private:
    static QString _deviceId;
};
