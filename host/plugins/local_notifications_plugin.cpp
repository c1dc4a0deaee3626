#include "host/plugins/local_notifications_plugin.h"
#include "platform/core/injection_points.h"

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
