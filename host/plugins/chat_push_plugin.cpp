#include "host/plugins/chat_push_plugin.h"

#include "common/base/error_zone.h"
#include <QCoro/QCoroTask>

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
        } else {
            result.notImplemented();
        }
    });
}

namespace {
QCoro::Task<> deliverTap(MethodChannelRegistry* channels, QVariant ext)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("ext"), ext);
    const QString channel = QString::fromLatin1(ChatPushPlugin::kChannel);
    const QString method = QStringLiteral("onNotificationClicked");
    try {
        QCoro::Task<QVariant> call = channels->invokeApp(channel, method, arguments);
        co_await call;
    } catch (...) {
        // The app has not started its chat push yet: the tap stays with the plug-in.
    }
}
} // namespace

void ChatPushPlugin::handleNotificationTap(const std::optional<QString>& ext)
{
    _taps.append(ext);
    if (_channels && _messenger)
        AppErrorZone::run(deliverTap(_channels, ext ? QVariant(*ext) : QVariant()));
}

void ChatPushPlugin::resetForTest()
{
    _taps.clear();
    _messenger = nullptr;
    _channels = nullptr;
    ChatPushSettings::shared() = ChatPushSettings();
}
