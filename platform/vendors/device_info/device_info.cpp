/*
 * Supplies the device facts, either fixed ones for tests or those of this machine. The system
 * class gathers them in read() on the first request and answers later requests from the kept copy.
 * read() combines Qt's system information, a derived identifier and the kernel's own names.
 */
#include "platform/vendors/device_info/device_info.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>
#include <sys/utsname.h>
#include <utility>

DeviceInfo& DeviceInfo::instance()
{
    return VendorSlot<DeviceInfo, RecordingDeviceInfo>::get();
}

DeviceInfo* DeviceInfo::setInstance(DeviceInfo* info)
{
    return VendorSlot<DeviceInfo, RecordingDeviceInfo>::set(info);
}

RecordingDeviceInfo::RecordingDeviceInfo() : RecordingVendor(QStringLiteral("device_info"))
{
    _data.name = QStringLiteral("Test Phone");
    _data.systemName = QStringLiteral("iOS");
    _data.systemVersion = QStringLiteral("17.5");
    _data.model = QStringLiteral("iPhone");
    _data.localizedModel = QStringLiteral("iPhone");
    _data.identifierForVendor = QStringLiteral("6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    _data.isPhysicalDevice = false;
    // Filled by position, in the order sysname, nodename, release, version, machine; reordering
    // the struct's fields would mix these up without an error.
    _data.utsname = {QStringLiteral("Darwin"), QStringLiteral("test-phone"), QStringLiteral("23.5.0"),
                     QStringLiteral("Darwin Kernel Version 23.5.0"), QStringLiteral("iPhone15,2")};
}

QCoro::Task<DeviceInfoData> RecordingDeviceInfo::deviceInfo()
{
    record(QStringLiteral("deviceInfo"));
    // std::as_const: QCoro 0.8 moves out of a non-const lvalue handed to co_return.
    co_return std::as_const(_data);
}

DeviceInfoData SystemDeviceInfo::read()
{
    DeviceInfoData d;
    d.name = QSysInfo::machineHostName();
    d.systemName = QSysInfo::productType();
    d.systemVersion = QSysInfo::productVersion();
    d.model = QSysInfo::prettyProductName();
    d.localizedModel = d.model;
    d.isPhysicalDevice = true;

    const QByteArray machineId = QSysInfo::machineUniqueId();
    // Without a machine id the identifier stays unset; hashing the app's names alone would give
    // every such machine the same one.
    if (!machineId.isEmpty()) {
        // Per app, like a phone's vendor identifier; the raw machine id stays on the machine.
        static const QUuid kNamespace(QStringLiteral("{5b8f3f4e-2a4c-4d0e-9a53-1c7e4b2d9f61}"));
        // A version 5 UUID is a hash of its input, so the same machine, organization and
        // application always give the same identifier, and another application gets a different
        // one. Changing the namespace, the separator or the order of the parts would change the
        // identifier of every existing installation.
        const QByteArray name = machineId + '/' + QCoreApplication::organizationName().toUtf8() + '/'
            + QCoreApplication::applicationName().toUtf8();
        d.identifierForVendor = QUuid::createUuidV5(kNamespace, name).toString(QUuid::WithoutBraces).toUpper();
    }

    struct utsname u;
    if (uname(&u) == 0) {
        d.utsname.sysname = QString::fromLocal8Bit(u.sysname);
        d.utsname.nodename = QString::fromLocal8Bit(u.nodename);
        d.utsname.release = QString::fromLocal8Bit(u.release);
        d.utsname.version = QString::fromLocal8Bit(u.version);
        d.utsname.machine = QString::fromLocal8Bit(u.machine);
    } else {
        // Qt's values stand in when uname fails; version has no counterpart here and stays empty.
        d.utsname.sysname = QSysInfo::kernelType();
        d.utsname.nodename = QSysInfo::machineHostName();
        d.utsname.release = QSysInfo::kernelVersion();
        d.utsname.machine = QSysInfo::currentCpuArchitecture();
    }
    return d;
}

QCoro::Task<DeviceInfoData> SystemDeviceInfo::deviceInfo()
{
    // The copy lasts as long as this object, so the organization and application names must be set
    // before the first request, and a later host name change goes unnoticed.
    if (!_read)
        _read = read();
    co_return std::as_const(*_read);
}
