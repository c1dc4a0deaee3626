#pragma once
// The chat push plug-in's native half: its shared settings (filled by the app over the
// "chat_push_plugin" channel) and its shared instance, which passes the extension text of a
// tapped chat notification on to the app.
#include "host/plugin_registry.h"

#include <QString>
#include <optional>

struct ChatPushSettings
{
    qint32 businessId = 0;
    qint32 certificateId = 0;
    std::optional<QString> appGroupId;

    static ChatPushSettings& shared();
};

class ChatPushPlugin
{
public:
    static constexpr const char* kChannel = "chat_push_plugin";

    static void registerWithRegistrar(PluginRegistrar& registrar);
    static ChatPushPlugin& sharedInstance();

    /// The most taps kept while the app does not take them.
    static constexpr int kKeptTaps = 8;

    /// Hands the tapped notification's extension text (or none) to the app.
    void handleNotificationTap(const std::optional<QString>& ext);
    /// The newest taps the app has not taken (it had not started its chat push yet), oldest first.
    /// They are handed on, in that order, when the app calls "listen" on the channel.
    const QList<std::optional<QString>>& undeliveredTaps() const { return _undelivered; }
    void replayUndelivered();
    void resetForTest();

private:
    friend struct ChatPushAccess;
    void keepUndelivered(const std::optional<QString>& ext);

    QPointer<QObject> _messenger;
    MethodChannelRegistry* _channels = nullptr;
    QList<std::optional<QString>> _undelivered;
};
