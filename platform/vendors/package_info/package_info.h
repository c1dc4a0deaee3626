#pragma once
// The app's own package: name, bundle identifier, version and build number.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>

struct PackageInfoData
{
    PackageInfoData() = default;

    QString appName;
    /// The bundle identifier.
    QString packageName;
    QString version;
    QString buildNumber;
    QString buildSignature;
    QString installerStore;
};

class PackageInfo
{
public:
    virtual ~PackageInfo() = default;

    virtual QCoro::Task<PackageInfoData> packageInfo() = 0;

    static PackageInfo& instance();
    static PackageInfo* setInstance(PackageInfo* info);
};

class RecordingPackageInfo : public PackageInfo, public RecordingVendor
{
public:
    RecordingPackageInfo();

    QCoro::Task<PackageInfoData> packageInfo() override;

    void setData(PackageInfoData data) { _data = std::move(data); }
    const PackageInfoData& data() const { return _data; }

private:
    PackageInfoData _data;
};

/// The running program: name and version from QCoreApplication ("1.2.3+45" gives version "1.2.3"
/// and build "45"), the bundle identifier from the build settings.
class SystemPackageInfo : public PackageInfo
{
public:
    QCoro::Task<PackageInfoData> packageInfo() override;
    static PackageInfoData read();
};
