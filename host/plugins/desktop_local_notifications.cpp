#include "host/plugins/desktop_local_notifications.h"

#include "common/log/logger.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kShownMs = 5000;
} // namespace

// The bus delivers signals to slots by name.
class DesktopNotificationsReceiver : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotificationsReceiver(DesktopLocalNotifications* owner) : _owner(owner) {}

public Q_SLOTS:
    void actionInvoked(uint id, const QString& action) { _owner->actionInvoked(id, action); }
    void notificationClosed(uint id, uint) { _owner->closed(id); }

private:
    DesktopLocalNotifications* _owner;
};

DesktopLocalNotifications::DesktopLocalNotifications(std::optional<QDBusConnection> bus) : _bus(std::move(bus)) {}

DesktopLocalNotifications::~DesktopLocalNotifications() = default;

void DesktopLocalNotifications::show(const LocalNotification& notification)
{
    RecordingLocalNotifications::show(notification);
    if (!_bus)
        _bus = QDBusConnection::sessionBus();
    QDBusConnection& bus = *_bus;
    if (!bus.isConnected())
        return; // no session bus (a server, a test): recorded only
    if (!_receiver) {
        _receiver = std::make_unique<DesktopNotificationsReceiver>(this);
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), _receiver.get(),
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), _receiver.get(),
                    SLOT(notificationClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // The "default" action is a click on the message itself: it needs no label.
    call << QCoreApplication::applicationName() << uint(0) << QString() << notification.title << notification.body
         << QStringList{QStringLiteral("default"), QString()} << QVariantMap() << kShownMs;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), _receiver.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, _receiver.get(),
                     [this, payload = notification.payload](QDBusPendingCallWatcher* done) {
                         done->deleteLater();
                         const QDBusPendingReply<uint> reply = *done;
                         if (reply.isError()) {
                             logger.w(QStringLiteral("desktop notification not shown: ") + reply.error().message());
                             return;
                         }
                         _payloads.insert(reply.value(), payload);
                     });
}

void DesktopLocalNotifications::actionInvoked(uint id, const QString& action)
{
    const auto it = _payloads.constFind(id);
    if (it == _payloads.constEnd() || action != QLatin1String("default"))
        return;
    simulateTap(*it); // the recorder keeps the tap handler initialize() was given
}

void DesktopLocalNotifications::closed(uint id)
{
    _payloads.remove(id);
}

#include "desktop_local_notifications.moc"
