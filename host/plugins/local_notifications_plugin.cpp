#include "host/plugins/local_notifications_plugin.h"

namespace {
LocalNotificationsPlugin::RegistrantCallback g_callback = nullptr;
}

void LocalNotificationsPlugin::registerWithRegistrar(PluginRegistrar&)
{
    // Desktop notifications stay with the app's recorder; the plug-in keeps only its hook.
}

void LocalNotificationsPlugin::setPluginRegistrantCallback(RegistrantCallback callback)
{
    g_callback = callback;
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
