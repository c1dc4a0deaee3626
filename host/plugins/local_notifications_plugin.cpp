#include "host/plugins/local_notifications_plugin.h"
#include "host/plugins/desktop_local_notifications.h"
#include "platform/core/injection_points.h"

namespace {
LocalNotificationsPlugin::RegistrantCallback g_callback = nullptr;
}

void LocalNotificationsPlugin::registerWithRegistrar(PluginRegistrar&)
{
    // The desktop's notifications: its notification service where there is one, recorded either way.
    static DesktopLocalNotifications* notifications = new DesktopLocalNotifications(); // lives as long as the process
    LocalNotifications::setInstance(notifications);
}

void LocalNotificationsPlugin::setPluginRegistrantCallback(RegistrantCallback callback)
{
    g_callback = callback;
    InjectionPoints::report(QStringLiteral("LocalNotificationsPlugin::setPluginRegistrantCallback"), g_callback != nullptr);
}

LocalNotificationsPlugin::RegistrantCallback LocalNotificationsPlugin::pluginRegistrantCallback()
{
    return g_callback;
}

UserNotificationCenter& UserNotificationCenter::current()
{
    static UserNotificationCenter center;
    return center;
}
