/*
 * Launching works in two layers: the derived delegate does its set-up, then the base calls the
 * launch function, whose answer becomes the result.
 */
#include "host/app_delegate.h"

#include "host/generated_plugin_registrant.h"
#include "host/plugins/chat_push_plugin.h"
#include "host/plugins/local_notifications_plugin.h"

EngineAppDelegate::EngineAppDelegate(QObject* messenger, MethodChannelRegistry& channels, Launch launch)
    : _registry(messenger, channels), _launch(std::move(launch))
{
}

bool EngineAppDelegate::didFinishLaunching(const std::optional<QVariantMap>& options)
{
    // An empty launch function counts as success; calling it would throw std::bad_function_call.
    return _launch ? _launch(options) : true;
}

bool AppDelegate::didFinishLaunching(const std::optional<QVariantMap>& options)
{
    GeneratedPluginRegistrant::registerWithRegistry(*this);
    LocalNotificationsPlugin::setPluginRegistrantCallback(&AppDelegate::registerBackgroundPlugins);
    UserNotificationCenter::current().setDelegate(this);
    // Comes last, so the launch function already finds the plug-ins on their channels.
    return EngineAppDelegate::didFinishLaunching(options);
}

void AppDelegate::registerBackgroundPlugins(PluginRegistry& registry)
{
    GeneratedPluginRegistrant::registerWithRegistry(registry);
}

qint32 AppDelegate::businessID() const
{
    return ChatPushSettings::shared().businessId;
}

qint32 AppDelegate::certificateID() const
{
    return ChatPushSettings::shared().certificateId;
}

QString AppDelegate::applicationGroupID() const
{
    // Unset and set-but-empty give the caller the same empty text.
    return ChatPushSettings::shared().appGroupId.value_or(QString());
}

bool AppDelegate::onRemoteNotificationTap(const std::optional<QString>& ext)
{
    ChatPushPlugin::sharedInstance().handleNotificationTap(ext);
    // True even when the plug-in only keeps the tap for later.
    return true;
}
