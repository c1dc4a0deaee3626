#include "platform/vendors/push/push_sdk.h"

#include "platform/core/injection_points.h"
#include "platform/core/logging.h"

#include <QJsonObject>
#include <QJsonValue>

PushSdk& PushSdk::instance()
{
    return VendorSlot<PushSdk, RecordingPushSdk>::get();
}

namespace {
PushSdk::TapHandler& tapHandler()
{
    // Built on first use, so it is ready even when a static initialiser elsewhere sets it.
    static PushSdk::TapHandler handler;
    return handler;
}
} // namespace

void PushSdk::setNotificationTapHandler(TapHandler handler)
{
    tapHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("PushSdk::setNotificationTapHandler"), bool(tapHandler()));
}

const PushSdk::TapHandler& PushSdk::notificationTapHandler()
{
    return tapHandler();
}

PushSdk* PushSdk::setInstance(PushSdk* sdk)
{
    return VendorSlot<PushSdk, RecordingPushSdk>::set(sdk);
}

QCoro::Task<std::optional<QString>> RecordingPushSdk::getToken()
{
    record(QStringLiteral("getToken"));
    co_return reachable() ? _token : std::nullopt;
}

void RecordingPushSdk::setRegistrationId(const QString& id)
{
    record(QStringLiteral("setRegistrationId"), {{QStringLiteral("id"), id}});
    _registrationId = id;
}

void RecordingPushSdk::simulateNotificationTap(const std::optional<QString>& extension)
{
    // A missing extension is recorded as JSON null, which keeps it apart from an empty text.
    record(QStringLiteral("notificationTap"),
           {{QStringLiteral("extension"), extension ? QJsonValue(*extension) : QJsonValue(QJsonValue::Null)}});
    // A copy, so a handler that installs another one does not destroy itself while running.
    const TapHandler handler = notificationTapHandler();
    if (!handler)
        return;
    try {
        handler(extension);
    } catch (...) {
        qCWarning(lcPlatform) << "push: notification tap handler failed";
    }
}
