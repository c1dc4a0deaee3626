#include "host/plugins/chat_push_plugin.h"

#include "common/base/error_zone.h"
#include <QCoro/QCoroTask>
#include <functional>
#include <utility>

ChatPushSettings& ChatPushSettings::shared()
{
    static ChatPushSettings settings;
    return settings;
}

ChatPushPlugin& ChatPushPlugin::sharedInstance()
{
    static ChatPushPlugin plugin;
    return plugin;
}

void ChatPushPlugin::registerWithRegistrar(PluginRegistrar& registrar)
{
    ChatPushPlugin& plugin = sharedInstance();
    plugin._messenger = registrar.messenger();
    plugin._channels = &registrar.channels();
    registrar.addMethodCallDelegate(QString::fromLatin1(kChannel), [](const MethodCall& call, const MethodResult& result) {
        ChatPushSettings& settings = ChatPushSettings::shared();
        const QVariantMap args = call.arguments.toMap();
        if (call.method == QLatin1String("setBusinessId")) {
            settings.businessId = qint32(args.value(QStringLiteral("businessId")).toLongLong());
            result.success();
        } else if (call.method == QLatin1String("setCertificateId")) {
            settings.certificateId = qint32(args.value(QStringLiteral("certificateId")).toLongLong());
            result.success();
        } else if (call.method == QLatin1String("listen")) {
            // The app takes taps now: the ones that came before (a cold start from a chat push) follow.
            result.success();
            sharedInstance().replayUndelivered();
        } else {
            result.notImplemented();
        }
    });
}

namespace {
QCoro::Task<> deliverTap(MethodChannelRegistry* channels, std::optional<QString> ext,
                         std::function<void(const std::optional<QString>&)> undelivered)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("ext"), ext ? QVariant(*ext) : QVariant());
    const QString channel = QString::fromLatin1(ChatPushPlugin::kChannel);
    const QString method = QStringLiteral("onNotificationClicked");
    try {
        QCoro::Task<QVariant> call = channels->invokeApp(channel, method, arguments);
        co_await call;
    } catch (...) {
        // The app has not started its chat push yet: the tap stays with the plug-in.
        undelivered(ext);
    }
}
} // namespace

void ChatPushPlugin::handleNotificationTap(const std::optional<QString>& ext)
{
    if (_channels && _messenger)
        AppErrorZone::run(deliverTap(_channels, ext, [this](const std::optional<QString>& tap) { keepUndelivered(tap); }));
    else
        keepUndelivered(ext);
}

void ChatPushPlugin::replayUndelivered()
{
    const QList<std::optional<QString>> taps = std::exchange(_undelivered, {});
    for (const std::optional<QString>& tap : taps)
        handleNotificationTap(tap);
}

void ChatPushPlugin::keepUndelivered(const std::optional<QString>& ext)
{
    _undelivered.append(ext);
    if (_undelivered.size() > kKeptTaps)
        _undelivered.removeFirst();
}

void ChatPushPlugin::resetForTest()
{
    _undelivered.clear();
    _messenger = nullptr;
    _channels = nullptr;
    ChatPushSettings::shared() = ChatPushSettings();
}
