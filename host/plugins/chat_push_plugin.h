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

    /// Hands the tapped notification's extension text (or none) to the app.
    void handleNotificationTap(const std::optional<QString>& ext);
    /// The taps handed over so far (what the app has been told).
    const QList<std::optional<QString>>& taps() const { return _taps; }
    void resetForTest();

private:
    friend struct ChatPushAccess;
    QPointer<QObject> _messenger;
    MethodChannelRegistry* _channels = nullptr;
    QList<std::optional<QString>> _taps;
};
