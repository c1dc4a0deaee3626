#pragma once
// Push messaging: the device's push token, the id the chat push registers under, and taps on
// notifications that the host hands over.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class PushSdk
{
public:
    /// The notification's extension text, or nothing when it had none.
    using TapHandler = std::function<void(const std::optional<QString>& extension)>;

    virtual ~PushSdk() = default;

    /// The device's push token; nothing while there is none.
    virtual QCoro::Task<std::optional<QString>> getToken() = 0;
    virtual void setRegistrationId(const QString& id) = 0;

    /// Where taps on notifications go, whichever layer is installed (the app's start-up sets it).
    static void setNotificationTapHandler(TapHandler handler);
    static const TapHandler& notificationTapHandler();

    static PushSdk& instance();
    static PushSdk* setInstance(PushSdk* sdk);
};

class RecordingPushSdk : public PushSdk, public RecordingVendor
{
public:
    RecordingPushSdk() : RecordingVendor(QStringLiteral("push")) {}

    QCoro::Task<std::optional<QString>> getToken() override;
    void setRegistrationId(const QString& id) override;

    /// Test hooks: the token the platform reports, and a tap on a notification.
    void setToken(std::optional<QString> token) { _token = std::move(token); }
    void simulateNotificationTap(const std::optional<QString>& extension);
    QString registrationId() const { return _registrationId; }

private:
    std::optional<QString> _token;
    QString _registrationId;
};
