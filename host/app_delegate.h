#pragma once
// The host's application delegate. Its launch step readies the native side before the engine
// starts the app: every plug-in registered, the background registrant handed to the local
// notification plug-in, itself as the notification centre's delegate; then the base launches.
// It also answers the chat push service's questions from the chat push plug-in's shared settings.
#include "host/plugin_registry.h"

#include <QVariantMap>
#include <functional>
#include <optional>

class QQmlApplicationEngine;

/// The engine's side of the application delegate: the plug-in registry of the engine that runs
/// the app, and the launch proper (App's entry on that engine).
class EngineAppDelegate : public PluginRegistry
{
public:
    using Launch = std::function<bool(const std::optional<QVariantMap>& options)>;

    /// launch runs the app on the engine; the Runner passes App's entry.
    EngineAppDelegate(QObject* messenger, MethodChannelRegistry& channels, Launch launch);

    PluginRegistrar& registrarFor(const QString& key) override { return _registry.registrarFor(key); }
    virtual bool didFinishLaunching(const std::optional<QVariantMap>& options);

private:
    EnginePluginRegistry _registry;
    Launch _launch;
};

class AppDelegate : public EngineAppDelegate
{
public:
    using EngineAppDelegate::EngineAppDelegate;

    bool didFinishLaunching(const std::optional<QVariantMap>& options) override;

    /// The background registrant: the whole plug-in list on an engine the notification plug-in starts.
    static void registerBackgroundPlugins(PluginRegistry& registry);

    // Chat push answers, read from the plug-in's shared settings at each question.
    qint32 businessID() const;
    qint32 certificateID() const;
    /// The app group; the empty text when the settings hold none.
    QString applicationGroupID() const;
    /// Hands the tapped notification's extension text to the chat push plug-in; the tap is the app's.
    bool onRemoteNotificationTap(const std::optional<QString>& ext);
};
