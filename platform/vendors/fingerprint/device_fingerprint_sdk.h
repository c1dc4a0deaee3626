#pragma once
// The device-fingerprint SDK behind TrustDeviceService. Starting it again (after a language change)
// is allowed; results are neutral when the SDK cannot be reached.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <optional>

class DeviceFingerprintSdk
{
public:
    virtual ~DeviceFingerprintSdk() = default;

    /// Options: "partner", "appKey", "country", "language". True when the SDK started.
    virtual QCoro::Task<bool> initWithOptions(QVariantMap options) = 0;
    /// The SDK's opaque device token; nothing before a start or when unreachable.
    virtual QCoro::Task<std::optional<QString>> getBlackBox() = 0;

    static DeviceFingerprintSdk& instance();
    static DeviceFingerprintSdk* setInstance(DeviceFingerprintSdk* sdk);
};

class RecordingDeviceFingerprintSdk : public DeviceFingerprintSdk, public RecordingVendor
{
public:
    RecordingDeviceFingerprintSdk() : RecordingVendor(QStringLiteral("fingerprint")) {}

    QCoro::Task<bool> initWithOptions(QVariantMap options) override;
    QCoro::Task<std::optional<QString>> getBlackBox() override;

    bool started() const { return _started; }
    /// The language of the last start.
    QString language() const { return _language; }

private:
    bool _started = false;
    QString _language;
};
