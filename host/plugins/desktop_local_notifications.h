#pragma once
// Local notifications on the desktop: a message from the desktop's notification service (the
// freedesktop one, on the session bus), where there is one; otherwise, and always, recorded like
// the recorder does. A click on the message is the tap. The bus is reached with the first message,
// not at start-up.
#include "platform/vendors/push/chat_push.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <memory>
#include <optional>

class DesktopLocalNotifications : public RecordingLocalNotifications
{
public:
    /// Messages go over bus; by default the session bus, reached with the first message.
    explicit DesktopLocalNotifications(std::optional<QDBusConnection> bus = std::nullopt);
    ~DesktopLocalNotifications() override;

    void show(const LocalNotification& notification) override;

    /// The service's action on the message it numbered id: "default" (a click) is the tap of the
    /// notification shown there.
    void actionInvoked(uint id, const QString& action);
    /// The service closed the message it numbered id.
    void closed(uint id);

private:
    std::optional<QDBusConnection> _bus;
    std::unique_ptr<QObject> _receiver; ///< the bus signals' receiver and the pending calls' parent
    QHash<uint, QString> _payloads; ///< by the service's number, while shown
};
