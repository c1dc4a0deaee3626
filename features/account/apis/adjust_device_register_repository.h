#pragma once
// Tells the back end which attribution device a signed-in user is on. Never fails.
#include <QtGlobal>

class AdjustDeviceRegisterRepository
{
public:
    /// POST "/v1/track/public/adjust/device/register" {"userId", "deviceId", "osType": "ios"}, in that
    /// key order, when the registered attribution service has a device id; failures are ignored.
    static void reportAfterLogin(qint64 userId);
};
