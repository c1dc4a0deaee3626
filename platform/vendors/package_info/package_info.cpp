/*
 * Two sources answer packageInfo(): the recorder returns a stored record that setData() can
 * replace, while SystemPackageInfo builds a new one from the Qt application object on each call.
 * Both take the bundle identifier from BuildSettings.
 */
#include "platform/vendors/package_info/package_info.h"

#include "platform/core/build_settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>

PackageInfo& PackageInfo::instance()
{
    return VendorSlot<PackageInfo, RecordingPackageInfo>::get();
}

PackageInfo* PackageInfo::setInstance(PackageInfo* info)
{
    return VendorSlot<PackageInfo, RecordingPackageInfo>::set(info);
}

RecordingPackageInfo::RecordingPackageInfo() : RecordingVendor(QStringLiteral("package_info"))
{
    _data.appName = QStringLiteral("Morventa");
    // Read once at construction; afterwards only setData() changes it.
    _data.packageName = BuildSettings::primaryBundleId();
    _data.version = QStringLiteral("1.0.0");
    _data.buildNumber = QStringLiteral("1");
}

QCoro::Task<PackageInfoData> RecordingPackageInfo::packageInfo()
{
    record(QStringLiteral("packageInfo"));
    // std::as_const: QCoro 0.8 moves out of a non-const lvalue handed to co_return.
    co_return std::as_const(_data);
}

PackageInfoData SystemPackageInfo::read()
{
    PackageInfoData d;
    d.appName = QGuiApplication::applicationDisplayName();
    if (d.appName.isEmpty())
        d.appName = QCoreApplication::applicationName();
    const QString full = QCoreApplication::applicationVersion();
    const qsizetype plus = full.indexOf(QLatin1Char('+'));
    // The split is at the first plus, so "1.2+3+4" gives version "1.2" and build "3+4". Without a
    // plus the whole string is the version and the build number stays empty.
    d.version = plus < 0 ? full : full.left(plus);
    d.buildNumber = plus < 0 ? QString() : full.mid(plus + 1);
    d.packageName = BuildSettings::primaryBundleId();
    return d;
}

QCoro::Task<PackageInfoData> SystemPackageInfo::packageInfo()
{
    co_return read();
}
