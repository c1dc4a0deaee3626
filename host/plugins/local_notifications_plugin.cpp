#include "host/plugins/local_notifications_plugin.h"
#include "host/plugins/tray_local_notifications.h"
#include "platform/core/injection_points.h"

namespace {
LocalNotificationsPlugin::RegistrantCallback g_callback = nullptr;
}

void LocalNotificationsPlugin::registerWithRegistrar(PluginRegistrar&)
{
    // The desktop's notifications: the tray where it shows messages, recorded either way.
    static TrayLocalNotifications* notifications = new TrayLocalNotifications(); // lives as long as the process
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
