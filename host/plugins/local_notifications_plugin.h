#pragma once
// The local-notification plug-in's class-level hook: the function it calls with the registry of any
// engine it starts by itself, so that engine gets the same plug-ins.
#include "host/plugin_registry.h"

class LocalNotificationsPlugin
{
public:
    using RegistrantCallback = void (*)(PluginRegistry& registry);

    static void registerWithRegistrar(PluginRegistrar& registrar);
    static void setPluginRegistrantCallback(RegistrantCallback callback);
    static RegistrantCallback pluginRegistrantCallback();
};

/// The system notification centre's delegate, as the host sets it.
class UserNotificationCenter
{
public:
    static UserNotificationCenter& current();
    void setDelegate(const void* delegate) { _delegate = delegate; }
    const void* delegate() const { return _delegate; }

private:
    const void* _delegate = nullptr;
};
