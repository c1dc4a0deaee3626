#pragma once
// Facts about the device, in the field set of the phone platform the app reports itself as. These
// are the device's own values; which values go on the wire (the app sends "ios") is the app's call.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

struct DeviceInfoData
{
    DeviceInfoData() = default;

    QString name;
    QString systemName;
    QString systemVersion;
    QString model;
    QString localizedModel;
    /// Stable for this app on this device; nothing when the device gives no identity.
    std::optional<QString> identifierForVendor;
    bool isPhysicalDevice = true;
    struct Uname
    {
        QString sysname;
        QString nodename;
        QString release;
        QString version;
        QString machine;
    } utsname;
};

class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;

    virtual QCoro::Task<DeviceInfoData> deviceInfo() = 0;

    static DeviceInfo& instance();
    static DeviceInfo* setInstance(DeviceInfo* info);
};

/// Fixed values a test can change; by default a phone-like device with a vendor identifier.
class RecordingDeviceInfo : public DeviceInfo, public RecordingVendor
{
public:
    RecordingDeviceInfo();

    QCoro::Task<DeviceInfoData> deviceInfo() override;

    void setData(DeviceInfoData data) { _data = std::move(data); }
    const DeviceInfoData& data() const { return _data; }

private:
    DeviceInfoData _data;
};

/// This machine: host name, operating system and kernel from QSysInfo and uname(2); the vendor
/// identifier is derived from the machine id and the app's name, so it never exposes the machine id.
class SystemDeviceInfo : public DeviceInfo
{
public:
    QCoro::Task<DeviceInfoData> deviceInfo() override;
    static DeviceInfoData read();

private:
    // Every request's headers ask again; the system's files are read once.
    std::optional<DeviceInfoData> _read;
};
