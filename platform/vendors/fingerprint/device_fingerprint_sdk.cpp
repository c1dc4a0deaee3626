/*
 * Imitates the fingerprint SDK: a start needs an app key and a reachable vendor, and the token is
 * given out only after one.
 */
#include "platform/vendors/fingerprint/device_fingerprint_sdk.h"

#include <QJsonObject>

DeviceFingerprintSdk& DeviceFingerprintSdk::instance()
{
    return VendorSlot<DeviceFingerprintSdk, RecordingDeviceFingerprintSdk>::get();
}

DeviceFingerprintSdk* DeviceFingerprintSdk::setInstance(DeviceFingerprintSdk* sdk)
{
    return VendorSlot<DeviceFingerprintSdk, RecordingDeviceFingerprintSdk>::set(sdk);
}

QCoro::Task<bool> RecordingDeviceFingerprintSdk::initWithOptions(QVariantMap options)
{
    record(QStringLiteral("initWithOptions"), QJsonObject::fromVariantMap(options), {QStringLiteral("appKey")});
    // A failed restart clears _started but keeps the old language: after "en", a start without a
    // key leaves "en".
    _started = reachable() && !options.value(QStringLiteral("appKey")).toString().isEmpty();
    if (_started)
        _language = options.value(QStringLiteral("language")).toString();
    co_return _started;
}

QCoro::Task<std::optional<QString>> RecordingDeviceFingerprintSdk::getBlackBox()
{
    record(QStringLiteral("getBlackBox"));
    // Reachability is checked again, as it may have changed since the start.
    if (!_started || !reachable())
        co_return std::nullopt;
    co_return QStringLiteral("local-black-box");
}
