// The desktop's notifications: recorded always; where the bus has a notification service, shown
// by it, and its click on a message is that notification's tap. A private bus with a stand-in
// service plays the desktop.
#include "host/plugins/desktop_local_notifications.h"
#include "tests/support/await_task.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StandInNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown;
    QStringList actions;

public Q_SLOTS:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actionList, const QVariantMap&, int)
    {
        shown << summary + QLatin1Char('|') + body;
        actions = actionList;
        return 41 + uint(shown.size());
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);
};

// A bus of the test's own, ended with the test. Its socket lives in a folder of the test's, which goes
// with it: the session configuration's default would leave one socket file in /tmp a run.
class PrivateBus
{
public:
    PrivateBus()
    {
        _daemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:dir=") + _socketDir.path()});
        if (_daemon.waitForStarted(5000) && _daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        _daemon.terminate();
        if (!_daemon.waitForFinished(5000)) {
            _daemon.kill();
            _daemon.waitForFinished(5000);
        }
    }
    QString address;

private:
    QTemporaryDir _socketDir;
    QProcess _daemon;
};

LocalNotification message(int id, const QString& payload)
{
    return {id, QStringLiteral("Alice"), QStringLiteral("hello"), payload};
}

TEST(DesktopLocalNotifications, WithoutABusTheyAreRecordedOnly)
{
    DesktopLocalNotifications notifications(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                          QStringLiteral("no-bus")));
    std::optional<QString> tapped;
    EXPECT_TRUE(test_tasks::await(notifications.initialize([&](const std::optional<QString>& p) { tapped = p; })));
    notifications.show(message(7, QStringLiteral(R"({"userID":"1"})")));
    ASSERT_EQ(notifications.shown().size(), 1);
    EXPECT_EQ(notifications.shown().first().body, QStringLiteral("hello"));
    notifications.actionInvoked(42, QStringLiteral("default"));
    EXPECT_FALSE(tapped.has_value()) << "no message was numbered 42";
    notifications.simulateTap(QStringLiteral("p"));
    EXPECT_EQ(tapped, QStringLiteral("p"));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

TEST(DesktopLocalNotifications, TheServiceShowsTheMessageAndItsClickIsTheTap)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/install-deps)";
    StandInNotificationService service;
    QDBusConnection serviceSide = QDBusConnection::connectToBus(bus.address, QStringLiteral("service"));
    ASSERT_TRUE(serviceSide.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(serviceSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    {
        DesktopLocalNotifications notifications(QDBusConnection::connectToBus(bus.address, QStringLiteral("app")));
        QStringList taps;
        test_tasks::await(notifications.initialize([&](const std::optional<QString>& p) { taps << p.value_or(QString()); }));

        notifications.show(message(1, QStringLiteral("first")));
        notifications.show(message(2, QStringLiteral("second")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 2; }, 5000));
        EXPECT_EQ(service.shown.first(), QStringLiteral("Alice|hello"));
        EXPECT_EQ(service.actions.value(0), QStringLiteral("default")) << "a click must reach the app";
        EXPECT_EQ(notifications.shown().size(), 2) << "recorded as well";

        // 42 and 43 are the service's numbers of the two messages. A click on another message, or
        // another action, is no tap; a closed message takes no click. The bus keeps the service's
        // order, so once the last click's tap is in, every signal before it has been handled.
        Q_EMIT service.ActionInvoked(99, QStringLiteral("default"));
        Q_EMIT service.ActionInvoked(42, QStringLiteral("other"));
        Q_EMIT service.NotificationClosed(42, 2);
        Q_EMIT service.ActionInvoked(42, QStringLiteral("default"));
        Q_EMIT service.ActionInvoked(43, QStringLiteral("default"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !taps.isEmpty(); }, 5000));
        EXPECT_EQ(taps, QStringList{QStringLiteral("second")});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

} // namespace

#include "desktop_local_notifications_test.moc"
